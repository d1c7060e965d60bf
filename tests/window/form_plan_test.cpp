// The layout plan the toolkits apply, without any toolkit: Form1's plan
// against the expected table, and the rules a plan follows for any form.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "expected_form.hpp"
#include "form1_design.hpp"
#include "layout_plan.hpp"

using namespace kestrova::window;
using namespace kestrova::window::test;

namespace kestrova::window {

// GoogleTest finds PrintTo by argument-dependent lookup, so it has to stand in ControlId's own
// namespace, not in the unnamed one below. A failed comparison of ids, or of vectors of them, then
// prints design names.
void PrintTo(ControlId id, std::ostream* out);
void PrintTo(ControlId id, std::ostream* out) {
    *out << controlName(id);
}

}  // namespace kestrova::window

namespace {

// GoogleTest builds the fixture anew for each row, so every control is checked against its own
// freshly made plan.
class Form1Plan : public testing::TestWithParam<ExpectedControl> {
protected:
    FormPlan plan{kForm1};
};

// A control missing from the plan makes require throw, which fails that row alone. Captions, fonts
// and lengths are in the table too but are not compared here.
TEST_P(Form1Plan, places_and_colours_each_control_as_the_expected_table) {
    const ExpectedControl& want = GetParam();
    const PlannedControl& got = plan.require(want.id);
    EXPECT_EQ(got.kind, want.kind);
    EXPECT_EQ(got.parent, want.parent);
    // The parentheses keep the macro from splitting the braced list at its commas. The rectangle
    // counts from the parent: Label1 is wanted at 120, 240 inside Frame5, not at its place in the
    // client area.
    EXPECT_EQ(got.inParent, (TwipRect{want.left, want.top, want.width, want.height}));
    EXPECT_EQ(got.tabStop, want.tabStop);
    EXPECT_EQ(got.startColour, want.startColour);
}

// The suffix must be unique within the suite, which holds because each id has one row in the
// table.
INSTANTIATE_TEST_SUITE_P(Form1, Form1Plan, testing::ValuesIn(kExpectedControls),
                         [](const auto& p) { return std::string(controlName(p.param.id)); });

// Both rectangles must count from the same parent, which the caller checks first. The comparisons
// are strict, so controls that merely touch do not overlap. Label6 ends at 2880 + 1335 = 4215 and
// Text5 starts at 4200, so those two share 15 twips.
bool overlap(const PlannedControl& a, const PlannedControl& b) {
    const TwipRect& l = a.inParent;
    const TwipRect& r = b.inParent;
    return l.left < r.left + r.width && r.left < l.left + l.width && l.top < r.top + r.height &&
           r.top < l.top + l.height;
}

bool isInput(ControlKind kind) {
    return kind != ControlKind::Frame && kind != ControlKind::Label;
}

TEST(Form1PlanRules, where_siblings_overlap_the_box_or_button_lies_above) {
    const FormPlan plan(kForm1);
    int overlaps = 0;
    for (const PlannedControl& a : plan.controls()) {
        for (const PlannedControl& b : plan.controls()) {
            // Taking a as the input and b as the frame or label counts each pair once. Two inputs
            // that overlap each other are not checked.
            if (a.parent != b.parent || !isInput(a.kind) || isInput(b.kind) || !overlap(a, b)) continue;
            ++overlaps;
            // The lower stacking number lies above.
            EXPECT_LT(a.stacking, b.stacking) << controlName(a.id) << " over " << controlName(b.id);
        }
    }
    // The time boxes over their labels' bottom row, Text5 over Label6, and
    // the inputs over their frames.
    EXPECT_GE(overlaps, 4);
}

TEST(Form1PlanRules, a_frame_is_created_before_the_controls_inside_it) {
    const FormPlan plan(kForm1);
    const auto controls = plan.controls();
    for (auto it = controls.begin(); it != controls.end(); ++it) {
        // Form1 stands for the client area and is no entry in the list, so there is nothing to
        // look for.
        if (it->parent == ControlId::Form1) continue;
        // The search stops short of the control itself, so getting it back means that no earlier
        // entry is its parent.
        const auto parent =
            std::find_if(controls.begin(), it, [&](const PlannedControl& p) { return p.id == it->parent; });
        EXPECT_NE(parent, it) << controlName(it->id);
    }
}

TEST(Form1PlanRules, tab_goes_round_the_expected_stops_and_starts_on_the_venue) {
    const FormPlan plan(kForm1);
    std::vector<ControlId> stops;
    // The chain may also hold controls that only a click reaches, so these are left out before
    // comparing with the Tab order.
    for (const PlannedControl* p : plan.tabChain())
        if (p->tabStop) stops.push_back(p->id);
    EXPECT_EQ(stops, std::vector<ControlId>(kExpectedTabChain.begin(), kExpectedTabChain.end()));
    // The assertion ends the test here on null, before the next line dereferences the pointer.
    ASSERT_TRUE(plan.firstFocus());
    EXPECT_EQ(plan.firstFocus()->id, ControlId::Combo1);
}

TEST(Form1PlanRules, the_option_pair_is_one_group_and_command1_the_default_button) {
    const FormPlan plan(kForm1);
    EXPECT_TRUE(plan.require(ControlId::Option1).startsGroup);
    EXPECT_FALSE(plan.require(ControlId::Option2).startsGroup);
    // The group of the option pair ends where the next one starts, so Text1 has to start its own.
    EXPECT_TRUE(plan.require(ControlId::Text1).startsGroup);
    ASSERT_TRUE(plan.defaultButton());
    EXPECT_EQ(plan.defaultButton()->id, ControlId::Command1);
    EXPECT_EQ(plan.formStartColour(), kTurfSurface);
}

// A form of a frame with one label in it and a button beside it.
constexpr ControlDesign kSmallControls[] = {
    {.id = ControlId::Label1,
     .kind = ControlKind::Label,
     .parent = ControlId::Frame5,
     .left = 130,
     .top = 150,
     .width = 60,
     .height = 30,
     .tabIndex = 2},
    {.id = ControlId::Command1,
     .kind = ControlKind::PushButton,
     .left = 400,
     .top = 100,
     .width = 90,
     .height = 45,
     .tabIndex = 0,
     .tabStop = TabStop::Click,
     .defaultButton = true},
    {.id = ControlId::Frame5,
     .kind = ControlKind::Frame,
     .left = 100,
     .top = 100,
     .width = 200,
     .height = 200,
     .tabIndex = 1},
};
// The label is listed before its frame, so a plan that merely kept the order of the array would
// fail the tests below.
constexpr FormDesign kSmall{.controls = kSmallControls};

TEST(FormPlanRules, a_control_in_a_frame_is_placed_from_the_frame_and_created_after_it) {
    const FormPlan plan(kSmall);
    // The design gives both places from the form: 130 - 100 = 30 across and 150 - 100 = 50 down.
    EXPECT_EQ(plan.require(ControlId::Label1).inParent, (TwipRect{30, 50, 60, 30}));
    std::vector<ControlId> order;
    for (const PlannedControl& p : plan.controls()) order.push_back(p.id);
    EXPECT_EQ(order, (std::vector<ControlId>{ControlId::Command1, ControlId::Frame5, ControlId::Label1}));
    // A button reached by the mouse alone is in the chain but no Tab stop.
    EXPECT_EQ(plan.firstFocus(), nullptr);
}

TEST(FormPlanRules, the_chain_holds_what_tab_or_a_click_reaches_and_no_label_or_frame) {
    const FormPlan plan(kSmall);
    std::vector<ControlId> chain;
    for (const PlannedControl* p : plan.tabChain()) chain.push_back(p->id);
    EXPECT_EQ(chain, std::vector<ControlId>{ControlId::Command1});
    EXPECT_FALSE(plan.require(ControlId::Command1).tabStop);
}

// A label created before the box that overlaps it: the box still lies above.
constexpr ControlDesign kLabelFirstControls[] = {
    {.id = ControlId::Label6, .kind = ControlKind::Label, .width = 100, .height = 30, .tabIndex = 0},
    {.id = ControlId::Text5,
     .kind = ControlKind::TextBox,
     .left = 90,
     .width = 100,
     .height = 30,
     .tabIndex = 1,
     .tabStop = TabStop::Tab},
};
constexpr FormDesign kLabelFirst{.controls = kLabelFirstControls};

TEST(FormPlanRules, a_label_created_before_an_overlapping_box_lies_under_it) {
    const FormPlan plan(kLabelFirst);
    // This pins the label as created first; otherwise the stacking check below would not test the
    // case it is meant for.
    EXPECT_EQ(plan.controls().front().id, ControlId::Label6);
    // Text5 starts at 90, within the label's width of 100, so the two overlap.
    EXPECT_LT(plan.require(ControlId::Text5).stacking, plan.require(ControlId::Label6).stacking);
}

struct MisuseOfPlan {
    const char* name;
    void (*call)(const FormPlan&);
    bool outOfRange;  // else invalid_argument
};

// kSmall holds Frame5 but neither Text1 nor Option1, which decides whether a row is a wrong kind
// or a missing control. The names become test names, so they keep to letters, digits and
// underscores.
constexpr MisuseOfPlan kPlanMisuses[] = {
    {"a_control_not_in_the_form", [](const FormPlan& p) { (void)p.require(ControlId::Text1); }, true},
    {"a_control_of_another_kind", [](const FormPlan& p) { (void)p.require(ControlId::Frame5, ControlKind::Label); },
     false},
    {"a_click_on_a_frame", [](const FormPlan& p) { (void)p.clickTarget(ControlId::Frame5); }, false},
    {"a_click_on_a_control_not_in_the_form", [](const FormPlan& p) { (void)p.clickTarget(ControlId::Option1); }, true},
};

class PlanMisuse : public testing::TestWithParam<MisuseOfPlan> {};

// Neither exception type derives from the other, so throwing the wrong one of the two fails the
// test.
TEST_P(PlanMisuse, is_refused) {
    const FormPlan plan(kSmall);
    if (GetParam().outOfRange)
        EXPECT_THROW(GetParam().call(plan), std::out_of_range);
    else
        EXPECT_THROW(GetParam().call(plan), std::invalid_argument);
}

INSTANTIATE_TEST_SUITE_P(Small, PlanMisuse, testing::ValuesIn(kPlanMisuses),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(FormPlanRules, the_menu_item_takes_a_click_without_a_control) {
    const FormPlan plan(kSmall);
    // Null is a valid answer here, unlike the throw for a frame or an absent control, so a caller
    // must test for it before use.
    EXPECT_EQ(plan.clickTarget(ControlId::vol), nullptr);
    EXPECT_EQ(plan.clickTarget(ControlId::Command1)->id, ControlId::Command1);
}

constexpr ControlDesign kOrphan[] = {
    {.id = ControlId::Label1, .kind = ControlKind::Label, .parent = ControlId::Frame5, .width = 10, .height = 10},
};
// The two entries differ in their left edge, so the repeated id alone is enough for the refusal.
constexpr ControlDesign kTwice[] = {
    {.id = ControlId::Label1, .kind = ControlKind::Label, .width = 10, .height = 10},
    {.id = ControlId::Label1, .kind = ControlKind::Label, .left = 20, .width = 10, .height = 10},
};

TEST(FormPlanRules, a_design_with_a_missing_parent_or_a_name_twice_is_refused) {
    EXPECT_THROW(FormPlan(FormDesign{.controls = kOrphan}), std::invalid_argument);
    EXPECT_THROW(FormPlan(FormDesign{.controls = kTwice}), std::invalid_argument);
}

}  // namespace
