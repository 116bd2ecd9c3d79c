// Starts and ticks at extreme grid counts, where the grid and the markers reach their bound
// of shown positions: a start (the background with every label) and a tick at 3840 x 708.
// Goals: a start under 50 ms and a tick under 5 ms for every case, release build.

#include "draw/background.h"
#include "draw/frame.h"
#include "draw/picture.h"
#include "wave/fields.h"
#include "wave/numtext.h"
#include "wave/wave.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <map>
#include <string>

namespace {

using namespace krusora;

class BenchWindow : public FormFields, public PictureSet {
public:
    BenchWindow(int w, int h) : w_(w), h_(h), im1_(w, h), im2_(w, h), im3_(w, h) {}
    std::string Text(Field f) const override { return texts_.at(f); }
    void SetText(Field f, const std::string& t) override { texts_[f] = t; }
    bool Checked(Check) const override { return true; }
    void SetChecked(Check, bool) override {}
    int PictureWidth() const override { return w_; }
    int PictureHeight() const override { return h_; }
    Picture& IM1() override { return im1_; }
    Picture& IM2() override { return im2_; }
    Picture& IM3() override { return im3_; }

    std::map<Field, std::string> texts_{{Field::X1, "0"}, {Field::X2, "50"}, {Field::CLOCK, "0"},
                                        {Field::XSCALE, "10"}, {Field::YSCALE, "1"}};

private:
    int w_, h_;
    Picture im1_, im2_, im3_;
};

struct Case {
    const char* xscale;
    const char* yscale;
    Extended amp1;
};
const Case kCases[] = {{"1e-17", "1", 3}, {"10", "1e-18", 3}, {"10", "1", 1e9L}};

void Setup(BenchWindow& win, const Case& c, TWave& w1, TWave& w2)
{
    win.texts_[Field::XSCALE] = c.xscale;
    win.texts_[Field::YSCALE] = c.yscale;
    w1 = DefaultWave1();
    w2 = DefaultWave2();
    w1.Amp = c.amp1;
}

void BM_Start(benchmark::State& state)
{
    const Case& c = kCases[state.range(0)];
    BenchWindow win(3840, 708);
    TWave w1, w2;
    Setup(win, c, w1, w2);
    state.SetLabel(std::string("xscale ") + c.xscale + ", yscale " + c.yscale + ", amplitude " +
                   FloatToStr(c.amp1));
    Canvas bg;
    for (auto _ : state)
        BuildBackground(bg, win, w1, w2, StrToFloat(c.xscale), StrToFloat(c.yscale));
}
BENCHMARK(BM_Start)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

void BM_Tick(benchmark::State& state)
{
    const Case& c = kCases[state.range(0)];
    BenchWindow win(3840, 708);
    TWave w1, w2;
    Setup(win, c, w1, w2);
    state.SetLabel(std::string("xscale ") + c.xscale + ", yscale " + c.yscale + ", amplitude " +
                   FloatToStr(c.amp1));
    Canvas bg;
    BuildBackground(bg, win, w1, w2, StrToFloat(c.xscale), StrToFloat(c.yscale));
    FrameDrawer drawer;
    for (auto _ : state)
        drawer.DrawWaves(win, win, w1, w2, bg, 50);
}
BENCHMARK(BM_Tick)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);   // the background's labels need the font engine
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
