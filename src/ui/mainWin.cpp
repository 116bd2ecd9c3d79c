// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainWin.h"

#include "draw/background.h"
#include "draw/screens.h"
#include "locale_separators.h"
#include "system_menu.h"
#include "timer.h"
#include "wave/errors.h"
#include "wave/numtext.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cxxabi.h>
#include <cstdlib>
#include <limits>
#include <memory>
#include <typeinfo>

namespace krusora {

namespace {

// The type name an exception reports when it is not one of the program's own.
std::string TypeName(const std::type_info& type)
{
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? name.get() : type.name();
}

// The eleven fields a running simulation locks, in their order.
constexpr Field kLocked[] = {Field::AMP,       Field::TIME,    Field::FREQ,  Field::OMEGA,
                             Field::LAMBDA,    Field::INVLAMBDA, Field::WAVENUM, Field::PHASE,
                             Field::X1,        Field::X2,      Field::CLOCK};

} // namespace

// The three pictures as the drawing reaches them: through the window's current fields.
class TmainFrm::Pictures : public PictureSet {
public:
    explicit Pictures(TmainFrm& w) : w_(w) {}
    Picture& IM1() override { return w_.IM1->picture(); }
    Picture& IM2() override { return w_.IM2->picture(); }
    Picture& IM3() override { return w_.IM3->picture(); }

private:
    TmainFrm& w_;
};

// Every handler runs inside this guard: whatever it throws ends the handler there and goes to
// the error hook, and nothing crosses Qt's event loop.
template <class F>
void TmainFrm::Guarded(F&& handler)
{
    try {
        handler();
    } catch (const Exception& e) {
        ApplicationEvents1Exception(e.ClassName(), e.Message());
    } catch (const std::exception& e) {
        ApplicationEvents1Exception(TypeName(typeid(e)), e.what());
    } catch (...) {
        ApplicationEvents1Exception("unknown exception", "");
    }
}

template <class F>
auto TmainFrm::Guard(F handler)
{
    return [this, handler](auto&&...) { Guarded([&] { (this->*handler)(); }); };
}

TmainFrm::TmainFrm(QWidget* parent) : QWidget(parent), pictures_(std::make_unique<Pictures>(*this))
{
    setupUi(this);
    setObjectName(QStringLiteral("mainFrm"));
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(11);
    setFont(font);
    ApplyRestoredFrame();

    // A field takes every character typed or pasted: no silent cut at Qt's 32767.
    for (QLineEdit* e : findChildren<QLineEdit*>())
        e->setMaxLength(std::numeric_limits<int>::max());

    // Labels size themselves to their captions.
    for (QLabel* l : Labels())
        l->adjustSize();
    StackPictures();

    placesWindows_ = !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
    fullScreenWait_ = new QTimer(this);
    fullScreenWait_->setSingleShot(true);
    fullScreenWait_->setInterval(3000);
    connect(fullScreenWait_, &QTimer::timeout, this, Guard(&TmainFrm::FinishFullscreen));

    WaveUpdater = new TTimer(10, false, this);
    PanelHider = new TTimer(5000, true, this);

    connect(WaveUpdater, &TTimer::OnTimer, this, Guard(&TmainFrm::DrawWaves));
    connect(PanelHider, &TTimer::OnTimer, this, Guard(&TmainFrm::PanelHiderTimer));
    connect(TC, &TTabControl::OnChange, this, Guard(&TmainFrm::TCChange));
    connect(TC, &TTabControl::OnChange, this, &TmainFrm::NameControls);
    connect(cbSHOW, &QCheckBox::toggled, this, Guard(&TmainFrm::cbSHOWClick));
    connect(cbN, &QCheckBox::toggled, this, Guard(&TmainFrm::cbNClick));
    connect(PERF, &QLineEdit::textChanged, this, Guard(&TmainFrm::PERFChange));
    connect(btnStartSim, &QPushButton::clicked, this, Guard(&TmainFrm::ToggleSimPause));
    connect(btnFullscreen, &QPushButton::clicked, this, Guard(&TmainFrm::GoFullscreen));
    connect(btnRestore, &QPushButton::clicked, this, Guard(&TmainFrm::DoRestore));

    // Enter in the six conversion fields; any modifiers.
    for (QLineEdit* e : {TIME, FREQ, OMEGA, LAMBDA, INVLAMBDA, WAVENUM})
        e->installEventFilter(this);

    // Escape presses the restore button while it shows (full screen).
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, [this] {
        if (btnRestore->isVisible() && btnRestore->isEnabled())
            btnRestore->click();
    });
    auto* f11 = new QShortcut(QKeySequence(Qt::Key_F11), this);
    connect(f11, &QShortcut::activated, this, Guard(&TmainFrm::ToggleFullscreen));
    // Space starts and stops only where no button or field of the panel can take it.
    spaceKey_ = new QShortcut(QKeySequence(Qt::Key_Space), this);
    connect(spaceKey_, &QShortcut::activated, this, Guard(&TmainFrm::ToggleSimPause));
    const QKeySequence showPanel[] = {QKeySequence(Qt::Key_Tab), QKeySequence(Qt::SHIFT | Qt::Key_Backtab),
                                      QKeySequence(Qt::Key_F6)};
    for (int k = 0; k < 3; ++k) {
        showPanelKeys_[k] = new QShortcut(showPanel[k], this);
        connect(showPanelKeys_[k], &QShortcut::activated, this, Guard(&TmainFrm::ShowPanel));
    }
    UpdateKeys();
    ResolveSharedAccelerators();
    NameControls();
    NamePictures();

    // The window menu: a window manager's own menu cannot be extended from here, so the
    // program has one of its own, on Alt+Space and a right click on the pictures and bars.
    windowMenu_ = new QMenu(this);
    aboutAction_ = windowMenu_->addAction(QStringLiteral("&Om"));
    aboutAction_->setData(cmdAbout);
    aboutAction_->setVisible(false);
    QAction* close = windowMenu_->addAction(QStringLiteral("Stäng"));
    close->setData(cmdClose);
    connect(windowMenu_, &QMenu::triggered, this, [this](QAction* a) {
        Guarded([&] { WMSysCommand(a->data().toUInt()); });
    });
    auto* menuKey = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Space), this);
    connect(menuKey, &QShortcut::activated, this, [this] { PopupWindowMenu(mapToGlobal(QPoint(0, 0))); });

    // The side panel's auto-hide watches the mouse over the panel, its controls, the
    // pictures and the bars; not over the window itself, Panel1's bevel or btnRestore.
    for (QWidget* w : PanelControls()) {
        w->setMouseTracking(true);
        w->installEventFilter(this);
    }
    BindPictureEvents(true);

    Guarded([this] { FormCreate(); });
}

TmainFrm::~TmainFrm() = default;

void TmainFrm::ApplyRestoredFrame()
{
    // A fixed dialog frame: caption, window menu and close box, no minimise or maximise; on
    // Windows the thin frame of a dialog that cannot be resized (X11 ignores the hint).
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(1126, 838);
}

void TmainFrm::StackPictures()
{
    // The design order from the top: Shape4, IM1, Shape2, IM2, Shape1, IM3, Shape3.
    for (QWidget* w : std::initializer_list<QWidget*>{Shape4, IM1, Shape2, IM2, Shape1, IM3, Shape3})
        Panel1->Stack(w, w->height());
}

// ---- The controls by kind ---------------------------------------------------------------

std::array<QLabel*, 12> TmainFrm::Labels() const
{
    return {Label1, Label2, Label3, Label4, Label5, Label6, Label7, Label8, Label9, Label10, Label11, Label12};
}

std::array<QAbstractButton*, 7> TmainFrm::PanelButtons() const
{
    return {btnStartSim, cbSHOW, cbSUPER, cbAutoHide, btnFullscreen, cbN, cbSuperN};
}

// Every control whose mouse movements count for the auto-hide, on the side panel.
std::vector<QWidget*> TmainFrm::PanelControls() const
{
    std::vector<QWidget*> controls{TC, TC->Tabs()};
    for (QLabel* l : Labels())
        controls.push_back(l);
    for (QWidget* e : std::initializer_list<QWidget*>{AMP, TIME, FREQ, OMEGA, LAMBDA, INVLAMBDA, WAVENUM, PHASE,
                                                       X1, X2, CLOCK, PERF, XSCALE, YSCALE})
        controls.push_back(e);
    for (QAbstractButton* b : PanelButtons())
        controls.push_back(b);
    return controls;
}

std::array<QWidget*, 7> TmainFrm::PicturesAndBars() const { return {IM1, IM2, IM3, Shape1, Shape2, Shape3, Shape4}; }

// ---- FormFields ---------------------------------------------------------------------------

QLineEdit* TmainFrm::Edit(Field f) const
{
    switch (f) {
    case Field::AMP: return AMP;
    case Field::TIME: return TIME;
    case Field::FREQ: return FREQ;
    case Field::OMEGA: return OMEGA;
    case Field::LAMBDA: return LAMBDA;
    case Field::INVLAMBDA: return INVLAMBDA;
    case Field::WAVENUM: return WAVENUM;
    case Field::PHASE: return PHASE;
    case Field::X1: return X1;
    case Field::X2: return X2;
    case Field::CLOCK: return CLOCK;
    case Field::PERF: return PERF;
    case Field::XSCALE: return XSCALE;
    case Field::YSCALE: return YSCALE;
    }
    return AMP;
}

QCheckBox* TmainFrm::Box(Check c) const
{
    switch (c) {
    case Check::cbSHOW: return cbSHOW;
    case Check::cbN: return cbN;
    case Check::cbSUPER: return cbSUPER;
    case Check::cbSuperN: return cbSuperN;
    case Check::cbAutoHide: return cbAutoHide;
    }
    return cbSHOW;
}

std::string TmainFrm::Text(Field f) const { return Edit(f)->text().toStdString(); }

void TmainFrm::SetText(Field f, const std::string& text)
{
    QLineEdit* e = Edit(f);
    e->setText(QString::fromStdString(text));
    e->setCursorPosition(0);   // a written number shows from its sign and first digit
}

bool TmainFrm::Checked(Check c) const { return Box(c)->isChecked(); }

void TmainFrm::SetChecked(Check c, bool checked) { Box(c)->setChecked(checked); }   // toggled runs the click handler

int TmainFrm::PictureWidth() const { return IM1->picture().Width(); }

int TmainFrm::PictureHeight() const { return IM1->picture().Height(); }

Picture& TmainFrm::PictureOf(int index)
{
    return index == 1 ? IM1->picture() : index == 2 ? IM2->picture() : IM3->picture();
}

// ---- Start-up, the window menu, the error hook ---------------------------------------------

void TmainFrm::FormCreate()
{
    FirstFill(*this, Wave1, Wave2);
    ClockStep = 50;
    About();
    AppendAboutEntry();
}

void TmainFrm::AppendAboutEntry()
{
    aboutEntry_ = true;
    aboutAction_->setVisible(true);
    AppendSystemMenuItem(*this, cmdAbout, "&Om");   // where the platform has a system menu
}

bool TmainFrm::nativeEvent(const QByteArray& eventType, void* message, qintptr* result)
{
    if (SystemMenuCommand(eventType, message) == cmdAbout) {
        Guarded([this] { WMSysCommand(cmdAbout); });
        *result = 0;
        return true;   // handled: not passed on
    }
    return QWidget::nativeEvent(eventType, message, result);
}

void TmainFrm::About()
{
    PaintAbout(*pictures_);
    ShowPictures();
    Describe(AboutLines());
}

void TmainFrm::WMSysCommand(unsigned command)
{
    if (command == cmdAbout) {
        if (Running())
            ToggleSimPause();
        About();
        return;
    }
    if (command == cmdClose)
        close();
}

void TmainFrm::ApplicationEvents1Exception(const std::string& className, const std::string& message)
{
    try {
        if (Running())
            ToggleSimPause();
        PaintError(*pictures_, className, message);
        ShowPictures();
        Describe(ErrorLines(className, message));
    } catch (...) {
        // Out of memory while painting the error: nothing better is left to show.
    }
}

void TmainFrm::ShowPictures()
{
    IM1->update();
    IM2->update();
    IM3->update();
}

// ---- Simulation control ---------------------------------------------------------------------

bool TmainFrm::Running() const { return WaveUpdater->Enabled(); }

void TmainFrm::SetLocked(bool locked)
{
    for (Field f : kLocked)
        Edit(f)->setEnabled(!locked);
}

void TmainFrm::ToggleSimPause()
{
    if (Running()) {
        SetLocked(false);
    } else {
        CaptureWave(*this, TC->TabIndex() == 0 ? Wave1 : Wave2);
        SetLocked(true);
        try {
            const Extended xs = StrToFloat(Text(Field::XSCALE));
            const Extended ys = StrToFloat(Text(Field::YSCALE));
            BgBitmap = std::make_unique<Canvas>();
            BuildBackground(*BgBitmap, *this, Wave1, Wave2, xs, ys);
        } catch (...) {
            SetLocked(false);   // a failed start leaves every field open for the correction
            throw;
        }
    }
    WaveUpdater->SetEnabled(!WaveUpdater->Enabled());
    SetStartCaption(Running() ? QStringLiteral("Avbryt sim&ulering") : QStringLiteral("Starta sim&ulering"));
}

void TmainFrm::SetStartCaption(const QString& caption)
{
    btnStartSim->setText(caption);
    ResolveSharedAccelerators();
}

// Two controls may share a letter: D (Label11 and cbSuperN) and, once started, U (btnStartSim
// and cbSUPER). Qt would only move the focus between them; here the one created first acts
// (the label focuses its field, the button is clicked), and the other keeps its underline
// without the key. Labels come before the boxes and buttons on the panel.
void TmainFrm::ResolveSharedAccelerators()
{
    QList<QKeySequence> taken;
    for (QLabel* l : Labels())
        taken.append(QKeySequence::mnemonic(l->text()));
    for (QAbstractButton* b : PanelButtons()) {
        const QKeySequence key = QKeySequence::mnemonic(b->text());
        b->setShortcut(taken.contains(key) ? QKeySequence() : key);
        taken.append(key);
    }
}

void TmainFrm::TCChange()
{
    if (TC->TabIndex() == 1) {
        CaptureWave(*this, Wave1);
        FillFields(*this, Wave2);
    } else {
        CaptureWave(*this, Wave2);
        FillFields(*this, Wave1);
    }
}

void TmainFrm::cbSHOWClick()
{
    if (TC->TabIndex() == 0)
        Wave1.Show = cbSHOW->isChecked();
    if (TC->TabIndex() == 1)
        Wave2.Show = cbSHOW->isChecked();
}

void TmainFrm::cbNClick()
{
    if (TC->TabIndex() == 0)
        Wave1.Points = cbN->isChecked();
    if (TC->TabIndex() == 1)
        Wave2.Points = cbN->isChecked();
}

void TmainFrm::PERFChange()
{
    const std::string text = Text(Field::PERF);
    const std::int32_t step = StrToInt(text);
    if (step < 0)   // a clock running backwards on a timer of 49 days: refused
        throw EConvertError("'" + text + "' is not a valid integer value");
    ClockStep = step;
    WaveUpdater->SetInterval(static_cast<unsigned>(step));
}

void TmainFrm::DrawWaves()
{
    try {
        drawer_.DrawWaves(*this, *pictures_, Wave1, Wave2, *BgBitmap, ClockStep);
    } catch (...) {
        ShowPictures();
        throw;
    }
    for (TImage* im : {IM1, IM2, IM3})   // only what the tick changed
        im->Repaint(im->picture().TakeDamage());
    if (described_)
        Describe({});
}

bool TmainFrm::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        ConvertOnEnter(watched, key);
        return PanelKeyPress(watched, key);
    }
    case QEvent::MouseMove:
        Guarded([this] { TCMouseMove(); });
        return false;
    case QEvent::ContextMenu:
        // The window menu on the pictures and bars; the fields keep their own menus.
        if (const auto shown = PicturesAndBars(); std::find(shown.begin(), shown.end(), watched) != shown.end()) {
            PopupWindowMenu(static_cast<QContextMenuEvent*>(event)->globalPos());
            return true;
        }
        return false;
    default:
        return false;   // the control goes on with the event as usual
    }
}

// Enter, main or keypad, with any modifiers, in a conversion field converts; the key goes on
// to the field.
void TmainFrm::ConvertOnEnter(QObject* watched, const QKeyEvent* key)
{
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
        return;
    void (*convert)(FormFields&) = watched == TIME        ? TIMEChange
                                   : watched == FREQ      ? FREQChange
                                   : watched == OMEGA     ? OMEGAChange
                                   : watched == LAMBDA    ? LAMBDAChange
                                   : watched == INVLAMBDA ? INVLAMBDAChange
                                   : watched == WAVENUM   ? WAVENUMChange
                                                          : nullptr;
    if (convert)
        Guarded([&] { convert(*this); });
}

// A key in a control of the side panel: typing is activity, so the panel stays while the
// user types. Alt with a letter that no control takes is no text: a field would otherwise
// insert it (true: swallowed).
bool TmainFrm::PanelKeyPress(QObject* watched, const QKeyEvent* key)
{
    if (!fullScreen_ && TC->isVisibleTo(this))
        Guarded([this] {
            PanelHider->SetEnabled(false);   // the five seconds start again
            PanelHider->SetEnabled(true);
        });
    const bool alt = key->modifiers().testFlag(Qt::AltModifier) && !key->modifiers().testFlag(Qt::ControlModifier);
    return alt && qobject_cast<QLineEdit*>(watched) && !key->text().isEmpty() && key->text().at(0).isPrint();
}

// The Menu key and Shift+F10 open the window menu over the pictures, where a control that has
// no menu of its own (a button, a box, the window) has the keyboard.
void TmainFrm::keyPressEvent(QKeyEvent* event)
{
    const bool menuKey = event->key() == Qt::Key_Menu ||
                         (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier);
    if (menuKey && !qobject_cast<QLineEdit*>(QApplication::focusWidget())) {
        PopupWindowMenuOverPictures();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TmainFrm::contextMenuEvent(QContextMenuEvent* event)
{
    if (event->reason() == QContextMenuEvent::Keyboard)
        PopupWindowMenuOverPictures();
}

void TmainFrm::PopupWindowMenu(const QPoint& globalPos)
{
    if (fullScreen_)   // the borderless full-screen window has no window menu
        return;
    if (!PopupSystemMenu(*this, globalPos))   // the platform's own, where the program can extend it
        windowMenu_->popup(globalPos);
}

void TmainFrm::PopupWindowMenuOverPictures() { PopupWindowMenu(IM1->mapToGlobal(QPoint(8, 8))); }

void TmainFrm::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LocaleChange)
        SetSeparators(LocaleSeparators());
    QWidget::changeEvent(event);
}

// ---- Layout, full screen and the side panel ------------------------------------------------

void TmainFrm::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    PlaceControls();
    if (fullScreen_ && !placesWindows_ && size() == QGuiApplication::primaryScreen()->size()) {
        if (awaitingFullScreen_)
            Guarded([this] { FinishFullscreen(); });
        else if (IM1->height() != (Panel1->height() - 4 * Shape1->height()) / 3)
            Guarded([this] { RemakeFullscreenPictures(); });   // the compositor answered late
    }
}

void TmainFrm::PlaceControls()
{
    // Where the window cannot move, the pictures keep their place beside the hidden panel.
    const bool panelRoom = TC->isVisibleTo(this) || (!placesWindows_ && !fullScreen_);
    const int left = panelRoom ? TC->width() : 0;
    TC->setGeometry(0, 0, TC->width(), height());
    if (fullScreen_ && !placesWindows_)   // the window is the output: the bevel overhangs it
        Panel1->setGeometry(-1, -1, width() + 2, height() + 2);
    else
        Panel1->setGeometry(left, 0, width() - left, height());
    btnRestore->move(width() - 11 - btnRestore->width(), 8);
}

void TmainFrm::BindPictureEvents(bool mouseMoves)
{
    for (QWidget* w : PicturesAndBars()) {
        w->removeEventFilter(this);
        w->setMouseTracking(mouseMoves);
        if (mouseMoves)
            w->installEventFilter(this);
    }
}

void TmainFrm::ReplacePictures()
{
    delete IM1;
    delete IM2;
    delete IM3;
    IM1 = new TImage(Panel1);
    IM2 = new TImage(Panel1);
    IM3 = new TImage(Panel1);
    IM1->setObjectName(QStringLiteral("IM1"));
    IM2->setObjectName(QStringLiteral("IM2"));
    IM3->setObjectName(QStringLiteral("IM3"));
    const int h = (Panel1->height() - 4 * Shape1->height()) / 3;   // the panel is as high as the window, or overhangs it
    for (TImage* im : {IM1, IM2, IM3}) {
        Panel1->Stack(im, h);
        im->show();
    }
    for (QWidget* w : std::initializer_list<QWidget*>{Shape4, IM3, Shape3, IM2, Shape2, IM1, Shape1})
        Panel1->BringToTop(w);
    NamePictures();
}

// ---- What a screen reader says -----------------------------------------------------------

// Each control by its label's words; a wave's fields and boxes with the wave the tab shows,
// the fields without a label of their own by what they hold.
void TmainFrm::NameControls()
{
    const QString wave = TC->TabIndex() == 0 ? QStringLiteral(", våg 1") : QStringLiteral(", våg 2");
    const std::pair<QWidget*, QString> perWave[] = {
        {AMP, QStringLiteral("Amplitud")},       {TIME, QStringLiteral("Periodtid")},
        {FREQ, QStringLiteral("Frekvens")},      {OMEGA, QStringLiteral("Vinkelfrekvens")},
        {LAMBDA, QStringLiteral("Våglängd")},    {INVLAMBDA, QStringLiteral("Inverterad våglängd")},
        {WAVENUM, QStringLiteral("Vågtal")},     {PHASE, QStringLiteral("Initialfas")},
        {cbSHOW, QStringLiteral("Rita denna våg")}, {cbN, QStringLiteral("Rita enskilda punkter")}};
    for (const auto& [w, name] : perWave)
        w->setAccessibleName(name + wave);
    const std::pair<QWidget*, QString> fixed[] = {
        {X1, QStringLiteral("Rumsintervall, från")},
        {X2, QStringLiteral("Rumsintervall, till")},
        {CLOCK, QStringLiteral("Klocka")},
        {XSCALE, QStringLiteral("Axelskala, x-axeln")},
        {YSCALE, QStringLiteral("Axelskala, y-axeln")},
        {cbSUPER, QStringLiteral("Visa superponerad våg")},
        {cbSuperN, QStringLiteral("Rita enskilda punkter, superponerad våg")},
        {PERF, QStringLiteral("Uppdateringsintervall (ms)")},
        {cbAutoHide, QStringLiteral("Dölj panelen automatiskt")}};
    for (const auto& [w, name] : fixed)
        w->setAccessibleName(name);
}

void TmainFrm::NamePictures()
{
    IM1->setAccessibleName(QStringLiteral("Våg 1"));
    IM2->setAccessibleName(QStringLiteral("Våg 2"));
    IM3->setAccessibleName(QStringLiteral("Superposition"));
    if (described_) {   // a new picture still shows the message
        described_ = false;
        IM2->setAccessibleDescription({});
    }
}

// The middle picture's description is the text of the message screen it shows, empty while
// it shows waves; a new message is announced.
void TmainFrm::Describe(const MessageLines& lines)
{
    QString text;
    for (const std::string& line : lines)
        if (!line.empty())
            text += (text.isEmpty() ? QString() : QStringLiteral(" ")) + QString::fromStdString(line);
    described_ = !text.isEmpty();
    IM2->setAccessibleDescription(text);
    if (described_) {
        QAccessibleEvent alert(IM2, QAccessible::Alert);
        QAccessible::updateAccessibility(&alert);
        Q_EMIT MessageShown(text);
    }
}

void TmainFrm::ToggleFullscreen()
{
    if (fullScreen_)
        DoRestore();
    else
        GoFullscreen();
}

bool TmainFrm::PanelShown() const { return TC->isVisibleTo(this); }

// Enables the keys that act only while the side panel cannot be reached.
void TmainFrm::UpdateKeys()
{
    const bool hidden = !TC->isVisibleTo(this);
    spaceKey_->setEnabled(fullScreen_ || hidden);
    for (QShortcut* k : showPanelKeys_)
        k->setEnabled(hidden && !fullScreen_);
}

void TmainFrm::GoFullscreen()
{
    btnRestore->show();
    if (Running())
        ToggleSimPause();
    PanelHider->SetEnabled(false);
    if (TC->isVisibleTo(this) && TC->isAncestorOf(QApplication::focusWidget()))
        panelFocus_ = QApplication::focusWidget();
    TC->hide();
    ShadePanelArea(false);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    fullScreen_ = true;
    aboutEntry_ = false;   // the borderless window has no window menu
    aboutAction_->setVisible(false);
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    if (!placesWindows_) {
        // The compositor sizes a full-screen window to its output, over its own panels; the
        // pictures are made once it has.
        awaitingFullScreen_ = true;
        fullScreenWait_->start();   // should it never answer, at the size the window has then
        showFullScreen();
        activateWindow();
        if (size() == screen.size())
            FinishFullscreen();
        return;
    }
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setGeometry(screen.x() - 1, screen.y() - 1, screen.width() + 2, screen.height() + 2);
    show();
    raise();
    activateWindow();   // a new window: take the keyboard, so that Escape reaches it
    ReclaimKeyboard();
    FinishFullscreen();
}

void TmainFrm::FinishFullscreen()
{
    if (!fullScreen_)
        return;
    awaitingFullScreen_ = false;
    fullScreenWait_->stop();
    PlaceControls();
    ReplacePictures();
    BindPictureEvents(false);
    setFocus();   // the keyboard stays with the window, not with "Återställ"
    UpdateKeys();
    ToggleSimPause();
}

// The pictures made anew at the window's present size, the simulation stopped and started
// around them as at any switch.
void TmainFrm::RemakeFullscreenPictures()
{
    if (Running())
        ToggleSimPause();
    ReplacePictures();
    BindPictureEvents(false);
    ToggleSimPause();
}

void TmainFrm::DoRestore()
{
    awaitingFullScreen_ = false;
    fullScreenWait_->stop();
    if (Running())
        ToggleSimPause();
    btnRestore->hide();
    TC->show();
    fullScreen_ = false;
    if (placesWindows_) {
        ApplyRestoredFrame();
        show();
    } else {
        showNormal();
        setFixedSize(1126, 838);
    }
    raise();
    activateWindow();
    ReclaimKeyboard();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QRect frame = frameGeometry();
    move(screen.x() + screen.width() / 2 - frame.width() / 2, screen.y() + screen.height() / 2 - frame.height() / 2);
    PlaceControls();
    ReplacePictures();
    BindPictureEvents(true);
    PanelHider->SetEnabled(true);
    if (panelFocus_ && panelFocus_->isEnabled())
        panelFocus_->setFocus();
    UpdateKeys();
    // The restored window always has its About entry, also when the start below fails.
    AppendAboutEntry();
    ToggleSimPause();
}

std::int32_t TmainFrm::MinuteSecondStamp() const
{
    const QTime now = timeOfDay_();
    return now.minute() * 100 + now.second();
}

void TmainFrm::PanelHiderTimer()
{
    if (!TC->isVisibleTo(this) || !cbAutoHide->isChecked())
        return;
    HidePanel();
    HideStamp = MinuteSecondStamp();
}

void TmainFrm::TCMouseMove()
{
    PanelHider->SetEnabled(false);
    PanelHider->SetEnabled(true);
    if (TC->isVisibleTo(this) || MinuteSecondStamp() == HideStamp)
        return;
    ShowPanel();
}

// The panel's width comes off the window, which moves right by as much: the pictures stay
// where they are on the screen. The keyboard leaves the panel with it and comes back to the
// same control when the panel does.
void TmainFrm::HidePanel()
{
    QWidget* focus = QApplication::focusWidget();
    if (TC->isAncestorOf(focus))
        panelFocus_ = focus;
    setFocus();
    TC->hide();
    if (placesWindows_) {
        const int w = TC->width();
        setFixedSize(width() - w, height());
        move(x() + w, y());
    } else {
        ShadePanelArea(true);   // the window cannot move: it keeps its place, the panel's area goes black
    }
    PlaceControls();
    UpdateKeys();
}

void TmainFrm::ShowPanel()
{
    if (fullScreen_ || TC->isVisibleTo(this))
        return;
    TC->show();
    if (placesWindows_) {
        const int w = TC->width();
        setFixedSize(width() + w, height());
        move(x() - w, y());
    } else {
        ShadePanelArea(false);
    }
    PlaceControls();
    ReclaimKeyboard();
    if (panelFocus_ && panelFocus_->isEnabled())
        panelFocus_->setFocus();
    UpdateKeys();
}

// A change of frame makes a new native window under the same QWindow. The window system
// gives it the keyboard, but to Qt's GUI layer the focus never left that QWindow, so nothing
// tells the widgets: they would take the window for inactive, and every key would reach the
// window alone, none of its fields. Where the window has the keyboard, the widgets learn it.
void TmainFrm::ReclaimKeyboard()
{
    if (QGuiApplication::focusWindow() == windowHandle() && QApplication::activeWindow() != this)
        QApplication::setActiveWindow(this);
}

void TmainFrm::ShadePanelArea(bool shade)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, shade ? QColor(Qt::black) : QApplication::palette(this).color(QPalette::Window));
    setPalette(p);
    setAutoFillBackground(true);
}

} // namespace krusora
