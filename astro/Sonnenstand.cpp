#include "astro/Sonnenstand.h"

#include <cmath>

#include "astro/Koordinaten.h"
#include "astro/Sonne.h"
#include "geometry/Vektor.h"

namespace astro {

using namespace geometrie;

TSonnenstand Sonnenstand(long double jd, long double laenge, long double sinBreite, long double cosBreite,
                         long double sinEps, long double cosEps) {
    TSonnenstand s;
    KalDatum(s.Datum, s.Uhrzeit, jd);
    s.Sternzeit = Sternzeit(s.Datum, s.Uhrzeit, laenge);
    SUN200(JulJahrhunderte(jd), s.L, s.B, s.R);
    // The ecliptic rectangular coordinates, as PolarZuKartesisch forms them.
    long double sinL, cosL, sinB, cosB;
    SinusKosinusRasch(s.L, sinL, cosL);
    SinusKosinusRasch(s.B, sinB, cosB);
    const long double t = cosB * s.R;
    TVektor v{s.R, cosL * t, sinL * t, sinB * s.R};
    Drehe(v.y, v.z, sinEps, cosEps);   // to the equator
    const TPolar p = KartesischZuPolar(v);
    s.Rektaszension = p.Laenge;
    s.Deklination = p.Breite;
    // The declination's sine and cosine are the ratios of the components to the length.
    const long double kehrwert = 1.0L / v.Betrag;
    const long double sinDelta = v.z * kehrwert;
    const long double cosDelta = std::sqrt(v.x * v.x + v.y * v.y) * kehrwert;
    long double sinTau, cosTau;
    SinusKosinusRasch(s.Sternzeit - s.Rektaszension, sinTau, cosTau);
    static_cast<THorizontOrt&>(s) = HorizontOrt(sinTau, cosTau, sinDelta, cosDelta, sinBreite, cosBreite);
    return s;
}

}  // namespace astro
