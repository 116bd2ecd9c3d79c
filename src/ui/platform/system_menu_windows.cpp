// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
// Windows: the window's own system menu, reached through its handle. The caller appends its
// items again after each change of the window's frame, as for a new window with the
// platform's plain menu; Qt changes the frame of the window it has, menu and all, so the menu
// is first put back to the platform's plain one.
#include "system_menu.h"

#include <windows.h>

#include <QGuiApplication>
#include <QWidget>

#include <cstdint>

namespace krusora {

namespace {

// The window's handle, made here if missing; none on Qt's other platforms (offscreen).
HWND Handle(QWidget& window)
{
    if (QGuiApplication::platformName() != QLatin1String("windows"))
        return nullptr;
    return reinterpret_cast<HWND>(window.winId());
}

} // namespace

void AppendSystemMenuItem(QWidget& window, unsigned command, const QString& caption)
{
    const HWND hwnd = Handle(window);
    if (hwnd == nullptr)
        return;
    GetSystemMenu(hwnd, TRUE);   // the plain menu again
    HMENU menu = GetSystemMenu(hwnd, FALSE);
    AppendMenuW(menu, MF_SEPARATOR, 0, L"");
    // In the wide form: a caption of any language, not only of the system's code page.
    AppendMenuW(menu, MF_STRING, command, reinterpret_cast<const wchar_t*>(caption.utf16()));
}

bool HasSystemMenu(QWidget& window)
{
    const HWND hwnd = Handle(window);
    return hwnd != nullptr && GetSystemMenu(hwnd, FALSE) != nullptr;
}

bool PopupSystemMenu(QWidget& window, QPoint globalPos)
{
    const HWND hwnd = Handle(window);
    HMENU menu = hwnd != nullptr ? GetSystemMenu(hwnd, FALSE) : nullptr;
    if (menu == nullptr)
        return false;
    const qreal ratio = window.devicePixelRatioF();
    const int x = static_cast<int>(globalPos.x() * ratio), y = static_cast<int>(globalPos.y() * ratio);
    const UINT flags = TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_LEFTALIGN | TPM_TOPALIGN;
    const UINT command = static_cast<UINT>(TrackPopupMenu(menu, flags, x, y, 0, hwnd, nullptr));
    if (command != 0)
        PostMessageW(hwnd, WM_SYSCOMMAND, command, 0);   // as the platform sends a choice
    return true;
}

unsigned SystemMenuCommand(const QByteArray& eventType, const void* message)
{
    if (eventType != "windows_generic_MSG")
        return 0;
    const MSG* msg = static_cast<const MSG*>(message);
    // The command is the message's first parameter, compared as a whole 32-bit value.
    return msg->message == WM_SYSCOMMAND ? static_cast<std::uint32_t>(msg->wParam) : 0;
}

} // namespace krusora
