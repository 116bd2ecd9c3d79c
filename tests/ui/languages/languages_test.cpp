// SPDX-FileCopyrightText: 2026 Krusoras utvecklare
// SPDX-License-Identifier: GPL-3.0-or-later
// The window in every language the program has: each control's words translated, none
// empty, each within its control at the design's size, the panel's Alt letters unique, the
// message screens' lines within the picture; and the language switched while the waves run.

#include "languages/language_guard.h"
#include "support/separators.h"
#include "support/shown_window.h"
#include "draw/canvas.h"
#include "draw/screens.h"
#include "ui/controls/tabcontrol.h"
#include "ui/languages/languages.h"
#include "wave/errors.h"
#include "wave/numtext.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QCheckBox>
#include <QFontMetrics>
#include <QKeySequence>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace krusora {
namespace {

// The languages whose translation is finished: every entry of their .ts must be.
const QStringList kFinished = {QStringLiteral("en"), QStringLiteral("fi"), QStringLiteral("nb"), QStringLiteral("da"),
                                QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("es"), QStringLiteral("ar"),
                                QStringLiteral("fa"), QStringLiteral("uk")};

QString Plain(QString text) { return text.remove(QLatin1Char('&')); }

// The captions of the panel and the button over the pictures, by control.
std::map<QString, QString> Captions(const Ui::mainFrm& ui)
{
    std::map<QString, QString> out;
    for (QLabel* l : {ui.Label1, ui.Label2, ui.Label3, ui.Label4, ui.Label5, ui.Label6, ui.Label7, ui.Label8,
                      ui.Label9, ui.Label10, ui.Label11, ui.Label12})
        out[l->objectName()] = l->text();
    for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{ui.cbSHOW, ui.cbN, ui.cbSUPER, ui.cbSuperN, ui.cbAutoHide,
                                                                      ui.btnStartSim, ui.btnFullscreen, ui.btnRestore})
        out[b->objectName()] = b->text();
    out[QStringLiteral("tab 1")] = ui.TC->Tabs()->tabText(0);
    out[QStringLiteral("tab 2")] = ui.TC->Tabs()->tabText(1);
    return out;
}

// The sources the translator kept as they are (the same word in both languages).
std::set<QString> KeptAsSource(const QString& ts)
{
    std::set<QString> kept;
    static const QRegularExpression message(QStringLiteral("<source>(.*?)</source>\\s*<translation>(.*?)</translation>"),
                                            QRegularExpression::DotMatchesEverythingOption);
    for (auto it = message.globalMatch(ts); it.hasNext();) {
        const auto m = it.next();
        if (m.captured(1) == m.captured(2))
            kept.insert(m.captured(1).replace(QStringLiteral("&amp;"), QStringLiteral("&")));
    }
    return kept;
}

// The letters Alt reaches in the panel: the labels', the boxes' and the buttons' own.
QStringList Accelerators(const Ui::mainFrm& ui)
{
    QStringList keys;
    for (QWidget* c : ui.TC->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        QString text;
        if (auto* l = qobject_cast<QLabel*>(c))
            text = l->text();
        else if (auto* b = qobject_cast<QAbstractButton*>(c))
            text = b->text();
        if (const QKeySequence k = QKeySequence::mnemonic(text); !k.isEmpty())
            keys << k.toString();
    }
    return keys;
}

std::map<QString, QString> SwedishCaptions()
{
    test::SeparatorGuard guard;
    TmainFrm w;
    return Captions(w.Controls());
}

class EveryLanguage : public ::testing::TestWithParam<QString> {};

TEST_P(EveryLanguage, FitsThePanelWithItsOwnWordsAndLetters)
{
    const QString code = GetParam();
    const bool swedish = code == languages::kSwedish;
    const QString ts = test::TsText(code);
    if (!swedish) {
        ASSERT_FALSE(ts.isEmpty()) << "translations/krusora_" << code.toStdString() << ".ts is built into the test";
        if (kFinished.contains(code))
            EXPECT_EQ(test::Unfinished(ts), 0) << code.toStdString() << " is finished: no entry may be unfinished";
        else if (test::Unfinished(ts) > 0)
            GTEST_SKIP() << "krusora_" << code.toStdString() << ".ts has " << test::Unfinished(ts)
                         << " unfinished entries: checked once its translation is finished";
        ASSERT_TRUE(languages::Translated(code));
    }
    const std::map<QString, QString> swedishCaptions = SwedishCaptions();
    test::LanguageGuard back;
    ASSERT_TRUE(languages::Use(code));
    test::SeparatorGuard separators;
    test::ShownWindow win;
    const Ui::mainFrm& ui = win.ui;
    const std::set<QString> kept = KeptAsSource(ts);

    for (const auto& [control, text] : Captions(ui)) {
        EXPECT_FALSE(Plain(text).trimmed().isEmpty()) << control.toStdString();
        if (!swedish && text == swedishCaptions.at(control)) {
            EXPECT_TRUE(kept.count(text)) << control.toStdString() << " still reads \"" << text.toStdString()
                                          << "\", which the translation does not keep";
        }
    }

    // Each text within its control at the design's size; a label within the panel and above
    // its field.
    const int panelRight = ui.TC->width() - 2;
    for (QLabel* l : {ui.Label1, ui.Label2, ui.Label3, ui.Label4, ui.Label5, ui.Label6, ui.Label7, ui.Label8,
                      ui.Label9, ui.Label10, ui.Label11, ui.Label12}) {
        const int w = QFontMetrics(l->font()).horizontalAdvance(Plain(l->text()));
        EXPECT_LE(w, l->width()) << l->objectName().toStdString();
        EXPECT_LE(l->x() + w, panelRight) << l->objectName().toStdString() << " runs out of the panel";
        EXPECT_LE(l->geometry().bottom(), l->buddy()->geometry().top()) << l->objectName().toStdString() << " runs into its field";
    }
    // A box's caption whole in the room its style leaves beside the tick (the design's Swedish
    // boxes keep 153 pixels, which Windows' style would ask 3 more of for its focus frame).
    for (QCheckBox* b : {ui.cbSHOW, ui.cbN, ui.cbSUPER, ui.cbSuperN, ui.cbAutoHide}) {
        QStyleOptionButton option;
        option.initFrom(b);
        option.text = b->text();
        const QRect room = b->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, b);
        EXPECT_LE(QFontMetrics(b->font()).horizontalAdvance(Plain(b->text())), room.width())
            << b->objectName().toStdString() << ": \"" << b->text().toStdString() << "\"";
        EXPECT_LE(b->geometry().right(), panelRight) << b->objectName().toStdString() << " runs out of the panel";
    }
    for (QPushButton* b : {ui.btnStartSim, ui.btnFullscreen, ui.btnRestore}) {
        QStyleOptionButton option;
        option.initFrom(b);
        const int margin = b->style()->pixelMetric(QStyle::PM_ButtonMargin, &option, b) +
                           2 * b->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, b);
        EXPECT_LE(QFontMetrics(b->font()).horizontalAdvance(Plain(b->text())) + margin, b->width())
            << b->objectName().toStdString() << ": \"" << b->text().toStdString() << "\"";
    }
    EXPECT_LE(ui.TC->Tabs()->sizeHint().width(), ui.TC->width() - 4) << "the tabs";

    // The message screens' lines within the middle picture at the design's size.
    Canvas c;
    const auto tr = [](const char* context, const char* source) { return languages::Tr(context, source); };
    const EConvertError typical(Phrase(KRUSORA_TR("Errors", "'%1' is not a valid floating point value"), {"12,5x"}));
    for (const Phrases& screen : {win.w.KeysScreen(), AboutPhrases(), ErrorPhrases("EConvertError", typical.MessagePhrase())})
        for (const std::string& line : Texts(screen, tr))
            EXPECT_LE(c.TextWidth(line), win.w.PictureOf(2).Width()) << line;

    // Every letter Alt reaches in the panel leads to one control, before a start and after.
    // The design's Swedish shares two (D, and U once started): the platform picks one there.
    if (!swedish) {
        for (const char* state : {"as designed", "started", "stopped"}) {
            const QStringList keys = Accelerators(ui);
            EXPECT_EQ(keys.size(), 19) << state << ": every label, box and button has its letter";
            EXPECT_EQ(QSet<QString>(keys.begin(), keys.end()).size(), keys.size())
                << state << ": " << keys.join(QLatin1Char(' ')).toStdString();
            win.w.ToggleSimPause();
        }
    }
}

QStringList AllLanguages() { return languages::All(); }

INSTANTIATE_TEST_SUITE_P(Languages, EveryLanguage, ::testing::ValuesIn(AllLanguages()),
                         [](const ::testing::TestParamInfo<QString>& row) { return row.param.toStdString(); });

struct LanguageSwitch : ::testing::Test {
    test::LanguageGuard back;
    test::SeparatorGuard separators;
    test::ShownWindow win;
    const Ui::mainFrm& ui = win.ui;

    // The language's entry of the window menu, chosen as a user chooses it.
    void choose(const QString& code)
    {
        QMenu* menu = nullptr;
        for (QAction* a : win.w.WindowMenu()->actions())
            if (a->menu() && a->menu()->actions().size() == languages::All().size())
                menu = a->menu();
        ASSERT_NE(menu, nullptr) << "the window menu has the languages";
        for (QAction* a : menu->actions())
            if (a->data().toString() == code) {
                a->trigger();
                return;
            }
        FAIL() << "no entry for " << code.toStdString();
    }
    std::vector<std::string> fields() const
    {
        std::vector<std::string> texts;
        for (QLineEdit* e : {ui.AMP, ui.TIME, ui.FREQ, ui.OMEGA, ui.LAMBDA, ui.INVLAMBDA, ui.WAVENUM, ui.PHASE, ui.X1,
                             ui.X2, ui.XSCALE, ui.YSCALE, ui.PERF})
            texts.push_back(e->text().toStdString());
        return texts;
    }
    QStringList menuTexts() const
    {
        QStringList texts;
        for (QAction* a : win.w.WindowMenu()->actions())
            texts << a->text();
        return texts;
    }
};

TEST_F(LanguageSwitch, WhileTheWavesRunOnlyTheWordsChange)
{
    const auto swedish = Captions(ui);
    const QStringList swedishMenu = menuTexts();
    win.type(ui.AMP, "2.5");
    win.type(ui.TIME, "4", true);
    ui.TC->Tabs()->setCurrentIndex(1);
    win.type(ui.AMP, "0.5");
    win.w.ToggleSimPause();
    ASSERT_TRUE(win.w.Running());
    EXPECT_EQ(ui.btnStartSim->text(), QStringLiteral("Avbryt sim&ulering"));
    const auto before = fields();
    const TWave wave1 = win.w.WaveRecord(0), wave2 = win.w.WaveRecord(1);
    TImage* const picture = ui.IM2;

    choose(QStringLiteral("en"));
    EXPECT_EQ(languages::Current(), QStringLiteral("en"));
    EXPECT_EQ(ui.btnStartSim->text(), QStringLiteral("Stop si&mulation")) << "the caption as it stands: started";
    EXPECT_EQ(ui.Label1->text(), QStringLiteral("&Amplitude:"));
    EXPECT_EQ(ui.TC->Tabs()->tabText(1), QStringLiteral("Wave 2"));
    EXPECT_TRUE(menuTexts().contains(QStringLiteral("&About")));
    EXPECT_TRUE(menuTexts().contains(QStringLiteral("Lan&guage")));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(ui.AMP)->text(QAccessible::Name), QStringLiteral("Amplitude, wave 2"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(ui.IM3)->text(QAccessible::Name), QStringLiteral("Superposition"));
    EXPECT_LT(ui.Label4->width(), ui.TC->width()) << "a label sized anew to its words";

    // The run goes on with the same fields, records and pictures.
    EXPECT_TRUE(win.w.Running());
    EXPECT_EQ(fields(), before);
    EXPECT_EQ(win.w.WaveRecord(0).Amp, wave1.Amp);
    EXPECT_EQ(win.w.WaveRecord(0).Omega, wave1.Omega);
    EXPECT_EQ(win.w.WaveRecord(1).Amp, wave2.Amp);
    EXPECT_EQ(ui.IM2, picture) << "the pictures are not made anew";
    const std::string clock = win.clock();
    QTRY_VERIFY_WITH_TIMEOUT(win.clock() != clock, 10000);

    // Stopped, in English; and back in Swedish, every word as the design has it.
    win.w.ToggleSimPause();
    EXPECT_EQ(ui.btnStartSim->text(), QStringLiteral("Start si&mulation"));
    choose(QStringLiteral("sv"));
    EXPECT_EQ(ui.btnStartSim->text(), QStringLiteral("Starta sim&ulering"));
    auto now = Captions(ui);
    now[QStringLiteral("btnStartSim")] = swedish.at(QStringLiteral("btnStartSim"));   // started once: its later caption
    EXPECT_EQ(now, swedish);
    EXPECT_EQ(menuTexts(), swedishMenu);
    EXPECT_EQ(fields(), before);
}

TEST_F(LanguageSwitch, StoppedThePicturesStayPixelForPixel)
{
    win.key(Qt::Key_F8);   // one step: waves in the pictures, stopped
    ASSERT_FALSE(win.w.Running());
    const QImage shots[] = {win.shot(1), win.shot(2), win.shot(3)};
    choose(QStringLiteral("en"));
    for (int k = 1; k <= 3; ++k)
        EXPECT_EQ(win.shot(k), shots[k - 1]) << "picture " << k;
}

TEST_F(LanguageSwitch, AMessageScreenIsPaintedAnewInTheNewWords)
{
    win.type(ui.AMP, "abc");
    QTest::mouseClick(ui.btnStartSim, Qt::LeftButton);
    ASSERT_FALSE(win.w.Running());
    const QImage swedishScreen = win.shot(2);
    const auto description = [&] { return QAccessible::queryAccessibleInterface(ui.IM2)->text(QAccessible::Description); };
    ASSERT_TRUE(description().startsWith(QStringLiteral("Ett fel har uppstått"))) << description().toStdString();

    QSignalSpy shown(&win.w, &TmainFrm::MessageShown);
    choose(QStringLiteral("en"));
    EXPECT_EQ(description(), QStringLiteral("An error occurred and the operation could not be completed. Exception raised: "
                                            "EConvertError Description: 'abc' is not a valid floating point value"));
    EXPECT_EQ(shown.count(), 1) << "announced again, in English";
    QCoreApplication::sendPostedEvents();   // the change Qt posts to the window as well
    EXPECT_EQ(shown.count(), 1) << "and once only";
    EXPECT_NE(win.shot(2), swedishScreen);
    choose(QStringLiteral("sv"));
    EXPECT_EQ(win.shot(2), swedishScreen) << "the design's screen again, pixel for pixel";
    EXPECT_EQ(ui.AMP->text(), QStringLiteral("abc")) << "what the user typed stays";
}

TEST_F(LanguageSwitch, ThePicturesNeverMirror)
{
    QApplication::setLayoutDirection(Qt::RightToLeft);
    const auto leftToRight = [&] {
        for (QWidget* w : std::initializer_list<QWidget*>{ui.Panel1, ui.IM1, ui.IM2, ui.IM3})
            EXPECT_EQ(w->layoutDirection(), Qt::LeftToRight) << w->objectName().toStdString();
    };
    leftToRight();
    EXPECT_EQ(ui.TC->layoutDirection(), Qt::RightToLeft) << "the panel mirrors";
    QTest::mouseClick(ui.btnFullscreen, Qt::LeftButton);
    ASSERT_TRUE(win.w.FullScreen());
    QTest::mouseClick(ui.btnRestore, Qt::LeftButton);
    ASSERT_FALSE(win.w.FullScreen());
    leftToRight();   // the pictures made anew
    QApplication::setLayoutDirection(Qt::LeftToRight);
}

// A link carries the language only where the teacher chose one, and opens in it.
TEST_F(LanguageSwitch, ALinksLanguage)
{
    EXPECT_EQ(win.w.LinkText().find("sprak"), std::string::npos) << "the user's own language is no choice";
    choose(QStringLiteral("en"));
    EXPECT_NE(win.w.LinkText().find("sprak=en"), std::string::npos) << win.w.LinkText();

    test::ShownWindow student;
    languages::Use(languages::kSwedish);   // a student whose own is Swedish
    student.w.OpenLink("amp1=2&SPRAK=en");
    EXPECT_EQ(languages::Current(), QStringLiteral("en"));
    EXPECT_EQ(student.ui.Label2->text(), QStringLiteral("&Period:"));
    EXPECT_EQ(student.ui.AMP->text(), QStringLiteral("2"));
    EXPECT_EQ(student.w.Language(), "en");

    // An unknown code: the link's own message, in the words shown, and the language stays.
    student.w.OpenLink("sprak=tlh");
    EXPECT_EQ(languages::Current(), QStringLiteral("en"));
    const QString text = QAccessible::queryAccessibleInterface(student.ui.IM2)->text(QAccessible::Description);
    EXPECT_TRUE(text.contains(QStringLiteral("'tlh' is not a valid language (sv, en, fi, nb, da, de, fr, es, ar, fa, uk)")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("In the link: sprak=tlh (Language)"))) << text.toStdString();
}

// Qt's own texts (a field's menu, the keys' names) in Bokmål too, which Qt's translations lack:
// the program brings them.
TEST(QtTexts, BokmalHasQtsOwnTextsAsEveryLanguageOfTheProgram)
{
    test::LanguageGuard language;
    ASSERT_TRUE(languages::Use(QStringLiteral("nb")));
    EXPECT_EQ(QCoreApplication::translate("QLineEdit", "&Undo"), QStringLiteral("&Angre"));
    EXPECT_EQ(QCoreApplication::translate("QLineEdit", "Select All"), QStringLiteral("Merk alt"));
    EXPECT_EQ(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_L).toString(QKeySequence::NativeText), QStringLiteral("Ctrl+Skift+L"));
    EXPECT_EQ(QKeySequence(Qt::Key_Space).toString(QKeySequence::NativeText), QStringLiteral("Mellomrom"));
}

} // namespace
} // namespace krusora
