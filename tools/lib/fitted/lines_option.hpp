// --lines FILE and --replace-builtin, as every program that rates offers
// them: declared once, read once.
#pragma once

#include <CLI/CLI.hpp>
#include <string>

#include "i18n/translate.hpp"
#include "lib/fitted/lines_file.hpp"

namespace kestrova::fitted {

inline void declareLinesOptions(CLI::App& app, LinesRequest& r) {
    app.add_option("--lines", r.file,
                   i18n::translate("CSV of standard-pace lines (kestrova-lines): rate each venue of it on its lines"))
        ->option_text("FILE");
    app.add_flag("--replace-builtin", r.replaceBuiltin,
                 i18n::translate("with --lines: its lines for the ten JRA venues take the place of the built-in ones"));
}

}  // namespace kestrova::fitted
