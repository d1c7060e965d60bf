// The one door to the window toolkit: builds a form from its design, reads
// and sets the controls, sets back colours, shows modal message boxes and
// routes click events. Nothing else in the program touches widgets.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "form_design.hpp"

class QWidget;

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

// Maps the design's fonts onto installed look-alikes; call before the first
// widget exists, since Qt resolves a widget's font when it is created.
void installFontSubstitutions();

// The program's icon, also the window's.
void setProgramIcon();

class Toolkit {
public:
    explicit Toolkit(const FormDesign& design);
    ~Toolkit();
    Toolkit(const Toolkit&) = delete;
    Toolkit& operator=(const Toolkit&) = delete;

    // Shows the window; a window without an owner opens centred on the screen.
    void show();

    // Texts are UTF-8, exactly as the control holds them.
    std::string comboText(std::string_view control) const;
    std::string text(std::string_view control) const;
    void setText(std::string_view control, std::string_view utf8);
    bool isSelected(std::string_view control) const;

    // The form's own name colours its client area.
    void setBackColour(std::string_view target, Colour colour);
    Colour backColour(std::string_view target) const;

    // Modal; returns when the box is closed.
    void showMessage(const MessageBoxRequest& request);
    // Replaces the real box, for instance to record what would be shown;
    // an empty presenter restores the real box.
    void setMessagePresenter(MessagePresenter presenter);

    // For a push button, an option button (mouse, Space and arrow keys) or
    // the menu item; one handler per control.
    void onClick(std::string_view control, std::function<void()> handler);

    // The decimal separator of the window's locale, as UTF-8.
    std::string decimalSeparator() const;

    // The widgets themselves, for the program's start and for tests.
    QWidget* window() const;
    QWidget* clientArea() const;
    QWidget* widget(std::string_view name) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace kestrova::window
