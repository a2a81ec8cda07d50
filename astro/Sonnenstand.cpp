#include "Sonnenstand.h"

#include "Koordinaten.h"
#include "Sonne.h"
#include "Vektor.h"

namespace astro {

using namespace geometrie;

TSonnenstand Sonnenstand(long double jd, long double laenge, long double sinBreite, long double cosBreite,
                         long double sinEps, long double cosEps) {
    TSonnenstand s;
    KalDatum(s.Datum, s.Uhrzeit, jd);
    s.Sternzeit = Sternzeit(s.Datum, s.Uhrzeit, laenge);
    SUN200(JulJahrhunderte(jd), s.L, s.B, s.R);
    TVektor v = PolarZuKartesisch(TPolar{s.R, s.L, s.B});   // ecliptic rectangular coordinates
    Drehe(v.y, v.z, sinEps, cosEps);                         // to the equator
    TPolar p = KartesischZuPolar(v);
    s.Rektaszension = p.Laenge;
    s.Deklination = p.Breite;
    AequatorZuHorizont(p.Laenge, p.Breite, sinBreite, cosBreite, s.Sternzeit);
    s.Azimut = p.Laenge;
    s.Hoehe = p.Breite;
    return s;
}

}  // namespace astro
