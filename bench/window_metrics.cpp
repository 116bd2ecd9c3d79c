// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
// The running window's own figures: ticks per second at the 10 ms interval (and how evenly
// they come), CPU time per second of running, peak resident memory, and the time from the
// window's creation to its first shown picture. Run it on a display, or with
// QT_QPA_PLATFORM=offscreen; bench/window_metrics.sh runs the real program under Xvfb, and
// bench/program_metrics.sh both modes on a virtual screen of a given size.
// Usage: window_metrics [SECONDS [restored|full [light]]]   (light: the light pictures)

#include "ui/controls/timer.h"
#include "ui/window/mainWin.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QCheckBox>
#include <QPushButton>
#include <QTest>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

double CpuSeconds()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) * 1e-6;
}

std::string Status(const char* key)
{
    std::ifstream in("/proc/self/status");
    for (std::string line; std::getline(in, line);)
        if (line.rfind(key, 0) == 0)
            return line.substr(line.find(':') + 1);
    return "?";
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QElapsedTimer launch;
    launch.start();
    krusora::TmainFrm w;
    w.show();
    if (!QTest::qWaitForWindowExposed(&w))
        return 1;
    const double firstPicture = static_cast<double>(launch.nsecsElapsed()) * 1e-6;

    std::vector<qint64> stamps;
    QElapsedTimer clock;
    clock.start();
    QObject::connect(w.WaveUpdaterTimer(), &krusora::TTimer::OnTimer, &w,
                     [&] { stamps.push_back(clock.nsecsElapsed()); });
    const auto& ui = w.Controls();
    ui.cbAutoHide->setChecked(false);   // the panel stays: the restored window keeps its size
    const bool full = argc > 2 && std::string(argv[2]) == "full";
    const bool light = argc > 3 && std::string(argv[3]) == "light";
    w.SetLightPictures(light);
    if (full)
        ui.btnFullscreen->click();   // full screen starts the simulation itself
    else
        ui.btnStartSim->click();
    const double seconds = argc > 1 ? std::stod(argv[1]) : 10.0;
    const double cpu0 = CpuSeconds();
    QTest::qWait(static_cast<int>(seconds * 1000));
    const double cpu = CpuSeconds() - cpu0;

    std::vector<double> gaps;
    for (std::size_t i = 1; i < stamps.size(); ++i)
        gaps.push_back(static_cast<double>(stamps[i] - stamps[i - 1]) * 1e-6);
    std::sort(gaps.begin(), gaps.end());
    auto at = [&](double q) { return gaps.empty() ? 0.0 : gaps[static_cast<std::size_t>(q * static_cast<double>(gaps.size() - 1))]; };
    std::printf("mode=%s%s size=%dx%d first_picture_ms=%.1f ticks_per_s=%.1f gap_ms_p50=%.2f gap_ms_p99=%.2f gap_ms_max=%.2f "
                "cpu_percent=%.1f peak_rss=%s\n",
                full ? "full" : "restored", light ? ",light" : "", w.width(), w.height(), firstPicture,
                static_cast<double>(stamps.size()) / seconds, at(0.5), at(0.99), at(1.0),
                100 * cpu / seconds, Status("VmHWM").c_str());
}
