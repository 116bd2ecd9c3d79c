// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's start-up, its handlers in the design's steps, and the error hook.
#include "mainWin.h"

#include "draw/screens.h"
#include "draw/tahoma.h"
#include "ui/languages/languages.h"
#include "ui/menu/key_action.h"
#include "ui/page/host_page.h"
#include "ui/platform/system_menu.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>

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
      fields_(Controls()), pictures_(std::make_unique<Pictures>(*this)),
      sim_(fields_, *pictures_, [this] { return TC->TabIndex(); }, guard_),
      windowMenu_(*this, [this](unsigned command) { Guarded([&] { WMSysCommand(command); }); }),
      mode_(*this, [this] { Guarded([this] { FinishFullscreen(); }); }, [this] { Guarded([this] { FitToScreen(); }); }),
      reader_(*this)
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

    StackPictures();
    picturesFor_ = Panel1->size();
    panel_ = std::make_unique<SidePanel>(*this, Controls(), [this] { return PlacesWindows(); }, guard_);
    FitCaptions();
    panel_->Mirror();
    connect(panel_.get(), &SidePanel::ShownChanged, this, &TmainFrm::PanelShownChanged);
    if (page::InBrowser()) {   // the page decides the layout, and may change its mind
        connect(QGuiApplication::primaryScreen(), &QScreen::geometryChanged, this,
                [this] { Guarded([this] { FollowPage(); }); });
    }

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
        if (mode_.Hand() && PanelShown())
            Guarded([this] { panel_->Hide(); });
    });
    keys_ = std::make_unique<WindowKeys>(*this, WindowKeys::Actions{
        // Escape: for a hand it takes the panel away, as a drawer closes.
        .restore = [this, restore] {
            if (mode_.Hand() && PanelShown())
                Guarded([this] { panel_->Hide(); });
            else
                restore();
        },
        .toggleSimulation = Guard(&TmainFrm::ToggleSimPause),
        .showPanel = guard_([this] { panel_->Show(); }),
        .windowMenu = [this] { PopupWindowMenu(mapToGlobal(QPoint(0, 0))); }});
    toggleFullScreen_ = AddKeyAction(*this, {Qt::Key_F11}, Guard(&TmainFrm::ToggleFullscreen));
    enterFullScreen_ = AddKeyAction(*this, {Qt::Key_F5, Qt::SHIFT | Qt::Key_F5}, Guard(&TmainFrm::EnterFullscreen));
    startStop_ = AddKeyAction(*this, {Qt::Key_B, Qt::Key_Period}, Guard(&TmainFrm::ToggleSimPause));
    tools_ = std::make_unique<TeachingTools>(*this, Controls(), sim_, fields_, guard_,
                                             TeachingTools::Window{.toggleRun = [this] { ToggleSimPause(); },
                                                                   .fillExample = [this](int k) { lesson_->FillExample(k); },
                                                                   .showKeys = [this] { ShowKeys(); },
                                                                   .copyLink = [this] { lesson_->CopyLink(); }});
    lesson_ = std::make_unique<LessonSetup>(
        fields_, *TC, sim_, *tools_,
        LessonSetup::Window{.language = [this] { return chosenLanguage_; },
                            .setLanguage = [this](const std::string& code) { SetLanguage(code); },
                            .showMessage = [this](const Phrases& lines) { ShowMessage(lines); },   // stays until a start
                            .start = [this] { ToggleSimPause(); }});
    windowMenu_.AddTools(tools_->MenuActions());
    windowMenu_.AddLanguages(languages::All(), [this](const QString& code) { Guarded([&] { SetLanguage(code.toStdString()); }); });
    windowMenu_.Retranslate(languages::Current());
    wordsOf_ = languages::Current();
    UpdateKeys();
    ResolveSharedAccelerators();
    NameControls();
    reader_.NamePictures();

    // The side panel's auto-hide watches the mouse over the panel, its controls, the
    // pictures and the bars; not over the window itself, Panel1's bevel or btnRestore.
    for (QWidget* w : panel_->Controls()) {
        w->setMouseTracking(true);
        w->installEventFilter(this);
    }
    BindPictureEvents(true);
    FitToScreen();   // before the first picture is painted

    Guarded([this] { FormCreate(); });
    Guarded([this] { FollowPage(); });
}

TmainFrm::~TmainFrm() = default;

// ---- Start-up, the window menu, the error hook ---------------------------------------------

void TmainFrm::FormCreate()
{
    FirstFill(fields_, sim_.Record(0), sim_.Record(1));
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
    StopSimulation();
    ShowMessage(KeysScreen());
    keysShown_ = true;
}

Phrases TmainFrm::KeysScreen() const
{
    KeyNames names;
    keys_->NameKeys(names);
    tools_->NameKeys(names);
    // Qt writes the full stop as the character itself, which reads as punctuation in a line.
    for (const QKeySequence& key : startStop_->shortcuts())
        names.startStop.push_back(key == QKeySequence(Qt::Key_Period) ? Phrase(KRUSORA_TR("Screens", "punkt"))
                                                                       : Phrase(KeyText(key)));
    names.toggleFullScreen = KeyText(toggleFullScreen_);
    names.enterFullScreen = KeyText(enterFullScreen_);
    return KeysPhrases(names);
}

void TmainFrm::ShowMessage(const Phrases& lines)
{
    sim_.PicturesTaken();
    aboutShown_ = false;
    keysShown_ = false;
    message_ = lines;
    const MessageLines shown = Texts(lines, languages::Tr);
    PaintMessage(*pictures_, shown);
    ShowPictures();
    Describe(shown);
}

void TmainFrm::WMSysCommand(unsigned command)
{
    if (command == cmdAbout) {
        StopSimulation();
        About();
        return;
    }
    if (command == cmdClose) {
        StopSimulation();   // where the program outlives its window (a web page): no more ticks
        close();
    }
}

void TmainFrm::ApplicationEvents1Exception(const std::string& className, const Phrase& message)
{
    try {
        StopSimulation();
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

void TmainFrm::SetLocked(bool locked)
{
    for (Field f : kLocked)
        fields_.Edit(f)->setEnabled(!locked);
    CLOCK->SetSelfPainted(locked);   // only the tick writes it now
}

// A failed start leaves every field open for the correction: the fields lock once it runs.
void TmainFrm::ToggleSimPause() { sim_.Toggle(); }

void TmainFrm::StopSimulation()
{
    if (Running())
        ToggleSimPause();
}

void TmainFrm::ShowStartCaption()
{
    if (startCaption_ == StartCaption::Stop)
        btnStartSim->setText(tr("Avbryt sim&ulering"));
    else if (startCaption_ == StartCaption::Start)
        btnStartSim->setText(tr("Starta sim&ulering"));
    ResolveSharedAccelerators();
    panel_->RetitleHandButtons();
    if (mode_.Hand())
        PlaceControls();   // the copy's caption is as wide as the button's
}

void TmainFrm::ResolveSharedAccelerators()
{
    const auto labels = panel_->Labels();
    const auto buttons = panel_->Buttons();
    WindowKeys::ResolveSharedAccelerators({labels.begin(), labels.end()}, {buttons.begin(), buttons.end()});
}

void TmainFrm::TCChange()
{
    const int shown = TC->TabIndex() == 1 ? 1 : 0;
    CaptureWave(fields_, sim_.Record(1 - shown));
    FillFields(fields_, sim_.Record(shown));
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
    sim_.SetClockStep(ReadClockStep(fields_.Text(Field::PERF)));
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
    if (mode_.FullScreen())
        DoRestore();
    else
        GoFullscreen();
}

void TmainFrm::EnterFullscreen()
{
    if (!mode_.FullScreen())
        GoFullscreen();
}

// Enables the keys that act only while the side panel cannot be reached.
void TmainFrm::UpdateKeys() { keys_->Update(!PanelShown(), mode_.FullScreen()); }

void TmainFrm::PanelShownChanged()
{
    if (mode_.Hand()) {
        panel_->RetitleHandButtons();
        FollowHandPanel();
    } else {
        PlaceControls();
    }
    UpdateKeys();
}

void TmainFrm::PlacePanelForMode()
{
    using Placement = SidePanel::Placement;
    panel_->SetPlacement(mode_.FullScreen() ? Placement::Away : mode_.Hand() ? Placement::Over : Placement::Beside);
}

void TmainFrm::GoFullscreen()
{
    if (mode_.HandLayout() && PanelShown())   // the drawer closes first, its entry of the history with it
        panel_->Hide();
    btnRestore->show();
    panel_->ShowHandButtons(false);
    StopSimulation();
    panel_->SetCountingDown(false);
    panel_->RememberFocus();
    panel_->Area()->hide();
    panel_->Shade(false);
    mode_.EnterFullScreen();
    PlacePanelForMode();
    windowMenu_.RemoveAboutEntry();   // the borderless window has no window menu
    mode_.Frames().Enter();   // the pictures are made once the window has its size
}

void TmainFrm::FinishFullscreen()
{
    if (!mode_.FullScreen())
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
    StopSimulation();
    ReplacePictures();
    BindPictureEvents(false);
    ToggleSimPause();
}

// The pictures made anew for the window's new size, showing what they showed: the run goes
// on, stopped waves are drawn again at the clock shown, a message is painted again. Also in
// full screen, sized from outside: there the pictures take no mouse moves.
void TmainFrm::RemakeRestoredPictures()
{
    PlaceControls();
    const bool running = Running();
    if (running)
        ToggleSimPause();
    ReplacePictures();
    BindPictureEvents(!mode_.FullScreen());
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
    mode_.Frames().Cancel();
    StopSimulation();
    btnRestore->hide();
    const bool hand = mode_.HandLayout();
    panel_->Area()->setVisible(!hand);   // for a hand the panel comes at a tap
    panel_->ShowHandButtons(hand);
    mode_.Restore();
    PlacePanelForMode();
    mode_.Frames().Restore(hand ? QGuiApplication::primaryScreen()->geometry().size() : mode_.Fit().client);
    PlaceControls();
    ReplacePictures();
    BindPictureEvents(true);
    panel_->SetCountingDown(true);
    panel_->ReturnFocus();
    UpdateKeys();
    // The restored window always has its About entry, also when the start below fails.
    AppendAboutEntry();
    ToggleSimPause();
    // The screen, or the page, may have changed while the window filled it.
    if (hand)
        LayOutRestored(false);
    FitToScreen();
}

} // namespace krusora
