#include "Dialog.h"

#include <cmath>

#include "Eingabe.h"
#include "FensterGraf.h"
#include "Grafik.h"
#include "Parameter.h"
#include "Textseite.h"
#include "Zimmer.h"

namespace {

const char* const Version = "25. Februar 2015";

// The web service named in the hint: for an address it shows the course of the Sun over the day
// and the clock time of its highest point, local noon.
const char* const HinweisSuedrichtung =
    "Die S\xFC" "drichtung kann gemessen werden mit einem Schattenstab, dessen k\xFCrzester Schatten genau nach "
    "Norden zeigt.";
const char* const HinweisMittag =
    "Man kann sich auch im Internet (z. B.: www.sonnenverlauf.de) die Uhrzeit des lokalen Mittags berechnen lassen.";

bool JaAntwort(char antwort) { return antwort == 'J' || antwort == 'j'; }

}  // namespace

void ParameterEingabe() {
    if (!HauptfensterAktiv()) return;
    if (!VoreinstellungFertig) {
        StandardPalette();
        Voreinstellung();
    }
    LoescheBild();
    Infoseite(Programmname + ".txt", "Courier", Version, Schwarz);
    Schrift("Courier", 12, 1);

    if (ErsterLauf) {
        SchreibeZeile("Geografische Position");
        EingabeReal(FrageGeoBreite, GeoBreiteText, GeoBreite);
        EingabeReal(FrageGeoLaenge, GeoLaengeText, GeoLaenge);
        GeoBreite = GradZuBogen(GeoBreite);
        SinGeoBreite = std::sin(GeoBreite);
        CosGeoBreite = std::cos(GeoBreite);
        GeoLaenge = GradZuBogen(GeoLaenge);

        SchreibeZeile("Gr\xF6\xDF" "e und Ausrichtung des Zimmers");
        EingabeReal(FrageZimmerBreite, ZimmerBreiteText, ZimmerBreite);
        EingabeReal(FrageZimmerHoehe, ZimmerHoeheText, ZimmerHoehe);
        EingabeReal(FrageZimmerTiefe, ZimmerTiefeText, ZimmerTiefe);
        Schrift("Courier", 10, 0);
        SchreibeZeile(HinweisSuedrichtung);
        SchreibeZeile(HinweisMittag);
        Schrift("Courier", 12, 1);
        EingabeReal(FrageAbweichung, AbweichungText, Abweichung);
        Abweichung = GradZuBogen(Abweichung);

        SchreibeZeile("Gr\xF6\xDF" "e und Position des Fensters");
        EingabeReal(FrageFensterBreite, FensterBreiteText, FensterBreite);
        EingabeReal(FrageFensterHoehe, FensterHoeheText, FensterHoehe);
        EingabeReal(FrageFensterLinks, FensterLinksText, FensterLinks);
        EingabeReal(FrageFensterUnten, FensterUntenText, FensterUnten);
        ErsterLauf = false;
    }

    SchreibeZeile("Art der Projektion");
    do {
        EingabeZeichen(FrageProjektion, Projektion);
    } while (Projektion != 'B' && Projektion != 'F' && Projektion != 'b' && Projektion != 'f');
    AufsFenster = Projektion == 'F' || Projektion == 'f';

    if (AufsFenster) {
        SchreibeZeile("Position des Projektionszentrums auf dem Boden");
        EingabeReal(FrageZentrumAbstand, ZentrumAbstandText, ZentrumAbstand);
        EingabeReal(FrageZentrumRechtsF, ZentrumRechtsTextF, ZentrumRechts);
        EingabeReal(FrageZentrumHoeheF, ZentrumHoeheTextF, ZentrumHoehe);
    } else {
        SchreibeZeile("Position des Projektionszentrums auf der Fensterscheibe");
        ZentrumAbstand = 0.0L;
        do {
            EingabeReal(FrageZentrumRechtsB, ZentrumRechtsTextB, ZentrumRechts);
        } while (!(ZentrumRechts > 0.0L && ZentrumRechts < FensterBreite));
        do {
            EingabeReal(FrageZentrumHoeheB, ZentrumHoeheTextB, ZentrumHoehe);
        } while (!(ZentrumHoehe > 0.0L));
    }

    SchreibeZeile("Startzeitpunkt");
    EingabeInteger(FrageTag, TagText, Start.Tag);
    EingabeInteger(FrageMonat, MonatText, Start.Monat);
    EingabeInteger(FrageJahr, JahrText, Start.Jahr);
    EingabeReal(FrageUhrzeit, AufsFenster ? UhrzeitTextF : UhrzeitTextB, Uhrzeit);
    EingabeInteger(FrageIntervall, IntervallText, Intervall);
    EingabeZeichen(FrageStrahlen, Strahlen);
    MitStrahlen = JaAntwort(Strahlen);
    EingabeZeichen(FrageSonne, Sonne);
    MitSonne = JaAntwort(Sonne);
    EingabeReal(FrageBrennweite, BrennweiteText, Brennweite);

    ZimmerZeichnen();
    EingabeFertig = true;
    Abgebrochen = false;
    Pause = false;
}
