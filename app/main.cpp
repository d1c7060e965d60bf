// Kestrova: opens the speed-index window and runs until it is closed.
#include <QApplication>
#include <QGuiApplication>

#include "kestrova/version.hpp"
#include "main_window.hpp"
#include "toolkit.hpp"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kestrova"));
    QApplication::setApplicationVersion(QString::fromUtf8(kestrova::kVersion.data(), kestrova::kVersion.size()));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.kestrova.Kestrova"));
    kestrova::window::installFontSubstitutions();
    kestrova::window::setProgramIcon();

    // Declared after app, so it is destroyed before app on return: Qt widgets may live only while
    // a QApplication does. The fonts and icon are set first, before the window is built.
    kestrova::window::Form1 form;
    form.show();
    return app.exec();
}
