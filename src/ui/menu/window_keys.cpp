// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's own keys, held keys, and the accelerators that two controls share.
#include "window_keys.h"

#include "ui/menu/key_action.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QShortcut>

namespace krusora {

namespace {

// A held key repeats as a release and a press of one time stamp. Qt marks the pair a repeat
// only when the press is already queued as it reads the release, which fails just after a new
// native window has taken the keyboard (every switch of frame): such a press would reach the
// shortcuts as a new one. Here a press with its key's last release's time stamp is a repeat,
// and, like Qt's own repeats, never a shortcut (it goes on as a plain key), but for the keys
// of the actions that repeat (the steps of the clock).
class HeldKeys : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyRelease && event->type() != QEvent::ShortcutOverride)
            return QObject::eventFilter(watched, event);
        auto* key = static_cast<QKeyEvent*>(event);
        if (event->type() == QEvent::KeyRelease) {
            if (watched->isWindowType())   // once per release, where it enters
                released_[key->key()] = key->timestamp();
            return false;
        }
        const bool repeat = key->isAutoRepeat() || (key->timestamp() != 0 && released_.value(key->key(), 0) == key->timestamp());
        if (repeat && !RepeatingKey(watched, *key)) {
            key->accept();
            return true;
        }
        return false;
    }

private:
    // A key of an enabled action of the window's that repeats.
    static bool RepeatingKey(QObject* watched, const QKeyEvent& key)
    {
        const QWidget* widget = qobject_cast<QWidget*>(watched);
        const QWidget* window = widget ? widget->window() : nullptr;
        const QKeySequence pressed(key.keyCombination());
        for (const QAction* a : window ? window->actions() : QList<QAction*>())
            if (a->autoRepeat() && a->isEnabled() && a->shortcuts().contains(pressed))
                return true;
        return false;
    }

    QHash<int, quint64> released_;
};

} // namespace

WindowKeys::WindowKeys(QWidget& window, const Actions& actions)
{
    // A key held down repeats; only the actions that repeat take the repeats. A switch taking
    // them would flip at the keyboard's rate for as long as the key is held (or, should a key
    // be left down in the X server by a tool that pressed it there and released it elsewhere,
    // for ever: F11 would make the window anew 25 times a second).
    qApp->installEventFilter(new HeldKeys(&window));
    auto bind = [&](const QKeySequence& key, const std::function<void()>& action) {
        auto* shortcut = new QShortcut(key, &window);
        shortcut->setAutoRepeat(false);
        QObject::connect(shortcut, &QShortcut::activated, &window, action);
        return shortcut;
    };
    restore_ = bind(QKeySequence(Qt::Key_Escape), actions.restore);
    space_ = bind(QKeySequence(Qt::Key_Space), actions.toggleSimulation);
    const QKeySequence showPanel[] = {QKeySequence(Qt::Key_Tab), QKeySequence(Qt::SHIFT | Qt::Key_Backtab),
                                      QKeySequence(Qt::Key_F6)};
    for (int k = 0; k < 3; ++k)
        showPanel_[k] = bind(showPanel[k], actions.showPanel);
    bind(QKeySequence(Qt::ALT | Qt::Key_Space), actions.windowMenu);
}

void WindowKeys::Update(bool panelHidden, bool fullScreen)
{
    space_->setEnabled(fullScreen || panelHidden);
    for (QShortcut* k : showPanel_)
        k->setEnabled(panelHidden && !fullScreen);
}

void WindowKeys::NameKeys(KeyNames& names) const
{
    names.space = KeyText(space_->key());
    names.restore = KeyText(restore_->key());
    names.showPanel = {KeyText(showPanel_[0]->key()), KeyText(showPanel_[2]->key())};   // Tab, F6
    names.menu = {KeyText(QKeySequence(Qt::Key_Menu)), KeyText(QKeySequence(Qt::SHIFT | Qt::Key_F10))};
}

bool WindowKeys::OpensMenu(const QKeyEvent& key)
{
    return key.key() == Qt::Key_Menu || (key.key() == Qt::Key_F10 && key.modifiers() == Qt::ShiftModifier);
}

bool WindowKeys::IsAltLetterInField(const QObject* watched, const QKeyEvent& key)
{
    const bool alt = key.modifiers().testFlag(Qt::AltModifier) && !key.modifiers().testFlag(Qt::ControlModifier);
    return alt && qobject_cast<const QLineEdit*>(watched) && !key.text().isEmpty() && key.text().at(0).isPrint();
}

void WindowKeys::ResolveSharedAccelerators(const QList<QLabel*>& labels, const QList<QAbstractButton*>& buttons)
{
    QList<QKeySequence> taken;
    for (const QLabel* l : labels)
        taken.append(QKeySequence::mnemonic(l->text()));
    for (QAbstractButton* b : buttons) {
        const QKeySequence key = QKeySequence::mnemonic(b->text());
        b->setShortcut(taken.contains(key) ? QKeySequence() : key);
        taken.append(key);
    }
}

} // namespace krusora
