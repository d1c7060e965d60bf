// Where the cells of the records a program writes go as well, a row a
// record: for a caller that shows the table (the page) without reading the
// CSV back.
#pragma once

#include <string_view>

namespace kestrova::csv {

class CellSink {
public:
    virtual void cell(std::string_view text) = 0;
    virtual void endRow() = 0;

protected:
    ~CellSink() = default;
};

}  // namespace kestrova::csv
