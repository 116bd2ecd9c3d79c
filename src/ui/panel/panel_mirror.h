// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The side panel for a right-to-left reader (Arabic, Persian). Its controls stand at their
// design coordinates, which Qt does not mirror: so each is placed at the mirrored x inside the
// panel (the panel's width minus its design left and its width), its right edge where its
// left edge was, and the indented alternative forms indent from the right. A control whose
// width changes (a label with a new caption) keeps its right edge. The tab row, the boxes and
// the buttons Qt mirrors itself. The number fields align right, and their text keeps its own
// direction, so that a number's sign, digits and exponent read left to right as everywhere.
// Left to right, every control is where the design puts it.

#include <QObject>
#include <QPointer>

#include <vector>

class QLineEdit;
class QWidget;

namespace krusora {

class PanelMirror : public QObject {
public:
    // `controls`: the panel's children placed by the design, each at its design place now.
    PanelMirror(QWidget& panel, const std::vector<QWidget*>& controls);

    // Places the controls for the panel's present layout direction.
    void Apply();
    // The panel drawn `scale` times the design's size (for a finger): the design's lefts scale too.
    void SetScale(double scale) { scale_ = scale; }

    // The alignment a number field has for a layout direction, given its design alignment.
    static Qt::Alignment NumberAlignment(Qt::LayoutDirection direction, Qt::Alignment design);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Control {
        QPointer<QWidget> widget;
        int left;                   // the design's left edge, left to right
        Qt::Alignment alignment;    // a number field's design alignment
        bool number;
    };
    void Place(const Control& c) const;

    QWidget& panel_;
    std::vector<Control> controls_;
    double scale_ = 1;
};

} // namespace krusora
