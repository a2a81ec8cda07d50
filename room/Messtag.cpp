#include "room/Messtag.h"

#include <vector>

#include <array>
#include <cmath>

#include "astro/Kalender.h"
#include "astro/Refraktion.h"
#include "astro/Sonnenstand.h"
#include "basis/Numerik.h"
#include "room/Anordnung.h"
#include "room/Horizont.h"
#include "room/Sonnenstrahl.h"

namespace raum {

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

// The distance along the unit direction s from the point p to the point q on its line.
long double Weg(const TVektor& p, const TVektor& q, const TVektor& s) {
    return ((q.x - p.x) * s.x + (q.y - p.y) * s.y) + (q.z - p.z) * s.z;
}

// What shades the point punkt from the Sun in the direction s (a unit vector, s.x and s.z above 0;
// the Sun's altitude hoehe and azimuth azimut, radians). aufScheibe: the point lies on the pane,
// and the reveal, the side walls and the overhang are looked at too. Of everything that stops the
// line from the point towards the Sun, the one nearest the point along it:
//   the reveal, when the line passes outside the wall's outer opening (its edges count as open):
//   the light then leaves through the reveal before the wall's outer face, nearer than anything
//   that stands outside;
//   a side wall or the overhang, when the line meets it (edges included) beyond the point;
//   the house opposite, when the line meets its facade below the top;
//   the horizon profile, when the Sun stands below it: it lies farther than anything else.
TSchatten Beschattung(const TSzene& szene, const TVektor& punkt, const TVektor& s, bool aufScheibe, long double hoehe,
                      long double azimut) {
    TSchatten schatten = TSchatten::Keiner;
    long double naechster = 0.0L;
    const auto nimm = [&](TSchatten art, long double weg) {
        if (schatten == TSchatten::Keiner || weg < naechster) {
            schatten = art;
            naechster = weg;
        }
    };
    if (aufScheibe) {
        TStrahl linie;
        linie.Ursprung = punkt;
        linie.Richtung = s;
        linie.Gueltig = true;
        TTreffer t;
        if (szene.Oeffnung.Gueltig) {
            Treffer(linie, szene.Oeffnung, t);
            if (!t.Innen) return TSchatten::Laibung;
        }
        // A hit behind the point is where the line comes from, not where it goes.
        for (const TEbene* wand : {&szene.SeitenwandLinks, &szene.SeitenwandRechts}) {
            if (!wand->Gueltig) continue;
            Treffer(linie, *wand, t);
            if (!t.Innen) continue;
            if (const long double weg = Weg(punkt, t.Punkt, s); weg > 0.0L) nimm(TSchatten::Seitenwand, weg);
        }
        if (szene.Vordach.Gueltig) {
            Treffer(linie, szene.Vordach, t);
            if (t.Innen) nimm(TSchatten::Vordach, Weg(punkt, t.Punkt, s));
        }
    }
    if (szene.MitGegenueber) {
        const long double weg = (szene.GegenueberX - punkt.x) / s.x;
        if (punkt.z + weg * s.z < szene.GegenueberOben) nimm(TSchatten::Gegenueber, weg);
    }
    if (schatten == TSchatten::Keiner && szene.MitHorizont && hoehe < Horizonthoehe(*szene.Anordnung.Horizont, azimut))
        return TSchatten::Horizont;
    return schatten;
}

// Floor mode: where the light through the mark (the line's origin, on the pane) first meets the
// room's box, for a Sun above the horizon and in front of the window wall (s.x > 0). On the
// floor when the floor rectangle holds the crossing, which is then the point; otherwise the
// light leaves the room's floor area first through a wall, and of the walls it travels towards
// (left for s.y < 0, right for s.y > 0, the back wall always) the one met first takes it. The
// point's coordinate across its wall is set to the wall's own.
TFlaeche Lichtpunkt(const TSzene& szene, TMesstag& tag) {
    const TVektor& m = tag.SonnenLinie.Ursprung;
    const TVektor& s = tag.SonnenLinie.Richtung;
    const TVektor& ecke = szene.Ecke[0];           // opposite wall, right, floor
    const long double links = szene.Ecke[3].y;     // the left wall's y
    if (tag.Boden.Innen && tag.Gekreuzt) {
        tag.Licht = tag.Kreuzung;
        tag.LichtRechts = tag.Rechts;
        tag.LichtTief = tag.Abstand;
        tag.LichtHoch = 0.0L;
        tag.LichtFilmX = tag.FilmX;
        tag.LichtFilmY = tag.FilmY;
        tag.LichtImBild = tag.ImBild;
        return TFlaeche::Boden;
    }
    long double weg = 0.0L;
    const TFlaeche wand = ErsteWand(m, s, links, ecke.y, ecke.x, weg);
    const long double x = wand == TFlaeche::Rueckwand ? ecke.x : m.x - weg * s.x;
    const long double y = wand == TFlaeche::WandLinks ? links : wand == TFlaeche::WandRechts ? ecke.y : m.y - weg * s.y;
    const long double z = m.z - weg * s.z;
    tag.Licht = Vektor(x, y, z);
    tag.LichtRechts = szene.FensterEcke[0].y - y;
    tag.LichtTief = szene.FensterEcke[0].x - x;
    tag.LichtHoch = z - ecke.z;
    Abbilden(szene, tag.Licht, tag.LichtFilmX, tag.LichtFilmY, tag.LichtImBild);
    return wand;
}

// Mirror mode: where the light reflected from the mirror (the line's origin) first meets the
// room's box, of the faces it travels towards the one met first (on a tie the window wall or the
// back wall before a side wall, a side wall before the ceiling or the floor). The point's
// coordinate across its face is set to the face's own. Keine when it meets the window wall within
// the window's rectangle (edges included): the light leaves through the pane.
TFlaeche Spiegellicht(const TSzene& szene, TMesstag& tag) {
    const TVektor& m = tag.Spiegelstrahl.Ursprung;
    const TVektor& d = tag.Spiegelstrahl.Richtung;
    const TVektor& ecke = szene.Ecke[0];              // opposite wall, right, floor
    const long double xF = szene.FensterEcke[0].x;    // the window wall
    const long double links = szene.Ecke[3].y;        // the left wall's y
    TFlaeche flaeche = TFlaeche::Keine;
    long double weg = 0.0L;
    const auto nimm = [&](TFlaeche f, long double w) {
        if (flaeche == TFlaeche::Keine || w < weg) {
            flaeche = f;
            weg = w;
        }
    };
    if (d.x > 0.0L) nimm(TFlaeche::Fensterwand, (xF - m.x) / d.x);
    if (d.x < 0.0L) nimm(TFlaeche::Rueckwand, (ecke.x - m.x) / d.x);
    if (d.y > 0.0L) nimm(TFlaeche::WandLinks, (links - m.y) / d.y);
    if (d.y < 0.0L) nimm(TFlaeche::WandRechts, (ecke.y - m.y) / d.y);
    if (d.z > 0.0L) nimm(TFlaeche::Decke, (szene.HalbeHoehe - m.z) / d.z);
    if (d.z < 0.0L) nimm(TFlaeche::Boden, (ecke.z - m.z) / d.z);
    if (flaeche == TFlaeche::Decke && tag.Gekreuzt) {
        // The crossing with the ceiling's plane is this point.
        tag.Licht = tag.Kreuzung;
        tag.LichtRechts = tag.Rechts;
        tag.LichtTief = tag.Abstand;
        tag.LichtHoch = szene.Anordnung.ZimmerHoehe;
        tag.LichtFilmX = tag.FilmX;
        tag.LichtFilmY = tag.FilmY;
        tag.LichtImBild = tag.ImBild;
        return flaeche;
    }
    const long double x = flaeche == TFlaeche::Fensterwand ? xF : flaeche == TFlaeche::Rueckwand ? ecke.x : m.x + weg * d.x;
    const long double y = flaeche == TFlaeche::WandLinks ? links : flaeche == TFlaeche::WandRechts ? ecke.y : m.y + weg * d.y;
    const long double z = flaeche == TFlaeche::Decke ? szene.HalbeHoehe : flaeche == TFlaeche::Boden ? ecke.z : m.z + weg * d.z;
    tag.Licht = Vektor(x, y, z);
    tag.LichtRechts = szene.FensterEcke[0].y - y;
    tag.LichtTief = xF - x;
    tag.LichtHoch = z - ecke.z;
    Abbilden(szene, tag.Licht, tag.LichtFilmX, tag.LichtFilmY, tag.LichtImBild);
    if (flaeche == TFlaeche::Fensterwand && y <= szene.FensterEcke[0].y && y >= szene.FensterEcke[2].y &&
        z <= szene.FensterEcke[0].z && z >= szene.FensterEcke[1].z)
        return TFlaeche::Keine;
    return flaeche;
}

// Mirror mode: the rest of the day, for a record whose Sun line (from the mirror) is built and met
// with the window rectangle.
void Spiegeltag(const TSzene& szene, TMesstag& tag) {
    const TVektor& m = szene.Zentrum;
    const TVektor& s = tag.SonnenLinie.Richtung;
    const TVektor& n = szene.SpiegelNormale;
    const long double sn = (s.x * n.x + s.y * n.y) + s.z * n.z;
    tag.Spiegelstrahl = Spiegelstrahl(szene, tag.SonnenLinie);
    const TVektor& d = tag.Spiegelstrahl.Richtung;
    // The crossing with the ceiling's plane, measured as on the floor.
    if (tag.Spiegelstrahl.Gueltig && d.z != 0.0L) {
        const long double weg = (szene.HalbeHoehe - m.z) / d.z;
        tag.Gekreuzt = true;
        tag.Kreuzung = Vektor(m.x + weg * d.x, m.y + weg * d.y, szene.HalbeHoehe);
        tag.Abstand = szene.FensterEcke[0].x - tag.Kreuzung.x;
        tag.Rechts = szene.FensterEcke[0].y - tag.Kreuzung.y;
        Abbilden(szene, tag.Kreuzung, tag.FilmX, tag.FilmY, tag.ImBild);
    }
    // The Sun reaches the mirror's upper face through the pane: above the horizon, its line from
    // the mirror towards it through the window's rectangle (which lies before the mirror only
    // for a Sun in front of the wall), above the mirror's plane.
    const bool frei = tag.Hoehe > 0.0L && s.x > 0.0L && tag.Fenster.Innen && sn > 0.0L && tag.Spiegelstrahl.Gueltig;
    TFlaeche ziel = TFlaeche::Keine;
    if (frei) {
        tag.MitLicht = true;
        ziel = Spiegellicht(szene, tag);
    }
    tag.ImRechteck = ziel != TFlaeche::Keine;
    // The line from the mirror passes the pane at the crossing Fenster.Punkt: every shade of the
    // window counts there, as for a point on the pane in the other modes.
    const bool amFenster = szene.Vordach.Gueltig || szene.Oeffnung.Gueltig || szene.SeitenwandLinks.Gueltig ||
                           szene.SeitenwandRechts.Gueltig;
    if (frei && (amFenster || szene.MitGegenueber || szene.MitHorizont))
        tag.Schatten = Beschattung(szene, tag.Fenster.Punkt, s, true, tag.Hoehe, tag.Azimut);
    tag.SonneSichtbar = frei && tag.Schatten == TSchatten::Keiner;
    if (tag.SonneSichtbar) tag.Flaeche = ziel;
    tag.Gefunden = tag.Flaeche != TFlaeche::Keine && tag.LichtImBild;
}

// The line through the centre or mark towards the Sun seen at altitude hoehe (the Sun's own, or
// raised by the refraction). It is built where it stays: its direction s is written once, in
// place (a copy of freshly computed 80-bit values costs more than the arithmetic around it here).
void Linie(const TSzene& szene, const astro::TSonnenstand& sonne, long double hoehe, TStrahl& linie) {
    const TAnordnung& a = szene.Anordnung;
    linie.Ursprung = szene.Zentrum;
    linie.Gueltig = true;   // Strahl(Zentrum, s): s has the length 1 already
    TVektor& s = linie.Richtung;
    if (a.MitRefraktion) {
        // The Sun where it is seen: the direction of the refracted altitude.
        s = PolarZuKartesisch(TPolar{sonne.R, -(sonne.Azimut - a.Abweichung), hoehe});
        Normiere(s);
    } else {
        // The unit vector towards the Sun, turned from the horizontal frame (south, west, zenith)
        // into the room frame: the room axis +x lies at the azimuth Abweichung, and a Sun further
        // west lies towards -y, on the right. This is the direction of azimuth
        // -(Azimut - Abweichung) and altitude Hoehe, without taking sines and cosines again.
        s = TVektor{1.0L, szene.CosAbweichung * sonne.Sued + szene.SinAbweichung * sonne.West,
                    szene.SinAbweichung * sonne.Sued - szene.CosAbweichung * sonne.West, sonne.Zenit};
    }
}

// The day into a record that holds the defaults of a new one (fields a path leaves alone stay so),
// with the Sun of its instant.
void Berechne(const TSzene& szene, std::int32_t nummer, long double jd, const astro::TSonnenstand& sonne,
              TMesstag& tag) {
    const TAnordnung& a = szene.Anordnung;
    const TVektor& zentrum = szene.Zentrum;
    tag.Nummer = nummer;
    tag.JD = jd;
    tag.Datum = sonne.Datum;
    tag.Uhrzeit = sonne.Uhrzeit;
    tag.Azimut = sonne.Azimut;
    tag.Hoehe = sonne.Hoehe;
    if (a.MitRefraktion) {
        tag.Refraktion = astro::Refraktion(sonne.Hoehe, a.Luftdruck, a.Temperatur);
        tag.Hoehe = sonne.Hoehe + tag.Refraktion;
    }

    Linie(szene, sonne, tag.Hoehe, tag.SonnenLinie);
    const TVektor& s = tag.SonnenLinie.Richtung;

    Treffer(tag.SonnenLinie, szene.Fensterebene, tag.Fenster);
    if (a.MitSpiegel) {
        Spiegeltag(szene, tag);
        return;
    }
    const TVektor& obenLinks = szene.FensterEcke[0];
    const TVektor& untenLinks = szene.FensterEcke[1];
    if (a.AufsFenster) {
        tag.ImRechteck = tag.Fenster.Innen;
        tag.Gekreuzt = Kreuzung(tag.SonnenLinie, tag.Fenster, szene.Fensterebene, [&] {
            return std::array<TVektor, 3>{Summe(untenLinks, Vektor(0, 0, 1)), untenLinks, Summe(untenLinks, Vektor(0, -1, 0))};
        }, tag.Kreuzung);
        tag.Rechts = obenLinks.y - tag.Kreuzung.y;
        tag.Hoch = tag.Kreuzung.z - untenLinks.z;
    } else {
        // The window test only tells whether the mark lies within the window; the line through
        // the mark meets the floor on the far side from the Sun.
        Treffer(tag.SonnenLinie, szene.Bodenebene, tag.Boden);
        tag.ImRechteck = tag.Fenster.Innen && tag.Boden.Innen;
        const TVektor& ecke = szene.Ecke[0];
        tag.Gekreuzt = Kreuzung(tag.SonnenLinie, tag.Boden, szene.Bodenebene, [&] {
            return std::array<TVektor, 3>{Summe(ecke, Vektor(0, 1, 0)), ecke, Summe(ecke, Vektor(1, 0, 0))};
        }, tag.Kreuzung);
        tag.Abstand = obenLinks.x - tag.Kreuzung.x;
        tag.Rechts = obenLinks.y - tag.Kreuzung.y;
    }
    if (tag.Gekreuzt) Abbilden(szene, tag.Kreuzung, tag.FilmX, tag.FilmY, tag.ImBild);
    // s points from the room towards the Sun; +x is the room axis out through the window. Along
    // the line the crossing lies at the parameter t: towards the Sun in window mode (t > 0), away
    // from it in floor mode (t < 0), where the light has passed the mark. (The scalar product of
    // Differenz(Kreuzung, Zentrum) with s, without the difference's length.)
    const long double t = ((tag.Kreuzung.x - zentrum.x) * s.x + (tag.Kreuzung.y - zentrum.y) * s.y) +
                          (tag.Kreuzung.z - zentrum.z) * s.z;
    const bool frei = tag.Hoehe > 0.0L && s.x > 0.0L && tag.Gekreuzt && (a.AufsFenster ? t > 0.0L : t < 0.0L);

    // The light in the room, and the surface it lies on.
    TFlaeche ziel = TFlaeche::Keine;
    if (a.AufsFenster) {
        if (tag.Gekreuzt) {
            tag.MitLicht = true;
            tag.Licht = tag.Kreuzung;
            tag.LichtRechts = tag.Rechts;
            tag.LichtTief = 0.0L;   // the crossing lies in the pane's plane
            tag.LichtHoch = tag.Kreuzung.z - szene.Ecke[0].z;
            tag.LichtFilmX = tag.FilmX;
            tag.LichtFilmY = tag.FilmY;
            tag.LichtImBild = tag.ImBild;
        }
        if (tag.ImRechteck) ziel = TFlaeche::Scheibe;
    } else if (tag.Fenster.Innen && tag.Hoehe > 0.0L && s.x > 0.0L && s.z > 0.0L) {
        tag.MitLicht = true;
        ziel = Lichtpunkt(szene, tag);
    }
    // A point the Sun would reach: is it shaded? The light passes the pane at the crossing
    // (window mode) or at the mark (floor mode); where that lies on the pane (a surface to light),
    // the window's own shades count too.
    const bool amFenster = ziel != TFlaeche::Keine && (szene.Vordach.Gueltig || szene.Oeffnung.Gueltig ||
                                                       szene.SeitenwandLinks.Gueltig || szene.SeitenwandRechts.Gueltig);
    if (frei && (amFenster || szene.MitGegenueber || szene.MitHorizont))
        tag.Schatten = Beschattung(szene, a.AufsFenster ? tag.Kreuzung : zentrum, s, ziel != TFlaeche::Keine, tag.Hoehe,
                                   tag.Azimut);
    tag.SonneSichtbar = frei && tag.Schatten == TSchatten::Keiner;
    if (tag.SonneSichtbar) tag.Flaeche = ziel;
    tag.Gefunden = tag.Flaeche != TFlaeche::Keine && tag.LichtImBild;
}

}  // namespace

TFlaeche ErsteWand(const TVektor& m, const TVektor& s, long double links, long double rechts, long double hinten,
                   long double& weg) {
    // The light runs along -s: the parameter at which it reaches each wall's plane. A side wall
    // takes it only when it comes there strictly first.
    TFlaeche wand = TFlaeche::Rueckwand;
    weg = (m.x - hinten) / s.x;
    if (s.y < 0.0L && (links - m.y) / -s.y < weg) {
        wand = TFlaeche::WandLinks;
        weg = (links - m.y) / -s.y;
    } else if (s.y > 0.0L && (m.y - rechts) / s.y < weg) {
        wand = TFlaeche::WandRechts;
        weg = (m.y - rechts) / s.y;
    }
    return wand;
}

astro::TSonnenstand Messsonne(const TSzene& szene, long double jd) {
    return astro::Sonnenstand(jd, szene.Anordnung.GeoLaenge, szene.SinGeoBreite, szene.CosGeoBreite, szene.SinSchiefe,
                              szene.CosSchiefe);
}

TMesstag BerechneMesstag(const TSzene& szene, std::int32_t nummer, long double jd) {
    TMesstag tag;
    Berechne(szene, nummer, jd, Messsonne(szene, jd), tag);
    return tag;
}

void BerechneMesstag(const TSzene& szene, std::int32_t nummer, long double jd, TMesstag& tag) {
    tag = TMesstag{};
    Berechne(szene, nummer, jd, Messsonne(szene, jd), tag);
}

void BerechneMesstag(const TSzene& szene, std::int32_t nummer, long double jd, const astro::TSonnenstand& sonne,
                     TMesstag& tag) {
    tag = TMesstag{};
    Berechne(szene, nummer, jd, sonne, tag);
}

TStrahl Spiegelstrahl(const TSzene& szene, const TStrahl& linie) {
    const TVektor& s = linie.Richtung;
    const TVektor& n = szene.SpiegelNormale;
    // The light travels along d = -s; reflected, d' = d - 2 (d . n) n = 2 (s . n) n - s.
    const long double sn = (s.x * n.x + s.y * n.y) + s.z * n.z;
    return Strahl(linie.Ursprung, Vektor(2.0L * sn * n.x - s.x, 2.0L * sn * n.y - s.y, 2.0L * sn * n.z - s.z));
}

void Sonnenlinie(const TSzene& szene, const astro::TSonnenstand& sonne, TStrahl& linie) {
    const TAnordnung& a = szene.Anordnung;
    const long double hoehe =
        a.MitRefraktion ? sonne.Hoehe + astro::Refraktion(sonne.Hoehe, a.Luftdruck, a.Temperatur) : sonne.Hoehe;
    Linie(szene, sonne, hoehe, linie);
}

TReihe Reihenanfang(const TSzene& szene) {
    TReihe reihe;
    reihe.JD = szene.JD;
    return reihe;
}

void NaechsterMesstag(const TSzene& szene, TReihe& reihe) {
    reihe.JD = reihe.JD + szene.Anordnung.Intervall;
    BerechneMesstag(szene, reihe.Tag.Nummer + 1, reihe.JD, reihe.Tag);
}

std::int32_t TageImErstenJahr(const TAnordnung& a) {
    const std::int32_t intervall = a.Intervall;
    const std::int32_t schritt = intervall < 0 ? -intervall : intervall;
    // The days from the start to its date a year later (a year earlier for a series that goes
    // back): 365, 366 across a 29 February, fewer across the calendar reform. A 29 February
    // start's date in a common year is the 1 March the day count rolls over to.
    astro::TDatum ziel = a.Start;
    ziel.Jahr += intervall < 0 ? -1 : 1;
    const std::int32_t laenge = static_cast<std::int32_t>(
        basis::Ganzzahl(basis::Gerundet(std::fabs(astro::JulDatum(ziel, 12.00L) - astro::JulDatum(a.Start, 12.00L)))));
    return schritt == 0 ? 1 : (laenge + schritt - 1) / schritt;
}

std::vector<TMesstag> ErstesJahr(const TSzene& szene) {
    std::vector<TMesstag> tage;
    const std::int32_t intervall = szene.Anordnung.Intervall;
    const std::int32_t anzahl = TageImErstenJahr(szene.Anordnung);
    for (std::int32_t k = 1; k <= anzahl; ++k) {
        const long double jd = szene.JD + static_cast<long double>(k) * intervall;
        if (!ImKalender(jd)) break;
        tage.push_back(BerechneMesstag(szene, k, jd));
    }
    return tage;
}

void ZaehleTage(const TSzene& szene, std::int32_t& tage, std::int32_t& sichtbar, std::int32_t& gefunden,
                std::int32_t& beschattet) {
    tage = sichtbar = gefunden = beschattet = 0;
    for (const TMesstag& tag : ErstesJahr(szene)) {
        ++tage;
        sichtbar += tag.SonneSichtbar;
        gefunden += tag.Gefunden;
        beschattet += tag.Schatten != TSchatten::Keiner;
    }
}

void Himmelsort(const TSzene& szene, const TMesstag& tag, long double& x, long double& y) {
    const TStrahl r = StrahlDurch(szene.Zentrum, tag.Kreuzung);
    TTreffer t;
    Treffer(r, szene.Himmelsebene, t);
    bool innen;
    Abbilden(szene, t.Punkt, x, y, innen);
}

}  // namespace raum
