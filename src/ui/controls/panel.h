// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The picture panel: black, a raised bevel of one pixel, and its children stacked from the
// top of the inner area in their order, each as wide as that area and as high as it is.
// BringToTop puts a child first, as setting its Top to 0 does.

#include <QFrame>
#include <QList>
#include <QPointer>

namespace krusora {

class TPanel : public QFrame {
    Q_OBJECT
public:
    explicit TPanel(QWidget* parent = nullptr);

    // Adds a child at the bottom of the stack, with its height.
    void Stack(QWidget* child, int height);
    void BringToTop(QWidget* child);
    void Realign();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Entry {
        QPointer<QWidget> widget;
        int height;
    };
    QList<Entry> stack_;
};

} // namespace krusora
