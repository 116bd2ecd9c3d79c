// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
#include "side_panel.h"

#include "ui/accessibility/screen_reader.h"
#include "ui/controls/timer.h"
#include "ui/errors/error_guard.h"
#include "ui/languages/alt_letters.h"
#include "ui/languages/languages.h"
#include "ui/page/host_page.h"
#include "ui_mainWin.h"

#include <QApplication>
#include <QCoreApplication>
#include <QInputMethod>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QScroller>
#include <QTransform>

#include <algorithm>

namespace krusora {

SidePanel::SidePanel(QWidget& window, const Ui::mainFrm& ui, std::function<bool()> placesWindows,
                     const ErrorGuard& guard)
    : window_(window), ui_(ui), placesWindows_(std::move(placesWindows)), area_(new QScrollArea(&window)),
      hiding_(window, *area_), handButton_(new QPushButton(&window)), handStart_(new QPushButton(&window)),
      hideTimer_(new TTimer(5000, true, this))
{
    TTabControl* tc = ui_.TC;
    const std::vector<QWidget*> controls = Controls();
    const std::vector<QWidget*> designed(controls.begin() + 2, controls.end());   // not TC nor its tabs
    mirror_ = new PanelMirror(*tc, designed);
    mirror_->Apply();

    // A scrolling area of the panel's width, which scrolls only where the window is shorter
    // than the panel. It takes no keyboard and draws nothing of its own, so where it does not
    // scroll, the panel is the design's. A control that takes the keyboard (by Tab, or by its
    // accelerator) is scrolled into view.
    area_->setObjectName(QStringLiteral("SidePanel"));
    area_->setFrameShape(QFrame::NoFrame);
    area_->setFocusPolicy(Qt::NoFocus);
    area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area_->setWidget(tc);
    area_->setGeometry(0, 0, tc->width(), tc->height());
    area_->lower();   // first among the window's children, where TC was
    connect(qApp, &QApplication::focusChanged, area_, [this, tc](QWidget*, QWidget* now) {
        // The whole control, not only a field's cursor (what ensureWidgetVisible keeps in view).
        if (now && tc->isAncestorOf(now) && area_->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn) {
            const QPoint centre = now->mapTo(tc, now->rect().center());
            area_->ensureVisible(centre.x(), centre.y(), now->width() / 2, now->height() / 2 + 8);
        }
    });
    connect(area_->verticalScrollBar(), &QScrollBar::valueChanged, tc, [this, tc] {
        ScreenReader::Moved(*tc);
        FieldsMoved();
    });

    zoom_ = std::make_unique<PanelZoom>(*tc, designed);
    handButton_->setObjectName(QStringLiteral("btnPanel"));
    handStart_->setObjectName(QStringLiteral("btnHandStart"));
    ShowHandButtons(false);
    RetitleHandButtons();   // named also where they never show: nothing in a screen reader's tree is nameless
    connect(handButton_, &QPushButton::clicked, this, guard([this] { Shown() ? Hide() : Show(); }));
    connect(handStart_, &QPushButton::clicked, ui_.btnStartSim, &QPushButton::click);
    connect(hideTimer_, &TTimer::OnTimer, this, guard([this] { HideTimerRanOut(); }));
}

SidePanel::~SidePanel() = default;

std::array<QLabel*, 12> SidePanel::Labels() const
{
    return {ui_.Label1, ui_.Label2, ui_.Label3, ui_.Label4,  ui_.Label5,  ui_.Label6,
            ui_.Label7, ui_.Label8, ui_.Label9, ui_.Label10, ui_.Label11, ui_.Label12};
}

std::array<QAbstractButton*, 7> SidePanel::Buttons() const
{
    return {ui_.btnStartSim, ui_.cbSHOW, ui_.cbSUPER, ui_.cbAutoHide, ui_.btnFullscreen, ui_.cbN, ui_.cbSuperN};
}

std::vector<QWidget*> SidePanel::Controls() const
{
    std::vector<QWidget*> controls{ui_.TC, ui_.TC->Tabs()};
    for (QLabel* l : Labels())
        controls.push_back(l);
    for (QWidget* e : std::initializer_list<QWidget*>{ui_.AMP, ui_.TIME, ui_.FREQ, ui_.OMEGA, ui_.LAMBDA, ui_.INVLAMBDA,
                                                       ui_.WAVENUM, ui_.PHASE, ui_.X1, ui_.X2, ui_.CLOCK, ui_.PERF,
                                                       ui_.XSCALE, ui_.YSCALE})
        controls.push_back(e);
    for (QAbstractButton* b : Buttons())
        controls.push_back(b);
    return controls;
}

bool SidePanel::Shown() const { return ui_.TC->isVisibleTo(&window_); }

void SidePanel::Show()
{
    if (placement_ == Placement::Away || Shown())
        return;
    if (placement_ == Placement::Over) {   // a field takes the keyboard (and brings the on-screen one) at a tap
        area_->show();
        page::PanelOverPage(true);
        Q_EMIT ShownChanged(true);
        return;
    }
    hiding_.Show(placesWindows_());
    Q_EMIT ShownChanged(true);
    hiding_.ReturnFocus();
}

void SidePanel::Hide()
{
    if (placement_ == Placement::Over) {   // it lay over the pictures
        hiding_.RememberFocus();
        window_.setFocus();
        area_->hide();
        page::PanelOverPage(false);
        Q_EMIT ShownChanged(false);
        return;
    }
    hiding_.Hide(placesWindows_());
    Q_EMIT ShownChanged(false);
}

void SidePanel::NoteActivity()
{
    hideTimer_->SetEnabled(false);
    hideTimer_->SetEnabled(true);
}

void SidePanel::PointerMoved()
{
    NoteActivity();
    // Over the pictures the panel comes only at a tap on its button: a finger on the pictures
    // moves the mouse too.
    if (placement_ != Placement::Beside || Shown() || MinuteSecondStamp() == hideStamp_)
        return;
    Show();
}

void SidePanel::HideTimerRanOut()
{
    // Over the pictures the panel stays until the user takes it away: a finger reading it
    // moves no mouse.
    if (placement_ != Placement::Beside || !Shown() || !ui_.cbAutoHide->isChecked())
        return;
    Hide();
    hideStamp_ = MinuteSecondStamp();
}

void SidePanel::SetCountingDown(bool on) { hideTimer_->SetEnabled(on); }

std::int32_t SidePanel::MinuteSecondStamp() const
{
    const QTime now = timeOfDay_();
    return now.minute() * 100 + now.second();
}

void SidePanel::FieldsMoved() const
{
    QWidget* field = QApplication::focusWidget();
    if (!field || !ui_.TC->isAncestorOf(field))
        return;
    QTransform at;
    const QPoint corner = field->mapTo(field->window(), QPoint(0, 0));
    at.translate(corner.x(), corner.y());
    QInputMethod* input = QGuiApplication::inputMethod();
    input->setInputItemTransform(at);
    input->setInputItemRectangle(field->rect());
    input->update(Qt::ImCursorRectangle);
}

int SidePanel::ScrollBarWidth() const { return area_->verticalScrollBar()->sizeHint().width(); }

void SidePanel::Size(bool scrolls, int height)
{
    area_->setVerticalScrollBarPolicy(scrolls ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    area_->resize(ui_.TC->width() + (scrolls ? ScrollBarWidth() : 0), height);
}

void SidePanel::SetFingerDrag(bool on)
{
    if (on)
        QScroller::grabGesture(area_->viewport(), QScroller::LeftMouseButtonGesture);
    else
        QScroller::ungrabGesture(area_->viewport());
}

void SidePanel::Zoom(double factor)
{
    zoom_->Set(factor);
    mirror_->SetScale(factor);
    mirror_->Apply();
}

void SidePanel::FitBoxesToCaptions(bool designWords)
{
    constexpr int kDesignWidth = 153, kDesignLeft = 16;
    const int widest = ui_.TC->width() - kDesignLeft - 8;   // to 8 pixels from the panel's edge
    const bool rightToLeft = languages::RightToLeft(languages::Current());   // its Alt letter drawn wider
    for (QCheckBox* b : {ui_.cbSHOW, ui_.cbN, ui_.cbSUPER, ui_.cbSuperN, ui_.cbAutoHide}) {
        const int wanted = b->sizeHint().width() + (rightToLeft ? AltLetters::UnderlineOverhang(b->font(), b->text()) : 0);
        b->resize(designWords ? kDesignWidth : std::clamp(wanted, kDesignWidth, widest), b->height());
    }
}

void SidePanel::SetForHand(bool hand, const QFont& font)
{
    SetFingerDrag(hand);
    ui_.cbAutoHide->setVisible(!hand);
    for (QPushButton* b : {handButton_, handStart_})
        b->setFont(font);
    ShowHandButtons(hand);
    RetitleHandButtons();
}

void SidePanel::ShowHandButtons(bool shown)
{
    handButton_->setVisible(shown);
    handStart_->setVisible(shown);
}

void SidePanel::RetitleHandButtons()
{
    handButton_->setText(Shown() ? QCoreApplication::translate("Names", "Dölj panelen")
                                 : QCoreApplication::translate("Names", "Visa panelen"));
    // The caption without its Alt letter ("&&" is a written "&").
    QString start = ui_.btnStartSim->text();
    start.replace(QLatin1String("&&"), QChar(0x1));
    start.remove(QLatin1Char('&'));
    start.replace(QChar(0x1), QLatin1Char('&'));
    handStart_->setText(start);
    const int height = std::max(handButton_->sizeHint().height(), handStart_->sizeHint().height());
    for (QPushButton* b : {handButton_, handStart_})
        b->resize(b->sizeHint().width(), height);
}

} // namespace krusora
