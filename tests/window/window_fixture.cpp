/*
 * Runs Form1 under Qt Test, feeds it keys and clicks, and reads its widgets back in the terms of
 * the form's design. setUp builds a new form and routes message boxes into boxes_, while a timer
 * looks for modal boxes that appear on the screen all the same. tearDown gathers both kinds of
 * leftover into one failure text. showRealBox suspends this arrangement for a single call and then
 * restores the recording.
 */
#include "window_fixture.hpp"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

namespace kestrova::window {

// Qt Test finds this through the namespace of ControlId and frees the result with delete[], so it
// must be a fresh copy from qstrdup.
char* toString(ControlId id) {
    return qstrdup(controlName(id).data());
}

}  // namespace kestrova::window

namespace kestrova::window::test {

QString nameOf(ControlId id) {
    const std::string_view name = controlName(id);
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

QStringList namesOf(std::initializer_list<ControlId> ids) {
    QStringList names;
    for (ControlId id : ids) names << nameOf(id);
    return names;
}

// The test's data function must have added a ControlId column first. The returned row takes
// further columns with <<.
QTestData& row(ControlId id) {
    return QTest::newRow(controlName(id).data()) << id;
}

int runWindowTest(QObject& test, int argc, char** argv) {
    // The platform is read when the application object is built, so it has to be set before that.
    // A value already in the environment wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    Application application(argc, argv);
    return QTest::qExec(&test, argc, argv);
}

void WindowFixture::setUp() {
    // Set here and again in tearDown, so that a test that changes the default locale doesn't
    // affect the next one.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    boxes_.clear();
    strayBoxes_.clear();
    realBoxAllowed_ = false;
    form_ = std::make_unique<Form1>();
    toolkit().setMessagePresenter([this](const MessageBoxRequest& r) { boxes_.push_back(r); });
    // The timer outlives a single test. Without the disconnect, each setUp would add another
    // handler and one stray box would be reported several times.
    QObject::disconnect(&watchdog_, nullptr, nullptr, nullptr);
    QObject::connect(&watchdog_, &QTimer::timeout, [this] { watchForStrayBoxes(); });
    watchdog_.start(20);
    form_->show();
    activate();
}

// Returns true if nothing was left over. The text in why is written in both cases and is empty on
// success. The form goes first, so a box raised during its destruction is still counted.
bool WindowFixture::tearDown(QString* why) {
    watchdog_.stop();
    form_.reset();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QStringList problems = strayBoxes_;
    for (const MessageBoxRequest& r : boxes_)
        problems << QStringLiteral("box not taken by the test: %1 / %2")
                        .arg(QString::fromStdString(r.title), QString::fromStdString(r.prompt));
    *why = problems.join(QStringLiteral("; "));
    return problems.isEmpty();
}

// A modal box runs an event loop of its own, in which this timer still fires. Closing the box from
// here lets the blocked call return, so the test fails with a message instead of hanging.
void WindowFixture::watchForStrayBoxes() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || realBoxAllowed_) return;
    auto* box = qobject_cast<QMessageBox*>(modal);
    strayBoxes_
        << QStringLiteral("unexpected modal box: %1 / %2").arg(modal->windowTitle(), box ? box->text() : QString());
    if (box) box->done(0);
}

namespace {

Alignment alignmentOf(Qt::Alignment a) {
    return (a & Qt::AlignHorizontal_Mask) == Qt::AlignHCenter ? Alignment::Centre : Alignment::Left;
}

// QLineEdit's own default stands for "no limit".
constexpr int kQtNoLimit = 32767;

}  // namespace

// Fields that a kind of widget has no value for keep their defaults; for example, only a line edit
// sets maxLength and border.
ProbedControl WindowFixture::probe(ControlId id) {
    QWidget* w = widget(id);
    ProbedControl p;
    // Widgets placed straight on the client area belong to the form as far as the design is
    // concerned, so they report Form1 as their parent.
    p.parent = w->parentWidget() == client() ? nameOf(ControlId::Form1) : w->parentWidget()->objectName();
    const QRect g = w->geometry();
    // At 96 dots per inch a pixel is 1440 / 96 = 15 twips, so a width of 100 pixels reads as 1500.
    p.twips = QRect(g.x() * 15, g.y() * 15, g.width() * 15, g.height() * 15);
    const QFont font = w->font();
    p.font = font.family();
    p.points = font.pointSizeF();
    p.plainFont = font.weight() == QFont::Normal && !font.italic() && !font.underline() && !font.strikeOut();
    p.accessibleName = w->accessibleName();
    p.tabStop = (w->focusPolicy() & Qt::TabFocus) != 0;
    p.visible = w->isVisible();
    p.enabled = w->isEnabled();
    QPalette::ColorRole role = QPalette::Window;
    if (auto* frame = qobject_cast<QGroupBox*>(w)) {
        p.caption = frame->title();
        p.alignment = alignmentOf(frame->alignment());
    } else if (auto* label = qobject_cast<QLabel*>(w)) {
        p.caption = label->text();
        p.alignment = alignmentOf(label->alignment());
    } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        p.caption = button->text();
        // A push button centres its caption; an option button puts it to
        // the right of its circle.
        p.alignment = qobject_cast<QPushButton*>(w) ? Alignment::Centre : Alignment::Left;
        role = QPalette::Button;
    } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        p.alignment = alignmentOf(edit->alignment());
        // No limit is reported as 0 rather than as Qt's own default number.
        p.maxLength = edit->maxLength() == kQtNoLimit ? 0 : edit->maxLength();
        p.border = edit->hasFrame();
    } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
        p.alignment = alignmentOf(combo->lineEdit()->alignment());
    }
    p.back = w->palette().color(role);
    return p;
}

std::vector<MessageBoxRequest> WindowFixture::takeBoxes() {
    return std::exchange(boxes_, {});
}

// The opener blocks while the box is up, so the box is examined from a timer that fires inside its
// event loop. Without a presenter the toolkit shows a real box, and realBoxAllowed_ keeps the
// watchdog from closing it first.
ShownBox WindowFixture::showRealBox(const std::function<void()>& opener) {
    ShownBox shown;
    bool seen = false;
    toolkit().setMessagePresenter({});
    realBoxAllowed_ = true;
    QTimer probe;
    QObject::connect(&probe, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // The timer may fire again before the box is gone; only the first look counts.
        if (!box || seen) return;
        seen = true;
        shown.title = box->windowTitle();
        shown.text = box->text();
        shown.standardButtons = static_cast<int>(box->standardButtons());
        shown.icon = static_cast<int>(box->icon());
        QAbstractButton* ok = box->button(QMessageBox::Ok);
        shown.okButtonHasIcon = ok && !ok->icon().isNull();
        shown.applicationModal = box->isModal() && box->windowModality() == Qt::ApplicationModal;
        // This ends the box and lets the opener return, so it comes after everything has been
        // read.
        if (ok) ok->click();
    });
    probe.start(10);
    opener();
    probe.stop();
    realBoxAllowed_ = false;
    toolkit().setMessagePresenter([this](const MessageBoxRequest& r) { boxes_.push_back(r); });
    // Marks that no box appeared, so a test can tell this from a box without an icon.
    if (!seen) shown.icon = -2;
    return shown;
}

// False means that the window didn't become active within Qt's waiting time. Keyboard focus
// depends on it.
bool WindowFixture::activate() {
    window()->activateWindow();
    return QTest::qWaitForWindowActive(window());
}

// Climbs from the focused widget to the first one with a name of its own, passing over unnamed
// inner widgets and those Qt names itself. Empty if nothing has the focus.
QString WindowFixture::focusedControl() const {
    for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget()) {
        const QString name = w->objectName();
        if (!name.isEmpty() && !name.startsWith(QLatin1String("qt_"))) return name;
    }
    return {};
}

void WindowFixture::key(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QWidget* target = QApplication::focusWidget();
    QTest::keyClick(target ? target : window(), key, modifiers);
}

// A surrogate pair goes out as one key event carrying both halves. For U+20BB7, n is 2, and i
// moves one extra place so that the second half is not sent again. Some widget must have the
// focus.
void WindowFixture::type(const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype n = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString one = text.mid(i, n);
        i += n - 1;
        // Looked up for each character, because a key may move the focus.
        QWidget* target = QApplication::focusWidget();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, one);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, one);
        QApplication::sendEvent(target, &press);
        QApplication::sendEvent(target, &release);
    }
}

void WindowFixture::focus(ControlId id) {
    widget(id)->setFocus(Qt::OtherFocusReason);
    QCoreApplication::processEvents();
}

// The text goes in as key events, so limits and input handling apply as they do for a user. The
// option comes last.
void WindowFixture::fill(const QString& venue, const QString& going, bool turf, const QString& distance,
                         const QString& minutes, const QString& seconds, const QString& tenths) {
    const std::pair<ControlId, QString> boxes[] = {
        {ControlId::Combo1, venue},  {ControlId::Combo2, going},  {ControlId::Text1, distance},
        {ControlId::Text2, minutes}, {ControlId::Text3, seconds}, {ControlId::Text4, tenths},
    };
    for (const auto& [id, text] : boxes) {
        focus(id);
        if (auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget())) edit->clear();
        type(text);
    }
    // By click, as a user would, so the theme follows.
    QTest::mouseClick(as<QRadioButton>(turf ? ControlId::Option1 : ControlId::Option2), Qt::LeftButton);
}

QImage WindowFixture::grabWindow() {
    // One fixed pixel format without transparency lets tests compare colours directly.
    return window()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

}  // namespace kestrova::window::test
