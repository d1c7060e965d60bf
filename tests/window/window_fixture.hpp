// What every window test shares: the offscreen platform, a pinned locale, a
// fresh Form1 for each test, and a guard that fails a test on any message
// box it did not ask for.
#pragma once

#include <QImage>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <QtTest>
#include <functional>
#include <memory>
#include <vector>

#include "control_id.hpp"
#include "main_window.hpp"
#include "qt_handles.hpp"
#include "toolkit.hpp"

Q_DECLARE_METATYPE(kestrova::window::ControlId)

namespace kestrova::window {

// How QCOMPARE prints a control.
char* toString(ControlId id);

}  // namespace kestrova::window

namespace kestrova::window::test {

QString nameOf(ControlId id);
QStringList namesOf(std::initializer_list<ControlId> ids);

// A data row tagged with the control's name, its first column the control.
QTestData& row(ControlId id);

// Runs one QtTest class; defaults QT_QPA_PLATFORM to offscreen, since ctest
// may start the binary without the test's environment.
int runWindowTest(QObject& test, int argc, char** argv);

#define KESTROVA_WINDOW_TEST_MAIN(TestClass)                            \
    int main(int argc, char** argv) {                                   \
        TestClass test;                                                 \
        return kestrova::window::test::runWindowTest(test, argc, argv); \
    }

// What a real message box showed, read while it was open.
struct ShownBox {
    QString title;
    QString text;
    int standardButtons = 0;
    int icon = -1;
    bool okButtonHasIcon = true;
    bool applicationModal = false;
};

// What the Qt window shows of one control, read from its widget, in the
// terms of the expected table: twips, design names, model alignment.
struct ProbedControl {
    QString parent;  // the design name of the parent, Form1 for the client area
    QRect twips;     // in the parent's coordinates
    QString caption;
    QString font;
    double points = 0;
    bool plainFont = false;  // normal weight, not italic, underlined or struck out
    Alignment alignment = Alignment::Left;
    int maxLength = 0;  // 0: no limit
    bool border = true;
    QString accessibleName;
    bool tabStop = false;
    QColor back;  // in the colour role the control paints with
    bool visible = false;
    bool enabled = false;
};

class WindowFixture {
public:
    // Call from the test class's init() and cleanup(); cleanup fails the
    // test if a box appeared that the test did not take.
    void setUp();
    bool tearDown(QString* why);

    Form1& form() { return *form_; }
    Toolkit& toolkit() { return form_->toolkit(); }
    QWidget* window() { return qtWindow(toolkit()); }
    QWidget* client() { return qtClientArea(toolkit()); }
    QWidget* widget(ControlId id) { return qtWidget(toolkit(), id); }
    template <typename W>
    W* as(ControlId id) {
        return qobject_cast<W*>(widget(id));
    }

    ProbedControl probe(ControlId id);

    // The boxes the toolkit was asked to show since the last call.
    std::vector<MessageBoxRequest> takeBoxes();

    // Lets the next real box through to the screen, reads it and closes it.
    ShownBox showRealBox(const std::function<void()>& opener);

    bool activate();
    // The name of the design control that has the keyboard focus.
    QString focusedControl() const;
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Types text into the focused control as key presses, one character
    // (or surrogate pair) at a time.
    void type(const QString& text);
    void focus(ControlId id);
    void fill(const QString& venue, const QString& going, bool turf, const QString& distance, const QString& minutes,
              const QString& seconds, const QString& tenths);
    QImage grabWindow();

private:
    void watchForStrayBoxes();

    std::unique_ptr<Form1> form_;
    std::vector<MessageBoxRequest> boxes_;
    QStringList strayBoxes_;
    QTimer watchdog_;
    bool realBoxAllowed_ = false;
};

// The base of every window test class: a fresh fixture around each test.
class WindowTestCase : public QObject {
    Q_OBJECT

protected:
    WindowFixture fx;

private Q_SLOTS:
    void init() { fx.setUp(); }
    void cleanup() {
        QString why;
        QVERIFY2(fx.tearDown(&why), qPrintable(why));
    }
};

}  // namespace kestrova::window::test
