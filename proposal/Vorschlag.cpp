#include "proposal/Vorschlag.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "astro/Kalender.h"
#include "basis/Numerik.h"
#include "room/Messreihe.h"
#include "room/Szene.h"

namespace vorschlag {

using namespace raum;

namespace {

constexpr std::int32_t ErsteMinute = 6 * 60, LetzteMinute = 18 * 60, Minutenschritt = 15;
constexpr std::int32_t Uhrzeiten = (LetzteMinute - ErsteMinute) / Minutenschritt + 1;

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

// The series of the arrangement, counted: its marked days, their extent and margin.
TVorschlag Bewerte(const TAnordnung& a, std::int32_t anzahl, TZaehler& zaehler) {
    TVorschlag v;
    v.Uhrzeit = a.Uhrzeit;
    v.ZentrumAbstand = a.ZentrumAbstand;
    v.ZentrumRechts = a.ZentrumRechts;
    v.ZentrumHoehe = a.ZentrumHoehe;
    const TSzene szene = SzeneAufbauen(a);
    TReihe reihe = Reihenanfang(szene);
    long double links = 0.0L, rechts = 0.0L, unten = 0.0L, oben = 0.0L;
    for (std::int32_t nr = 1; nr <= anzahl; ++nr) {
        NaechsterMesstag(szene, reihe);
        const TMesstag& tag = reihe.Tag;
        // The figure on the pane or the floor that the Sun really reaches; a spot on a wall does
        // not count towards it.
        if (tag.Flaeche != (a.AufsFenster ? TFlaeche::Scheibe : TFlaeche::Boden)) continue;
        const long double quer = tag.Rechts, laengs = a.AufsFenster ? tag.Hoch : tag.Abstand;
        const long double rand = Innenabstand(a, tag);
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
    zaehler.Dazu(anzahl);
    return v;
}

// Window mode at one clock time. From a centre at distance d from the window wall, a day whose Sun
// lies in the direction s (room frame) is seen on the pane at Rechts = R + d * (-s.y / s.x) and
// Hoch = H + d * (s.z / s.x), R and H the centre's place right of the window's left edge and above
// its lower edge: the figure keeps its shape and grows with d, and R and H only move it. So the
// largest figure with the margin is that of the largest d at which its extent plus the margin on
// both sides fits the pane, and it stands in the middle of the pane.
void Fensterversuch(const TAnordnung& basis, long double uhrzeit, std::int32_t anzahl, long double rand,
                    TZaehler& zaehler, std::vector<TVorschlag>& vorschlaege) {
    TAnordnung a = basis;
    a.Uhrzeit = uhrzeit;
    // The directions of the days with the Sun above the horizon and in front of the window wall
    // do not depend on the centre (what a reveal or an overhang shades does; the tries count it).
    const TSzene szene = SzeneAufbauen(a);
    TReihe reihe = Reihenanfang(szene);
    long double quer0 = 0.0L, quer1 = 0.0L, hoch0 = 0.0L, hoch1 = 0.0L;
    std::int32_t sichtbar = 0;
    for (std::int32_t nr = 1; nr <= anzahl; ++nr) {
        NaechsterMesstag(szene, reihe);
        const TVektor& s = reihe.Tag.SonnenLinie.Richtung;
        if (!(reihe.Tag.Hoehe > 0.0L) || !(s.x > 0.0L)) continue;
        const long double quer = -s.y / s.x, hoch = s.z / s.x;
        if (sichtbar++ == 0) {
            quer0 = quer1 = quer;
            hoch0 = hoch1 = hoch;
        }
        quer0 = std::min(quer0, quer);
        quer1 = std::max(quer1, quer);
        hoch0 = std::min(hoch0, hoch);
        hoch1 = std::max(hoch1, hoch);
    }
    zaehler.Dazu(anzahl);
    if (sichtbar == 0) return;
    const long double unendlich = std::numeric_limits<long double>::infinity();
    // With the margin if the pane allows it at all, else without.
    long double r = rand;
    if (!(basis.FensterBreite > 2.0L * r && basis.FensterHoehe > 2.0L * r)) r = 0.0L;
    const long double breite = quer1 - quer0, hoehe = hoch1 - hoch0;
    long double d = std::min(breite > 0.0L ? (basis.FensterBreite - 2.0L * r) / breite : unendlich,
                             hoehe > 0.0L ? (basis.FensterHoehe - 2.0L * r) / hoehe : unendlich);
    // Inside the room: before the back wall, and at least a centimetre off the window wall.
    d = std::min(d, basis.ZimmerTiefe - 0.01L);
    d = std::floor(d * 100.0L) / 100.0L;
    for (int versuch = 0; versuch < 6 && d >= 0.01L; ++versuch, d -= 0.01L) {
        a.ZentrumAbstand = d;
        a.ZentrumRechts = AufZentimeter(basis.FensterBreite / 2.0L - d * (quer0 + quer1) / 2.0L);
        a.ZentrumHoehe = AufZentimeter(basis.FensterUnten + basis.FensterHoehe / 2.0L - d * (hoch0 + hoch1) / 2.0L);
        // A centre that would stand outside the room stands at its edge; the figure then moves.
        a.ZentrumRechts = std::clamp(a.ZentrumRechts, AufZentimeter(-basis.FensterLinks),
                                     AufZentimeter(basis.ZimmerBreite - basis.FensterLinks));
        a.ZentrumHoehe = std::clamp(a.ZentrumHoehe, 0.0L, std::floor(basis.ZimmerHoehe * 100.0L) / 100.0L);
        const TVorschlag v = Bewerte(a, anzahl, zaehler);
        if (v.Tage > 0 && (v.Rand >= rand || versuch == 5)) {
            vorschlaege.push_back(v);
            return;
        }
    }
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
    std::stable_sort(vorschlaege.begin(), vorschlaege.end(), [rand](const TVorschlag& a, const TVorschlag& b) {
        if (a.Tage != b.Tage) return a.Tage > b.Tage;
        const bool randA = a.Rand >= rand, randB = b.Rand >= rand;
        if (randA != randB) return randA;
        if (randA) {
            const long double flaecheA = a.Breite * a.Hoehe, flaecheB = b.Breite * b.Hoehe;
            if (flaecheA != flaecheB) return flaecheA > flaecheB;
        }
        return a.Rand > b.Rand;
    });
}

// The first of each clock time in an ordered list.
std::vector<TVorschlag> BesteJeUhrzeit(const std::vector<TVorschlag>& vorschlaege) {
    std::vector<TVorschlag> beste;
    for (const TVorschlag& v : vorschlaege)
        if (std::none_of(beste.begin(), beste.end(), [&](const TVorschlag& x) { return x.Uhrzeit == v.Uhrzeit; }))
            beste.push_back(v);
    return beste;
}

// The mark at whole centimetres of height above the window's lower edge.
TVorschlag Bodenversuch(const TAnordnung& basis, std::int32_t minuten, std::int64_t zentimeter, std::int32_t anzahl,
                        TZaehler& zaehler) {
    TAnordnung a = basis;
    a.Uhrzeit = minuten / 60 + (minuten % 60) / 100.0L;
    a.ZentrumHoehe = zentimeter / 100.0L;
    return Bewerte(a, anzahl, zaehler);
}

// The step in whole centimetres (at least kleinster) that tries `hoehen` centimetres in `reihen`
// series of `tage` days each within the budget of days.
std::int64_t Zentimeterschritt(std::int64_t hoehen, std::int64_t reihen, std::int64_t tage, std::int64_t budget,
                               std::int64_t kleinster) {
    const std::int64_t schritt = (hoehen * reihen * tage + budget - 1) / budget;
    return std::max(kleinster, schritt);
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

std::vector<TVorschlag> Vorschlaege(const TAnordnung& anordnung, std::int32_t anzahl, long double rand,
                                    const std::function<void(std::int64_t getan, std::int64_t alle)>& fortschritt) {
    TZaehler zaehler;
    zaehler.Melde = fortschritt;
    const std::int64_t tage = std::max<std::int32_t>(anzahl, 1);
    std::vector<TVorschlag> vorschlaege;
    if (anordnung.AufsFenster) {
        // The directions, and at most six tries of a centre, at each clock time.
        zaehler.Alle = Uhrzeiten * 7 * tage;
        for (std::int32_t minuten = ErsteMinute; minuten <= LetzteMinute; minuten += Minutenschritt)
            Fensterversuch(anordnung, minuten / 60 + (minuten % 60) / 100.0L, anzahl, rand, zaehler, vorschlaege);
        zaehler.Dazu(zaehler.Alle);   // the end, where tries ended early
        Ordne(vorschlaege, rand);
        return vorschlaege;
    }
    // Floor mode: heights of the mark in steps of 5 cm (more where the days would exceed half the
    // budget), then, around the best of each clock time, every centimetre (or fewer within the other half).
    constexpr std::int64_t Verfeinert = Uhrzeiten;
    const std::int64_t hoehen = static_cast<std::int64_t>(std::floor(anordnung.FensterHoehe * 100.0L + 1e-9L));
    const std::int64_t grob = Zentimeterschritt(hoehen, Uhrzeiten, tage, HoechstensVersuchstage / 2, 5);
    const std::int64_t fein = Zentimeterschritt(2 * grob, Verfeinert, tage, HoechstensVersuchstage / 2, 1);
    zaehler.Alle = (Uhrzeiten * (hoehen / grob) + Verfeinert * 2 * ((grob - 1) / fein)) * tage;
    for (std::int32_t minuten = ErsteMinute; minuten <= LetzteMinute; minuten += Minutenschritt) {
        for (std::int64_t cm = grob; cm <= hoehen; cm += grob) {
            const TVorschlag v = Bodenversuch(anordnung, minuten, cm, anzahl, zaehler);
            if (v.Tage > 0) vorschlaege.push_back(v);
        }
    }
    Ordne(vorschlaege, rand);
    const std::vector<TVorschlag> beste = BesteJeUhrzeit(vorschlaege);
    for (const TVorschlag& b : beste) {
        const std::int32_t minuten = static_cast<std::int32_t>(std::lround(astro::HhMmZuStunden(b.Uhrzeit) * 60.0L));
        const std::int64_t mitte = std::llround(b.ZentrumHoehe * 100.0L);
        for (std::int64_t abstand = fein; abstand < grob; abstand += fein) {
            for (const std::int64_t cm : {mitte - abstand, mitte + abstand}) {
                if (cm < 1 || cm > hoehen) continue;
                const TVorschlag v = Bodenversuch(anordnung, minuten, cm, anzahl, zaehler);
                const bool schonDa = std::any_of(vorschlaege.begin(), vorschlaege.end(), [&](const TVorschlag& x) {
                    return x.Uhrzeit == v.Uhrzeit && x.ZentrumHoehe == v.ZentrumHoehe;
                });
                if (v.Tage > 0 && !schonDa) vorschlaege.push_back(v);
            }
        }
    }
    zaehler.Dazu(zaehler.Alle);
    Ordne(vorschlaege, rand);
    return BesteJeUhrzeit(vorschlaege);
}

}  // namespace vorschlag
