// Qt's start-up for the program and for the window's tests alike.
#include <QApplication>
#include <QFont>
#include <QGuiApplication>

#include "kestrova/version.hpp"
#include "program_icon.hpp"
#include "toolkit.hpp"

namespace kestrova::window {
namespace {

// Linux has no MS Gothic. IPA Gothic was drawn to the same metrics, so the
// boxes keep their proportions; Noto Sans CJK JP is wider and taller and
// only a last resort. Qt resolves a widget's font when it is created, so
// this comes before the first widget.
void installFontSubstitutions() {
    QFont::insertSubstitutions(QStringLiteral("ＭＳ ゴシック"),
                               {QStringLiteral("IPAGothic"), QStringLiteral("Noto Sans CJK JP")});
    QFont::insertSubstitutions(QStringLiteral("ＭＳ Ｐゴシック"),
                               {QStringLiteral("IPAPGothic"), QStringLiteral("Noto Sans CJK JP")});
}

}  // namespace

struct Application::Impl {
    QApplication app;
    Impl(int& argc, char** argv) : app(argc, argv) {}
};

Application::Application(int& argc, char** argv) : impl_(std::make_unique<Impl>(argc, argv)) {
    QApplication::setApplicationName(QStringLiteral("Kestrova"));
    QApplication::setApplicationVersion(QString::fromUtf8(kVersion.data(), static_cast<qsizetype>(kVersion.size())));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.kestrova.Kestrova"));
    installFontSubstitutions();
    QApplication::setWindowIcon(programIcon());
}

Application::~Application() = default;

int Application::exec() {
    return QApplication::exec();
}

}  // namespace kestrova::window
