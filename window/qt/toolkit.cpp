#include "toolkit.hpp"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QDialog>
#include <QFont>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleFactory>
#include <QTimer>
#include <QVBoxLayout>
#include <QValidator>
#include <algorithm>
#include <array>
#include <map>
#include <stdexcept>
#include <vector>

#include "layout_plan.hpp"
#include "program_icon.hpp"
#include "qt_handles.hpp"

namespace kestrova::window {
namespace {

QString qs(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

QColor qcolour(Colour c) {
    return QColor(c.red(), c.green(), c.blue());
}

Colour colourOf(const QColor& c) {
    return rgb(c.red(), c.green(), c.blue());
}

QFont qfont(const FontDesign& f) {
    QFont font(qs(f.family));
    font.setPointSizeF(f.pointSize);
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    return font;
}

// A dialog is the one kind of Qt window with a default button that Enter
// presses; Esc, which would reject a dialog, must leave this window alone.
class FormWindow : public QDialog {
public:
    FormWindow()
        : QDialog(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                               Qt::WindowCloseButtonHint) {}

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->matches(QKeySequence::Cancel)) {
            event->accept();
            return;
        }
        QDialog::keyPressEvent(event);
    }

    // The hints above already ask the window manager for no maximise button,
    // but some offer it all the same (openbox ties maximising to resizing,
    // which the border must allow): the window then leaves the maximised
    // state again, so maximising changes nothing.
    void changeEvent(QEvent* event) override {
        QDialog::changeEvent(event);
        if (event->type() != QEvent::WindowStateChange || !(windowState() & Qt::WindowMaximized)) return;
        QTimer::singleShot(0, this, [this] { setWindowState(windowState() & ~Qt::WindowMaximized); });
    }
};

// The maximum length counts UTF-16 units, so cutting a pasted text to length
// can leave half of a character outside the basic plane; drop such halves.
class WholeCharacterValidator : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int& pos) const override {
        for (qsizetype i = 0; i < input.size();) {
            const bool pairHere = i + 1 < input.size() && input[i].isHighSurrogate() && input[i + 1].isLowSurrogate();
            if (pairHere) {
                i += 2;
            } else if (input[i].isSurrogate()) {
                input.remove(i, 1);
                if (pos > i) --pos;
            } else {
                ++i;
            }
        }
        return Acceptable;
    }
};

// IPA P Gothic, standing in for MS P Gothic, draws digits a third wider than
// the design font did, and "1/100" would be cut off in its label; tighten the
// letter spacing just enough for a caption to fit its designed width.
void fitCaption(QLabel* label, int width) {
    const QString caption = label->text();
    const qreal overflow = QFontMetricsF(label->font()).horizontalAdvance(caption) - width;
    if (overflow <= 0 || caption.size() < 2) return;
    QFont font = label->font();
    font.setLetterSpacing(QFont::AbsoluteSpacing, -(overflow + 1) / static_cast<qreal>(caption.size()));
    label->setFont(font);
}

Qt::Alignment qalignment(Alignment a) {
    return a == Alignment::Centre ? Qt::AlignHCenter : Qt::AlignLeft;
}

// Option buttons and the push button paint with the Button role, the rest
// with Window.
QPalette::ColorRole backRole(ControlKind kind) {
    return kind == ControlKind::OptionButton || kind == ControlKind::PushButton ? QPalette::Button : QPalette::Window;
}

// A back colour in the role the control paints with, and in Window too, so
// that whatever of it the style fills shows the same colour.
void paintBack(QWidget* w, QPalette::ColorRole role, Colour colour) {
    QPalette palette = w->palette();
    palette.setColor(role, qcolour(colour));
    palette.setColor(QPalette::Window, qcolour(colour));
    w->setPalette(palette);
}

QString displayedPrompt(const std::string& prompt) {
    // Qt breaks lines at LF; a CR left in front of it would show as a glyph.
    return qs(prompt).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// The classic look paints frames, labels, option buttons and the push
// button's face in exactly their back colour; Fusion tints and shades them.
QStyle* classicStyle(QObject* owner) {
    QStyle* style = QStyleFactory::create(QStringLiteral("Windows"));
    if (style) style->setParent(owner);
    return style;
}

}  // namespace

QIcon programIcon() {
    return QIcon(QStringLiteral(":/kestrova/icon/kestrova.png"));
}

struct Toolkit::Impl {
    explicit Impl(const FormDesign& design) : plan(design) {}

    FormPlan plan;
    FormWindow* form = nullptr;  // owns every widget below
    QStyle* style = nullptr;     // null where the classic look is missing
    QWidget* client = nullptr;
    std::array<QWidget*, kControlIdCount> widgets{};
    std::map<ControlId, QButtonGroup*> groups;  // by the frame that holds them
    QAction* menuItem = nullptr;
    MessagePresenter presenter;

    QWidget* widgetOf(const PlannedControl& p) const { return widgets[indexOf(p.id)]; }

    QWidget* find(ControlId id) const { return id == ControlId::Form1 ? client : widgetOf(plan.require(id)); }

    // buildControl makes one widget class for each kind, so the kind the
    // plan checks says what the widget is.
    template <typename W>
    W* as(ControlId id, ControlKind kind) const {
        return static_cast<W*>(widgetOf(plan.require(id, kind)));
    }

    QPalette::ColorRole roleOf(ControlId id) const {
        return id == ControlId::Form1 ? QPalette::Window : backRole(plan.require(id).kind);
    }

    QButtonGroup* groupOf(ControlId frame) {
        QButtonGroup*& group = groups[frame];
        if (!group) {
            group = new QButtonGroup(form);
            group->setExclusive(true);
        }
        return group;
    }

    void buildForm();
    void buildMenu(const MenuDesign& menu);
    QWidget* buildControl(const PlannedControl& p, QWidget* parent);
    void place();
    void setTabOrder();
};

void Toolkit::Impl::buildForm() {
    const FormDesign& design = plan.design();
    form = new FormWindow;
    form->setObjectName(qs(controlName(ControlId::Form1)));
    form->setWindowTitle(qs(design.title));
    form->setWindowIcon(programIcon());
    form->setSizeGripEnabled(false);
    style = classicStyle(form);

    // The client area is a widget of its own, so the menu bar keeps the
    // platform's colours and font while the area takes the design's; it
    // grows with the window, and the controls keep their places in it.
    client = new QWidget(form);
    client->setObjectName(form->objectName() + QStringLiteral("_client"));
    client->setMinimumSize(pixelsFromTwips(design.clientWidth), pixelsFromTwips(design.clientHeight));
    client->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    client->setFont(qfont(design.font));
    client->setAutoFillBackground(true);
    if (style) client->setStyle(style);

    auto* layout = new QVBoxLayout(form);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(client);
    buildMenu(design.menu);

    if (const auto colour = plan.formStartColour()) paintBack(client, QPalette::Window, *colour);
}

void Toolkit::Impl::buildMenu(const MenuDesign& menu) {
    auto* bar = new QMenuBar(form);
    bar->setObjectName(qs(menu.name) + QStringLiteral("_bar"));
    QMenu* help = bar->addMenu(qs(menu.caption));
    help->setObjectName(qs(menu.name));
    QAction* item = help->addAction(qs(menu.itemCaption));
    item->setObjectName(qs(controlName(menu.item)));
    menuItem = item;
    form->layout()->setMenuBar(bar);
}

QWidget* Toolkit::Impl::buildControl(const PlannedControl& p, QWidget* parent) {
    const ControlDesign& c = *p.design;
    QWidget* w = nullptr;
    switch (p.kind) {
        case ControlKind::Frame: w = new QGroupBox(qs(c.caption), parent); break;
        case ControlKind::Label: {
            auto* label = new QLabel(qs(c.caption), parent);
            label->setAlignment(qalignment(c.alignment) | Qt::AlignTop);
            label->setTextFormat(Qt::PlainText);
            w = label;
            break;
        }
        case ControlKind::PushButton: {
            auto* button = new QPushButton(qs(c.caption), parent);
            button->setDefault(c.defaultButton);
            button->setAutoDefault(false);
            w = button;
            break;
        }
        case ControlKind::OptionButton: {
            auto* option = new QRadioButton(qs(c.caption), parent);
            QButtonGroup* group = groupOf(c.group);
            group->addButton(option, static_cast<int>(group->buttons().size()));
            option->setChecked(c.selected);
            w = option;
            break;
        }
        case ControlKind::TextBox: {
            auto* edit = new QLineEdit(parent);
            edit->setAlignment(qalignment(c.alignment) | Qt::AlignVCenter);
            edit->setFrame(c.border);
            if (c.maxLength > 0) {
                edit->setMaxLength(c.maxLength);
                edit->setValidator(new WholeCharacterValidator(edit));
            }
            w = edit;
            break;
        }
        case ControlKind::ComboBox: {
            auto* combo = new QComboBox(parent);
            combo->setEditable(true);
            combo->setInsertPolicy(QComboBox::NoInsert);
            // The default completer rewrites what is typed ("中" becomes "中山").
            combo->setCompleter(nullptr);
            for (std::size_t i = 0; i < c.items.size(); ++i) combo->addItem(qs(c.items[i]), static_cast<int>(i));
            combo->setCurrentIndex(-1);
            combo->clearEditText();
            w = combo;
            break;
        }
    }
    w->setObjectName(qs(controlName(p.id)));
    if (style) w->setStyle(style);
    if (!c.font.family.empty()) w->setFont(qfont(c.font));
    if (auto* label = qobject_cast<QLabel*>(w)) fitCaption(label, pixelsFromTwips(p.inParent.width));
    if (p.startColour) {
        paintBack(w, backRole(p.kind), *p.startColour);
        // Push buttons paint their own face; the others must fill their
        // rectangle or show their parent's colour through.
        w->setAutoFillBackground(p.kind != ControlKind::PushButton);
    }
    if (!c.accessibleName.empty()) w->setAccessibleName(qs(c.accessibleName));
    if (p.tabStop)
        w->setFocusPolicy(Qt::StrongFocus);
    else
        // Qt moves the option pair's one Tab stop to whichever button is
        // selected once one of them has had the focus.
        w->setFocusPolicy(c.tabStop == TabStop::None ? Qt::NoFocus : Qt::ClickFocus);
    return w;
}

void Toolkit::Impl::place() {
    std::vector<const PlannedControl*> bottomFirst;
    for (const PlannedControl& p : plan.controls()) {
        const TwipRect& r = p.inParent;
        widgetOf(p)->setGeometry(pixelsFromTwips(r.left), pixelsFromTwips(r.top), pixelsFromTwips(r.width),
                                 pixelsFromTwips(r.height));
        bottomFirst.push_back(&p);
    }
    std::stable_sort(bottomFirst.begin(), bottomFirst.end(),
                     [](const PlannedControl* l, const PlannedControl* r) { return l->stacking > r->stacking; });
    for (const PlannedControl* p : bottomFirst) widgetOf(*p)->raise();
}

void Toolkit::Impl::setTabOrder() {
    const auto chain = plan.tabChain();
    for (std::size_t i = 1; i < chain.size(); ++i) QWidget::setTabOrder(widgetOf(*chain[i - 1]), widgetOf(*chain[i]));
    if (const PlannedControl* first = plan.firstFocus()) widgetOf(*first)->setFocus(Qt::OtherFocusReason);
}

Toolkit::Toolkit(const FormDesign& design) : impl_(std::make_unique<Impl>(design)) {
    impl_->buildForm();
    // The plan lists a frame before the controls inside it.
    for (const PlannedControl& p : impl_->plan.controls()) {
        QWidget* parent = p.parent == ControlId::Form1 ? impl_->client : impl_->find(p.parent);
        impl_->widgets[indexOf(p.id)] = impl_->buildControl(p, parent);
    }
    impl_->place();
    impl_->setTabOrder();
    impl_->form->resize(impl_->form->layout()->minimumSize());
}

Toolkit::~Toolkit() {
    delete impl_->form;
}

void Toolkit::show() {
    impl_->form->show();
}

std::string Toolkit::comboText(ControlId control) const {
    return impl_->as<QComboBox>(control, ControlKind::ComboBox)->currentText().toStdString();
}

std::string Toolkit::text(ControlId control) const {
    return impl_->as<QLineEdit>(control, ControlKind::TextBox)->text().toStdString();
}

void Toolkit::setText(ControlId control, std::string_view utf8) {
    impl_->as<QLineEdit>(control, ControlKind::TextBox)->setText(qs(utf8));
}

bool Toolkit::isSelected(ControlId control) const {
    return impl_->as<QRadioButton>(control, ControlKind::OptionButton)->isChecked();
}

void Toolkit::setBackColour(ControlId target, Colour colour) {
    paintBack(impl_->find(target), impl_->roleOf(target), colour);
}

Colour Toolkit::backColour(ControlId target) const {
    return colourOf(impl_->find(target)->palette().color(impl_->roleOf(target)));
}

void Toolkit::showMessage(const MessageBoxRequest& request) {
    if (impl_->presenter) {
        impl_->presenter(request);
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, qs(request.title), displayedPrompt(request.prompt), QMessageBox::Ok,
                    impl_->form);
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    // Some platform themes give the OK button a stock icon; the box has none.
    if (QAbstractButton* ok = box.button(QMessageBox::Ok)) ok->setIcon(QIcon());
    box.exec();
    // Hand the keyboard back to the window, as a window manager would.
    if (impl_->form->isVisible()) impl_->form->activateWindow();
}

void Toolkit::setMessagePresenter(MessagePresenter presenter) {
    impl_->presenter = std::move(presenter);
}

void Toolkit::onClick(ControlId control, std::function<void()> handler) {
    const PlannedControl* target = impl_->plan.clickTarget(control);
    if (!target) {
        QObject::connect(impl_->menuItem, &QAction::triggered, impl_->menuItem, [h = std::move(handler)] { h(); });
        return;
    }
    auto* button = static_cast<QAbstractButton*>(impl_->widgetOf(*target));
    if (QButtonGroup* group = button->group()) {
        // The group reports clicks by mouse and Space and the arrow keys'
        // moves alike; a selection made from code raises no click.
        const int id = group->id(button);
        QObject::connect(group, &QButtonGroup::idClicked, button, [id, h = std::move(handler)](int clicked) {
            if (clicked == id) h();
        });
        return;
    }
    QObject::connect(button, &QAbstractButton::clicked, button, [h = std::move(handler)] { h(); });
}

std::string Toolkit::decimalSeparator() const {
    return QLocale().decimalPoint().toStdString();
}

QWidget* qtWindow(const Toolkit& toolkit) {
    return toolkit.impl().form;
}

QWidget* qtClientArea(const Toolkit& toolkit) {
    return toolkit.impl().client;
}

QWidget* qtWidget(const Toolkit& toolkit, ControlId id) {
    const Toolkit::Impl& impl = toolkit.impl();
    if (id == ControlId::Form1) return impl.form;
    if (id == impl.plan.design().menu.item) return nullptr;
    return impl.find(id);
}

QAction* qtMenuItem(const Toolkit& toolkit) {
    return toolkit.impl().menuItem;
}

}  // namespace kestrova::window
