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

#include "window_fixture.hpp"

using namespace kestrova::window;
using namespace kestrova::window::test;

class FormLayoutTest : public WindowTestCase {
    Q_OBJECT

private Q_SLOTS:

    void every_control_opens_at_its_design_place_data() {
        QTest::addColumn<ControlId>("control");
        QTest::addColumn<ControlId>("parent");
        QTest::addColumn<QRect>("pixels");
        // Twips over 15; Label1 to Label3 in the coordinates of Frame5.
        row(ControlId::Frame1) << ControlId::Form1 << QRect(8, 8, 97, 49);
        row(ControlId::Combo1) << ControlId::Form1 << QRect(16, 24, 81, 20);
        row(ControlId::Frame2) << ControlId::Form1 << QRect(8, 72, 97, 49);
        row(ControlId::Combo2) << ControlId::Form1 << QRect(16, 88, 81, 20);
        row(ControlId::Frame3) << ControlId::Form1 << QRect(112, 8, 73, 65);
        row(ControlId::Option1) << ControlId::Form1 << QRect(120, 24, 49, 12);
        row(ControlId::Option2) << ControlId::Form1 << QRect(120, 48, 57, 17);
        row(ControlId::Frame4) << ControlId::Form1 << QRect(112, 80, 73, 41);
        row(ControlId::Text1) << ControlId::Form1 << QRect(120, 96, 57, 18);
        row(ControlId::Frame5) << ControlId::Form1 << QRect(192, 8, 129, 65);
        row(ControlId::Label1) << ControlId::Frame5 << QRect(8, 16, 33, 17);
        row(ControlId::Label2) << ControlId::Frame5 << QRect(48, 16, 33, 17);
        row(ControlId::Label3) << ControlId::Frame5 << QRect(88, 16, 33, 17);
        row(ControlId::Text2) << ControlId::Form1 << QRect(200, 40, 33, 25);
        row(ControlId::Text3) << ControlId::Form1 << QRect(240, 40, 33, 25);
        row(ControlId::Text4) << ControlId::Form1 << QRect(280, 40, 33, 25);
        row(ControlId::Command1) << ControlId::Form1 << QRect(328, 40, 49, 33);
        row(ControlId::Label6) << ControlId::Form1 << QRect(192, 96, 89, 17);
        row(ControlId::Text5) << ControlId::Form1 << QRect(280, 88, 65, 25);
    }
    void every_control_opens_at_its_design_place() {
        QFETCH(ControlId, control);
        QFETCH(ControlId, parent);
        QFETCH(QRect, pixels);
        QWidget* w = fx.widget(control);
        QVERIFY(w);
        QWidget* expectedParent = parent == ControlId::Form1 ? fx.client() : fx.widget(parent);
        QCOMPARE(w->parentWidget(), expectedParent);
        QCOMPARE(w->geometry(), pixels);
        QVERIFY(w->isVisible());
        QVERIFY(w->isEnabled());
    }

    void client_area_is_385_by_126_below_the_menu_bar() {
        auto* bar = fx.window()->findChild<QMenuBar*>();
        QVERIFY(bar);
        QCOMPARE(fx.client()->size(), QSize(385, 126));
        QCOMPARE(fx.client()->y(), bar->geometry().bottom() + 1);
        QCOMPARE(fx.window()->size(), QSize(385, bar->height() + 126));
    }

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
        QTest::newRow("Label1 lies in Frame5") << QPoint(210, 30) << ControlId::Label1;
    }
    void boxes_and_buttons_cover_the_frames_and_labels() {
        QFETCH(QPoint, where);
        QFETCH(ControlId, upper);
        QWidget* hit = fx.client()->childAt(where);
        QWidget* expected = fx.widget(upper);
        QVERIFY(hit);
        QVERIFY2(hit == expected || expected->isAncestorOf(hit), qPrintable(hit->objectName()));
    }

    void captions_read_as_designed_data() {
        QTest::addColumn<ControlId>("control");
        QTest::addColumn<QString>("caption");
        row(ControlId::Frame1) << "開催地";
        row(ControlId::Frame2) << "馬場状態";
        row(ControlId::Frame3) << "芝・ダート";
        row(ControlId::Frame4) << "距離";
        row(ControlId::Frame5) << "タイム";
        row(ControlId::Option1) << "芝";
        row(ControlId::Option2) << "ダート";
        row(ControlId::Label1) << "分";
        row(ControlId::Label2) << "秒";
        row(ControlId::Label3) << "1/100";
        row(ControlId::Command1) << "押す";
        row(ControlId::Label6) << "スピード指数＝";
    }
    void captions_read_as_designed() {
        QFETCH(ControlId, control);
        QFETCH(QString, caption);
        QWidget* w = fx.widget(control);
        QString shown;
        if (auto* frame = qobject_cast<QGroupBox*>(w)) shown = frame->title();
        if (auto* button = qobject_cast<QAbstractButton*>(w)) shown = button->text();
        if (auto* label = qobject_cast<QLabel*>(w)) shown = label->text();
        // Exact equality also rules out an access key marker.
        QCOMPARE(shown, caption);
    }

    void fonts_are_requested_as_designed_data() {
        QTest::addColumn<ControlId>("control");
        QTest::addColumn<QString>("family");
        QTest::addColumn<double>("points");
        const QString gothic = QStringLiteral("ＭＳ ゴシック");
        const QString pgothic = QStringLiteral("ＭＳ Ｐゴシック");
        for (ControlId id :
             {ControlId::Frame1, ControlId::Combo1, ControlId::Frame2, ControlId::Combo2, ControlId::Option1,
              ControlId::Frame4, ControlId::Text1, ControlId::Command1, ControlId::Label6})
            row(id) << gothic << 9.0;
        for (ControlId id : {ControlId::Frame3, ControlId::Option2, ControlId::Frame5, ControlId::Label1,
                             ControlId::Label2, ControlId::Label3})
            row(id) << pgothic << 9.0;
        for (ControlId id : {ControlId::Text2, ControlId::Text3, ControlId::Text4}) row(id) << gothic << 9.75;
        row(ControlId::Text5) << gothic << 12.0;
    }
    void fonts_are_requested_as_designed() {
        QFETCH(ControlId, control);
        QFETCH(QString, family);
        QFETCH(double, points);
        const QFont font = fx.widget(control)->font();
        QCOMPARE(font.family(), family);
        QCOMPARE(font.pointSizeF(), points);
        QCOMPARE(font.weight(), QFont::Normal);
        QVERIFY(!font.italic() && !font.underline() && !font.strikeOut());
    }

    void design_fonts_resolve_to_ipa_gothic_data() {
        QTest::addColumn<ControlId>("control");
        QTest::addColumn<QString>("resolved");
        row(ControlId::Text1) << "IPAGothic";
        row(ControlId::Label3) << "IPAPGothic";
    }
    void design_fonts_resolve_to_ipa_gothic() {
        QFETCH(ControlId, control);
        QFETCH(QString, resolved);
        if (!QFontDatabase::families().contains(resolved)) QSKIP("IPA Gothic is not installed here");
        QCOMPARE(QFontInfo(fx.widget(control)->font()).family(), resolved);
    }

    // A caption wider than its label would be cut off on screen.
    void label_captions_fit_their_labels_data() {
        QTest::addColumn<ControlId>("control");
        QTest::addColumn<QString>("caption");
        row(ControlId::Label1) << QStringLiteral("分");
        row(ControlId::Label2) << QStringLiteral("秒");
        row(ControlId::Label3) << QStringLiteral("1/100");
        row(ControlId::Label6) << QStringLiteral("スピード指数＝");
    }
    void label_captions_fit_their_labels() {
        QFETCH(ControlId, control);
        QFETCH(QString, caption);
        auto* label = fx.as<QLabel>(control);
        QCOMPARE(label->text(), caption);
        QVERIFY(QFontMetricsF(label->font()).horizontalAdvance(caption) <= label->width());
    }

    void text_boxes_are_limited_and_centred_data() {
        QTest::addColumn<ControlId>("control");
        QTest::addColumn<int>("maxLength");
        QTest::addColumn<bool>("frame");
        row(ControlId::Text1) << 4 << true;
        row(ControlId::Text2) << 1 << true;
        row(ControlId::Text3) << 2 << true;
        row(ControlId::Text4) << 1 << true;
        row(ControlId::Text5) << 32767 << false;
    }
    void text_boxes_are_limited_and_centred() {
        QFETCH(ControlId, control);
        QFETCH(int, maxLength);
        QFETCH(bool, frame);
        auto* edit = fx.as<QLineEdit>(control);
        QCOMPARE(edit->maxLength(), maxLength);
        QCOMPARE(edit->hasFrame(), frame);
        QCOMPARE(edit->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        QVERIFY(!edit->isReadOnly());
        QCOMPARE(edit->text(), QString());
    }

    void labels_align_as_designed_data() {
        QTest::addColumn<ControlId>("control");
        QTest::addColumn<int>("horizontal");
        row(ControlId::Label1) << int(Qt::AlignHCenter);
        row(ControlId::Label2) << int(Qt::AlignHCenter);
        row(ControlId::Label3) << int(Qt::AlignLeft);
        row(ControlId::Label6) << int(Qt::AlignLeft);
    }
    void labels_align_as_designed() {
        QFETCH(ControlId, control);
        QFETCH(int, horizontal);
        QCOMPARE(int(fx.as<QLabel>(control)->alignment() & Qt::AlignHorizontal_Mask), horizontal);
    }

    void lists_hold_the_venues_and_goings_in_order_data() {
        QTest::addColumn<ControlId>("control");
        QTest::addColumn<QStringList>("items");
        row(ControlId::Combo1) << QStringList{"京都", "阪神", "東京", "中山", "中京",
                                              "函館", "札幌", "小倉", "福島", "新潟"};
        row(ControlId::Combo2) << QStringList{"良", "稍重", "重", "不良"};
    }
    void lists_hold_the_venues_and_goings_in_order() {
        QFETCH(ControlId, control);
        QFETCH(QStringList, items);
        auto* combo = fx.as<QComboBox>(control);
        QStringList shown;
        for (int i = 0; i < combo->count(); ++i) {
            shown << combo->itemText(i);
            QCOMPARE(combo->itemData(i).toInt(), i);
        }
        QCOMPARE(shown, items);
        QVERIFY(combo->isEditable());
        QCOMPARE(combo->insertPolicy(), QComboBox::NoInsert);
        QVERIFY(!combo->completer());
        QCOMPARE(combo->currentText(), QString());
        QCOMPARE(combo->currentIndex(), -1);
    }

    void turf_is_selected_and_the_venue_box_has_the_focus_at_start() {
        QVERIFY(fx.as<QRadioButton>(ControlId::Option1)->isChecked());
        QVERIFY(!fx.as<QRadioButton>(ControlId::Option2)->isChecked());
        QCOMPARE(fx.focusedControl(), nameOf(ControlId::Combo1));
        QVERIFY(fx.as<QPushButton>(ControlId::Command1)->isDefault());
    }

    void title_menu_and_icon_are_as_designed() {
        QCOMPARE(fx.window()->windowTitle(), QStringLiteral("Kestrova"));
        auto* bar = fx.window()->findChild<QMenuBar*>();
        QVERIFY(bar);
        QCOMPARE(bar->actions().size(), 1);
        QAction* help = bar->actions().first();
        QCOMPARE(help->text(), QStringLiteral("ヘルプ"));
        QVERIFY(help->menu());
        QCOMPARE(help->menu()->actions().size(), 1);
        QAction* vol = help->menu()->actions().first();
        QCOMPARE(vol->text(), QStringLiteral("バージョン情報"));
        QVERIFY(vol->shortcut().isEmpty());
        QVERIFY(!vol->isCheckable() && vol->isEnabled() && vol->isVisible());
        const QIcon icon = fx.window()->windowIcon();
        QVERIFY(!icon.isNull());
        QCOMPARE(icon.pixmap(32, 32).size(), QSize(32, 32));
        QCOMPARE(QApplication::windowIcon().cacheKey() != 0, true);
    }

    void the_program_states_the_projects_version() {
        QCOMPARE(QCoreApplication::applicationVersion(), QStringLiteral(KESTROVA_TEST_VERSION));
    }

    void title_bar_has_no_maximise_button() {
        const Qt::WindowFlags flags = fx.window()->windowFlags();
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QVERIFY(flags & Qt::WindowMinimizeButtonHint);
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(flags & Qt::WindowSystemMenuHint);
        QVERIFY(flags & Qt::WindowTitleHint);
        QCOMPARE(fx.window()->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    }

    void window_opens_centred_on_the_screen() {
        const QRect screen = fx.window()->screen()->availableGeometry();
        const QPoint offset = fx.window()->frameGeometry().center() - screen.center();
        // Before a window manager has framed it, Qt on X guesses the frame
        // (10 by 40 pixels); offscreen there is no frame to guess.
        const bool guessed = QGuiApplication::platformName() != QLatin1String("offscreen");
        const int slackX = guessed ? 10 : 2;
        const int slackY = guessed ? 40 : 2;
        QVERIFY2(qAbs(offset.x()) <= slackX && qAbs(offset.y()) <= slackY,
                 qPrintable(QStringLiteral("off centre by %1, %2").arg(offset.x()).arg(offset.y())));
    }

    void enlarging_the_window_moves_no_control() {
        std::vector<std::pair<QWidget*, QRect>> before;
        for (QWidget* w : fx.client()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            before.emplace_back(w, w->geometry());
        fx.window()->resize(600, 300);
        QTRY_COMPARE(fx.window()->size(), QSize(600, 300));
        for (const auto& [w, rect] : before) QCOMPARE(w->geometry(), rect);
        QVERIFY(fx.client()->width() == 600);
        const QImage image = fx.grabWindow();
        QCOMPARE(QColor(image.pixel(590, 290)), QColor(0, 192, 0));
    }

    void inputs_carry_japanese_accessible_names_data() {
        QTest::addColumn<ControlId>("control");
        QTest::addColumn<QString>("accessible");
        row(ControlId::Combo1) << "開催地";
        row(ControlId::Combo2) << "馬場状態";
        row(ControlId::Option1) << "芝";
        row(ControlId::Option2) << "ダート";
        row(ControlId::Text1) << "距離";
        row(ControlId::Text2) << "分";
        row(ControlId::Text3) << "秒";
        row(ControlId::Text4) << "1/100";
        row(ControlId::Text5) << "スピード指数";
    }
    void inputs_carry_japanese_accessible_names() {
        QFETCH(ControlId, control);
        QFETCH(QString, accessible);
        QCOMPARE(fx.widget(control)->accessibleName(), accessible);
    }
};

KESTROVA_WINDOW_TEST_MAIN(FormLayoutTest)
#include "form_layout_test.moc"
