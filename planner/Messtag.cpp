#include "Messtag.h"

#include "Anordnung.h"
#include "Parameter.h"
#include "Refraktion.h"
#include "Sonnenstand.h"
#include "Sonnenstrahl.h"
#include "Szene.h"

namespace planer {

using namespace geometrie;

namespace {

// Where the line crosses the plane of a rectangle: the hit already made against it, or, when the
// rectangle has no size, a hit against the plane spanned by p1, p2, p3 that it lies in. False
// when the line runs parallel to the plane.
bool Kreuzung(const TStrahl& linie, const TTreffer& treffer, const TEbene& ebene, const TVektor& p1, const TVektor& p2,
              const TVektor& p3, TVektor& punkt) {
    TTreffer t = treffer;
    if (!ebene.Gueltig) Treffer(linie, Ebene(p1, p2, p3, 0), t);
    if (t.Kosinus == 0.0L) return false;
    punkt = t.Punkt;
    return true;
}

}  // namespace

TMesstag BerechneMesstag(std::int32_t nummer, long double jd) {
    TMesstag tag;
    tag.Nummer = nummer;
    tag.JD = jd;
    const astro::TSonnenstand sonne =
        astro::Sonnenstand(jd, GeoLaenge, SinGeoBreite, CosGeoBreite, SinSchiefe, CosSchiefe);
    tag.Datum = sonne.Datum;
    tag.Uhrzeit = sonne.Uhrzeit;
    tag.Azimut = sonne.Azimut;
    tag.Hoehe = sonne.Hoehe;
    if (MitRefraktion) {
        tag.Refraktion = astro::Refraktion(sonne.Hoehe, Luftdruck, Temperatur);
        tag.Hoehe = sonne.Hoehe + tag.Refraktion;
    }

    // The azimuth measured from the room axis: a Sun further west lies towards -y, on the right.
    TVektor s = PolarZuKartesisch(TPolar{sonne.R, -(sonne.Azimut - Abweichung), tag.Hoehe});
    Normiere(s);
    tag.SonnenLinie = Strahl(Zentrum, s);

    Treffer(tag.SonnenLinie, Fensterebene, tag.Fenster);
    const TVektor& obenLinks = FensterEcke[0];
    const TVektor& untenLinks = FensterEcke[1];
    if (AufsFenster) {
        tag.ImRechteck = tag.Fenster.Innen;
        tag.Gekreuzt = Kreuzung(tag.SonnenLinie, tag.Fenster, Fensterebene, Summe(untenLinks, Vektor(0, 0, 1)),
                                untenLinks, Summe(untenLinks, Vektor(0, -1, 0)), tag.Kreuzung);
        tag.Rechts = obenLinks.y - tag.Kreuzung.y;
        tag.Hoch = tag.Kreuzung.z - untenLinks.z;
    } else {
        // The window test only tells whether the mark lies within the window; the line through
        // the mark meets the floor on the far side from the Sun.
        Treffer(tag.SonnenLinie, Bodenebene, tag.Boden);
        tag.ImRechteck = tag.Fenster.Innen && tag.Boden.Innen;
        tag.Gekreuzt = Kreuzung(tag.SonnenLinie, tag.Boden, Bodenebene, Summe(Ecke[0], Vektor(0, 1, 0)), Ecke[0],
                                Summe(Ecke[0], Vektor(1, 0, 0)), tag.Kreuzung);
        tag.Abstand = obenLinks.x - tag.Kreuzung.x;
        tag.Rechts = obenLinks.y - tag.Kreuzung.y;
    }
    if (tag.Gekreuzt) Abbilden(tag.Kreuzung, tag.FilmX, tag.FilmY, tag.ImBild);
    // s points from the room towards the Sun; +x is the room axis out through the window. Along
    // the line the crossing lies at the parameter t: towards the Sun in window mode (t > 0), away
    // from it in floor mode (t < 0), where the light has passed the mark.
    const long double t = Skalarprodukt(Differenz(tag.Kreuzung, Zentrum), s);
    tag.SonneSichtbar = tag.Hoehe > 0.0L && s.x > 0.0L && tag.Gekreuzt && (AufsFenster ? t > 0.0L : t < 0.0L);
    tag.Gefunden = tag.ImRechteck && tag.ImBild && tag.SonneSichtbar;
    return tag;
}

void ZaehleTage(std::int32_t& tage, std::int32_t& sichtbar, std::int32_t& gefunden) {
    tage = sichtbar = gefunden = 0;
    const std::int32_t schritt = Intervall < 0 ? -Intervall : Intervall;
    const std::int32_t anzahl = schritt == 0 ? 1 : (366 + schritt - 1) / schritt;
    for (std::int32_t k = 1; k <= anzahl; ++k) {
        const long double jd = JD + static_cast<long double>(k) * Intervall;
        if (!ImKalender(jd)) break;
        const TMesstag tag = BerechneMesstag(k, jd);
        ++tage;
        sichtbar += tag.SonneSichtbar;
        gefunden += tag.Gefunden;
    }
}

void Himmelsort(const TMesstag& tag, long double& x, long double& y) {
    const TStrahl r = StrahlDurch(Zentrum, tag.Kreuzung);
    TTreffer t;
    Treffer(r, Himmelsebene, t);
    bool innen;
    Abbilden(t.Punkt, x, y, innen);
}

}  // namespace planer
