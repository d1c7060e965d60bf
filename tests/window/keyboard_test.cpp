// The window by keyboard: Tab order, Enter as the calculate button, Esc,
// the arrow keys on the option pair, and what the boxes accept.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QtTest>

#include "surface_theme.hpp"
#include "window_fixture.hpp"

using namespace kestrova::window;
using namespace kestrova::window::test;

// Keys are sent to the real window through the fixture, and the outcome is read from the widgets,
// the focus and the message boxes. Most tests of Enter and Esc first fill in a complete entry
// whose index is known, 88.5. Text5 then tells whether the calculate button was pressed: it holds
// the index if so and stays empty if not.
class KeyboardTest : public WindowTestCase {
    Q_OBJECT

    void fillRowOne(bool withVenue = true) {
        // These are the values of the first rated entry, Kyoto turf 2000 in 2:00.3. Without the
        // venue, a press would bring up the refusal for a missing venue instead.
        fx.fill(withVenue ? QStringLiteral("京都") : QString(), QStringLiteral("良"), true, QStringLiteral("2000"),
                QStringLiteral("2"), QStringLiteral("0"), QStringLiteral("3"));
    }
    QString text5() { return fx.as<QLineEdit>(ControlId::Text5)->text(); }

private Q_SLOTS:

    void tab_moves_through_the_inputs_in_design_order_data() {
        QTest::addColumn<bool>("backwards");
        QTest::addColumn<QStringList>("stops");
        // Focus starts on Combo1, so the seven stops take seven presses to come round. The eighth
        // entry shows that the round starts again. Option1 stands for the pair because turf is
        // selected at start.
        const QStringList forward{namesOf({ControlId::Combo2, ControlId::Option1, ControlId::Text1, ControlId::Text2,
                                           ControlId::Text3, ControlId::Text4, ControlId::Combo1, ControlId::Combo2})};
        QStringList backward{namesOf({ControlId::Text4, ControlId::Text3, ControlId::Text2, ControlId::Text1,
                                      ControlId::Option1, ControlId::Combo2, ControlId::Combo1, ControlId::Text4})};
        QTest::newRow("Tab") << false << forward;
        QTest::newRow("Shift+Tab") << true << backward;
    }
    void tab_moves_through_the_inputs_in_design_order() {
        QFETCH(bool, backwards);
        QFETCH(QStringList, stops);
        // The lists of stops hold only from this starting point.
        QCOMPARE(fx.focusedControl(), nameOf(ControlId::Combo1));
        QStringList visited;
        for (qsizetype i = 0; i < stops.size(); ++i) {
            // Qt reports Shift+Tab as a key of its own, Key_Backtab, with the Shift modifier still
            // set.
            fx.key(backwards ? Qt::Key_Backtab : Qt::Key_Tab, backwards ? Qt::ShiftModifier : Qt::NoModifier);
            visited << fx.focusedControl();
        }
        QCOMPARE(visited, stops);
    }

    void tab_lands_on_the_selected_option_data() {
        QTest::addColumn<ControlId>("selected");
        QTest::addColumn<bool>("backwards");
        QTest::newRow("turf, Tab from the going box") << ControlId::Option1 << false;
        QTest::newRow("dirt, Tab from the going box") << ControlId::Option2 << false;
        QTest::newRow("turf, Shift+Tab from the distance box") << ControlId::Option1 << true;
        QTest::newRow("dirt, Shift+Tab from the distance box") << ControlId::Option2 << true;
    }
    void tab_lands_on_the_selected_option() {
        QFETCH(ControlId, selected);
        QFETCH(bool, backwards);
        // The click selects the option but may also take the focus, so the focus is put on the
        // neighbouring box afterwards.
        QTest::mouseClick(fx.widget(selected), Qt::LeftButton);
        fx.focus(backwards ? ControlId::Text1 : ControlId::Combo2);
        fx.key(backwards ? Qt::Key_Backtab : Qt::Key_Tab, backwards ? Qt::ShiftModifier : Qt::NoModifier);
        QCOMPARE(fx.focusedControl(), nameOf(selected));
        // A second press must leave the pair and not go to the other option.
        fx.key(backwards ? Qt::Key_Backtab : Qt::Key_Tab, backwards ? Qt::ShiftModifier : Qt::NoModifier);
        QCOMPARE(fx.focusedControl(), backwards ? nameOf(ControlId::Combo2) : nameOf(ControlId::Text1));
    }

    // The selected and the focused option are separate columns, because Space needs them to
    // differ: the focus is on one option while the other is still selected. The arrow keys start
    // with both on the same one.
    void keys_on_the_option_pair_move_the_surface_and_its_colours_data() {
        QTest::addColumn<ControlId>("from");
        QTest::addColumn<ControlId>("focused");
        QTest::addColumn<int>("key");
        QTest::addColumn<ControlId>("selected");
        QTest::newRow("Down from turf") << ControlId::Option1 << ControlId::Option1 << int(Qt::Key_Down)
                                        << ControlId::Option2;
        QTest::newRow("Right from turf") << ControlId::Option1 << ControlId::Option1 << int(Qt::Key_Right)
                                         << ControlId::Option2;
        QTest::newRow("Up from dirt") << ControlId::Option2 << ControlId::Option2 << int(Qt::Key_Up)
                                      << ControlId::Option1;
        QTest::newRow("Left from dirt") << ControlId::Option2 << ControlId::Option2 << int(Qt::Key_Left)
                                        << ControlId::Option1;
        QTest::newRow("Space on dirt") << ControlId::Option1 << ControlId::Option2 << int(Qt::Key_Space)
                                       << ControlId::Option2;
        QTest::newRow("Space on turf") << ControlId::Option2 << ControlId::Option1 << int(Qt::Key_Space)
                                       << ControlId::Option1;
    }
    void keys_on_the_option_pair_move_the_surface_and_its_colours() {
        QFETCH(ControlId, from);
        QFETCH(ControlId, focused);
        QFETCH(int, key);
        QFETCH(ControlId, selected);
        QTest::mouseClick(fx.widget(from), Qt::LeftButton);
        // The click left the focus to the from option at best, so the Space rows need it moved
        // without a change of selection.
        fx.focus(focused);
        fx.key(Qt::Key(key));
        QVERIFY(fx.as<QRadioButton>(selected)->isChecked());
        QCOMPARE(fx.focusedControl(), nameOf(selected));
        // The colours must follow the selection by keyboard just as by mouse. The form and Label6
        // take the surface colour, the button its own.
        const SurfaceTheme& theme = selected == ControlId::Option1 ? kTurfTheme : kDirtTheme;
        QCOMPARE(fx.toolkit().backColour(ControlId::Form1), theme.surface);
        QCOMPARE(fx.toolkit().backColour(ControlId::Label6), theme.surface);
        QCOMPARE(fx.toolkit().backColour(ControlId::Command1), theme.button);
    }

    void enter_in_tenths_box_presses_calculate() {
        fillRowOne();
        fx.focus(ControlId::Text4);
        fx.key(Qt::Key_Return);
        QCOMPARE(text5(), QStringLiteral("88.5"));
    }

    void enter_in_any_control_presses_calculate_data() {
        QTest::addColumn<ControlId>("control");
        QTest::addColumn<int>("key");
        // Option2 is left out because the entry filled in is a turf one; it has its own test below
        // with a dirt entry. Command1 and Text5 are no Tab stops but can still hold the focus.
        for (ControlId name :
             {ControlId::Combo1, ControlId::Combo2, ControlId::Option1, ControlId::Text1, ControlId::Text2,
              ControlId::Text3, ControlId::Text4, ControlId::Text5, ControlId::Command1})
            row(name) << int(Qt::Key_Return);
        // Qt has separate codes for the two keys: Key_Return for the main one and Key_Enter for
        // the keypad.
        QTest::newRow("Text1 keypad Enter") << ControlId::Text1 << int(Qt::Key_Enter);
    }
    void enter_in_any_control_presses_calculate() {
        QFETCH(ControlId, control);
        QFETCH(int, key);
        fillRowOne();
        fx.focus(control);
        // Without this check, Enter could reach another control, still give 88.5 and hide that the
        // focus was never set.
        QCOMPARE(fx.focusedControl(), nameOf(control));
        fx.key(Qt::Key(key));
        QCOMPARE(text5(), QStringLiteral("88.5"));
    }

    void enter_on_the_dirt_option_presses_calculate() {
        // These are the values of the second rated entry, Tokyo dirt 1600 on heavy going in
        // 1:37.2, whose index is 93.1.
        fx.fill(QStringLiteral("東京"), QStringLiteral("重"), false, QStringLiteral("1600"), QStringLiteral("1"),
                QStringLiteral("37"), QStringLiteral("2"));
        fx.focus(ControlId::Option2);
        fx.key(Qt::Key_Return);
        QCOMPARE(text5(), QStringLiteral("93.1"));
    }

    void enter_with_the_list_open_only_picks_the_item() {
        // The venue is left blank so that the pick from the list completes the entry. A press of
        // calculate by the same Enter would then show up either as an index or as a box.
        fillRowOne(false);
        auto* combo = fx.as<QComboBox>(ControlId::Combo1);
        fx.focus(ControlId::Combo1);
        combo->showPopup();
        QTRY_VERIFY(QApplication::activePopupWidget());
        // The popup is a window of its own, and the keys must go to the widget inside it that has
        // the focus, not to the combo box.
        QWidget* list = QApplication::activePopupWidget()->focusWidget();
        QVERIFY(list);
        QTest::keyClick(list, Qt::Key_Down);
        // Down and Up cancel out, so the highlight is back on the first item, 京都, when Enter
        // comes.
        QTest::keyClick(list, Qt::Key_Up);
        QTest::keyClick(list, Qt::Key_Return);
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QCOMPARE(combo->currentText(), QStringLiteral("京都"));
        // Both signs of a press are ruled out: an index in Text5 here and a message box in the
        // next line.
        QCOMPARE(text5(), QString());
        QVERIFY(fx.takeBoxes().empty());
        // The popup had taken the keyboard, and a widget gets the focus only while its window is
        // active.
        fx.activate();
        fx.focus(ControlId::Combo1);
        // With the list shut, the same key in the same control now calculates.
        fx.key(Qt::Key_Return);
        QCOMPARE(text5(), QStringLiteral("88.5"));
    }

    void esc_does_nothing_data() {
        QTest::addColumn<ControlId>("control");
        // One combo box, one option and two text boxes stand for the kinds of control that can
        // hold the focus.
        for (ControlId name : {ControlId::Combo1, ControlId::Option1, ControlId::Text1, ControlId::Text5}) row(name);
    }
    void esc_does_nothing() {
        QFETCH(ControlId, control);
        // A complete entry is needed here: if Esc pressed the button, Text5 would show 88.5.
        fillRowOne();
        fx.focus(control);
        fx.key(Qt::Key_Escape);
        // A close that was only posted takes effect here, before the window is checked.
        QCoreApplication::processEvents();
        QVERIFY(fx.window()->isVisible());
        QCOMPARE(text5(), QString());
        QCOMPARE(fx.focusedControl(), nameOf(control));
        QVERIFY(fx.takeBoxes().empty());
    }

    void typed_combo_text_stays_exactly_as_typed_data() {
        QTest::addColumn<ControlId>("control");
        QTest::addColumn<QString>("typed");
        // 中 begins both 中山 and 中京, so a completion would have to choose between them.
        QTest::newRow("a prefix of a venue") << ControlId::Combo1 << "中";
        QTest::newRow("a venue and a blank") << ControlId::Combo1 << "京都 ";
        QTest::newRow("no venue at all") << ControlId::Combo1 << "ロンシャン";
        QTest::newRow("a prefix of a going") << ControlId::Combo2 << "稍";
    }
    void typed_combo_text_stays_exactly_as_typed() {
        QFETCH(ControlId, control);
        QFETCH(QString, typed);
        auto* combo = fx.as<QComboBox>(control);
        const int count = combo->count();
        fx.focus(control);
        fx.type(typed);
        QCOMPARE(combo->currentText(), typed);
        fx.key(Qt::Key_Return);  // a refusal box at most, never a completion
        // The boxes are taken out here, as Enter on an incomplete entry is refused; their content
        // does not matter to this test.
        fx.takeBoxes();
        // Leaving the field is a second moment, after Enter, at which an editable combo box could
        // replace the typed text by an item.
        fx.key(Qt::Key_Tab);
        QCOMPARE(combo->currentText(), typed);
        // The count shows that the typed text was not added to the list either.
        QCOMPARE(combo->count(), count);
    }

    void picking_from_the_list_puts_exactly_the_item_into_the_field() {
        auto* combo = fx.as<QComboBox>(ControlId::Combo1);
        combo->showPopup();
        QTRY_VERIFY(QApplication::activePopupWidget());
        QWidget* list = QApplication::activePopupWidget()->focusWidget();
        // The list opens on its first item.
        for (int i = 0; i < 5; ++i) QTest::keyClick(list, Qt::Key_Down);
        // Five steps from index 0 reach index 5, the sixth venue, 函館.
        QTest::keyClick(list, Qt::Key_Return);
        QCOMPARE(combo->currentText(), QStringLiteral("函館"));
    }

    // The lengths are those of the expected table: 4 for Text1, 1 for Text2 and Text4, 2 for
    // Text3, and 0, meaning no limit, for Text5.
    void text_boxes_take_no_more_than_their_length_data() {
        QTest::addColumn<ControlId>("control");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("Text1 takes no fifth") << ControlId::Text1 << "12345"
                                              << "1234";
        QTest::newRow("Text2 takes no second") << ControlId::Text2 << "12"
                                               << "1";
        QTest::newRow("Text3 takes no third") << ControlId::Text3 << "123"
                                              << "12";
        QTest::newRow("Text4 takes no second") << ControlId::Text4 << "12"
                                               << "1";
        QTest::newRow("Text5 has no limit") << ControlId::Text5 << "1234567890123456789012345"
                                            << "1234567890123456789012345";
        // The boxes limit the length, not the kind of character. Letters are let in here and
        // refused only when the button is pressed.
        QTest::newRow("letters count like digits") << ControlId::Text3 << "ab"
                                                   << "ab";
        // A full-width digit takes three bytes in UTF-8 but one unit in a QString, and the limit
        // counts the latter, so four of the five stay.
        QTest::newRow("full-width digits count one") << ControlId::Text1 << "２０００９"
                                                     << "２０００";
    }
    void text_boxes_take_no_more_than_their_length() {
        QFETCH(ControlId, control);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        fx.focus(control);
        fx.type(typed);
        QCOMPARE(fx.as<QLineEdit>(control)->text(), kept);
    }

    void a_box_never_keeps_half_a_character_data() {
        QTest::addColumn<ControlId>("control");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("inserted");
        QTest::addColumn<QString>("kept");
        // This character takes two units in a QString, and QLineEdit counts units against its
        // maximum length. Cut at the limit, it would leave half a surrogate pair.
        const QString yoshi = QStringLiteral("\U00020BB7");  // outside the basic plane
        QTest::newRow("into a box of one") << ControlId::Text2 << "" << yoshi << "";
        // With 123 in a box of four there is room for one unit only, so the whole character must
        // be dropped and the old text kept.
        QTest::newRow("into the last place") << ControlId::Text1 << "123" << yoshi << "123";
        // Two units just fit into a length of two, so here the character must go in whole.
        QTest::newRow("into a box of two") << ControlId::Text3 << "" << yoshi << yoshi;
    }
    void a_box_never_keeps_half_a_character() {
        QFETCH(ControlId, control);
        QFETCH(QString, before);
        QFETCH(QString, inserted);
        QFETCH(QString, kept);
        auto* edit = fx.as<QLineEdit>(control);
        edit->setText(before);
        fx.focus(control);
        // Taking the focus may select the whole text, and typing would then replace it; this
        // clears the selection and goes to the end.
        edit->end(false);
        fx.type(inserted);
        QCOMPARE(edit->text(), kept);
        // The box starts again from the same text, so the second way in is tested on its own and
        // not on what typing left.
        edit->setText(before);
        edit->end(false);
        edit->insert(inserted);  // as a paste does
        QCOMPARE(edit->text(), kept);
    }
};

KESTROVA_WINDOW_TEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
