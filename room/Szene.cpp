#include "room/Szene.h"

#include "astro/Koordinaten.h"
#include "room/Horizont.h"

namespace raum {

using namespace basis;
using namespace geometrie;
using namespace astro;

namespace {
// Half the film's width and height: the 36 x 24 mm small-picture frame.
constexpr long double HalbeFilmbreite = 0.018L;
constexpr long double HalbeFilmhoehe = 0.012L;
}  // namespace

TSzene SzeneAufbauen(const TAnordnung& a) {
    TSzene s;
    s.Anordnung = a;
    const long double d = a.ZimmerTiefe, w = a.ZimmerBreite, h = a.ZimmerHoehe;

    s.JD = JulDatum(a.Start, a.Uhrzeit) - a.Intervall;
    EkliptikSchiefe(JulJahrhunderte(s.JD), s.Schiefe, s.SinSchiefe, s.CosSchiefe);
    s.SinGeoBreite = std::sin(a.GeoBreite);
    s.CosGeoBreite = std::cos(a.GeoBreite);
    SinusKosinus(a.Abweichung, s.SinAbweichung, s.CosAbweichung);

    s.Kamera = Vektor(0.0L, 0.0L, 0.0L);
    s.HalbeHoehe = h * 0.5L;
    s.HalbeTiefe = d * 0.5L;

    const long double f = a.Brennweite;
    s.Filmebene = Ebene(Vektor(-f, HalbeFilmbreite, HalbeFilmhoehe), Vektor(-f, HalbeFilmbreite, -HalbeFilmhoehe),
                        Vektor(-f, -HalbeFilmbreite, -HalbeFilmhoehe), 0);

    const TVektor kanteTiefe = Vektor(d, 0.0L, 0.0L);
    const TVektor kanteBreite = Vektor(0.0L, w, 0.0L);
    const TVektor kanteHoehe = Vektor(0.0L, 0.0L, h);
    const TVektor himmel = Vektor(d + 1.0L + s.HalbeTiefe, 0.0L, 0.0L);
    s.Himmelsebene = Ebene(Summe(himmel, kanteHoehe), himmel, Summe(himmel, kanteBreite), 0);

    auto& e = s.Ecke;
    e[0] = Vektor(s.HalbeTiefe, -w * 0.5L, -s.HalbeHoehe);
    e[3] = Summe(e[0], kanteBreite);
    e[1] = Summe(e[0], kanteHoehe);
    e[2] = Summe(e[1], kanteBreite);
    e[4] = Summe(e[0], kanteTiefe);
    e[5] = Summe(e[1], kanteTiefe);
    e[6] = Summe(e[2], kanteTiefe);
    e[7] = Summe(e[3], kanteTiefe);
    s.Bodenebene = Ebene(e[3], e[0], e[4], 0);

    const long double xF = s.HalbeTiefe + d;                                // the window wall
    const long double yL = w * 0.5L - a.FensterLinks;                       // the window's left edge
    const long double yR = yL - a.FensterBreite;                            // its right edge
    const long double zO = (-s.HalbeHoehe + a.FensterUnten) + a.FensterHoehe;   // its top
    const long double zU = zO - a.FensterHoehe;                             // its bottom
    s.FensterEcke[0] = Vektor(xF, yL, zO);
    s.FensterEcke[1] = Vektor(xF, yL, zU);
    s.FensterEcke[2] = Vektor(xF, yR, zU);
    s.FensterEcke[3] = Vektor(xF, yR, zU + a.FensterHoehe);
    s.Fensterebene = Ebene(s.FensterEcke[0], s.FensterEcke[1], s.FensterEcke[2], 0);

    if (a.MitSpiegel) {
        // The mirror: its centre ZentrumHoehe above the floor; tilted by SpiegelNeigung about the
        // line along y, its side towards the room (-x) raised for a positive tilt, so that its
        // normal leans towards the window (+x).
        s.Zentrum = Vektor(xF - a.ZentrumAbstand, yL - a.ZentrumRechts, -s.HalbeHoehe + a.ZentrumHoehe);
        long double sinus = 0.0L, kosinus = 1.0L;
        SinusKosinus(a.SpiegelNeigung, sinus, kosinus);
        s.SpiegelNormale = Vektor(sinus, 0.0L, kosinus);
    } else if (a.AufsFenster) {
        s.Zentrum = Vektor(xF - a.ZentrumAbstand, yL - a.ZentrumRechts, -s.HalbeHoehe + a.ZentrumHoehe);
        s.ZentrumFuss = Vektor(xF - a.ZentrumAbstand, yL - a.ZentrumRechts, -s.HalbeHoehe);
    } else {
        s.Zentrum = Vektor(xF - a.ZentrumAbstand, yL - a.ZentrumRechts, -s.HalbeHoehe + a.ZentrumHoehe + a.FensterUnten);
    }

    // Outside the window wall: the opening at the reveal's depth, and the overhang on the wall's
    // outer face over its whole width (y from -w/2 to w/2).
    const long double xA = xF + a.Laibung;
    if (a.Laibung > 0.0L)
        s.Oeffnung = Ebene(Vektor(xA, yL, zO), Vektor(xA, yL, zU), Vektor(xA, yR, zU), 0);
    if (a.VordachTiefe > 0.0L) {
        const long double zV = zO + a.VordachAbstand;
        s.Vordach = Ebene(Vektor(xA, w * 0.5L, zV), Vektor(xA, -w * 0.5L, zV), Vektor(xA + a.VordachTiefe, -w * 0.5L, zV), 0);
    }
    // The side walls at the opening's edges, from the floor's height to the ceiling's.
    if (a.SeitenwandLinks > 0.0L)
        s.SeitenwandLinks = Ebene(Vektor(xA, yL, s.HalbeHoehe), Vektor(xA, yL, -s.HalbeHoehe),
                                  Vektor(xA + a.SeitenwandLinks, yL, -s.HalbeHoehe), 0);
    if (a.SeitenwandRechts > 0.0L)
        s.SeitenwandRechts = Ebene(Vektor(xA, yR, s.HalbeHoehe), Vektor(xA, yR, -s.HalbeHoehe),
                                   Vektor(xA + a.SeitenwandRechts, yR, -s.HalbeHoehe), 0);
    s.MitGegenueber = a.GegenueberHoehe > 0.0L;
    s.GegenueberX = xF + a.GegenueberAbstand;
    s.GegenueberOben = -s.HalbeHoehe + a.GegenueberHoehe;
    s.MitHorizont = a.Horizont != nullptr && UeberDerWaagrechten(*a.Horizont);
    return s;
}

}  // namespace raum
