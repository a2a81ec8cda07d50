#include "Messtag.h"

#include <array>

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
// rectangle has no size, a hit against the plane spanned by the three points that ersatz gives
// (built only then). False when the line runs parallel to the plane.
template <typename TErsatz>
bool Kreuzung(const TStrahl& linie, const TTreffer& treffer, const TEbene& ebene, TErsatz ersatz, TVektor& punkt) {
    if (ebene.Gueltig) {
        if (treffer.Kosinus == 0.0L) return false;
        punkt = treffer.Punkt;
        return true;
    }
    const std::array<TVektor, 3> p = ersatz();
    TTreffer t = treffer;
    Treffer(linie, Ebene(p[0], p[1], p[2], 0), t);
    if (t.Kosinus == 0.0L) return false;
    punkt = t.Punkt;
    return true;
}

// The day into a record that holds the defaults of a new one (fields a path leaves alone stay so).
void Berechne(std::int32_t nummer, long double jd, TMesstag& tag) {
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

    // The line is built where it stays: its direction s is written once, in place (a copy of
    // freshly computed 80-bit values costs more than the arithmetic around it here).
    tag.SonnenLinie.Ursprung = Zentrum;
    tag.SonnenLinie.Gueltig = true;   // Strahl(Zentrum, s): s has the length 1 already
    TVektor& s = tag.SonnenLinie.Richtung;
    if (MitRefraktion) {
        // The Sun where it is seen: the direction of the refracted altitude.
        s = PolarZuKartesisch(TPolar{sonne.R, -(sonne.Azimut - Abweichung), tag.Hoehe});
        Normiere(s);
    } else {
        // The unit vector towards the Sun, turned from the horizontal frame (south, west, zenith)
        // into the room frame: the room axis +x lies at the azimuth Abweichung, and a Sun further
        // west lies towards -y, on the right. This is the direction of azimuth
        // -(Azimut - Abweichung) and altitude Hoehe, without taking sines and cosines again.
        s = TVektor{1.0L, CosAbweichung * sonne.Sued + SinAbweichung * sonne.West,
                    SinAbweichung * sonne.Sued - CosAbweichung * sonne.West, sonne.Zenit};
    }

    Treffer(tag.SonnenLinie, Fensterebene, tag.Fenster);
    const TVektor& obenLinks = FensterEcke[0];
    const TVektor& untenLinks = FensterEcke[1];
    if (AufsFenster) {
        tag.ImRechteck = tag.Fenster.Innen;
        tag.Gekreuzt = Kreuzung(tag.SonnenLinie, tag.Fenster, Fensterebene, [&] {
            return std::array<TVektor, 3>{Summe(untenLinks, Vektor(0, 0, 1)), untenLinks, Summe(untenLinks, Vektor(0, -1, 0))};
        }, tag.Kreuzung);
        tag.Rechts = obenLinks.y - tag.Kreuzung.y;
        tag.Hoch = tag.Kreuzung.z - untenLinks.z;
    } else {
        // The window test only tells whether the mark lies within the window; the line through
        // the mark meets the floor on the far side from the Sun.
        Treffer(tag.SonnenLinie, Bodenebene, tag.Boden);
        tag.ImRechteck = tag.Fenster.Innen && tag.Boden.Innen;
        tag.Gekreuzt = Kreuzung(tag.SonnenLinie, tag.Boden, Bodenebene, [&] {
            return std::array<TVektor, 3>{Summe(Ecke[0], Vektor(0, 1, 0)), Ecke[0], Summe(Ecke[0], Vektor(1, 0, 0))};
        }, tag.Kreuzung);
        tag.Abstand = obenLinks.x - tag.Kreuzung.x;
        tag.Rechts = obenLinks.y - tag.Kreuzung.y;
    }
    if (tag.Gekreuzt) Abbilden(tag.Kreuzung, tag.FilmX, tag.FilmY, tag.ImBild);
    // s points from the room towards the Sun; +x is the room axis out through the window. Along
    // the line the crossing lies at the parameter t: towards the Sun in window mode (t > 0), away
    // from it in floor mode (t < 0), where the light has passed the mark. (The scalar product of
    // Differenz(Kreuzung, Zentrum) with s, without the difference's length.)
    const long double t = ((tag.Kreuzung.x - Zentrum.x) * s.x + (tag.Kreuzung.y - Zentrum.y) * s.y) +
                          (tag.Kreuzung.z - Zentrum.z) * s.z;
    tag.SonneSichtbar = tag.Hoehe > 0.0L && s.x > 0.0L && tag.Gekreuzt && (AufsFenster ? t > 0.0L : t < 0.0L);
    tag.Gefunden = tag.ImRechteck && tag.ImBild && tag.SonneSichtbar;
}

}  // namespace

TMesstag BerechneMesstag(std::int32_t nummer, long double jd) {
    TMesstag tag;
    Berechne(nummer, jd, tag);
    return tag;
}

void BerechneMesstag(std::int32_t nummer, long double jd, TMesstag& tag) {
    tag = TMesstag{};
    Berechne(nummer, jd, tag);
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
