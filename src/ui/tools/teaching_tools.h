// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tools for teaching, each an action with its key, for the window menu and the keys
// screen alike: one step of the clock forward or back while stopped (F8, F7, held down they
// repeat); the ready-made examples, filled in and started (F9 and a remote's PageDown the
// next, PageUp the one before); the three pictures onto the clipboard (Ctrl+C where no field
// takes it) and the link to the setup (Ctrl+Shift+L); the curves 1, 2 or 3 pixels wide
// (Ctrl+1, Ctrl+2, Ctrl+3); light pictures for a bright room (Ctrl+L); the keys screen (F1).
// And a left click on a picture shows the place and the height of its wave there, until the
// pointer moves away. None of them changes what the design draws or writes; each goes through
// the design's own start, tick and stop.

#include "draw/screens.h"

#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointer>

#include <cstddef>
#include <functional>

class QAction;
class QActionGroup;
class QImage;
class QLabel;
class QMenu;
class QWidget;

namespace Ui {
class mainFrm;
}

namespace krusora {

class ErrorGuard;
class FormFields;
class Simulation;
class TImage;

class TeachingTools : public QObject {
    Q_OBJECT
public:
    // What the tools ask of the window: the start and stop, an example filled into the panel
    // (not started), the keys screen and the link copied.
    struct Window {
        std::function<void()> toggleRun;
        std::function<void(int)> fillExample;
        std::function<void()> showKeys, copyLink;
    };
    // `ui`: the window's controls, read afresh (the pictures are made anew at every change of
    // frame); the actions' keys act wherever the keyboard is in `window`.
    TeachingTools(QWidget& window, const Ui::mainFrm& ui, Simulation& sim, const FormFields& fields,
                  const ErrorGuard& guard, Window hooks);
    ~TeachingTools() override;

    // The tools in the menu's order; a null action is a separator.
    QList<QAction*> MenuActions() const;
    // The captions in the language shown; the keys are the actions' own.
    void Retranslate();
    // The keys the keys screen names for the tools.
    void NameKeys(KeyNames& names) const;

    void StepForward();
    void StepBack();
    void ShowExample(std::size_t index);
    void NextExample();
    void PreviousExample();
    // The example last filled in (its index), or -1; the next is the one after it.
    int Example() const { return anyExampleShown_ ? static_cast<int>(shownExample_) : -1; }
    void NoteExample(int index);

    void SetLineWidth(int width);
    void SetLightPictures(bool light);
    bool LightPictures() const { return light_; }

    // The three pictures with the bars between them, at device pixels, as shown.
    QImage PicturesImage();
    void CopyPictures();

    // New pictures: each gets its click and the light or dark look.
    void BindPictures();
    const QLabel* ValueTip() const { return valueTip_; }
    void HideValue();

private:
    void ShowValueAt(TImage* picture, const QPoint& pos);

    QWidget& window_;
    const Ui::mainFrm& ui_;
    Simulation& sim_;
    const FormFields& fields_;
    Window hooks_;
    QAction *forward_, *back_, *next_, *previous_, *copy_, *link_, *lightAction_, *keys_;
    QMenu *examples_, *widths_;
    QActionGroup* lineWidths_;
    std::size_t nextExample_ = 0;    // F9's next
    std::size_t shownExample_ = 0;   // PageUp's is the one before it
    bool anyExampleShown_ = false;
    bool light_ = false;
    QLabel* valueTip_;               // the value at a clicked point, beside the pointer
    QPointer<TImage> valueAt_;       // and the picture and point it belongs to
    QPoint valuePoint_;
    bool tracked_ = false;           // whether that picture followed the pointer before
};

} // namespace krusora
