#include "outputs/Zeichnung.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <utility>

#include "astro/Kalender.h"
#include "astro/Sonne.h"
#include "room/Format.h"
#include "room/Messreihe.h"

namespace ausgaben {

using namespace basis;
using namespace geometrie;
using namespace raum;

namespace {

// A point of a wall as it lies on the wall's sheets, from a person's coordinates in the room
// (metres right of the window's left edge, from the window wall, above the floor).
TPunkt2 AufWand(TFlaeche wand, long double rechts, long double tief, long double hoch) {
    switch (wand) {
        case TFlaeche::WandLinks: return {-tief, -hoch};
        case TFlaeche::WandRechts: return {tief, -hoch};
        case TFlaeche::Fensterwand: return {rechts, -hoch};
        default: return {-rechts, -hoch};
    }
}

// The upright walls of the room a spot can lie on: the side walls, the back wall and (the
// mirror's light) the window wall.
bool Wand(TFlaeche flaeche) {
    return flaeche == TFlaeche::WandLinks || flaeche == TFlaeche::WandRechts || flaeche == TFlaeche::Rueckwand ||
           flaeche == TFlaeche::Fensterwand;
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
// The corners come counterclockwise (x to the right, y up) from the one of least x (and of those
// least y); points on a side between two corners are none.
std::vector<TPunkt2> Huelle(std::vector<TPunkt2> p) {
    std::sort(p.begin(), p.end(), [](TPunkt2 a, TPunkt2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    if (p.size() < 3) return p;
    std::vector<TPunkt2> h;
    h.reserve(2 * p.size());
    for (std::size_t i = 0; i < p.size(); ++i) {
        while (h.size() >= 2 && Kreuz(h[h.size() - 2], h.back(), p[i]) <= 0.0L) h.pop_back();
        h.push_back(p[i]);
    }
    for (std::size_t i = p.size() - 1, t = h.size() + 1; i > 0; --i) {
        while (h.size() >= t && Kreuz(h[h.size() - 2], h.back(), p[i - 1]) <= 0.0L) h.pop_back();
        h.push_back(p[i - 1]);
    }
    h.pop_back();
    return h;
}

constexpr int Stuetzen = 48;   // points on the hole's rim and on the Sun's rim

// The rays of a spot of light: from a point of the hole's rim (or its centre) towards a point of
// the Sun's rim, followed to the plane of the surface that takes the light, and where they meet it
// as the sheets show it. In mirror mode the hole is the round mirror, and each ray from the Sun's
// rim is reflected at it.
class TFleckstrahlen {
  public:
    TFleckstrahlen(const TSzene& szene, const TMesstag& tag, long double durchmesser)
        : szene_(szene), flaeche_(tag.Flaeche), r_(0.5L * durchmesser), boden_(-szene.HalbeHoehe),
          spiegel_(szene.Anordnung.MitSpiegel) {
        // The light travels along l, away from the Sun; e1 and e2 complete it to a frame, e1 level.
        TVektor l = tag.SonnenLinie.Richtung;
        Skaliere(l, -1.0L);
        TVektor e1 = Kreuzprodukt(l, Vektor(0.0L, 0.0L, 1.0L));
        Normiere(e1);
        const TVektor e2 = Kreuzprodukt(l, e1);
        long double sinRho, cosRho;
        SinusKosinus(Sonnenradius, sinRho, cosRho);
        for (int j = 0; j < Stuetzen; ++j) SinusKosinus(ZweiPi * j / Stuetzen, sinRand_[j], cosRand_[j]);
        for (int i = 0; i < Stuetzen; ++i) {
            long double s, c;
            SinusKosinus(ZweiPi * i / Stuetzen, s, c);
            // A ray from the Sun's rim: at the angle rho from l.
            d_[i] = Vektor(cosRho * l.x + sinRho * (c * e1.x + s * e2.x), cosRho * l.y + sinRho * (c * e1.y + s * e2.y),
                           cosRho * l.z + sinRho * (c * e1.z + s * e2.z));
        }
        // Towards the wall's plane: y = +-w/2 for a side wall, x = d/2 for the back wall.
        ebene_ = flaeche_ == TFlaeche::WandLinks    ? szene.Ecke[3].y
                 : flaeche_ == TFlaeche::WandRechts ? szene.Ecke[0].y
                                                    : szene.Ecke[0].x;
        if (spiegel_) Gespiegelt(szene);
    }

    // Whether ray i of the Sun's rim runs towards the surface (on the floor: does not rise).
    bool Gueltig(int i) const {
        if (spiegel_) return Richtung(i) > 0.0L;
        if (!Wand(flaeche_)) return d_[i].z < 0.0L;
        const long double richtung = flaeche_ == TFlaeche::Rueckwand ? d_[i].x : d_[i].y;
        return flaeche_ == TFlaeche::WandLinks ? richtung > 0.0L : richtung < 0.0L;
    }

    // Where the ray of the Sun's rim point i from the hole's rim point j meets the surface.
    TPunkt2 Punkt(int i, int j) const { return Auftreffen(i, r_ * cosRand_[j], r_ * sinRand_[j]); }
    // The same from the hole's centre.
    TPunkt2 Mitte(int i) const { return Auftreffen(i, 0.0L, 0.0L); }

  private:
    // Mirror mode: the rays reflected at the mirror (d' = d - 2 (d . n) n), the mirror's rim in
    // its plane (across along the room's y, the tilt's axis, and up the mirror towards the window
    // along (cos t, 0, -sin t)), and the plane of the surface: its coordinate along the axis
    // across it, ceiling and floor z = +-h/2, the window wall x = 3d/2.
    void Gespiegelt(const TSzene& szene) {
        const TVektor& n = szene.SpiegelNormale;
        for (TVektor& d : d_) {
            const long double dn = (d.x * n.x + d.y * n.y) + d.z * n.z;
            d = Vektor(d.x - 2.0L * dn * n.x, d.y - 2.0L * dn * n.y, d.z - 2.0L * dn * n.z);
        }
        laengs_ = Vektor(n.z, 0.0L, -n.x);
        switch (flaeche_) {
            case TFlaeche::Decke: ebene_ = szene.HalbeHoehe; break;
            case TFlaeche::Boden: ebene_ = -szene.HalbeHoehe; break;
            case TFlaeche::Fensterwand: ebene_ = szene.FensterEcke[0].x; break;
            default: break;
        }
    }

    // Mirror mode: the room frame's axis across the surface, and how far ray i runs along it
    // towards the surface per unit of its length (above 0: it reaches the surface).
    int Achse() const {
        switch (flaeche_) {
            case TFlaeche::WandLinks:
            case TFlaeche::WandRechts: return 1;
            case TFlaeche::Rueckwand:
            case TFlaeche::Fensterwand: return 0;
            default: return 2;
        }
    }
    long double Richtung(int i) const {
        const TVektor& d = d_[i];
        switch (flaeche_) {
            case TFlaeche::WandLinks: return d.y;
            case TFlaeche::WandRechts: return -d.y;
            case TFlaeche::Rueckwand: return -d.x;
            case TFlaeche::Fensterwand: return d.x;
            case TFlaeche::Boden: return -d.z;
            default: return d.z;
        }
    }

    // Mirror mode: from the point of the mirror quer along its tilt's axis and laengs up it.
    TPunkt2 VomSpiegel(int i, long double quer, long double laengs) const {
        const TVektor& m = szene_.Zentrum;
        const TVektor& d = d_[i];
        const long double hx = m.x + laengs * laengs_.x, hy = m.y + quer, hz = m.z + laengs * laengs_.z;
        const int achse = Achse();
        const long double von = achse == 0 ? hx : achse == 1 ? hy : hz;
        const long double t = (ebene_ - von) / (achse == 0 ? d.x : achse == 1 ? d.y : d.z);
        const long double x = hx + t * d.x, y = hy + t * d.y, z = hz + t * d.z;
        const long double rechts = szene_.FensterEcke[0].y - y, tief = szene_.FensterEcke[0].x - x;
        if (Wand(flaeche_)) return AufWand(flaeche_, rechts, tief, z - boden_);
        return {rechts, tief};
    }

    // From the point of the pane that lies quer to the right (room y) and hoch above (room z) of
    // the hole's centre.
    TPunkt2 Auftreffen(int i, long double quer, long double hoch) const {
        if (spiegel_) return VomSpiegel(i, quer, hoch);
        const TVektor& zentrum = szene_.Zentrum;
        const TVektor& d = d_[i];
        const long double hx = zentrum.x, hy = zentrum.y + quer, hz = zentrum.z + hoch;
        if (Wand(flaeche_)) {
            const long double richtung = flaeche_ == TFlaeche::Rueckwand ? d.x : d.y;
            const long double t = (ebene_ - (flaeche_ == TFlaeche::Rueckwand ? hx : hy)) / richtung;
            return AufWand(flaeche_, szene_.FensterEcke[0].y - (hy + t * d.y), szene_.FensterEcke[0].x - (hx + t * d.x),
                           (hz + t * d.z) - boden_);
        }
        const long double t = (boden_ - hz) / d.z;
        const long double x = hx + t * d.x, y = hy + t * d.y;
        return {szene_.FensterEcke[0].y - y, szene_.FensterEcke[0].x - x};
    }

    const TSzene& szene_;
    TFlaeche flaeche_;
    long double r_, boden_, ebene_ = 0.0L;
    bool spiegel_;
    TVektor laengs_;   // mirror mode: up the mirror's plane towards the window, a unit vector
    std::array<TVektor, Stuetzen> d_;
    std::array<long double, Stuetzen> sinRand_, cosRand_;
};

// Which rays of a spot can give a corner of its outline, Stuetzen by Stuetzen: [i][j] for the
// Sun's rim point i and the hole's rim point j. A point of ray i from the hole's rim point j lies
// at M_i + cos_j U_i + sin_j V_i (M_i the point of the ray from the hole's centre: the hole's rim
// and the distance to the plane along it are linear in cos and sin), and M_i - M lies on the
// same side of the plane's distance for every i. So the point of the whole spot farthest in a
// direction n comes from the ray i whose M_i is farthest in n (the outline of the M_i chooses),
// and from the hole's rim point j that is farthest in n on that ray's ellipse. As n turns through
// the directions in which M_i is the farthest corner (between the normals of the sides beside
// it), that j runs from one end to the other of a short arc of the rim: those points, and two
// more on either side for the rounding, are the candidates. Of 48 x 48 some 300 remain.
// Returns false where this does not hold cleanly (fewer than three corners of the M_i, a ring
// seen edge on): then every ray counts.
bool Kandidaten(const TFleckstrahlen& strahlen, std::array<std::array<bool, Stuetzen>, Stuetzen>& wahl) {
    std::vector<TPunkt2> mitten;
    std::array<int, Stuetzen> welcher{};   // the ray of each of mitten
    for (int i = 0; i < Stuetzen; ++i)
        if (strahlen.Gueltig(i)) {
            welcher[mitten.size()] = i;
            mitten.push_back(strahlen.Mitte(i));
        }
    const std::vector<TPunkt2> ecken = Huelle(mitten);
    if (ecken.size() < 3) return false;
    const auto normale = [&](std::size_t k) {   // outward, of the side from corner k to k + 1
        const TPunkt2 a = ecken[k], b = ecken[(k + 1) % ecken.size()];
        return TPunkt2{b.y - a.y, -(b.x - a.x)};
    };
    for (auto& zeile : wahl) zeile.fill(false);
    for (std::size_t k = 0; k < ecken.size(); ++k) {
        int i = -1;
        for (std::size_t m = 0; m < mitten.size() && i < 0; ++m)
            if (mitten[m].x == ecken[k].x && mitten[m].y == ecken[k].y) i = welcher[m];
        const TPunkt2 a = strahlen.Punkt(i, 0), b = strahlen.Punkt(i, Stuetzen / 2);
        const TPunkt2 c = strahlen.Punkt(i, Stuetzen / 4), d = strahlen.Punkt(i, 3 * Stuetzen / 4);
        const TPunkt2 u{(a.x - b.x) / 2.0L, (a.y - b.y) / 2.0L}, v{(c.x - d.x) / 2.0L, (c.y - d.y) / 2.0L};
        if (!(std::fabs(u.x * v.y - u.y * v.x) > 1e-6L * std::hypot(u.x, u.y) * std::hypot(v.x, v.y))) return false;
        // The rim point farthest in the direction n on this ray's ellipse.
        const auto weitester = [&](TPunkt2 n) {
            const long double w = std::atan2(v.x * n.x + v.y * n.y, u.x * n.x + u.y * n.y);
            const long double k = Gerundet(w / (ZweiPi / Stuetzen));
            return static_cast<int>(((static_cast<std::int64_t>(k) % Stuetzen) + Stuetzen) % Stuetzen);
        };
        const int j0 = weitester(normale((k + ecken.size() - 1) % ecken.size())), j1 = weitester(normale(k));
        // The shorter way round from j0 to j1, two more at either end.
        int vor = ((j1 - j0) % Stuetzen + Stuetzen) % Stuetzen;
        int von = j0, anzahl = vor;
        if (vor > Stuetzen / 2) {
            von = j1;
            anzahl = Stuetzen - vor;
        }
        for (int t = -2; t <= anzahl + 2; ++t) wahl[i][((von + t) % Stuetzen + Stuetzen) % Stuetzen] = true;
    }
    return true;
}

}  // namespace

std::vector<TPunkt2> Lichtfleck(const TSzene& szene, const TMesstag& tag, long double durchmesser) {
    const TFleckstrahlen strahlen(szene, tag, durchmesser);
    std::array<std::array<bool, Stuetzen>, Stuetzen> wahl;
    const bool gewaehlt = Kandidaten(strahlen, wahl);
    std::vector<TPunkt2> punkte;
    punkte.reserve(Stuetzen * Stuetzen);
    for (int i = 0; i < Stuetzen; ++i)
        if (strahlen.Gueltig(i))
            for (int j = 0; j < Stuetzen; ++j)
                if (!gewaehlt || wahl[i][j]) punkte.push_back(strahlen.Punkt(i, j));
    return Huelle(punkte);
}

namespace {

bool Trifft(const TKasten& a, const TKasten& b) { return Ueberlappen(a, b); }

TKasten Kreiskasten(TPunkt2 p, long double r) { return {{p.x - r, p.y - r}, {p.x + r, p.y + r}}; }

void Umfasse(TKasten& k, const TKasten& teil) {
    Umfasse(k.Min, k.Max, teil.Min);
    Umfasse(k.Min, k.Max, teil.Max);
}

// What a mark covers at most: its circle, its label and leader line, its spot.
TKasten Markenkasten(const TMarke& m) {
    TKasten k = Kreiskasten(m.Ort, Kreisradius + KreisStift / 2.0L);
    if (m.Beschriftet) Umfasse(k, m.Kasten);
    for (const TPunkt2& p : m.Fleck) Umfasse(k.Min, k.Max, p);
    return k;
}

// The surface a label stays on, in the drawing's coordinates: the floor, a wall; around the pane
// anywhere (Bereich none).
bool Flaechenbereich(const TAnordnung& a, TFlaeche flaeche, TKasten& bereich) {
    const long double D = a.ZimmerTiefe, H = a.ZimmerHoehe, links = a.FensterLinks, rechts = a.ZimmerBreite - a.FensterLinks;
    switch (flaeche) {
        case TFlaeche::Boden:
        case TFlaeche::Decke: bereich = {{-links, 0.0L}, {rechts, D}}; return true;
        case TFlaeche::Fensterwand: bereich = {{-links, -H}, {rechts, 0.0L}}; return true;
        case TFlaeche::WandLinks: bereich = {{-D, -H}, {0.0L, 0.0L}}; return true;
        case TFlaeche::WandRechts: bereich = {{0.0L, -H}, {D, 0.0L}}; return true;
        case TFlaeche::Rueckwand: bereich = {{-rechts, -H}, {links, 0.0L}}; return true;
        default: return false;
    }
}

// --- The drawing of one surface, step by step ------------------------------------------------------

constexpr long double Umfangsrand = 0.003L;   // the extent's room to spare around marks and labels, m
constexpr long double SchrittX = Rahmenbreite - Ueberlappung;   // from one frame's left edge to the next
constexpr long double SchrittY = Rahmenhoehe - Ueberlappung;    // from one frame's top edge to the next
constexpr long double Kreisweite = Kreisradius + KreisStift / 2.0L;   // what a circle covers with its pen
constexpr long double Kreuzweite = 0.004L;    // half an alignment cross's size, m

// The sheets that something of a mark falls on, {row, column} from 0, each with its marks.
using TBelegung = std::map<std::pair<std::int32_t, std::int32_t>, std::vector<std::size_t>>;

// The marks of the days whose light falls on the surface z.Flaeche, in date order: each day's
// point, its date (with the year when the marked days span a year or more), whether it is a
// Merktag, and in floor and mirror mode with a hole (loch > 0: the mirror's diameter) the outline
// of its spot.
void Marken(TZeichnung& z, const TSzene& szene, const std::vector<TMesstag>& tage, long double loch,
            const std::vector<bool>& merktage) {
    std::vector<std::size_t> markiert;
    for (std::size_t i = 0; i < tage.size(); ++i)
        if (tage[i].Flaeche == z.Flaeche) markiert.push_back(i);
    const bool mitJahr = !markiert.empty() && tage[markiert.back()].JD - tage[markiert.front()].JD >= 365.0L;
    for (const std::size_t i : markiert) {
        const TMesstag& tag = tage[i];
        TMarke m;
        m.Nummer = tag.Nummer;
        m.Ort = Blattort(z.Flaeche, tag);
        const std::string datum = Datumstext(tag.Datum);
        m.Text = mitJahr ? datum : datum.substr(0, 6);
        m.Merktag = merktage[i];
        if (!szene.Anordnung.AufsFenster && loch > 0.0L) m.Fleck = Lichtfleck(szene, tag, loch);
        z.Marken.push_back(m);
    }
}

// What the circles and spots of the marks cover. Without a mark: the pane (window mode), the
// first 20 cm of the floor (floor mode) or the ceiling (mirror mode) in front of the window; on a
// wall an empty box (its Min above its Max).
TKasten Kern(const TZeichnung& z, const TAnordnung& a) {
    TKasten kern{{1e30L, 1e30L}, {-1e30L, -1e30L}};
    for (const TMarke& m : z.Marken) {
        TKasten k = Kreiskasten(m.Ort, Kreisweite);
        for (const TPunkt2& p : m.Fleck) Umfasse(k.Min, k.Max, p);
        Umfasse(kern, k);
    }
    if (!z.Marken.empty()) return kern;
    if (z.Flaeche == TFlaeche::Scheibe) return {{0.0L, -a.FensterHoehe}, {a.FensterBreite, 0.0L}};
    if (z.Flaeche == TFlaeche::Boden || z.Flaeche == TFlaeche::Decke) return {{0.0L, 0.0L}, {a.FensterBreite, 0.2L}};
    return kern;
}

// The centre of the marks' points, where labels look for room away from; (0, 0) without a mark.
TPunkt2 Mitte(const TZeichnung& z) {
    TPunkt2 mitte;
    for (const TMarke& m : z.Marken) {
        mitte.x += m.Ort.x;
        mitte.y += m.Ort.y;
    }
    if (!z.Marken.empty()) {
        mitte.x /= static_cast<long double>(z.Marken.size());
        mitte.y /= static_cast<long double>(z.Marken.size());
    }
    return mitte;
}

// Bezugslinien in mirror mode.
void Spiegelbezuege(TZeichnung& z, const TAnordnung& a) {
    const long double D = a.ZimmerTiefe, H = a.ZimmerHoehe, links = a.FensterLinks, rechts = a.ZimmerBreite - a.FensterLinks;
    switch (z.Flaeche) {
        case TFlaeche::Decke:
        case TFlaeche::Boden:
            z.Bezuege = {{{-links, 0.0L}, {rechts, 0.0L}, "Fensterwand", 1},
                         {{0.0L, 0.0L}, {0.0L, D}, "Linie der linken Fensterkante", 1}};
            z.MitMarke = true;
            z.Marke = {a.ZentrumRechts, a.ZentrumAbstand};
            return;
        case TFlaeche::Fensterwand: {
            const long double oben = -(a.FensterUnten + a.FensterHoehe), unten = -a.FensterUnten, b = a.FensterBreite;
            z.Bezuege = {{{-links, -H}, {rechts, -H}, "Decke", 1},
                         {{0.0L, oben}, {b, oben}, "obere Fensterkante", -1},
                         {{0.0L, unten}, {b, unten}, "untere Fensterkante", 1},
                         {{0.0L, oben}, {0.0L, unten}, "linke Fensterkante", -1},
                         {{b, oben}, {b, unten}, "rechte Fensterkante", 1}};
            return;
        }
        default: {
            const long double von = z.Flaeche == TFlaeche::WandLinks ? -D : z.Flaeche == TFlaeche::WandRechts ? 0.0L : -rechts;
            const long double bis = z.Flaeche == TFlaeche::WandLinks ? 0.0L : z.Flaeche == TFlaeche::WandRechts ? D : links;
            z.Bezuege = {{{von, -H}, {bis, -H}, "Decke", 1},
                         {{0.0L, -H}, {0.0L, 0.0L},
                          z.Flaeche == TFlaeche::Rueckwand ? "Linie der linken Fensterkante" : "Fensterwand",
                          z.Flaeche == TFlaeche::WandLinks ? -1 : 1}};
            z.QuerZeichen = z.Flaeche == TFlaeche::WandRechts ? 1.0L : -1.0L;
            return;
        }
    }
}

// The reference lines of the surface: the pane's four edges, ticks into the pane; on the floor
// the window wall and the line of the window's left edge, and the mark's foot on the wall line;
// on a wall the floor below, ticks up into the wall, and the corner with the window wall, ticks
// into the wall (on the back wall the line below the window's left edge). In mirror mode the
// ceiling and the floor have the window wall, the line of the window's left edge and the point
// plumb above or below the mirror; a wall the ceiling above, ticks down into the wall, where its
// lattice hangs, and the corner or the line as in floor mode; the window wall the ceiling and the
// window's upper, left and right edges, ticks away from the window.
void Bezugslinien(TZeichnung& z, const TAnordnung& a) {
    const long double D = a.ZimmerTiefe, H = a.ZimmerHoehe, links = a.FensterLinks, rechts = a.ZimmerBreite - a.FensterLinks;
    if (z.Spiegel) {
        Spiegelbezuege(z, a);
        return;
    }
    if (z.Flaeche == TFlaeche::Scheibe) {
        const TPunkt2 ul{0.0L, 0.0L}, ur{a.FensterBreite, 0.0L}, ol{0.0L, -a.FensterHoehe}, orr{a.FensterBreite, -a.FensterHoehe};
        z.Bezuege = {{ol, orr, "obere Fensterkante", 1}, {ul, ur, "untere Fensterkante", -1},
                     {ol, ul, "linke Fensterkante", 1}, {orr, ur, "rechte Fensterkante", -1}};
        return;
    }
    if (z.Flaeche == TFlaeche::Boden) {
        z.Bezuege = {{{-links, 0.0L}, {rechts, 0.0L}, "Fensterwand", 1},
                     {{0.0L, 0.0L}, {0.0L, D}, "Linie der linken Fensterkante", 1}};
        z.MitMarke = true;
        z.Marke = {a.ZentrumRechts, 0.0L};
        return;
    }
    const TPunkt2 boden0 = z.Flaeche == TFlaeche::WandLinks    ? TPunkt2{-D, 0.0L}
                           : z.Flaeche == TFlaeche::WandRechts ? TPunkt2{0.0L, 0.0L}
                                                               : TPunkt2{-rechts, 0.0L};
    const TPunkt2 boden1 = z.Flaeche == TFlaeche::WandLinks    ? TPunkt2{0.0L, 0.0L}
                           : z.Flaeche == TFlaeche::WandRechts ? TPunkt2{D, 0.0L}
                                                               : TPunkt2{links, 0.0L};
    z.Bezuege = {{boden0, boden1, "Boden", -1},
                 {{0.0L, -H}, {0.0L, 0.0L}, z.Flaeche == TFlaeche::Rueckwand ? "Linie der linken Fensterkante" : "Fensterwand",
                  z.Flaeche == TFlaeche::WandLinks ? -1 : 1}};
    z.QuerZeichen = z.Flaeche == TFlaeche::WandRechts ? 1.0L : -1.0L;
}

// The length of a row or column of anzahl frames of the length rahmen, neighbours overlapping.
long double Rasterlaenge(std::int32_t anzahl, long double rahmen) { return rahmen + (anzahl - 1) * (rahmen - Ueberlappung); }

// The grid of sheets over the extent von..bis. On the pane and the floor it starts at z.Ursprung
// (set before); on a wall it stands on the floor, its first frame's edge on the window wall's
// corner (the side walls; on the left wall it ends there) or on the right wall's corner (the back
// wall).
void Raster(TZeichnung& z, const TAnordnung& a, TPunkt2 von, TPunkt2 bis) {
    if (!Wand(z.Flaeche)) {
        z.Spalten = Anzahl(bis.x - z.Ursprung.x, Rahmenbreite);
        z.Zeilen = Anzahl(bis.y - z.Ursprung.y, Rahmenhoehe);
        return;
    }
    if (z.Spiegel) {
        // The mirror's light reaches a wall high up: its lattice hangs from the ceiling.
        z.Zeilen = Anzahl(bis.y + a.ZimmerHoehe, Rahmenhoehe);
        z.Ursprung.y = -a.ZimmerHoehe;
    } else {
        z.Zeilen = Anzahl(-von.y, Rahmenhoehe);
        z.Ursprung.y = -Rasterlaenge(z.Zeilen, Rahmenhoehe);
    }
    if (z.Flaeche == TFlaeche::Fensterwand) {
        // From the left wall's corner, as the window wall is seen from inside.
        z.Ursprung.x = -a.FensterLinks;
        z.Spalten = Anzahl(bis.x - z.Ursprung.x, Rahmenbreite);
    } else if (z.Flaeche == TFlaeche::WandLinks) {
        z.Spalten = Anzahl(-von.x, Rahmenbreite);
        z.Ursprung.x = -Rasterlaenge(z.Spalten, Rahmenbreite);
    } else {
        z.Ursprung.x = z.Flaeche == TFlaeche::WandRechts ? 0.0L : -(a.ZimmerBreite - a.FensterLinks);
        z.Spalten = Anzahl(bis.x - z.Ursprung.x, Rahmenbreite);
    }
}

// The lattice before the labels are placed: on the pane and the floor from a whole centimetre left
// of and above the circles with room for a label, over the circles and that room on the far sides.
void ErstesRaster(TZeichnung& z, const TAnordnung& a, const TKasten& kern) {
    if (!Wand(z.Flaeche))
        z.Ursprung = {Abrunden((kern.Min.x - BeschriftungAbstand - BeschriftungBreite - Umfangsrand) * 100.0L) / 100.0L,
                      Abrunden((kern.Min.y - BeschriftungHoehe - Umfangsrand) * 100.0L) / 100.0L};
    Raster(z, a, kern.Min,
           {kern.Max.x + BeschriftungAbstand + BeschriftungBreite + Umfangsrand, kern.Max.y + BeschriftungHoehe + Umfangsrand});
}

// The lattice once the labels are placed, over the extent z.Min..z.Max: whole steps of the first
// lattice on either side, as far as they reach, so that every seam stays where it was.
void RasterUmDieDaten(TZeichnung& z, const TAnordnung& a) {
    if (!Wand(z.Flaeche)) {
        // The last frame start of the lattice at or before the extent's edge.
        z.Ursprung = {z.Ursprung.x + Abrunden((z.Min.x - z.Ursprung.x) / SchrittX) * SchrittX,
                      z.Ursprung.y + Abrunden((z.Min.y - z.Ursprung.y) / SchrittY) * SchrittY};
    }
    Raster(z, a, z.Min, z.Max);
}

// The first and last of anzahl frames along one side (from ursprung, each rahmen long) that the
// stretch von..bis may reach: from the first whose frame reaches its start to the last that starts
// before its end.
void Reichweite(long double von, long double bis, long double ursprung, long double rahmen, std::int32_t anzahl,
                std::int32_t& erste, std::int32_t& letzte) {
    const long double schritt = rahmen - Ueberlappung;
    const long double a = std::max(0.0L, std::ceil((von - ursprung - rahmen) / schritt));
    const long double b = std::min(static_cast<long double>(anzahl - 1), std::floor((bis - ursprung) / schritt));
    erste = static_cast<std::int32_t>(Ganzzahl(a));
    letzte = static_cast<std::int32_t>(Ganzzahl(b));
}

// The sheets that something of a mark falls on (AufBlatt), with their marks. False beyond
// HoechstensBlaetter sheets (the drawing is too large for a template).
bool Belege(const TZeichnung& z, TBelegung& blaetter) {
    for (std::size_t i = 0; i < z.Marken.size(); ++i) {
        const TMarke& m = z.Marken[i];
        const TKasten kasten = Markenkasten(m);
        std::int32_t s0, s1, z0, z1;
        Reichweite(kasten.Min.x, kasten.Max.x, z.Ursprung.x, Rahmenbreite, z.Spalten, s0, s1);
        Reichweite(kasten.Min.y, kasten.Max.y, z.Ursprung.y, Rahmenhoehe, z.Zeilen, z0, z1);
        if (static_cast<std::int64_t>(s1 - s0 + 1) * (z1 - z0 + 1) > HoechstensBlaetter) return false;
        for (std::int32_t zeile = z0; zeile <= z1; ++zeile)
            for (std::int32_t spalte = s0; spalte <= s1; ++spalte)
                if (const TKasten r = Rahmen(z, spalte, zeile); !Leer(r) && AufBlatt(m, r)) blaetter[{zeile, spalte}].push_back(i);
        if (blaetter.size() > static_cast<std::size_t>(HoechstensBlaetter)) return false;
    }
    return true;
}

// The alignment crosses that sheets with a neighbour carry on their seams (a quarter, half and
// three quarters along each), around the sheets of the circles: labels keep off them.
void Passkreuze(const TZeichnung& z, const TBelegung& blaetter, std::vector<TKasten>& hindernisse) {
    std::set<std::pair<std::int32_t, std::int32_t>> umgebung;
    for (const auto& [blatt, marken] : blaetter)
        for (std::int32_t dz = -1; dz <= 1; ++dz)
            for (std::int32_t ds = -1; ds <= 1; ++ds) umgebung.insert({blatt.first + dz, blatt.second + ds});
    for (const auto& [zeile, spalte] : umgebung) {
        const std::vector<TPunkt2> rechts = Passkreuzorte(z, spalte, zeile, true), unten = Passkreuzorte(z, spalte, zeile, false);
        for (std::size_t k = 0; k < std::max(rechts.size(), unten.size()); ++k)
            for (const std::vector<TPunkt2>* naht : {&rechts, &unten}) {
                if (k >= naht->size()) continue;
                const TPunkt2 p = (*naht)[k];
                hindernisse.push_back({{p.x - Kreuzweite, p.y - Kreuzweite}, {p.x + Kreuzweite, p.y + Kreuzweite}});
            }
    }
}

// The thin line through the days in their order, where it shows between two circles: dates keep
// off it too.
void Figurstuecke(const TZeichnung& z, std::vector<TKasten>& linien) {
    for (std::size_t i = 1; i < z.Marken.size(); ++i) {
        const TMarke& m0 = z.Marken[i - 1];
        const TMarke& m1 = z.Marken[i];
        const long double dx = m1.Ort.x - m0.Ort.x, dy = m1.Ort.y - m0.Ort.y, d = std::hypot(dx, dy);
        if (m1.Nummer != m0.Nummer + 1 || d <= 2.0L * Kreisweite) continue;
        linien.push_back({{m0.Ort.x + dx / d * Kreisweite, m0.Ort.y + dy / d * Kreisweite},
                          {m1.Ort.x - dx / d * Kreisweite, m1.Ort.y - dy / d * Kreisweite}});
    }
}

// How the dates of the drawing are placed: in the labels' font, off the alignment crosses and the
// figure's line, on the surface, each wholly in one frame of the lattice.
TBeschriftungsart Beschriftungsart(const TZeichnung& z, const TBelegung& blaetter, const TSchriftmass& schrift) {
    TBeschriftungsart art;
    Passkreuze(z, blaetter, art.Hindernisse);
    Figurstuecke(z, art.Linien);
    art.Hoehe = schrift.Oben + schrift.Unten;
    art.Kreis = Kreisweite;
    art.Punkt = StrichAbstand;
    art.Luft = BeschriftungLuft;
    art.Nah = BeschriftungNah;
    art.Weit = BeschriftungWeite;
    art.PflichtWeit = PflichtWeite;
    art.Schritte.assign(Beschriftungsschritte.begin(), Beschriftungsschritte.end());
    art.Mitte = Mitte(z);
    art.MitBereich = z.MitBereich;
    art.Bereich = z.Bereich;
    art.MitRaster = true;
    art.RasterUrsprung = z.Ursprung;
    art.RasterSchritt = {SchrittX, SchrittY};
    art.RasterRahmen = {Rahmenbreite, Rahmenhoehe};
    return art;
}

// Places the marks' dates (Beschrifte) and takes their places into the marks; the step of the
// regular subset into z.Schritt.
void Daten(TZeichnung& z, const TBeschriftungsart& art, const TSchriftmass& schrift) {
    std::vector<TSchild> schilder;
    schilder.reserve(z.Marken.size());
    for (const TMarke& m : z.Marken) schilder.push_back({m.Ort, schrift.Breite(m.Text, m.Merktag), m.Nummer, m.Merktag});
    const TBeschriftung beschriftung = Beschrifte(schilder, art);
    z.Schritt = beschriftung.Schritt;
    for (std::size_t i = 0; i < z.Marken.size(); ++i) {
        TMarke& m = z.Marken[i];
        const TSchildLage& lage = beschriftung.Lagen[i];
        if (!lage.Gesetzt) continue;
        m.Beschriftet = true;
        m.Kasten = lage.Kasten;
        m.Grundlinie = lage.Kasten.Max.y - schrift.Unten;
        m.Strich = lage.Strich;
        m.StrichVon = lage.Von;
        m.StrichBis = lage.Bis;
    }
}

// The extent of circles, spots and labels with Umfangsrand to spare, into z.Min and z.Max.
void Umfang(TZeichnung& z, const TKasten& kern) {
    TKasten umfang = kern;
    for (const TMarke& m : z.Marken)
        if (m.Beschriftet) Umfasse(umfang, m.Kasten);
    z.Min = {umfang.Min.x - Umfangsrand, umfang.Min.y - Umfangsrand};
    z.Max = {umfang.Max.x + Umfangsrand, umfang.Max.y + Umfangsrand};
}

// Whether a sheet is needed: whether something of its marks falls on a part of its frame that no
// printed neighbour (one of blaetter) covers. Its frame falls into three bands across and three
// down, the outer ones as wide as the overlap; a neighbour covers the bands towards it (a
// corner's, the corner).
bool Noetig(const TZeichnung& z, const TBelegung& blaetter, std::int32_t zeile, std::int32_t spalte,
            const std::vector<std::size_t>& marken) {
    const TKasten c = Zelle(z, spalte, zeile), r = Rahmen(z, spalte, zeile);
    const auto da = [&](std::int32_t dz, std::int32_t ds) { return blaetter.count({zeile + dz, spalte + ds}) > 0; };
    const long double xs[4] = {c.Min.x, c.Min.x + Ueberlappung, c.Max.x - Ueberlappung, c.Max.x};
    const long double ys[4] = {c.Min.y, c.Min.y + Ueberlappung, c.Max.y - Ueberlappung, c.Max.y};
    std::vector<TKasten> frei;
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            const int ds = i - 1, dz = j - 1;
            const bool bedeckt = (ds != 0 && da(0, ds)) || (dz != 0 && da(dz, 0)) || (ds != 0 && dz != 0 && da(dz, ds));
            // The band's part on the frame: where an edge of the surface cuts the cell, less.
            const TKasten band{{std::max(xs[i], r.Min.x), std::max(ys[j], r.Min.y)},
                               {std::min(xs[i + 1], r.Max.x), std::min(ys[j + 1], r.Max.y)}};
            if (!bedeckt && band.Min.x <= band.Max.x && band.Min.y <= band.Max.y) frei.push_back(band);
        }
    bool noetig = false;
    for (std::size_t k = 0; k < marken.size() && !noetig; ++k) {
        const TMarke& m = z.Marken[marken[k]];
        for (const TKasten& f : frei) noetig = noetig || AufBlatt(m, f);
    }
    return noetig;
}

// The sheets to print, into z.Blaetter: of blaetter those that Noetig finds, sheet by sheet in
// order, each judged by the sheets still printed then.
void Blaetter(TZeichnung& z, TBelegung& blaetter) {
    for (auto it = blaetter.begin(); it != blaetter.end();)
        it = Noetig(z, blaetter, it->first.first, it->first.second, it->second) ? std::next(it) : blaetter.erase(it);
    for (const auto& [blatt, marken] : blaetter) z.Blaetter.push_back({blatt.second, blatt.first});
}

// The edges of the surface that the cell of a printed sheet reaches past, as reference lines:
// there its frame ends (Rahmen). On the floor and the ceiling the side walls and the back wall
// (the window wall is one already), on a side wall its corner with the back wall and the ceiling,
// on the back wall its corners with the side walls and the ceiling, on the window wall its corner
// with the right wall; the floor and the window wall's corner, where the lattice of a wall starts,
// are reference lines already. A wall's lattice that hangs from the ceiling (mirror mode) may
// reach past the floor.
void Kanten(TZeichnung& z) {
    if (!z.MitBereich) return;
    const TKasten& b = z.Bereich;
    bool links = false, rechts = false, oben = false, unten = false;
    for (const auto& [spalte, zeile] : z.Blaetter) {
        const TKasten c = Zelle(z, spalte, zeile);
        links = links || c.Min.x < b.Min.x;
        rechts = rechts || c.Max.x > b.Max.x;
        oben = oben || c.Min.y < b.Min.y;
        unten = unten || c.Max.y > b.Max.y;
    }
    const auto senkrecht = [&](long double x, const char* name, int seite) {
        z.Bezuege.push_back({{x, b.Min.y}, {x, b.Max.y}, name, seite});
    };
    const auto waagrecht = [&](long double y, const char* name, int seite) {
        z.Bezuege.push_back({{b.Min.x, y}, {b.Max.x, y}, name, seite});
    };
    const char* const rueckwand = "R\xFC" "ckwand";
    const char* const rueckwandecke = "Ecke mit der R\xFC" "ckwand";
    switch (z.Flaeche) {
        case TFlaeche::Boden:
        case TFlaeche::Decke:
            if (links) senkrecht(b.Min.x, "linke Wand", 1);
            if (rechts) senkrecht(b.Max.x, "rechte Wand", -1);
            if (unten) waagrecht(b.Max.y, rueckwand, -1);
            break;
        case TFlaeche::WandLinks:
            if (links) senkrecht(b.Min.x, rueckwandecke, 1);
            if (oben) waagrecht(b.Min.y, "Decke", 1);
            if (unten) waagrecht(b.Max.y, "Boden", -1);
            break;
        case TFlaeche::WandRechts:
            if (rechts) senkrecht(b.Max.x, rueckwandecke, -1);
            if (oben) waagrecht(b.Min.y, "Decke", 1);
            if (unten) waagrecht(b.Max.y, "Boden", -1);
            break;
        case TFlaeche::Rueckwand:
            if (links) senkrecht(b.Min.x, "Ecke mit der rechten Wand", 1);
            if (rechts) senkrecht(b.Max.x, "Ecke mit der linken Wand", -1);
            if (oben) waagrecht(b.Min.y, "Decke", 1);
            if (unten) waagrecht(b.Max.y, "Boden", -1);
            break;
        case TFlaeche::Fensterwand:
            if (rechts) senkrecht(b.Max.x, "Ecke mit der rechten Wand", -1);
            if (unten) waagrecht(b.Max.y, "Boden", -1);
            break;
        default: break;
    }
}

// The drawing of the days marked on one surface: the marks, the reference lines, the lattice of
// sheets, the dates, the sheets to print. A drawing whose marks fall on more than
// HoechstensBlaetter sheets is ZuGross, found once before the dates are placed (with the circles
// and spots alone) and once after.
TZeichnung Flaechenzeichnung(const TSzene& szene, const std::vector<TMesstag>& tage, long double loch, TFlaeche flaeche,
                             const TSchriftmass& schrift, const std::vector<bool>& merktage) {
    const TAnordnung& a = szene.Anordnung;
    TZeichnung z;
    z.Fenster = a.AufsFenster;
    z.Spiegel = a.MitSpiegel;
    z.Flaeche = flaeche;
    z.MitBereich = Flaechenbereich(a, flaeche, z.Bereich);
    Marken(z, szene, tage, loch, merktage);
    const TKasten kern = Kern(z, a);
    Bezugslinien(z, a);
    ErstesRaster(z, a, kern);
    TBelegung blaetter;
    if (!Belege(z, blaetter)) {
        z.ZuGross = true;
        return z;
    }
    Daten(z, Beschriftungsart(z, blaetter, schrift), schrift);
    Umfang(z, kern);
    RasterUmDieDaten(z, a);
    blaetter.clear();
    if (!Belege(z, blaetter)) {
        z.ZuGross = true;
        return z;
    }
    Blaetter(z, blaetter);
    Kanten(z);
    return z;
}

// The day number of a CET date: the Julian Date of its noon (UT), a whole number.
std::int64_t Tagnummer(const TDatum& datum) { return Ganzzahl(Gerundet(astro::JulDatum(datum, 13.00L))); }

}  // namespace

std::vector<bool> Merktage(const std::vector<TMesstag>& tage) {
    std::vector<bool> merk(tage.size(), false);
    if (tage.empty()) return merk;
    // The days by date, days of one date in the series' order.
    std::vector<std::pair<std::int64_t, std::size_t>> nach;
    nach.reserve(tage.size());
    for (std::size_t i = 0; i < tage.size(); ++i) nach.push_back({Tagnummer(tage[i].Datum), i});
    std::sort(nach.begin(), nach.end());
    // The most days between a Merktag and its date: 3, and half the step of the series (a daily
    // series: none).
    const std::int64_t schritt = tage.size() > 1 ? std::abs(Ganzzahl(Gerundet(tage[1].JD - tage[0].JD))) : 6;
    const std::int64_t Hoechstens = std::min<std::int64_t>(3, schritt / 2);
    const auto erster = [&](std::int64_t tag) {
        return std::lower_bound(nach.begin(), nach.end(), std::pair<std::int64_t, std::size_t>{tag, 0});
    };
    const auto markiere = [&](std::int64_t tag) {
        const auto danach = erster(tag);
        auto bester = nach.end();
        if (danach != nach.end() && danach->first - tag <= Hoechstens) bester = danach;
        if (danach != nach.begin()) {
            const auto davor = erster(std::prev(danach)->first);
            if (tag - davor->first <= Hoechstens && (bester == nach.end() || tag - davor->first <= bester->first - tag))
                bester = davor;
        }
        if (bester != nach.end()) merk[bester->second] = true;
    };
    const auto naheEinemTag = [&](long double jd, std::int64_t weite) {
        const std::int64_t tag = Ganzzahl(Gerundet(jd));
        const auto danach = erster(tag - weite);
        return danach != nach.end() && danach->first <= tag + weite;
    };

    // The first of every month from the first date's to the one after the last date.
    const TDatum& von = tage[nach.front().second].Datum;
    const TDatum& bis = tage[nach.back().second].Datum;
    const std::int64_t monatBis = static_cast<std::int64_t>(bis.Jahr) * 12 + bis.Monat;   // the month after the last
    for (std::int64_t m = static_cast<std::int64_t>(von.Jahr) * 12 + (von.Monat - 1); m <= monatBis; ++m) {
        const std::int64_t jahr = m >= 0 ? m / 12 : -((-m + 11) / 12);
        markiere(Tagnummer({1, static_cast<std::int32_t>(m - 12 * jahr + 1), static_cast<std::int32_t>(jahr)}));
    }

    // Solstices and equinoxes: each from its mean date in its tropical year (the March equinox of
    // 2000 and the mean offsets of the other three), where a day of the series lies within 12
    // days of it, followed to the instant at which SUN200's longitude reaches it.
    constexpr long double Tropisch = 365.242189L;        // days of the tropical year
    constexpr long double Fruehling2000 = 2451623.816L;  // the March equinox of 2000, Julian Date (UT)
    constexpr long double Versatz[4] = {0.0L, 92.76L, 186.41L, 276.25L};
    const long double jdVon = astro::JulDatum(von, 0.00L), jdBis = astro::JulDatum(bis, 24.00L);
    const long double n0 = Abrunden((jdVon - Fruehling2000) / Tropisch) - 1.0L;
    const long double n1 = Abrunden((jdBis - Fruehling2000) / Tropisch) + 1.0L;
    for (long double n = n0; n <= n1; n += 1.0L)
        for (int k = 0; k < 4; ++k) {
            long double jd = Fruehling2000 + n * Tropisch + Versatz[k];
            if (!naheEinemTag(jd, 12)) continue;
            const long double ziel = HalbPi * k;
            for (int schritt = 0; schritt < 8; ++schritt) {
                long double L, B, R;
                astro::SUN200(astro::JulJahrhunderte(jd), L, B, R);
                long double d = ziel - L;
                d -= ZweiPi * Gerundet(d / ZweiPi);
                jd += d / ZweiPi * Tropisch;
                if (std::fabs(d) < 1e-9L) break;
            }
            TDatum datum;
            long double uhrzeit;
            astro::KalDatum(datum, uhrzeit, jd);
            markiere(Tagnummer(datum));
        }
    return merk;
}

TSchriftmass Standardschrift() {
    constexpr long double Punkt = 0.0254L / 72.0L;   // m
    constexpr long double Groesse = 7.0L * Punkt;
    TSchriftmass s;
    s.Breite = [](const std::string& text, bool) {
        long double em = 0.0L;
        for (const char c : text) em += c == '.' ? 0.2778L : c == '-' ? 0.3330L : 0.5562L;
        return em * Groesse;
    };
    s.Oben = 0.905L * Groesse;
    s.Unten = 0.212L * Groesse;
    return s;
}

TKasten Zelle(const TZeichnung& zeichnung, std::int32_t spalte, std::int32_t zeile) {
    const TPunkt2 e = BlattEcke(zeichnung, spalte, zeile);
    return {e, {e.x + Rahmenbreite, e.y + Rahmenhoehe}};
}

TKasten Rahmen(const TZeichnung& zeichnung, std::int32_t spalte, std::int32_t zeile) {
    TKasten r = Zelle(zeichnung, spalte, zeile);
    if (!zeichnung.MitBereich) return r;
    const TKasten& b = zeichnung.Bereich;
    r.Min = {std::max(r.Min.x, b.Min.x), std::max(r.Min.y, b.Min.y)};
    r.Max = {std::min(r.Max.x, b.Max.x), std::min(r.Max.y, b.Max.y)};
    return r;
}

bool Leer(const TKasten& k) { return !(k.Min.x < k.Max.x && k.Min.y < k.Max.y); }

std::vector<TPunkt2> Passkreuzorte(const TZeichnung& z, std::int32_t spalte, std::int32_t zeile, bool rechts) {
    const TKasten zelle = Zelle(z, spalte, zeile), r = Rahmen(z, spalte, zeile);
    std::vector<TPunkt2> orte;
    if (Leer(r) || (rechts ? r.Max.x < zelle.Max.x : r.Max.y < zelle.Max.y)) return orte;
    // Along the seam the frame's own length: the cell's, unless an edge cuts the frame there.
    const long double laenge = rechts ? (r.Min.y > zelle.Min.y || r.Max.y < zelle.Max.y ? r.Max.y - r.Min.y : Rahmenhoehe)
                                      : (r.Min.x > zelle.Min.x || r.Max.x < zelle.Max.x ? r.Max.x - r.Min.x : Rahmenbreite);
    for (const long double anteil : {0.25L, 0.5L, 0.75L})
        orte.push_back(rechts ? TPunkt2{r.Max.x, r.Min.y + anteil * laenge} : TPunkt2{r.Min.x + anteil * laenge, r.Max.y});
    return orte;
}

bool KreisAufBlatt(const TMarke& m, const TKasten& rahmen) {
    // A circle twice its size away along one side misses the frame: most, on most sheets.
    constexpr long double Weit = 2.0L * (Kreisradius + KreisStift / 2.0L);
    if (m.Ort.x < rahmen.Min.x - Weit || m.Ort.x > rahmen.Max.x + Weit || m.Ort.y < rahmen.Min.y - Weit ||
        m.Ort.y > rahmen.Max.y + Weit)
        return false;
    return Abstand(m.Ort, rahmen) <= Kreisradius + KreisStift / 2.0L;
}

bool SchildAufBlatt(const TMarke& m, const TKasten& rahmen) { return m.Beschriftet && Trifft(m.Kasten, rahmen); }

bool StrichAufBlatt(const TMarke& m, const TKasten& rahmen) {
    return m.Beschriftet && m.Strich && StreckeTrifft(m.StrichVon, m.StrichBis, rahmen);
}

bool FleckAufBlatt(const TMarke& m, const TKasten& rahmen) {
    // Only the outline is drawn: a frame wholly inside a spot shows nothing of it.
    for (std::size_t i = 0; i < m.Fleck.size(); ++i)
        if (StreckeTrifft(m.Fleck[i], m.Fleck[(i + 1) % m.Fleck.size()], rahmen)) return true;
    return false;
}

bool AufBlatt(const TMarke& m, const TKasten& rahmen) {
    return KreisAufBlatt(m, rahmen) || SchildAufBlatt(m, rahmen) || StrichAufBlatt(m, rahmen) || FleckAufBlatt(m, rahmen);
}

TPunkt2 Blattort(TFlaeche flaeche, const TMesstag& tag) {
    switch (flaeche) {
        case TFlaeche::Scheibe: return {tag.Rechts, -tag.Hoch};
        // In floor mode the crossing is the light on the floor; in mirror mode it is the ceiling's.
        case TFlaeche::Boden: return tag.Spiegelstrahl.Gueltig ? TPunkt2{tag.LichtRechts, tag.LichtTief} : TPunkt2{tag.Rechts, tag.Abstand};
        case TFlaeche::Decke: return {tag.LichtRechts, tag.LichtTief};
        default: return AufWand(flaeche, tag.LichtRechts, tag.LichtTief, tag.LichtHoch);
    }
}

TZeichnung Zeichnung(const TSzene& szene, const std::vector<TMesstag>& tage, long double loch) {
    return Zeichnung(szene, tage, loch, Standardschrift());
}

TZeichnung Zeichnung(const TSzene& szene, const std::vector<TMesstag>& tage, long double loch, const TSchriftmass& schrift) {
    return Flaechenzeichnung(szene, tage, loch, Hauptflaeche(szene.Anordnung), schrift, Merktage(tage));
}

TZeichnung Wandzeichnung(const TSzene& szene, const std::vector<TMesstag>& tage, long double loch, TFlaeche wand) {
    return Wandzeichnung(szene, tage, loch, wand, Standardschrift());
}

TZeichnung Wandzeichnung(const TSzene& szene, const std::vector<TMesstag>& tage, long double loch, TFlaeche wand,
                         const TSchriftmass& schrift) {
    return Flaechenzeichnung(szene, tage, loch, wand, schrift, Merktage(tage));
}

std::vector<TZeichnung> Zeichnungen(const TSzene& szene, const std::vector<TMesstag>& tage, long double loch) {
    return Zeichnungen(szene, tage, loch, Standardschrift());
}

std::vector<TZeichnung> Zeichnungen(const TSzene& szene, const std::vector<TMesstag>& tage, long double loch,
                                    const TSchriftmass& schrift) {
    const std::vector<bool> merk = Merktage(tage);
    std::vector<TZeichnung> zeichnungen = {Flaechenzeichnung(szene, tage, loch, Hauptflaeche(szene.Anordnung), schrift, merk)};
    const bool spiegel = szene.Anordnung.MitSpiegel;
    for (const TFlaeche wand : {TFlaeche::WandLinks, TFlaeche::WandRechts, TFlaeche::Rueckwand, TFlaeche::Fensterwand,
                                TFlaeche::Boden}) {
        if (!spiegel && (wand == TFlaeche::Fensterwand || wand == TFlaeche::Boden)) continue;
        if (std::any_of(tage.begin(), tage.end(), [wand](const TMesstag& t) { return t.Flaeche == wand; }))
            zeichnungen.push_back(Flaechenzeichnung(szene, tage, loch, wand, schrift, merk));
    }
    return zeichnungen;
}

TFlaeche Hauptflaeche(const TAnordnung& a) {
    return a.MitSpiegel ? TFlaeche::Decke : a.AufsFenster ? TFlaeche::Scheibe : TFlaeche::Boden;
}

TPunkt2 Ausgebreitet(const TAnordnung& a, TFlaeche flaeche, TPunkt2 p) {
    if (a.MitSpiegel) {
        // About the ceiling's edges: the distance below the ceiling, H - height = H + p.y, goes
        // outwards; the floor beyond the back wall, which it meets at the back wall's foot.
        const long double H = a.ZimmerHoehe, unterDecke = H + p.y;
        switch (flaeche) {
            case TFlaeche::WandLinks: return {-a.FensterLinks - unterDecke, -p.x};
            case TFlaeche::WandRechts: return {(a.ZimmerBreite - a.FensterLinks) + unterDecke, p.x};
            case TFlaeche::Rueckwand: return {-p.x, a.ZimmerTiefe + unterDecke};
            case TFlaeche::Fensterwand: return {p.x, -unterDecke};
            case TFlaeche::Boden: return {p.x, a.ZimmerTiefe + H + (a.ZimmerTiefe - p.y)};
            default: return p;
        }
    }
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
        case TFlaeche::Decke: return "Decke";
        case TFlaeche::Fensterwand: return "Fensterwand";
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

std::string Blattname(std::int32_t spalte, std::int32_t zeile, const TZeichnung& zeichnung) {
    // In mirror mode the ceiling's sheets are the plain ones; the floor's are the B- sheets.
    if (zeichnung.Spiegel && zeichnung.Flaeche == TFlaeche::Boden) return "B-" + Blattname(spalte, zeile);
    return Blattname(spalte, zeile, zeichnung.Flaeche);
}

std::string Blattname(std::int32_t spalte, std::int32_t zeile, TFlaeche flaeche) {
    std::string buchstaben = flaeche == TFlaeche::WandLinks     ? "L-"
                             : flaeche == TFlaeche::WandRechts  ? "R-"
                             : flaeche == TFlaeche::Rueckwand   ? "H-"
                             : flaeche == TFlaeche::Fensterwand ? "F-"
                                                                : "";
    const std::size_t vorne = buchstaben.size();
    for (std::int32_t s = spalte + 1; s > 0; s = (s - 1) / 26)
        buchstaben.insert(buchstaben.begin() + static_cast<std::ptrdiff_t>(vorne), static_cast<char>('A' + (s - 1) % 26));
    return buchstaben + std::to_string(zeile + 1);
}

}  // namespace ausgaben
