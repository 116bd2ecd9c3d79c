// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window, TmainFrm: its fields are the controls of mainWin.ui, its methods the
// design's handlers. It composes the rooms that own the rest and routes the handlers to them:
// the run (Simulation), the side panel (SidePanel, PanelFields), the window's mode
// (WindowMode), the window menu and its keys, the teaching tools, what a screen reader is
// told, and a lesson's link (LessonSetup). Every handler runs inside one ErrorGuard, whose
// hook is ApplicationEvents1Exception.

#include "draw/picture.h"
#include "draw/screens.h"
#include "ui/accessibility/screen_reader.h"
#include "ui/errors/error_guard.h"
#include "ui/lesson/lesson_setup.h"
#include "ui/menu/window_keys.h"
#include "ui/menu/window_menu_control.h"
#include "ui/modes/window_mode.h"
#include "ui/panel/panel_fields.h"
#include "ui/panel/side_panel.h"
#include "ui/simulation/simulation.h"
#include "ui/tools/teaching_tools.h"
#include "ui_mainWin.h"
#include "wave/wave.h"

#include <QTime>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class QAction;
class QMenu;
class QPushButton;
class QScrollArea;

namespace krusora {

class TTimer;

class TmainFrm : public QWidget, private Ui::mainFrm {
    Q_OBJECT
public:
    static constexpr unsigned cmdAbout = WindowMenuControl::cmdAbout;
    static constexpr unsigned cmdClose = WindowMenuControl::cmdClose;

    explicit TmainFrm(QWidget* parent = nullptr);
    ~TmainFrm() override;

    // Handlers
    void FormCreate();
    void ToggleSimPause();
    void TCChange();
    void cbSHOWClick();
    void cbNClick();
    void PERFChange();
    void DrawWaves();
    void About();
    void WMSysCommand(unsigned command);
    // The message is shown in the language of the moment, and again in another once chosen.
    void ApplicationEvents1Exception(const std::string& className, const Phrase& message);
    void GoFullscreen();
    void DoRestore();
    void PanelHiderTimer() { panel_->HideTimerRanOut(); }
    void TCMouseMove() { panel_->PointerMoved(); }

    // For a teacher in front of a projector: F11 switches between full screen and restored,
    // a presentation remote's F5 (and Shift+F5) goes to full screen; B and the full stop start
    // and stop where no field takes a letter.
    void ToggleFullscreen();
    void EnterFullscreen();
    // The keys and what they do as a message screen (F1, "Tangenter"), stopping the simulation
    // as About does; its lines, with the keys as the actions carry them.
    void ShowKeys();
    Phrases KeysScreen() const;

    // The tools for teaching (tools/teaching_tools.h): light pictures and the curves' width
    // as a link sets them; the curves 1 pixel wide, the design's drawing, at every start.
    TeachingTools& Tools() const { return *tools_; }
    void StepForward() { tools_->StepForward(); }
    void StepBack() { tools_->StepBack(); }
    void SetLightPictures(bool light) { tools_->SetLightPictures(light); }
    bool LightPictures() const { return tools_->LightPictures(); }
    void SetLineWidth(int width) { tools_->SetLineWidth(width); }
    int LineWidth() const { return sim_.LineWidth(); }

    // A lesson in a link (lesson/lesson_setup.h): the program opened with one (from its
    // command line, or the page's address) takes its setup, and shows what it could not take
    // in the middle picture.
    LessonSetup& Lesson() const { return *lesson_; }
    void OpenLink(const std::string& link) { Guarded([&] { lesson_->OpenLink(link); }); }
    std::string LinkText() const { return lesson_->LinkText(); }
    // The wave records, and the side panel's fields and boxes as the wave model reads them.
    const TWave& WaveRecord(int index) const { return sim_.Record(index); }
    PanelFields& Fields() { return fields_; }

    // The language a teacher chose in the window menu ("Språk"), by its code, or empty where
    // the user's own stands; a copied link carries a chosen one. Setting it shows it at once.
    std::string Language() const { return chosenLanguage_; }
    void SetLanguage(const std::string& code);

    // For tests and the window menu.
    bool Running() const { return sim_.Running(); }
    bool PanelShown() const { return panel_->Shown(); }
    bool FullScreen() const { return mode_.FullScreen(); }
    int AboutEntries() const { return windowMenu_.AboutEntry() ? 1 : 0; }
    QMenu* WindowMenu() const { return windowMenu_.Menu(); }
    TTimer* WaveUpdaterTimer() const { return sim_.Timer(); }
    TTimer* PanelHiderTimerObject() const { return panel_->HideTimer(); }
    std::int32_t ClockStepValue() const { return sim_.ClockStep(); }
    std::int32_t HideStampValue() const { return panel_->HideStamp(); }
    // The controls themselves, for tests: a renamed control breaks their build.
    const Ui::mainFrm& Controls() const { return *this; }
    // Whether the window system lets the program place its window (not so on Wayland): where
    // it does not, full screen is the compositor's full-screen window, and the hidden side
    // panel leaves a black area instead of moving the window. Read from the platform; tests
    // set it.
    bool PlacesWindows() const { return mode_.Frames().PlacesWindows(); }
    // The restored window's client area for the screen it is on (the design's where that
    // fits), and the side panel's scrolling area around TC.
    const RestoredFit& Fit() const { return mode_.Fit(); }
    QScrollArea* PanelArea() const { return panel_->Area(); }
    void SetPlacesWindows(bool places) { mode_.Frames().SetPlacesWindows(places); }
    // The layout for a hand (a touch screen's, or a page too small for the design's window):
    // the page decides in a browser; tests set it.
    void SetHandLayout(bool hand);
    bool HandLayout() const { return mode_.HandLayout(); }
    QPushButton* PanelButton() const { return panel_->HandButton(); }
    QPushButton* HandStartButton() const { return panel_->HandStartButton(); }
    // The time of day that stamps a hide of the side panel; tests set a clock of their own.
    void SetTimeOfDay(std::function<QTime()> clock) { panel_->SetTimeOfDay(std::move(clock)); }
    Picture& PictureOf(int index);   // 1, 2, 3

Q_SIGNALS:
    // A message screen appeared, with its text; it is announced to screen readers.
    void MessageShown(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool nativeEvent(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    class Pictures;
    void Guarded(const std::function<void()>& handler) { guard_.Run(handler); }
    // A handler of the window's as a guarded slot.
    template <class F>
    auto Guard(F handler)
    {
        return guard_([this, handler] { (this->*handler)(); });
    }

    std::array<QWidget*, 7> PicturesAndBars() const;   // IM1..IM3, Shape1..Shape4
    void SetLocked(bool locked);
    // Through ToggleSimPause, the one way in and out of a run.
    void StopSimulation();
    void ShowPictures();
    void StackPictures();
    void ReplacePictures();
    void BindPictureEvents(bool mouseMoves);
    void AppendAboutEntry();
    void PlaceControls();
    void PlaceForHand(const std::function<void(QWidget*, const QRect&)>& place);
    void ShowStartCaption();
    // Every text the code sets, in the language of the moment (the .ui's are retranslateUi's).
    void Retranslate();
    void RetranslateMessage();
    void ResolveSharedAccelerators();
    // The panel shown or hidden: the window laid out anew, the keys for the panel's state.
    void PanelShownChanged();
    // The panel's place for the window's mode.
    void PlacePanelForMode();
    void FinishFullscreen();
    void RemakeFullscreenPictures();
    void FollowPage();
    void LayOutRestored(bool entering);
    void SizeHandPanel(QSize page);
    void FollowHandPanel();
    void FitCaptions();
    void FitToScreen();
    void RemakeRestoredPictures();
    // Once the events of the moment are through: pictures made anew where the window's size
    // came from outside (a script's or a window manager's resize) and they no longer fit.
    void FollowSize();
    void FollowOutsideSize();
    void UpdateKeys();
    void NameControls();
    void Describe(const MessageLines& lines);
    // A message screen of the program's own, announced; the pictures show no waves until a start.
    void ShowMessage(const Phrases& lines);
    void PopupWindowMenu(const QPoint& globalPos);
    void PopupWindowMenuOverPictures();
    void PopupPicturesMenu(const QPoint& globalPos);
    void RedrawStoppedWaves();
    void ConvertOnEnter(QObject* watched, const QKeyEvent* key);
    bool PanelKeyPress(QObject* watched, const QKeyEvent* key);
    bool HandPress(QObject* watched);

    ErrorGuard guard_;
    PanelFields fields_;
    std::unique_ptr<Pictures> pictures_;
    Simulation sim_;
    WindowMenuControl windowMenu_;
    WindowMode mode_;
    std::unique_ptr<SidePanel> panel_;   // made on the controls of the .ui
    bool aboutShown_ = false;            // the start screen, About, is what the pictures show
    ScreenReader reader_;
    std::unique_ptr<WindowKeys> keys_;
    std::unique_ptr<TeachingTools> tools_;
    std::unique_ptr<LessonSetup> lesson_;
    // The window's own actions: F11, F5 and Shift+F5, B and the full stop.
    QAction* toggleFullScreen_ = nullptr;
    QAction* enterFullScreen_ = nullptr;
    QAction* startStop_ = nullptr;
    bool keysShown_ = false;        // the keys screen is the message shown
    QSize picturesFor_;             // the picture panel's size the pictures were made for
    bool followPending_ = false;    // FollowOutsideSize is on its way
    bool dismissingTap_ = false;    // a press took the hand's panel away: its release goes nowhere
    // The start button's caption: the design's until the first start, then what it does now.
    enum class StartCaption { Design, Start, Stop } startCaption_ = StartCaption::Design;
    Phrases message_;               // the message screen shown, for another language or size
    std::string chosenLanguage_;
    QString wordsOf_ = QStringLiteral("sv");   // the language of the words shown
};

} // namespace krusora
