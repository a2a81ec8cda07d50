#include "Ebene.h"

#include <cmath>

namespace geometrie {

using namespace basis;


const long double Toleranz = 1e-10L;
const long double RandFaktor = 0.99L;

TEbene Ebene(TVektor P1, TVektor P2, TVektor P3, std::uint8_t kennung) {
    TEbene e;
    e.Kennung = kennung;
    e.Mitte = Summe(P1, P3);
    Skaliere(e.Mitte, 0.5L);
    e.Seite1 = Differenz(P3, P2);
    e.Seite2 = Differenz(P1, P2);
    if (e.Seite1.Betrag == 0.0L || e.Seite2.Betrag == 0.0L) {
        e.Gueltig = false;
        return e;
    }
    // Written as "not within" so that a product that is not a number is refused as well.
    if (!(std::fabs(Skalarprodukt(e.Seite1, e.Seite2)) <= Toleranz)) {
        e.Gueltig = false;
        return e;
    }
    e.Halb1 = e.Seite1.Betrag * 0.5L;
    e.Halb2 = e.Seite2.Betrag * 0.5L;
    Normiere(e.Seite1);
    Normiere(e.Seite2);
    e.Normale = Kreuzprodukt(e.Seite1, e.Seite2);
    e.Abstand = Skalarprodukt(e.Mitte, e.Normale);
    e.Gueltig = true;
    return e;
}

void Treffer(TStrahl strahl, TEbene ebene, TTreffer& treffer) {
    treffer.u = 0.0L;
    treffer.v = 0.0L;
    treffer.Kosinus = 0.0L;
    if (!strahl.Gueltig || !ebene.Gueltig) {
        treffer.Innen = false;
        return;
    }
    const long double a = Skalarprodukt(strahl.Richtung, ebene.Normale);
    if (a == 0.0L) {   // parallel to the plane: no crossing at all
        treffer.Innen = false;
        return;
    }
    const long double b = Skalarprodukt(strahl.Ursprung, ebene.Normale);
    const long double t = (ebene.Abstand - b) / a;
    treffer.Punkt = strahl.Richtung;
    Skaliere(treffer.Punkt, t);
    treffer.Punkt = Summe(strahl.Ursprung, treffer.Punkt);
    const TVektor d = Differenz(treffer.Punkt, ebene.Mitte);
    treffer.u = Skalarprodukt(d, ebene.Seite1);
    treffer.v = Skalarprodukt(d, ebene.Seite2);
    treffer.Kosinus = a;
    treffer.Rand = (std::fabs(treffer.u) > RandFaktor * ebene.Halb1) ||
                   (std::fabs(treffer.v) > RandFaktor * ebene.Halb2);
    treffer.Innen = (std::fabs(treffer.u) <= ebene.Halb1) && (std::fabs(treffer.v) <= ebene.Halb2);
    treffer.Wert = static_cast<std::int32_t>(ebene.Kennung) * 64;
}

}  // namespace geometrie
