// Form1 under a real window manager (openbox, on Xvfb): what the title bar
// offers and what maximising does. Run through with_openbox.sh.
#include <QProcess>
#include <QRegularExpression>
#include <QWindow>
#include <QtTest>

#include "window_fixture.hpp"

using namespace kestrova::window;
using namespace kestrova::window::test;

namespace {

// The five numbers of a window's _MOTIF_WM_HINTS, as xprop reads them.
QList<unsigned> motifHints(WId window) {
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"),
                {QStringLiteral("-id"), QString::number(window), QStringLiteral("_MOTIF_WM_HINTS")});
    if (!xprop.waitForFinished(5000)) return {};
    const QString out = QString::fromLatin1(xprop.readAllStandardOutput());
    QList<unsigned> numbers;
    for (const QRegularExpressionMatch& m : QRegularExpression(QStringLiteral("0x([0-9a-f]+)")).globalMatch(out))
        numbers << m.captured(1).toUInt(nullptr, 16);
    return numbers;
}

// The left, right, top and bottom widths of the frame the window manager
// put round a window (_NET_FRAME_EXTENTS), read from the X server itself:
// Qt's idea of its frame can lag behind on a busy machine.
QList<int> frameExtents(WId window) {
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"),
                {QStringLiteral("-id"), QString::number(window), QStringLiteral("_NET_FRAME_EXTENTS")});
    if (!xprop.waitForFinished(5000)) return {};
    const QString out = QString::fromLatin1(xprop.readAllStandardOutput());
    const qsizetype equals = out.indexOf(QLatin1Char('='));
    if (equals < 0) return {};
    QList<int> widths;
    for (const QString& part : out.mid(equals + 1).split(QLatin1Char(','))) widths << part.trimmed().toInt();
    return widths.size() == 4 ? widths : QList<int>{};
}

constexpr unsigned kHintFunctions = 1, kHintDecorations = 2;
constexpr unsigned kFunctionMaximise = 0x10, kDecorationMaximise = 0x40;

// Records whether the window has ever been maximised.
class MaximiseWatch : public QObject {
public:
    bool seen = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::WindowStateChange &&
            (static_cast<QWidget*>(watched)->windowState() & Qt::WindowMaximized))
            seen = true;
        return false;
    }
};

}  // namespace

class WindowManagerTest : public WindowTestCase {
    Q_OBJECT

    // Waits until the window manager has put its frame, with a title bar,
    // round the window; a window manager on a busy machine may take seconds.
    bool framed() {
        return QTest::qWaitFor(
            [this] {
                extents = frameExtents(fx.window()->winId());
                return !extents.isEmpty() && extents[2] > 0;
            },
            30000);
    }
    QList<int> extents;  // as framed() last read them

private Q_SLOTS:
    void initTestCase() {
        if (QGuiApplication::platformName() != QLatin1String("xcb")) QSKIP("needs X11 and a window manager");
    }

    void the_window_asks_for_no_maximise_button() {
        QVERIFY(framed());
        const QList<unsigned> hints = motifHints(fx.window()->winId());
        QCOMPARE(hints.size(), 5);
        QVERIFY(hints[0] & kHintFunctions);
        QVERIFY(!(hints[1] & kFunctionMaximise));
        if (hints[0] & kHintDecorations) QVERIFY(!(hints[2] & kDecorationMaximise));
    }

    // A double click on the title bar is openbox's own way to maximise.
    void maximising_from_the_title_bar_leaves_the_window_as_it_was() {
        QVERIFY(framed());
        QWidget* window = fx.window();
        const QRect before = window->geometry();
        MaximiseWatch watch;
        window->installEventFilter(&watch);
        const QPoint title(before.center().x(), before.top() - extents[2] / 2);
        QProcess::execute(QStringLiteral("xdotool"),
                          {QStringLiteral("mousemove"), QString::number(title.x()), QString::number(title.y()),
                           QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("2"),
                           QStringLiteral("--delay"), QStringLiteral("80"), QStringLiteral("1")});
        QTRY_VERIFY_WITH_TIMEOUT(watch.seen, 5000);
        QTRY_VERIFY(!(window->windowState() & Qt::WindowMaximized));
        QTRY_COMPARE(window->geometry().size(), before.size());
        window->removeEventFilter(&watch);
    }
};

KESTROVA_WINDOW_TEST_MAIN(WindowManagerTest)
#include "window_manager_test.moc"
