// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
// The browser: the Fullscreen API for the whole page (Qt's wasm platform only fills its canvas),
// with Safari's prefixed names where the standard ones are missing.
#include "host_page.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <emscripten/bind.h>
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>
#include <emscripten/val.h>

#include <utility>

namespace {

EM_JS(int, krusora_enter_full_screen, (), {
    const root = document.documentElement;
    const request = root.requestFullscreen || root.webkitRequestFullscreen;
    if (!request || !(document.fullscreenEnabled || document.webkitFullscreenEnabled))
        return 0;
    // A refusal (no key or click being handled, a frame without permission) leaves the page as
    // it is: the window still fills the page.
    const asked = request.call(root, { navigationUI: 'hide' });
    if (asked && asked.catch)
        asked.catch(function() {});
    return 1;
});

EM_JS(int, krusora_coarse_pointer, (), {
    return window.matchMedia && window.matchMedia('(pointer: coarse)').matches ? 1 : 0;
});

EM_JS(void, krusora_leave_full_screen, (), {
    const shown = document.fullscreenElement || document.webkitFullscreenElement;
    const exit = document.exitFullscreen || document.webkitExitFullscreen;
    if (shown && exit) {
        const left = exit.call(document);
        if (left && left.catch)
            left.catch(function() {});
    }
});

// The panel's entry is the page's own address again: nothing loads, and the lesson link's "#"
// part stays (its change would start the program anew).
EM_JS(void, krusora_panel_over_page, (int over), {
    const ours = history.state && history.state.krusoraPanel;
    if (over && !ours)
        history.pushState({ krusoraPanel: true }, "");
    else if (!over && ours)
        history.back();
});

EM_JS(void, krusora_watch_back, (), {
    window.addEventListener('popstate', function() { Module.krusoraBack(); });
});

std::function<void()>& BackHandler()
{
    static std::function<void()> back;
    return back;
}

void Back()
{
    if (BackHandler())
        BackHandler()();
}

EMSCRIPTEN_BINDINGS(krusora_page) { emscripten::function("krusoraBack", &Back); }

// The page (krusora-page.js) listens for it: a Qt program that ends keeps its canvas blank.
EM_JS(void, krusora_closed, (), { window.dispatchEvent(new Event('krusora-closed')); });

std::function<void()>& LeftHandler()
{
    static std::function<void()> left;
    return left;
}

// The program's window closing: Qt tells its last window's closing only to a running exec(),
// which a page's program never enters (main.cpp).
class EndsWithWindow : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Close) {
            // Closed once the window has answered: a close it refuses goes on running.
            auto* window = static_cast<QWidget*>(watched);
            QTimer::singleShot(0, window, [window] {
                if (!window->isVisible())
                    krusora_closed();
            });
        }
        return false;
    }
};

EM_BOOL FullScreenChanged(int, const EmscriptenFullscreenChangeEvent* change, void*)
{
    if (!change->isFullscreen && LeftHandler())
        LeftHandler()();
    return EM_FALSE;
}

} // namespace

namespace krusora::page {

bool InBrowser() { return true; }

bool CoarsePointer() { return krusora_coarse_pointer() != 0; }

bool EnterFullScreen() { return krusora_enter_full_screen() != 0; }

void LeaveFullScreen() { krusora_leave_full_screen(); }

// Emptied first: a message said again is announced again.
void Announce(const std::string& text)
{
    emscripten::val region = emscripten::val::global("document").call<emscripten::val>("getElementById", std::string("announce"));
    if (region.isNull() || region.isUndefined())
        return;
    region.set("textContent", std::string());
    region.set("textContent", text);
}

void EndWith(QWidget& window) { window.installEventFilter(new EndsWithWindow(&window)); }

std::string OpenedLink() { return emscripten::val::global("location")["hash"].as<std::string>(); }

std::string LinkAddress()
{
    const std::string href = emscripten::val::global("location")["href"].as<std::string>();
    return href.substr(0, href.find('#'));
}

void PanelOverPage(bool over) { krusora_panel_over_page(over ? 1 : 0); }

void OnBack(std::function<void()> back)
{
    BackHandler() = std::move(back);
    krusora_watch_back();
}

void OnFullScreenLeft(std::function<void()> left)
{
    LeftHandler() = std::move(left);
    emscripten_set_fullscreenchange_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, nullptr, EM_FALSE, FullScreenChanged);
}

} // namespace krusora::page
