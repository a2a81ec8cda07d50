/*
 * Turns the parameter set into the planner's geometry: a single function fills the globals defined
 * here, which other code then reads. Everything is plain arithmetic in the camera frame, and the
 * steps build on each other: the JD comes before the obliquity, the half sizes before the corners,
 * the corners before the floor, and the window's edges before the window plane and the projection
 * centre. The start values of the globals describe no room, so SzeneAufbauen has to run before
 * they are used.
 */
#include "Szene.h"

#include "Koordinaten.h"
#include "Parameter.h"
#include "Sonnenstrahl.h"

namespace planer {

using namespace basis;
using namespace geometrie;
using namespace astro;


long double HalbeTiefe = 0.0L;
long double HalbeHoehe = 0.0L;
TVektor Kamera;
std::array<TVektor, 8> Ecke;
std::array<TVektor, 4> FensterEcke;
TVektor Zentrum;
TVektor ZentrumFuss;
TEbene Filmebene;
TEbene Bodenebene;
TEbene Fensterebene;
TEbene Himmelsebene;
long double Schiefe = 0.0L, SinSchiefe = 0.0L, CosSchiefe = 1.0L;
long double SinAbweichung = 0.0L, CosAbweichung = 1.0L;

namespace {
// Half the film's width and height: the 36 x 24 mm small-picture frame.
constexpr long double HalbeFilmbreite = 0.018L;
constexpr long double HalbeFilmhoehe = 0.012L;
}  // namespace

void SzeneAufbauen() {
    const long double d = ZimmerTiefe, w = ZimmerBreite, h = ZimmerHoehe;

    // Converts the global in place, 30 mm to 0.03 m. A second call without a fresh value in
    // millimetres would shrink it again to 0.00003.
    Brennweite = Brennweite * 0.001L;
    JD = JulDatum(Start, Uhrzeit) - Intervall;
    Messtag = TMesstag{};   // the series starts anew: the first step is day 1
    EkliptikSchiefe(JulJahrhunderte(JD), Schiefe, SinSchiefe, CosSchiefe);
    SinusKosinus(Abweichung, SinAbweichung, CosAbweichung);

    Kamera = Vektor(0.0L, 0.0L, 0.0L);
    HalbeHoehe = h * 0.5L;
    HalbeTiefe = d * 0.5L;

    const long double f = Brennweite;
    // The order of the three corners decides which way the normal points, here -x, away from the
    // room.
    Filmebene = Ebene(Vektor(-f, HalbeFilmbreite, HalbeFilmhoehe), Vektor(-f, HalbeFilmbreite, -HalbeFilmhoehe),
                      Vektor(-f, -HalbeFilmbreite, -HalbeFilmhoehe), 0);

    const TVektor kanteTiefe = Vektor(d, 0.0L, 0.0L);
    const TVektor kanteBreite = Vektor(0.0L, w, 0.0L);
    const TVektor kanteHoehe = Vektor(0.0L, 0.0L, h);
    // With d = 7 this gives x = 7 + 1 + 3.5 = 11.5. The rectangle starts at y = 0 and z = 0, so
    // its middle lies off the room axis.
    const TVektor himmel = Vektor(d + 1.0L + HalbeTiefe, 0.0L, 0.0L);
    Himmelsebene = Ebene(Summe(himmel, kanteHoehe), himmel, Summe(himmel, kanteBreite), 0);

    // Corner 0 carries all the others: 1 and 3 are one edge away, 2 builds on 1, and 4 to 7 are 0
    // to 3 moved by the depth.
    Ecke[0] = Vektor(HalbeTiefe, -w * 0.5L, -HalbeHoehe);
    Ecke[3] = Summe(Ecke[0], kanteBreite);
    Ecke[1] = Summe(Ecke[0], kanteHoehe);
    Ecke[2] = Summe(Ecke[1], kanteBreite);
    Ecke[4] = Summe(Ecke[0], kanteTiefe);
    Ecke[5] = Summe(Ecke[1], kanteTiefe);
    Ecke[6] = Summe(Ecke[2], kanteTiefe);
    Ecke[7] = Summe(Ecke[3], kanteTiefe);
    Bodenebene = Ebene(Ecke[3], Ecke[0], Ecke[4], 0);

    const long double xF = HalbeTiefe + d;                              // the window wall
    // FensterLinks counts from the left wall, where y = w/2, towards the right, so it is
    // subtracted: 1.54 - 0.86 = 0.68.
    const long double yL = w * 0.5L - FensterLinks;                     // the window's left edge
    const long double yR = yL - FensterBreite;                          // its right edge
    const long double zO = (-HalbeHoehe + FensterUnten) + FensterHoehe; // its top
    const long double zU = zO - FensterHoehe;                           // its bottom
    FensterEcke[0] = Vektor(xF, yL, zO);
    FensterEcke[1] = Vektor(xF, yL, zU);
    FensterEcke[2] = Vektor(xF, yR, zU);
    FensterEcke[3] = Vektor(xF, yR, zU + FensterHoehe);
    Fensterebene = Ebene(FensterEcke[0], FensterEcke[1], FensterEcke[2], 0);

    if (AufsFenster) {
        Zentrum = Vektor(xF - ZentrumAbstand, yL - ZentrumRechts, -HalbeHoehe + ZentrumHoehe);
        ZentrumFuss = Vektor(xF - ZentrumAbstand, yL - ZentrumRechts, -HalbeHoehe);
    } else {
        // The centre lies in the window plane only while ZentrumAbstand is 0. ZentrumFuss keeps
        // its former value here.
        Zentrum = Vektor(xF - ZentrumAbstand, yL - ZentrumRechts, -HalbeHoehe + ZentrumHoehe + FensterUnten);
    }
}

}  // namespace planer
