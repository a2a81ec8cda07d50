#include "geometry/Ebene.h"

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

}  // namespace geometrie
