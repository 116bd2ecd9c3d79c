// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
// The keys beyond the design's, and the accelerators that two controls share.
#include "window_keys.h"

#include <QAbstractButton>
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
// and, like Qt's own repeats, never a shortcut (it goes on as a plain key), but for the steps
// of the clock.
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
        if (repeat && key->key() != Qt::Key_F7 && key->key() != Qt::Key_F8) {
            key->accept();
            return true;
        }
        return false;
    }

private:
    QHash<int, quint64> released_;
};

} // namespace

WindowKeys::WindowKeys(QWidget& window, const Actions& actions)
{
    // A key held down repeats; only the steps of the clock take the repeats. A switch taking
    // them would flip at the keyboard's rate for as long as the key is held (or, should a key
    // be left down in the X server by a tool that pressed it there and released it elsewhere,
    // for ever: F11 would make the window anew 25 times a second).
    qApp->installEventFilter(new HeldKeys(&window));
    auto bind = [&](const QKeySequence& key, const std::function<void()>& action, bool repeats = false) {
        auto* shortcut = new QShortcut(key, &window);
        shortcut->setAutoRepeat(repeats);
        QObject::connect(shortcut, &QShortcut::activated, &window, action);
        return shortcut;
    };
    bind(QKeySequence(Qt::Key_Escape), actions.restore);
    bind(QKeySequence(Qt::Key_F11), actions.toggleFullscreen);
    space_ = bind(QKeySequence(Qt::Key_Space), actions.toggleSimulation);
    const QKeySequence showPanel[] = {QKeySequence(Qt::Key_Tab), QKeySequence(Qt::SHIFT | Qt::Key_Backtab),
                                      QKeySequence(Qt::Key_F6)};
    for (int k = 0; k < 3; ++k)
        showPanel_[k] = bind(showPanel[k], actions.showPanel);
    bind(QKeySequence(Qt::ALT | Qt::Key_Space), actions.windowMenu);
    // Keys no field takes: they act wherever the keyboard is. A field takes Ctrl+C itself.
    bind(QKeySequence(Qt::Key_F8), actions.stepForward, true);
    bind(QKeySequence(Qt::Key_F7), actions.stepBack, true);
    bind(QKeySequence(Qt::Key_F9), actions.nextExample);
    bind(QKeySequence(Qt::CTRL | Qt::Key_C), actions.copyPictures);
    for (int width = 1; width <= 3; ++width)   // a field inserts nothing for Ctrl and a digit
        bind(QKeySequence(Qt::CTRL | (Qt::Key_0 + width)), [set = actions.lineWidth, width] { set(width); });
    bind(QKeySequence(Qt::CTRL | Qt::Key_L), actions.toggleLight);
    bind(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_L), actions.copyLink);
    bind(QKeySequence(Qt::Key_F1), actions.showKeys);
    // A presentation remote. A field takes B and the full stop as text before any shortcut.
    bind(QKeySequence(Qt::Key_PageDown), actions.nextExample);
    bind(QKeySequence(Qt::Key_PageUp), actions.previousExample);
    bind(QKeySequence(Qt::Key_F5), actions.enterFullscreen);
    bind(QKeySequence(Qt::SHIFT | Qt::Key_F5), actions.enterFullscreen);
    bind(QKeySequence(Qt::Key_B), actions.toggleSimulation);
    bind(QKeySequence(Qt::Key_Period), actions.toggleSimulation);
}

void WindowKeys::Update(bool panelHidden, bool fullScreen)
{
    space_->setEnabled(fullScreen || panelHidden);
    for (QShortcut* k : showPanel_)
        k->setEnabled(panelHidden && !fullScreen);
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
