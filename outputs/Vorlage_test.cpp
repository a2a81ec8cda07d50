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
// inside (Rechts, up is up), the floor from above (Rechts, from the window wall down the sheet),
// a wall from inside with the floor down (the left wall's window wall on the right, the right
// wall's on the left, the back wall's left wall on the right).
TPunkt2 Ort(const TMesstag& t) {
    switch (t.Flaeche) {
        case TFlaeche::Scheibe: return {t.Rechts, -t.Hoch};
        case TFlaeche::Boden: return {t.Rechts, t.Abstand};
        case TFlaeche::WandLinks: return {-t.LichtTief, -t.LichtHoch};
        case TFlaeche::WandRechts: return {t.LichtTief, -t.LichtHoch};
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

    const std::vector<std::vector<TWort>> seiten = Woerter(pdf);
    std::vector<std::string> texte;
    {
        std::istringstream ein(Befehl(std::string(PDFTOTEXT) + " -raw '" + pdf + "' -"));
        for (std::string seite; std::getline(ein, seite, '\f');) texte.push_back(seite);
    }
    ASSERT_GE(texte.size(), seiten.size());
    const TMuster datum("^[0-9]{2}\\.[0-9]{2}\\.(-?[0-9]+)?$");
    const TMuster kopf("Blatt (([LRH])-)?[A-Z]+[0-9]+ ");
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
                                          : f.fenster ? TFlaeche::Scheibe
                                                      : TFlaeche::Boden;
        // The frame's corner from the header's centimetres.
        const long double quer0 = Komma(r[1]) / 100.0L, quer1 = Komma(r[2]) / 100.0L;
        const long double laengs0 = Komma(r[3]) / 100.0L, laengs1 = Komma(r[4]) / 100.0L;
        const TPunkt2 ecke = {fl == TFlaeche::WandLinks || fl == TFlaeche::Rueckwand ? -quer1 : quer0,
                              fl == TFlaeche::Boden ? laengs0 : -laengs1};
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
};

INSTANTIATE_TEST_SUITE_P(Vorlage, Beschriftung, ::testing::ValuesIn(Faelle),
                         [](const ::testing::TestParamInfo<TAnordnungsfall>& i) { return std::string(i.param.was); });

}  // namespace
