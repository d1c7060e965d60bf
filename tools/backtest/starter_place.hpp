// Where a starter finished, as result tables print it: 3, ３, 3(降) for a
// horse placed third after an objection, 中止 or 失格 for one that did not
// finish, 取消 or 除外 for a horse that did not start.
#pragma once

#include <string_view>

namespace kestrova::backtest {

struct StarterPlace {
    enum Kind { Finished, NotFinished, NotStarted, Unread };
    Kind kind = Unread;
    unsigned number = 0;  // Finished: the printed position; a dead heat prints one number twice

    bool starter() const noexcept { return kind == Finished || kind == NotFinished; }
    bool won() const noexcept { return kind == Finished && number == 1; }
    bool placed() const noexcept { return kind == Finished && number <= 3; }
};

StarterPlace readStarterPlace(std::string_view text);

}  // namespace kestrova::backtest
