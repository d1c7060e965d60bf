// The options kestrova-form shares with the programs built on its reading
// of a history, declared once for all of them; the mains include this.
#pragma once

#include <CLI/CLI.hpp>

#include "fitted/lines_option.hpp"
#include "form/form_options.hpp"
#include "i18n/translate.hpp"

namespace kestrova::form {

// The inputs and the figures: FILE..., --last, --decimals.
inline void declareHistoryOptions(CLI::App& app, CommandLine& c) {
    using i18n::translate;
    app.add_option("FILE", c.files, translate("Results, read in order; - or none for standard input"));
    app.add_option("--last", c.last, translate("How many of the latest rated runs best and indices read (5)"))
        ->check(CLI::Range(1, 100))
        ->type_name("N");
    app.add_option("--decimals", c.decimals, translate("Round every index to N decimals, 0 to 3"))
        ->check(CLI::Range(0, 3))
        ->type_name("N");
}

// The output and the reading: --format to --window-fallback, and --lines. adjustedHelp
// says what --adjusted does in the program (a marked literal).
inline void declareReadingOptions(CLI::App& app, CommandLine& c, const char* adjustedHelp) {
    using i18n::translate;
    app.add_option("--format", c.format, translate("csv (the default) or text, an aligned table for a terminal"))
        ->type_name("NAME");
    app.add_flag("--japanese", c.japanese, translate("Japanese captions in the header"));
    app.add_option("--encoding", c.encoding,
                   translate("utf-8 or cp932: read every input in this encoding, and write the output in it"))
        ->type_name("NAME");
    app.add_option("--output-encoding", c.outputEncoding,
                   translate("utf-8 or cp932: write the output in this encoding rather than the first input's"))
        ->type_name("NAME");
    app.add_flag("--bom", c.byteOrderMark,
                 translate("Begin a UTF-8 output with a byte-order mark, as Excel's \"CSV UTF-8\" does"));
    app.add_option("--delimiter", c.delimiter,
                   translate("comma or tab: split every input so, rather than tell it from its header line"))
        ->type_name("NAME");
    app.add_flag("--adjusted", c.adjusted, translate(adjustedHelp));
    app.add_option("--variant-file", c.variantFile,
                   translate("CSV of date, venue, surface, variant: these days take the file's variant (implies "
                             "--adjusted)"))
        ->type_name("FILE");
    app.add_option("--weight-base", c.weightBase,
                   translate("with --per-kg: adjusted gains (weight - KG) x POINTS, from the weight column"))
        ->type_name("KG");
    app.add_option("--per-kg", c.perKg, translate("points a kilogram over --weight-base is worth"))
        ->type_name("POINTS");
    app.add_flag("--window-fallback", c.windowFallback,
                 translate("read as the window does: a venue or going the table does not know on the window's "
                           "fallback line, an empty time as 0:00.0"));
    fitted::declareLinesOptions(app, c.lines);
}

}  // namespace kestrova::form
