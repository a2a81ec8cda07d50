/*
 * Drives the real dialog with scripted answers and checks what it showed and what the caller got
 * back. Each test first queues keys with PlaneAntworten, then calls a prompt function, which opens
 * the dialog and returns once an answer is accepted. Afterwards GestellteFragen and
 * GezeigteHinweise tell which prompt, default and hint each opening had. That record grows across
 * calls, so table-driven tests that count questions call VergissAntworten before each row. Prompts
 * that may end the program run inside EXPECT_EXIT, in a child process.
 */
#include "graphics/Eingabe.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <optional>

#include "graphics/test/TestFenster.h"
#include "intern/EingabeDialog.h"

using namespace basis;
using namespace grafik;


namespace {

using Dialog = Fenster;

// Width of a prompt in the label's font (DejaVu Sans for "MS Sans Serif", 15 pixels, bold),
// measured here with a font of our own.
int Promptbreite(const char* prompt) {
    QFont schrift(QStringLiteral("DejaVu Sans"));
    // Pixels, not points: a point size would make the expected width depend on the screen's
    // density.
    schrift.setPixelSize(15);
    schrift.setBold(true);
    return QFontMetrics(schrift).horizontalAdvance(QString::fromLatin1(prompt));
}

// Looks at the dialog before any prompt has laid it out, so these are the positions it is created
// with.
TEST_F(Dialog, FesteLageUndTexte) {
    TEingabeDialog& d = *Hauptfenster()->Dialog;
    EXPECT_EQ(d.windowTitle().toStdString(), "Eingabe");
    EXPECT_EQ(d.OKBtn->text().toStdString(), "OK");
    EXPECT_TRUE(d.OKBtn->isDefault());
    EXPECT_EQ(d.EscBtn->text().toStdString(), "Abbruch");
    EXPECT_EQ(d.EscBtn->toolTip().toStdString(), "Abbruch des Programmes");
    EXPECT_TRUE(d.OKBtn->toolTip().isEmpty());
    EXPECT_EQ(d.palette().color(QPalette::Window), QColor(Qt::white));
    // As high as its font (DejaVu Sans 15 pixels bold: 18), centred on row 32.
    EXPECT_EQ(d.Label1->geometry(), QRect(0, 23, 104, 18));
    // The width 121 is also the edit width from which the first row of
    // LayoutNachPromptUndTextlaenge starts.
    EXPECT_EQ(d.Edit->geometry(), QRect(108, 65, 121, 21));
    EXPECT_EQ(d.OKBtn->geometry(), QRect(56, 108, 81, 29));
    EXPECT_EQ(d.EscBtn->geometry(), QRect(208, 108, 89, 29));
    // Tests the one flag, since alignment() also carries the vertical alignment.
    EXPECT_TRUE(d.Label1->alignment() & Qt::AlignHCenter);
    EXPECT_EQ(QFontInfo(d.Label1->font()).family().toStdString(), "DejaVu Sans");
    EXPECT_TRUE(d.Label1->font().bold());
    EXPECT_FALSE(d.isVisible());
}

TEST_F(Dialog, LayoutNachPromptUndTextlaenge) {
    const char* lang = "Ein sehr langer Prompt, der breiter ist als das Fenster:";
    const int T = Promptbreite(lang);
    // The narrowest dialog is 344 = 274 + 70 wide. Only a prompt wider than 274 pushes it beyond
    // that, so with a shorter one the last row would expect a wrong width.
    ASSERT_GT(T, 274);
    struct Fall {
        const char* was; const char* prompt; std::string text;
        int breite, editBreite, editLinks, okLinks, escLinks;
    };
    // In order: each row starts from the edit width that the row before left.
    const Fall faelle[] = {
        // 15*3+70 = 115 and 45*3 = 135 leave 121; dialog 344; buttons at 58 and 197
        {"3 characters, first use", "Frage:", "abc", 344, 150, 97, 58, 197},
        // 15*20+70 = 370 > 150; 370+70 = 440; (440-170) div 3 = 90
        {"20 characters", "Frage:", std::string(20, 'x'), 440, 300, 70, 90, 261},
        // 45*3 = 135 < 300; 135+70 < 344
        {"3 characters after 20", "Frage:", "abc", 344, 150, 97, 58, 197},
        {"long prompt", lang, "1", T + 70, 150, (T + 70 - 150) / 2, (T + 70 - 170) / 3, 2 * ((T + 70 - 170) / 3) + 81},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        PlaneAntworten({"\n"});
        std::string text = f.text;
        EingabeFeld(f.prompt, text);
        // Read after the prompt has closed: the hidden dialog keeps the layout of its last
        // showing.
        const TEingabeDialog& d = *Hauptfenster()->Dialog;
        EXPECT_EQ(d.width(), f.breite);
        EXPECT_EQ(d.height(), 167);
        EXPECT_EQ(d.Edit->width(), f.editBreite);
        EXPECT_EQ(d.Edit->x(), f.editLinks);
        EXPECT_EQ(d.OKBtn->x(), f.okLinks);
        // The buttons, 81 and 89 wide, leave three equal gaps. For a dialog of 344: (344 - 170)
        // div 3 = 58, so OK stands at 58 and Abbruch at 58 + 81 + 58 = 197.
        EXPECT_EQ(d.EscBtn->x(), f.escLinks);
        const int t = Promptbreite(f.prompt);
        EXPECT_EQ(d.Label1->width(), t);
        EXPECT_EQ(d.Label1->x(), (f.breite - t) / 2);
        EXPECT_EQ(d.Label1->text().toStdString(), f.prompt);
        // centred over the 1024 x 768 main window
        EXPECT_EQ(d.pos(), QPoint((1024 - f.breite) / 2, (768 - 167) / 2));
        // The rows are those of the freshly created dialog: prompt and text length move things
        // sideways only.
        EXPECT_EQ(d.Edit->y(), 65);
        EXPECT_EQ(d.OKBtn->y(), 108);
        EXPECT_EQ(text, f.text);   // Enter on the default
    }
}

TEST_F(Dialog, EnterUebernimmtDenVorschlagTippenErsetztIhn) {
    // One backspace is enough to empty the field because the whole default is selected. The
    // literal is split after \xFC since the hex escape would otherwise take the following "be" as
    // further digits.
    PlaneAntworten({"\n", "H\xF6he \xFC" "ber Boden", "\b"});
    std::string text = "52,25";
    EingabeFeld("Breite:", text);
    EXPECT_EQ(text, "52,25");
    EingabeFeld("Ort:", text);
    EXPECT_EQ(text, "H\xF6he \xFC" "ber Boden");
    EingabeFeld("Leer:", text);
    EXPECT_EQ(text, "");
    const auto fragen = GestellteFragen();
    // ASSERT, because the lines below index three entries.
    ASSERT_EQ(fragen.size(), 3u);
    EXPECT_EQ(fragen[0], (std::pair<std::string, std::string>{"Breite:", "52,25"}));
    EXPECT_EQ(fragen[1], (std::pair<std::string, std::string>{"Ort:", "52,25"}));
    EXPECT_EQ(fragen[2].second, "H\xF6he \xFC" "ber Boden");
    EXPECT_EQ(Kontext().Tastenpuffer, "");   // keys in the dialog never reach the buffer
}

// Covers both ways an answer can differ from one character: of several the last counts, and with
// none the caller's character stays.
TEST_F(Dialog, EingabeZeichenNimmtDasLetzteZeichen) {
    struct Fall { const char* was; const char* antwort; char vorher, nachher; };
    const Fall faelle[] = {
        {"two characters", "bf", 'f', 'f'},
        {"one character", "j", 'n', 'j'},
        {"Enter on the default", "\n", 'b', 'b'},
        {"empty answer keeps it", "\b", 'f', 'f'},
        {"umlaut", "\xF6", 'a', '\xF6'},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        // Without this the second row would find two recorded questions instead of one.
        VergissAntworten();
        PlaneAntworten({f.antwort});
        char zeichen = f.vorher;
        EingabeZeichen("Projektion (b/f):", zeichen);
        EXPECT_EQ(zeichen, f.nachher);
        ASSERT_EQ(GestellteFragen().size(), 1u);
        EXPECT_EQ(GestellteFragen()[0].second, std::string(1, f.vorher));
    }
}

using Zahleneingabe = Fenster;

// In each row every answer but the last is refused, and marken is the number of refusals. 1e5000
// is refused because it exceeds even an 80-bit long double, which ends near 1e4932.
TEST_F(Zahleneingabe, RealUeberDenDialog) {
    struct Fall {
        const char* was; std::vector<std::string> antworten; long double wert; std::string text; std::size_t marken;
    };
    const Fall faelle[] = {
        {"decimal comma", {"52,25"}, 52.25L, "52,25", 0},
        {"exponent", {"1e3"}, 1000.0L, "1e3", 0},
        {"unit behind refused", {"12 m", "12"}, 12.0L, "12", 1},
        {"a clock time is no number", {"13:30", "13.30"}, 13.30L, "13.30", 1},
        {"beyond the range, then nan", {"1e5000", "nan", "-0,5"}, -0.5L, "-0,5", 2},
        {"empty refused", {"\b", "7"}, 7.0L, "7", 1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        VergissAntworten();
        // A blank picture and a known write position make the later checks of SchreibX and Tinte
        // meaningful.
        LoescheBild();
        Schrift("Courier", 12, 0);
        Schreibposition(100, 100);
        PlaneAntworten(f.antworten);
        std::string text = "0";
        // No row expects -1, so a prompt that returns without storing a number is noticed.
        long double wert = -1.0L;
        // 2,5 differs from the default example 1,5, which shows that the hint takes the caller's
        // value.
        EingabeReal("Wert:", text, wert, "", "2,5");
        // Compared exactly: the typed text must give the very long double that the literal gives.
        EXPECT_EQ(wert, f.wert);
        EXPECT_EQ(text, f.text);
        // An answer left over would mean that the prompt accepted an earlier one it should have
        // refused.
        EXPECT_EQ(OffeneAntworten(), 0u);
        // A refusal leaves no mark in the window: the hint under the field says it.
        EXPECT_EQ(Kontext().SchreibX, 100);
        EXPECT_EQ(Tinte(100, 100, 100 + 10 * 3, 118), 0);
        const auto fragen = GestellteFragen();
        const auto hinweise = GezeigteHinweise();
        ASSERT_EQ(fragen.size(), f.antworten.size());
        ASSERT_EQ(hinweise.size(), f.antworten.size());
        EXPECT_EQ(hinweise[0], "");
        // Starts at 1 because the first question carries the caller's default "0" and no hint;
        // question i follows the refusal of answer i - 1.
        for (std::size_t i = 1; i < fragen.size(); ++i) {
            // the refused answer comes back as the default ("\b" left it empty), and the hint's
            // example is the caller's, not what was refused
            EXPECT_EQ(fragen[i].second, f.antworten[i - 1] == "\b" ? "" : f.antworten[i - 1]);
            EXPECT_EQ(fragen[i].first, "Wert:");
            EXPECT_EQ(hinweise[i], "Bitte eine Zahl eingeben, etwa 2,5.");
        }
        EXPECT_EQ(fragen.size() - 1, f.marken);
    }
}

TEST_F(Zahleneingabe, IntegerUeberDenDialog) {
    struct Fall { const char* was; std::vector<std::string> antworten; std::int32_t wert; std::size_t marken; };
    // The smallest value is written as -2147483647 - 1 because the literal 2147483648 does not fit
    // a 32-bit int. The hexadecimal rows all give 1 * 16 + 15 = 31.
    const Fall faelle[] = {
        {"year", {"2015"}, 2015, 0},
        {"fraction refused", {"7.5", " 10"}, 10, 1},
        {"dollar hex", {"$1F"}, 31, 0},
        {"x hex", {"x1f"}, 31, 0},
        {"0x hex", {"0x1f"}, 31, 0},
        {"beyond 32 bits", {"2147483648", "-2147483648"}, -2147483647 - 1, 1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        VergissAntworten();
        Schrift("Courier", 12, 0);
        Schreibposition(100, 100);
        PlaneAntworten(f.antworten);
        std::string text = "1";
        std::int32_t wert = -1;
        EingabeInteger("Jahr:", text, wert);
        EXPECT_EQ(wert, f.wert);
        // The text stays as typed, so " 10" keeps its leading space although the value is 10.
        EXPECT_EQ(text, f.antworten.back());
        EXPECT_EQ(Kontext().SchreibX, 100);
        EXPECT_EQ(GestellteFragen().size() - 1, f.marken);
        // The call leaves beispiel at its default, hence the 5 in the hint.
        for (std::size_t i = 1; i < GezeigteHinweise().size(); ++i)
            EXPECT_EQ(GezeigteHinweise()[i], "Bitte eine ganze Zahl eingeben, etwa 5.");
    }
}

// The value is hh.mm, not decimal hours: 13:30 gives 13.30 rather than 13.5, and 9:05 gives 9.05.
// The text keeps the spelling that was typed.
TEST_F(Zahleneingabe, UhrzeitWieMenschenSieSchreiben) {
    struct Fall { std::vector<std::string> antworten; long double wert; };
    const Fall faelle[] = {
        {{"13:30"}, 13.30L}, {{"13,30"}, 13.30L}, {{"13"}, 13.00L}, {{"13 Uhr", "9:05"}, 9.05L},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.antworten.front());
        VergissAntworten();
        PlaneAntworten(f.antworten);
        std::string text = "10.00";
        long double wert = -1.0L;
        EingabeUhrzeit("Uhrzeit:", text, wert);
        EXPECT_EQ(wert, f.wert);
        EXPECT_EQ(text, f.antworten.back());
        const auto hinweise = GezeigteHinweise();
        for (std::size_t i = 1; i < hinweise.size(); ++i)
            EXPECT_EQ(hinweise[i], "Bitte eine Uhrzeit von 0:00 bis 24:00 eingeben, etwa 13:30 oder 13.30.");
    }
}

// The prompt must not return. If it does, the child leaves with status 7 and the expected 0 is
// missed.
TEST_F(Dialog, EscEndetDasProgramm) {
    EXPECT_EXIT(
        {
            PlaneAntworten({"\x1b"});
            std::string text = "x";
            EingabeFeld("Frage:", text);
            std::fprintf(stderr, "nicht beendet\n");
            std::_Exit(7);
        },
        ::testing::ExitedWithCode(0), "");
}

// EingabeFeld blocks until the dialog closes, so the click is scheduled beforehand and delivered
// by the event loop that runs while the prompt is open.
TEST_F(Dialog, AbbruchEndetDasProgramm) {
    EXPECT_EXIT(
        {
            QTimer::singleShot(50, [] { Hauptfenster()->Dialog->EscBtn->click(); });
            std::string text = "x";
            EingabeFeld("Frage:", text);
            std::fprintf(stderr, "nicht beendet\n");
            std::_Exit(7);
        },
        ::testing::ExitedWithCode(0), "");
}

// Status 7 results from either wrong outcome: Ctrl+C taken as "copy" lets the queued Enter accept
// the prompt, and Ctrl+C taken as Esc throws TEingabeAbgebrochen under a TAbbrechbar. The optional
// keeps that object alive across the prompt in the second pass only.
TEST_F(Dialog, StrgCEndetDasProgrammAuchInEinerAbbrechbarenFrage) {
    // Ctrl+C in the edit field is no "copy" here: it ends the program as in the main window, also
    // where Esc would only take the question back.
    for (const bool abbrechbar : {false, true}) {
        SCOPED_TRACE(abbrechbar ? "under TAbbrechbar" : "plain");
        EXPECT_EXIT(
            {
                std::optional<TAbbrechbar> zuruecknehmbar;
                if (abbrechbar) zuruecknehmbar.emplace();
                PlaneAntworten({"\x03", "\n"});   // Enter only if Ctrl+C left the prompt open
                std::string text = "x";
                try {
                    EingabeFeld("Frage:", text);
                } catch (const TEingabeAbgebrochen&) {
                    std::fprintf(stderr, "nur die Frage abgebrochen\n");
                }
                std::fprintf(stderr, "nicht beendet\n");
                std::_Exit(7);
            },
            ::testing::ExitedWithCode(0), "");
    }
}

// Here 7 is the wanted status: 0 would mean that one of the two key combinations ended the
// program. The child process keeps such an end from taking the whole test run with it.
TEST_F(Dialog, StrgMitUmschaltOderAltEndetNicht) {
    // Ctrl+Shift+C and Alt+C are keys of the edit field like others: the prompt goes on and takes
    // its answer.
    EXPECT_EXIT(
        {
            BeimFragen([] {
                // Fetched while the prompt is open, when the focus lies in its edit field.
                QWidget* feld = QApplication::focusWidget();
                QTest::keyClick(feld, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
                QTest::keyClick(feld, Qt::Key_C, Qt::AltModifier);
            });
            PlaneAntworten({"\n"});
            std::string text = "x";
            EingabeFeld("Frage:", text);
            std::fprintf(stderr, "weiter\n");
            std::_Exit(7);
        },
        ::testing::ExitedWithCode(7), "weiter");
}

TEST_F(Dialog, HauptfensterIstDanachWiederAktiv) {
    // Activation arrives from the window system with a delay, hence the waiting. Establishing it
    // first keeps a window that never became active from being blamed on the dialog.
    ASSERT_TRUE(WarteBis(HauptfensterAktiv, 2000));
    PlaneAntworten({"\n"});
    std::string text = "x";
    EingabeFeld("Frage:", text);
    EXPECT_TRUE(WarteBis(HauptfensterAktiv, 2000));
}

}  // namespace

