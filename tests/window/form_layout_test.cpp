// Form1 as it opens: places, captions, fonts, lengths, lists, focus, title
// bar, menu and icon.
#include <QAbstractButton>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QtTest>

#include "expected_form.hpp"
#include "misuse_cases.hpp"
#include "window_fixture.hpp"

using namespace kestrova::window;
using namespace kestrova::window::test;

namespace {

// The length is passed on because a string_view need not end in a null byte. The texts of the
// expected table are UTF-8, so they must not be read in the local encoding.
QString qs(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// N is deduced, so the same helper takes the ten venues and the four goings. The order is kept,
// and QStringList compares in order, so a swapped pair fails.
template <std::size_t N>
QStringList qsList(const std::array<std::string_view, N>& texts) {
    QStringList list;
    for (std::string_view t : texts) list << qs(t);
    return list;
}

// QColor's constructor from three numbers sets alpha to 255, so a probed colour matches only if it
// is opaque.
QColor qcolour(Colour c) {
    return QColor(c.red(), c.green(), c.blue());
}

}  // namespace

// Qt Test runs the private slots of this class, and a slot whose name ends in _data fills the rows
// for the slot of the same name, which then runs once per row. The expected values come from the
// hand-written table and the found ones from the fixture's probe or from the Qt widgets
// themselves. A test moved out of the slots section would silently stop running.
class FormLayoutTest : public WindowTestCase {
    Q_OBJECT

private Q_SLOTS:

    // The rows come from the table itself, so a control added there is checked without a new test.
    void every_control_matches_the_expected_table_data() {
        QTest::addColumn<ControlId>("control");
        for (const ExpectedControl& c : kExpectedControls) row(c.id);
    }
    void every_control_matches_the_expected_table() {
        QFETCH(ControlId, control);
        const ExpectedControl& want = expectedControl(control);
        const ProbedControl got = fx.probe(control);
        QCOMPARE(got.parent, nameOf(want.parent));
        // Places are in twips from the parent's corner, not the window's. Label1 is expected at
        // 120, 240 inside Frame5, which itself starts at 2880, 120.
        QCOMPARE(got.twips, QRect(want.left, want.top, want.width, want.height));
        // Exact equality also rules out an access key marker.
        QCOMPARE(got.caption, qs(want.caption));
        QCOMPARE(got.font, qs(want.font));
        QCOMPARE(got.points, want.points);
        QVERIFY(got.plainFont);
        QCOMPARE(got.alignment, want.alignment);
        QCOMPARE(got.maxLength, want.maxLength);
        // The table gives the border a meaning for text boxes alone; in the other rows the value
        // is a filler. Text5 is the one box expected without a border.
        if (want.kind == ControlKind::TextBox) QCOMPARE(got.border, want.border);
        QCOMPARE(got.accessibleName, qs(want.accessibleName));
        QCOMPARE(got.tabStop, want.tabStop);
        // Boxes and lists carry no start colour, since theirs is the platform's window colour and
        // differs from one desktop to another.
        if (want.startColour) QCOMPARE(got.back, qcolour(*want.startColour));
        QVERIFY(got.visible);
        QVERIFY(got.enabled);
    }

    void client_area_is_385_by_126_below_the_menu_bar() {
        auto* bar = fx.window()->findChild<QMenuBar*>();
        QVERIFY(bar);
        // Fifteen twips make one pixel at 96 dpi, so 5775 by 1890 becomes 385 by 126. The literal
        // size in the next check also guards the table's own numbers.
        const QSize client(kExpectedWindow.clientWidth / 15, kExpectedWindow.clientHeight / 15);
        QCOMPARE(client, QSize(385, 126));
        QCOMPARE(fx.client()->size(), client);
        // QRect's bottom() is the last row inside the rectangle, so the first row below the bar is
        // one further down.
        QCOMPARE(fx.client()->y(), bar->geometry().bottom() + 1);
        QCOMPARE(fx.window()->size(), QSize(client.width(), bar->height() + client.height()));
    }

    // The shared pixels follow from the table. Label1 starts at 120 + 240 = 360 twips, pixel row
    // 24, and is 17 rows high, so its last row is 40, which is also Text2's first. Label6 spans
    // columns 192 to 280, and Text5 begins at column 280.
    void boxes_and_buttons_cover_the_frames_and_labels_data() {
        QTest::addColumn<QPoint>("where");  // in the client area
        QTest::addColumn<ControlId>("upper");
        // The bottom row of each time label and the right column of Label6
        // belong to the box drawn over them.
        QTest::newRow("Text2 over Label1") << QPoint(210, 40) << ControlId::Text2;
        QTest::newRow("Text3 over Label2") << QPoint(250, 40) << ControlId::Text3;
        QTest::newRow("Text4 over Label3") << QPoint(290, 40) << ControlId::Text4;
        QTest::newRow("Text5 over Label6") << QPoint(280, 100) << ControlId::Text5;
        QTest::newRow("Combo1 over Frame1") << QPoint(30, 34) << ControlId::Combo1;
        QTest::newRow("Combo2 over Frame2") << QPoint(30, 98) << ControlId::Combo2;
        QTest::newRow("Option1 over Frame3") << QPoint(150, 30) << ControlId::Option1;
        QTest::newRow("Option2 over Frame3") << QPoint(150, 56) << ControlId::Option2;
        QTest::newRow("Text1 over Frame4") << QPoint(150, 105) << ControlId::Text1;
        QTest::newRow("Text2 over Frame5") << QPoint(216, 60) << ControlId::Text2;
        // Row 30 lies above Text2, which starts at row 40, so here the label itself must be found
        // inside its frame.
        QTest::newRow("Label1 lies in Frame5") << QPoint(210, 30) << ControlId::Label1;
    }
    void boxes_and_buttons_cover_the_frames_and_labels() {
        QFETCH(QPoint, where);
        QFETCH(ControlId, upper);
        // childAt gives the deepest child at the point. For an editable combo box that can be its
        // inner line edit, which is why an ancestor of the hit is accepted below.
        QWidget* hit = fx.client()->childAt(where);
        QWidget* expected = fx.widget(upper);
        QVERIFY(hit);
        QVERIFY2(hit == expected || expected->isAncestorOf(hit), qPrintable(hit->objectName()));
    }

    // One control is taken for each of the two design fonts: Text1 has the fixed-width one and
    // Label3 the proportional one.
    void design_fonts_resolve_to_ipa_gothic_data() {
        QTest::addColumn<ControlId>("control");
        QTest::addColumn<QString>("resolved");
        row(ControlId::Text1) << "IPAGothic";
        row(ControlId::Label3) << "IPAPGothic";
    }
    void design_fonts_resolve_to_ipa_gothic() {
        QFETCH(ControlId, control);
        QFETCH(QString, resolved);
        // The skip ends the current row only. A machine without the font thus reports a skip, not
        // a failure.
        if (!QFontDatabase::families().contains(resolved)) QSKIP("IPA Gothic is not installed here");
        // font() would only repeat the family that was asked for; QFontInfo tells which family was
        // really matched.
        QCOMPARE(QFontInfo(fx.widget(control)->font()).family(), resolved);
    }

    // A caption wider than its label would be cut off on screen.
    void label_captions_fit_their_labels_data() {
        QTest::addColumn<ControlId>("control");
        QTest::addColumn<QString>("caption");
        for (const ExpectedControl& c : kExpectedControls)
            if (c.kind == ControlKind::Label) row(c.id) << qs(c.caption);
    }
    void label_captions_fit_their_labels() {
        QFETCH(ControlId, control);
        QFETCH(QString, caption);
        auto* label = fx.as<QLabel>(control);
        QCOMPARE(label->text(), caption);
        // For Label6, seven full-width characters at 9 points, 12 pixels each at 96 dpi, need
        // about 84 of its 89 pixels.
        QVERIFY(QFontMetricsF(label->font()).horizontalAdvance(caption) <= label->width());
    }

    void text_boxes_open_empty_and_editable_data() {
        QTest::addColumn<ControlId>("control");
        for (const ExpectedControl& c : kExpectedControls)
            if (c.kind == ControlKind::TextBox) row(c.id);
    }
    // Text5 is among the rows: the result box is editable like the others, not read-only.
    void text_boxes_open_empty_and_editable() {
        QFETCH(ControlId, control);
        auto* edit = fx.as<QLineEdit>(control);
        QVERIFY(!edit->isReadOnly());
        QCOMPARE(edit->text(), QString());
    }

    void lists_hold_the_venues_and_goings_in_order_data() {
        QTest::addColumn<ControlId>("control");
        QTest::addColumn<QStringList>("items");
        row(ControlId::Combo1) << qsList(kExpectedVenues);
        row(ControlId::Combo2) << qsList(kExpectedGoings);
    }
    void lists_hold_the_venues_and_goings_in_order() {
        QFETCH(ControlId, control);
        QFETCH(QStringList, items);
        auto* combo = fx.as<QComboBox>(control);
        QStringList shown;
        for (int i = 0; i < combo->count(); ++i) {
            shown << combo->itemText(i);
            // Each item carries its own position as data, so the list's order and the stored
            // numbers must change together.
            QCOMPARE(combo->itemData(i).toInt(), i);
        }
        QCOMPARE(shown, items);
        QVERIFY(combo->isEditable());
        // With another policy, Enter on a typed text would add that text to the list.
        QCOMPARE(combo->insertPolicy(), QComboBox::NoInsert);
        // An editable QComboBox brings its own completer, which could finish a typed 中 as the name
        // of a venue.
        QVERIFY(!combo->completer());
        QCOMPARE(combo->currentText(), QString());
        // QComboBox makes the first item current when an empty list is filled, so the index must
        // be set back to -1 for the field to open blank.
        QCOMPARE(combo->currentIndex(), -1);
    }

    void asking_a_control_for_what_it_is_not_is_refused_data() {
        QTest::addColumn<int>("index");
        // The pointer difference gives the index only because c is a reference into the array; a
        // copy would have an unrelated address.
        for (const MisuseCase& c : kMisuses) QTest::newRow(c.name) << int(&c - kMisuses);
    }
    void asking_a_control_for_what_it_is_not_is_refused() {
        QFETCH(int, index);
        const MisuseCase& c = kMisuses[index];
        QCOMPARE(refusalOf(c, fx.toolkit()), describe(c.refusal));
    }

    void turf_is_selected_and_the_venue_box_has_the_focus_at_start() {
        QVERIFY(fx.as<QRadioButton>(ControlId::Option1)->isChecked());
        QVERIFY(!fx.as<QRadioButton>(ControlId::Option2)->isChecked());
        QCOMPARE(fx.focusedControl(), nameOf(ControlId::Combo1));
        QVERIFY(fx.as<QPushButton>(ControlId::Command1)->isDefault());
    }

    void title_menu_and_icon_are_as_designed() {
        QCOMPARE(fx.window()->windowTitle(), qs(kExpectedWindow.title));
        auto* bar = fx.window()->findChild<QMenuBar*>();
        QVERIFY(bar);
        // QCOMPARE leaves the test on failure, so first() below is never called on an empty list.
        QCOMPARE(bar->actions().size(), 1);
        QAction* help = bar->actions().first();
        QCOMPARE(help->text(), qs(kExpectedWindow.menuCaption));
        QVERIFY(help->menu());
        QCOMPARE(help->menu()->actions().size(), 1);
        QAction* vol = help->menu()->actions().first();
        QCOMPARE(vol->text(), qs(kExpectedWindow.menuItemCaption));
        QVERIFY(vol->shortcut().isEmpty());
        QVERIFY(!vol->isCheckable() && vol->isEnabled() && vol->isVisible());
        const QIcon icon = fx.window()->windowIcon();
        QVERIFY(!icon.isNull());
        // QIcon shrinks its images but does not enlarge them, so a full 32 by 32 result needs an
        // image of at least that size.
        QCOMPARE(icon.pixmap(32, 32).size(), QSize(32, 32));
        // A null QIcon has the cache key 0, so this asks that the application has an icon too, not
        // just the window.
        QCOMPARE(QApplication::windowIcon().cacheKey() != 0, true);
    }

    void the_program_states_the_projects_version() {
        // The macro must expand to a string literal, since QStringLiteral works on nothing else.
        QCOMPARE(QCoreApplication::applicationVersion(), QStringLiteral(KESTROVA_TEST_VERSION));
    }

    void title_bar_has_no_maximise_button() {
        const Qt::WindowFlags flags = fx.window()->windowFlags();
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QVERIFY(flags & Qt::WindowMinimizeButtonHint);
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(flags & Qt::WindowSystemMenuHint);
        QVERIFY(flags & Qt::WindowTitleHint);
        // The missing button must come from the window flags, not from a size limit: the user can
        // still drag the window larger.
        QCOMPARE(fx.window()->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    }

    void window_opens_centred_on_the_screen() {
        const QRect screen = fx.window()->screen()->availableGeometry();
        const QPoint offset = fx.window()->frameGeometry().center() - screen.center();
        // Before a window manager has framed it, Qt on X guesses the frame
        // (10 by 40 pixels); offscreen there is no frame to guess.
        const bool guessed = QGuiApplication::platformName() != QLatin1String("offscreen");
        // Offscreen, two pixels allow for the rounding of centres to whole pixels.
        const int slackX = guessed ? 10 : 2;
        const int slackY = guessed ? 40 : 2;
        QVERIFY2(qAbs(offset.x()) <= slackX && qAbs(offset.y()) <= slackY,
                 qPrintable(QStringLiteral("off centre by %1, %2").arg(offset.x()).arg(offset.y())));
    }

    void enlarging_the_window_moves_no_control() {
        std::vector<std::pair<QWidget*, QRect>> before;
        // Only direct children are noted, since anything deeper has its place relative to one of
        // them.
        for (QWidget* w : fx.client()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            before.emplace_back(w, w->geometry());
        fx.window()->resize(600, 300);
        // A window manager may grant the new size later, so the test waits for it.
        QTRY_COMPARE(fx.window()->size(), QSize(600, 300));
        for (const auto& [w, rect] : before) QCOMPARE(w->geometry(), rect);
        QVERIFY(fx.client()->width() == 600);
        const QImage image = fx.grabWindow();
        // The pixel lies far outside the designed 385 by 126, so it shows that the added area is
        // painted in the turf colour too.
        QCOMPARE(QColor(image.pixel(590, 290)), QColor(0, 192, 0));
    }
};

KESTROVA_WINDOW_TEST_MAIN(FormLayoutTest)
#include "form_layout_test.moc"
