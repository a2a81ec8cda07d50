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

// The day's point as it lies on the sheets.
TPunkt2 Ort(bool aufsFenster, const TMesstag& tag) {
    return aufsFenster ? TPunkt2{tag.Rechts, -tag.Hoch} : TPunkt2{tag.Rechts, tag.Abstand};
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
    std::vector<TPunkt2> punkte;
    punkte.reserve(Stuetzen * Stuetzen);
    for (int i = 0; i < Stuetzen; ++i) {
        long double s, c;
        SinusKosinus(ZweiPi * i / Stuetzen, s, c);
        // A ray from the Sun's rim: at the angle rho from l.
        const TVektor d = Vektor(cosRho * l.x + sinRho * (c * e1.x + s * e2.x), cosRho * l.y + sinRho * (c * e1.y + s * e2.y),
                                 cosRho * l.z + sinRho * (c * e1.z + s * e2.z));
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

TZeichnung Zeichnung(const TSzene& szene, const std::vector<TMesstag>& tage, long double loch) {
    const TAnordnung& a = szene.Anordnung;
    TZeichnung z;
    z.Fenster = a.AufsFenster;
    std::vector<const TMesstag*> markiert;
    for (const TMesstag& tag : tage)
        if (Markiert(tag)) markiert.push_back(&tag);

    // The labels stand on the outer side of the figure: left of the circle for a point left of
    // its centre.
    long double mitte = 0.0L;
    for (const TMesstag* tag : markiert) mitte += Ort(a.AufsFenster, *tag).x;
    if (!markiert.empty()) mitte /= static_cast<long double>(markiert.size());
    const bool mitJahr = !markiert.empty() && markiert.back()->JD - markiert.front()->JD >= 365.0L;

    TPunkt2 min{1e30L, 1e30L}, max{-1e30L, -1e30L};
    std::vector<std::array<TPunkt2, 2>> kaesten;   // what each mark covers, min and max
    for (const TMesstag* tag : markiert) {
        TMarke m;
        m.Nummer = tag->Nummer;
        m.Ort = Ort(a.AufsFenster, *tag);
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

    if (a.AufsFenster) {
        const TPunkt2 ul{0.0L, 0.0L}, ur{a.FensterBreite, 0.0L}, ol{0.0L, -a.FensterHoehe}, orr{a.FensterBreite, -a.FensterHoehe};
        z.Bezuege = {{ol, orr, "obere Fensterkante"}, {ul, ur, "untere Fensterkante"},
                     {ol, ul, "linke Fensterkante"}, {orr, ur, "rechte Fensterkante"}};
        if (markiert.empty()) {
            Umfasse(min, max, ol);
            Umfasse(min, max, ur);
        }
    } else {
        z.Bezuege = {{{-a.FensterLinks, 0.0L}, {a.ZimmerBreite - a.FensterLinks, 0.0L}, "Fensterwand"},
                     {{0.0L, 0.0L}, {0.0L, a.ZimmerTiefe}, "Linie der linken Fensterkante"}};
        z.MitMarke = true;
        z.Marke = {a.ZentrumRechts, 0.0L};
        if (markiert.empty()) {
            Umfasse(min, max, {0.0L, 0.0L});
            Umfasse(min, max, {a.FensterBreite, 0.2L});
        }
    }

    constexpr long double Rand = 0.003L;
    z.Min = {min.x - Rand, min.y - Rand};
    z.Max = {max.x + Rand, max.y + Rand};
    z.Ursprung = {std::floor(z.Min.x * 100.0L) / 100.0L, std::floor(z.Min.y * 100.0L) / 100.0L};
    z.Spalten = Anzahl(z.Max.x - z.Ursprung.x, Rahmenbreite);
    z.Zeilen = Anzahl(z.Max.y - z.Ursprung.y, Rahmenhoehe);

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

bool HatBlatt(const TZeichnung& zeichnung, std::int32_t spalte, std::int32_t zeile) {
    return std::binary_search(zeichnung.Blaetter.begin(), zeichnung.Blaetter.end(), std::array<std::int32_t, 2>{spalte, zeile},
                              [](const auto& a, const auto& b) { return a[1] != b[1] ? a[1] < b[1] : a[0] < b[0]; });
}

TPunkt2 BlattEcke(const TZeichnung& zeichnung, std::int32_t spalte, std::int32_t zeile) {
    return {zeichnung.Ursprung.x + spalte * (Rahmenbreite - Ueberlappung),
            zeichnung.Ursprung.y + zeile * (Rahmenhoehe - Ueberlappung)};
}

std::string Blattname(std::int32_t spalte, std::int32_t zeile) {
    std::string buchstaben;
    for (std::int32_t s = spalte + 1; s > 0; s = (s - 1) / 26) buchstaben.insert(buchstaben.begin(), static_cast<char>('A' + (s - 1) % 26));
    return buchstaben + std::to_string(zeile + 1);
}

}  // namespace planer
