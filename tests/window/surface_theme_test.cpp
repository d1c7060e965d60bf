// The turf and dirt colours on the thirteen targets, on screen as well as
// in the palettes, and nowhere else.
#include "surface_theme.hpp"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QtTest>
#include <map>

#include "expected_form.hpp"
#include "window_fixture.hpp"

using namespace kestrova::window;
using namespace kestrova::window::test;

namespace {

// The most frequent colour in a rectangle: the background, whatever text
// or frame lines are drawn over it.
QColor dominantColour(const QImage& image, const QRect& rect) {
    // The rectangle must hold at least one pixel of the image: an empty one leaves the map empty,
    // and best would have nothing to point at.
    std::map<QRgb, int> counts;
    // QRect's bottom() and right() are the last row and column inside it, hence <=. A rectangle
    // with top 80 and height 40 ends at row 119. Setting the alpha byte makes pixels that differ
    // only in alpha count as one colour.
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x) ++counts[image.pixel(x, y) | 0xFF000000u];
    // On a tie the lowest QRgb value wins, since the map is ordered by colour and max_element
    // keeps the first maximum.
    const auto best = std::max_element(counts.begin(), counts.end(),
                                       [](const auto& l, const auto& r) { return l.second < r.second; });
    return QColor(best->first);
}

// Gives both sides of a QCOMPARE the same type. The alpha is 255, as in what dominantColour
// returns, so the two can be equal.
QColor qcolour(Colour c) {
    return QColor(c.red(), c.green(), c.blue());
}

}  // namespace

// Each colour is checked twice, as the toolkit or the palette reports it and as the grabbed window
// shows it. Qt Test fills a test's rows from the slot of the same name ending in _data, then runs
// the test once for each row.
class SurfaceThemeTest : public WindowTestCase {
    Q_OBJECT

    // Where a target shows on the grabbed window, minus what lies over it.
    QRect visibleRect(ControlId target) {
        QWidget* w = fx.widget(target);
        // The form itself is sampled in a patch of its client area, columns 330 to 379 and rows 80
        // to 119. The mapping is needed because the grabbed image is in window coordinates, not
        // client ones.
        if (target == ControlId::Form1) return QRect(fx.client()->mapTo(fx.window(), QPoint(330, 80)), QSize(50, 40));
        QRect r(w->mapTo(fx.window(), QPoint(0, 0)), w->size());
        // Three pixels come off each side, so that the button's edge is not counted with its face.
        if (target == ControlId::Command1) return r.adjusted(3, 3, -3, -3);
        // The last column and row are left out because a neighbouring box may lie over a label
        // there by one pixel.
        return r.adjusted(0, 0, -1, -1);
    }

    // Any other text, such as "at start", clicks nothing and leaves the window with its opening
    // colours.
    void choose(const QString& how) {
        // Both dirt states click Option2 first, so "dirt, then turf" shows that turf comes back
        // after a real change.
        if (how == QLatin1String("dirt") || how == QLatin1String("dirt, then turf"))
            QTest::mouseClick(fx.widget(ControlId::Option2), Qt::LeftButton);
        if (how == QLatin1String("dirt, then turf")) QTest::mouseClick(fx.widget(ControlId::Option1), Qt::LeftButton);
    }

private Q_SLOTS:

    void every_target_shows_the_theme_colour_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<ControlId>("target");
        QTest::addColumn<QColor>("colour");
        struct State {
            const char* how;
            Colour surface;
            Colour button;
        };
        // The third state expects the same colours as the first: going to dirt and back must leave
        // no trace.
        const State states[] = {{"at start", kTurfSurface, kTurfButton},
                                {"dirt", kDirtSurface, kDirtButton},
                                {"dirt, then turf", kTurfSurface, kTurfButton}};
        // A row is called, for example, "dirt: Frame5". The %s reads controlName's data() up to a
        // null, so those names must be null-terminated. The const char* is stored as a QString,
        // the type that the "how" column declares and QFETCH asks for.
        for (const State& state : states)
            for (const ExpectedTarget& target : kExpectedThemeTargets)
                QTest::addRow("%s: %s", state.how, controlName(target.id).data())
                    << state.how << target.id << qcolour(target.button ? state.button : state.surface);
    }
    void every_target_shows_the_theme_colour() {
        QFETCH(QString, how);
        QFETCH(ControlId, target);
        QFETCH(QColor, colour);
        choose(how);
        // The toolkit's answer and the painted pixels are compared separately, as a colour can be
        // recorded without being drawn.
        QCOMPARE(qcolour(fx.toolkit().backColour(target)), colour);
        QCOMPARE(dominantColour(fx.grabWindow(), visibleRect(target)), colour);
    }

    // The other tests take these constants as their expected values, so a wrong constant would
    // move both sides at once. Only the literal numbers here would catch that.
    void the_turf_and_dirt_colours_are_the_designed_ones() {
        QCOMPARE(qcolour(kTurfSurface), QColor(0, 192, 0));
        QCOMPARE(qcolour(kTurfButton), QColor(0, 255, 0));
        QCOMPARE(qcolour(kDirtSurface), QColor(192, 192, 0));
        QCOMPARE(qcolour(kDirtButton), QColor(255, 255, 0));
        QCOMPARE(kTurfTheme.surface, kTurfSurface);
        QCOMPARE(kTurfTheme.button, kTurfButton);
        QCOMPARE(kDirtTheme.surface, kDirtSurface);
        QCOMPARE(kDirtTheme.button, kDirtButton);
    }

    void boxes_keep_the_platform_window_colour_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<ControlId>("box");
        // A control without a startColour has no colour of the design, so it must look the same in
        // each of the three states.
        for (const char* how : {"at start", "dirt", "dirt, then turf"})
            for (const ExpectedControl& c : kExpectedControls)
                if (!c.startColour) QTest::addRow("%s: %s", how, controlName(c.id).data()) << how << c.id;
    }
    void boxes_keep_the_platform_window_colour() {
        QFETCH(QString, how);
        QFETCH(ControlId, box);
        choose(how);
        QWidget* w = fx.widget(box);
        // The application's palette for this kind of widget is not touched by a palette set on the
        // widget itself, so the two differ if a theme reaches a box.
        const QColor base = QApplication::palette(w).color(QPalette::Base);
        QCOMPARE(w->palette().color(QPalette::Base), base);
        QRect r(w->mapTo(fx.window(), QPoint(0, 0)), w->size());
        // For a combo box only the left half of the field is read, which keeps the arrow button
        // out. A box 80 wide is sampled from 4 to 43 pixels after its left edge. Other boxes lose
        // three pixels a side for their frame.
        r = qobject_cast<QComboBox*>(w) ? QRect(r.left() + 4, r.top() + 4, r.width() / 2, r.height() - 8)
                                        : r.adjusted(3, 3, -3, -3);
        QCOMPARE(dominantColour(fx.grabWindow(), r), base);
    }

    void a_theme_changes_no_text_and_no_selection() {
        // Every box is filled, Text5 included, so that a theme that cleared one would show up in
        // the comparison.
        fx.fill(QStringLiteral("東京"), QStringLiteral("重"), true, QStringLiteral("1600"), QStringLiteral("1"),
                QStringLiteral("37"), QStringLiteral("2"));
        fx.toolkit().setText(ControlId::Text5, "93.1");
        const QString before =
            QString::fromStdString(fx.toolkit().comboText(ControlId::Combo1) +
                                   fx.toolkit().comboText(ControlId::Combo2) + fx.toolkit().text(ControlId::Text1) +
                                   fx.toolkit().text(ControlId::Text2) + fx.toolkit().text(ControlId::Text3) +
                                   fx.toolkit().text(ControlId::Text4) + fx.toolkit().text(ControlId::Text5));
        Option2_Click(fx.toolkit());  // raised by code: the selection stays
        // Calling the handler directly recolours the form but does not press the radio button, so
        // Option1 must still be checked.
        QVERIFY(fx.as<QRadioButton>(ControlId::Option1)->isChecked());
        Option1_Click(fx.toolkit());
        const QString after =
            QString::fromStdString(fx.toolkit().comboText(ControlId::Combo1) +
                                   fx.toolkit().comboText(ControlId::Combo2) + fx.toolkit().text(ControlId::Text1) +
                                   fx.toolkit().text(ControlId::Text2) + fx.toolkit().text(ControlId::Text3) +
                                   fx.toolkit().text(ControlId::Text4) + fx.toolkit().text(ControlId::Text5));
        QCOMPARE(after, before);
    }

    void switching_the_surface_back_gives_the_same_index() {
        fx.fill(QStringLiteral("中山"), QStringLiteral("良"), true, QStringLiteral("1200"), QStringLiteral("1"),
                QStringLiteral("11"), QStringLiteral("5"));
        QTest::mouseClick(fx.widget(ControlId::Command1), Qt::LeftButton);
        const std::string once = fx.toolkit().text(ControlId::Text5);
        QTest::mouseClick(fx.widget(ControlId::Option2), Qt::LeftButton);
        QTest::mouseClick(fx.widget(ControlId::Option1), Qt::LeftButton);
        // Emptying Text5 proves that the second press wrote the index, and that it is not the
        // first one left standing.
        fx.toolkit().setText(ControlId::Text5, "");
        QTest::mouseClick(fx.widget(ControlId::Command1), Qt::LeftButton);
        QCOMPARE(fx.toolkit().text(ControlId::Text5), once);
        // Two refused presses would also give equal texts, both empty, so the first result must
        // hold something.
        QVERIFY(!once.empty());
    }
};

KESTROVA_WINDOW_TEST_MAIN(SurfaceThemeTest)
#include "surface_theme_test.moc"
