// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The side panel: a row of tabs over one shared page of controls. The page's controls are
// the control's own children, placed by their design coordinates; changing the tab changes
// no control, only TabIndex, and announces it.

#include <QTabBar>
#include <QWidget>

namespace krusora {

class TTabControl : public QWidget {
    Q_OBJECT
public:
    explicit TTabControl(QWidget* parent = nullptr);

    int TabIndex() const { return tabs_->currentIndex(); }
    QTabBar* Tabs() const { return tabs_; }
    // The tabs' captions in the language shown.
    void Retranslate();

Q_SIGNALS:
    // After the user chose another tab; TabIndex is already the new one.
    void OnChange();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QTabBar* tabs_;
};

} // namespace krusora
