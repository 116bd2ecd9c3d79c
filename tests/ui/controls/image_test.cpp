// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
// A picture control writes just the changed pixels into the window's backing store where it
// knows the store holds the picture as it was, and copies the picture whole wherever it does
// not: each case that must fall back to the whole copy, and the store right after every frame.

#include "draw/picture.h"
#include "ui/controls/image.h"

#include <QApplication>
#include <QBackingStore>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace krusora {
namespace {

class ImageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window = std::make_unique<QWidget>();
        window->resize(220, 120);
        im = new TImage(window.get());
        im->setGeometry(10, 10, 160, 80);
        window->show();
        QApplication::setActiveWindow(window.get());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        Picture& p = im->picture();
        p.Surface().FillRect(0, 0, p.Width(), p.Height());   // white
        p.ChangedWhole();
        im->Repaint(QRegion(0, 0, p.Width(), p.Height()));
        ASSERT_TRUE(QTest::qWaitFor([&] { return StoreHoldsPicture(); }, 3000));
        ASSERT_EQ(im->PaintsOfChanges(), 0) << "the first paint is whole: the store held nothing of it";
    }

    // A frame as a tick makes one: a line drawn with the undo log, reported and asked for.
    void Frame(int k)
    {
        Picture& p = im->picture();
        Canvas& c = p.Surface();
        std::vector<PixelUndo> log;
        const std::uint64_t from = c.Serial();
        c.SetUndoLog(&log);
        c.PenColor = k % 2 ? kBlack : kGrid;
        c.MoveTo(0, k % p.Height());
        c.LineTo(p.Width() - 1, (k * 7) % p.Height());
        c.SetUndoLog(nullptr);
        p.AddChanges(from, {}, log);   // drawn, nothing put back
        im->Repaint(QRegion(0, 0, p.Width(), p.Height()) & QRegion(0, std::min(k % p.Height(), (k * 7) % p.Height()),
                                                                   p.Width(), std::abs(k % p.Height() - (k * 7) % p.Height()) + 1));
    }

    // Every paint asked for is done.
    static void Settle()
    {
        for (int k = 0; k < 3; ++k) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
    }

    QImage& Store() const { return *static_cast<QImage*>(window->backingStore()->paintDevice()); }

    // The store holds the picture where the control lies, pixel for pixel at the device ratio.
    bool StoreHoldsPicture() const
    {
        const Canvas* s = im->picture().ExistingSurface();
        if (!s)
            return false;
        const QImage& store = Store();
        const QImage picture = s->Image().convertToFormat(store.format());
        const qreal ratio = window->devicePixelRatioF();
        const QPoint at = (QPointF(im->mapTo(window.get(), QPoint(0, 0))) * ratio).toPoint();
        const QRect shown = QRect(at, picture.size()) & store.rect() &
                            QRect(at, (QSizeF(im->size()) * ratio).toSize());
        return !shown.isEmpty() && store.copy(shown) == picture.copy(shown.translated(-at));
    }

    // One frame after `disturb`: the store right, and whether the frame took the short way.
    bool FrameTakesShortWay(const std::function<void()>& disturb)
    {
        disturb();
        const int before = im->PaintsOfChanges(), paints = im->Paints();
        Frame(++frames);
        EXPECT_TRUE(QTest::qWaitFor([&] { return im->Paints() > paints && StoreHoldsPicture(); }, 3000))
            << "the store holds the picture after the frame";
        return im->PaintsOfChanges() > before;
    }

    std::unique_ptr<QWidget> window;
    TImage* im = nullptr;
    int frames = 0;
};

TEST_F(ImageTest, EachCaseTheStoreCannotBeKnownFallsBackToTheWholeCopy)
{
    if (window->devicePixelRatioF() != 1.0) {
        // The picture's pixels are not the store's one to one: every paint copies it whole.
        for (int k = 0; k < 4; ++k)
            EXPECT_FALSE(FrameTakesShortWay([] {}));
        return;
    }
    ASSERT_TRUE(FrameTakesShortWay([] {})) << "undisturbed, a frame writes just its pixels";
    const struct {
        const char* what;
        std::function<void()> disturb;
    } cases[] = {
        {"drawn between frames without a report", [&] { im->picture().Surface().FillRect(5, 5, 9, 9); }},
        {"the picture changed whole", [&] { im->picture().ChangedWhole(); }},
        {"Qt asks for more than the changes", [&] { im->update(); }},
        {"the window's backing store made anew", [&] { window->resize(window->width() + 8, window->height()); }},
        {"the control no longer the picture's size", [&] { im->resize(im->width() + 4, im->height()); }},
        {"a grab between frames",
         [&] {
             const QImage grab = im->grab().toImage().convertToFormat(QImage::Format_Grayscale8);
             EXPECT_EQ(grab.copy(0, 0, 160, 80), im->picture().Surface().Image()) << "the grab is the picture";
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const bool grab = std::string(c.what) == "a grab between frames";
        // A grab paints into its own picture, not the store: the next frame keeps the short way.
        EXPECT_EQ(FrameTakesShortWay(c.disturb), grab) << "the frame after: " << c.what;
        if (std::string(c.what) == "the control no longer the picture's size")
            im->resize(160, 80);
        Settle();   // the whole repaint a fallback asks for
        EXPECT_TRUE(FrameTakesShortWay([] {})) << "the short way again once the store is known";
    }
}

} // namespace
} // namespace krusora
