// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
// Arabic and Persian captions drawn joined: a caption shows the same pixels as its text without
// the Alt letter, until Alt is held; every label keeps room for the wider caption drawn then.

#include "languages/language_guard.h"
#include "support/separators.h"
#include "support/shown_window.h"
#include "ui/languages/alt_letters.h"
#include "ui/languages/languages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QStyle>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace krusora {
namespace {

QFont PanelFont()
{
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(11);
    return font;
}

TEST(AltLetters, OnlyAnUnderlinedLetterCanWidenACaption)
{
    const QFont font = PanelFont();
    // Where the font engine cuts a word at the underline (FreeType with Qt 6.4 on Linux), an
    // Arabic caption grows by several pixels; the window's test below asks that it stays whole.
    EXPECT_GE(AltLetters::UnderlineOverhang(font, QString::fromUtf8("ال&تردد:")), 0);
    EXPECT_EQ(AltLetters::UnderlineOverhang(font, QStringLiteral("&Amplitud:")), 0);
    EXPECT_EQ(AltLetters::UnderlineOverhang(font, QString::fromUtf8("التردد:")), 0) << "no Alt letter";
    EXPECT_EQ(AltLetters::UnderlineOverhang(font, QString::fromUtf8("ال&&تردد")), 0) << "&& is an ampersand";
}

// A control's pixels, and those it shows with `caption` instead.
QImage Drawn(QWidget* control) { return control->grab().toImage(); }

template <class Control>
QImage DrawnWith(Control* control, const QString& caption)
{
    const QString kept = control->text();
    control->setText(caption);
    QImage image = Drawn(control);
    control->setText(kept);
    return image;
}

// How wide the drawn text is: from its first to its last column with a pixel not `background`.
int InkWidth(const QImage& image, QRgb background)
{
    int first = image.width(), last = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != background) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
    return last < first ? 0 : last - first + 1;
}

QString WithoutAltLetter(QString caption)
{
    const qsizetype at = caption.indexOf(QLatin1Char('&'));
    return at < 0 ? caption : caption.remove(at, 1);
}

struct AltLettersWindow : ::testing::TestWithParam<const char*> {
    test::SeparatorGuard separators;
    test::LanguageGuard language;
};

TEST_P(AltLettersWindow, CaptionsAreDrawnJoinedAndWholeUntilAltIsHeld)
{
    ASSERT_TRUE(languages::Use(QString::fromLatin1(GetParam())));
    test::ShownWindow win;
    const auto& ui = win.ui;
    QLabel* labels[] = {ui.Label1, ui.Label2, ui.Label3, ui.Label4, ui.Label5, ui.Label6,
                        ui.Label7, ui.Label8, ui.Label9, ui.Label10, ui.Label11, ui.Label12};
    for (QLabel* l : labels) {
        ASSERT_TRUE(l->text().contains(QLatin1Char('&'))) << l->objectName().toStdString();
        EXPECT_EQ(Drawn(l), DrawnWith(l, WithoutAltLetter(l->text()))) << l->objectName().toStdString();
        const int drawn = QFontMetrics(l->font()).horizontalAdvance(WithoutAltLetter(l->text())) +
                          AltLetters::UnderlineOverhang(l->font(), l->text());
        EXPECT_GE(l->contentsRect().width(), drawn) << l->objectName().toStdString() << ": whole with Alt held too";
    }
    for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{ui.cbSHOW, ui.cbN, ui.cbSUPER, ui.cbSuperN,
                                                                      ui.cbAutoHide, ui.btnStartSim, ui.btnFullscreen})
        EXPECT_EQ(Drawn(b), DrawnWith(b, WithoutAltLetter(b->text()))) << b->objectName().toStdString();

    // Alt held: the letters underlined, as a keyboard's user looks for them; released: joined.
    QTest::keyPress(&win.w, Qt::Key_Alt, Qt::AltModifier);
    EXPECT_NE(QApplication::style()->styleHint(QStyle::SH_UnderlineShortcut, nullptr, ui.Label1), 0);
    EXPECT_NE(Drawn(ui.Label3), DrawnWith(ui.Label3, WithoutAltLetter(ui.Label3->text())));
    for (QLabel* l : labels) {   // each caption as drawn now, with room to spare, fits its label
        QLabel ample(l->text(), l->parentWidget());
        ample.setFont(l->font());
        ample.setAlignment(l->alignment());
        ample.setBuddy(l->buddy());   // with a buddy the '&' marks the Alt letter
        ample.resize(l->width() + 60, l->height());
        EXPECT_LE(InkWidth(ample.grab().toImage(), ample.palette().color(ample.backgroundRole()).rgb()),
                  l->contentsRect().width())
            << l->objectName().toStdString() << " cut at its end while Alt is held";
    }
    QTest::keyRelease(&win.w, Qt::Key_Alt);
    EXPECT_EQ(QApplication::style()->styleHint(QStyle::SH_UnderlineShortcut, nullptr, ui.Label1), 0);
}

INSTANTIATE_TEST_SUITE_P(RightToLeft, AltLettersWindow, ::testing::Values("ar", "fa"));

TEST(AltLettersLeftToRight, TheDesignsUnderlinesStay)
{
    test::LanguageGuard language;
    ASSERT_TRUE(languages::Use(languages::kSwedish));
    test::ShownWindow win;
    EXPECT_NE(QApplication::style()->styleHint(QStyle::SH_UnderlineShortcut, nullptr, win.ui.Label1), 0);
    EXPECT_NE(Drawn(win.ui.Label1), DrawnWith(win.ui.Label1, WithoutAltLetter(win.ui.Label1->text())));
}

} // namespace
} // namespace krusora
