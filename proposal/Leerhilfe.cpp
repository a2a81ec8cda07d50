#include "proposal/Leerhilfe.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <limits>
#include <vector>

#include "basis/Numerik.h"
#include "room/Format.h"
#include "room/Messreihe.h"
#include "room/Messtag.h"

namespace vorschlag {

using namespace raum;

namespace {

// How far a point lies outside an interval [0, laenge]: negative before it, positive beyond it,
// 0 within.
long double Ausserhalb(long double wert, long double anfang, long double ende) {
    if (wert < anfang) return wert - anfang;
    if (wert > ende) return wert - ende;
    return 0.0L;
}

// "0,42 m über und 0,1 m links neben ihr": where a point lies beside a rectangle, from its
// overshoots across (quer, negative left) and along (laengs, negative below or before).
std::string Lage(long double quer, long double laengs, const char* vor, const char* hinter, const char* ihr) {
    std::string text;
    if (laengs != 0.0L) text = Zahltext(std::fabs(laengs)) + " m " + (laengs > 0.0L ? hinter : vor);
    if (quer != 0.0L) {
        if (!text.empty()) text += " und ";
        text += Zahltext(std::fabs(quer)) + (quer < 0.0L ? " m links" : " m rechts");
    }
    return text + " " + ihr;
}

// The shades of the days: what they are named in the band, nearest the pane first.
constexpr std::size_t AnzahlSchatten = static_cast<std::size_t>(TSchatten::Horizont) + 1;
constexpr TSchatten Schattenfolge[] = {TSchatten::Laibung, TSchatten::Seitenwand, TSchatten::Vordach,
                                       TSchatten::Gegenueber, TSchatten::Horizont};
static_assert(std::size(Schattenfolge) == AnzahlSchatten - 1, "every shade but Keiner once");

// The sentence of a series in the shade, anfang ("... liegt sie im Schatten") and what shades it
// (tage: the days of each shade, some of them more than 0): "der Laibung." for one, "von
// Laibung und Vordach." for more. Where the names of all make the sentence longer than a line of
// the band holds (100 characters, ausgaben::Meldungszeichen), the one of most days alone (the
// nearer on a tie): ", meist des Vordachs.", and where even that is too long, none.
std::string Schattensatz(const std::string& anfang, const std::array<std::int32_t, AnzahlSchatten>& tage) {
    std::vector<TSchatten> welche;
    TSchatten meist = TSchatten::Keiner;
    for (const TSchatten s : Schattenfolge) {
        const std::int32_t n = tage[static_cast<std::size_t>(s)];
        if (n == 0) continue;
        welche.push_back(s);
        if (meist == TSchatten::Keiner || n > tage[static_cast<std::size_t>(meist)]) meist = s;
    }
    std::string namen;
    for (std::size_t i = 0; i < welche.size(); ++i)
        namen += std::string(i == 0 ? "" : i + 1 == welche.size() ? " und " : ", ") + Schattenname(welche[i]);
    constexpr std::size_t Zeile = 100;   // characters
    const std::string alle = anfang + " " + (welche.size() == 1 ? std::string(SchattenGenitiv(welche[0])) : "von " + namen) + ".";
    if (alle.size() <= Zeile) return alle;
    const std::string einer = anfang + ", meist " + SchattenGenitiv(meist) + ".";
    return einer.size() <= Zeile ? einer : anfang + ".";
}

// On whole centimetres, as a person measures it.
long double Zentimeter(long double meter) { return std::round(meter * 100.0L) / 100.0L; }

}  // namespace

std::string Vorschlagstext(const TVorschlag& v, bool aufsFenster) {
    const std::string uhr = Uhrzeittext(v.Uhrzeit) + " MEZ, ";
    if (aufsFenster)
        return uhr + "Zentrum " + Zahltext(v.ZentrumAbstand) + " m ins Zimmer, " + Seitentext(v.ZentrumRechts) + ", " +
               Zahltext(v.ZentrumHoehe) + " m \xFC" "ber dem Boden";
    return uhr + "Marke " + Zahltext(v.ZentrumHoehe) + " m \xFC" "ber der Unterkante";
}

bool SucheVorschlag(const TSzene& szene, TVorschlag& vorschlag) {
    if (szene.Anordnung.MitSpiegel) return false;   // the search places a centre or a mark, no mirror
    std::int32_t tage = 0, sichtbar = 0, gefunden = 0, beschattet = 0;
    ZaehleTage(szene, tage, sichtbar, gefunden, beschattet);
    if (tage == 0) return false;
    TAnordnung suche = szene.Anordnung;
    const std::int32_t dichte = (tage + HoechstensSuchtage - 1) / HoechstensSuchtage;
    suche.Intervall = szene.Anordnung.Intervall * dichte;
    const std::vector<TVorschlag> vorschlaege = Vorschlaege(suche, (tage + dichte - 1) / dichte);
    if (vorschlaege.empty()) return false;
    vorschlag = vorschlaege.front();
    return true;
}

namespace {

// Mirror mode: why no day gets its spot, the first step on the light's way that no day passes.
// The days of ErstesJahr, none of which has its dot.
std::string Spiegelgrund(const TSzene& szene) {
    const TAnordnung& a = szene.Anordnung;
    std::int32_t tage = 0, ueberHorizont = 0, vorn = 0, durch = 0, frei = 0, beschattet = 0, sichtbar = 0, markiert = 0;
    std::array<std::int32_t, AnzahlSchatten> schatten{};
    long double naechster = std::numeric_limits<long double>::infinity(), quer = 0.0L, laengs = 0.0L;
    for (const TMesstag& tag : ErstesJahr(szene)) {
        const geometrie::TVektor& s = tag.SonnenLinie.Richtung;
        ++tage;
        ++schatten[static_cast<std::size_t>(tag.Schatten)];
        beschattet += tag.Schatten != TSchatten::Keiner;
        sichtbar += tag.SonneSichtbar;
        markiert += Markiert(tag);
        if (!(tag.Hoehe > 0.0L)) continue;
        ++ueberHorizont;
        if (!(s.x > 0.0L)) continue;
        ++vorn;
        if (!tag.Fenster.Innen) {
            // Where the line from the mirror to the Sun crosses the window wall beside the pane.
            const long double rechts = szene.FensterEcke[0].y - tag.Fenster.Punkt.y;
            const long double hoch = tag.Fenster.Punkt.z - szene.FensterEcke[1].z;
            const long double q = Ausserhalb(rechts, 0.0L, a.FensterBreite), l = Ausserhalb(hoch, 0.0L, a.FensterHoehe);
            if (std::hypot(q, l) < naechster) {
                naechster = std::hypot(q, l);
                quer = Zentimeter(q);
                laengs = Zentimeter(l);
            }
            continue;
        }
        ++durch;
        frei += tag.MitLicht;
    }
    const std::string uhr = Uhrzeittext(a.Uhrzeit) + " Uhr MEZ";
    const std::string punkt = "Kein Lichtfleck im Zimmer: ";
    if (tage == 0) return "";
    if (ueberHorizont == 0) return punkt + "um " + uhr + " steht die Sonne an keinem Messtag \xFC" "ber dem Horizont.";
    if (sichtbar == 0 && beschattet > 0) return Schattensatz(punkt + "an jedem Messtag liegt der Spiegel im Schatten", schatten);
    if (vorn == 0) return punkt + "um " + uhr + " steht die Sonne an keinem Messtag vor der Fensterwand.";
    if (durch == 0) {
        // "0,59 m darunter und 0,12 m links": beside the pane, from its edges.
        std::string lage;
        if (laengs != 0.0L) lage = Zahltext(std::fabs(laengs)) + (laengs > 0.0L ? " m dar\xFC" "ber" : " m darunter");
        if (quer != 0.0L)
            lage += (lage.empty() ? "" : " und ") + Zahltext(std::fabs(quer)) + (quer < 0.0L ? " m links" : " m rechts");
        return "Der Spiegel sieht die Sonne nie durch die Scheibe: am n\xE4" "chsten " + lage + ".";
    }
    if (frei == 0)
        return punkt + "die Sonne steht nie \xFC" "ber der Ebene des Spiegels (Neigung " +
               Zahltext(basis::BogenZuGrad(a.SpiegelNeigung)) + "\xB0).";
    if (markiert == 0) return punkt + "das Licht des Spiegels f\xE4llt an jedem Messtag durch die Scheibe hinaus.";
    return "Die Lichtflecke liegen im Zimmer, aber au\xDF" "erhalb des Bildes; Taste - zeigt mehr.";
}

}  // namespace

TLeerhilfe Leerhilfe(const TSzene& szene) {
    TLeerhilfe hilfe;
    const TAnordnung& a = szene.Anordnung;
    const bool fenster = a.AufsFenster;
    if (a.MitSpiegel) {
        for (const TMesstag& tag : ErstesJahr(szene))
            if (tag.Gefunden) return hilfe;
        hilfe.Warum = Spiegelgrund(szene);
        if (hilfe.Warum.empty()) return hilfe;
        hilfe.Hilfe = "Einen Vorschlag gibt es f\xFCr den Spiegel nicht; Uhrzeit, Platz und Neigung bestimmen die Flecke.";
        return hilfe;
    }
    // The days ZaehleTage counts, looked at one by one.
    std::int32_t tage = 0, ueberHorizont = 0, beschattet = 0, sichtbar = 0, markiert = 0;
    std::array<std::int32_t, AnzahlSchatten> schatten{};   // the days of each shade
    long double naechster = std::numeric_limits<long double>::infinity(), quer = 0.0L, laengs = 0.0L;
    for (const TMesstag& tag : ErstesJahr(szene)) {
        ++tage;
        if (tag.Gefunden) return hilfe;
        ueberHorizont += tag.Hoehe > 0.0L;
        ++schatten[static_cast<std::size_t>(tag.Schatten)];
        beschattet += tag.Schatten != TSchatten::Keiner;
        if (!tag.SonneSichtbar) continue;
        ++sichtbar;
        // The light falls on the pane (window mode) or on a surface of the room (floor mode: the
        // mark is always on the pane, and the light on the floor or a wall); only the camera
        // does not see it.
        if (Markiert(tag)) {
            ++markiert;
            continue;
        }
        if (!fenster || !tag.Gekreuzt) continue;
        // Beside the pane: by how much.
        const long double q = Ausserhalb(tag.Rechts, 0.0L, a.FensterBreite), l = Ausserhalb(tag.Hoch, 0.0L, a.FensterHoehe);
        if (std::hypot(q, l) < naechster) {
            naechster = std::hypot(q, l);
            quer = Zentimeter(q);
            laengs = Zentimeter(l);
        }
    }
    if (tage == 0) return hilfe;
    const std::string uhr = Uhrzeittext(a.Uhrzeit) + " Uhr MEZ";
    const std::string punkt = fenster ? "Kein Punkt auf der Scheibe: " : "Kein Lichtfleck im Zimmer: ";
    if (ueberHorizont == 0)
        hilfe.Warum = punkt + "um " + uhr + " steht die Sonne an keinem Messtag \xFC" "ber dem Horizont.";
    else if (sichtbar == 0 && beschattet > 0)
        hilfe.Warum = Schattensatz(punkt + "an jedem Messtag liegt " + (fenster ? "sie" : "die Marke") + " im Schatten",
                                   schatten);
    else if (sichtbar == 0)
        hilfe.Warum = punkt + "um " + uhr + " steht die Sonne an keinem Messtag vor der Fensterwand.";
    else if (markiert == 0)
        hilfe.Warum = punkt + "von diesem Zentrum aus liegt der n\xE4" "chste Punkt " +
                      Lage(quer, laengs, "unter", "\xFC" "ber", "neben ihr") + ".";
    else
        hilfe.Warum = fenster ? "Die Punkte liegen auf der Scheibe, aber au\xDF" "erhalb des Bildes; Taste - zeigt mehr."
                              : "Die Lichtflecke liegen im Zimmer, aber au\xDF" "erhalb des Bildes; Taste - zeigt mehr.";
    if (!SucheVorschlag(szene, hilfe.Vorschlag)) {
        hilfe.Hilfe = fenster ? "Auch von 6 bis 18 Uhr MEZ und von keinem Zentrum im Zimmer f\xE4llt ein Punkt auf die Scheibe."
                              : "Auch von 6 bis 18 Uhr MEZ und mit keiner Marke f\xE4llt ein Lichtfleck auf den Boden.";
        return hilfe;
    }
    hilfe.MitVorschlag = true;
    hilfe.Hilfe = "Vorschlag, Taste v: " + Vorschlagstext(hilfe.Vorschlag, fenster);
    return hilfe;
}

std::string Leertext(const TLeerhilfe& hilfe) {
    if (hilfe.Warum.empty()) return "";
    return hilfe.Warum + "\n" + hilfe.Hilfe;
}

}  // namespace vorschlag
