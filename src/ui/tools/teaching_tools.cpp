// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
#include "teaching_tools.h"

#include "draw/tick_inputs.h"
#include "ui/controls/image.h"
#include "ui/errors/error_guard.h"
#include "ui/languages/languages.h"
#include "ui/menu/key_action.h"
#include "ui/simulation/simulation.h"
#include "ui_mainWin.h"
#include "wave/errors.h"
#include "wave/examples.h"
#include "wave/mapping.h"
#include "wave/numtext.h"

#include <QAction>
#include <QActionGroup>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace krusora {

TeachingTools::TeachingTools(QWidget& window, const Ui::mainFrm& ui, Simulation& sim, const FormFields& fields,
                             const ErrorGuard& guard, Window hooks)
    : QObject(&window), window_(window), ui_(ui), sim_(sim), fields_(fields), hooks_(std::move(hooks))
{
    // Held down, only the steps of the clock repeat.
    forward_ = AddKeyAction(window, {Qt::Key_F8}, guard([this] { StepForward(); }), KeyRepeat::Repeats);
    back_ = AddKeyAction(window, {Qt::Key_F7}, guard([this] { StepBack(); }), KeyRepeat::Repeats);
    // F9, and a presentation remote's PageDown and PageUp.
    next_ = AddKeyAction(window, {Qt::Key_F9, Qt::Key_PageDown}, guard([this] { NextExample(); }));
    previous_ = AddKeyAction(window, {Qt::Key_PageUp}, guard([this] { PreviousExample(); }));
    // A field takes Ctrl+C itself.
    copy_ = AddKeyAction(window, {Qt::CTRL | Qt::Key_C}, guard([this] { CopyPictures(); }));
    link_ = AddKeyAction(window, {Qt::CTRL | Qt::SHIFT | Qt::Key_L}, guard([this] { hooks_.copyLink(); }));
    lightAction_ = AddKeyAction(window, {Qt::CTRL | Qt::Key_L}, guard([this] { SetLightPictures(!light_); }));
    lightAction_->setCheckable(true);
    keys_ = AddKeyAction(window, {Qt::Key_F1}, guard([this] { hooks_.showKeys(); }));

    examples_ = new QMenu(&window);
    const auto all = WaveExamples();
    for (std::size_t k = 0; k < all.size(); ++k)
        connect(examples_->addAction(QString()), &QAction::triggered, this, guard([this, k] { ShowExample(k); }));
    widths_ = new QMenu(&window);
    lineWidths_ = new QActionGroup(this);
    for (int width = 1; width <= 3; ++width) {   // a field inserts nothing for Ctrl and a digit
        QAction* a = AddKeyAction(window, {QKeySequence(Qt::CTRL | (Qt::Key_0 + width))}, guard([this, width] { SetLineWidth(width); }));
        a->setCheckable(true);
        a->setChecked(width == 1);
        a->setData(width);
        lineWidths_->addAction(a);
        widths_->addAction(a);
    }

    // The value at a point: a label of the window's own, over the pictures, looking as a tip.
    valueTip_ = new QLabel(&window);
    valueTip_->setObjectName(QStringLiteral("valueTip"));
    valueTip_->setForegroundRole(QPalette::ToolTipText);
    valueTip_->setBackgroundRole(QPalette::ToolTipBase);
    valueTip_->setPalette(QToolTip::palette());
    valueTip_->setAutoFillBackground(true);
    valueTip_->setFrameShape(QFrame::Box);
    valueTip_->setMargin(2);
    valueTip_->setLayoutDirection(Qt::LeftToRight);   // "x = ...", "y = ...": as the pictures read
    valueTip_->hide();
    Retranslate();
    BindPictures();
}

TeachingTools::~TeachingTools() = default;

QList<QAction*> TeachingTools::MenuActions() const
{
    return {forward_, back_, examples_->menuAction(), copy_, link_, widths_->menuAction(), lightAction_, nullptr, keys_};
}

void TeachingTools::Retranslate()
{
    forward_->setText(tr("Ett steg &framåt"));
    back_->setText(tr("Ett steg &bakåt"));
    examples_->setTitle(tr("&Exempel"));
    const auto all = WaveExamples();
    const QList<QAction*> examples = examples_->actions();
    for (std::size_t k = 0; k < all.size(); ++k)
        examples[static_cast<qsizetype>(k)]->setText(QCoreApplication::translate("Examples", all[k].caption));
    copy_->setText(tr("&Kopiera bilderna"));
    link_->setText(tr("Kopiera lä&nk"));
    widths_->setTitle(tr("&Linjebredd"));
    for (QAction* a : lineWidths_->actions()) {
        const int width = a->data().toInt();
        a->setText(tr("&%1 %2").arg(width).arg(width == 1 ? tr("pixel") : tr("pixlar")));
    }
    lightAction_->setText(tr("L&jusa bilder"));
    keys_->setText(tr("&Tangenter"));
}

void TeachingTools::NameKeys(KeyNames& names) const
{
    names.forward = KeyText(forward_);
    names.back = KeyText(back_);
    names.next = KeyTexts(next_);
    names.previous = KeyText(previous_);
    names.copyPictures = KeyText(copy_);
    names.copyLink = KeyText(link_);
    names.lineWidths.clear();
    for (const QAction* a : lineWidths_->actions())
        names.lineWidths.push_back(KeyText(a));
    names.light = KeyText(lightAction_);
    names.keys = KeyText(keys_);
}

void TeachingTools::StepForward() { sim_.Step(1); }

void TeachingTools::StepBack() { sim_.Step(-1); }

void TeachingTools::ShowExample(std::size_t index)
{
    if (sim_.Running())
        hooks_.toggleRun();
    hooks_.fillExample(static_cast<int>(index));
    hooks_.toggleRun();
}

void TeachingTools::NextExample() { ShowExample(nextExample_); }

// Before any, the last one: a remote's PageUp goes round the other way.
void TeachingTools::PreviousExample()
{
    const std::size_t count = WaveExamples().size();
    ShowExample(anyExampleShown_ ? (shownExample_ + count - 1) % count : count - 1);
}

void TeachingTools::NoteExample(int index)
{
    const auto k = static_cast<std::size_t>(index);
    nextExample_ = (k + 1) % WaveExamples().size();
    shownExample_ = k;
    anyExampleShown_ = true;
}

void TeachingTools::SetLightPictures(bool light)
{
    light_ = light;
    lightAction_->setChecked(light);
    for (TImage* im : {ui_.IM1, ui_.IM2, ui_.IM3})
        im->SetLight(light);
}

void TeachingTools::SetLineWidth(int width)
{
    sim_.SetLineWidth(width);
    for (QAction* a : lineWidths_->actions())
        a->setChecked(a->data().toInt() == width);
    if (!sim_.Running() && sim_.ShowsWaves())
        sim_.Redraw();
}

void TeachingTools::BindPictures()
{
    HideValue();
    for (TImage* im : {ui_.IM1, ui_.IM2, ui_.IM3}) {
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

// The place of the clicked column and the height of that picture's wave there, at the clock
// shown, in the program's number texts. It goes when the pointer leaves the point.
void TeachingTools::ShowValueAt(TImage* picture, const QPoint& pos)
{
    HideValue();
    if (!sim_.ShowsWaves())
        return;
    const int column = static_cast<int>(std::floor(pos.x() * picture->devicePixelRatioF()));
    QString text;
    try {
        const TWave& wave1 = sim_.Record(0);
        const TWave& wave2 = sim_.Record(1);
        TickInputs in(fields_, wave1, wave2);
        const Extended x = in.Lx(column);
        const Extended t = in.T();
        const Extended y = picture == ui_.IM1   ? WaveValue(wave1, x, t)
                           : picture == ui_.IM2 ? WaveValue(wave2, x, t)
                                                : Add(WaveValue(wave1, x, t), WaveValue(wave2, x, t));
        text = QStringLiteral("x = %1\ny = %2").arg(QString::fromStdString(FloatToStr(x)), QString::fromStdString(FloatToStr(y)));
    } catch (const Exception& e) {
        text = QString::fromStdString(e.MessagePhrase().Text(languages::Tr));   // the fields do not read: say why
    }
    valueTip_->setText(text);
    valueTip_->adjustSize();
    // Below and right of the pointer, kept inside the window.
    const QPoint at = picture->mapTo(&window_, pos) + QPoint(12, 16);
    valueTip_->move(std::clamp(at.x(), 0, std::max(0, window_.width() - valueTip_->width())),
                    std::clamp(at.y(), 0, std::max(0, window_.height() - valueTip_->height())));
    valueTip_->raise();
    valueTip_->show();
    valueAt_ = picture;
    valuePoint_ = pos;
    tracked_ = picture->hasMouseTracking();
    picture->setMouseTracking(true);   // to see the pointer go
}

void TeachingTools::HideValue()
{
    valueTip_->hide();
    if (valueAt_)
        valueAt_->setMouseTracking(tracked_);   // as the window keeps it: for the panel's hiding
    valueAt_ = nullptr;
}

QImage TeachingTools::PicturesImage()
{
    const qreal ratio = window_.devicePixelRatioF();
    auto device = [ratio](int logical) { return static_cast<int>(std::lround(logical * ratio)); };
    QWidget* const parts[] = {ui_.IM1, ui_.Shape2, ui_.IM2, ui_.Shape1, ui_.IM3};
    int height = 0;
    for (const QWidget* w : parts)
        height += device(w->height());
    QImage image(device(ui_.IM1->width()), height, QImage::Format_RGB32);
    image.fill(Qt::black);   // the bars, and whatever a picture does not cover
    QPainter p(&image);
    int top = 0;
    for (QWidget* w : parts) {
        if (auto* im = qobject_cast<TImage*>(w); im && im->picture().ExistingSurface()) {
            QImage shown = im->picture().ExistingSurface()->Image();
            if (light_)   // as shown: the greys flipped, the bars black as on the screen
                shown.invertPixels();
            p.drawImage(0, top, shown);
        }
        top += device(w->height());
    }
    return image;
}

void TeachingTools::CopyPictures() { QGuiApplication::clipboard()->setImage(PicturesImage()); }

} // namespace krusora
