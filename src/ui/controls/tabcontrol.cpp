// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
// The side panel's tab control: the tab row and its one shared page.
#include "tabcontrol.h"

#include <QCoreApplication>
#include <QStyleOptionTabWidgetFrame>
#include <QStylePainter>
#include <QToolButton>

namespace krusora {

namespace {

// One of Qt's own texts, in the language of the moment (they are Qt's to translate, not ours).
QString QtText(const char* context, const char* source) { return QCoreApplication::translate(context, source); }

} // namespace

TTabControl::TTabControl(QWidget* parent) : QWidget(parent), tabs_(new QTabBar(this))
{
    tabs_->setObjectName(QStringLiteral("TCTabs"));
    tabs_->setDrawBase(false);
    tabs_->setExpanding(false);
    tabs_->addTab(QString());
    tabs_->addTab(QString());
    Retranslate();
    tabs_->setCurrentIndex(0);
    connect(tabs_, &QTabBar::currentChanged, this, &TTabControl::OnChange);
}

void TTabControl::Retranslate()
{
    tabs_->setTabText(0, QCoreApplication::translate("Names", "Våg 1"));
    tabs_->setTabText(1, QCoreApplication::translate("Names", "Våg 2"));
    // Qt names the tab row's scroll buttons once, in the language of the moment.
    for (QToolButton* b : tabs_->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly)) {
        if (b->objectName() == QLatin1String("ScrollLeftButton"))
            b->setAccessibleName(QtText("QTabBar", "Scroll Left"));
        else if (b->objectName() == QLatin1String("ScrollRightButton"))
            b->setAccessibleName(QtText("QTabBar", "Scroll Right"));
    }
}

void TTabControl::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    tabs_->setGeometry(2, 2, width() - 4, tabs_->sizeHint().height());
}

void TTabControl::paintEvent(QPaintEvent*)
{
    QStylePainter p(this);
    QStyleOptionTabWidgetFrame frame;
    frame.initFrom(this);
    const int top = tabs_->geometry().bottom();
    frame.rect = QRect(0, top, width(), height() - top);
    frame.tabBarSize = tabs_->size();
    frame.shape = QTabBar::RoundedNorth;
    p.drawPrimitive(QStyle::PE_FrameTabWidget, frame);
}

} // namespace krusora
