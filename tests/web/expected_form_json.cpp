// Writes the window tests' expected table of Form1 as JSON, so that the
// page tests check the page against the same rows as the Qt and Win32
// window tests.
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "expected_form.hpp"
#include "json_text.hpp"

namespace {

using namespace kestrova::window;
using namespace kestrova::window::test;
using kestrova::web::jsonString;

// Returns a quoted JSON string such as "rgb(0, 128, 0)". Browsers report an opaque computed colour
// in this form, spaces after the commas included, so the spacing matters to a comparison as text.
std::string colour(Colour c) {
    return jsonString("rgb(" + std::to_string(c.red()) + ", " + std::to_string(c.green()) + ", " +
                      std::to_string(c.blue()) + ")");
}

// Writes one control as a JSON object. Booleans are spelt out because a stream would print them as
// 1 and 0, and the alignment is reduced to whether it is centred. A control without a start colour
// gets null, not a missing key.
std::string controlJson(const ExpectedControl& c) {
    std::ostringstream o;
    o << "{\"id\":" << jsonString(controlName(c.id)) << ",\"parent\":" << jsonString(controlName(c.parent))
      << ",\"left\":" << c.left << ",\"top\":" << c.top << ",\"width\":" << c.width << ",\"height\":" << c.height
      << ",\"caption\":" << jsonString(c.caption) << ",\"font\":" << jsonString(c.font) << ",\"points\":" << c.points
      << ",\"centred\":" << (c.alignment == Alignment::Centre ? "true" : "false") << ",\"maxLength\":" << c.maxLength
      << ",\"accessibleName\":" << jsonString(c.accessibleName) << ",\"tabStop\":" << (c.tabStop ? "true" : "false")
      << ",\"startColour\":" << (c.startColour ? colour(*c.startColour) : "null") << "}";
    return o.str();
}

// Joins what each(item) returns into a JSON array; each must return a std::string holding a
// complete JSON value, already quoted where it is text.
template <typename Range, typename Each>
std::string list(const Range& range, Each each) {
    std::string out = "[";
    // A length above 1 means an item already follows the bracket, so the comma goes before each
    // item but the first. Two items give [a,b] and an empty range gives [].
    for (const auto& item : range) out += (out.size() > 1 ? "," : "") + each(item);
    return out + "]";
}

// Builds the whole document in memory, so main has a single write to check. The line breaks
// between groups of keys only make the output easier to read and mean nothing in JSON.
std::string expectedJson() {
    std::ostringstream o;
    // Takes a string_view, so one lambda serves the tables of venues, goings and version lines.
    const auto text = [](std::string_view t) { return jsonString(t); };
    o << "{\"title\":" << jsonString(kExpectedWindow.title) << ",\"clientWidth\":" << kExpectedWindow.clientWidth
      << ",\"clientHeight\":" << kExpectedWindow.clientHeight
      << ",\"menuCaption\":" << jsonString(kExpectedWindow.menuCaption)
      << ",\"menuItemCaption\":" << jsonString(kExpectedWindow.menuItemCaption)
      << ",\n\"controls\":" << list(kExpectedControls, controlJson) << ",\n\"venues\":" << list(kExpectedVenues, text)
      << ",\"goings\":" << list(kExpectedGoings, text)
      << ",\"tabChain\":" << list(kExpectedTabChain, [](ControlId id) { return jsonString(controlName(id)); })
      << ",\n\"turf\":{\"surface\":" << colour(kTurfSurface) << ",\"button\":" << colour(kTurfButton) << "}"
      << ",\"dirt\":{\"surface\":" << colour(kDirtSurface) << ",\"button\":" << colour(kDirtButton) << "}"
      << ",\"themeTargets\":"
      << list(kExpectedThemeTargets,
              [](const ExpectedTarget& t) {
                  // Each target says whether it is a button, which tells a reader which of the two
                  // colours under "turf" and "dirt" belongs to it.
                  return "{\"id\":" + jsonString(controlName(t.id)) + ",\"button\":" + (t.button ? "true" : "false") +
                         "}";
              })
      << ",\n\"errorTitle\":" << jsonString(kErrorTitleText) << ",\"boxes\":"
      << list(kExpectedBoxes,
              [](const ExpectedBox& b) {
                  return "{\"refusal\":" + jsonString(b.refusal) + ",\"procedure\":" + jsonString(b.procedure) +
                         ",\"prompt\":" + jsonString(b.prompt) + "}";
              })
      << ",\n\"versionTitle\":" << jsonString(kVersionTitleText)
      << ",\"versionLines\":" << list(kExpectedVersionLines, text)
      << ",\"release\":" << jsonString(KESTROVA_TEST_RELEASE) << "}\n";
    return o.str();
}

}  // namespace

// Exit code 2 stands for wrong usage and 1 for a file that could not be written.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: kestrova_expected_form OUT.json\n";
        return 2;
    }
    // Binary mode keeps "\n" as it is on Windows too, so the output has the same bytes on each
    // platform.
    std::ofstream out(argv[1], std::ios::binary);
    out << expectedJson();
    // The stream is tested after the close, as an error may show up only when the buffer is
    // flushed.
    out.close();
    if (!out) {
        std::cerr << "cannot write " << argv[1] << "\n";
        return 1;
    }
    return 0;
}
