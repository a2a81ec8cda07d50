#include "Zeichnung.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include "Format.h"
#include "Messreihe.h"

namespace planer {

using namespace basis;
using namespace geometrie;

namespace {

// A point of a wall as it lies on the wall's sheets, from a person's coordinates in the room
// (metres right of the window's left edge, from the window wall, above the floor).
TPunkt2 AufWand(TFlaeche wand, long double rechts, long double tief, long double hoch) {
    switch (wand) {
        case TFlaeche::WandLinks: return {-tief, -hoch};
        case TFlaeche::WandRechts: return {tief, -hoch};
        default: return {-rechts, -hoch};
    }
}


bool Wand(TFlaeche flaeche) {
    return flaeche == TFlaeche::WandLinks || flaeche == TFlaeche::WandRechts || flaeche == TFlaeche::Rueckwand;
}

void Umfasse(TPunkt2& min, TPunkt2& max, TPunkt2 p) {
    min.x = std::min(min.x, p.x);
    min.y = std::min(min.y, p.y);
    max.x = std::max(max.x, p.x);
    max.y = std::max(max.y, p.y);
}

// The number of sheets of a grid along one side that covers the length from its start; more
// than a million (a room beyond any paper) are counted as a million.
std::int32_t Anzahl(long double laenge, long double rahmen) {
    if (!(laenge > rahmen)) return 1;
    const long double weitere = std::ceil((laenge - rahmen) / (rahmen - Ueberlappung));
    return weitere < 1e6L ? 1 + static_cast<std::int32_t>(Ganzzahl(weitere)) : 1000000;
}

long double Kreuz(TPunkt2 o, TPunkt2 a, TPunkt2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// The convex hull of a point set (Andrew's monotone chain), in order around it.
std::vector<TPunkt2> Huelle(std::vector<TPunkt2> p) {
    std::sort(p.begin(), p.end(), [](TPunkt2 a, TPunkt2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    if (p.size() < 3) return p;
    std::vector<TPunkt2> h(2 * p.size());
    std::size_t k = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        while (k >= 2 && Kreuz(h[k - 2], h[k - 1], p[i]) <= 0.0L) --k;
        h[k++] = p[i];
    }
    for (std::size_t i = p.size() - 1, t = k + 1; i > 0; --i) {
        while (k >= t && Kreuz(h[k - 2], h[k - 1], p[i - 1]) <= 0.0L) --k;
        h[k++] = p[i - 1];
    }
    h.resize(k - 1);
    return h;
}

}  // namespace

std::vector<TPunkt2> Lichtfleck(const TSzene& szene, const TMesstag& tag, long double durchmesser) {
    constexpr int Stuetzen = 48;
    // The light travels along l, away from the Sun; e1 and e2 complete it to a frame, e1 level.
    TVektor l = tag.SonnenLinie.Richtung;
    Skaliere(l, -1.0L);
    TVektor e1 = Kreuzprodukt(l, Vektor(0.0L, 0.0L, 1.0L));
    Normiere(e1);
    const TVektor e2 = Kreuzprodukt(l, e1);
    long double sinRho, cosRho;
    SinusKosinus(Sonnenradius, sinRho, cosRho);
    const long double boden = -szene.HalbeHoehe;
    const TVektor& zentrum = szene.Zentrum;
    const long double r = 0.5L * durchmesser;
    const bool wand = Wand(tag.Flaeche);
    std::vector<TPunkt2> punkte;
    punkte.reserve(Stuetzen * Stuetzen);
    for (int i = 0; i < Stuetzen; ++i) {
        long double s, c;
        SinusKosinus(ZweiPi * i / Stuetzen, s, c);
        // A ray from the Sun's rim: at the angle rho from l.
        const TVektor d = Vektor(cosRho * l.x + sinRho * (c * e1.x + s * e2.x), cosRho * l.y + sinRho * (c * e1.y + s * e2.y),
                                 cosRho * l.z + sinRho * (c * e1.z + s * e2.z));
        if (wand) {
            // Towards the wall's plane: y = +-w/2 for a side wall, x = d/2 for the back wall.
            const long double richtung = tag.Flaeche == TFlaeche::Rueckwand ? d.x : d.y;
            const long double ebene = tag.Flaeche == TFlaeche::WandLinks    ? szene.Ecke[3].y
                                      : tag.Flaeche == TFlaeche::WandRechts ? szene.Ecke[0].y
                                                                            : szene.Ecke[0].x;
            if (!(tag.Flaeche == TFlaeche::WandLinks ? richtung > 0.0L : richtung < 0.0L)) continue;
            for (int j = 0; j < Stuetzen; ++j) {
                long double sj, cj;
                SinusKosinus(ZweiPi * j / Stuetzen, sj, cj);
                const TVektor h = Vektor(zentrum.x, zentrum.y + r * cj, zentrum.z + r * sj);
                const long double t = (ebene - (tag.Flaeche == TFlaeche::Rueckwand ? h.x : h.y)) / richtung;
                punkte.push_back(AufWand(tag.Flaeche, szene.FensterEcke[0].y - (h.y + t * d.y),
                                         szene.FensterEcke[0].x - (h.x + t * d.x), (h.z + t * d.z) - boden));
            }
            continue;
        }
        if (!(d.z < 0.0L)) continue;
        for (int j = 0; j < Stuetzen; ++j) {
            long double sj, cj;
            SinusKosinus(ZweiPi * j / Stuetzen, sj, cj);
            // A point of the hole's rim, in the pane (the plane of room y and z).
            const TVektor h = Vektor(zentrum.x, zentrum.y + r * cj, zentrum.z + r * sj);
            const long double t = (boden - h.z) / d.z;
            const long double x = h.x + t * d.x, y = h.y + t * d.y;
            punkte.push_back({szene.FensterEcke[0].y - y, szene.FensterEcke[0].x - x});
        }
    }
    return Huelle(punkte);
}

namespace {

// The drawing of the days marked on one surface.
TZeichnung Flaechenzeichnung(const TSzene& szene, const std::vector<TMesstag>& tage, long double loch, TFlaeche flaeche) {
    const TAnordnung& a = szene.Anordnung;
    TZeichnung z;
    z.Fenster = a.AufsFenster;
    z.Flaeche = flaeche;
    const bool wand = Wand(flaeche);
    std::vector<const TMesstag*> markiert;
    for (const TMesstag& tag : tage)
        if (tag.Flaeche == flaeche) markiert.push_back(&tag);

    // The labels stand on the outer side of the figure: left of the circle for a point left of
    // its centre.
    long double mitte = 0.0L;
    for (const TMesstag* tag : markiert) mitte += Blattort(flaeche, *tag).x;
    if (!markiert.empty()) mitte /= static_cast<long double>(markiert.size());
    const bool mitJahr = !markiert.empty() && markiert.back()->JD - markiert.front()->JD >= 365.0L;

    TPunkt2 min{1e30L, 1e30L}, max{-1e30L, -1e30L};
    std::vector<std::array<TPunkt2, 2>> kaesten;   // what each mark covers, min and max
    for (const TMesstag* tag : markiert) {
        TMarke m;
        m.Nummer = tag->Nummer;
        m.Ort = Blattort(flaeche, *tag);
        const std::string datum = Datumstext(tag->Datum);
        m.Text = mitJahr ? datum : datum.substr(0, 6);
        m.TextLinks = m.Ort.x < mitte;
        if (!a.AufsFenster && loch > 0.0L) m.Fleck = Lichtfleck(szene, *tag, loch);
        const long double aussen = BeschriftungAbstand + BeschriftungBreite;
        TPunkt2 kmin = {m.Ort.x - (m.TextLinks ? aussen : Kreisradius), m.Ort.y - BeschriftungHoehe};
        TPunkt2 kmax = {m.Ort.x + (m.TextLinks ? Kreisradius : aussen), m.Ort.y + BeschriftungHoehe};
        for (const TPunkt2& p : m.Fleck) Umfasse(kmin, kmax, p);
        Umfasse(min, max, kmin);
        Umfasse(min, max, kmax);
        kaesten.push_back({kmin, kmax});
        z.Marken.push_back(m);
    }

    const long double D = a.ZimmerTiefe, H = a.ZimmerHoehe, links = a.FensterLinks, rechts = a.ZimmerBreite - a.FensterLinks;
    if (flaeche == TFlaeche::Scheibe) {
        const TPunkt2 ul{0.0L, 0.0L}, ur{a.FensterBreite, 0.0L}, ol{0.0L, -a.FensterHoehe}, orr{a.FensterBreite, -a.FensterHoehe};
        // Ticks into the pane.
        z.Bezuege = {{ol, orr, "obere Fensterkante", 1}, {ul, ur, "untere Fensterkante", -1},
                     {ol, ul, "linke Fensterkante", 1}, {orr, ur, "rechte Fensterkante", -1}};
        if (markiert.empty()) {
            Umfasse(min, max, ol);
            Umfasse(min, max, ur);
        }
    } else if (flaeche == TFlaeche::Boden) {
        z.Bezuege = {{{-links, 0.0L}, {rechts, 0.0L}, "Fensterwand", 1},
                     {{0.0L, 0.0L}, {0.0L, D}, "Linie der linken Fensterkante", 1}};
        z.MitMarke = true;
        z.Marke = {a.ZentrumRechts, 0.0L};
        if (markiert.empty()) {
            Umfasse(min, max, {0.0L, 0.0L});
            Umfasse(min, max, {a.FensterBreite, 0.2L});
        }
    } else {
        // The floor below, ticks up into the wall; the corner with the window wall, ticks into
        // the wall; on the back wall the line below the window's left edge.
        const TPunkt2 boden0 = flaeche == TFlaeche::WandLinks ? TPunkt2{-D, 0.0L}
                               : flaeche == TFlaeche::WandRechts ? TPunkt2{0.0L, 0.0L}
                                                                 : TPunkt2{-rechts, 0.0L};
        const TPunkt2 boden1 = flaeche == TFlaeche::WandLinks ? TPunkt2{0.0L, 0.0L}
                               : flaeche == TFlaeche::WandRechts ? TPunkt2{D, 0.0L}
                                                                 : TPunkt2{links, 0.0L};
        z.Bezuege = {{boden0, boden1, "Boden", -1},
                     {{0.0L, -H}, {0.0L, 0.0L}, flaeche == TFlaeche::Rueckwand ? "Linie der linken Fensterkante" : "Fensterwand",
                      flaeche == TFlaeche::WandLinks ? -1 : 1}};
        z.QuerZeichen = flaeche == TFlaeche::WandRechts ? 1.0L : -1.0L;
    }

    constexpr long double Rand = 0.003L;
    z.Min = {min.x - Rand, min.y - Rand};
    z.Max = {max.x + Rand, max.y + Rand};
    if (!wand) {
        z.Ursprung = {std::floor(z.Min.x * 100.0L) / 100.0L, std::floor(z.Min.y * 100.0L) / 100.0L};
        z.Spalten = Anzahl(z.Max.x - z.Ursprung.x, Rahmenbreite);
        z.Zeilen = Anzahl(z.Max.y - z.Ursprung.y, Rahmenhoehe);
    } else {
        // The grid stands on the floor: its lowest row of frames ends there. Across, its first
        // frame starts at the window wall's corner (or ends there, on the left wall), on the back
        // wall at its corner with the right wall.
        const auto laenge = [](std::int32_t anzahl, long double rahmen) {
            return rahmen + (anzahl - 1) * (rahmen - Ueberlappung);
        };
        z.Zeilen = Anzahl(-z.Min.y, Rahmenhoehe);
        z.Ursprung.y = -laenge(z.Zeilen, Rahmenhoehe);
        if (flaeche == TFlaeche::WandLinks) {
            z.Spalten = Anzahl(-z.Min.x, Rahmenbreite);
            z.Ursprung.x = -laenge(z.Spalten, Rahmenbreite);
        } else {
            z.Ursprung.x = flaeche == TFlaeche::WandRechts ? 0.0L : -rechts;
            z.Spalten = Anzahl(z.Max.x - z.Ursprung.x, Rahmenbreite);
        }
    }

    // The sheets whose frame a mark's box meets: along each side those from the first whose
    // frame reaches the box's start to the last that starts before its end.
    auto bereich = [](long double von, long double bis, long double ursprung, long double rahmen, std::int32_t anzahl,
                      std::int32_t& erste, std::int32_t& letzte) {
        const long double schritt = rahmen - Ueberlappung;
        const long double a = std::max(0.0L, std::ceil((von - ursprung - rahmen) / schritt));
        const long double b = std::min(static_cast<long double>(anzahl - 1), std::floor((bis - ursprung) / schritt));
        erste = static_cast<std::int32_t>(Ganzzahl(a));
        letzte = static_cast<std::int32_t>(Ganzzahl(b));
    };
    std::set<std::pair<std::int32_t, std::int32_t>> blaetter;   // {row, column}: row by row
    for (const auto& kasten : kaesten) {
        std::int32_t s0, s1, z0, z1;
        bereich(kasten[0].x, kasten[1].x, z.Ursprung.x, Rahmenbreite, z.Spalten, s0, s1);
        bereich(kasten[0].y, kasten[1].y, z.Ursprung.y, Rahmenhoehe, z.Zeilen, z0, z1);
        if (static_cast<std::int64_t>(s1 - s0 + 1) * (z1 - z0 + 1) > HoechstensBlaetter) {
            z.ZuGross = true;
            return z;
        }
        for (std::int32_t zeile = z0; zeile <= z1; ++zeile)
            for (std::int32_t spalte = s0; spalte <= s1; ++spalte) blaetter.insert({zeile, spalte});
        if (blaetter.size() > static_cast<std::size_t>(HoechstensBlaetter)) {
            z.ZuGross = true;
            return z;
        }
    }
    for (const auto& [zeile, spalte] : blaetter) z.Blaetter.push_back({spalte, zeile});
    return z;
}

}  // namespace

TPunkt2 Blattort(TFlaeche flaeche, const TMesstag& tag) {
    switch (flaeche) {
        case TFlaeche::Scheibe: return {tag.Rechts, -tag.Hoch};
        case TFlaeche::Boden: return {tag.Rechts, tag.Abstand};
        default: return AufWand(flaeche, tag.LichtRechts, tag.LichtTief, tag.LichtHoch);
    }
}

TZeichnung Zeichnung(const TSzene& szene, const std::vector<TMesstag>& tage, long double loch) {
    return Flaechenzeichnung(szene, tage, loch, szene.Anordnung.AufsFenster ? TFlaeche::Scheibe : TFlaeche::Boden);
}

TZeichnung Wandzeichnung(const TSzene& szene, const std::vector<TMesstag>& tage, long double loch, TFlaeche wand) {
    return Flaechenzeichnung(szene, tage, loch, wand);
}

std::vector<TZeichnung> Zeichnungen(const TSzene& szene, const std::vector<TMesstag>& tage, long double loch) {
    std::vector<TZeichnung> zeichnungen = {Zeichnung(szene, tage, loch)};
    for (const TFlaeche wand : {TFlaeche::WandLinks, TFlaeche::WandRechts, TFlaeche::Rueckwand})
        if (std::any_of(tage.begin(), tage.end(), [wand](const TMesstag& t) { return t.Flaeche == wand; }))
            zeichnungen.push_back(Wandzeichnung(szene, tage, loch, wand));
    return zeichnungen;
}

TPunkt2 Ausgebreitet(const TAnordnung& a, TFlaeche flaeche, TPunkt2 p) {
    switch (flaeche) {
        case TFlaeche::WandLinks: return {-a.FensterLinks + p.y, -p.x};
        case TFlaeche::WandRechts: return {(a.ZimmerBreite - a.FensterLinks) - p.y, p.x};
        case TFlaeche::Rueckwand: return {-p.x, a.ZimmerTiefe - p.y};
        default: return p;
    }
}

std::string Flaechenname(TFlaeche flaeche) {
    switch (flaeche) {
        case TFlaeche::Scheibe: return "Scheibe";
        case TFlaeche::Boden: return "Boden";
        case TFlaeche::WandLinks: return "linke Wand";
        case TFlaeche::WandRechts: return "rechte Wand";
        case TFlaeche::Rueckwand: return "R\xFC" "ckwand";
        case TFlaeche::Keine: break;
    }
    return "";
}

bool HatBlatt(const TZeichnung& zeichnung, std::int32_t spalte, std::int32_t zeile) {
    return std::binary_search(zeichnung.Blaetter.begin(), zeichnung.Blaetter.end(), std::array<std::int32_t, 2>{spalte, zeile},
                              [](const auto& a, const auto& b) { return a[1] != b[1] ? a[1] < b[1] : a[0] < b[0]; });
}

TPunkt2 BlattEcke(const TZeichnung& zeichnung, std::int32_t spalte, std::int32_t zeile) {
    return {zeichnung.Ursprung.x + spalte * (Rahmenbreite - Ueberlappung),
            zeichnung.Ursprung.y + zeile * (Rahmenhoehe - Ueberlappung)};
}

std::string Blattname(std::int32_t spalte, std::int32_t zeile, TFlaeche flaeche) {
    std::string buchstaben = flaeche == TFlaeche::WandLinks    ? "L-"
                             : flaeche == TFlaeche::WandRechts ? "R-"
                             : flaeche == TFlaeche::Rueckwand  ? "H-"
                                                               : "";
    const std::size_t vorne = buchstaben.size();
    for (std::int32_t s = spalte + 1; s > 0; s = (s - 1) / 26)
        buchstaben.insert(buchstaben.begin() + static_cast<std::ptrdiff_t>(vorne), static_cast<char>('A' + (s - 1) % 26));
    return buchstaben + std::to_string(zeile + 1);
}

}  // namespace planer
