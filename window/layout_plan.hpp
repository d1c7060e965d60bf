// What a toolkit builds from a form design, worked out once for all of
// them: each control's rectangle in its parent's coordinates, the order to
// create and stack the controls in, the Tab chain and the colour each opens
// in. A toolkit only applies the plan; the checks that do not depend on the
// toolkit (a control missing, a control of another kind) are made here.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "form_design.hpp"

namespace kestrova::window {

// A rectangle in twips.
struct TwipRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    friend constexpr bool operator==(TwipRect, TwipRect) = default;
};

struct PlannedControl {
    const ControlDesign* design = nullptr;
    ControlId id = ControlId::Form1;
    ControlKind kind = ControlKind::Label;
    ControlId parent = ControlId::Form1;  // Form1: the window's client area
    TwipRect inParent;                    // relative to the parent's top left
    // Lower is nearer the top among the children of one parent: the boxes
    // and buttons lie over the frames and labels they are drawn on.
    int stacking = 0;
    // Whether Tab stops here at start; the option pair is one stop, on its
    // selected button.
    bool tabStop = false;
    // False for an option button that follows one of its own group in
    // creation order: the arrow keys move within a group only.
    bool startsGroup = true;
    // The colour the control opens in; none keeps the platform's colour.
    std::optional<Colour> startColour;
};

class FormPlan {
public:
    explicit FormPlan(const FormDesign& design);
    // It points into itself.
    FormPlan(const FormPlan&) = delete;
    FormPlan& operator=(const FormPlan&) = delete;

    const FormDesign& design() const noexcept { return *design_; }

    // Parents before the controls inside them, then in rising tab index:
    // the order to create them in.
    std::span<const PlannedControl> controls() const noexcept { return controls_; }
    // The controls that take the focus, in Tab order.
    std::span<const PlannedControl* const> tabChain() const noexcept { return tabChain_; }
    // The control the focus starts on: the first that Tab reaches.
    const PlannedControl* firstFocus() const noexcept;
    // The window's own colour at start, if it is themed.
    std::optional<Colour> formStartColour() const noexcept { return formStart_; }

    // Null for Form1, the menu item, and a control not in this form.
    const PlannedControl* find(ControlId id) const noexcept;
    // Throws std::out_of_range for a control not in this form and
    // std::invalid_argument for one of another kind.
    const PlannedControl& require(ControlId id) const;
    const PlannedControl& require(ControlId id, ControlKind kind) const;
    // What a click handler is wired to: a push or option button, or null
    // for the menu item. Throws as require() does for anything else.
    const PlannedControl* clickTarget(ControlId id) const;
    // The one push button that Enter presses, if any.
    const PlannedControl* defaultButton() const noexcept;

private:
    const FormDesign* design_;
    std::vector<PlannedControl> controls_;
    std::vector<const PlannedControl*> tabChain_;
    std::array<const PlannedControl*, kControlIdCount> byId_{};
    std::optional<Colour> formStart_;
};

}  // namespace kestrova::window
