// Writes what the page needs of Form1 from the window's form model, at build
// time: the page and its manifest from their templates, the places and start
// colours as CSS, and the themes, message boxes and Tab stops as a
// JavaScript module.
// So the page keeps no copy of its own of any of them.
#include <cstdio>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "form1_design.hpp"
#include "json_text.hpp"
#include "kestrova/refusals.hpp"
#include "layout_plan.hpp"
#include "messages.hpp"
#include "themes.hpp"

namespace {

using namespace kestrova;
using namespace kestrova::window;
using web::htmlText;
using web::jsonString;

std::string name(ControlId id) {
    return std::string(controlName(id));
}

std::string cssColour(Colour c) {
    return "rgb(" + std::to_string(c.red()) + ", " + std::to_string(c.green()) + ", " + std::to_string(c.blue()) + ")";
}

// Eight characters hold the "#", two hex digits for each of the three channels and the closing
// NUL. The %02x pads small channels with a zero, so red 255, green 128 and blue 5 give #ff8005.
std::string hexColour(Colour c) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", c.red(), c.green(), c.blue());
    return text;
}

// Looks a control up by the name a template writes and hands back the plan's own design, not a
// copy. An unknown name throws, which main turns into exit status 1, so a misspelt control stops
// the build instead of leaving a gap in the page.
const ControlDesign& designOf(const FormPlan& plan, std::string_view control) {
    for (const PlannedControl& p : plan.controls())
        if (controlName(p.id) == control) return *p.design;
    throw std::invalid_argument("the page names a control the form does not have: " + std::string(control));
}

// The places in the design's client-area twips: the page nests some
// controls in frames that the design keeps beside them, and its style sheet
// takes the frame's place off where it does.
std::string formCss(const FormPlan& plan) {
    const FormDesign& design = plan.design();
    std::ostringstream css;
    css << "/* Form1's places in twips and the colours it opens in, written by the\n"
           "   build from the window's form model. */\n";
    // The twips go out as bare numbers in custom properties, so they place nothing by themselves;
    // a style sheet has to use them in its own calculations.
    css << ":root { --client-w: " << design.clientWidth << "; --client-h: " << design.clientHeight << "; }\n";
    for (const ControlDesign& c : design.controls)
        css << '#' << name(c.id) << " { --l: " << c.left << "; --t: " << c.top << "; --w: " << c.width
            << "; --h: " << c.height << "; }\n";
    // A theme target that also stands among the controls gets a second rule for the same id. The
    // two add up, since the first sets custom properties alone and this one the background alone.
    for (const ThemeTarget& t : design.themeTargets)
        css << '#' << name(t.control) << " { background-color: " << cssColour(design.startTheme.colourFor(t.colour))
            << "; }\n";
    return css.str();
}

// The keys are unquoted, so this is a JavaScript object literal for the module and not strict
// JSON.
std::string themeJson(const SurfaceTheme& theme) {
    return "{ surface: " + jsonString(cssColour(theme.surface)) + ", button: " + jsonString(cssColour(theme.button)) +
           " }";
}

std::string formModule(const FormPlan& plan) {
    std::ostringstream js;
    js << "// Form1's themes, message boxes and Tab stops, written by the build from\n"
          "// the window's form model.\n";
    js << "export const THEMES = { turf: " << themeJson(themeFor(Surface::Turf))
       << ", dirt: " << themeJson(themeFor(Surface::Dirt)) << " };\n";
    js << "// In the order a theme is applied.\nexport const THEME_TARGETS = [";
    // Empty before the first item and ", " after it, so no list starts with a comma and an empty
    // one comes out as []. It has to be reset before each further list.
    const char* separator = "";
    for (const ThemeTarget& t : plan.design().themeTargets) {
        js << separator << '[' << jsonString(controlName(t.control)) << ", "
           << jsonString(t.colour == ThemeColour::Button ? "button" : "surface") << ']';
        separator = ", ";
    }
    js << "];\n// The message box of each refusal, by the engine module's names.\nexport const MESSAGE_OF_REFUSAL = {";
    separator = "";
    // The keys are the names kestrova_calculate gives after its 'R'; the values are the procedure
    // names that errorDialogs() uses as element ids. A script can thus go from a refusal straight
    // to its dialog, and several refusals may share one.
    for (const CalcFailure f : kAllFailures) {
        js << separator << jsonString(refusalName(f)) << ": " << jsonString(errorMessageFor(f).procedure);
        separator = ", ";
    }
    js << "};\n// The controls Tab stops on, in order.\nexport const TAB_STOPS = [";
    separator = "";
    for (const PlannedControl* p : plan.tabChain()) {
        // The chain may also hold controls that Tab passes over; they are dropped here while the
        // others keep their order.
        if (p->design->tabStop != TabStop::Tab) continue;
        js << separator << jsonString(controlName(p->id));
        separator = ", ";
    }
    js << "];\n";
    return js.str();
}

// Each message becomes a dialog whose id is its procedure name, the same name MESSAGE_OF_REFUSAL
// gives; the heading and the prompt add "Title" and "Prompt" to it for the aria references. The
// form's dialog method lets the OK button close the box without any script.
std::string errorDialogs() {
    std::string html;
    for (const ErrorMessage& m : kErrorMessages) {
        const std::string id(m.procedure);
        html += "<dialog class=\"message\" id=\"" + id + "\" aria-labelledby=\"" + id + "Title\" aria-describedby=\"" +
                id + "Prompt\">\n  <form method=\"dialog\"><h2 id=\"" + id + "Title\">" + htmlText(kErrorTitle) +
                "</h2><p id=\"" + id + "Prompt\">" + htmlText(m.prompt) + "</p><button autofocus>OK</button></form>\n" +
                "</dialog>\n";
    }
    html.pop_back();  // the template breaks the line after the last
    return html;
}

// The page's lines break at LF; the box's prompt joins them with CR LF.
std::string pageLines(std::string text) {
    // Erasing one character at the match takes the CR and leaves the LF, so "a\r\nb" becomes
    // "a\nb". Every pass shortens the text by one, so the loop ends.
    for (std::size_t at; (at = text.find("\r\n")) != std::string::npos;) text.erase(at, 1);
    return text;
}

// One placeholder of a template, "{{what}}" or "{{what Control}}". Texts are
// escaped for HTML; the manifest takes the colour alone.
std::string fill(const FormPlan& plan, const std::string& key) {
    const FormDesign& design = plan.design();
    // The key is split at its first space: "caption Text1" gives what "caption" and control
    // "Text1", while "title" leaves control empty. Blanks are not trimmed, so one before the word
    // makes the lookup fail.
    const std::size_t space = key.find(' ');
    const std::string what = key.substr(0, space);
    const std::string control = space == std::string::npos ? std::string() : key.substr(space + 1);
    // The values are functions so that only the text asked for is built. They capture plan and
    // design by reference, which holds because they are called before fill() returns.
    const std::map<std::string, std::function<std::string()>> plain{
        {"title", [&] { return htmlText(design.title); }},
        {"themeColour", [&] { return hexColour(*plan.formStartColour()); }},
        {"menu", [&] { return htmlText(design.menu.caption); }},
        {"menuItem", [&] { return htmlText(design.menu.itemCaption); }},
        {"errorDialogs", [] { return errorDialogs(); }},
        {"versionTitle", [] { return htmlText(kVersionTitle); }},
        {"versionPrompt", [] { return htmlText(pageLines(versionPrompt())); }},
    };
    if (control.empty()) {
        const auto it = plain.find(what);
        if (it != plain.end()) return it->second();
    } else {
        // The control is looked up before the word is tested, so an unknown control is reported
        // first even when the word is unknown too.
        const ControlDesign& c = designOf(plan, control);
        if (what == "caption") return htmlText(c.caption);
        if (what == "name") return htmlText(c.accessibleName);
        if (what == "maxlength") return std::to_string(c.maxLength);
        if (what == "options") {
            std::string options;
            for (std::string_view item : c.items) options += "<option value=\"" + htmlText(item) + "\"></option>";
            return options;
        }
    }
    // Reached by an unknown word, by a control's word without a control, and by a plain word that
    // was given one.
    throw std::invalid_argument("unknown placeholder {{" + key + "}} in the page");
}

// Copies the template and replaces each placeholder on the way. In "a{{title}}b" open is 1 and
// close 8, so the key is the 5 characters from 3 and copying resumes at 10. The search runs over
// the template, not the output, so braces in an inserted text are not expanded again.
std::string page(const FormPlan& plan, const std::string& text) {
    std::string out;
    std::size_t at = 0;
    for (std::size_t open; (open = text.find("{{", at)) != std::string::npos;) {
        const std::size_t close = text.find("}}", open);
        if (close == std::string::npos) throw std::invalid_argument("an unclosed {{ in the page");
        out.append(text, at, open - at);
        out += fill(plan, text.substr(open + 2, close - open - 2));
        at = close + 2;
    }
    return out.append(text, at);
}

std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::ostringstream text;
    // An empty file inserts nothing and sets the fail bit of text, which does no harm: str() still
    // gives the empty string.
    text << in.rdbuf();
    return text.str();
}

void writeAll(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    // Closing first flushes the buffer, so the check below also catches a write that fails at the
    // end; the destructor would drop that error silently. A failed open shows up there as well.
    out.close();
    if (!out) throw std::runtime_error("cannot write " + path);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: kestrova_form_facts SITE-DIR [TEMPLATE]...\n";
        return 2;
    }
    try {
        const FormPlan plan(kForm1);
        const std::string site = argv[1];
        // Each template is written to the site under its own name.
        for (int i = 2; i < argc; ++i) {
            // Without a slash find_last_of gives npos, and npos + 1 wraps to 0, so the whole path
            // serves as the name. The page is complete before writeAll opens its target, so a bad
            // placeholder leaves that file as it was, though templates handled earlier are already
            // written.
            const std::string path = argv[i];
            writeAll(site + "/" + path.substr(path.find_last_of('/') + 1), page(plan, readAll(path)));
        }
        writeAll(site + "/form1.css", formCss(plan));
        writeAll(site + "/form1.mjs", formModule(plan));
    } catch (const std::exception& e) {
        std::cerr << "kestrova_form_facts: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
