// Pressing the calculate button: the index in Text5 or the one box of the
// first refusal, and the version box.
#include "calculate_command.hpp"

#include <QAction>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

#include "kestrova/speed_index.hpp"
#include "window_fixture.hpp"

using namespace kestrova::window;
using namespace kestrova::window::test;

namespace {

// Texts spelt out with their code points where it matters.
const QString kTitle = QStringLiteral("エラー\u3060\uFF01");
// The refusal rows below fix the order of the checks: venue before going, going before distance,
// distance before time.
const QString kNoVenue = QStringLiteral("えっ\uFF01\uFF1Fそれどこの開催地\uFF1F");
const QString kNoGoing = QStringLiteral("なんだぁ\u3002その馬場状態は\uFF1F");
// Also the answer to a distance that is zero or no number, not just to an empty one.
const QString kNoDistance = QStringLiteral("しっかりと距離の入力をおねがい\uFF01");
// One prompt for every bad time, whether a part is out of range, negative or no number.
const QString kBadTime = QStringLiteral("そのタイムはおかしくない\uFF1F");
// The release is the project's, major and minor: "　Ver 1.0" for 1.0.0.
const QString kVersionText = QStringLiteral("Kestrova\u3000スピード指数計算\r\n\r\n\u3000Ver ") +
                             QStringLiteral(KESTROVA_TEST_RELEASE) + QStringLiteral("\r\n  Freeware");

}  // namespace

// Drives the real form by mouse click and menu action and checks Text5 and the message boxes. Qt
// Test runs every private slot as a test and pairs it with the slot of the same name ending in
// _data, so the helpers stay outside the slots section. A table test loads its row with
// fillFromData, sets Text5 to a known text, presses and compares.
class CalculateCommandTest : public WindowTestCase {
    Q_OBJECT

    void addEntryColumns() {
        // The columns must stand in the order in which the rows stream their values, and their
        // names must match the QFETCH calls in fillFromData. A column a test adds for itself comes
        // after these seven.
        QTest::addColumn<QString>("venue");
        QTest::addColumn<QString>("going");
        QTest::addColumn<bool>("turf");
        QTest::addColumn<QString>("distance");
        QTest::addColumn<QString>("minutes");
        QTest::addColumn<QString>("seconds");
        QTest::addColumn<QString>("tenths");
    }
    void fillFromData() {
        // QFETCH reads the current row of the table, so this works only in a test whose _data slot
        // has called addEntryColumns.
        QFETCH(QString, venue);
        QFETCH(QString, going);
        QFETCH(bool, turf);
        QFETCH(QString, distance);
        QFETCH(QString, minutes);
        QFETCH(QString, seconds);
        QFETCH(QString, tenths);
        fx.fill(venue, going, turf, distance, minutes, seconds, tenths);
    }
    // The click is delivered before mouseClick returns, so the tests can look at Text5 and the
    // boxes straight after it.
    void press() { QTest::mouseClick(fx.widget("Command1"), Qt::LeftButton); }
    QString text5() { return fx.as<QLineEdit>("Text5")->text(); }

private Q_SLOTS:

    void a_refused_entry_shows_its_one_box_and_leaves_text5_data() {
        addEntryColumns();
        QTest::addColumn<QString>("prompt");
        // The rest of this entry is the race rated 88.5 further down, so the venue alone causes
        // the refusal.
        QTest::newRow("no venue, whatever else") << ""
                                                 << "良" << true << "2000"
                                                 << "2"
                                                 << "0"
                                                 << "3" << kNoVenue;
        // Everything is missing, yet just the venue is named: the first failed check ends the run.
        QTest::newRow("no venue and no going") << ""
                                               << "" << true << ""
                                               << ""
                                               << ""
                                               << "" << kNoVenue;
        QTest::newRow("no going and no distance") << "京都"
                                                  << "" << true << ""
                                                  << ""
                                                  << ""
                                                  << "" << kNoGoing;
        // 9 minutes would be refused by itself, which shows that the distance is checked before
        // the time.
        QTest::newRow("no distance, 9 minutes") << "京都"
                                                << "良" << true << ""
                                                << "9"
                                                << ""
                                                << "" << kNoDistance;
        // The first value past the limit; 59 seconds is accepted in the "longest time" row below.
        QTest::newRow("60 seconds") << "京都"
                                    << "良" << true << "2000"
                                    << "2"
                                    << "60"
                                    << "3" << kBadTime;
        // 5 minutes is still accepted in "longest time", so the limit lies between the two rows.
        QTest::newRow("6 minutes") << "京都"
                                   << "良" << false << "2000"
                                   << "6"
                                   << "0"
                                   << "0" << kBadTime;
        // "-1" reads as a number, so this row tests the lower limit and not the parsing.
        QTest::newRow("minus one second") << "京都"
                                          << "良" << true << "2000"
                                          << "2"
                                          << "-1"
                                          << "0" << kBadTime;
        QTest::newRow("seconds no number") << "京都"
                                           << "良" << true << "2000"
                                           << "2"
                                           << "ab"
                                           << "0" << kBadTime;
        QTest::newRow("distance no number") << "京都"
                                            << "良" << true << "abc"
                                            << "2"
                                            << "0"
                                            << "3" << kNoDistance;
        // Zero does parse, but gets the same prompt as an empty distance.
        QTest::newRow("distance zero") << "京都"
                                       << "良" << true << "0"
                                       << "2"
                                       << "0"
                                       << "3" << kNoDistance;
    }
    void a_refused_entry_shows_its_one_box_and_leaves_text5() {
        fillFromData();
        QFETCH(QString, prompt);
        // A known text goes in first, since a press that cleared or rewrote the box would go
        // unnoticed if it were empty.
        fx.toolkit().setText("Text5", "93.1");
        press();
        const std::vector<MessageBoxRequest> boxes = fx.takeBoxes();
        // QCOMPARE leaves the test when it fails, so boxes[0] is not reached with an empty vector.
        QCOMPARE(boxes.size(), std::size_t{1});
        QCOMPARE(QString::fromStdString(boxes[0].title), kTitle);
        QCOMPARE(QString::fromStdString(boxes[0].prompt), prompt);
        QCOMPARE(boxes[0].buttons, MessageButtons::Ok);
        QCOMPARE(boxes[0].icon, MessageIcon::None);
        QCOMPARE(text5(), QStringLiteral("93.1"));
    }

    void a_rated_entry_replaces_text5_data() {
        addEntryColumns();
        QTest::addColumn<QString>("index");
        QTest::newRow("Kyoto turf 2000") << "京都"
                                         << "良" << true << "2000"
                                         << "2"
                                         << "0"
                                         << "3"
                                         << "88.5";
        QTest::newRow("Tokyo dirt heavy") << "東京"
                                          << "重" << false << "1600"
                                          << "1"
                                          << "37"
                                          << "2"
                                          << "93.1";
        // Only an empty text in a time box counts as 0; "ab" in the seconds is refused in the
        // table above.
        QTest::newRow("empty tenths count 0") << "阪神"
                                              << "良" << true << "1600"
                                              << "1"
                                              << "34"
                                              << ""
                                              << "96.2";
        // A time of zero is rated, not refused, and gives a very high index. An empty distance, by
        // contrast, is an error.
        QTest::newRow("all time boxes empty") << "京都"
                                              << "良" << true << "1600"
                                              << ""
                                              << ""
                                              << ""
                                              << "678.4";
        // Only an empty venue is refused. A single space passes the check and is rated as a venue
        // outside the table, here with an index far below zero, which is displayed as it is.
        QTest::newRow("a blank venue is none of the ten") << " "
                                                          << "良" << false << "1600"
                                                          << "1"
                                                          << "40"
                                                          << "0"
                                                          << "-537.4";
        // The going box takes free text: an unknown going is rated too, and only an empty one gets
        // a box.
        QTest::newRow("a typed going none of the four") << "東京"
                                                        << "やや重" << false << "1600"
                                                        << "1"
                                                        << "35"
                                                        << "0"
                                                        << "84.7";
        // The same race as the first row, typed in full-width digits, so it must give the same
        // 88.5.
        QTest::newRow("full-width digits") << "京都"
                                           << "良" << true << "２０００"
                                           << "２"
                                           << "０"
                                           << "３"
                                           << "88.5";
        // 5:59.9 is one tenth short of the six minutes that are refused, so this is the slowest
        // time the form rates.
        QTest::newRow("longest time") << "京都"
                                      << "良" << true << "2000"
                                      << "5"
                                      << "59"
                                      << "9"
                                      << "-1109.5";
    }
    void a_rated_entry_replaces_text5() {
        fillFromData();
        QFETCH(QString, index);
        // No index can look like this, so a press that leaves Text5 alone fails the comparison.
        fx.toolkit().setText("Text5", "old text");
        press();
        QCOMPARE(text5(), index);
    }

    // Presses twice on one window, so the text that has to survive the refusal is one the form
    // wrote itself, not one set by the test.
    void an_earlier_index_stays_after_a_refused_press() {
        fx.fill(QStringLiteral("京都"), QStringLiteral("良"), true, QStringLiteral("2000"), QStringLiteral("2"),
                QStringLiteral("0"), QStringLiteral("3"));
        press();
        QCOMPARE(text5(), QStringLiteral("88.5"));
        // Text1 holds the distance; emptying it turns the race just rated into a refused one.
        fx.as<QLineEdit>("Text1")->clear();
        press();
        const std::vector<MessageBoxRequest> boxes = fx.takeBoxes();
        // The boxes are taken once, after both presses, and the single one belongs to the second.
        QCOMPARE(boxes.size(), std::size_t{1});
        QCOMPARE(QString::fromStdString(boxes[0].prompt), kNoDistance);
        QCOMPARE(text5(), QStringLiteral("88.5"));
    }

    void a_german_locale_reads_and_writes_a_decimal_comma() {
        // Must come before the press, which has to pick up the comma. The default locale belongs
        // to the whole process, and the tests that expect "88.5" need one with a full stop.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        fx.fill(QStringLiteral("京都"), QStringLiteral("良"), true, QStringLiteral("2000"), QStringLiteral("2"),
                QStringLiteral("0"), QStringLiteral("3"));
        press();
        QCOMPARE(text5(), QStringLiteral("88,5"));
        // A distance with a decimal comma reads as a number here.
        fx.as<QLineEdit>("Text1")->setText(QStringLiteral("16,5"));
        press();
        // The same texts as in the window are given straight to the engine, so the expected index
        // is worked out and not written down here.
        const kestrova::RaceEntry entry{.basyo = "京都",
                                        .jyoutai = "良",
                                        .siba = kestrova::Surface::Turf,
                                        .kyori = "16,5",
                                        .fun = "2",
                                        .byo = "0",
                                        .ss = "3"};
        const auto expected = kestrova::calculateSpeedIndex(entry, kestrova::DecimalSeparator(","));
        // Makes sure the engine does rate 16,5 with a comma; without an index there would be no
        // display text to compare.
        QVERIFY(expected.hasIndex());
        QCOMPARE(fx.toolkit().text("Text5"), std::string(expected.displayText()));
    }

    // The counterpart of the German test: with a full stop as separator "16,5" is no number, and
    // gets the prompt for a bad distance.
    void a_full_stop_locale_refuses_a_decimal_comma() {
        fx.fill(QStringLiteral("京都"), QStringLiteral("良"), true, QStringLiteral("16,5"), QStringLiteral("2"),
                QStringLiteral("0"), QStringLiteral("3"));
        press();
        const std::vector<MessageBoxRequest> boxes = fx.takeBoxes();
        QCOMPARE(boxes.size(), std::size_t{1});
        QCOMPARE(QString::fromStdString(boxes[0].prompt), kNoDistance);
    }

    void the_surface_comes_from_the_turf_option_data() {
        QTest::addColumn<bool>("turf");
        QTest::newRow("turf") << true;
        QTest::newRow("dirt") << false;
    }
    void the_surface_comes_from_the_turf_option() {
        QFETCH(bool, turf);
        fx.fill(QStringLiteral("東京"), QStringLiteral("重"), turf, QStringLiteral("1600"), QStringLiteral("1"),
                QStringLiteral("37"), QStringLiteral("2"));
        press();
        // Not const, because the same entry is rated a second time with only the surface changed.
        kestrova::RaceEntry entry{.basyo = "東京",
                                  .jyoutai = "重",
                                  .siba = kestrova::Surface::Turf,
                                  .kyori = "1600",
                                  .fun = "1",
                                  .byo = "37",
                                  .ss = "2"};
        const auto onTurf = kestrova::calculateSpeedIndex(entry);
        entry.siba = kestrova::Surface::Dirt;
        const auto onDirt = kestrova::calculateSpeedIndex(entry);
        // If both surfaces gave the same index, the comparison after this would pass even with the
        // option ignored, so the race must be one where they differ.
        QVERIFY(onTurf.displayText() != onDirt.displayText());
        QCOMPARE(fx.toolkit().text("Text5"), std::string(turf ? onTurf.displayText() : onDirt.displayText()));
    }

    void the_version_box_shows_its_four_lines() {
        // Triggers the menu action itself, so the test doesn't depend on opening a menu on the
        // screen.
        fx.window()->findChild<QAction*>(QStringLiteral("vol"))->trigger();
        const std::vector<MessageBoxRequest> boxes = fx.takeBoxes();
        QCOMPARE(boxes.size(), std::size_t{1});
        QCOMPARE(QString::fromStdString(boxes[0].title), QStringLiteral("バージョン情報"));
        // The request still carries "\r\n"; the real box below is expected to show plain "\n".
        QCOMPARE(QString::fromStdString(boxes[0].prompt), kVersionText);
        QCOMPARE(boxes[0].buttons, MessageButtons::Ok);
        QCOMPARE(boxes[0].icon, MessageIcon::None);
    }

    // The tests above check what the form asks for; this one checks the QMessageBox that comes of
    // it, once from the menu and once from a refusal.
    void real_boxes_are_modal_with_ok_alone_and_no_icon_data() {
        QTest::addColumn<QString>("opener");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        // replace() changes the string in place, so it works on a copy of the constant.
        QTest::newRow("version") << "vol"
                                 << "バージョン情報" << QString(kVersionText).replace("\r\n", "\n");
        // Nothing is filled in before the press, so the first check, the venue, is the one that
        // fails.
        QTest::newRow("error") << "Command1" << kTitle << kNoVenue;
    }
    void real_boxes_are_modal_with_ok_alone_and_no_icon() {
        QFETCH(QString, opener);
        QFETCH(QString, title);
        QFETCH(QString, text);
        fx.toolkit().setText("Text5", "88.5");
        // The lambda does the opening, by menu action or by button. The checks after it read the
        // values returned in ShownBox, not a live box.
        const ShownBox box = fx.showRealBox([&] {
            if (opener == QLatin1String("vol"))
                fx.window()->findChild<QAction*>(QStringLiteral("vol"))->trigger();
            else
                press();
        });
        QCOMPARE(box.title, title);
        QCOMPARE(box.text, text);
        QCOMPARE(box.standardButtons, int(QMessageBox::Ok));
        QCOMPARE(box.icon, int(QMessageBox::NoIcon));
        // Some styles put an icon on standard buttons, which is separate from the icon of the box
        // checked above.
        QVERIFY(!box.okButtonHasIcon);
        QVERIFY(box.applicationModal);
        // Neither the version box nor a refusal may touch the index already shown.
        QCOMPARE(text5(), QStringLiteral("88.5"));
        // The window system hands activation back through the event loop, so this polls for a
        // while where a plain QVERIFY could run too early.
        QTRY_VERIFY(fx.window()->isActiveWindow());
    }
};

// The .moc include after this line is needed because the Q_OBJECT class is defined in a .cpp file;
// it has to follow the class, whose definition the generated code uses.
KESTROVA_WINDOW_TEST_MAIN(CalculateCommandTest)
#include "calculate_command_test.moc"
