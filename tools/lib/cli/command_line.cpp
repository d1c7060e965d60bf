/*
 * Builds a CLI11 parser from a program's option table, parses the arguments and passes the checked
 * values to the program's own function. Row i of the table owns slot i, flag i, single text i and
 * CLI11 option i, so one index ties them all together. CLI11 writes straight into that storage
 * during the parse; values() then completes the slots, and runCommandLine() turns each kind of
 * refusal into a usage message and exit status.
 */
#include "lib/cli/command_line.hpp"

#include <CLI/CLI.hpp>
#include <charconv>
#include <memory>

#include "common/exit_status.hpp"
#include "i18n/translate.hpp"
#include "lib/cli/cli_text.hpp"
#include "lib/cli/reporter.hpp"
#include "lib/cli/usage_error.hpp"

namespace kestrova::cli {

OptionValues::OptionValues(const ProgramTable& program) : slots_(program.options.size()) {
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        const Option& o = program.options[i];
        slots_[i].defaultValue = o.defaultValue;
        // A whole number's default is parsed here because CLI11 writes to the slot only when the
        // option is given: "5" leaves 5 in whole.
        if (o.takes == Takes::Whole && !o.defaultValue.empty())
            std::from_chars(o.defaultValue.data(), o.defaultValue.data() + o.defaultValue.size(), slots_[i].whole);
    }
}

// CLI11 filled in from the table; the values land in the slots, whose
// places stay put while CLI11 holds them.
class CommandLineParser {
public:
    CommandLineParser(const ProgramTable& program, const ProgramHelp& help)
        : program_(program), app_(help.description, std::string(program.name)), values_(program) {
        translateCli(app_);
        flags_ = std::make_unique<bool[]>(program.options.size());
        // Sized before any option is added, since CLI11 holds references to the elements and
        // growing the vector later would leave them dangling.
        single_.resize(program.options.size());
        // Must be known before the first add(), which treats comma lists differently beside files.
        for (const Option& o : program.options) takesFiles_ = takesFiles_ || o.takes == Takes::Files;
        for (std::size_t i = 0; i < program.options.size(); ++i) added_.push_back(add(program.options[i], i));
        // A second pass, because CLI11 looks up needs and excludes by name and throws when the
        // named option has not been added yet.
        for (std::size_t i = 0; i < program.options.size(); ++i) relate(program.options[i], added_[i]);
        app_.set_version_flag("--version", help.version, versionHelp());
        app_.footer(help.footer);
    }

    CLI::App& app() noexcept { return app_; }

    // After a parse: what was given, checked against the table.
    const OptionValues& values() {
        for (std::size_t i = 0; i < added_.size(); ++i) {
            OptionValues::Slot& slot = values_.slots_[i];
            const Option& option = program_.options[i];
            // A flag counts by its value, not its presence: --flag=false appears once on the line
            // yet is not given.
            slot.given = option.takes == Takes::Nothing ? flags_[i] : added_[i]->count() > 0;
            // A single text moves into texts, so that the check below and the callers find it
            // where the lists are.
            if ((option.takes == Takes::Text || option.takes == Takes::File) && slot.given) slot.texts = {single_[i]};
            for (const std::string& t : slot.texts) {
                // A list is checked value by value, and the first one refused ends the run as a
                // usage error.
                if (!acceptsValue(option, t)) throw UsageError(i18n::message(option.refusal, {t}));
            }
        }
        return values_;
    }

private:
    CLI::Option* add(const Option& o, std::size_t i) {
        OptionValues::Slot& slot = values_.slots_[i];
        const std::string name(o.name);
        // A help text may name the most a value takes as {1}; the table's
        // default follows it.
        std::string help = i18n::message(o.help, {std::to_string(o.most)});
        if (!o.defaultValue.empty()) help = i18n::message("{1} (default {2})", {help, std::string(o.defaultValue)});
        CLI::Option* added = nullptr;
        switch (o.takes) {
            // Flags and files return at once, so a valueName in their rows has no effect.
            case Takes::Nothing: return app_.add_flag(name, flags_[i], help);
            case Takes::Files: return app_.add_option(name, slot.texts, help);
            case Takes::Text:
            case Takes::File: added = app_.add_option(name, single_[i], help); break;
            case Takes::Texts:
            // One value for each time the option is named: in "--x A B" the B is left for the
            // positional files, where CLI11 would otherwise take it into the list.
            case Takes::RepeatedFile: added = app_.add_option(name, slot.texts, help)->allow_extra_args(false); break;
            case Takes::CommaTexts:
                added = app_.add_option(name, slot.texts, help)->delimiter(',');
                // Beside files, one value a time, so that the files after it stay files.
                if (takesFiles_) added->allow_extra_args(false);
                break;
            case Takes::Whole:
                // Both bounds are allowed values; one outside them fails in the parse with CLI11's
                // own message.
                added = app_.add_option(name, slot.whole, help)->check(CLI::Range(o.least, o.most));
                break;
            case Takes::Number: added = app_.add_option(name, slot.number, help); break;
        }
        if (!o.valueName.empty()) added->type_name(std::string(o.valueName));
        return added;
    }

    // CLI11 applies needs to this option alone but excludes to both, so one row is enough to name
    // an excluding pair.
    void relate(const Option& o, CLI::Option* added) {
        for (const std::string_view other : o.needs) added->needs(std::string(other));
        for (const std::string_view other : o.excludes) added->excludes(std::string(other));
    }

    const ProgramTable& program_;
    CLI::App app_;
    OptionValues values_;
    // An array rather than std::vector<bool>, whose packed elements cannot be bound to a bool&.
    std::unique_ptr<bool[]> flags_;
    std::vector<std::string> single_;  // of a Text or File option
    // Owned by app_.
    std::vector<CLI::Option*> added_;
    bool takesFiles_ = false;
};

int runCommandLine(const ProgramTable& program, const ProgramHelp& help, int argc, const char* const* argv,
                   const std::function<int(const OptionValues&)>& run) {
    setProgramName(program.name);
    CommandLineParser parser(program, help);
    try {
        parser.app().parse(argc, argv);
        // Inside the try, so a UsageError thrown by run itself is reported like one from values().
        return run(parser.values());
    } catch (const CLI::CallForHelp& e) {
        // CLI11 derives the help and version calls from ParseError, so these handlers must come
        // before that one, or --help would end as bad usage.
        return parser.app().exit(e);
    } catch (const CLI::CallForVersion& e) {
        return parser.app().exit(e);
    } catch (const CLI::ParseError& e) {
        reportUsage(translateCliMessage(e.what()));
    } catch (const UsageError& e) {
        reportUsage(e.what());
    }
    return tools::kExitUsage;
}

}  // namespace kestrova::cli
