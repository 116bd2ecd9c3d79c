// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's start-up, its handlers in the design's steps, and the error hook.
#include "mainWin.h"

#include "draw/background.h"
#include "draw/screens.h"
#include "draw/tahoma.h"
#include "ui/controls/timer.h"
#include "ui/panel/panel_mirror.h"
#include "ui/languages/languages.h"
#include "ui/page/host_page.h"
#include "ui/platform/locale_separators.h"
#include "ui/platform/system_menu.h"
#include "wave/errors.h"
#include "wave/numtext.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>

#include <algorithm>
#include <limits>
#include <memory>

namespace krusora {

namespace {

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

TmainFrm::TmainFrm(QWidget* parent)
    : QWidget(parent),
      guard_([this](const std::string& className, const Phrase& message) { ApplicationEvents1Exception(className, message); }),
      pictures_(std::make_unique<Pictures>(*this)), sim_(*this, *pictures_, [this] { return TC->TabIndex(); }, guard_),
      windowMenu_(*this, [this](unsigned command) { Guarded([&] { WMSysCommand(command); }); }),
      frames_(*this, [this] { Guarded([this] { FinishFullscreen(); }); }),
      screenWatch_(*this, [this] { Guarded([this] { FitToScreen(); }); }), reader_(*this)
{
    // The Tahoma the pictures are drawn with is there before any control lays out a text:
    // a field keeps the glyphs of its first layout, and drawn later in another font those
    // come out as strokes (Windows, where the system's "Tahoma" may be any other face).
    EnsureTahoma();
    setupUi(this);
    setObjectName(QStringLiteral("mainFrm"));
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(11);
    setFont(font);
    FullScreenSwitch::ApplyRestoredFrame(*this, kDesignClient);

    // A field takes every character typed or pasted: no silent cut at Qt's 32767.
    for (QLineEdit* e : findChildren<QLineEdit*>())
        e->setMaxLength(std::numeric_limits<int>::max());

    // Labels size themselves to their captions.
    for (QLabel* l : Labels())
        l->adjustSize();
    FitBoxesToCaptions();
    const std::vector<QWidget*> panelControls = PanelControls();
    mirror_ = new PanelMirror(*TC, {panelControls.begin() + 2, panelControls.end()});   // not TC nor its tabs
    mirror_->Apply();
    StackPictures();
    MakeSidePanel();
    MakeHandLayout();

    PanelHider = new TTimer(5000, true, this);

    connect(&sim_, &Simulation::RunningChanged, this, [this](bool running) {
        SetLocked(running);
        startCaption_ = running ? StartCaption::Stop : StartCaption::Start;
        ShowStartCaption();
    });
    connect(&sim_, &Simulation::Drawn, this, [this] {
        for (TImage* im : {IM1, IM2, IM3})   // only what the tick changed
            im->Repaint(im->picture().TakeDamage());
        if (reader_.Describing())
            Describe({});
    });
    connect(&sim_, &Simulation::Interrupted, this, &TmainFrm::ShowPictures);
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

    const auto restore = [this] {
        if (btnRestore->isVisible() && btnRestore->isEnabled())
            btnRestore->click();
    };
    // The browser's own Escape (or gesture) that leaves its full screen restores the window as
    // "Återställ" does.
    page::OnFullScreenLeft(restore);
    // The browser's Back (a phone's back gesture) closes the panel lying over the pictures.
    page::OnBack([this] {
        if (hand_ && !fullScreen_ && PanelShown())
            Guarded([this] { HidePanel(); });
    });
    keys_ = std::make_unique<WindowKeys>(*this, WindowKeys::Actions{
        // Escape: for a hand it takes the panel away, as a drawer closes.
        .restore = [this, restore] {
            if (hand_ && !fullScreen_ && PanelShown())
                Guarded([this] { HidePanel(); });
            else
                restore();
        },
        .toggleFullscreen = Guard(&TmainFrm::ToggleFullscreen),
        .toggleSimulation = Guard(&TmainFrm::ToggleSimPause),
        .showPanel = Guard(&TmainFrm::ShowPanel),
        .windowMenu = [this] { PopupWindowMenu(mapToGlobal(QPoint(0, 0))); },
        .stepForward = Guard(&TmainFrm::StepForward),
        .stepBack = Guard(&TmainFrm::StepBack),
        .nextExample = Guard(&TmainFrm::NextExample),
        .copyPictures = Guard(&TmainFrm::CopyPictures),
        .lineWidth = [this](int width) { Guarded([&] { SetLineWidth(width); }); },
        .showKeys = Guard(&TmainFrm::ShowKeys),
        .previousExample = Guard(&TmainFrm::PreviousExample),
        .enterFullscreen = Guard(&TmainFrm::EnterFullscreen),
        .toggleLight = [this] { Guarded([&] { SetLightPictures(!light_); }); },
        .copyLink = Guard(&TmainFrm::CopyLink)});
    MakeTools();
    windowMenu_.AddLanguages(languages::All(), [this](const QString& code) { Guarded([&] { SetLanguage(code.toStdString()); }); });
    windowMenu_.Retranslate(languages::Current());
    wordsOf_ = languages::Current();
    UpdateKeys();
    ResolveSharedAccelerators();
    NameControls();
    reader_.NamePictures();

    // The side panel's auto-hide watches the mouse over the panel, its controls, the
    // pictures and the bars; not over the window itself, Panel1's bevel or btnRestore.
    for (QWidget* w : PanelControls()) {
        w->setMouseTracking(true);
        w->installEventFilter(this);
    }
    BindPictureEvents(true);
    FitToScreen();   // before the first picture is painted

    Guarded([this] { FormCreate(); });
    Guarded([this] { FitToPage(); });
}

TmainFrm::~TmainFrm() = default;

// ---- Start-up, the window menu, the error hook ---------------------------------------------

void TmainFrm::FormCreate()
{
    FirstFill(*this, sim_.Record(0), sim_.Record(1));
    sim_.SetFirstClockStep(50);
    About();
    AppendAboutEntry();
}

void TmainFrm::AppendAboutEntry() { windowMenu_.AppendAboutEntry(); }

void TmainFrm::About()
{
    ShowMessage(AboutPhrases());
    aboutShown_ = true;
}

void TmainFrm::ShowKeys()
{
    if (Running())
        ToggleSimPause();
    ShowMessage(KeysPhrases());
}

void TmainFrm::ShowMessage(const Phrases& lines)
{
    sim_.PicturesTaken();
    aboutShown_ = false;
    message_ = lines;
    const MessageLines shown = Texts(lines, languages::Tr);
    PaintMessage(*pictures_, shown);
    ShowPictures();
    Describe(shown);
}

void TmainFrm::WMSysCommand(unsigned command)
{
    if (command == cmdAbout) {
        if (Running())
            ToggleSimPause();
        About();
        return;
    }
    if (command == cmdClose) {
        if (Running())   // where the program outlives its window (a web page): no more ticks
            ToggleSimPause();
        close();
    }
}

void TmainFrm::ApplicationEvents1Exception(const std::string& className, const Phrase& message)
{
    try {
        if (Running())
            ToggleSimPause();
        ShowMessage(ErrorPhrases(className, message));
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

bool TmainFrm::Running() const { return sim_.Running(); }

void TmainFrm::SetLocked(bool locked)
{
    for (Field f : kLocked)
        Edit(f)->setEnabled(!locked);
    CLOCK->SetSelfPainted(locked);   // only the tick writes it now
}

// A failed start leaves every field open for the correction: the fields lock once it runs.
void TmainFrm::ToggleSimPause() { sim_.Toggle(); }

void TmainFrm::ShowStartCaption()
{
    if (startCaption_ == StartCaption::Stop)
        btnStartSim->setText(tr("Avbryt sim&ulering"));
    else if (startCaption_ == StartCaption::Start)
        btnStartSim->setText(tr("Starta sim&ulering"));
    ResolveSharedAccelerators();
}

void TmainFrm::ResolveSharedAccelerators()
{
    const auto labels = Labels();
    const auto buttons = PanelButtons();
    WindowKeys::ResolveSharedAccelerators({labels.begin(), labels.end()}, {buttons.begin(), buttons.end()});
}

void TmainFrm::TCChange()
{
    const int shown = TC->TabIndex() == 1 ? 1 : 0;
    CaptureWave(*this, sim_.Record(1 - shown));
    FillFields(*this, sim_.Record(shown));
}

void TmainFrm::cbSHOWClick()
{
    if (TC->TabIndex() == 0 || TC->TabIndex() == 1)
        sim_.Record(TC->TabIndex()).Show = cbSHOW->isChecked();
}

void TmainFrm::cbNClick()
{
    if (TC->TabIndex() == 0 || TC->TabIndex() == 1)
        sim_.Record(TC->TabIndex()).Points = cbN->isChecked();
}

void TmainFrm::PERFChange()
{
    sim_.SetClockStep(ReadClockStep(Text(Field::PERF)));
}

void TmainFrm::DrawWaves() { sim_.Tick(); }

// Stopped waves drawn again at the clock shown (new pictures, a new line width).
void TmainFrm::RedrawStoppedWaves() { sim_.Redraw(); }

// ---- What a screen reader says -----------------------------------------------------------

void TmainFrm::NameControls() { reader_.NameControls(); }

// A new message is announced.
void TmainFrm::Describe(const MessageLines& lines)
{
    if (const QString text = reader_.Describe(lines); !text.isEmpty()) {
        page::Announce(text.toStdString());
        Q_EMIT MessageShown(text);
    }
}

// ---- Full screen and the side panel ---------------------------------------------------------

void TmainFrm::ToggleFullscreen()
{
    if (fullScreen_)
        DoRestore();
    else
        GoFullscreen();
}

bool TmainFrm::PanelShown() const { return TC->isVisibleTo(this); }

// Enables the keys that act only while the side panel cannot be reached.
void TmainFrm::UpdateKeys() { keys_->Update(!TC->isVisibleTo(this), fullScreen_); }

void TmainFrm::GoFullscreen()
{
    if (hand_ && PanelShown())   // the drawer closes first, its entry of the history with it
        HidePanel();
    btnRestore->show();
    btnPanel_->hide();
    if (Running())
        ToggleSimPause();
    PanelHider->SetEnabled(false);
    panel_->RememberFocus();
    sidePanel_->hide();
    panel_->Shade(false);
    fullScreen_ = true;
    windowMenu_.RemoveAboutEntry();   // the borderless window has no window menu
    frames_.Enter();   // the pictures are made once the window has its size
}

void TmainFrm::FinishFullscreen()
{
    if (!fullScreen_)
        return;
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

// The pictures made anew for the window's new size, showing what they showed: the run goes
// on, stopped waves are drawn again at the clock shown, a message is painted again.
void TmainFrm::RemakeRestoredPictures()
{
    PlaceControls();
    const bool running = Running();
    if (running)
        ToggleSimPause();
    ReplacePictures();
    BindPictureEvents(true);
    if (running) {
        ToggleSimPause();
    } else if (sim_.ShowsWaves()) {
        RedrawStoppedWaves();
    } else if (!message_.empty()) {
        PaintMessage(*pictures_, Texts(message_, languages::Tr));
        ShowPictures();
    }
}

void TmainFrm::DoRestore()
{
    frames_.Cancel();
    if (Running())
        ToggleSimPause();
    btnRestore->hide();
    sidePanel_->setVisible(!hand_);   // for a hand the panel comes at a tap
    btnPanel_->setVisible(hand_);
    fullScreen_ = false;
    frames_.Restore(hand_ ? QGuiApplication::primaryScreen()->geometry().size() : fit_.client);
    PlaceControls();
    ReplacePictures();
    BindPictureEvents(true);
    PanelHider->SetEnabled(true);
    panel_->ReturnFocus();
    UpdateKeys();
    // The restored window always has its About entry, also when the start below fails.
    AppendAboutEntry();
    ToggleSimPause();
    // The screen, or the page, may have changed while the window filled it.
    if (hand_)
        LayOutRestored(false);
    FitToScreen();
}

std::int32_t TmainFrm::MinuteSecondStamp() const
{
    const QTime now = timeOfDay_();
    return now.minute() * 100 + now.second();
}

void TmainFrm::PanelHiderTimer()
{
    // For a hand the panel lies over the pictures until the user takes it away: a finger
    // reading it moves no mouse.
    if ((hand_ && !fullScreen_) || !TC->isVisibleTo(this) || !cbAutoHide->isChecked())
        return;
    HidePanel();
    HideStamp = MinuteSecondStamp();
}

void TmainFrm::TCMouseMove()
{
    PanelHider->SetEnabled(false);
    PanelHider->SetEnabled(true);
    // For a hand the panel comes only at a tap on its button: a finger on the pictures moves
    // the mouse too.
    if (hand_ || TC->isVisibleTo(this) || MinuteSecondStamp() == HideStamp)
        return;
    ShowPanel();
}

void TmainFrm::HidePanel()
{
    if (hand_ && !fullScreen_) {   // the panel lay over the pictures
        panel_->RememberFocus();
        setFocus();
        sidePanel_->hide();
        page::PanelOverPage(false);
        RetitlePanelButton();
        UpdateKeys();
        return;
    }
    panel_->Hide(frames_.PlacesWindows());
    PlaceControls();
    UpdateKeys();
}

void TmainFrm::ShowPanel()
{
    if (fullScreen_ || TC->isVisibleTo(this))
        return;
    if (hand_) {   // over the pictures; a field takes the keyboard (and brings the on-screen one) at a tap
        sidePanel_->show();
        page::PanelOverPage(true);
        RetitlePanelButton();
        UpdateKeys();
        return;
    }
    panel_->Show(frames_.PlacesWindows());
    PlaceControls();
    panel_->ReturnFocus();
    UpdateKeys();
}

} // namespace krusora
