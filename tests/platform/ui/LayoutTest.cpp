/*
 * Checks where layout groups put their children, in two ways. A table of cases builds one panel
 * per case, forces a rebuild and compares the children's canvas rectangles, then runs a frame to
 * see that they stay put. The remaining tests change a vertical list between frames and check that
 * the per-frame pass notices what matters and leaves the rest alone. Children start in the
 * parent's bottom-left corner, so a skipped layout shows up as a wrong position.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "tests/platform/ui/UiFixture.h"

namespace {

using Engine::GridLayoutGroup;
using Engine::HorizontalLayoutGroup;
using Engine::Rect;
using Engine::TextAnchor;
using Engine::Vector2;
using Engine::VerticalLayoutGroup;
using UiTesting::UiTest;

// The group is 500 x 400 with its top-left corner at canvas (290, 1160); padding 10 left, 20 right,
// 30 top, 40 bottom. Expected rectangles are in canvas units: x, y (bottom edge), width, height.
constexpr Engine::RectOffset kPadding{10, 20, 30, 40};
const std::vector<Vector2> kThree{{100, 50}, {150, 80}, {120, 60}};
// The parentheses matter: this is five copies of one size. 30 x 30 differs from the 100 x 50
// cells, so the grid cases also prove that the grid resizes its children.
const std::vector<Vector2> kFive(5, Vector2{30, 30});

// One row of the table. The children and expected lists are matched by index, so they need the
// same length.
struct Case {
    std::string name;
    std::vector<Vector2> children;
    std::function<void(Engine::GameObject&)> setup;
    std::vector<Rect> expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Case; it
// makes failures show the name instead of raw bytes.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

// Wraps a configure step into a setup that adds the group. The returned function holds its own
// copy of configure, since it runs long after the call. G cannot be deduced from a lambda and must
// be named. The padding is set first, so configure has the last word.
template <class G>
std::function<void(Engine::GameObject&)> group(std::function<void(G&)> configure) {
    return [configure](Engine::GameObject& o) {
        auto& g = o.AddComponent<G>();
        g.padding = kPadding;
        configure(g);
    };
}

const std::vector<Case>& cases() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The padding leaves an inner area of x 300..770 and y 800..1130, 470 x 330, from which
    // the expected values follow. For the first case: 1130 - 50 = 1080, then 1080 - 5 - 80 = 995.
    static const std::vector<Case> table{
        {"VerticalUpperLeft",
         kThree,
         group<VerticalLayoutGroup>([](auto& g) { g.spacing = 5; }),
         {{300, 1080, 100, 50}, {300, 995, 150, 80}, {300, 930, 120, 60}}},
        {"VerticalMiddleCenter",
         kThree,
         group<VerticalLayoutGroup>([](auto& g) {
             g.spacing = 5;
             // The column is 50 + 80 + 60 + 2 * 5 = 200 high, which leaves 130; half of it goes
             // above, so the first child's top is 1130 - 65 = 1065 and its bottom 1015.
             g.childAlignment = TextAnchor::MiddleCenter;
         }),
         {{485, 1015, 100, 50}, {460, 930, 150, 80}, {475, 865, 120, 60}}},
        {"VerticalControlsAndExpandsWidth",
         kThree,
         group<VerticalLayoutGroup>([](auto& g) {
             g.spacing = 5;
             g.childControlWidth = g.childForceExpandWidth = true;
         }),
         {{300, 1080, 470, 50}, {300, 995, 470, 80}, {300, 930, 470, 60}}},
        {"VerticalControlsAndExpandsHeight",
         kThree,
         group<VerticalLayoutGroup>([](auto& g) {
             g.spacing = 5;
             // A child's own height counts as its preferred one. The spare 130 is split evenly,
             // 43.333 each, so the first child grows from 50 to 93.333 and the third ends exactly
             // at the lower padding, 800.
             g.childControlHeight = g.childForceExpandHeight = true;
         }),
         {{300, 1036.667f, 100, 93.333f}, {300, 908.333f, 150, 123.333f}, {300, 800, 120, 103.333f}}},
        {"HorizontalUpperLeft",
         kThree,
         group<HorizontalLayoutGroup>([](auto& g) { g.spacing = 5; }),
         {{300, 1080, 100, 50}, {405, 1050, 150, 80}, {560, 1070, 120, 60}}},
        {"HorizontalLowerRight",
         kThree,
         group<HorizontalLayoutGroup>([](auto& g) {
             g.spacing = 5;
             // The row is 380 wide, so the spare 90 goes to its left and it starts at 300 + 90 =
             // 390.
             g.childAlignment = TextAnchor::LowerRight;
         }),
         {{390, 800, 100, 50}, {495, 800, 150, 80}, {650, 800, 120, 60}}},
        {"HorizontalExpandsSlotsWithoutSizing",
         kThree,
         group<HorizontalLayoutGroup>([](auto& g) {
             g.spacing = 5;
             // Without width control the slots grow but the children do not. Each slot gains 90 /
             // 3 = 30 and the child is centred in it: 300 + 15 = 315, and the second slot starts
             // at 300 + 130 + 5 = 435, giving 450.
             g.childForceExpandWidth = true;
             g.childAlignment = TextAnchor::MiddleCenter;
         }),
         {{315, 940, 100, 50}, {450, 925, 150, 80}, {635, 935, 120, 60}}},
        {"GridFlexible",
         kFive,
         group<GridLayoutGroup>([](auto& g) {
             g.cellSize = {100, 50};
             // Four columns fit, since 4 * 100 + 3 * 10 = 430 is within 470 and a fifth would need
             // 540, so the last child wraps.
             g.spacing = {10, 5};
         }),
         {{300, 1080, 100, 50},
          {410, 1080, 100, 50},
          {520, 1080, 100, 50},
          {630, 1080, 100, 50},
          {300, 1025, 100, 50}}},
        {"GridTwoColumnsCentred",
         kFive,
         group<GridLayoutGroup>([](auto& g) {
             g.cellSize = {100, 50};
             g.spacing = {10, 5};
             // No count is set, so the two columns rest on the group's default. The block is 210 x
             // 160, hence x = 300 + 260 / 2 = 430 and a top at 1130 - 170 / 2 = 1045.
             g.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
             g.childAlignment = TextAnchor::MiddleCenter;
         }),
         {{430, 995, 100, 50},
          {540, 995, 100, 50},
          {430, 940, 100, 50},
          {540, 940, 100, 50},
          {430, 885, 100, 50}}},
        {"GridFromTheLowerRightCorner",
         kFive,
         group<GridLayoutGroup>([](auto& g) {
             g.cellSize = {100, 50};
             g.spacing = {10, 5};
             g.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
             // The start corner changes the filling order, not the place of the block, which stays
             // at the upper left. Filling runs leftwards, then upwards, so the fifth child is
             // alone in the top row.
             g.startCorner = GridLayoutGroup::Corner::LowerRight;
         }),
         {{410, 970, 100, 50},
          {300, 970, 100, 50},
          {410, 1025, 100, 50},
          {300, 1025, 100, 50},
          {410, 1080, 100, 50}}},
        {"GridColumnByColumn",
         kFive,
         group<GridLayoutGroup>([](auto& g) {
             g.cellSize = {100, 50};
             g.spacing = {10, 5};
             g.constraint = GridLayoutGroup::Constraint::FixedRowCount;
             // Fills downwards first: two rows by default, then the next column 110 further right.
             g.startAxis = GridLayoutGroup::Axis::Vertical;
         }),
         {{300, 1080, 100, 50},
          {300, 1025, 100, 50},
          {410, 1080, 100, 50},
          {410, 1025, 100, 50},
          {520, 1080, 100, 50}}},
    };
    return table;
}

class LayoutTableTest : public UiTest, public ::testing::WithParamInterface<Case> {};

// The tolerance absorbs float rounding and the thirds written with three decimals in the table;
// the text names the case and child on failure.
void expectRect(const Rect& actual, const Rect& expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f) << what;
    EXPECT_NEAR(actual.y, expected.y, 0.01f) << what;
    EXPECT_NEAR(actual.width, expected.width, 0.01f) << what;
    EXPECT_NEAR(actual.height, expected.height, 0.01f) << what;
}

TEST_P(LayoutTableTest, PlacesTheChildren) {
    const Case& c = GetParam();
    auto& panel = box("Panel", {540, 960}, {500, 400});
    std::vector<Engine::RectTransform*> children;
    for (std::size_t i = 0; i < c.children.size(); ++i)
        children.push_back(&box("Child" + std::to_string(i), panel.transform(), {0, 0}, c.children[i]));
    // A hidden child takes no place.
    box("Hidden", panel.transform(), {0, 0}, {999, 999}).gameObject().SetActive(false);
    // The group is added after its children, so the rebuild has to find children that were there
    // before it.
    c.setup(panel.gameObject());
    Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(panel);
    for (std::size_t i = 0; i < children.size(); ++i)
        expectRect(children[i]->canvasRect(), c.expected[i], c.name + " child " + std::to_string(i));
    rt.frame(1.0 / 60);  // the per-frame pass leaves a finished layout as it is
    for (std::size_t i = 0; i < children.size(); ++i)
        expectRect(children[i]->canvasRect(), c.expected[i],
                   c.name + " after a frame, child " + std::to_string(i));
}

// GoogleTest builds test names from these, so a case name must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Groups, LayoutTableTest, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<Case>& param) { return param.param.name; });

// ---- the per-frame pass --------------------------------------------------------------------------

class LayoutPassTest : public UiTest {
protected:
    Engine::RectTransform& list = box("List", {540, 960}, {400, 1000});
    // Must be declared after list, which it is created on. Inside this class the name hides the
    // group function template above.
    VerticalLayoutGroup& group = list.gameObject().AddComponent<VerticalLayoutGroup>();

    Engine::RectTransform& row(const std::string& name) {
        return box(name, list.transform(), {0, 0}, {400, 100});
    }
    // The upper edge in canvas units. The list's own top is at 960 + 500 = 1460, so with no
    // padding or spacing the rows' tops are 1460, 1360 and so on.
    float top(const Engine::RectTransform& r) const { return r.canvasRect().y + r.canvasRect().height; }
};

TEST_F(LayoutPassTest, AddedAndReactivatedChildrenAreLaidOutByTheNextFrame) {
    auto& a = row("A");
    rt.frame(1.0 / 60);
    auto& b = row("B");
    rt.frame(1.0 / 60);
    EXPECT_FLOAT_EQ(top(a), 1460);
    EXPECT_FLOAT_EQ(top(b), 1360);
    a.gameObject().SetActive(false);
    rt.frame(1.0 / 60);
    EXPECT_FLOAT_EQ(top(b), 1460);
    a.gameObject().SetActive(true);
    rt.frame(1.0 / 60);
    EXPECT_FLOAT_EQ(top(b), 1360);
}

TEST_F(LayoutPassTest, AReplacedChildIsLaidOutEvenWhenItLooksTheSame) {
    row("A");
    auto* b = &row("B");
    rt.frame(1.0 / 60);
    for (int i = 0; i < 5; ++i) {
        // The new row has the same name, size and place as the old one and may even get its
        // address, so none of these can tell the pass that it changed. Left alone it would have
        // its top at 460 + 50 = 510.
        rt.destroyImmediate(b->gameObject());
        b = &row("B");
        rt.frame(1.0 / 60);
        EXPECT_FLOAT_EQ(top(*b), 1360) << "round " << i;
    }
}

TEST_F(LayoutPassTest, AMovedChildStaysWhereItWasMovedUntilTheLayoutChanges) {
    auto& a = row("A");
    row("B");
    rt.frame(1.0 / 60);
    a.transform().setLocalPosition(a.transform().localPosition() +
                                   Engine::Vector3{30, 0, 0});  // as a tween does
    rt.frame(1.0 / 60);
    EXPECT_FLOAT_EQ(a.canvasRect().x, 370);
    // Spacing is a plain field with no setter to announce the change, so the pass itself has to
    // notice it. The new layout then puts the moved row back to x 340.
    group.spacing = 10;
    rt.frame(1.0 / 60);
    EXPECT_FLOAT_EQ(a.canvasRect().x, 340);
}

TEST_F(LayoutPassTest, AContentSizeFitterGrowsTheListDownFromItsTop) {
    // With the pivot on the top edge, a change of height leaves the top in place; with a centred
    // pivot the list would grow both ways.
    list.setPivot({0.5f, 1});
    list.setAnchoredPosition({540, 1460});
    group.padding = {0, 0, 10, 10};
    group.spacing = 5;
    auto& fitter = list.gameObject().AddComponent<Engine::ContentSizeFitter>();
    fitter.verticalFit = Engine::ContentSizeFitter::FitMode::PreferredSize;
    row("A");
    row("B");
    auto& c = row("C");
    c.gameObject().AddComponent<Engine::LayoutElement>().ignoreLayout = true;
    Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(list);
    // 10 + 100 + 5 + 100 + 10: C adds neither its height nor a spacing. D later adds 105, giving
    // 330.
    EXPECT_FLOAT_EQ(list.size().y, 225);
    EXPECT_FLOAT_EQ(top(list), 1460);
    row("D");
    rt.frame(1.0 / 60);
    EXPECT_FLOAT_EQ(list.size().y, 330);
    EXPECT_FLOAT_EQ(top(list), 1460);
}

TEST_F(LayoutPassTest, ANestedGroupReportsItsPreferredSizeToItsParent) {
    group.childControlHeight = true;
    auto& line = row("Line");
    auto& inner = line.gameObject().AddComponent<HorizontalLayoutGroup>();
    inner.padding = {0, 0, 5, 5};
    box("Icon", line.transform(), {0, 0}, {60, 60});
    box("Badge", line.transform(), {0, 0}, {40, 140});
    auto& after = row("After");
    after.gameObject().AddComponent<Engine::LayoutElement>().preferredHeight = 70;
    Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(list);
    // The tallest child, 140, plus the inner padding of 5 + 5. This replaces the line's own height
    // of 100, and the next row starts right below it.
    EXPECT_FLOAT_EQ(line.size().y, 150);
    EXPECT_FLOAT_EQ(after.size().y, 70);
    EXPECT_FLOAT_EQ(top(after), 1460 - 150);
}

}  // namespace
