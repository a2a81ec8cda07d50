#include "proposal/Vorschlag.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "astro/Kalender.h"
#include "astro/Sonnenstand.h"
#include "basis/Numerik.h"
#include "room/Messtag.h"
#include "room/Parameter.h"
#include "room/Szene.h"

namespace vorschlag {

using namespace raum;

namespace {

// The tries of a centre at one clock time in window mode (Fensterversuch).
constexpr std::int64_t Fensterversuche = 13;

// A clock value hh.mm of minutes after midnight.
long double Uhrzeit(std::int32_t minuten) { return minuten / 60 + (minuten % 60) / 100.0L; }

// How far a point lies inside the pane or the floor (negative outside), m.
long double Innenabstand(const TAnordnung& a, const TMesstag& tag) {
    if (a.AufsFenster)
        return std::min({tag.Rechts, a.FensterBreite - tag.Rechts, tag.Hoch, a.FensterHoehe - tag.Hoch});
    return std::min({tag.Rechts + a.FensterLinks, a.ZimmerBreite - a.FensterLinks - tag.Rechts, tag.Abstand,
                     a.ZimmerTiefe - tag.Abstand});
}

// A length on whole centimetres.
long double AufZentimeter(long double meter) { return basis::Gerundet(meter * 100.0L) / 100.0L; }

struct TZaehler {
    std::function<void(std::int64_t, std::int64_t)> Melde;
    std::int64_t Getan = 0, Alle = 0;
    void Dazu(std::int64_t tage) {
        Getan += tage;
        if (Melde) Melde(std::min(Getan, Alle), Alle);
    }
};

// The series at one clock time, with the Sun of each of its instants, computed once for every try
// of a centre or a mark; and what the arrangement as given shows of it.
struct TUhrzeitreihe {
    long double Uhrzeit = 0.0L;
    std::vector<long double> JD;                 // the instants, as NaechsterMesstag steps them
    std::vector<astro::TSonnenstand> Sonne;
    bool Tageslicht = false;                     // the Sun above the horizon on some day
    std::int32_t VorDerWand = 0;                 // days with it above the horizon and in front of
                                                 // the window wall
    // The extents of -s.y / s.x and s.z / s.x over those days (s the direction towards the Sun):
    // where a centre 1 m from the wall sees them on the wall's plane.
    long double Quer0 = 0.0L, Quer1 = 0.0L, Hoch0 = 0.0L, Hoch1 = 0.0L;
};

TUhrzeitreihe Uhrzeitreihe(const TAnordnung& basis, std::int32_t minuten, std::int32_t anzahl, TZaehler& zaehler) {
    TUhrzeitreihe reihe;
    reihe.Uhrzeit = Uhrzeit(minuten);
    TAnordnung a = basis;
    a.Uhrzeit = reihe.Uhrzeit;
    const TSzene szene = SzeneAufbauen(a);
    reihe.JD.reserve(static_cast<std::size_t>(std::max(anzahl, 0)));
    reihe.Sonne.reserve(reihe.JD.capacity());
    long double jd = szene.JD;
    TMesstag tag;
    for (std::int32_t nr = 1; nr <= anzahl; ++nr) {
        jd = jd + a.Intervall;
        reihe.JD.push_back(jd);
        reihe.Sonne.push_back(Messsonne(szene, jd));
        // The day's altitude and direction as every try has them (with refraction where asked);
        // the direction does not depend on the centre.
        BerechneMesstag(szene, nr, jd, reihe.Sonne.back(), tag);
        const TVektor& s = tag.SonnenLinie.Richtung;
        reihe.Tageslicht = reihe.Tageslicht || tag.Hoehe > 0.0L;
        if (!(tag.Hoehe > 0.0L) || !(s.x > 0.0L)) continue;
        const long double quer = -s.y / s.x, hoch = s.z / s.x;
        if (reihe.VorDerWand++ == 0) {
            reihe.Quer0 = reihe.Quer1 = quer;
            reihe.Hoch0 = reihe.Hoch1 = hoch;
        }
        reihe.Quer0 = std::min(reihe.Quer0, quer);
        reihe.Quer1 = std::max(reihe.Quer1, quer);
        reihe.Hoch0 = std::min(reihe.Hoch0, hoch);
        reihe.Hoch1 = std::max(reihe.Hoch1, hoch);
    }
    zaehler.Dazu(anzahl);
    return reihe;
}

// The series of the arrangement at the clock time of reihe, counted: its marked days, their
// extent and margin. In window mode a point nearer an edge of the pane than scheibenrand does not
// count.
TVorschlag Bewerte(const TAnordnung& a, const TUhrzeitreihe& reihe, long double scheibenrand, TZaehler& zaehler) {
    TVorschlag v;
    v.Uhrzeit = a.Uhrzeit;
    v.ZentrumAbstand = a.ZentrumAbstand;
    v.ZentrumRechts = a.ZentrumRechts;
    v.ZentrumHoehe = a.ZentrumHoehe;
    v.Spiegel = a.MitSpiegel;
    const TSzene szene = SzeneAufbauen(a);
    const TFlaeche ziel = a.MitSpiegel ? TFlaeche::Decke : a.AufsFenster ? TFlaeche::Scheibe : TFlaeche::Boden;
    long double links = 0.0L, rechts = 0.0L, unten = 0.0L, oben = 0.0L;
    TMesstag tag;
    for (std::size_t k = 0; k < reihe.JD.size(); ++k) {
        BerechneMesstag(szene, static_cast<std::int32_t>(k + 1), reihe.JD[k], reihe.Sonne[k], tag);
        // The figure on the pane, the floor or the ceiling that the Sun really reaches; a spot on
        // a wall does not count towards it.
        if (tag.Flaeche != ziel) continue;
        const long double rand = Innenabstand(a, tag);
        if (a.AufsFenster && rand < scheibenrand) continue;
        const long double quer = tag.Rechts, laengs = a.AufsFenster ? tag.Hoch : tag.Abstand;
        if (v.Tage == 0) {
            links = rechts = quer;
            unten = oben = laengs;
            v.Rand = rand;
        }
        links = std::min(links, quer);
        rechts = std::max(rechts, quer);
        unten = std::min(unten, laengs);
        oben = std::max(oben, laengs);
        v.Rand = std::min(v.Rand, rand);
        ++v.Tage;
    }
    v.Breite = rechts - links;
    v.Hoehe = oben - unten;
    zaehler.Dazu(static_cast<std::int64_t>(reihe.JD.size()));
    return v;
}

// Whether a comes before b in the order of the proposals (see Vorschlaege); false for two alike.
bool Besser(const TVorschlag& a, const TVorschlag& b, long double rand) {
    if (a.Tage != b.Tage) return a.Tage > b.Tage;
    const bool randA = a.Rand >= rand, randB = b.Rand >= rand;
    if (randA != randB) return randA;
    if (randA) {
        const long double flaecheA = a.Breite * a.Hoehe, flaecheB = b.Breite * b.Hoehe;
        if (flaecheA != flaecheB) return flaecheA > flaecheB;
    }
    return a.Rand > b.Rand;
}

// The margin a point keeps from the pane's edges in window mode: rand, or 0 on a pane too small
// for it.
long double Scheibenrand(const TAnordnung& a, long double rand) {
    return a.FensterBreite > 2.0L * rand && a.FensterHoehe > 2.0L * rand ? rand : 0.0L;
}

// Window mode at one clock time. From a centre at distance d from the window wall, a day whose Sun
// lies in the direction s (room frame) is seen on the pane at Rechts = R + d * (-s.y / s.x) and
// Hoch = H + d * (s.z / s.x), R and H the centre's place right of the window's left edge and above
// its lower edge: the figure keeps its shape and grows with d, and R and H only move it. So the
// largest figure with the margin is that of the largest d at which its extent plus the margin on
// both sides fits the pane, and it stands in the middle of the pane. A reveal or an overhang
// shades some days from some centres: up to five centimetres nearer are tried too, and then
// smaller figures, nine tenths of that distance down to three tenths, whose points keep further
// from the pane's edges and so from the shade (the first versuche of these tries).
void Fensterversuch(const TAnordnung& basis, const TUhrzeitreihe& reihe, std::int32_t versuche, long double rand,
                    TZaehler& zaehler, std::vector<TVorschlag>& vorschlaege) {
    if (reihe.VorDerWand == 0) return;
    const long double unendlich = std::numeric_limits<long double>::infinity();
    const long double r = Scheibenrand(basis, rand);
    const long double breite = reihe.Quer1 - reihe.Quer0, hoehe = reihe.Hoch1 - reihe.Hoch0;
    long double d = std::min(breite > 0.0L ? (basis.FensterBreite - 2.0L * r) / breite : unendlich,
                             hoehe > 0.0L ? (basis.FensterHoehe - 2.0L * r) / hoehe : unendlich);
    // Inside the room: before the back wall, and at least a centimetre off the window wall.
    d = std::min(d, basis.ZimmerTiefe - 0.01L);
    d = std::floor(d * 100.0L) / 100.0L;
    TAnordnung a = basis;
    a.Uhrzeit = reihe.Uhrzeit;
    std::vector<long double> abstaende;
    for (std::int32_t zentimeter = 0; zentimeter <= 5; ++zentimeter) abstaende.push_back(d - zentimeter * 0.01L);
    for (std::int32_t zehntel = 9; zehntel >= 3; --zehntel) abstaende.push_back(std::floor(d * zehntel * 10.0L) / 100.0L);
    abstaende.resize(std::min(abstaende.size(), static_cast<std::size_t>(std::max(versuche, 1))));
    TVorschlag bester;
    for (const long double abstand : abstaende) {
        if (abstand < 0.01L) continue;
        d = abstand;
        a.ZentrumAbstand = d;
        a.ZentrumRechts = AufZentimeter(basis.FensterBreite / 2.0L - d * (reihe.Quer0 + reihe.Quer1) / 2.0L);
        a.ZentrumHoehe =
            AufZentimeter(basis.FensterUnten + basis.FensterHoehe / 2.0L - d * (reihe.Hoch0 + reihe.Hoch1) / 2.0L);
        // A centre that would stand outside the room stands at its edge; the figure then moves.
        a.ZentrumRechts = std::clamp(a.ZentrumRechts, AufZentimeter(-basis.FensterLinks),
                                     AufZentimeter(basis.ZimmerBreite - basis.FensterLinks));
        a.ZentrumHoehe = std::clamp(a.ZentrumHoehe, 0.0L, std::floor(basis.ZimmerHoehe * 100.0L) / 100.0L);
        const TVorschlag v = Bewerte(a, reihe, r, zaehler);
        if (v.Tage > 0 && (bester.Tage == 0 || Besser(v, bester, rand))) bester = v;
    }
    if (bester.Tage > 0) vorschlaege.push_back(bester);
}

// Floor mode: the whole centimetres of the mark's height that keep the margin from the pane's
// lower and upper edge, and its place to the right, moved in to keep it from the side edges. A
// pane no larger than twice the margin takes the mark in its middle.
struct TMarkenbereich {
    std::int64_t Unten = 0, Oben = 0;   // cm above the window's lower edge
    long double Rechts = 0.0L;          // m right of the window's left edge
};

TMarkenbereich Markenbereich(const TAnordnung& a, long double rand) {
    TMarkenbereich b;
    const long double hoehe = a.FensterHoehe * 100.0L, r = rand * 100.0L;
    if (hoehe > 2.0L * r) {
        b.Unten = std::max<std::int64_t>(1, static_cast<std::int64_t>(std::ceil(r - 1e-9L)));
        b.Oben = static_cast<std::int64_t>(std::floor(hoehe - r + 1e-9L));
    }
    if (b.Oben < b.Unten) b.Unten = b.Oben = std::max<std::int64_t>(1, std::llround(hoehe / 2.0L));
    b.Rechts = a.ZentrumRechts;
    if (!(a.FensterBreite > 2.0L * rand))
        b.Rechts = AufZentimeter(a.FensterBreite / 2.0L);
    else if (b.Rechts < rand)
        b.Rechts = std::ceil(rand * 100.0L - 1e-9L) / 100.0L;
    else if (b.Rechts > a.FensterBreite - rand)
        b.Rechts = std::floor((a.FensterBreite - rand) * 100.0L + 1e-9L) / 100.0L;
    return b;
}

// The mark at a whole centimetre of height at the clock time of reihe.
TVorschlag Marke(const TAnordnung& basis, const TMarkenbereich& bereich, const TUhrzeitreihe& reihe,
                 std::int64_t zentimeter, TZaehler& zaehler) {
    TAnordnung a = basis;
    a.Uhrzeit = reihe.Uhrzeit;
    a.ZentrumRechts = bereich.Rechts;
    a.ZentrumHoehe = zentimeter / 100.0L;
    return Bewerte(a, reihe, 0.0L, zaehler);
}

// The steps of the floor search in whole centimetres: grob for the heights over the whole range,
// fein for those around the best of each clock time, each the smallest (at least 5 and 1) whose
// tries stay within half of the budget of days.
struct TBodenschritte {
    std::int64_t Grob = 5, Fein = 1;
    std::int64_t Versuche = 0;   // tries at one clock time, at most
};

TBodenschritte Bodenschritte(const TMarkenbereich& bereich, std::int64_t uhrzeiten, std::int64_t tage,
                             std::int64_t budget) {
    TBodenschritte s;
    const std::int64_t hoehen = bereich.Oben - bereich.Unten + 1, jeHoehe = std::max<std::int64_t>(1, uhrzeiten * tage);
    while (((hoehen + s.Grob - 1) / s.Grob) * jeHoehe > budget / 2 && s.Grob < hoehen) ++s.Grob;
    while (2 * ((s.Grob - 1) / s.Fein) * jeHoehe > budget / 2 && s.Fein < s.Grob) ++s.Fein;
    s.Versuche = (hoehen + s.Grob - 1) / s.Grob + 2 * ((s.Grob - 1) / s.Fein);
    return s;
}

// Floor mode at one clock time: the heights in steps of grob, then every fein around the best.
void Bodenversuch(const TAnordnung& basis, const TMarkenbereich& bereich, const TBodenschritte& schritte,
                  const TUhrzeitreihe& reihe, long double rand, TZaehler& zaehler, std::vector<TVorschlag>& vorschlaege) {
    if (reihe.VorDerWand == 0) return;
    TVorschlag bester;
    std::int64_t besteHoehe = 0;
    for (std::int64_t cm = bereich.Unten; cm <= bereich.Oben; cm += schritte.Grob) {
        const TVorschlag v = Marke(basis, bereich, reihe, cm, zaehler);
        if (v.Tage > 0 && (bester.Tage == 0 || Besser(v, bester, rand))) {
            bester = v;
            besteHoehe = cm;
        }
    }
    if (bester.Tage == 0) return;
    for (std::int64_t abstand = schritte.Fein; abstand < schritte.Grob; abstand += schritte.Fein) {
        for (const std::int64_t cm : {besteHoehe - abstand, besteHoehe + abstand}) {
            if (cm < bereich.Unten || cm > bereich.Oben) continue;
            const TVorschlag v = Marke(basis, bereich, reihe, cm, zaehler);
            // Among alike, the lower mark.
            if (v.Tage > 0 && (Besser(v, bester, rand) || (!Besser(bester, v, rand) && v.ZentrumHoehe < bester.ZentrumHoehe)))
                bester = v;
        }
    }
    vorschlaege.push_back(bester);
}

// Mirror mode: the places of the mirror tried, whole centimetres from the window's left edge
// (across) and from the window wall (into the room).
struct TSpiegelbereich {
    std::int64_t Links = 0, Rechts = 0;   // across
    std::int64_t Vorn = 0, Hinten = 0;    // into the room
};

TSpiegelbereich Spiegelbereich(const TAnordnung& a, long double rand) {
    TSpiegelbereich b;
    const long double breite = a.FensterBreite * 100.0L, r = rand * 100.0L;
    if (breite > 2.0L * r) {
        b.Links = static_cast<std::int64_t>(std::ceil(r - 1e-9L));
        b.Rechts = static_cast<std::int64_t>(std::floor(breite - r + 1e-9L));
    }
    if (b.Rechts < b.Links) b.Links = b.Rechts = std::llround(breite / 2.0L);
    // On the sill: off the window wall, at most the deepest sill from it, before the back wall.
    const long double tiefste = std::min(TiefsteFensterbank * 100.0L, a.ZimmerTiefe * 100.0L - 1.0L);
    b.Vorn = std::max<std::int64_t>(1, static_cast<std::int64_t>(std::ceil(r - 1e-9L)));
    b.Hinten = static_cast<std::int64_t>(std::floor(tiefste + 1e-9L));
    if (b.Hinten < b.Vorn) b.Vorn = b.Hinten = std::max<std::int64_t>(1, b.Hinten);
    return b;
}

// The steps of the mirror's search in whole centimetres, as Bodenschritte: grob over the whole
// sill in both directions, fein around the best of each clock time.
TBodenschritte Spiegelschritte(const TSpiegelbereich& bereich, std::int64_t uhrzeiten, std::int64_t tage,
                               std::int64_t budget) {
    TBodenschritte s;
    const std::int64_t quer = bereich.Rechts - bereich.Links + 1, tief = bereich.Hinten - bereich.Vorn + 1;
    const std::int64_t jeOrt = std::max<std::int64_t>(1, uhrzeiten * tage);
    const auto grob = [&](std::int64_t g) { return ((quer + g - 1) / g) * ((tief + g - 1) / g); };
    const auto fein = [&](std::int64_t g, std::int64_t f) {
        const std::int64_t k = 2 * ((g - 1) / f) + 1;
        return k * k - 1;
    };
    while (grob(s.Grob) * jeOrt > budget / 2 && s.Grob < std::max(quer, tief)) ++s.Grob;
    while (fein(s.Grob, s.Fein) * jeOrt > budget / 2 && s.Fein < s.Grob) ++s.Fein;
    s.Versuche = grob(s.Grob) + fein(s.Grob, s.Fein);
    return s;
}

// The mirror at whole centimetres across and into the room, at the clock time of reihe.
TVorschlag Spiegelort(const TAnordnung& basis, const TUhrzeitreihe& reihe, std::int64_t quer, std::int64_t tief,
                      TZaehler& zaehler) {
    TAnordnung a = basis;
    a.Uhrzeit = reihe.Uhrzeit;
    a.ZentrumRechts = quer / 100.0L;
    a.ZentrumAbstand = tief / 100.0L;
    return Bewerte(a, reihe, 0.0L, zaehler);
}

// Whether the mirror's place a comes before b: the better proposal, and among alike the one
// nearer the window wall, then nearer the window's middle (mitte, m).
bool Vorzug(const TVorschlag& a, const TVorschlag& b, long double rand, long double mitte) {
    if (Besser(a, b, rand)) return true;
    if (Besser(b, a, rand)) return false;
    if (a.ZentrumAbstand != b.ZentrumAbstand) return a.ZentrumAbstand < b.ZentrumAbstand;
    return std::fabs(a.ZentrumRechts - mitte) < std::fabs(b.ZentrumRechts - mitte);
}

// Mirror mode at one clock time: the places in steps of grob, then every fein around the best.
void Spiegelversuch(const TAnordnung& basis, const TSpiegelbereich& bereich, const TBodenschritte& schritte,
                    const TUhrzeitreihe& reihe, long double rand, TZaehler& zaehler, std::vector<TVorschlag>& vorschlaege) {
    if (reihe.VorDerWand == 0) return;
    const long double mitte = basis.FensterBreite / 2.0L;
    TVorschlag bester;
    std::int64_t besterQuer = 0, besterTief = 0;
    const auto versuche = [&](std::int64_t quer, std::int64_t tief) {
        if (quer < bereich.Links || quer > bereich.Rechts || tief < bereich.Vorn || tief > bereich.Hinten) return;
        const TVorschlag v = Spiegelort(basis, reihe, quer, tief, zaehler);
        if (v.Tage > 0 && (bester.Tage == 0 || Vorzug(v, bester, rand, mitte))) {
            bester = v;
            besterQuer = quer;
            besterTief = tief;
        }
    };
    for (std::int64_t tief = bereich.Vorn; tief <= bereich.Hinten; tief += schritte.Grob)
        for (std::int64_t quer = bereich.Links; quer <= bereich.Rechts; quer += schritte.Grob) versuche(quer, tief);
    if (bester.Tage == 0) return;
    const std::int64_t mitteQuer = besterQuer, mitteTief = besterTief;
    for (std::int64_t dt = -(schritte.Grob - 1) / schritte.Fein; dt <= (schritte.Grob - 1) / schritte.Fein; ++dt)
        for (std::int64_t dq = -(schritte.Grob - 1) / schritte.Fein; dq <= (schritte.Grob - 1) / schritte.Fein; ++dq)
            if (dt != 0 || dq != 0) versuche(mitteQuer + dq * schritte.Fein, mitteTief + dt * schritte.Fein);
    vorschlaege.push_back(bester);
}

// Where some candidates of a number of days keep the margin, those that do not are left out; the
// rest best first.
void Ordne(std::vector<TVorschlag>& vorschlaege, long double rand) {
    std::vector<std::int32_t> mitRand;
    for (const TVorschlag& v : vorschlaege)
        if (v.Rand >= rand) mitRand.push_back(v.Tage);
    std::erase_if(vorschlaege, [&](const TVorschlag& v) {
        return v.Rand < rand && std::find(mitRand.begin(), mitRand.end(), v.Tage) != mitRand.end();
    });
    std::stable_sort(vorschlaege.begin(), vorschlaege.end(),
                     [rand](const TVorschlag& a, const TVorschlag& b) { return Besser(a, b, rand); });
}

// The daylight's span on the clock: from the first quarter hour after the longest run of dark
// ones to the last before it (every quarter hour where none is dark).
void Tageslicht(const std::vector<TUhrzeitreihe>& reihen, TSuche& suche) {
    const std::int32_t n = static_cast<std::int32_t>(reihen.size());
    std::int32_t laengste = 0, ende = -1;   // the longest dark run and the index it ends at
    for (std::int32_t i = 0, lauf = 0; i < 2 * n; ++i) {
        lauf = reihen[static_cast<std::size_t>(i % n)].Tageslicht ? 0 : lauf + 1;
        if (lauf > laengste && lauf <= n) {
            laengste = lauf;
            ende = i % n;
        }
    }
    if (laengste >= n) return;   // the Sun never above the horizon
    suche.MitTageslicht = true;
    const std::int32_t von = laengste == 0 ? 0 : (ende + 1) % n, bis = (von + n - laengste - 1) % n;
    suche.Von = reihen[static_cast<std::size_t>(von)].Uhrzeit;
    suche.Bis = reihen[static_cast<std::size_t>(bis)].Uhrzeit;
}

}  // namespace

TAnordnung MitVorschlag(const TAnordnung& anordnung, const TVorschlag& v) {
    TAnordnung a = anordnung;
    a.Uhrzeit = v.Uhrzeit;
    a.ZentrumAbstand = v.ZentrumAbstand;
    a.ZentrumRechts = v.ZentrumRechts;
    a.ZentrumHoehe = v.ZentrumHoehe;
    return a;
}

TSuche Vorschlagssuche(const TAnordnung& anordnung, std::int32_t anzahl, long double rand,
                       const std::function<void(std::int64_t getan, std::int64_t alle)>& fortschritt) {
    TSuche suche;
    TZaehler zaehler;
    zaehler.Melde = fortschritt;
    const std::int64_t tage = std::max<std::int32_t>(anzahl, 1);
    // The Sun of every quarter hour's instants first (what the tries cost is reckoned at all of
    // them until the daylight is known), then the tries at the clock times of the daylight, the
    // search from its start.
    const std::int64_t budget = HoechstensVersuchstage - Suchuhrzeiten * tage;
    const TMarkenbereich bereich = Markenbereich(anordnung, rand);
    const TSpiegelbereich spiegel = Spiegelbereich(anordnung, rand);
    const auto versuche = [&](std::int64_t uhrzeiten) {
        if (anordnung.MitSpiegel) return Spiegelschritte(spiegel, uhrzeiten, tage, budget).Versuche;
        return anordnung.AufsFenster ? std::clamp<std::int64_t>(budget / (uhrzeiten * tage), 1, Fensterversuche)
                                     : Bodenschritte(bereich, uhrzeiten, tage, budget).Versuche;
    };
    zaehler.Alle = Suchuhrzeiten * tage + Suchuhrzeiten * versuche(Suchuhrzeiten) * tage;
    std::vector<TUhrzeitreihe> reihen;
    reihen.reserve(Suchuhrzeiten);
    for (std::int32_t minuten = 0; minuten < 24 * 60; minuten += Minutenschritt) {
        reihen.push_back(Uhrzeitreihe(anordnung, minuten, anzahl, zaehler));
        // A clock time without the Sun in front of the window marks nothing: its Sun goes now.
        if (reihen.back().VorDerWand == 0) {
            reihen.back().JD = {};
            reihen.back().Sonne = {};
        }
    }
    Tageslicht(reihen, suche);
    // The search from the daylight's start on the clock, so that among alike the earlier of the
    // day comes first.
    const auto anfang =
        std::find_if(reihen.begin(), reihen.end(), [&](const TUhrzeitreihe& r) { return r.Uhrzeit == suche.Von; });
    std::rotate(reihen.begin(), anfang == reihen.end() ? reihen.begin() : anfang, reihen.end());
    std::erase_if(reihen, [](const TUhrzeitreihe& r) { return r.VorDerWand == 0; });
    const std::int64_t uhrzeiten = std::max<std::int64_t>(1, static_cast<std::int64_t>(reihen.size()));
    zaehler.Alle = Suchuhrzeiten * tage + uhrzeiten * versuche(uhrzeiten) * tage;
    const TBodenschritte schritte = Bodenschritte(bereich, uhrzeiten, tage, budget);
    const TBodenschritte spiegelschritte = Spiegelschritte(spiegel, uhrzeiten, tage, budget);
    for (const TUhrzeitreihe& reihe : reihen) {
        if (anordnung.MitSpiegel)
            Spiegelversuch(anordnung, spiegel, spiegelschritte, reihe, rand, zaehler, suche.Vorschlaege);
        else if (anordnung.AufsFenster)
            Fensterversuch(anordnung, reihe, static_cast<std::int32_t>(versuche(uhrzeiten)), rand, zaehler,
                           suche.Vorschlaege);
        else
            Bodenversuch(anordnung, bereich, schritte, reihe, rand, zaehler, suche.Vorschlaege);
    }
    zaehler.Dazu(zaehler.Alle);   // the end, where tries ended early
    Ordne(suche.Vorschlaege, rand);
    return suche;
}

std::vector<TVorschlag> Vorschlaege(const TAnordnung& anordnung, std::int32_t anzahl, long double rand,
                                    const std::function<void(std::int64_t getan, std::int64_t alle)>& fortschritt) {
    return Vorschlagssuche(anordnung, anzahl, rand, fortschritt).Vorschlaege;
}

}  // namespace vorschlag
