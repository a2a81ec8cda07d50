// What stands before the window, through the real table tool: the side walls, the house opposite
// and a horizon profile against a model of the same geometry written here from the table's own
// azimuth and altitude; the columns they leave alone; the outputs they leave byte for byte where
// they shade nothing; the plan file's keys; and the refusals of a bad profile or value.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <utility>
#include <vector>

#include "table/TestLauf.h"

using namespace tabelle;

namespace {

namespace fs = std::filesystem;

class Himmel : public TWerkzeugTest {
  protected:
    // The outputs of a run (table, template, calendar; name.csv, name.pdf, name.ics) with a fixed
    // now and a state folder of their own, so that two runs differ only by their options; Qt's
    // PDF writer with its hash seed fixed, for the order of the fonts it embeds.
    TLauf Ausgaben(const std::string& name, std::vector<std::string> argumente) {
        // A fresh state and no calendar of an earlier run: replacing one would cancel its days.
        fs::remove_all(ordner / ("zustand-" + name));
        fs::remove(ordner / (name + ".ics"));
        argumente.insert(argumente.end(), {"--ausgabe", name + ".csv", "--vorlage", name + ".pdf", "--kalender", name + ".ics"});
        return Lauf(argumente, "ANALEMMA_JETZT=2027-03-01T12:00:00Z QT_HASH_SEED=0 XDG_STATE_HOME=" +
                                   (ordner / ("zustand-" + name)).string());
    }
};

constexpr long double Pi = 3.141592653589793238462643383279502884L;
long double Bogen(long double grad) { return grad * Pi / 180.0L; }

// The room of every run, each value given as an option: 3.08 m wide, 2.87 m high, 7 m deep,
// 11 degrees east of south; the window 1.2 x 2.08 m, 0.86 m from the left corner, 0.13 m above the
// floor; window mode from a centre 0.785 m into the room, 0.15 m left of the window, on the floor;
// floor mode with the mark 0.5 m right of and 0.5 m above the window's lower left corner; mirror
// mode with the mirror 0.3 m into the room, 0.5 m right of the window's left edge, on the sill,
// tilted 10 degrees.
struct TRaum {
    long double W = 3.08L, H = 2.87L, D = 7.0L, Abweichung = -11.0L;
    long double B = 1.2L, F = 2.08L, L = 0.86L, U = 0.13L;
    bool fenster = true;
    bool spiegel = false;                                              // with fenster false
    long double zAbstand = 0.785L, zRechts = -0.15L, zHoehe = 0.0L;   // window mode
    long double mRechts = 0.5L, mHoehe = 0.5L;                         // floor mode
    long double sAbstand = 0.3L, sRechts = 0.5L, sNeigung = 10.0L;    // mirror mode, at the height U
    // What stands before the window.
    long double laibung = 0, vordachTiefe = 0, vordachAbstand = 0, links = 0, rechts = 0, abstand = 0, hoehe = 0;
    std::vector<std::pair<long double, long double>> horizont;   // degrees, azimuth increasing, counted on past 180
};

std::string Zahltext(long double x) {
    char text[32];
    std::snprintf(text, sizeof text, "%.4Lf", x);
    return text;
}

std::vector<std::string> Raumoptionen(const TRaum& r) {
    std::vector<std::string> o = {"--zimmer-breite", Zahltext(r.W), "--zimmer-hoehe", Zahltext(r.H), "--zimmer-tiefe", Zahltext(r.D),
                                  "--abweichung", Zahltext(r.Abweichung), "--fenster-breite", Zahltext(r.B), "--fenster-hoehe",
                                  Zahltext(r.F), "--fenster-links", Zahltext(r.L), "--fenster-unten", Zahltext(r.U)};
    if (r.fenster)
        o.insert(o.end(), {"--projektion", "f", "--zentrum-abstand", Zahltext(r.zAbstand), "--zentrum-rechts", Zahltext(r.zRechts),
                           "--zentrum-hoehe", Zahltext(r.zHoehe)});
    else if (r.spiegel)
        o.insert(o.end(), {"--projektion", "s", "--zentrum-abstand", Zahltext(r.sAbstand), "--zentrum-rechts", Zahltext(r.sRechts),
                           "--spiegel-neigung", Zahltext(r.sNeigung)});
    else
        o.insert(o.end(), {"--projektion", "b", "--zentrum-rechts", Zahltext(r.mRechts), "--zentrum-hoehe", Zahltext(r.mHoehe)});
    return o;
}

// The options of what stands before the window, those it has.
std::vector<std::string> Himmeloptionen(const TRaum& r, const std::string& horizontdatei) {
    std::vector<std::string> o;
    for (const auto& [option, wert] : {std::pair{"--laibung", r.laibung}, {"--vordach-tiefe", r.vordachTiefe},
                                       {"--vordach-abstand", r.vordachAbstand}, {"--seitenwand-links", r.links},
                                       {"--seitenwand-rechts", r.rechts}, {"--gegenueber-abstand", r.abstand},
                                       {"--gegenueber-hoehe", r.hoehe}})
        if (wert > 0.0L) o.insert(o.end(), {option, Zahltext(wert)});
    if (!horizontdatei.empty()) o.insert(o.end(), {"--horizont", horizontdatei});
    return o;
}

// The profile as a file writes it: azimuths back into -180 ... 180.
std::string Profiltext(const TRaum& r) {
    std::string text = "# Azimut von S\xC3\xBC" "den, nach Westen positiv\nAzimut;H\xC3\xB6he\n";
    for (const auto& [az, h] : r.horizont) text += Zahltext(az > 180.0L ? az - 360.0L : az) + ";" + Zahltext(h) + "\n";
    return text;
}

// The skyline's height (degrees) at an azimuth (degrees): linear between the points, 0 outside.
long double Skyline(const TRaum& r, long double azimut) {
    if (r.horizont.size() < 2) return 0.0L;
    while (azimut < r.horizont.front().first) azimut += 360.0L;
    for (std::size_t i = 1; i < r.horizont.size(); ++i) {
        const auto [a0, h0] = r.horizont[i - 1];
        const auto [a1, h1] = r.horizont[i];
        if (azimut >= a0 && azimut <= a1 && a1 > a0) return h0 + (h1 - h0) * (azimut - a0) / (a1 - a0);
    }
    return 0.0L;
}

// What the model says of a row: the Sun seen, what shades it, and whether the row lies near an
// edge of any decision (0.5 mm, 0.01 degree), where rounding may decide either way.
struct TUrteil {
    bool sichtbar = false;
    std::string schatten = "-";
    bool amRand = false;
};

// Coordinates a person measures in: r right of the window's left edge, t from the window wall
// into the room, h above the floor (metres). The Sun's direction from the row's azimuth and
// altitude (degrees, as printed).
TUrteil Modell(const TRaum& m, long double azimut, long double hoehe) {
    TUrteil u;
    const long double Rand = 0.0005L, Winkelrand = 0.01L;
    const auto rand = [&](long double abstand, long double grenze) { u.amRand = u.amRand || std::fabs(abstand) < grenze; };
    const long double e = Bogen(hoehe), w = Bogen(m.Abweichung - azimut);
    const long double sr = -std::cos(e) * std::sin(w), st = -std::cos(e) * std::cos(w), sh = std::sin(e);
    rand(hoehe, Winkelrand);
    rand(90.0L - std::fabs(std::remainder(m.Abweichung - azimut, 360.0L)), Winkelrand);   // along the wall
    if (!(hoehe > 0.0L && st < 0.0L)) return u;
    // The point the light passes on the pane.
    long double pr, ph;
    if (m.fenster) {
        const long double lambda = -m.zAbstand / st;
        pr = m.zRechts + lambda * sr;
        ph = m.zHoehe + lambda * sh;
    } else if (m.spiegel) {
        // From the mirror towards the Sun, as from a centre in the room.
        const long double lambda = -m.sAbstand / st;
        pr = m.sRechts + lambda * sr;
        ph = m.U + lambda * sh;
    } else {
        pr = m.mRechts;
        ph = m.U + m.mHoehe;
    }
    const auto zwischen = [&](long double x, long double von, long double bis) {
        rand(x - von, Rand);
        rand(x - bis, Rand);
        return x >= von && x <= bis;
    };
    const bool aufScheibe = zwischen(pr, 0.0L, m.B) && zwischen(ph, m.U, m.U + m.F);
    if (m.spiegel) {
        // The mirror sees the Sun only through the pane, and only above its plane: its normal
        // leans by the tilt towards the window (-t).
        const long double n = Bogen(m.sNeigung);
        const long double sn = -st * std::sin(n) + sh * std::cos(n);
        rand(sn, Bogen(Winkelrand));
        if (!aufScheibe || !(sn > 0.0L)) return u;
    }
    // What stops the line: the nearest along it (metres, the direction has length 1).
    std::vector<std::pair<long double, std::string>> stoppt;
    bool laibung = false;
    if (aufScheibe) {
        if (m.laibung > 0.0L) {
            const long double lambda = -m.laibung / st;
            const bool r = zwischen(pr + lambda * sr, 0.0L, m.B), h = zwischen(ph + lambda * sh, m.U, m.U + m.F);
            laibung = !(r && h);
        }
        for (const auto& [tiefe, kante, seite] : {std::tuple{m.links, 0.0L, -1.0L}, std::tuple{m.rechts, m.B, 1.0L}}) {
            if (!(tiefe > 0.0L) || !(sr * seite > 0.0L)) continue;
            const long double lambda = (kante - pr) / sr;
            if (zwischen(lambda * st, -m.laibung - tiefe, -m.laibung) && zwischen(ph + lambda * sh, 0.0L, m.H))
                stoppt.push_back({lambda, "Seitenwand"});
        }
        if (m.vordachTiefe > 0.0L) {
            const long double lambda = (m.U + m.F + m.vordachAbstand - ph) / sh;
            if (zwischen(lambda * st, -m.laibung - m.vordachTiefe, -m.laibung) && zwischen(pr + lambda * sr, -m.L, m.W - m.L))
                stoppt.push_back({lambda, "Vordach"});
        }
    }
    if (m.hoehe > 0.0L) {
        const long double lambda = -m.abstand / st;
        const long double h = ph + lambda * sh;
        rand(h - m.hoehe, Rand);
        if (h < m.hoehe) stoppt.push_back({lambda, "Gegenueber"});
    }
    std::sort(stoppt.begin(), stoppt.end());
    if (stoppt.size() > 1) rand(stoppt[1].first - stoppt[0].first, Rand);
    if (laibung) u.schatten = "Laibung";
    else if (!stoppt.empty()) u.schatten = stoppt.front().second;
    else if (!m.horizont.empty()) {
        const long double himmel = Skyline(m, azimut);
        rand(hoehe - himmel, Winkelrand);
        if (hoehe < himmel) u.schatten = "Horizont";
    }
    u.sichtbar = u.schatten == "-";
    return u;
}

// Three arrangements people have, each in every mode, every day of a year at three clock times.
std::vector<std::pair<std::string, TRaum>> Anordnungen() {
    std::vector<std::pair<std::string, TRaum>> liste;
    for (const char art : {'f', 'b', 's'}) {
        const bool fenster = art == 'f';
        const std::string modus = fenster ? ", window" : art == 'b' ? ", floor" : ", mirror";
        TRaum strasse;   // the first floor, 3 m above the street; eaves 12 m high 16 m away
        strasse.fenster = fenster;
        strasse.spiegel = art == 's';
        strasse.laibung = 0.2L;
        strasse.abstand = 16.0L;
        strasse.hoehe = 9.0L;
        liste.push_back({"street canyon" + modus, strasse});
        TRaum loggia;
        loggia.fenster = fenster;
        loggia.spiegel = art == 's';
        loggia.laibung = 0.3L;
        loggia.vordachTiefe = 1.6L;
        loggia.vordachAbstand = 0.25L;
        loggia.links = 1.4L;
        loggia.rechts = 1.1L;
        liste.push_back({"loggia" + modus, loggia});
        TRaum huegel;   // a hill to the south-east and, across north, a row of trees
        huegel.fenster = fenster;
        huegel.spiegel = art == 's';
        huegel.horizont = {{-80.0L, 0.0L}, {-60.0L, 12.0L}, {-45.0L, 16.5L}, {-20.0L, 4.0L}, {0.0L, 0.0L}};
        liste.push_back({"hill to the south-east" + modus, huegel});
    }
    return liste;
}

TEST_F(Himmel, SichtUndSchattenWieEinModellUndDieErstenElfSpaltenBleiben) {
    for (const auto& [was, raum] : Anordnungen()) {
        SCOPED_TRACE(was);
        std::string datei;
        if (!raum.horizont.empty()) {
            datei = "horizont.txt";
            std::ofstream(ordner / datei) << Profiltext(raum);
        }
        int verglichen = 0, beschattet = 0, amRand = 0;
        for (const char* uhrzeit : {"9.00", "11.00", "13.30"}) {
            SCOPED_TRACE(uhrzeit);
            std::vector<std::string> ohne = Raumoptionen(raum);
            ohne.insert(ohne.end(), {"--uhrzeit", uhrzeit, "--start", "1.1.2027", "--intervall", "1", "--tage", "365"});
            std::vector<std::string> mit = ohne;
            const std::vector<std::string> himmel = Himmeloptionen(raum, datei);
            mit.insert(mit.end(), himmel.begin(), himmel.end());
            const TLauf frei = Lauf(ohne), lauf = Lauf(mit);
            ASSERT_EQ(frei.status, 0) << frei.fehler;
            ASSERT_EQ(lauf.status, 0) << lauf.fehler;
            // On standard error at most the explanation of the days that lose their mark.
            EXPECT_TRUE(lauf.fehler.empty() || (lauf.fehler.rfind("analemma-tabelle: Hinweis: ", 0) == 0 &&
                                                lauf.fehler.find('\n') == lauf.fehler.size() - 1))
                << lauf.fehler;
            const auto a = Zeilen(frei.aus), b = Zeilen(lauf.aus);
            ASSERT_EQ(a.size(), 366u);
            ASSERT_EQ(b.size(), a.size());
            EXPECT_EQ(b[0], a[0]);
            for (std::size_t i = 1; i < b.size(); ++i) {
                SCOPED_TRACE(b[i][1]);
                ASSERT_EQ(b[i].size(), 18u);
                // Nr to Im_Bild, and the light's point, as without anything before the window.
                for (std::size_t k = 0; k < 11; ++k) EXPECT_EQ(b[i][k], a[i][k]) << k;
                for (std::size_t k = 13; k < 16; ++k) EXPECT_EQ(b[i][k], a[i][k]) << k;
                EXPECT_EQ(b[i][17], a[i][17]);   // the site's clock
                const TUrteil u = Modell(raum, Zahl(b[i][3]), Zahl(b[i][4]));
                if (u.amRand) {
                    ++amRand;
                    continue;
                }
                ++verglichen;
                EXPECT_EQ(b[i][11], u.sichtbar ? "ja" : "nein") << "azimuth " << b[i][3] << ", altitude " << b[i][4];
                EXPECT_EQ(b[i][16], u.schatten) << "azimuth " << b[i][3] << ", altitude " << b[i][4];
                // A shaded day has no surface; an unshaded one the surface it had.
                EXPECT_EQ(b[i][12], u.schatten == "-" ? a[i][12] : "-");
                beschattet += u.schatten != "-";
            }
        }
        EXPECT_GT(verglichen, 1000);
        EXPECT_LT(amRand, 30);
        EXPECT_GT(beschattet, 50);
    }
}

// A PDF without its creation date, which Qt takes from the system's clock.
std::string OhneDatum(std::string pdf) {
    const std::size_t a = pdf.find("/CreationDate (D:");
    if (a != std::string::npos) pdf.erase(a, pdf.find(')', a) - a);
    return pdf;
}

TEST_F(Himmel, NichtsDasSchattetAendertKeinByte) {
    // The new options at 0, a distance without a house, and a profile of zeros give the table,
    // the template, the calendar and the picture of the run without them, byte for byte (the
    // template but for its creation date).
    std::ofstream(ordner / "null.txt") << "Azimut;Hoehe\n-90;0\n0;0\n90;0\n";
    std::ofstream(ordner / "tief.txt") << "-180;-5\n0;0\n180;-10\n";
    for (const char* modus : {"f", "b"}) {
        SCOPED_TRACE(modus);
        const std::vector<std::string> reihe = {"--projektion", modus, "--start", "1.1.2027", "--laibung", "0.3"};
        struct Fall { const char* was; std::vector<std::string> dazu; };
        const Fall faelle[] = {
            {"all at 0", {"--seitenwand-links", "0", "--seitenwand-rechts", "0", "--gegenueber-abstand", "0",
                          "--gegenueber-hoehe", "0"}},
            {"a distance without a house", {"--gegenueber-abstand", "25"}},
            {"a profile of zeros", {"--horizont", "null.txt"}},
            {"a profile below the horizontal", {"--horizont", "tief.txt"}},
        };
        const TLauf vorher = Ausgaben("ohne", reihe);
        ASSERT_EQ(vorher.status, 0) << vorher.fehler;
        std::vector<std::string> bild = reihe;
        bild.insert(bild.end(), {"--bild", "ohne.png", "--schritte", "40"});
        ASSERT_EQ(Lauf(bild).status, 0);
        for (const Fall& f : faelle) {
            SCOPED_TRACE(f.was);
            std::vector<std::string> argumente = reihe;
            argumente.insert(argumente.end(), f.dazu.begin(), f.dazu.end());
            const TLauf lauf = Ausgaben("mit", argumente);
            ASSERT_EQ(lauf.status, 0) << lauf.fehler;
            EXPECT_EQ(Lies(ordner / "mit.csv"), Lies(ordner / "ohne.csv"));
            EXPECT_EQ(Lies(ordner / "mit.ics"), Lies(ordner / "ohne.ics"));
            const std::string pdf = Lies(ordner / "mit.pdf");
            EXPECT_GT(pdf.size(), 10000u);
            EXPECT_TRUE(OhneDatum(pdf) == OhneDatum(Lies(ordner / "ohne.pdf")));
            argumente.insert(argumente.end(), {"--bild", "mit.png", "--schritte", "40"});
            ASSERT_EQ(Lauf(argumente).status, 0);
            EXPECT_TRUE(Lies(ordner / "mit.png") == Lies(ordner / "ohne.png"));
        }
    }
}

TEST_F(Himmel, EinSchattenDesHimmelsInAllenAusgaben) {
    // The street canyon of the first test, a day in the shade of the house opposite (1 January
    // at 13:30: the Sun 13 degrees high) and one in the Sun (1 May): the table names the shade,
    // the calendar has an event only for the day in the Sun, the template's notes name the house
    // (read by pdftotext).
    const std::vector<std::string> argumente = {"--start", "1.1.2027", "--intervall", "120", "--tage", "2",
                                                "--gegenueber-abstand", "16", "--gegenueber-hoehe", "9"};
    const TLauf lauf = Ausgaben("strasse", argumente);
    ASSERT_EQ(lauf.status, 0) << lauf.fehler;
    const auto zeilen = Zeilen(Lies(ordner / "strasse.csv"));
    ASSERT_EQ(zeilen.size(), 3u);
    EXPECT_EQ(zeilen[1][1], "01.01.2027");
    EXPECT_EQ(zeilen[1][16], "Gegenueber");
    EXPECT_EQ(zeilen[1][11], "nein");
    EXPECT_EQ(zeilen[2][1], "01.05.2027");
    EXPECT_EQ(zeilen[2][16], "-");
    EXPECT_EQ(zeilen[2][12], "Scheibe");
    const std::string kalender = Lies(ordner / "strasse.ics");
    EXPECT_EQ(kalender.find("20270101"), std::string::npos);
    EXPECT_NE(kalender.find("20270501"), std::string::npos);
    const TLauf text = Fuehre(PDFTOTEXT, ordner, {"strasse.pdf", "-"});
    ASSERT_EQ(text.status, 0) << text.fehler;
    EXPECT_NE(text.aus.find("Haus gegen\xC3\xBC" "ber 16,0 m vor der Scheibe, Oberkante 9,0 m \xC3\xBC" "ber dem Boden"),
              std::string::npos)
        << text.aus;
}

TEST_F(Himmel, DieBeispieleDerHilfeStimmen) {
    // The help's examples of what stands before the window, run as it writes them: on 1 January
    // the house opposite and the hill keep the Sun away, on 1 May neither does; the loggia's
    // walls shade some days of a year.
    const TLauf hilfe = Lauf({"--hilfe"});
    ASSERT_EQ(hilfe.status, 0);
    std::vector<std::vector<std::string>> beispiele;
    std::istringstream zeilen(hilfe.aus.substr(hilfe.aus.find("\nVerschattung ") + 1));
    for (std::string zeile; std::getline(zeilen, zeile) && !zeile.empty();)
        if (zeile.rfind("  analemma-tabelle ", 0) == 0) {
            std::vector<std::string> argumente;
            std::istringstream woerter(zeile.substr(19));
            for (std::string wort; woerter >> wort;) argumente.push_back(wort);
            beispiele.push_back(argumente);
        }
    ASSERT_EQ(beispiele.size(), 3u) << hilfe.aus;
    EXPECT_NE(hilfe.aus.find("in huegel.txt die Zeilen -80;0, -60;12, -45;16,5, -20;4 und 0;0"), std::string::npos);
    std::ofstream(ordner / "huegel.txt") << "-80;0\n-60;12\n-45;16,5\n-20;4\n0;0\n";
    for (std::size_t i : {0u, 2u}) {
        std::vector<std::string> argumente = beispiele[i];
        argumente.insert(argumente.end(), {"--start", "1.1.2027", "--intervall", "120", "--tage", "2"});
        const TLauf lauf = Lauf(argumente);
        ASSERT_EQ(lauf.status, 0) << lauf.fehler;
        const auto z = Zeilen(lauf.aus);
        ASSERT_EQ(z.size(), 3u);
        EXPECT_EQ(z[1][16], i == 0 ? "Gegenueber" : "Horizont");
        EXPECT_EQ(z[2][16], "-");
    }
    std::vector<std::string> loggia = beispiele[1];
    loggia.insert(loggia.end(), {"--start", "1.1.2027", "--intervall", "15"});
    const TLauf lauf = Lauf(loggia);
    ASSERT_EQ(lauf.status, 0) << lauf.fehler;
    EXPECT_NE(lauf.aus.find(";Seitenwand;"), std::string::npos);
}

TEST_F(Himmel, FalscheEingabeWirdAbgelehntUndSchreibtNichts) {
    std::ofstream(ordner / "gut.txt") << "-60;0\n-45;10\n";
    std::ofstream(ordner / "einer.txt") << "Azimut;Hoehe\n-45;10\n";
    std::ofstream(ordner / "hoch.txt") << "-60;0\n-45;95\n";
    std::ofstream(ordner / "zeile.txt") << "-60;0\n# Kommentar\n\n-45 10\n";
    std::ofstream(ordner / "zurueck.txt") << "-60;0\n-45;10\n-50;5\n";
    fs::create_directory(ordner / "ordner.txt");
    ::mkfifo((ordner / "rohr.txt").c_str(), 0600);
    {
        std::ofstream gross(ordner / "gross.txt");
        for (int i = 0; i < 50000; ++i) gross << "-60.000;0.000\n-45.000;1.000\n";   // 1.3 MB
    }
    struct Fall { std::vector<std::string> argumente; std::vector<std::string> genannt; };
    const Fall faelle[] = {
        {{"--horizont", "einer.txt"}, {"\"einer.txt\" enth\xC3\xA4lt nur einen Punkt"}},
        {{"--horizont", "hoch.txt"}, {"\"hoch.txt\", Zeile 2: die H\xC3\xB6he \"95\" liegt nicht zwischen -10 und 90 Grad"}},
        {{"--horizont", "zeile.txt"}, {"\"zeile.txt\", Zeile 4: \"-45 10\" ist keine Zeile Azimut;Hoehe"}},
        {{"--horizont", "zurueck.txt"}, {"Zeile 3: der Azimut -50 geht gegen die Richtung"}},
        {{"--horizont", "fehlt.txt"}, {"Die Horizontdatei \"fehlt.txt\" gibt es nicht."}},
        {{"--horizont", "ordner.txt"}, {"\"ordner.txt\" ist ein Ordner, keine Horizontdatei."}},
        {{"--horizont", "rohr.txt"}, {"\"rohr.txt\" ist eine FIFO"}},
        {{"--horizont", "gross.txt"}, {"\"gross.txt\" ist gr\xC3\xB6\xC3\x9F" "er als 1 MB"}},
        {{"--horizont", ""}, {"Die Option --horizont braucht einen Dateinamen."}},
        {{"--seitenwand-links", "-0.5"}, {"--seitenwand-links", "zwischen 0 und 100 m"}},
        {{"--seitenwand-rechts", "breit"}, {"--seitenwand-rechts", "keine Zahl"}},
        {{"--gegenueber-abstand", "-12", "--gegenueber-hoehe", "9"}, {"--gegenueber-abstand", "zwischen 0 und 1000 m"}},
        {{"--gegenueber-hoehe", "-1"}, {"--gegenueber-hoehe", "zwischen 0 und 1000 m"}},
        {{"--gegenueber-hoehe", "9"}, {"--gegenueber-hoehe", "steht vor der Scheibe"}},
        {{"--laibung", "0.4", "--gegenueber-abstand", "0.3", "--gegenueber-hoehe", "9"},
         {"--gegenueber-hoehe", "steht vor der Wand", "Tiefe der Laibung (0,4 m)"}},
        // An output over the profile, an input.
        {{"--horizont", "gut.txt", "--kalender", "./gut.txt"}, {"ist dieselbe Datei wie die Eingabe der Option --horizont"}},
    };
    const auto dateien = [&] {
        std::vector<std::string> namen;
        for (const auto& eintrag : fs::directory_iterator(ordner)) namen.push_back(eintrag.path().filename().string());
        std::sort(namen.begin(), namen.end());
        return namen;
    };
    const std::vector<std::string> vorher = dateien();
    for (const Fall& f : faelle) {
        std::vector<std::string> argumente = f.argumente;
        argumente.insert(argumente.begin(), {"--ausgabe", "tabelle.csv", "--vorlage", "v.pdf", "--bild", "b.png"});
        SCOPED_TRACE(f.genannt.front());
        const TLauf lauf = Lauf(argumente);
        EXPECT_EQ(lauf.status, 2);
        EXPECT_EQ(lauf.aus, "");
        for (const std::string& g : f.genannt) EXPECT_NE(lauf.fehler.find(g), std::string::npos) << lauf.fehler;
        EXPECT_EQ(dateien(), vorher);
        EXPECT_EQ(Lies(ordner / "gut.txt"), "-60;0\n-45;10\n");
    }
    // The good profile and the house beyond the reveal are taken.
    EXPECT_EQ(Lauf({"--horizont", "gut.txt", "--laibung", "0.4", "--gegenueber-abstand", "0.5", "--gegenueber-hoehe", "9",
                    "--tage", "2"}).status, 0);
}

TEST_F(Himmel, PlanDateiNenntDieWerteUndDenHorizontNebenSich) {
    // A plan written with the sky's values names the profile relative to its folder; read from
    // another folder it gives the same table, and its profile is an input no output replaces.
    fs::create_directories(ordner / "plan");
    std::ofstream(ordner / "plan" / "huegel.txt") << "-80;0\n-45;16,5\n0;0\n";
    const std::vector<std::string> werte = {"--start", "1.1.2027", "--uhrzeit", "9.00", "--tage", "40",
                                            "--seitenwand-links", "1,4", "--seitenwand-rechts", "1.1",
                                            "--gegenueber-abstand", "16", "--gegenueber-hoehe", "3",
                                            "--horizont", "plan/huegel.txt"};
    std::vector<std::string> schreiben = werte;
    schreiben.insert(schreiben.end(), {"--plan-ausgabe", "plan/p.ini"});
    const TLauf geschrieben = Lauf(schreiben);
    ASSERT_EQ(geschrieben.status, 0) << geschrieben.fehler;
    const std::string plan = Lies(ordner / "plan" / "p.ini");
    for (const char* zeile : {"\nHorizont=huegel.txt\n", "\nSeitenwandLinks=1,4\n", "\nSeitenwandRechts=1.1\n",
                              "\nGegenueberAbstand=16\n", "\nGegenueberHoehe=3\n"})
        EXPECT_NE(plan.find(zeile), std::string::npos) << zeile << " in\n" << plan;
    const TLauf direkt = Lauf(werte);
    ASSERT_EQ(direkt.status, 0) << direkt.fehler;
    EXPECT_NE(direkt.aus.find(";Horizont;"), std::string::npos);
    EXPECT_NE(direkt.aus.find(";Gegenueber;"), std::string::npos);
    fs::create_directories(ordner / "anderswo");
    const TLauf gelesen = Fuehre(Tabellenprogramm(), ordner / "anderswo", {"--plan", "../plan/p.ini", "--tage", "40"});
    ASSERT_EQ(gelesen.status, 0) << gelesen.fehler;
    EXPECT_EQ(gelesen.aus, direkt.aus);
    // The plan's profile is an input: no output may replace it.
    const TLauf ueber = Lauf({"--plan", "plan/p.ini", "--ausgabe", "plan/huegel.txt"});
    EXPECT_EQ(ueber.status, 2);
    EXPECT_NE(ueber.fehler.find("dieselbe Datei wie die Eingabe von Horizont in \"plan/p.ini\""), std::string::npos)
        << ueber.fehler;
    EXPECT_EQ(Lies(ordner / "plan" / "huegel.txt"), "-80;0\n-45;16,5\n0;0\n");
    // A plan naming a profile that is not there says where it names it.
    std::ofstream(ordner / "fehlt.ini") << "[Anordnung]\nHorizont=weg.txt\n";
    const TLauf fehlt = Lauf({"--plan", "fehlt.ini"});
    EXPECT_EQ(fehlt.status, 2);
    EXPECT_NE(fehlt.fehler.find("weg.txt\" (von Horizont in \"fehlt.ini\" (Zeile 2)) gibt es nicht."), std::string::npos)
        << fehlt.fehler;
}

}  // namespace
