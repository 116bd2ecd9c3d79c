// A whole tick at the design size, full screen on 1920 x 1080 and on a 4K projector: the clock,
// three frames with curves and markers, the superposition from the buffer, the pictures
// holding their new frames. Default waves and fields.

#include "draw/background.h"
#include "draw/frame.h"
#include "draw/picture.h"
#include "wave/fields.h"
#include "wave/numtext.h"
#include "wave/wave.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <map>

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

private:
    int w_, h_;
    Picture im1_, im2_, im3_;
    std::map<Field, std::string> texts_{{Field::X1, "0"}, {Field::X2, "50"}, {Field::CLOCK, "0"},
                                        {Field::XSCALE, "10"}, {Field::YSCALE, "1"}};
};

void BM_Tick(benchmark::State& state)
{
    const int w = static_cast<int>(state.range(0));
    const int h = static_cast<int>(state.range(1));
    BenchWindow win(w, h);
    const TWave w1 = DefaultWave1();
    const TWave w2 = DefaultWave2();
    Canvas bg;
    BuildBackground(bg, win, w1, w2, 10, 1);
    FrameDrawer drawer;
    for (auto _ : state)
        drawer.DrawWaves(win, win, w1, w2, bg, 50);
}
BENCHMARK(BM_Tick)->Args({931, 268})->Args({1920, 348})->Args({3840, 708})->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);   // the background's labels need the font engine
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
