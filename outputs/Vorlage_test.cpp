// The template's dates as a reader of its PDF sees them: the word boxes of poppler's pdftotext
// (-bbox-layout) and the pixels of its pdftoppm, against the days' places worked out from the
// measurement days themselves and each sheet's own header.

#include "outputs/Vorlage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

#include "basis/TestMuster.h"
#include "outputs/Merkalmanach.h"
#include "outputs/Seitenbild.h"
#include "room/Messreihe.h"
#include "room/Szene.h"
#include "room/Testhilfen.h"

using namespace raum;
using namespace ausgaben;

using basis::TMuster;

namespace {

namespace fs = std::filesystem;

std::string Befehl(const std::string& befehl) {
    std::string aus;
    FILE* rohr = ::popen(befehl.c_str(), "r");
    if (rohr == nullptr) return aus;
    char puffer[65536];
    for (std::size_t n; (n = std::fread(puffer, 1, sizeof puffer, rohr)) > 0;) aus.append(puffer, n);
    ::pclose(rohr);
    return aus;
}

std::string Lies(const fs::path& datei) {
    std::ifstream ein(datei, std::ios::binary);
    std::ostringstream inhalt;
    inhalt << ein.rdbuf();
    return inhalt.str();
}

long double Komma(const std::string& zahl) {
    std::string t = zahl;
    std::replace(t.begin(), t.end(), ',', '.');
    return std::strtold(t.c_str(), nullptr);
}

// A word of a page as pdftotext boxes it, page millimetres.
struct TWort {
    TKasten Kasten;
    std::string Text;
};

// The words of every page from pdftotext -bbox-layout (points there, millimetres here).
std::vector<std::vector<TWort>> Woerter(const std::string& pdf) {
    const std::string xml = Befehl(std::string(PDFTOTEXT) + " -bbox-layout '" + pdf + "' -");
    std::vector<std::vector<TWort>> seiten;
    const long double mm = 25.4L / 72.0L;
    for (std::size_t i = xml.find("<page "); i != std::string::npos; i = xml.find("<page ", i + 1)) {
        const std::size_t ende = std::min(xml.find("</page>", i), xml.size());
        std::vector<TWort> woerter;
        for (std::size_t w = xml.find("<word ", i); w < ende; w = xml.find("<word ", w + 1)) {
            const auto wert = [&](const char* name) {
                const std::size_t p = xml.find(std::string(name) + "=\"", w) + std::string(name).size() + 2;
                return std::strtold(xml.c_str() + p, nullptr) * mm;
            };
            const std::size_t a = xml.find('>', w) + 1, b = xml.find("</word>", a);
            woerter.push_back({{{wert("xMin"), wert("yMin")}, {wert("xMax"), wert("yMax")}}, xml.substr(a, b - a)});
        }
        seiten.push_back(woerter);
    }
    return seiten;
}

TBild Seitenbild(const std::string& pdf, int seite, int dpi, const fs::path& ordner) {
    const fs::path stamm = ordner / "seite";
    Befehl(std::string(PDFTOPPM) + " -r " + std::to_string(dpi) + " -f " + std::to_string(seite) + " -l " +
           std::to_string(seite) + " -singlefile '" + pdf + "' '" + stamm.string() + "'");
    const std::string ppm = Lies(stamm.string() + ".ppm");
    fs::remove(stamm.string() + ".ppm");
    std::string magie;
    const TBild bild = PpmBild(ppm, dpi, magie);
    EXPECT_EQ(bild.Daten.size(), 3u * bild.Breite * bild.Hoehe);
    return bild;
}

long double Kastenabstand(TPunkt2 p, const TKasten& k) {
    const long double dx = std::max({k.Min.x - p.x, 0.0L, p.x - k.Max.x});
    const long double dy = std::max({k.Min.y - p.y, 0.0L, p.y - k.Max.y});
    return std::sqrt(dx * dx + dy * dy);
}

bool Ueberdecken(const TKasten& a, const TKasten& b) {   // a shared area, not just an edge
    return a.Min.x < b.Max.x - 0.005L && b.Min.x < a.Max.x - 0.005L && a.Min.y < b.Max.y - 0.005L && b.Min.y < a.Max.y - 0.005L;
}

// The red pixels inside a box (page mm) of a rendered page, its edge 0.05 mm in.
int RotImKasten(const TBild& bild, const TKasten& k) {
    int rot = 0;
    for (int y = static_cast<int>(std::ceil((k.Min.y + 0.05L) * bild.PixelJeMm)); y < (k.Max.y - 0.05L) * bild.PixelJeMm; ++y)
        for (int x = static_cast<int>(std::ceil((k.Min.x + 0.05L) * bild.PixelJeMm)); x < (k.Max.x - 0.05L) * bild.PixelJeMm; ++x) {
            if (x < 0 || y < 0 || x >= bild.Breite || y >= bild.Hoehe) continue;
            const unsigned char* p = bild.Pixel(x, y);
            rot += p[0] > 200 && p[1] < 110 && p[2] < 110;
        }
    return rot;
}

// A day's point on its surface's sheets, metres, from the day's own values: the pane seen from
// inside (Rechts, up is up), the floor from above and the ceiling from below facing the window
// (right of the window's left edge, from the window wall down the sheet), a wall from inside with
// the floor down (the left wall's window wall on the right, the right wall's on the left, the
// back wall's left wall on the right, the window wall's left wall on the left).
TPunkt2 Ort(const TMesstag& t) {
    switch (t.Flaeche) {
        case TFlaeche::Scheibe: return {t.Rechts, -t.Hoch};
        case TFlaeche::Boden:
        case TFlaeche::Decke: return {t.LichtRechts, t.LichtTief};
        case TFlaeche::WandLinks: return {-t.LichtTief, -t.LichtHoch};
        case TFlaeche::WandRechts: return {t.LichtTief, -t.LichtHoch};
        case TFlaeche::Fensterwand: return {t.LichtRechts, -t.LichtHoch};
        default: return {-t.LichtRechts, -t.LichtHoch};
    }
}

std::string Datum(const TDatum& d, bool mitJahr) {
    char text[32];
    if (mitJahr)
        std::snprintf(text, sizeof text, "%02d.%02d.%d", d.Tag, d.Monat, d.Jahr);
    else
        std::snprintf(text, sizeof text, "%02d.%02d.", d.Tag, d.Monat);
    return text;
}

struct TAnordnungsfall {
    const char* was;
    bool fenster;
    TDatum start;
    std::int32_t intervall, tage;
    void (*aendern)(TAnordnung&);
};

void PrintTo(const TAnordnungsfall& f, std::ostream* aus) { *aus << f.was; }

void Nichts(TAnordnung&) {}
void Hamburg(TAnordnung& a) {
    a.GeoBreite = GradZuBogen(53.55L);
    a.GeoLaenge = GradZuBogen(10.0L);
    a.Abweichung = GradZuBogen(5.0L);
}
void Nahe(TAnordnung& a) { a.ZentrumAbstand = 0.25L; }   // a small, dense figure
void Spiegel(TAnordnung& a) {   // the mirror on the sill, level: the ceiling, in winter walls
    const std::int32_t intervall = a.Intervall;
    a = Spiegelzimmer(a.Start);
    a.Intervall = intervall;
}
void RechteWand(TAnordnung& a) {   // Munich, the winter morning light on the right wall
    a.GeoBreite = GradZuBogen(48.14L);
    a.GeoLaenge = GradZuBogen(11.58L);
    a.Abweichung = GradZuBogen(37.0L);
    a.ZimmerBreite = 3.0L;
    a.ZimmerTiefe = 4.0L;
    a.FensterLinks = 0.9L;
    a.Uhrzeit = 9.00L;
}

class Beschriftung : public ::testing::TestWithParam<TAnordnungsfall> {
  protected:
    void SetUp() override {
        char muster[] = "/tmp/vorlage-test-XXXXXX";
        ASSERT_NE(::mkdtemp(muster), nullptr);
        ordner = muster;
    }
    void TearDown() override { fs::remove_all(ordner); }
    fs::path ordner;
};

// The checker: on every sheet no date's box shares area with another's or comes onto a circle
// (1.65 mm with half its pen) of any day of its surface, and something falls on its frame; every
// Merktag of the almanac and every day of the step the sheet names has its date on its surface's
// sheets, each date near its circle and each date one of a day of that surface; the overview's
// dates keep off each other and off the red dots. On the two sheets with the most circles that
// stand alone, every such circle is found in the picture within 0.5 mm of its place, a Merktag's
// filled, and no date covers a red pixel.
TEST_P(Beschriftung, KeinDatumUeberEinemAnderenOderEinemKreis) {
    const TAnordnungsfall& f = GetParam();
    TAnordnung a = Vorgabezimmer(f.fenster, f.start);
    a.Intervall = f.intervall;
    f.aendern(a);
    const TSzene szene = SzeneAufbauen(a);
    const std::vector<TMesstag> tage = Messreihe(szene, f.tage);
    const std::string pdf = (ordner / "vorlage.pdf").string();
    ASSERT_EQ(SchreibeVorlage(pdf, szene, tage, 0.0L), "");
    const TFlaeche haupt = a.MitSpiegel ? TFlaeche::Decke : f.fenster ? TFlaeche::Scheibe : TFlaeche::Boden;

    const std::vector<std::vector<TWort>> seiten = Woerter(pdf);
    std::vector<std::string> texte;
    {
        std::istringstream ein(Befehl(std::string(PDFTOTEXT) + " -raw '" + pdf + "' -"));
        for (std::string seite; std::getline(ein, seite, '\f');) texte.push_back(seite);
    }
    ASSERT_GE(texte.size(), seiten.size());
    const TMuster datum("^[0-9]{2}\\.[0-9]{2}\\.(-?[0-9]+)?$");
    const TMuster kopf("Blatt (([LRHFB])-)?[A-Z]+[0-9]+ ");
    const TMuster rahmen("reicht von (-?[0-9]+,[0-9]) bis (-?[0-9]+,[0-9]) cm [^0-9]* und von (-?[0-9]+,[0-9]) bis "
                         "(-?[0-9]+,[0-9]) cm");
    const TMuster schritt("Beschriftet (ist jeder ([0-9]+\\. )?Messtag|sind nur die Merktage)");

    // Per surface: its days, whether its dates carry the year, the step its sheets name, the
    // dates found on them.
    struct TFlaechenfund {
        std::vector<const TMesstag*> tage;
        bool mitJahr = false;
        std::set<std::int32_t> schritte;
        std::set<std::string> gefunden;
    };
    std::map<TFlaeche, TFlaechenfund> flaechen;
    for (const TMesstag& t : tage)
        if (Markiert(t)) flaechen[t.Flaeche].tage.push_back(&t);
    for (auto& [fl, fund] : flaechen) fund.mitJahr = fund.tage.back()->JD - fund.tage.front()->JD >= 365.0L;

    struct TBlattwahl {
        int seite;
        TFlaeche flaeche;
        TPunkt2 ecke;
        int allein;
    };
    std::vector<TBlattwahl> wahl;
    int blaetter = 0;
    for (std::size_t s = 0; s < seiten.size(); ++s) {
        SCOPED_TRACE("page " + std::to_string(s + 1));
        std::vector<const TWort*> daten;
        for (const TWort& w : seiten[s])
            if (!datum.Suche(w.Text).empty()) daten.push_back(&w);
        for (std::size_t i = 0; i < daten.size(); ++i)
            for (std::size_t j = i + 1; j < daten.size(); ++j)
                EXPECT_FALSE(Ueberdecken(daten[i]->Kasten, daten[j]->Kasten)) << daten[i]->Text << " over " << daten[j]->Text;
        const std::vector<std::string> k = kopf.Suche(texte[s]);
        if (k.empty()) continue;
        ++blaetter;
        const std::vector<std::string> r = rahmen.Suche(texte[s]);
        ASSERT_FALSE(r.empty()) << texte[s];
        const TFlaeche fl = k[2] == "L"   ? TFlaeche::WandLinks
                            : k[2] == "R" ? TFlaeche::WandRechts
                            : k[2] == "H" ? TFlaeche::Rueckwand
                            : k[2] == "F" ? TFlaeche::Fensterwand
                            : k[2] == "B" ? TFlaeche::Boden
                                          : haupt;
        // The frame's corner from the header's centimetres. A frame that the surface's edge cuts
        // (shorter than the 19 x 24.6 cm cell, from the edge on) lies at the far side of its cell.
        const long double quer0 = Komma(r[1]) / 100.0L, quer1 = Komma(r[2]) / 100.0L;
        const long double laengs0 = Komma(r[3]) / 100.0L, laengs1 = Komma(r[4]) / 100.0L;
        const bool gespiegelt = fl == TFlaeche::WandLinks || fl == TFlaeche::Rueckwand;
        const bool liegend = fl == TFlaeche::Boden || fl == TFlaeche::Decke;
        const long double x0 = gespiegelt ? -quer1 : quer0, x1 = gespiegelt ? -quer0 : quer1;
        const long double y0 = liegend ? laengs0 : -laengs1, y1 = liegend ? laengs1 : -laengs0;
        // The surface's first edge across and along, in the sheets' coordinates.
        const long double L = a.FensterLinks, W = a.ZimmerBreite, D = a.ZimmerTiefe, H = a.ZimmerHoehe;
        const long double kanteX = liegend || fl == TFlaeche::Fensterwand ? -L
                                   : fl == TFlaeche::WandLinks            ? -D
                                   : fl == TFlaeche::WandRechts           ? 0.0L
                                   : fl == TFlaeche::Rueckwand            ? -(W - L)
                                                                          : -1e9L;
        const long double kanteY = liegend ? 0.0L : fl == TFlaeche::Scheibe ? -1e9L : -H;
        const auto anfang = [](long double v0, long double v1, long double zelle, long double kante) {
            return v1 - v0 < zelle - 0.0005L && std::fabs(v0 - kante) < 0.0005L ? v1 - zelle : v0;
        };
        const TPunkt2 ecke = {anfang(x0, x1, 0.19L, kanteX), anfang(y0, y1, 0.246L, kanteY)};
        const auto seitenort = [&](const TMesstag& t) {
            const TPunkt2 p = Ort(t);
            return TPunkt2{10.0L + (p.x - ecke.x) * 1000.0L, 26.0L + (p.y - ecke.y) * 1000.0L};
        };
        const TKasten frame{{10.0L, 26.0L}, {200.0L, 272.0L}};
        TFlaechenfund& fund = flaechen[fl];
        const std::vector<std::string> st = schritt.Suche(texte[s]);
        ASSERT_FALSE(st.empty()) << texte[s];
        fund.schritte.insert(st[1].rfind("sind", 0) == 0 ? 0 : st[2].empty() ? 1 : std::stoi(st[2]));
        bool etwas = false;
        int allein = 0;
        for (const TMesstag* t : fund.tage) {
            const TPunkt2 p = seitenort(*t);
            etwas = etwas || Kastenabstand(p, frame) <= 1.65L;
            if (p.x - 1.8L < 10.0L || p.x + 1.8L > 200.0L || p.y - 1.8L < 26.0L || p.y + 1.8L > 272.0L) continue;
            allein += std::none_of(fund.tage.begin(), fund.tage.end(), [&](const TMesstag* u) {
                const TPunkt2 q = seitenort(*u);
                return u != t && std::hypot(q.x - p.x, q.y - p.y) < 1.5L;
            });
        }
        for (const TWort* w : daten) {
            if (!Ueberdecken(w->Kasten, frame)) continue;
            etwas = true;
            fund.gefunden.insert(w->Text);
            const TMesstag* eigener = nullptr;
            for (const TMesstag* t : fund.tage) {
                const TPunkt2 p = seitenort(*t);
                EXPECT_GE(Kastenabstand(p, w->Kasten), 1.64L) << w->Text << " on the circle of " << Datum(t->Datum, true);
                if (Datum(t->Datum, fund.mitJahr) == w->Text) eigener = t;
            }
            // A date cut by the frame: the reader gives only its glyphs inside.
            const bool amRand = w->Kasten.Min.x < 11.5L || w->Kasten.Max.x > 198.5L || w->Kasten.Min.y < 27.5L ||
                                w->Kasten.Max.y > 270.5L;
            if (eigener == nullptr && amRand) continue;
            ASSERT_NE(eigener, nullptr) << w->Text << " is no day of this surface";
            EXPECT_LE(Kastenabstand(seitenort(*eigener), w->Kasten), 300.0L) << w->Text;
        }
        EXPECT_TRUE(etwas) << "an empty sheet";
        wahl.push_back({static_cast<int>(s + 1), fl, ecke, allein});
    }
    EXPECT_GT(blaetter, 0);

    const std::set<std::int32_t> merk = MerktageNachAlmanach(tage, f.intervall);
    int alleMerktage = 0;
    for (auto& [fl, fund] : flaechen) {
        SCOPED_TRACE(static_cast<int>(fl));
        ASSERT_EQ(fund.schritte.size(), 1u) << "one step for the whole surface";
        const std::int32_t k = *fund.schritte.begin();
        int merktage = 0;
        for (const TMesstag* t : fund.tage) {
            const bool soll = merk.count(t->Nummer) > 0 || (k > 0 && (t->Nummer - 1) % k == 0);
            merktage += merk.count(t->Nummer) > 0;
            if (soll) {
                EXPECT_EQ(fund.gefunden.count(Datum(t->Datum, fund.mitJahr)), 1u) << Datum(t->Datum, true);
            }
        }
        alleMerktage += merktage;
    }
    EXPECT_GT(alleMerktage, 3);

    // The overview: its dates off each other (above, for every page) and off the red dots.
    {
        const TBild bild = Seitenbild(pdf, 1, 150, ordner);
        for (const TWort& w : seiten[0])
            if (!datum.Suche(w.Text).empty()) {
                EXPECT_EQ(RotImKasten(bild, w.Kasten), 0) << "overview: " << w.Text;
            }
    }

    // The pictures of the two sheets with the most circles standing alone.
    std::sort(wahl.begin(), wahl.end(), [](const TBlattwahl& x, const TBlattwahl& y) { return x.allein > y.allein; });
    for (std::size_t n = 0; n < std::min<std::size_t>(2, wahl.size()); ++n) {
        const TBlattwahl& b = wahl[n];
        SCOPED_TRACE("picture of page " + std::to_string(b.seite));
        const TBild bild = Seitenbild(pdf, b.seite, 200, ordner);
        const std::vector<TKreis> kreise = RoteKreise(bild);
        const TFlaechenfund& fund = flaechen[b.flaeche];
        std::vector<TPunkt2> orte;
        for (const TMesstag* t : fund.tage) {
            const TPunkt2 p = Ort(*t);
            orte.push_back({10.0L + (p.x - b.ecke.x) * 1000.0L, 26.0L + (p.y - b.ecke.y) * 1000.0L});
        }
        // How far each circle stands from the next.
        std::vector<long double> frei(orte.size(), 1e9L);
        for (std::size_t i = 0; i < orte.size(); ++i)
            for (std::size_t j = 0; j < orte.size(); ++j)
                if (j != i) frei[i] = std::min(frei[i], std::hypot(orte[j].x - orte[i].x, orte[j].y - orte[i].y));
        int gesehen = 0;
        for (std::size_t i = 0; i < orte.size(); ++i) {
            const TPunkt2 p = orte[i];
            if (frei[i] < 1.5L || p.x - 1.8L < 10.0L || p.x + 1.8L > 200.0L || p.y - 1.8L < 26.0L || p.y + 1.8L > 272.0L) continue;
            long double naechster = 1e9L;
            for (const TKreis& c : kreise) naechster = std::min(naechster, std::hypot(c.x - p.x, c.y - p.y));
            EXPECT_LE(naechster, 0.5L) << Datum(fund.tage[i]->Datum, true);
            ++gesehen;
            if (frei[i] < 2.8L) continue;
            // A Merktag's circle is filled pale red inside, another's is not: of eight points 0.8 mm
            // off the centre, a leader line or the grid may cross a few.
            int blass = 0;
            for (int w = 0; w < 8; ++w) {
                const long double x = p.x + 0.8L * std::cos(w * 0.785398L), y = p.y + 0.8L * std::sin(w * 0.785398L);
                const unsigned char* px = bild.Pixel(static_cast<int>(x * bild.PixelJeMm), static_cast<int>(y * bild.PixelJeMm));
                blass += px[0] > 235 && px[1] > 170 && px[1] < 230 && px[2] > 170 && px[2] < 230 && px[0] - px[1] > 20;
            }
            if (merk.count(fund.tage[i]->Nummer) > 0) {
                EXPECT_GE(blass, 5) << "Merktag " << Datum(fund.tage[i]->Datum, true);
            } else {
                EXPECT_EQ(blass, 0) << Datum(fund.tage[i]->Datum, true);
            }
        }
        EXPECT_GT(gesehen, 0);
        // A circle of the picture near a day's circle that stands alone is that one, within 0.5 mm
        // (among close circles the rings' votes meet between them too).
        for (const TKreis& c : kreise) {
            long double naechster = 1e9L;
            std::size_t bei = 0;
            for (std::size_t i = 0; i < orte.size(); ++i) {
                const long double d = std::hypot(c.x - orte[i].x, c.y - orte[i].y);
                if (d < naechster) {
                    naechster = d;
                    bei = i;
                }
            }
            if (frei[bei] >= 1.5L) {
                EXPECT_LE(naechster, 0.5L) << "a circle at " << c.x << ", " << c.y << " mm";
            }
        }
        for (const TWort& w : seiten[static_cast<std::size_t>(b.seite - 1)])
            if (!datum.Suche(w.Text).empty()) {
                EXPECT_EQ(RotImKasten(bild, w.Kasten), 0) << w.Text;
            }
    }
}

const TAnordnungsfall Faelle[] = {
    {"window_daily_Hamburg", true, {1, 1, 2027}, 1, 365, Hamburg},
    {"floor_daily", false, {1, 1, 2027}, 1, 365, Nichts},
    {"window_weekly", true, {22, 12, 2026}, 7, 53, Nichts},
    {"floor_weekly_right_wall", false, {1, 1, 2027}, 7, 53, RechteWand},
    {"window_daily_dense", true, {1, 1, 2027}, 1, 365, Nahe},
    {"window_two_daily_years", true, {1, 1, 2026}, 1, 730, Nichts},
    {"mirror_weekly_ceiling_and_walls", false, {21, 12, 2026}, 7, 53, Spiegel},
    {"mirror_daily", false, {1, 1, 2027}, 1, 365, Spiegel},
};

INSTANTIATE_TEST_SUITE_P(Vorlage, Beschriftung, ::testing::ValuesIn(Faelle),
                         [](const ::testing::TestParamInfo<TAnordnungsfall>& i) { return std::string(i.param.was); });

// A folder of its own for one test's files, removed at the end.
struct TOrdner {
    fs::path Pfad;
    TOrdner() {
        char muster[] = "/tmp/vorlage-test-XXXXXX";
        if (::mkdtemp(muster) == nullptr) throw std::runtime_error("mkdtemp");
        Pfad = muster;
    }
    ~TOrdner() { fs::remove_all(Pfad); }
};

// The pages of a PDF as pdftotext -raw gives their text (UTF-8), one string a page.
std::vector<std::string> Seitentexte(const std::string& pdf) {
    std::vector<std::string> texte;
    std::istringstream ein(Befehl(std::string(PDFTOTEXT) + " -raw '" + pdf + "' -"));
    for (std::string seite; std::getline(ein, seite, '\f');) texte.push_back(seite);
    return texte;
}

// The README's room in Munich: 3 m wide, the window 0.9 m from the left corner, the axis 37 deg
// west of south, floor mode from 1 January 2030.
TAnordnung Muenchen(long double uhrzeit, std::int32_t intervall) {
    TAnordnung a = Vorgabezimmer(false, {1, 1, 2030});
    a.GeoBreite = GradZuBogen(48.14L);
    a.GeoLaenge = GradZuBogen(11.58L);
    a.Abweichung = GradZuBogen(37.0L);
    a.ZimmerBreite = 3.0L;
    a.FensterLinks = 0.9L;
    a.Uhrzeit = uhrzeit;
    a.Intervall = intervall;
    return a;
}

struct TVorlagenfall {
    const char* was;
    TAnordnung a;
    std::int32_t tage;
    long double loch;   // m
};

std::vector<TVorlagenfall> Wandfaelle() {
    TAnordnung flach = Muenchen(9.00L, 7);
    flach.ZimmerTiefe = 0.35L;   // the light on the right wall runs to its corner with the back wall
    TAnordnung rueck = Muenchen(15.30L, 7);
    rueck.ZimmerTiefe = 4.0L;
    TAnordnung balkon = Muenchen(12.00L, 7);   // a 30 cm wall and a balcony
    balkon.Laibung = 0.3L;
    balkon.VordachTiefe = 1.5L;
    balkon.VordachAbstand = 0.3L;
    TAnordnung vorgabe = Vorgabezimmer(false, {22, 12, 2026});
    // The mirror on the sill: level, in winter on the left and the back wall; tilted up 40
    // degrees in a room with a low window, back to the window wall above it; tilted down 40
    // degrees below a tall window, onto the floor.
    TAnordnung spiegel = Spiegelzimmer({21, 12, 2026});
    spiegel.Intervall = 7;
    TAnordnung zurueck = Spiegelzimmer({1, 1, 2027});
    zurueck.Intervall = 14;
    zurueck.FensterUnten = zurueck.ZentrumHoehe = 0.8L;
    zurueck.FensterHoehe = 1.0L;
    zurueck.ZentrumAbstand = 0.4L;
    zurueck.SpiegelNeigung = GradZuBogen(40.0L);
    zurueck.Uhrzeit = 11.00L;
    TAnordnung runter = zurueck;
    runter.FensterHoehe = 2.0L;
    runter.ZentrumAbstand = 0.3L;
    runter.ZentrumRechts = 0.2L;
    runter.SpiegelNeigung = GradZuBogen(-40.0L);
    runter.Uhrzeit = 12.30L;
    return {
        {"Munich 9.00 every 15 days: the floor's sheet at the right wall", Muenchen(9.00L, 15), 25, 0.0L},
        {"Munich 9.00 weekly with a 4 mm hole", Muenchen(9.00L, 7), 53, 0.004L},
        {"Munich 17.00: the left wall", Muenchen(17.00L, 7), 53, 0.0L},
        {"Munich 9.00, 35 cm deep: the right wall's corner with the back wall", flach, 53, 0.0L},
        {"Munich 15.30, 4 m deep: the back wall", rueck, 53, 0.0L},
        {"Munich 12.00 with a 30 cm wall and a balcony", balkon, 53, 0.0L},
        {"the default floor: its right wall 222 cm right of the window", vorgabe, 73, 0.0L},
        {"a level mirror: ceiling, left wall and back wall, a 15 mm mirror", spiegel, 53, 0.015L},
        {"a mirror tilted up: ceiling and window wall", zurueck, 27, 0.0L},
        {"a mirror tilted down: the floor", runter, 27, 0.01L},
    };
}

// Every sheet of a floor or a wall keeps within its surface: the room coordinates its header
// gives, against the walls of the room worked out from the arrangement (centimetres, to the
// header's 0.1). Where a frame ends at a wall, the page shows nothing of the frame beyond it and
// the wall as a blue line along that edge. The README's Munich example at 9.00 had a floor sheet
// from 207 to 226 cm right of the window's left edge in a room whose right wall is at 210 cm.
TEST(Vorlage, KeinBlattReichtUeberEineWand) {
    TOrdner ordner;
    const TMuster kopf("Blatt (([LRHFB])-)?[A-Z]+[0-9]+ ");
    const TMuster rahmen("reicht von (-?[0-9]+,[0-9]) bis (-?[0-9]+,[0-9]) cm ([^0-9]*) und von (-?[0-9]+,[0-9]) bis "
                         "(-?[0-9]+,[0-9]) cm");
    int geschnitten = 0, geprueft = 0;
    bool readme = false;
    for (const TVorlagenfall& f : Wandfaelle()) {
        SCOPED_TRACE(f.was);
        const TSzene szene = SzeneAufbauen(f.a);
        const std::vector<TMesstag> tage = Messreihe(szene, f.tage);
        const std::string pdf = (ordner.Pfad / "wand.pdf").string();
        ASSERT_EQ(SchreibeVorlage(pdf, szene, tage, f.loch), "");
        const long double L = f.a.FensterLinks * 100.0L, R = (f.a.ZimmerBreite - f.a.FensterLinks) * 100.0L;
        const long double D = f.a.ZimmerTiefe * 100.0L, H = f.a.ZimmerHoehe * 100.0L;
        const std::vector<std::string> texte = Seitentexte(pdf);
        for (std::size_t s = 0; s < texte.size(); ++s) {
            const std::vector<std::string> k = kopf.Suche(texte[s]);
            if (k.empty()) continue;
            SCOPED_TRACE("page " + std::to_string(s + 1));
            const std::vector<std::string> r = rahmen.Suche(texte[s]);
            ASSERT_FALSE(r.empty()) << texte[s];
            const long double a = Komma(r[1]), b = Komma(r[2]), c = Komma(r[4]), d = Komma(r[5]);
            // Across and along: on the floor and the ceiling right of the window's left edge and
            // from the window wall; on a side wall from the window wall and above the floor; on
            // the back wall and the window wall right of the window's left edge and above the
            // floor.
            const bool boden = k[2].empty() || k[2] == "B", rueckwand = k[2] == "H" || k[2] == "F";
            const long double quer0 = boden || rueckwand ? -L : 0.0L, quer1 = boden || rueckwand ? R : D;
            const long double laengs1 = boden ? D : H;
            EXPECT_GE(a, quer0 - 0.05L) << r[0];
            EXPECT_LE(b, quer1 + 0.05L) << r[0];
            EXPECT_GE(c, -0.05L) << r[0];
            EXPECT_LE(d, laengs1 + 0.05L) << r[0];
            ++geprueft;
            if (f.a.Uhrzeit == 9.00L && f.a.Intervall == 15 && boden) {
                // The frame that ran 207 to 226 cm: it ends at the right wall.
                readme = true;
                EXPECT_EQ(r[1] + " " + r[2], "207,0 210,0");
            }
            // A frame that ends at a floor's side wall: nothing beyond it on the page, the wall
            // blue along its edge.
            if (!boden || !(b - a < 18.95L) || !(std::fabs(b - R) < 0.05L || std::fabs(a + L) < 0.05L)) continue;
            ++geschnitten;
            const TBild bild = Seitenbild(pdf, static_cast<int>(s + 1), 150, ordner.Pfad);
            const bool rechts = std::fabs(b - R) < 0.05L;
            const long double wand = rechts ? 10.0L + (b - a) * 10.0L : 200.0L - (b - a) * 10.0L;   // page mm
            int farbig = 0, blau = 0, zeilen = 0;
            for (long double y = 28.0L; y < 270.0L; y += 0.5L) {
                const int py = static_cast<int>(y * bild.PixelJeMm);
                for (long double x = rechts ? wand + 0.6L : 10.5L; x < (rechts ? 199.5L : wand - 0.6L); x += 0.25L) {
                    const unsigned char* p = bild.Pixel(static_cast<int>(x * bild.PixelJeMm), py);
                    farbig += p[0] < 250 || p[1] < 250 || p[2] < 250;
                }
                bool linie = false;
                for (long double x = wand - 0.4L; x <= wand + 0.4L; x += 0.1L) {
                    const unsigned char* p = bild.Pixel(static_cast<int>(x * bild.PixelJeMm), py);
                    linie = linie || (p[2] > 120 && p[0] < 100 && p[2] > p[0] + 60);
                }
                blau += linie;
                ++zeilen;
            }
            EXPECT_EQ(farbig, 0) << "something drawn beyond the wall at " << static_cast<double>(wand) << " mm";
            EXPECT_GT(blau, zeilen * 9 / 10) << "the wall's line";
        }
    }
    EXPECT_TRUE(readme);
    EXPECT_GT(geprueft, 40);
    EXPECT_GE(geschnitten, 3);
}

// No two texts of a page share area, a sheet's watermark and the words beside the cut lines
// included, on every page (the overview, the list, the sheets), as pdftotext boxes the words:
// window and floor mode, the walls of the Munich room, dense and long series, spots of light.
// A watermark stands wholly in its frame, and in its middle where nothing is in the way.
TEST(Vorlage, KeinTextLiegtAufEinemAnderen) {
    TOrdner ordner;
    std::vector<TVorlagenfall> faelle = Wandfaelle();
    TAnordnung dicht = Vorgabezimmer(true, {1, 1, 2027});
    dicht.ZentrumAbstand = 0.25L;
    dicht.Intervall = 1;
    TAnordnung zwei = Vorgabezimmer(true, {1, 1, 2026});
    zwei.Intervall = 1;
    TAnordnung woche = Vorgabezimmer(true, {22, 12, 2026});
    woche.Intervall = 7;
    TAnordnung laibung = Vorgabezimmer(true, {22, 12, 2026});
    laibung.Laibung = 0.35L;
    laibung.VordachTiefe = 1.2L;
    laibung.VordachAbstand = 0.25L;
    TAnordnung taeglich = Muenchen(10.00L, 1);
    faelle.push_back({"window, every 5 days", Vorgabezimmer(true, {22, 12, 2026}), 73, 0.0L});
    faelle.push_back({"window, weekly", woche, 53, 0.0L});
    faelle.push_back({"window, reveal and overhang", laibung, 73, 0.0L});
    faelle.push_back({"window, daily and dense", dicht, 365, 0.0L});
    faelle.push_back({"window, two daily years", zwei, 730, 0.0L});
    faelle.push_back({"floor with a 5 mm hole", Vorgabezimmer(false, {22, 12, 2026}), 73, 0.005L});
    faelle.push_back({"Munich, daily at 10.00", taeglich, 365, 0.0L});
    // A room 6 m wide with the window 20 cm from its left corner: on the unfolded room's overview
    // the window's name would stand under the picture's heading.
    TAnordnung breit = Muenchen(17.00L, 7);
    breit.ZimmerBreite = 6.0L;
    breit.FensterLinks = 0.2L;
    faelle.push_back({"a wide room, the window near its left corner", breit, 53, 0.0L});
    const TMuster name("^([LRHFB]-)?[A-Z]+[0-9]+$");
    int seiten = 0, mitte = 0, zeichen = 0;
    for (const TVorlagenfall& f : faelle) {
        SCOPED_TRACE(f.was);
        const TSzene szene = SzeneAufbauen(f.a);
        const std::vector<TMesstag> tage = Messreihe(szene, f.tage);
        const std::string pdf = (ordner.Pfad / "texte.pdf").string();
        ASSERT_EQ(SchreibeVorlage(pdf, szene, tage, f.loch), "");
        const std::vector<std::vector<TWort>> woerter = Woerter(pdf);
        for (std::size_t s = 0; s < woerter.size(); ++s) {
            SCOPED_TRACE("page " + std::to_string(s + 1));
            const std::vector<TWort>& w = woerter[s];
            for (std::size_t i = 0; i < w.size(); ++i)
                for (std::size_t j = i + 1; j < w.size(); ++j)
                    EXPECT_FALSE(Ueberdecken(w[i].Kasten, w[j].Kasten)) << w[i].Text << " on " << w[j].Text;
            ++seiten;
            if (s == 0) continue;
            for (const TWort& t : w) {
                // The watermark: a sheet's name more than 10 mm high.
                if (name.Suche(t.Text).empty() || t.Kasten.Max.y - t.Kasten.Min.y < 10.0L) continue;
                ++zeichen;
                EXPECT_GE(t.Kasten.Min.x, 10.0L - 0.01L);
                EXPECT_LE(t.Kasten.Max.x, 200.0L + 0.01L);
                EXPECT_GE(t.Kasten.Min.y, 26.0L - 0.01L);
                EXPECT_LE(t.Kasten.Max.y, 272.0L + 0.01L);
                // In the middle: 80 pt, its baseline 10 mm below the frame's centre (149 mm).
                mitte += std::fabs(0.5L * (t.Kasten.Min.x + t.Kasten.Max.x) - 105.0L) < 0.1L &&
                         std::fabs(t.Kasten.Max.y - (159.0L + 0.212L * 80.0L * 25.4L / 72.0L)) < 0.2L;
            }
        }
    }
    EXPECT_GT(seiten, 150);
    EXPECT_GT(zeichen, 100);
    EXPECT_GT(mitte, zeichen / 2);
}

// The overview of a floor plan draws the room: its outline to scale, the window wall with the
// window where it is, and every sheet in its place. Read from the picture: the scale from its
// caption, the window from its name's box, the room's and the sheets' edges as drawn pixels where
// the arrangement and the sheets' headers put them.
TEST(Vorlage, DerBodenplanZeigtZimmerFensterUndBlaetter) {
    TOrdner ordner;
    const TAnordnung a = Vorgabezimmer(false, {22, 12, 2026});
    const TSzene szene = SzeneAufbauen(a);
    const std::string pdf = (ordner.Pfad / "plan.pdf").string();
    ASSERT_EQ(SchreibeVorlage(pdf, szene, Messreihe(szene, 73), 0.0L), "");
    const std::vector<std::string> texte = Seitentexte(pdf);
    const std::vector<std::string> massstab = TMuster("Bilds 1 : ([0-9]+,[0-9])").Suche(texte[0]);
    ASSERT_FALSE(massstab.empty()) << texte[0];
    const long double k = 1.0L / Komma(massstab[1]);   // page mm per room mm
    const std::vector<std::vector<TWort>> woerter = Woerter(pdf);
    const TWort* fenster = nullptr;
    for (const TWort& w : woerter[0])
        if (w.Text == "Fenster") fenster = &w;
    ASSERT_NE(fenster, nullptr);
    // The name's baseline is 1.2 mm above the window wall, its descent 0.212 em below it.
    const long double wandY = fenster->Kasten.Max.y - 0.212L * 6.5L * 25.4L / 72.0L + 1.2L;
    const long double fensterX = 0.5L * (fenster->Kasten.Min.x + fenster->Kasten.Max.x) - 0.5L * a.FensterBreite * 1000.0L * k;
    const auto ort = [&](long double rechts, long double tief) {   // room metres to page mm
        return TPunkt2{fensterX + rechts * 1000.0L * k, wandY + tief * 1000.0L * k};
    };
    const TBild bild = Seitenbild(pdf, 1, 200, ordner.Pfad);
    const auto gezeichnet = [&](TPunkt2 p) {   // a drawn pixel within 0.3 mm
        for (long double dx = -0.3L; dx <= 0.3L; dx += 0.1L)
            for (long double dy = -0.3L; dy <= 0.3L; dy += 0.1L) {
                const unsigned char* q = bild.Pixel(static_cast<int>((p.x + dx) * bild.PixelJeMm),
                                                    static_cast<int>((p.y + dy) * bild.PixelJeMm));
                if (q[0] < 200 || q[1] < 200 || q[2] < 200) return true;
            }
        return false;
    };
    const auto blau = [&](TPunkt2 p) {
        const unsigned char* q = bild.Pixel(static_cast<int>(p.x * bild.PixelJeMm), static_cast<int>(p.y * bild.PixelJeMm));
        return q[2] > 120 && q[0] < 100;
    };
    const long double links = -a.FensterLinks, rechts = a.ZimmerBreite - a.FensterLinks, tief = a.ZimmerTiefe;
    // The window: blue along its width in the window wall.
    for (int i = 1; i < 10; ++i) EXPECT_TRUE(blau(ort(a.FensterBreite * i / 10.0L, 0.0L))) << "window at " << i;
    // The outline: the side walls and the back wall, and nothing drawn just outside them.
    for (int i = 1; i < 10; ++i) {
        const long double t = tief * i / 10.0L, r = links + (rechts - links) * i / 10.0L;
        EXPECT_TRUE(gezeichnet(ort(links, t))) << "left wall at " << static_cast<double>(t);
        EXPECT_TRUE(gezeichnet(ort(rechts, t))) << "right wall at " << static_cast<double>(t);
        EXPECT_TRUE(gezeichnet(ort(r, tief))) << "back wall at " << static_cast<double>(r);
        EXPECT_FALSE(gezeichnet(ort(links - 0.1L, t)));
        EXPECT_FALSE(gezeichnet(ort(r, tief + 0.1L)));
    }
    // Every sheet's corners where its header puts them.
    const TMuster rahmen("reicht von (-?[0-9]+,[0-9]) bis (-?[0-9]+,[0-9]) cm [^0-9]* und von (-?[0-9]+,[0-9]) bis "
                         "(-?[0-9]+,[0-9]) cm");
    int blaetter = 0;
    for (std::size_t s = 1; s < texte.size(); ++s) {
        const std::vector<std::string> r = rahmen.Suche(texte[s]);
        if (r.empty()) continue;
        ++blaetter;
        const long double x0 = Komma(r[1]) / 100.0L, x1 = Komma(r[2]) / 100.0L, y0 = Komma(r[3]) / 100.0L,
                          y1 = Komma(r[4]) / 100.0L;
        for (const TPunkt2 p : {ort(x0, y0), ort(x1, y0), ort(x0, y1), ort(x1, y1)})
            EXPECT_TRUE(gezeichnet(p)) << r[0] << ": its corner at " << static_cast<double>(p.x) << ", " << static_cast<double>(p.y);
    }
    EXPECT_GT(blaetter, 20);
}

}  // namespace
