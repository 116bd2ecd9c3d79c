// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
// The tools for teaching beyond the design's window: one step of the clock, the ready-made
// examples, the value at a point of a picture, and the pictures onto the clipboard. None of
// them changes what the design draws or writes; each goes through the design's own start,
// tick and stop.
#include "ui/window/mainWin.h"

#include "draw/tick_inputs.h"
#include "ui/languages/languages.h"
#include "wave/errors.h"
#include "wave/examples.h"
#include "wave/mapping.h"
#include "wave/numtext.h"

#include <QAction>
#include <QActionGroup>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace krusora {

void TmainFrm::MakeTools()
{
    auto tool = [this](auto handler) {
        auto* a = new QAction(this);
        connect(a, &QAction::triggered, this, Guard(handler));
        return a;
    };
    tools_.examples = new QMenu(this);
    const auto all = WaveExamples();
    for (std::size_t k = 0; k < all.size(); ++k)
        connect(tools_.examples->addAction(QString()), &QAction::triggered, this, [this, k] { Guarded([&] { ShowExample(k); }); });
    tools_.widths = new QMenu(this);
    lineWidths_ = new QActionGroup(this);
    for (int width = 1; width <= 3; ++width) {
        QAction* a = tools_.widths->addAction(QString());
        a->setCheckable(true);
        a->setChecked(width == 1);
        a->setData(width);
        lineWidths_->addAction(a);
        connect(a, &QAction::triggered, this, [this, width] { Guarded([&] { SetLineWidth(width); }); });
    }
    lightAction_ = new QAction(this);
    lightAction_->setCheckable(true);
    connect(lightAction_, &QAction::triggered, this, [this](bool on) { Guarded([&] { SetLightPictures(on); }); });
    tools_.forward = tool(&TmainFrm::StepForward);
    tools_.back = tool(&TmainFrm::StepBack);
    tools_.copy = tool(&TmainFrm::CopyPictures);
    tools_.link = tool(&TmainFrm::CopyLink);
    tools_.light = lightAction_;
    tools_.keys = tool(&TmainFrm::ShowKeys);
    windowMenu_.AddTools({tools_.forward, tools_.back, tools_.examples->menuAction(), tools_.copy, tools_.link,
                          tools_.widths->menuAction(), lightAction_, nullptr, tools_.keys});
    NameTools();
    // The value at a point: a label of the window's own, over the pictures, looking as a tip.
    valueTip_ = new QLabel(this);
    valueTip_->setObjectName(QStringLiteral("valueTip"));
    valueTip_->setForegroundRole(QPalette::ToolTipText);
    valueTip_->setBackgroundRole(QPalette::ToolTipBase);
    valueTip_->setPalette(QToolTip::palette());
    valueTip_->setAutoFillBackground(true);
    valueTip_->setFrameShape(QFrame::Box);
    valueTip_->setMargin(2);
    valueTip_->setLayoutDirection(Qt::LeftToRight);   // "x = ...", "y = ...": as the pictures read
    valueTip_->hide();
    BindPictureTools();
}

// The tools' captions in the language shown, each with its key beside it.
void TmainFrm::NameTools()
{
    const auto withKey = [](const QString& caption, const char* key) { return caption + QLatin1Char('\t') + QLatin1String(key); };
    tools_.forward->setText(withKey(tr("Ett steg &framåt"), "F8"));
    tools_.back->setText(withKey(tr("Ett steg &bakåt"), "F7"));
    tools_.examples->setTitle(tr("&Exempel"));
    const auto all = WaveExamples();
    const QList<QAction*> examples = tools_.examples->actions();
    for (std::size_t k = 0; k < all.size(); ++k)
        examples[static_cast<qsizetype>(k)]->setText(QCoreApplication::translate("Examples", all[k].caption));
    tools_.copy->setText(withKey(tr("&Kopiera bilderna"), "Ctrl+C"));
    tools_.link->setText(withKey(tr("Kopiera lä&nk"), "Ctrl+Shift+L"));
    tools_.widths->setTitle(tr("&Linjebredd"));
    for (QAction* a : lineWidths_->actions()) {
        const int width = a->data().toInt();
        a->setText(tr("&%1 %2\tCtrl+%1").arg(width).arg(width == 1 ? tr("pixel") : tr("pixlar")));
    }
    tools_.light->setText(withKey(tr("L&jusa bilder"), "Ctrl+L"));
    tools_.keys->setText(withKey(tr("&Tangenter"), "F1"));
}

// The pictures are made anew at every change of frame: each new one gets its click.
void TmainFrm::BindPictureTools()
{
    HideValue();
    for (TImage* im : {IM1, IM2, IM3}) {
        im->SetLight(light_);
        connect(im, &TImage::Clicked, this, [this, im](const QPoint& pos) { ShowValueAt(im, pos); });
        connect(im, &TImage::PointerMoved, this, [this, im](const QPoint& pos) {
            if (im == valueAt_ && (pos - valuePoint_).manhattanLength() > 3)
                HideValue();
        });
        connect(im, &TImage::PointerLeft, this, [this, im] {
            if (im == valueAt_)
                HideValue();
        });
    }
}

void TmainFrm::ShowExample(std::size_t index)
{
    if (Running())
        ToggleSimPause();
    FillExample(static_cast<int>(index));
    ToggleSimPause();
}

void TmainFrm::NextExample() { ShowExample(nextExample_); }

// Before any, the last one: a remote's PageUp goes round the other way.
void TmainFrm::PreviousExample()
{
    const std::size_t count = WaveExamples().size();
    ShowExample(anyExampleShown_ ? (shownExample_ + count - 1) % count : count - 1);
}

void TmainFrm::SetLightPictures(bool light)
{
    light_ = light;
    lightAction_->setChecked(light);
    for (TImage* im : {IM1, IM2, IM3})
        im->SetLight(light);
}

void TmainFrm::EnterFullscreen()
{
    if (!mode_.FullScreen())
        ToggleFullscreen();
}

void TmainFrm::SetLineWidth(int width)
{
    sim_.SetLineWidth(width);
    for (QAction* a : lineWidths_->actions())
        a->setChecked(a->data().toInt() == width);
    if (!Running() && sim_.ShowsWaves())
        RedrawStoppedWaves();
}

// The place of the clicked column and the height of that picture's wave there, at the clock
// shown, in the program's number texts. It goes when the pointer leaves the point.
void TmainFrm::ShowValueAt(TImage* picture, const QPoint& pos)
{
    HideValue();
    if (!sim_.ShowsWaves())
        return;
    const int column = static_cast<int>(std::floor(pos.x() * picture->devicePixelRatioF()));
    QString text;
    try {
        const TWave& wave1 = sim_.Record(0);
        const TWave& wave2 = sim_.Record(1);
        TickInputs in(*this, wave1, wave2);
        const Extended x = in.Lx(column);
        const Extended t = in.T();
        const Extended y = picture == IM1   ? WaveValue(wave1, x, t)
                           : picture == IM2 ? WaveValue(wave2, x, t)
                                            : Add(WaveValue(wave1, x, t), WaveValue(wave2, x, t));
        text = QStringLiteral("x = %1\ny = %2").arg(QString::fromStdString(FloatToStr(x)), QString::fromStdString(FloatToStr(y)));
    } catch (const Exception& e) {
        text = QString::fromStdString(e.MessagePhrase().Text(languages::Tr));   // the fields do not read: say why
    }
    valueTip_->setText(text);
    valueTip_->adjustSize();
    // Below and right of the pointer, kept inside the window.
    const QPoint at = picture->mapTo(this, pos) + QPoint(12, 16);
    valueTip_->move(std::clamp(at.x(), 0, std::max(0, width() - valueTip_->width())),
                    std::clamp(at.y(), 0, std::max(0, height() - valueTip_->height())));
    valueTip_->raise();
    valueTip_->show();
    valueAt_ = picture;
    valuePoint_ = pos;
    picture->setMouseTracking(true);   // to see the pointer go
}

void TmainFrm::HideValue()
{
    if (valueTip_)
        valueTip_->hide();
    if (valueAt_)
        valueAt_->setMouseTracking(!mode_.FullScreen());   // as the window keeps it: for the panel's hiding
    valueAt_ = nullptr;
}

QImage TmainFrm::PicturesImage()
{
    const qreal ratio = devicePixelRatioF();
    auto device = [ratio](int logical) { return static_cast<int>(std::lround(logical * ratio)); };
    const QWidget* parts[] = {IM1, Shape2, IM2, Shape1, IM3};
    int height = 0;
    for (const QWidget* w : parts)
        height += device(w->height());
    QImage image(device(IM1->width()), height, QImage::Format_RGB32);
    image.fill(Qt::black);   // the bars, and whatever a picture does not cover
    QPainter p(&image);
    int top = 0;
    for (const QWidget* w : parts) {
        if (const auto* im = qobject_cast<const TImage*>(w); im && PictureOf(im == IM1 ? 1 : im == IM2 ? 2 : 3).ExistingSurface()) {
            QImage shown = PictureOf(im == IM1 ? 1 : im == IM2 ? 2 : 3).ExistingSurface()->Image();
            if (light_)   // as shown: the greys flipped, the bars black as on the screen
                shown.invertPixels();
            p.drawImage(0, top, shown);
        }
        top += device(w->height());
    }
    return image;
}

void TmainFrm::CopyPictures() { QGuiApplication::clipboard()->setImage(PicturesImage()); }

} // namespace krusora
