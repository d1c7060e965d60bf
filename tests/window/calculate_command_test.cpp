// Pressing the calculate button: the index in Text5 or the one box of the
// first refusal, and the version box.
#include "calculate_command.hpp"

#include <QAction>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

#include "entry_cases.hpp"
#include "kestrova/speed_index.hpp"
#include "window_fixture.hpp"

using namespace kestrova::window;
using namespace kestrova::window::test;

namespace {

// Texts spelt out with their code points where it matters.
QString qs(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

const QString kTitle = qs(kErrorTitleText);
const QString kNoVenue = qs(kNoVenueText);
const QString kNoDistance = qs(kNoDistanceText);
// The release is the project's, major and minor: "　Ver 1.0" for 1.0.0.
const QString kVersionText = QStringLiteral("Kestrova\u3000スピード指数計算\r\n\r\n\u3000Ver ") +
                             QStringLiteral(KESTROVA_TEST_RELEASE) + QStringLiteral("\r\n  Freeware");

}  // namespace

class CalculateCommandTest : public WindowTestCase {
    Q_OBJECT

    void addEntryColumns() {
        QTest::addColumn<QString>("venue");
        QTest::addColumn<QString>("going");
        QTest::addColumn<bool>("turf");
        QTest::addColumn<QString>("distance");
        QTest::addColumn<QString>("minutes");
        QTest::addColumn<QString>("seconds");
        QTest::addColumn<QString>("tenths");
    }
    QTestData& addEntryRow(const EntryCase& c) {
        return QTest::newRow(c.name) << qs(c.venue) << qs(c.going) << c.turf << qs(c.distance) << qs(c.minutes)
                                     << qs(c.seconds) << qs(c.tenths);
    }
    void fillFromData() {
        QFETCH(QString, venue);
        QFETCH(QString, going);
        QFETCH(bool, turf);
        QFETCH(QString, distance);
        QFETCH(QString, minutes);
        QFETCH(QString, seconds);
        QFETCH(QString, tenths);
        fx.fill(venue, going, turf, distance, minutes, seconds, tenths);
    }
    void press() { QTest::mouseClick(fx.widget(ControlId::Command1), Qt::LeftButton); }
    QString text5() { return fx.as<QLineEdit>(ControlId::Text5)->text(); }

private Q_SLOTS:

    void a_refused_entry_shows_its_one_box_and_leaves_text5_data() {
        addEntryColumns();
        QTest::addColumn<QString>("prompt");
        for (const EntryCase& c : kRefusedEntries) addEntryRow(c) << qs(c.expected);
    }
    void a_refused_entry_shows_its_one_box_and_leaves_text5() {
        fillFromData();
        QFETCH(QString, prompt);
        fx.toolkit().setText(ControlId::Text5, "93.1");
        press();
        const std::vector<MessageBoxRequest> boxes = fx.takeBoxes();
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
        for (const EntryCase& c : kRatedEntries) addEntryRow(c) << qs(c.expected);
    }
    void a_rated_entry_replaces_text5() {
        fillFromData();
        QFETCH(QString, index);
        fx.toolkit().setText(ControlId::Text5, "old text");
        press();
        QCOMPARE(text5(), index);
    }

    void an_earlier_index_stays_after_a_refused_press() {
        fx.fill(QStringLiteral("京都"), QStringLiteral("良"), true, QStringLiteral("2000"), QStringLiteral("2"),
                QStringLiteral("0"), QStringLiteral("3"));
        press();
        QCOMPARE(text5(), QStringLiteral("88.5"));
        fx.as<QLineEdit>(ControlId::Text1)->clear();
        press();
        const std::vector<MessageBoxRequest> boxes = fx.takeBoxes();
        QCOMPARE(boxes.size(), std::size_t{1});
        QCOMPARE(QString::fromStdString(boxes[0].prompt), kNoDistance);
        QCOMPARE(text5(), QStringLiteral("88.5"));
    }

    void a_german_locale_reads_and_writes_a_decimal_comma() {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        fx.fill(QStringLiteral("京都"), QStringLiteral("良"), true, QStringLiteral("2000"), QStringLiteral("2"),
                QStringLiteral("0"), QStringLiteral("3"));
        press();
        QCOMPARE(text5(), QStringLiteral("88,5"));
        // A distance with a decimal comma reads as a number here.
        fx.as<QLineEdit>(ControlId::Text1)->setText(QStringLiteral("16,5"));
        press();
        const kestrova::RaceEntry entry{.basyo = "京都",
                                        .jyoutai = "良",
                                        .siba = kestrova::Surface::Turf,
                                        .kyori = "16,5",
                                        .fun = "2",
                                        .byo = "0",
                                        .ss = "3"};
        const auto expected = kestrova::calculateSpeedIndex(entry, kestrova::DecimalSeparator(","));
        QVERIFY(expected.hasIndex());
        QCOMPARE(fx.toolkit().text(ControlId::Text5), std::string(expected.displayText()));
    }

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
        QVERIFY(onTurf.displayText() != onDirt.displayText());
        QCOMPARE(fx.toolkit().text(ControlId::Text5), std::string(turf ? onTurf.displayText() : onDirt.displayText()));
    }

    void the_version_box_shows_its_four_lines() {
        qtMenuItem(fx.toolkit())->trigger();
        const std::vector<MessageBoxRequest> boxes = fx.takeBoxes();
        QCOMPARE(boxes.size(), std::size_t{1});
        QCOMPARE(QString::fromStdString(boxes[0].title), QStringLiteral("バージョン情報"));
        QCOMPARE(QString::fromStdString(boxes[0].prompt), kVersionText);
        QCOMPARE(boxes[0].buttons, MessageButtons::Ok);
        QCOMPARE(boxes[0].icon, MessageIcon::None);
    }

    void real_boxes_are_modal_with_ok_alone_and_no_icon_data() {
        QTest::addColumn<ControlId>("opener");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::newRow("version") << ControlId::vol << "バージョン情報" << QString(kVersionText).replace("\r\n", "\n");
        QTest::newRow("error") << ControlId::Command1 << kTitle << kNoVenue;
    }
    void real_boxes_are_modal_with_ok_alone_and_no_icon() {
        QFETCH(ControlId, opener);
        QFETCH(QString, title);
        QFETCH(QString, text);
        fx.toolkit().setText(ControlId::Text5, "88.5");
        const ShownBox box = fx.showRealBox([&] {
            if (opener == ControlId::vol)
                qtMenuItem(fx.toolkit())->trigger();
            else
                press();
        });
        QCOMPARE(box.title, title);
        QCOMPARE(box.text, text);
        QCOMPARE(box.standardButtons, int(QMessageBox::Ok));
        QCOMPARE(box.icon, int(QMessageBox::NoIcon));
        QVERIFY(!box.okButtonHasIcon);
        QVERIFY(box.applicationModal);
        QCOMPARE(text5(), QStringLiteral("88.5"));
        QTRY_VERIFY(fx.window()->isActiveWindow());
    }
};

KESTROVA_WINDOW_TEST_MAIN(CalculateCommandTest)
#include "calculate_command_test.moc"
