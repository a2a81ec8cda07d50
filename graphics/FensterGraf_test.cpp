#include "graphics/FensterGraf.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QImageReader>
#include <QKeyEvent>
#include <QTest>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <ctime>
#include <optional>
#include <stdexcept>
#include <thread>
#include <vector>

#include "graphics/Bilder.h"
#include "graphics/test/TestFenster.h"
#include "intern/Grundfenster.h"
#include "intern/Zeichenflaeche.h"

using namespace basis;
using namespace grafik;


namespace {

using ProgrammstartTest = Fenster;

TEST_F(ProgrammstartTest, NamenAusDemProgrammpfad) {
    const TZeichenkontext& k = Kontext();
    EXPECT_EQ(k.Programmname, "graphics_test");
    const std::string endeTxt = "/graphics_test.txt", endeBmp = "/graphics_test.bmp";
    ASSERT_GT(k.Textdatei.size(), endeTxt.size());
    EXPECT_EQ(k.Textdatei.substr(k.Textdatei.size() - endeTxt.size()), endeTxt);
    EXPECT_EQ(k.Bilddatei.substr(k.Bilddatei.size() - endeBmp.size()), endeBmp);
    EXPECT_EQ(k.Textdatei.front(), '/');
    EXPECT_EQ(k.Textdatei.substr(0, k.Textdatei.size() - 4), k.Bilddatei.substr(0, k.Bilddatei.size() - 4));
}

TEST_F(ProgrammstartTest, EndetDasFensterUndEinNeuesBeginntLeer) {
    // What a module left in the window's context goes with the window: Programmstart leaves the
    // framework without a current context (the functions on it do nothing then), and the next
    // window starts with empty procedures, an empty key buffer and fresh flags.
    struct TZaehler : TModulzustand {
        explicit TZaehler(bool& weg) : Weg(weg) {}
        ~TZaehler() override { Weg = true; }
        bool& Weg;
    };
    bool modulWeg = false;
    Kontext().Tastenpuffer = "abc";
    Kontext().EingabeFertig = Kontext().TextseiteAngezeigt = true;
    Kontext().MausX = 5;
    Kontext().SchrittProc = [] { std::_Exit(3); };
    Kontext().Modul = std::make_unique<TZaehler>(modulWeg);
    Programmstart();
    EXPECT_TRUE(modulWeg);
    EXPECT_FALSE(KontextVorhanden());
    EXPECT_EQ(Hauptfenster(), nullptr);
    EXPECT_EQ(MaxX(), -1);
    EXPECT_EQ(LiesTaste(), 0);
    Linie(0, 0, 10, 10, 4);   // nothing to draw on, and no harm
    EXPECT_THROW(Kontext(), std::runtime_error);

    ErzeugeGrundfenster();
    const TZeichenkontext& k = Kontext();
    ASSERT_NE(k.EingabeProc, nullptr);
    ASSERT_NE(k.SchrittProc, nullptr);
    k.EingabeProc();
    k.SchrittProc();
    EXPECT_EQ(k.Tastenpuffer, "");
    EXPECT_FALSE(k.EingabeFertig);
    EXPECT_FALSE(k.TextseiteAngezeigt);
    EXPECT_EQ(k.MausX, 0);
    EXPECT_EQ(k.Modul, nullptr);
}

using Grundfenster = Fenster;

TEST_F(Grundfenster, RahmenlosBildschirmgrossWeissMitFadenkreuz) {
    ASSERT_NE(Hauptfenster(), nullptr);
    EXPECT_TRUE(Hauptfenster()->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(Hauptfenster()->width(), 1024);
    EXPECT_EQ(Hauptfenster()->height(), 768);
    EXPECT_EQ(Kontext().Bildschirmbreite, 1024);
    EXPECT_EQ(Kontext().Bildschirmhoehe, 768);
    EXPECT_EQ(Hauptfenster()->cursor().shape(), Qt::CrossCursor);
    EXPECT_EQ(Fenstertitel(), Kontext().Programmname);
    EXPECT_EQ(Hauptfenster()->Bild().size(), QSize(1024, 768));
    EXPECT_EQ(Hauptfenster()->Bild().format(), QImage::Format_RGB32);
    EXPECT_EQ(Tinte(0, 0, 1024, 768), 0);
    EXPECT_TRUE(WarteBis(HauptfensterAktiv, 2000));
}

TEST_F(Grundfenster, ZeigtGenauDasBild) {
    // A repaint copies the part drawn on since the image was last white and fills the rest: the
    // window must show the image itself, after drawing here and there, after a colour table that
    // tried its colours on pixel (0, 0), and after LoescheBild.
    const auto gezeigt = [] { return Hauptfenster()->grab().toImage().convertToFormat(QImage::Format_RGB32); };
    EXPECT_EQ(gezeigt(), Hauptfenster()->Bild());
    TextAus(500, 300, "Probe", Kontext().Rot);
    Linie(10, 700, 1023, 767, Kontext().Blau);
    Stiftbreite(3);
    Ellipse(100, 100, 30, 20);
    StandardPalette();
    EXPECT_GT(Tinte(0, 0, 1024, 768), 0);
    EXPECT_EQ(gezeigt(), Hauptfenster()->Bild());
    LoescheBild();
    EXPECT_EQ(Tinte(0, 0, 1024, 768), 0);
    EXPECT_EQ(gezeigt(), Hauptfenster()->Bild());
    Stiftbreite(1);
    Linie(0, 0, 1, 0, Kontext().Gruen);   // pixel (0, 0) alone, then tried over by the colour table
    StandardPalette();
    Linie(5, 5, 6, 5, Kontext().Gruen);
    EXPECT_EQ(LiesPixel(0, 0), RGBFarbe(255, 255, 255));
    EXPECT_EQ(gezeigt(), Hauptfenster()->Bild());
}

TEST_F(Grundfenster, ZeilenWerdenErstBeimZeichnenWeiss) {
    // A new window's image fills its rows only as they are first drawn on; until then they count
    // as white, in the window, in a saved picture and to LiesPixel. Here the rows not filled yet
    // hold a colour of their own, so that any of them that showed through would be seen.
    QImage& roh = Kontext().Flaeche().Bild;
    ASSERT_LT(Kontext().Flaeche().GefuellteZeilen, 100);
    for (int y = Kontext().Flaeche().GefuellteZeilen; y < roh.height(); ++y)
        std::fill_n(reinterpret_cast<QRgb*>(roh.scanLine(y)), roh.width(), qRgb(1, 2, 3));
    TextAus(500, 300, "Probe", Kontext().Rot);
    EXPECT_LT(Kontext().Flaeche().GefuellteZeilen, 400);
    EXPECT_EQ(LiesPixel(0, 767), RGBFarbe(255, 255, 255));

    const std::string datei = (std::filesystem::temp_directory_path() / "analemma-zeilen-test.bmp").string();
    SpeichereBild(datei, 0, 600, 1023, 767);
    const QImage unten = QImageReader(QString::fromStdString(datei)).read().convertToFormat(QImage::Format_RGB32);
    std::filesystem::remove(datei);
    QImage weiss(1024, 168, QImage::Format_RGB32);
    weiss.fill(Qt::white);
    EXPECT_EQ(unten, weiss);

    const QImage gezeigt = Hauptfenster()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage faul = Hauptfenster()->Bild().copy();
    ErzeugeGrundfenster();
    StandardPalette();
    Hauptfenster()->Bild();   // every row white from the start
    TextAus(500, 300, "Probe", Kontext().Rot);
    EXPECT_EQ(faul, Hauptfenster()->Bild());
    EXPECT_EQ(gezeigt, faul);
}

TEST_F(Grundfenster, TextmetrikUndCursorAusDerFensterschrift) {
    Programmstart();
    ErzeugeGrundfenster();
    QFont system(QStringLiteral("DejaVu Sans"));
    system.setPixelSize(13);
    system.setHintingPreference(QFont::PreferFullHinting);
    system.setStyleStrategy(QFont::NoAntialias);
    const QFontMetrics m(system, &Hauptfenster()->Bild());
    EXPECT_EQ(Kontext().Zeichenbreite, m.horizontalAdvance(QStringLiteral("T")));
    EXPECT_EQ(Kontext().Zeilenhoehe, m.height());
    EXPECT_EQ(Kontext().SchreibX, Kontext().Zeichenbreite);
    EXPECT_EQ(Kontext().SchreibY, Kontext().Zeilenhoehe);
}

TEST_F(Grundfenster, FarbtabelleBeimErzeugen) {
    Programmstart();
    ErzeugeGrundfenster(false);
    for (std::int32_t i = 0; i <= 14; ++i) EXPECT_EQ(Kontext().Farbtabelle[i], RGBFarbe(0, 0, 0)) << i;
    EXPECT_EQ(Kontext().Farbtabelle[15], RGBFarbe(255, 255, 255));
    EXPECT_EQ(Kontext().Texthintergrund, 15);

    Programmstart();
    ErzeugeGrundfenster();
    EXPECT_EQ(Kontext().Farbtabelle[15], RGBFarbe(255, 255, 255));
    EXPECT_EQ(Kontext().Farbtabelle[0], RGBFarbe(0, 0, 0));
    EXPECT_EQ(Kontext().Farbtabelle[1], RGBFarbe(0, 0, 255));
    EXPECT_EQ(Kontext().Farbtabelle[4], RGBFarbe(255, 0, 0));
    EXPECT_EQ(Kontext().Farbtabelle[7], RGBFarbe(192, 192, 192));
    EXPECT_EQ(Kontext().Farbtabelle[12], RGBFarbe(0, 128, 128));
    EXPECT_EQ(Kontext().Texthintergrund, 15);
    EXPECT_EQ(Kontext().Weiss, 15);
    EXPECT_EQ(Kontext().Gelb, 14);
    EXPECT_EQ(Kontext().Schwarz, 0);
}

using Takt = Fenster;

// At namespace scope because SchrittProc is a plain function pointer, so a lambda given to it
// cannot capture anything. The values last from one test to the next, so a test sets what it uses
// back first.
std::int32_t Zaehler = 0;
std::vector<std::int32_t> GeleseneTasten;

TEST_F(Takt, SchrittKommtUndLiestTasten) {
    Zaehler = 0;
    GeleseneTasten.clear();
    Kontext().SchrittProc = [] {
        ++Zaehler;
        if (const std::int32_t t = LiesTaste()) GeleseneTasten.push_back(t);
    };
    VerarbeiteEreignisse(200);
    EXPECT_GT(Zaehler, 20);   // 1 ms ticks; a loaded machine delivers fewer
    TippeZeichen('x');
    TippeZeichen('y');
    ASSERT_TRUE(WarteBis([] { return GeleseneTasten.size() == 2; }, 2000));
    EXPECT_EQ(GeleseneTasten, (std::vector<std::int32_t>{'x', 'y'}));
}

TEST_F(Takt, FehlerImSchrittWirdGezeigtUndDieSchleifeGehtWeiter) {
    Zaehler = 0;
    SchliesseFehlermeldungen(true, 150);
    Kontext().SchrittProc = [] {
        if (++Zaehler == 1) throw std::runtime_error("Das Bild \"x.bmp\" kann nicht gespeichert werden: Probe.");
    };
    ASSERT_TRUE(WarteBis([] { return GezeigteFehlermeldungen().size() == 1; }, 3000));
    EXPECT_EQ(GezeigteFehlermeldungen()[0], "Das Bild \"x.bmp\" kann nicht gespeichert werden: Probe.");
    // No step ran during the 150 ms the box was open.
    EXPECT_LE(Zaehler, 3);
    VerarbeiteEreignisse(200);
    EXPECT_GT(Zaehler, 20);
    EXPECT_TRUE(WarteBis(HauptfensterAktiv, 2000));
}

TEST_F(Takt, SchrittWirdWaehrendEinerEingabeWiederBetreten) {
    static std::int32_t verschachtelt, aktivDrinnen, freiDrinnen;
    static bool drinnen, fertig;
    verschachtelt = aktivDrinnen = freiDrinnen = 0;
    drinnen = fertig = false;
    ASSERT_TRUE(WarteBis(HauptfensterAktiv, 2000));
    Kontext().SchrittProc = [] {
        if (drinnen) {
            // The answer is given only after 20 calls inside the prompt.
            if (++verschachtelt == 20) PlaneAntworten({"\n"});
            aktivDrinnen += HauptfensterAktiv();
            freiDrinnen += HauptfensterFrei();
            return;
        }
        if (fertig) return;
        drinnen = true;
        std::string text = "vorher";
        EingabeFeld("Frage:", text);
        drinnen = false;
        fertig = true;
    };
    ASSERT_TRUE(WarteBis([] { return fertig; }, 5000));
    EXPECT_GE(verschachtelt, 20);
    EXPECT_EQ(aktivDrinnen, 0);
    EXPECT_EQ(freiDrinnen, 0);
    EXPECT_TRUE(WarteBis(HauptfensterAktiv, 2000));   // active again after the prompt
    EXPECT_TRUE(HauptfensterFrei());
}

TEST_F(Takt, RuhtBisZurTasteOderZurZeit) {
    // A module that rests until a key is called no more until a key comes; one that rests until
    // an instant is called again then, not before.
    Zaehler = 0;
    GeleseneTasten.clear();
    Kontext().SchrittProc = [] {
        ++Zaehler;
        if (const std::int32_t t = LiesTaste()) GeleseneTasten.push_back(t);
        RuheBisTaste();
    };
    VerarbeiteEreignisse(50);
    const std::int32_t nachAnfang = Zaehler;
    EXPECT_LE(nachAnfang, 2);
    VerarbeiteEreignisse(400);
    EXPECT_EQ(Zaehler, nachAnfang);   // nobody woke it
    TippeZeichen('x');
    ASSERT_TRUE(WarteBis([] { return GeleseneTasten.size() == 1; }, 2000));   // the key acts at once
    EXPECT_EQ(Zaehler, nachAnfang + 1);

    static std::vector<std::chrono::steady_clock::time_point> aufrufe;
    aufrufe.clear();
    Kontext().SchrittProc = [] {
        aufrufe.push_back(std::chrono::steady_clock::now());
        // The step computes for a while before it asks for its rest, as the planner's do.
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        RuheBis(aufrufe.back() + std::chrono::milliseconds(150));
    };
    TippeZeichen('y');   // wakes the resting module, which now rests by the clock
    VerarbeiteEreignisse(700);
    ASSERT_GE(aufrufe.size(), 3u);
    EXPECT_LE(aufrufe.size(), 6u);
    for (std::size_t i = 1; i < aufrufe.size(); ++i)
        EXPECT_GE(aufrufe[i] - aufrufe[i - 1], std::chrono::milliseconds(149)) << i;
    // Without a rest the ticks come every millisecond again.
    Zaehler = 0;
    Kontext().SchrittProc = [] { ++Zaehler; };
    TippeZeichen('z');
    VerarbeiteEreignisse(200);
    EXPECT_GT(Zaehler, 20);
}

TEST_F(Takt, TitelMitStatustext) {
    Kontext().Statustext = "l\xE4uft";
    FuehreTaktAus();
    EXPECT_EQ(Fenstertitel(), Kontext().Programmname + ": l\xE4uft");
    LoescheBild();
    EXPECT_EQ(Fenstertitel(), Kontext().Programmname + ": l\xE4uft");   // until the next tick
    FuehreTaktAus();
    EXPECT_EQ(Fenstertitel(), Kontext().Programmname);
}

using Tasten = Fenster;

// One key press as a user gives it.
struct TTastendruck {
    const char* was;
    // Called only when the loop reaches the row, so building the table presses nothing.
    std::function<void()> druecke;
    std::optional<std::int32_t> code;   // none: nothing queued
};

TEST_F(Tasten, Tastentabelle) {
    const auto taste = [](TTaste t, bool umschalt = false, bool strg = false, bool alt = false) {
        return [=] { DrueckeTaste(t, umschalt, strg, alt); };
    };
    const auto zeichen = [](char c) { return [=] { TippeZeichen(c); }; };
    const auto buchstabe = [](char b, bool umschalt, bool strg, bool alt) {
        return [=] { DrueckeBuchstabe(b, umschalt, strg, alt); };
    };
    const TTastendruck faelle[] = {
        {"Enter", zeichen(13), 23},
        {"cursor left", taste(TTaste::Links), 13},
        {"cursor right", taste(TTaste::Rechts), 14},
        {"cursor up", taste(TTaste::Hoch), 15},
        {"cursor down", taste(TTaste::Runter), 16},
        {"Home", taste(TTaste::Pos1), 17},
        {"End", taste(TTaste::Ende), 18},
        {"Page Up", taste(TTaste::BildHoch), 19},
        {"Page Down", taste(TTaste::BildRunter), 20},
        {"Insert", taste(TTaste::Einfg), 21},
        {"Delete", taste(TTaste::Entf), 22},
        {"Shift+cursor left", taste(TTaste::Links, true), 13},
        {"Ctrl+Alt+Home", taste(TTaste::Pos1, false, true, true), 17},
        {"F1", taste(TTaste::F1), 1},
        {"F12", taste(TTaste::F12), 12},
        {"Shift+F1", taste(TTaste::F1, true), 28},
        {"Shift+F5", taste(TTaste::F5, true), 32},
        {"Shift+F12", taste(TTaste::F12, true), 39},
        {"Ctrl+F1", taste(TTaste::F1, false, true), std::nullopt},
        {"Alt+F1", taste(TTaste::F1, false, false, true), std::nullopt},
        {"Shift+Ctrl+F1", taste(TTaste::F1, true, true), std::nullopt},
        {"Esc", zeichen(27), 27},
        {"Backspace", zeichen(8), 8},
        {"Tab", zeichen(9), 9},
        {"a", zeichen('a'), 'a'},
        {"Shift+a", buchstabe('a', true, false, false), 'A'},
        {"space", zeichen(' '), 32},
        {"Ctrl+A", buchstabe('a', false, true, false), 1},
        {"Ctrl+Z", buchstabe('z', false, true, false), 26},
        {"Ctrl+Shift+C", buchstabe('c', true, true, false), 3},
        {"a umlaut", zeichen('\xE4'), 0xE4},
        {"sharp s", zeichen('\xDF'), 0xDF},
        {"degree sign", zeichen('\xB0'), 0xB0},
        {"Shift alone", taste(TTaste::Umschalt, true), std::nullopt},
        {"Ctrl alone", taste(TTaste::Strg, false, true), std::nullopt},
        {"Alt alone", taste(TTaste::Alt, false, false, true), std::nullopt},
        {"Alt+a", buchstabe('a', false, false, true), std::nullopt},
        {"Print", taste(TTaste::Druck), std::nullopt},
    };
    for (const TTastendruck& f : faelle) {
        SCOPED_TRACE(f.was);
        Kontext().Tastenpuffer.clear();
        f.druecke();
        if (f.code) {
            ASSERT_EQ(Kontext().Tastenpuffer.size(), 1u);
            EXPECT_EQ(LiesTaste(), *f.code);
        } else {
            EXPECT_EQ(Kontext().Tastenpuffer.size(), 0u);
        }
    }
}

TEST_F(Tasten, FunktionstasteMitGehaltenerMaustasteGibtNichts) {
    QTest::mousePress(Hauptfenster(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    ASSERT_EQ(QGuiApplication::mouseButtons(), Qt::LeftButton);
    DrueckeTaste(TTaste::F1);
    DrueckeTaste(TTaste::F2, true);
    DrueckeTaste(TTaste::Links);
    QTest::mouseRelease(Hauptfenster(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_EQ(Kontext().Tastenpuffer, std::string(1, '\x0D'));
}

TEST_F(Tasten, VollerPufferVerliertTasten) {
    for (int i = 0; i < 300; ++i) TippeZeichen(static_cast<char>('a' + i % 26));
    ASSERT_EQ(Kontext().Tastenpuffer.size(), 255u);
    TippeZeichen('!');
    EXPECT_EQ(Kontext().Tastenpuffer.size(), 255u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(LiesTaste(), 'a' + i);   // oldest first
    TippeZeichen('!');
    ASSERT_EQ(Kontext().Tastenpuffer.size(), 253u);
    EXPECT_EQ(Kontext().Tastenpuffer.back(), '!');
    EXPECT_EQ(Kontext().Tastenpuffer[251], static_cast<char>('a' + 254 % 26));
    Kontext().Tastenpuffer.clear();
    EXPECT_EQ(LiesTaste(), 0);
    EXPECT_FALSE(TasteGedrueckt());
}

TEST_F(Tasten, GehalteneTasteStautSichNicht) {
    // A key held down: the first press, then repetitions faster than the steps take them. A
    // repetition counts only while nothing waits, so letting go ends the stepping at once.
    const auto druecke = [](bool wiederholt) {
        QKeyEvent e(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"), wiederholt);
        QApplication::sendEvent(Hauptfenster(), &e);
    };
    druecke(false);
    for (int i = 0; i < 40; ++i) druecke(true);
    EXPECT_EQ(Kontext().Tastenpuffer, "x");
    EXPECT_EQ(LiesTaste(), 'x');
    druecke(true);   // taken: nothing waited
    druecke(true);
    EXPECT_EQ(Kontext().Tastenpuffer, "x");
    druecke(false);  // a new press always counts
    EXPECT_EQ(Kontext().Tastenpuffer, "xx");
    Kontext().Tastenpuffer.clear();
}

TEST_F(Tasten, StrgCEndetSofort) {
    // Runs in a child process, so the exit does not end the test program. Should the key press
    // return, the child leaves with status 7 and the test fails.
    EXPECT_EXIT(
        {
            DrueckeBuchstabe('c', false, true, false);
            std::fprintf(stderr, "nicht beendet\n");
            std::_Exit(7);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(Tasten, SchliessenDesFenstersEndetSofort) {
    // The window's close, as a program or the window manager asks for it, ends the program as
    // Ctrl+C does.
    EXPECT_EXIT(
        {
            SchliesseHauptfenster();
            std::fprintf(stderr, "nicht beendet\n");
            std::_Exit(7);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(Schliessbitte, NurDieDesFenstersManagersFuerDiesesFenster) {
    // The window manager's close arrives under X as a client message WM_PROTOCOLS whose first value
    // is WM_DELETE_WINDOW, for the window it means (ICCCM); every other event passes.
    constexpr std::uint32_t fenster = 0x1200007, protokolle = 301, schliessen = 302;
    const auto nachricht = [](std::uint8_t art, std::uint32_t an, std::uint32_t typ, std::uint8_t format,
                              std::uint32_t wert) {
        xcb_client_message_event_t e {};
        e.response_type = art;
        e.window = an;
        e.type = typ;
        e.format = format;
        e.data.data32[0] = wert;
        return e;
    };
    struct Fall { const char* was; xcb_client_message_event_t e; std::uint32_t protokolle; bool bitte; };
    const Fall faelle[] = {
        {"the request", nachricht(XCB_CLIENT_MESSAGE, fenster, protokolle, 32, schliessen), protokolle, true},
        {"sent by another client (high bit)", nachricht(XCB_CLIENT_MESSAGE | 0x80, fenster, protokolle, 32, schliessen),
         protokolle, true},
        {"for another window", nachricht(XCB_CLIENT_MESSAGE, fenster + 1, protokolle, 32, schliessen), protokolle, false},
        {"another message type", nachricht(XCB_CLIENT_MESSAGE, fenster, protokolle + 5, 32, schliessen), protokolle, false},
        {"another protocol (ping)", nachricht(XCB_CLIENT_MESSAGE, fenster, protokolle, 32, schliessen + 1), protokolle,
         false},
        {"8-bit data", nachricht(XCB_CLIENT_MESSAGE, fenster, protokolle, 8, schliessen), protokolle, false},
        {"no client message", nachricht(XCB_KEY_PRESS, fenster, protokolle, 32, schliessen), protokolle, false},
        {"not on X (no atoms)", nachricht(XCB_CLIENT_MESSAGE, fenster, 0, 32, 0), 0, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        EXPECT_EQ(IstSchliessbitte(&f.e, fenster, f.protokolle, f.protokolle == 0 ? 0 : schliessen), f.bitte);
    }
    EXPECT_FALSE(IstSchliessbitte(nullptr, fenster, protokolle, schliessen));
}

TEST_F(Tasten, ZeichentasteEntferntTextseite) {
    Fuellfarbe(255, Kontext().Rot, Kontext().Rot);
    Rechteck(0, 0, 100, 100);
    Kontext().TextseiteAngezeigt = true;
    DrueckeTaste(TTaste::F3);   // no character: the page stays
    EXPECT_TRUE(Kontext().TextseiteAngezeigt);
    EXPECT_EQ(LiesPixel(50, 50), Kontext().Farbtabelle[Kontext().Rot]);
    TippeZeichen('q');
    EXPECT_FALSE(Kontext().TextseiteAngezeigt);
    EXPECT_EQ(Tinte(0, 0, 1024, 768), 0);
    EXPECT_EQ(Kontext().Tastenpuffer, std::string("\x03q"));
}

using Maus = Fenster;

TEST_F(Maus, BewegungUndTasten) {
    struct Fall { bool links, rechts; std::int32_t tasten; };
    for (const Fall& f : {Fall{false, false, 0}, Fall{true, false, 1}, Fall{false, true, 2}, Fall{true, true, 3}}) {
        BewegeMaus(100 + f.tasten, 200, f.links, f.rechts);
        EXPECT_EQ(Kontext().MausX, 100 + f.tasten);
        EXPECT_EQ(Kontext().MausY, 200);
        EXPECT_EQ(Kontext().MausTasten, f.tasten);
    }
}

TEST_F(Maus, LoslassenEntferntNurEineTextseite) {
    Fuellfarbe(255, Kontext().Rot, Kontext().Rot);
    Rechteck(0, 0, 100, 100);
    KlickeMaus(50, 60);
    EXPECT_EQ(Kontext().MausX, 50);
    EXPECT_EQ(Kontext().MausY, 60);
    EXPECT_EQ(Kontext().MausTasten, 0);   // nothing held after the release
    EXPECT_EQ(Zaehle(0, 0, 100, 100, Kontext().Farbtabelle[Kontext().Rot]), 100 * 100);
    Kontext().TextseiteAngezeigt = true;
    KlickeMaus(70, 80, true);
    EXPECT_FALSE(Kontext().TextseiteAngezeigt);
    EXPECT_EQ(Tinte(0, 0, 1024, 768), 0);
    EXPECT_EQ(Kontext().Tastenpuffer, "");
}

using WarteTest = Fenster;

TEST_F(WarteTest, UntereSchrankeOhneRechenzeit) {
    using namespace std::chrono;
    for (std::int32_t ms : {0, 1, 20, 100}) {
        SCOPED_TRACE(ms);
        // Processor time of the whole process, to be set against the wall time measured beside it.
        const std::clock_t cpu = std::clock();
        const auto anfang = steady_clock::now();
        Warte(ms);
        const auto dauer = steady_clock::now() - anfang;
        EXPECT_GE(dauer, milliseconds(ms));
        EXPECT_LT(dauer, milliseconds(ms + 250));   // a sanity bound only: the machine may be busy
        // Sleeping, not spinning: far less processor time than wall time.
        if (ms >= 20) {
            // A quarter of the wait at most: 5 ms for 20 and 25 ms for 100. Shorter waits are left
            // out because ordinary overhead would outweigh them.
            EXPECT_LT(static_cast<double>(std::clock() - cpu) / CLOCKS_PER_SEC, ms / 1000.0 / 4);
        }
    }
}

TEST_F(WarteTest, TastenKommenDanachInDerReihenfolge) {
    for (char c : {'1', '2', '3'})
        QCoreApplication::postEvent(Hauptfenster(), new QKeyEvent(QEvent::KeyPress, Qt::Key(c), Qt::NoModifier, QString(QChar(c))));
    Warte(30);
    EXPECT_EQ(Kontext().Tastenpuffer, "");   // no event handled during the wait
    QCoreApplication::sendPostedEvents(Hauptfenster());
    EXPECT_EQ(Kontext().Tastenpuffer, "123");
}

}  // namespace

