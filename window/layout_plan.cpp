/*
 * Turns a form design into the plan a toolkit builds from, all of it in the constructor;
 * afterwards the plan is only read. The controls go into one vector in creation order, and the
 * stacking numbers, the table by id and the Tab chain are then derived from it. The table and the
 * chain point into that vector, so it must have its final contents before they are filled. Lookups
 * that may find nothing return null, while the require functions throw.
 */
#include "layout_plan.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace kestrova::window {
namespace {

const ControlDesign* designOf(const FormDesign& design, ControlId id) {
    const auto it = std::find_if(design.controls.begin(), design.controls.end(),
                                 [id](const ControlDesign& c) { return c.id == id; });
    return it == design.controls.end() ? nullptr : &*it;
}

// The design gives every place in client-area coordinates; a control inside
// a frame is placed relative to the frame's top left.
TwipRect rectInParent(const FormDesign& design, const ControlDesign& c) {
    TwipRect rect{c.left, c.top, c.width, c.height};
    if (c.parent == ControlId::Form1) return rect;
    const ControlDesign* parent = designOf(design, c.parent);
    if (!parent) throw std::invalid_argument("the parent of " + std::string(controlName(c.id)) + " is not in the form");
    // Label1 at 3000, 360 inside Frame5 at 2880, 120 comes out at 120, 240. One subtraction is
    // enough, as the parent's own place is in client-area coordinates too.
    rect.left -= parent->left;
    rect.top -= parent->top;
    return rect;
}

bool liesOver(ControlKind kind) {
    return kind != ControlKind::Frame && kind != ControlKind::Label;
}

std::optional<Colour> startColourOf(const FormDesign& design, ControlId id) {
    if (const ThemeTarget* target = themeTargetOf(design, id)) return design.startTheme.colourFor(target->colour);
    return std::nullopt;
}

[[noreturn]] void throwMissing(ControlId id) {
    throw std::out_of_range("no control " + std::string(controlName(id)) + " in this form");
}

}  // namespace

// The design's address is kept, and each planned control points at its row, so the design and its
// control array must outlive the plan.
FormPlan::FormPlan(const FormDesign& design) : design_(&design), formStart_(startColourOf(design, ControlId::Form1)) {
    std::vector<const ControlDesign*> order;
    for (const ControlDesign& c : design.controls) order.push_back(&c);
    std::stable_sort(order.begin(), order.end(),
                     [](const ControlDesign* l, const ControlDesign* r) { return l->tabIndex < r->tabIndex; });
    // Being stable, this keeps the tab index order within both halves. In Form1 it moves Label1 to
    // Label3, indexes 13 to 15, behind Label6 at 18, because they lie in Frame5.
    std::stable_partition(order.begin(), order.end(),
                          [](const ControlDesign* c) { return c->parent == ControlId::Form1; });

    controls_.reserve(order.size());
    const ControlDesign* previous = nullptr;
    for (const ControlDesign* c : order) {
        PlannedControl p;
        p.design = c;
        p.id = c->id;
        p.kind = c->kind;
        p.parent = c->parent;
        p.inParent = rectInParent(design, *c);
        // Option1 and Option2 both ask for Tab, but only the selected Option1 becomes a stop.
        p.tabStop = c->tabStop == TabStop::Tab && (c->kind != ControlKind::OptionButton || c->selected);
        // Option buttons next to each other in one frame make one group.
        p.startsGroup = !(c->kind == ControlKind::OptionButton && previous &&
                          previous->kind == ControlKind::OptionButton && previous->group == c->group);
        previous = c;
        p.startColour = startColourOf(design, c->id);
        controls_.push_back(p);
    }

    // Among siblings, the boxes and buttons first, each part in creation order.
    std::vector<PlannedControl*> stack;
    for (PlannedControl& p : controls_) stack.push_back(&p);
    std::stable_partition(stack.begin(), stack.end(), [](const PlannedControl* p) { return liesOver(p->kind); });
    std::array<int, kControlIdCount> next{};
    // Each parent counts from 0. On Form1's client area Combo1 gets 0 and the ten boxes and
    // buttons use up 0 to 9, so Frame1 gets 10; Label1 starts again at 0 inside Frame5.
    for (PlannedControl* p : stack) p->stacking = next[indexOf(p->parent)]++;

    for (const PlannedControl& p : controls_) {
        // The table starts out all null, so a filled slot means the id has been seen before.
        if (byId_[indexOf(p.id)]) throw std::invalid_argument("two controls named " + std::string(controlName(p.id)));
        byId_[indexOf(p.id)] = &p;
        // This tests the design's value, not the planned stop, so Option2 and the click-only
        // controls join the chain as well.
        if (p.design->tabStop != TabStop::None) tabChain_.push_back(&p);
    }
    // Creation order puts controls inside frames last, so the chain needs sorting by tab index
    // again.
    std::stable_sort(tabChain_.begin(), tabChain_.end(), [](const PlannedControl* l, const PlannedControl* r) {
        return l->design->tabIndex < r->design->tabIndex;
    });
}

const PlannedControl* FormPlan::firstFocus() const noexcept {
    const auto it =
        std::find_if(tabChain_.begin(), tabChain_.end(), [](const PlannedControl* p) { return p->tabStop; });
    return it == tabChain_.end() ? nullptr : *it;
}

const PlannedControl* FormPlan::find(ControlId id) const noexcept {
    return byId_[indexOf(id)];
}

const PlannedControl& FormPlan::require(ControlId id) const {
    const PlannedControl* p = find(id);
    if (!p) throwMissing(id);
    return *p;
}

// The Qt toolkit casts a widget to its class on the strength of this check alone.
const PlannedControl& FormPlan::require(ControlId id, ControlKind kind) const {
    const PlannedControl& p = require(id);
    if (p.kind != kind) throw std::invalid_argument("control of another kind: " + std::string(controlName(id)));
    return p;
}

const PlannedControl* FormPlan::clickTarget(ControlId id) const {
    // The menu item has no planned control, so it must be answered before require, which would
    // throw for it.
    if (id == design_->menu.item) return nullptr;
    const PlannedControl& p = require(id);
    if (p.kind != ControlKind::PushButton && p.kind != ControlKind::OptionButton)
        throw std::invalid_argument("no click event on " + std::string(controlName(id)));
    return &p;
}

const PlannedControl* FormPlan::defaultButton() const noexcept {
    // If several push buttons were marked as default, the first in creation order would win.
    const auto it = std::find_if(controls_.begin(), controls_.end(), [](const PlannedControl& p) {
        return p.kind == ControlKind::PushButton && p.design->defaultButton;
    });
    return it == controls_.end() ? nullptr : &*it;
}

}  // namespace kestrova::window
