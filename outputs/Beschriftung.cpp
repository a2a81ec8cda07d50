#include "outputs/Beschriftung.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "basis/Numerik.h"

namespace ausgaben {

using namespace basis;

namespace {

// --- A raster of square cells over the plane: what lies where, found by the cells it meets ---

enum class TDingArt : std::uint8_t { Kreis, Kasten, Strecke };

struct TDing {
    TDingArt Art = TDingArt::Kreis;
    TPunkt2 A, B;            // Kreis: A the centre; Kasten: A and B its corners; Strecke: its ends
    std::int32_t Schild = -1;   // Kreis: the index of its Schild
};

constexpr std::uint64_t Leer = ~std::uint64_t{0};

class TRaster {
  public:
    explicit TRaster(long double zelle) : zelle_(zelle) { Neu(1024); }

    // A circle, registered in the cells of its square of side 2 r.
    void Kreis(TPunkt2 c, long double r, std::int32_t schild) {
        const std::int32_t i = Neues({TDingArt::Kreis, c, c, schild});
        Flaeche({{c.x - r, c.y - r}, {c.x + r, c.y + r}}, i);
    }

    // A box, registered in the cells of the box grown by rand on every side.
    void Kasten(const TKasten& k, long double rand) {
        const std::int32_t i = Neues({TDingArt::Kasten, k.Min, k.Max, -1});
        Flaeche({{k.Min.x - rand, k.Min.y - rand}, {k.Max.x + rand, k.Max.y + rand}}, i);
    }

    // A segment, registered in the cells it passes through.
    void Strecke(TPunkt2 a, TPunkt2 b) {
        const std::int32_t i = Neues({TDingArt::Strecke, a, b, -1});
        Zellen(a, b, [&](std::uint64_t s) { Eintragen(s, i); });
    }

    struct TStand {
        std::size_t Dinge = 0, Eintraege = 0;
    };
    TStand Stand() const { return {dinge_.size(), eintraege_.size()}; }

    // Takes back everything registered after stand.
    void Zurueck(TStand stand) {
        while (eintraege_.size() > stand.Eintraege) {
            const TEintrag& e = eintraege_.back();
            kopf_[Platz(e.Schluessel)] = e.Naechster;   // entries were put at the head of their list
            eintraege_.pop_back();
        }
        dinge_.resize(stand.Dinge);
        marke_.resize(stand.Dinge);
    }

    // Calls f(ding) once for each thing registered in a cell that the box k meets, until f
    // returns false; returns whether none did.
    template <class F>
    bool Jedes(const TKasten& k, F f) {
        ++runde_;
        bool weiter = true;
        Flaechenzellen(k, [&](std::uint64_t s) {
            if (weiter) weiter = Besuche(s, f);
        });
        return weiter;
    }

    // The same for the cells that the segment from a to b passes through.
    template <class F>
    bool JedesAuf(TPunkt2 a, TPunkt2 b, F f) {
        ++runde_;
        bool weiter = true;
        Zellen(a, b, [&](std::uint64_t s) {
            if (weiter) weiter = Besuche(s, f);
        });
        return weiter;
    }

  private:
    struct TEintrag {
        std::int32_t Ding = 0;
        std::int32_t Naechster = -1;
        std::uint64_t Schluessel = 0;
    };

    std::int32_t Neues(const TDing& d) {
        dinge_.push_back(d);
        marke_.push_back(0);
        return static_cast<std::int32_t>(dinge_.size() - 1);
    }

    // The cell of a coordinate; far coordinates are held to 2^30 cells, which no drawing reaches.
    std::int64_t Zelle(long double v) const {
        const long double z = Abrunden(v / zelle_);
        return Ganzzahl(std::clamp(z, -0x1p30L, 0x1p30L));
    }

    static std::uint64_t Schluessel(std::int64_t ix, std::int64_t iy) {
        return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(ix)) << 32) | static_cast<std::uint32_t>(iy);
    }

    template <class F>
    void Flaechenzellen(const TKasten& k, F f) const {
        const std::int64_t x0 = Zelle(k.Min.x), x1 = Zelle(k.Max.x), y0 = Zelle(k.Min.y), y1 = Zelle(k.Max.y);
        for (std::int64_t ix = x0; ix <= x1; ++ix)
            for (std::int64_t iy = y0; iy <= y1; ++iy) f(Schluessel(ix, iy));
    }

    void Flaeche(const TKasten& k, std::int32_t ding) {
        Flaechenzellen(k, [&](std::uint64_t s) { Eintragen(s, ding); });
    }

    // The cells a segment passes through: column by column, the rows between its heights at the
    // column's two edges.
    template <class F>
    void Zellen(TPunkt2 a, TPunkt2 b, F f) const {
        if (b.x < a.x) std::swap(a, b);
        const std::int64_t x0 = Zelle(a.x), x1 = Zelle(b.x);
        for (std::int64_t ix = x0; ix <= x1; ++ix) {
            long double ya = a.y, yb = b.y;
            if (b.x > a.x) {
                const long double xl = std::max(a.x, static_cast<long double>(ix) * zelle_);
                const long double xr = std::min(b.x, static_cast<long double>(ix + 1) * zelle_);
                ya = a.y + (xl - a.x) * (b.y - a.y) / (b.x - a.x);
                yb = a.y + (xr - a.x) * (b.y - a.y) / (b.x - a.x);
            }
            const std::int64_t y0 = Zelle(std::min(ya, yb)), y1 = Zelle(std::max(ya, yb));
            for (std::int64_t iy = y0; iy <= y1; ++iy) f(Schluessel(ix, iy));
        }
    }

    template <class F>
    bool Besuche(std::uint64_t s, F& f) {
        const std::size_t p = Platz(s);
        if (schluessel_[p] == Leer) return true;
        for (std::int32_t e = kopf_[p]; e >= 0; e = eintraege_[static_cast<std::size_t>(e)].Naechster) {
            const std::int32_t d = eintraege_[static_cast<std::size_t>(e)].Ding;
            if (marke_[static_cast<std::size_t>(d)] == runde_) continue;
            marke_[static_cast<std::size_t>(d)] = runde_;
            if (!f(dinge_[static_cast<std::size_t>(d)])) return false;
        }
        return true;
    }

    // The slot of a key in the open-addressed table: its own, or the empty one where it would go.
    std::size_t Platz(std::uint64_t s) const {
        std::uint64_t h = s;
        h ^= h >> 31;
        h *= 0x9E3779B97F4A7C15ULL;
        h ^= h >> 29;
        const std::size_t maske = schluessel_.size() - 1;
        std::size_t p = static_cast<std::size_t>(h) & maske;
        while (schluessel_[p] != Leer && schluessel_[p] != s) p = (p + 1) & maske;
        return p;
    }

    void Eintragen(std::uint64_t s, std::int32_t ding) {
        std::size_t p = Platz(s);
        if (schluessel_[p] == Leer) {
            if (2 * (belegt_ + 1) > schluessel_.size()) {
                Neu(2 * schluessel_.size());
                p = Platz(s);
            }
            schluessel_[p] = s;
            kopf_[p] = -1;
            ++belegt_;
        }
        eintraege_.push_back({ding, kopf_[p], s});
        kopf_[p] = static_cast<std::int32_t>(eintraege_.size() - 1);
    }

    // A table of the given size (a power of two) with the keys and lists of the old one.
    void Neu(std::size_t groesse) {
        std::vector<std::uint64_t> alteSchluessel(groesse, Leer);
        std::vector<std::int32_t> alteKoepfe(groesse, -1);
        alteSchluessel.swap(schluessel_);
        alteKoepfe.swap(kopf_);
        for (std::size_t i = 0; i < alteSchluessel.size(); ++i) {
            if (alteSchluessel[i] == Leer) continue;
            const std::size_t p = Platz(alteSchluessel[i]);
            schluessel_[p] = alteSchluessel[i];
            kopf_[p] = alteKoepfe[i];
        }
    }

    long double zelle_;
    std::vector<std::uint64_t> schluessel_;
    std::vector<std::int32_t> kopf_;
    std::size_t belegt_ = 0;
    std::vector<TEintrag> eintraege_;
    std::vector<TDing> dinge_;
    std::vector<std::uint32_t> marke_;   // the last query that met each thing
    std::uint32_t runde_ = 0;
};

TKasten Gewachsen(const TKasten& k, long double rand) {
    return {{k.Min.x - rand, k.Min.y - rand}, {k.Max.x + rand, k.Max.y + rand}};
}

// The point of a box nearest to p.
TPunkt2 Naechster(TPunkt2 p, const TKasten& k) {
    return {std::clamp(p.x, k.Min.x, k.Max.x), std::clamp(p.y, k.Min.y, k.Max.y)};
}

// The place of a box's centre, at the distance rho from the circle's centre (the box's nearest
// point that far away), s along the way round: from the middle of the right side downwards, past
// the lower right corner (where the box's corner is nearest), along the bottom, and so on. The box
// is 2 a wide and 2 b high; the whole way is 4 a + 4 b + 2 pi rho long.
TPunkt2 Rundherum(long double s, long double a, long double b, long double rho) {
    const long double bogen = HalbPi * rho;
    const long double teile[] = {b, bogen, 2.0L * a, bogen, 2.0L * b, bogen, 2.0L * a, bogen, b};
    int i = 0;
    while (i < 8 && s > teile[i]) s -= teile[i++];
    const long double w = rho > 0.0L ? s / rho : 0.0L;   // the angle along a corner's arc
    switch (i) {
        case 0: return {a + rho, s};
        case 1: return {a + rho * std::cos(w), b + rho * std::sin(w)};
        case 2: return {a - s, b + rho};
        case 3: return {-a - rho * std::sin(w), b + rho * std::cos(w)};
        case 4: return {-a - rho, b - s};
        case 5: return {-a - rho * std::cos(w), -b - rho * std::sin(w)};
        case 6: return {-a + s, -b - rho};
        case 7: return {a + rho * std::sin(w), -b - rho * std::cos(w)};
        default: return {a + rho, -b + s};
    }
}

class TSetzer {
  public:
    TSetzer(const std::vector<TSchild>& schilder, const TBeschriftungsart& art)
        : schilder_(schilder), art_(art), raster_(std::max(2.0L * art.Hoehe, 4.0L * art.Kreis)) {
        lagen_.resize(schilder.size());
        for (std::size_t i = 0; i < schilder.size(); ++i)
            raster_.Kreis(schilder[i].Ort, art.Kreis + art.Luft, static_cast<std::int32_t>(i));
        for (const TKasten& h : art.Hindernisse) raster_.Kasten(h, art.Luft);
        for (const TKasten& l : art.Linien) raster_.Strecke(l.Min, l.Max);
    }

    TBeschriftung Los() {
        TBeschriftung ergebnis;
        for (std::size_t i = 0; i < schilder_.size(); ++i)
            if (schilder_[i].Pflicht) Setze(i, art_.PflichtWeit);
        const TRaster::TStand stand = raster_.Stand();
        for (const std::int32_t k : art_.Schritte) {
            if (k < 1) continue;
            bool alle = true;
            for (std::size_t i = 0; i < schilder_.size() && alle; ++i)
                if (ImTeil(i, k)) alle = Setze(i, art_.Weit);
            if (alle) {
                ergebnis.Schritt = k;
                break;
            }
            raster_.Zurueck(stand);
            for (std::size_t i = 0; i < schilder_.size(); ++i)
                if (!schilder_[i].Pflicht) lagen_[i] = TSchildLage{};
        }
        ergebnis.Lagen = std::move(lagen_);
        return ergebnis;
    }

  private:
    // Whether schild i is one of the regular subset of step k.
    bool ImTeil(std::size_t i, std::int32_t k) const { return !schilder_[i].Pflicht && (schilder_[i].Nummer - 1) % k == 0; }

    // The label of schild i in the first free place up to weit from its circle's edge.
    bool Setze(std::size_t i, long double weit) {
        const TSchild& s = schilder_[i];
        const long double a = s.Breite / 2.0L, b = art_.Hoehe / 2.0L;
        long double ux = s.Ort.x - art_.Mitte.x, uy = s.Ort.y - art_.Mitte.y;
        const long double u = std::hypot(ux, uy);
        if (u > 0.0L) {
            ux /= u;
            uy /= u;
        } else {
            ux = 1.0L;
            uy = 0.0L;
        }
        std::size_t nummer = 0;   // the ring's number from the nearest, 0
        for (long double luecke = art_.Nah; luecke <= weit; luecke += std::max(art_.Hoehe / 3.0L, 0.1L * luecke), ++nummer) {
            const TRing& r = Ring(a, nummer, luecke);
            const std::vector<TPunkt2>& ring = r.Punkte;
            const std::size_t n = ring.size();
            std::size_t erster = 0;
            long double bester = -2.0L;
            for (std::size_t k = 0; k < n; ++k) {
                const TPunkt2 p = ring[k];
                const long double richtung = (p.x * ux + p.y * uy) / r.Laengen[k];
                if (richtung > bester + 1e-12L) {
                    bester = richtung;
                    erster = k;
                }
            }
            // From the place nearest the outward direction, alternately either way round; near
            // the circle first the places that need no leader line.
            const bool nah = luecke <= art_.Nah + art_.Hoehe / 2.0L;
            for (int gang = nah ? 0 : 1; gang < 2; ++gang)
                for (std::size_t t = 0; t < n; ++t) {
                    const std::size_t versatz = (t + 1) / 2;
                    const std::size_t k = t % 2 == 1 ? (erster + versatz) % n : (erster + n - versatz % n) % n;
                    const TPunkt2 m = {s.Ort.x + ring[k].x, s.Ort.y + ring[k].y};
                    const TKasten kasten = {{m.x - a, m.y - b}, {m.x + a, m.y + b}};
                    if (Versuche(i, kasten, luecke, gang == 1)) return true;
                }
        }
        return false;
    }

    // The places of a ring around a circle for a box of half width a (and half height Hoehe / 2),
    // luecke from the circle's edge, each with its distance from the circle's centre. The same
    // for every label of that width (every date of one font has it): each ring is made once.
    struct TRing {
        std::vector<TPunkt2> Punkte;
        std::vector<long double> Laengen;
    };
    const TRing& Ring(long double a, std::size_t nummer, long double luecke) {
        const auto [platz, neu] = ringe_.try_emplace({a, nummer});
        TRing& r = platz->second;
        if (!neu) return r;
        const long double b = art_.Hoehe / 2.0L;
        const long double rho = art_.Kreis + luecke;
        const long double umfang = 4.0L * a + 4.0L * b + ZweiPi * rho;
        const long double schritt = std::max(art_.Hoehe / 2.0L, 0.1L * rho);
        const std::size_t n = 2 * std::max<std::size_t>(4, static_cast<std::size_t>(Ganzzahl(std::ceil(umfang / (2.0L * schritt)))));
        r.Punkte.resize(n);
        r.Laengen.resize(n);
        for (std::size_t k = 0; k < n; ++k) {
            const TPunkt2 p = Rundherum(umfang * static_cast<long double>(k) / static_cast<long double>(n), a, b, rho);
            r.Punkte[k] = p;
            r.Laengen[k] = std::sqrt(p.x * p.x + p.y * p.y);
        }
        return r;
    }

    bool ImRaster(const TKasten& k) const {
        const auto passt = [](long double von, long double bis, long double ursprung, long double schritt, long double rahmen) {
            const long double anfang = ursprung + Abrunden((von - ursprung) / schritt) * schritt;
            return bis <= anfang + rahmen;
        };
        return passt(k.Min.x, k.Max.x, art_.RasterUrsprung.x, art_.RasterSchritt.x, art_.RasterRahmen.x) &&
               passt(k.Min.y, k.Max.y, art_.RasterUrsprung.y, art_.RasterSchritt.y, art_.RasterRahmen.y);
    }

    // Whether the label of schild i fits in kasten, luecke from its circle's edge (with a leader
    // line where it needs one, if mitStrich); if so it is placed there.
    bool Versuche(std::size_t i, const TKasten& kasten, long double luecke, bool mitStrich) {
        if (art_.MitBereich && (kasten.Min.x < art_.Bereich.Min.x || kasten.Min.y < art_.Bereich.Min.y ||
                                kasten.Max.x > art_.Bereich.Max.x || kasten.Max.y > art_.Bereich.Max.y))
            return false;
        if (art_.MitRaster && !ImRaster(kasten)) return false;
        const long double luft = art_.Luft;
        const bool frei = raster_.Jedes(Gewachsen(kasten, luft), [&](const TDing& d) {
            switch (d.Art) {
                case TDingArt::Kreis: return !(Abstand(d.A, kasten) < art_.Kreis + luft);
                case TDingArt::Kasten:
                    return !(kasten.Min.x < d.B.x + luft && d.A.x < kasten.Max.x + luft && kasten.Min.y < d.B.y + luft &&
                             d.A.y < kasten.Max.y + luft);
                case TDingArt::Strecke: return !StreckeTrifft(d.A, d.B, Gewachsen(kasten, luft / 2.0L));
            }
            return true;
        });
        if (!frei) return false;

        const TPunkt2 c = schilder_[i].Ort;
        const long double eigen = Abstand(c, kasten);
        bool strich = luecke > art_.Nah + art_.Hoehe / 2.0L;
        if (!strich) {
            // Another circle about as near to the label as its own: the leader tells them apart.
            const long double bis = eigen + art_.Kreis / 2.0L;
            strich = !raster_.Jedes(Gewachsen(kasten, bis), [&](const TDing& d) {
                return !(d.Art == TDingArt::Kreis && d.Schild != static_cast<std::int32_t>(i) && Abstand(d.A, kasten) < bis);
            });
        }
        if (strich && !mitStrich) return false;
        TSchildLage lage;
        lage.Gesetzt = true;
        lage.Kasten = kasten;
        if (strich) {
            const TPunkt2 t = Naechster(c, kasten);
            const long double dx = t.x - c.x, dy = t.y - c.y, d = std::hypot(dx, dy);
            lage.Strich = true;
            lage.Von = {c.x + dx / d * art_.Punkt, c.y + dy / d * art_.Punkt};
            lage.Bis = {t.x - dx / d * (luft / 2.0L), t.y - dy / d * (luft / 2.0L)};
            const bool klar = raster_.JedesAuf(lage.Von, lage.Bis, [&](const TDing& d) {
                return d.Art != TDingArt::Kasten || !StreckeTrifft(lage.Von, lage.Bis, Gewachsen({d.A, d.B}, luft / 2.0L));
            });
            if (!klar) return false;
            raster_.Strecke(lage.Von, lage.Bis);
        }
        raster_.Kasten(kasten, luft);
        lagen_[i] = lage;
        return true;
    }

    const std::vector<TSchild>& schilder_;
    const TBeschriftungsart& art_;
    TRaster raster_;
    std::vector<TSchildLage> lagen_;
    std::map<std::pair<long double, std::size_t>, TRing> ringe_;   // {half width, ring number}
};

}  // namespace

TBeschriftung Beschrifte(const std::vector<TSchild>& schilder, const TBeschriftungsart& art) {
    return TSetzer(schilder, art).Los();
}

bool Ueberlappen(const TKasten& a, const TKasten& b) {
    return a.Min.x <= b.Max.x && b.Min.x <= a.Max.x && a.Min.y <= b.Max.y && b.Min.y <= a.Max.y;
}

long double Abstand(TPunkt2 p, const TKasten& k) {
    const TPunkt2 n = Naechster(p, k);
    const long double dx = p.x - n.x, dy = p.y - n.y;
    return std::sqrt(dx * dx + dy * dy);
}

bool StreckeTrifft(TPunkt2 a, TPunkt2 b, const TKasten& k) {
    // The part of the segment a + t (b - a), t in [0, 1], inside each pair of edges in turn.
    long double t0 = 0.0L, t1 = 1.0L;
    const long double d[2] = {b.x - a.x, b.y - a.y};
    const long double p[2] = {a.x, a.y};
    const long double lo[2] = {k.Min.x, k.Min.y}, hi[2] = {k.Max.x, k.Max.y};
    for (int j = 0; j < 2; ++j) {
        if (d[j] == 0.0L) {
            if (p[j] < lo[j] || p[j] > hi[j]) return false;
            continue;
        }
        long double ta = (lo[j] - p[j]) / d[j], tb = (hi[j] - p[j]) / d[j];
        if (ta > tb) std::swap(ta, tb);
        t0 = std::max(t0, ta);
        t1 = std::min(t1, tb);
        if (t0 > t1) return false;
    }
    return true;
}

}  // namespace ausgaben
