// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's events beyond its handlers' signals: keys in the side panel's controls, the
// mouse over them and over the pictures, the window menu's keys and clicks, a new locale, and
// the platform's system-menu commands.
#include "mainWin.h"

#include "ui/controls/timer.h"
#include "ui/menu/window_keys.h"
#include "ui/languages/languages.h"
#include "ui/platform/locale_separators.h"
#include "ui/platform/system_menu.h"
#include "wave/numtext.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>

#include <algorithm>
#include <utility>

namespace krusora {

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
    case QEvent::MouseButtonPress:
        return mode_.Hand() && HandPress(watched);
    case QEvent::MouseButtonRelease:
        // The tap that took the panel away does nothing more: no value shown where it was.
        return std::exchange(dismissingTap_, false);
    case QEvent::ContextMenu:
        // The menu of the pictures on them and the bars; the fields keep their own menus.
        if (const auto shown = PicturesAndBars(); std::find(shown.begin(), shown.end(), watched) != shown.end()) {
            PopupPicturesMenu(static_cast<QContextMenuEvent*>(event)->globalPos());
            return true;
        }
        return false;
    default:
        return false;   // the control goes on with the event as usual
    }
}

// A finger's press, for a hand (true: taken). On the pictures beside the panel it takes the
// panel away, as a phone's drawer goes, and its release goes nowhere. On a field locked by the
// run it stops the run, and the field takes the finger as an open field does: the cursor
// where it touched, the on-screen keyboard at its release.
bool TmainFrm::HandPress(QObject* watched)
{
    dismissingTap_ = false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (PanelShown() && widget != TC && !TC->isAncestorOf(widget)) {
        Guarded([this] { panel_->Hide(); });
        dismissingTap_ = true;
        return true;
    }
    if (auto* field = qobject_cast<QLineEdit*>(widget); field && !field->isEnabled() && Running() && TC->isAncestorOf(field)) {
        Guarded([this] { StopSimulation(); });
        if (field->isEnabled())
            field->setFocus(Qt::MouseFocusReason);
    }
    return false;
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
        Guarded([&] { convert(fields_); });
}

// A key in a control of the side panel: typing is activity, so the panel stays while the
// user types. Alt with a letter that no control takes is no text: a field would otherwise
// insert it (true: swallowed).
bool TmainFrm::PanelKeyPress(QObject* watched, const QKeyEvent* key)
{
    if (!mode_.FullScreen() && PanelShown())
        Guarded([this] { panel_->NoteActivity(); });
    return WindowKeys::IsAltLetterInField(watched, *key);
}

// The Menu key and Shift+F10 open the menu of the pictures, where a control that has
// no menu of its own (a button, a box, the window) has the keyboard.
void TmainFrm::keyPressEvent(QKeyEvent* event)
{
    if (WindowKeys::OpensMenu(*event) && !qobject_cast<QLineEdit*>(QApplication::focusWidget())) {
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
    if (mode_.FullScreen())   // the borderless full-screen window has no window menu
        return;
    windowMenu_.Popup(globalPos);
}

void TmainFrm::PopupPicturesMenu(const QPoint& globalPos)
{
    if (mode_.FullScreen())   // nor a menu of its own: the tools are on their keys there
        return;
    windowMenu_.PopupOverPictures(globalPos);
}

void TmainFrm::PopupWindowMenuOverPictures() { PopupPicturesMenu(IM1->mapToGlobal(QPoint(8, 8))); }

void TmainFrm::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LocaleChange)
        SetSeparators(LocaleSeparators());
    // A translation installed or removed; once for a language shown anew, not again when the
    // posted change of a switch already made arrives (a message would be announced twice).
    if (event->type() == QEvent::LanguageChange && languages::Current() != wordsOf_)
        Guarded([this] { Retranslate(); });
    // A new layout direction (a right-to-left language chosen, or left again): the panel and
    // the pictures change sides at once; the fields, the run and the pictures stay as they are.
    if (event->type() == QEvent::LayoutDirectionChange && panel_) {
        panel_->Mirror();
        PlaceControls();
    }
    QWidget::changeEvent(event);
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

} // namespace krusora
