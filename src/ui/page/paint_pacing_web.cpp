// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
// Widgets painted once a display frame. Qt paints a window's dirty widgets as soon as its event
// loop comes round, and the simulation's ticks (a hundred a second) come round more often than
// a browser shows frames (sixty, or fewer on a slow device): every paint between two frames
// was work no one saw. Here a window's paint waits for the browser's next frame, through
// the window's own update request, which the platform delivers there; the flush of that paint
// goes into the canvas in the same frame. The widgets are painted as before, just less often.
#include "paint_pacing.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <vector>

namespace krusora::page {

namespace {

class FramePacedPaints : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        if (event->type() != QEvent::UpdateRequest || painting_)
            return false;
        std::erase_if(waiting_, [](const Waiting& w) { return !w.window || !w.widget; });
        if (receiver->isWidgetType()) {
            // A window's widgets to paint: at the next frame, if the platform can say when.
            auto* widget = static_cast<QWidget*>(receiver);
            QWindow* window = widget->isWindow() ? widget->windowHandle() : nullptr;
            if (!window || !window->handle())
                return false;
            if (Find(window) == waiting_.end())
                waiting_.push_back({window, widget});
            window->requestUpdate();
            return true;
        }
        // The frame: the widgets that changed, not the window's whole repaint, which is what a
        // widget window makes of its update request.
        const auto at = Find(receiver);
        if (at == waiting_.end())
            return false;
        const QPointer<QWidget> widget = at->widget;
        waiting_.erase(at);
        painting_ = true;
        QEvent update(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(widget, &update);
        painting_ = false;
        return true;
    }

private:
    struct Waiting {
        QPointer<QWindow> window;
        QPointer<QWidget> widget;
    };
    std::vector<Waiting> waiting_;   // windows whose widgets paint at the next frame
    bool painting_ = false;

    std::vector<Waiting>::iterator Find(const QObject* window)
    {
        return std::find_if(waiting_.begin(), waiting_.end(), [&](const Waiting& w) { return w.window == window; });
    }
};

} // namespace

void PacePaintsToFrames()
{
    qApp->installEventFilter(new FramePacedPaints(qApp));
}

} // namespace krusora::page
