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

class KeyboardTest : public WindowTestCase {
    Q_OBJECT

    void fillRowOne(bool withVenue = true) {
        fx.fill(withVenue ? QStringLiteral("京都") : QString(), QStringLiteral("良"), true, QStringLiteral("2000"),
                QStringLiteral("2"), QStringLiteral("0"), QStringLiteral("3"));
    }
    QString text5() { return fx.as<QLineEdit>("Text5")->text(); }

private Q_SLOTS:

    void tab_moves_through_the_inputs_in_design_order_data() {
        QTest::addColumn<bool>("backwards");
        QTest::addColumn<QStringList>("stops");
        const QStringList forward{"Combo2", "Option1", "Text1", "Text2", "Text3", "Text4", "Combo1", "Combo2"};
        QStringList backward{"Text4", "Text3", "Text2", "Text1", "Option1", "Combo2", "Combo1", "Text4"};
        QTest::newRow("Tab") << false << forward;
        QTest::newRow("Shift+Tab") << true << backward;
    }
    void tab_moves_through_the_inputs_in_design_order() {
        QFETCH(bool, backwards);
        QFETCH(QStringList, stops);
        QCOMPARE(fx.focusedControl(), QStringLiteral("Combo1"));
        QStringList visited;
        for (qsizetype i = 0; i < stops.size(); ++i) {
            fx.key(backwards ? Qt::Key_Backtab : Qt::Key_Tab, backwards ? Qt::ShiftModifier : Qt::NoModifier);
            visited << fx.focusedControl();
        }
        QCOMPARE(visited, stops);
    }

    void tab_lands_on_the_selected_option_data() {
        QTest::addColumn<QString>("selected");
        QTest::addColumn<bool>("backwards");
        QTest::newRow("turf, Tab from the going box") << "Option1" << false;
        QTest::newRow("dirt, Tab from the going box") << "Option2" << false;
        QTest::newRow("turf, Shift+Tab from the distance box") << "Option1" << true;
        QTest::newRow("dirt, Shift+Tab from the distance box") << "Option2" << true;
    }
    void tab_lands_on_the_selected_option() {
        QFETCH(QString, selected);
        QFETCH(bool, backwards);
        QTest::mouseClick(fx.widget(qPrintable(selected)), Qt::LeftButton);
        fx.focus(backwards ? "Text1" : "Combo2");
        fx.key(backwards ? Qt::Key_Backtab : Qt::Key_Tab, backwards ? Qt::ShiftModifier : Qt::NoModifier);
        QCOMPARE(fx.focusedControl(), selected);
        fx.key(backwards ? Qt::Key_Backtab : Qt::Key_Tab, backwards ? Qt::ShiftModifier : Qt::NoModifier);
        QCOMPARE(fx.focusedControl(), backwards ? QStringLiteral("Combo2") : QStringLiteral("Text1"));
    }

    void keys_on_the_option_pair_move_the_surface_and_its_colours_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("focused");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("selected");
        QTest::newRow("Down from turf") << "Option1"
                                        << "Option1" << int(Qt::Key_Down) << "Option2";
        QTest::newRow("Right from turf") << "Option1"
                                         << "Option1" << int(Qt::Key_Right) << "Option2";
        QTest::newRow("Up from dirt") << "Option2"
                                      << "Option2" << int(Qt::Key_Up) << "Option1";
        QTest::newRow("Left from dirt") << "Option2"
                                        << "Option2" << int(Qt::Key_Left) << "Option1";
        QTest::newRow("Space on dirt") << "Option1"
                                       << "Option2" << int(Qt::Key_Space) << "Option2";
        QTest::newRow("Space on turf") << "Option2"
                                       << "Option1" << int(Qt::Key_Space) << "Option1";
    }
    void keys_on_the_option_pair_move_the_surface_and_its_colours() {
        QFETCH(QString, from);
        QFETCH(QString, focused);
        QFETCH(int, key);
        QFETCH(QString, selected);
        QTest::mouseClick(fx.widget(qPrintable(from)), Qt::LeftButton);
        fx.focus(qPrintable(focused));
        fx.key(Qt::Key(key));
        QVERIFY(fx.as<QRadioButton>(qPrintable(selected))->isChecked());
        QCOMPARE(fx.focusedControl(), selected);
        const SurfaceTheme& theme = selected == QLatin1String("Option1") ? kTurfTheme : kDirtTheme;
        QCOMPARE(fx.toolkit().backColour("Form1"), theme.surface);
        QCOMPARE(fx.toolkit().backColour("Label6"), theme.surface);
        QCOMPARE(fx.toolkit().backColour("Command1"), theme.button);
    }

    void enter_in_tenths_box_presses_calculate() {
        fillRowOne();
        fx.focus("Text4");
        fx.key(Qt::Key_Return);
        QCOMPARE(text5(), QStringLiteral("88.5"));
    }

    void enter_in_any_control_presses_calculate_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("key");
        for (const char* name :
             {"Combo1", "Combo2", "Option1", "Text1", "Text2", "Text3", "Text4", "Text5", "Command1"})
            QTest::newRow(name) << name << int(Qt::Key_Return);
        QTest::newRow("Text1 keypad Enter") << "Text1" << int(Qt::Key_Enter);
    }
    void enter_in_any_control_presses_calculate() {
        QFETCH(QString, control);
        QFETCH(int, key);
        fillRowOne();
        fx.focus(qPrintable(control));
        QCOMPARE(fx.focusedControl(), control);
        fx.key(Qt::Key(key));
        QCOMPARE(text5(), QStringLiteral("88.5"));
    }

    void enter_on_the_dirt_option_presses_calculate() {
        fx.fill(QStringLiteral("東京"), QStringLiteral("重"), false, QStringLiteral("1600"), QStringLiteral("1"),
                QStringLiteral("37"), QStringLiteral("2"));
        fx.focus("Option2");
        fx.key(Qt::Key_Return);
        QCOMPARE(text5(), QStringLiteral("93.1"));
    }

    void enter_with_the_list_open_only_picks_the_item() {
        fillRowOne(false);
        auto* combo = fx.as<QComboBox>("Combo1");
        fx.focus("Combo1");
        combo->showPopup();
        QTRY_VERIFY(QApplication::activePopupWidget());
        QWidget* list = QApplication::activePopupWidget()->focusWidget();
        QVERIFY(list);
        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Up);
        QTest::keyClick(list, Qt::Key_Return);
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QCOMPARE(combo->currentText(), QStringLiteral("京都"));
        QCOMPARE(text5(), QString());
        QVERIFY(fx.takeBoxes().empty());
        fx.activate();
        fx.focus("Combo1");
        fx.key(Qt::Key_Return);
        QCOMPARE(text5(), QStringLiteral("88.5"));
    }

    void esc_does_nothing_data() {
        QTest::addColumn<QString>("control");
        for (const char* name : {"Combo1", "Option1", "Text1", "Text5"}) QTest::newRow(name) << name;
    }
    void esc_does_nothing() {
        QFETCH(QString, control);
        fillRowOne();
        fx.focus(qPrintable(control));
        fx.key(Qt::Key_Escape);
        QCoreApplication::processEvents();
        QVERIFY(fx.window()->isVisible());
        QCOMPARE(text5(), QString());
        QCOMPARE(fx.focusedControl(), control);
        QVERIFY(fx.takeBoxes().empty());
    }

    void typed_combo_text_stays_exactly_as_typed_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("typed");
        QTest::newRow("a prefix of a venue") << "Combo1"
                                             << "中";
        QTest::newRow("a venue and a blank") << "Combo1"
                                             << "京都 ";
        QTest::newRow("no venue at all") << "Combo1"
                                         << "ロンシャン";
        QTest::newRow("a prefix of a going") << "Combo2"
                                             << "稍";
    }
    void typed_combo_text_stays_exactly_as_typed() {
        QFETCH(QString, control);
        QFETCH(QString, typed);
        auto* combo = fx.as<QComboBox>(qPrintable(control));
        const int count = combo->count();
        fx.focus(qPrintable(control));
        fx.type(typed);
        QCOMPARE(combo->currentText(), typed);
        fx.key(Qt::Key_Return);  // a refusal box at most, never a completion
        fx.takeBoxes();
        fx.key(Qt::Key_Tab);
        QCOMPARE(combo->currentText(), typed);
        QCOMPARE(combo->count(), count);
    }

    void picking_from_the_list_puts_exactly_the_item_into_the_field() {
        auto* combo = fx.as<QComboBox>("Combo1");
        combo->showPopup();
        QTRY_VERIFY(QApplication::activePopupWidget());
        QWidget* list = QApplication::activePopupWidget()->focusWidget();
        // The list opens on its first item.
        for (int i = 0; i < 5; ++i) QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Return);
        QCOMPARE(combo->currentText(), QStringLiteral("函館"));
    }

    void text_boxes_take_no_more_than_their_length_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("Text1 takes no fifth") << "Text1"
                                              << "12345"
                                              << "1234";
        QTest::newRow("Text2 takes no second") << "Text2"
                                               << "12"
                                               << "1";
        QTest::newRow("Text3 takes no third") << "Text3"
                                              << "123"
                                              << "12";
        QTest::newRow("Text4 takes no second") << "Text4"
                                               << "12"
                                               << "1";
        QTest::newRow("Text5 has no limit") << "Text5"
                                            << "1234567890123456789012345"
                                            << "1234567890123456789012345";
        QTest::newRow("letters count like digits") << "Text3"
                                                   << "ab"
                                                   << "ab";
        QTest::newRow("full-width digits count one") << "Text1"
                                                     << "２０００９"
                                                     << "２０００";
    }
    void text_boxes_take_no_more_than_their_length() {
        QFETCH(QString, control);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        fx.focus(qPrintable(control));
        fx.type(typed);
        QCOMPARE(fx.as<QLineEdit>(qPrintable(control))->text(), kept);
    }

    void a_box_never_keeps_half_a_character_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("inserted");
        QTest::addColumn<QString>("kept");
        const QString yoshi = QStringLiteral("\U00020BB7");  // outside the basic plane
        QTest::newRow("into a box of one") << "Text2"
                                           << "" << yoshi << "";
        QTest::newRow("into the last place") << "Text1"
                                             << "123" << yoshi << "123";
        QTest::newRow("into a box of two") << "Text3"
                                           << "" << yoshi << yoshi;
    }
    void a_box_never_keeps_half_a_character() {
        QFETCH(QString, control);
        QFETCH(QString, before);
        QFETCH(QString, inserted);
        QFETCH(QString, kept);
        auto* edit = fx.as<QLineEdit>(qPrintable(control));
        edit->setText(before);
        fx.focus(qPrintable(control));
        edit->end(false);
        fx.type(inserted);
        QCOMPARE(edit->text(), kept);
        edit->setText(before);
        edit->end(false);
        edit->insert(inserted);  // as a paste does
        QCOMPARE(edit->text(), kept);
    }
};

KESTROVA_WINDOW_TEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
