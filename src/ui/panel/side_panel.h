// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The side panel, TC, as the window shows it: in a scrolling area of its own width, beside
// the pictures or (for a hand) over them, or away (full screen). It hides itself five seconds
// after the last activity over it where its box says so, comes back as the pointer moves over
// the window, keeps the control that had the keyboard for its return, mirrors itself for a
// right-to-left reader and is drawn larger for a finger.

#include "ui/panel/panel_hiding.h"
#include "ui/panel/panel_mirror.h"
#include "ui/panel/panel_zoom.h"

#include <QObject>
#include <QTime>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QAbstractButton;
class QFont;
class QLabel;
class QPushButton;
class QScrollArea;
class QWidget;

namespace Ui {
class mainFrm;
}

namespace krusora {

class ErrorGuard;
class TTimer;

class SidePanel : public QObject {
    Q_OBJECT
public:
    enum class Placement { Beside, Over, Away };

    // `ui`: the window's controls, TC among them, made by setupUi on `window`. Where the window
    // system lets the program place its window (`placesWindows`), the hidden panel's width
    // comes off the window; elsewhere its area goes black. Handlers run inside `guard`.
    SidePanel(QWidget& window, const Ui::mainFrm& ui, std::function<bool()> placesWindows, const ErrorGuard& guard);
    ~SidePanel() override;

    // The panel's controls by kind, each list in the panel's order of creation.
    std::array<QLabel*, 12> Labels() const;
    std::array<QAbstractButton*, 7> Buttons() const;
    std::vector<QWidget*> Controls() const;   // TC, its tab bar and its 33 children

    QScrollArea* Area() const { return area_; }
    bool Shown() const;
    Placement Where() const { return placement_; }
    // Only the place: the window shows, hides and sizes the area as it lays itself out.
    void SetPlacement(Placement placement) { placement_ = placement; }

    // Away, or shown already: nothing. Beside: the window widens (or the black area fills);
    // the keyboard returns to the control that had it. Over: it lies over the pictures.
    void Show();
    void Hide();
    // Typing in a control of the panel, or a pointer over the window: the five seconds start
    // again; a pointer brings the hidden panel back beside the pictures, but not in the second
    // it hid itself in.
    void NoteActivity();
    void PointerMoved();
    // The five seconds ran out: beside the pictures, shown and with its box checked, it hides.
    void HideTimerRanOut();
    // The countdown runs (not in full screen).
    void SetCountingDown(bool on);
    TTimer* HideTimer() const { return hideTimer_; }
    // The minute and second of the last hide, as mmss.
    std::int32_t HideStamp() const { return hideStamp_; }
    void SetTimeOfDay(std::function<QTime()> clock) { timeOfDay_ = std::move(clock); }

    void RememberFocus() { hiding_.RememberFocus(); }
    void ReturnFocus() { hiding_.ReturnFocus(); }
    void Shade(bool shade) { hiding_.Shade(shade); }
    bool Narrowed() const { return hiding_.Narrowed(); }   // the hidden panel's width came off the window

    // The panel's fields moved with it (a new layout, a scroll): the input an on-screen
    // keyboard or an input method types through follows the one with the keyboard (Qt places
    // it anew only where that field itself moves).
    void FieldsMoved() const;
    // The area `height` high, as wide as the panel and its scroll bar where it scrolls.
    void Size(bool scrolls, int height);
    int ScrollBarWidth() const;

    // The panel drawn `factor` times the design's size, its controls mirrored as the
    // direction asks; and mirrored anew for a new direction.
    void Zoom(double factor);
    double ZoomFactor() const { return zoom_->Factor(); }
    void Mirror() { mirror_->Apply(); }
    // A box keeps its caption whole in every language and style: where the caption needs more
    // than the design's 153 pixels, the box grows towards the panel's edge; the design's own
    // captions keep the design's width. Fitted at the design's size.
    void FitBoxesToCaptions(bool designWords);

    // The panel laid out for a hand (or back to the design's): a finger drags it, the hand's
    // buttons show in the panel's `font`, and the auto-hide box, which means nothing where the
    // panel lies over the pictures, is left out.
    void SetForHand(bool hand, const QFont& font);
    // A hand's buttons, on the window over the pictures: "Visa panelen" / "Dölj panelen", its
    // way to the panel, and the start button's copy, so that a run is started and stopped
    // wherever the panel is scrolled, or while it is away. The copy has no Alt letter: the
    // panel's button keeps its key.
    QPushButton* HandButton() const { return handButton_; }
    QPushButton* HandStartButton() const { return handStart_; }
    void ShowHandButtons(bool shown);
    // Their captions for the panel's state and the start button's.
    void RetitleHandButtons();

Q_SIGNALS:
    void ShownChanged(bool shown);

private:
    std::int32_t MinuteSecondStamp() const;
    // A finger drags the panel up and down (a tap still reaches the control under it).
    void SetFingerDrag(bool on);

    QWidget& window_;
    const Ui::mainFrm& ui_;
    std::function<bool()> placesWindows_;
    QScrollArea* area_;
    PanelHiding hiding_;
    PanelMirror* mirror_;              // TC owns it
    std::unique_ptr<PanelZoom> zoom_;
    QPushButton* handButton_;
    QPushButton* handStart_;
    TTimer* hideTimer_;                // PanelHider
    std::int32_t hideStamp_ = 0;       // HideStamp
    std::function<QTime()> timeOfDay_ = &QTime::currentTime;
    Placement placement_ = Placement::Beside;
};

} // namespace krusora
