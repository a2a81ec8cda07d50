/*
 * Turns the lengths a person measures on a surface into room points and back. The geometry comes
 * from two places: Ecken gives a surface's corners, and its table row, found through Flaechenart,
 * says what its two lengths mean. Laenge and Raumpunkt undo each other and LaengeNachPunkt is the
 * slope of Laenge, so a change of origin or sign in one has to be made in all three.
 */
#include "fit/Flaechen.h"

#include <algorithm>
#include <array>
#include <tuple>
#include <utility>

namespace einmessen {

using geometrie::Vektor;

namespace {

using enum TMass;

// One row per surface, in the order of TFlaeche (Keine, the first, has none).
constexpr std::array<TFlaechenart, 7> Arten = {{
    {TFlaeche::Scheibe, "Scheibe", "auf der Scheibe", {Rechts, HochUeberUnterkante}, 0},
    {TFlaeche::Boden, "Boden", "auf dem Boden", {Tief, Rechts}, 2},
    {TFlaeche::WandLinks, "Wand_links", "an der linken Wand", {Tief, Hoch}, 1},
    {TFlaeche::WandRechts, "Wand_rechts", "an der rechten Wand", {Tief, Hoch}, 1},
    {TFlaeche::Rueckwand, "Rueckwand", "an der R\xFC" "ckwand", {Rechts, Hoch}, 0},
    {TFlaeche::Decke, "Decke", "an der Decke", {Tief, Rechts}, 2},
    {TFlaeche::Fensterwand, "Fensterwand", "an der Fensterwand", {Rechts, Hoch}, 0},
}};

// Flaechenart finds a row by the surface's value minus one, so a row out of place would hand out
// another surface's lengths; this stops the build instead.
constexpr bool InDerReihe() {
    for (std::size_t i = 0; i < Arten.size(); ++i)
        if (static_cast<std::size_t>(Arten[i].Flaeche) != i + 1) return false;
    return true;
}
static_assert(InDerReihe(), "one row for every surface but Keine, in the order of TFlaeche");

// The four corners of a surface in the scene.
std::array<TVektor, 4> Ecken(const TSzene& szene, TFlaeche flaeche) {
    const auto& e = szene.Ecke;
    // The corners come in index order, not as a walk around the edge; callers here use the first
    // one or the range over all four.
    switch (flaeche) {
        case TFlaeche::Boden: return {e[0], e[3], e[4], e[7]};
        case TFlaeche::WandLinks: return {e[2], e[3], e[6], e[7]};
        case TFlaeche::WandRechts: return {e[0], e[1], e[4], e[5]};
        case TFlaeche::Rueckwand: return {e[0], e[1], e[2], e[3]};
        case TFlaeche::Decke: return {e[1], e[2], e[5], e[6]};
        case TFlaeche::Fensterwand: return {e[4], e[5], e[6], e[7]};
        default: return szene.FensterEcke;
    }
}

long double Komponente(const TVektor& v, std::int32_t achse) { return achse == 0 ? v.x : achse == 1 ? v.y : v.z; }

}  // namespace

// Keine and values past the table get the pane's row instead of an index out of range, matching
// the default in Ecken. Boden, value 2, gets row 1.
const TFlaechenart& Flaechenart(TFlaeche flaeche) {
    const std::size_t i = static_cast<std::size_t>(flaeche);
    return Arten[i >= 1 && i <= Arten.size() ? i - 1 : 0];
}

// The mirror is asked first, so an arrangement with both flags set is in mirror mode.
TModus ModusDer(const raum::TAnordnung& a) {
    return a.MitSpiegel ? TModus::Spiegel : a.AufsFenster ? TModus::Fenster : TModus::Boden;
}

TFlaeche EigeneFlaeche(TModus modus) {
    return modus == TModus::Fenster ? TFlaeche::Scheibe : modus == TModus::Boden ? TFlaeche::Boden : TFlaeche::Decke;
}

const char* Modusname(TModus modus) {
    return modus == TModus::Fenster ? "Fenstermodus" : modus == TModus::Boden ? "Bodenmodus" : "Spiegelmodus";
}

bool MessbarImModus(TFlaeche flaeche, TModus modus) {
    const bool wand = flaeche == TFlaeche::WandLinks || flaeche == TFlaeche::WandRechts || flaeche == TFlaeche::Rueckwand;
    switch (modus) {
        case TModus::Fenster: return flaeche == TFlaeche::Scheibe;
        case TModus::Boden: return flaeche == TFlaeche::Boden || wand;
        case TModus::Spiegel:
            return flaeche == TFlaeche::Decke || flaeche == TFlaeche::Fensterwand || flaeche == TFlaeche::Boden || wand;
    }
    return false;
}

// The comparison is exact, capitals included, and flaeche keeps its value when no row matches.
bool FlaecheAusWort(const std::string& wort, TFlaeche& flaeche) {
    for (const TFlaechenart& art : Arten)
        if (wort == art.Wort) {
            flaeche = art.Flaeche;
            return true;
        }
    return false;
}

// Rechts and Tief grow against the y and x axes, hence the subtraction: with the left edge at y =
// 1.2, a point at y = 0.5 lies 0.7 m to the right.
long double Laenge(const TSzene& szene, TMass mass, const TVektor& punkt) {
    switch (mass) {
        case Rechts: return szene.FensterEcke[0].y - punkt.y;
        case Tief: return szene.FensterEcke[0].x - punkt.x;
        case Hoch: return punkt.z - szene.Ecke[0].z;
        case HochUeberUnterkante: return punkt.z - szene.FensterEcke[1].z;
    }
    return 0.0L;
}

// Laenge is linear in the point, so the derivative needs no point; the two heights share the
// default because they differ only in their origin.
TVektor LaengeNachPunkt(TMass mass) {
    switch (mass) {
        case Rechts: return Vektor(0.0L, -1.0L, 0.0L);
        case Tief: return Vektor(-1.0L, 0.0L, 0.0L);
        default: return Vektor(0.0L, 0.0L, 1.0L);
    }
}

long double Ebenenlage(const TSzene& szene, TFlaeche flaeche) {
    return Komponente(Ecken(szene, flaeche)[0], Flaechenart(flaeche).Achse);
}

TVektor Raumpunkt(const TSzene& szene, TFlaeche flaeche, long double wert1, long double wert2) {
    const TFlaechenart& art = Flaechenart(flaeche);
    // The corner supplies the coordinate across the surface, which neither length touches: on the
    // floor Tief sets x, Rechts sets y, and z stays the corner's.
    TVektor punkt = Ecken(szene, flaeche)[0];
    for (const auto& [mass, wert] : {std::pair{art.Mass[0], wert1}, std::pair{art.Mass[1], wert2}}) {
        switch (mass) {
            case Rechts: punkt.y = szene.FensterEcke[0].y - wert; break;
            case Tief: punkt.x = szene.FensterEcke[0].x - wert; break;
            case Hoch: punkt.z = szene.Ecke[0].z + wert; break;
            case HochUeberUnterkante: punkt.z = szene.FensterEcke[1].z + wert; break;
        }
    }
    return Vektor(punkt.x, punkt.y, punkt.z);
}

void Ausdehnung(const TSzene& szene, TFlaeche flaeche, long double& von1, long double& bis1, long double& von2,
                long double& bis2) {
    const TFlaechenart& art = Flaechenart(flaeche);
    const std::array<TVektor, 4> ecken = Ecken(szene, flaeche);
    // The pointers let one loop body fill both of the caller's ranges, in the order of Mass.
    for (const auto& [mass, von, bis] : {std::tuple{art.Mass[0], &von1, &bis1}, std::tuple{art.Mass[1], &von2, &bis2}}) {
        *von = *bis = Laenge(szene, mass, ecken[0]);
        for (const TVektor& ecke : ecken) {
            *von = std::min(*von, Laenge(szene, mass, ecke));
            *bis = std::max(*bis, Laenge(szene, mass, ecke));
        }
    }
}

}  // namespace einmessen
