// The one door to the window toolkit: builds a form from its design, reads
// and sets the controls, sets back colours, shows modal message boxes and
// routes click events. Nothing else in the program touches widgets; each
// toolkit lives in a folder of its own behind this header (qt/, win32/).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "control_id.hpp"
#include "form_design.hpp"

namespace kestrova::window {

enum class MessageButtons { Ok };
enum class MessageIcon { None };

// Everything a message box shows; lines of the prompt are joined by CR LF.
struct MessageBoxRequest {
    std::string title;
    std::string prompt;
    MessageButtons buttons = MessageButtons::Ok;
    MessageIcon icon = MessageIcon::None;
};

// Shows a request and returns once the user has closed it.
using MessagePresenter = std::function<void(const MessageBoxRequest&)>;

// The toolkit's own start-up, made once before the first form exists (the
// program's name and icon, the fonts standing in for the design's), and
// its event loop.
class Application {
public:
    Application(int& argc, char** argv);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Runs until the last window is closed; returns the exit code.
    int exec();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// The program itself, written once for every toolkit: the toolkit's entry
// point (main, wWinMain) makes the Application and hands it over.
int programMain(Application& application);

class Toolkit {
public:
    explicit Toolkit(const FormDesign& design);
    ~Toolkit();
    Toolkit(const Toolkit&) = delete;
    Toolkit& operator=(const Toolkit&) = delete;

    // Shows the window; a window without an owner opens centred on the screen.
    void show();

    // Every toolkit refuses a call alike (the layout plan's checks): a
    // control not in the form throws std::out_of_range, one of another kind
    // (isSelected of the push button, text of a combo box) throws
    // std::invalid_argument.

    // Texts are UTF-8, exactly as the control holds them.
    std::string comboText(ControlId control) const;
    std::string text(ControlId control) const;
    void setText(ControlId control, std::string_view utf8);
    bool isSelected(ControlId control) const;

    // Form1 colours the window's client area.
    void setBackColour(ControlId target, Colour colour);
    Colour backColour(ControlId target) const;

    // Modal; returns when the box is closed.
    void showMessage(const MessageBoxRequest& request);
    // Replaces the real box, for instance to record what would be shown;
    // an empty presenter restores the real box.
    void setMessagePresenter(MessagePresenter presenter);

    // For a push button, an option button (mouse, Space and arrow keys) or
    // the menu item; one handler per control.
    void onClick(ControlId control, std::function<void()> handler);

    // The decimal separator of the user's locale, as UTF-8.
    std::string decimalSeparator() const;

    // The toolkit's own state; its folder's handles header reaches the
    // native window and controls through it.
    struct Impl;
    Impl& impl() const { return *impl_; }

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace kestrova::window
