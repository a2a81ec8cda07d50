#include "Sonnenstrahl.h"

#include "Kalender.h"
#include "Koordinaten.h"
#include "Parameter.h"
#include "Sonne.h"
#include "Szene.h"

TTreffer SonnenTreffer;
long double SonnenAzimut = 0.0L;
long double SonnenHoehe = 0.0L;
TStrahl SonnenLinie;

void Abbilden(TVektor p, long double& x, long double& y, bool& innen) {
    const TStrahl s = Strahl(Kamera, p);
    TTreffer t;
    Treffer(s, Filmebene, t);
    // The film lies behind the pinhole: the two sign changes set the picture upright and unmirrored.
    x = -t.u;
    y = -t.v;
    innen = t.Innen;
}

void Sonnenpunkt(long double jd, long double& x, long double& y, bool& gefunden) {
    KalDatum(Start, Uhrzeit, jd);
    const long double theta = Sternzeit(Start, Uhrzeit, GeoLaenge);
    const long double T = JulJahrhunderte(jd);
    long double L, B, R;
    SUN200(T, L, B, R);
    TPolar p{R, L, B};
    TVektor v = PolarZuKartesisch(p);                // ecliptic rectangular coordinates
    Drehe(v.y, v.z, SinSchiefe, CosSchiefe);         // to the equator
    p = KartesischZuPolar(v);                        // right ascension and declination
    AequatorZuHorizont(p.Laenge, p.Breite, SinGeoBreite, CosGeoBreite, theta);
    SonnenAzimut = p.Laenge;
    SonnenHoehe = p.Breite;

    // Azimut measured from the room axis; a Sun further west lies towards -y, on the right.
    p.Laenge = -(p.Laenge - Abweichung);
    TVektor s = PolarZuKartesisch(p);
    Normiere(s);
    SonnenLinie = Strahl(Zentrum, s);

    Treffer(SonnenLinie, Fensterebene, SonnenTreffer);
    gefunden = SonnenTreffer.Innen;
    // In floor mode the window test only tells whether the mark lies within the window; the line
    // through the mark then meets the floor on the far side from the Sun.
    if (gefunden && !AufsFenster) {
        Treffer(SonnenLinie, Bodenebene, SonnenTreffer);
        gefunden = SonnenTreffer.Innen;
    }
    if (gefunden) {
        long double filmX, filmY;
        Abbilden(SonnenTreffer.Punkt, filmX, filmY, gefunden);
        if (gefunden) {
            x = filmX;
            y = filmY;
        }
    }
}
