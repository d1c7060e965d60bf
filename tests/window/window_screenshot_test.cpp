// Saves a picture of the window as it opens, for people to look at.
#include <QDir>
#include <QImage>
#include <QtTest>

#include "window_fixture.hpp"

using namespace kestrova::window::test;

class WindowScreenshotTest : public WindowTestCase {
    Q_OBJECT

private Q_SLOTS:

    void the_window_grabs_to_a_png_in_the_build_tree() {
        const QString path =
            QDir(QStringLiteral(KESTROVA_TEST_OUTPUT_DIR)).filePath(QStringLiteral("kestrova-window.png"));
        // Removed first, so that a picture left by an earlier run cannot pass for this one when
        // the file is read back.
        QFile::remove(path);
        const QImage image = fx.grabWindow();
        QVERIFY(image.save(path));
        // Loaded from disk to check the written file itself; an unreadable one gives a null image,
        // 0 by 0.
        const QImage saved(path);
        QCOMPARE(saved.size(), fx.window()->size());
        qInfo("window picture: %s", qPrintable(path));
    }
};

KESTROVA_WINDOW_TEST_MAIN(WindowScreenshotTest)
#include "window_screenshot_test.moc"
