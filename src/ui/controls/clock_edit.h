// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The clock field, CLOCK. While the simulation runs the field is locked and only the tick
// writes it, a hundred times a second. Qt's line edit would then draw its frame again through
// the style at every tick, and first the side panel under the field, whose colours show
// through its corners. So while it is self-painted the field draws a picture of what lies
// under it and of its empty frame, made at its first paint, and the text over it, every pixel
// where Qt's line edit puts it for a locked field with its caret at the start, aligned left,
// right (a right-to-left window) or centred. Its text, what a screen reader reads of it and
// everything else stay Qt's line edit's; where that picture cannot hold (a selection, a caret
// away from the start, a field that takes the keyboard, a text from before, a text of a
// right-to-left script), Qt's line edit paints it.

#include <QImage>
#include <QLineEdit>

namespace krusora {

class TClockEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TClockEdit(QWidget* parent = nullptr);

    void SetSelfPainted(bool selfPainted);
    bool SelfPainted() const { return selfPainted_; }
    // How many paints drew the picture and the text (for tests).
    int SelfPaints() const { return selfPaints_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void UpdateOpaque();
    bool CanPaintItself() const;
    // What lies under the field, and its frame without text, at device pixels.
    QImage Underlay() const;

    bool selfPainted_ = false;
    bool laidOut_ = false;   // a text came since the field began to paint itself
    QImage under_;   // null: to be made at the next paint
    bool underOpaque_ = false;   // every pixel of it opaque (the window's ground shows under all)
    int selfPaints_ = 0;
};

} // namespace krusora
