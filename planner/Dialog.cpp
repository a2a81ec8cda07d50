#include "Dialog.h"

#include <stdexcept>

#include "Anordnung.h"
#include "Eingabe.h"
#include "FensterGraf.h"
#include "Grafik.h"
#include "Parameter.h"
#include "Textseite.h"
#include "Zimmer.h"

namespace planer {

using namespace grafik;

namespace {

const char* const Version = "25. Februar 2015";

// The web service named in the hint: for an address it shows the course of the Sun over the day
// and the clock time of its highest point, local noon.
const char* const HinweisSuedrichtung =
    "Die S\xFC" "drichtung kann gemessen werden mit einem Schattenstab, dessen k\xFCrzester Schatten genau nach "
    "Norden zeigt.";
const char* const HinweisMittag =
    "Man kann sich auch im Internet (z. B.: www.sonnenverlauf.de) die Uhrzeit des lokalen Mittags berechnen lassen.";

// Asks a real value until its answer is a number that the arrangement takes.
void FrageWert(const char* frage, std::string& antwort, TWert wert) {
    long double zahl = 0.0L;
    do {
        EingabeReal(frage, antwort, zahl);
    } while (!NimmWert(wert, zahl).empty());
}

}  // namespace

void ParameterEingabe() {
    if (!HauptfensterAktiv()) return;
    if (!VoreinstellungFertig) {
        StandardPalette();
        Voreinstellung();
    }
    LoescheBild();
    try {
        Infoseite(Programmname + ".txt", "Courier", Version, Schwarz);
    } catch (const std::runtime_error& fehler) {
        // The dialogue works without its page: it says why the page is missing and goes on.
        SchreibeZeile(fehler.what());
    }
    Schrift("Courier", 12, 1);

    if (ErsterLauf) {
        SchreibeZeile("Geografische Position");
        FrageWert(FrageGeoBreite, GeoBreiteText, TWert::GeoBreite);
        FrageWert(FrageGeoLaenge, GeoLaengeText, TWert::GeoLaenge);

        SchreibeZeile("Gr\xF6\xDF" "e und Ausrichtung des Zimmers");
        FrageWert(FrageZimmerBreite, ZimmerBreiteText, TWert::ZimmerBreite);
        FrageWert(FrageZimmerHoehe, ZimmerHoeheText, TWert::ZimmerHoehe);
        FrageWert(FrageZimmerTiefe, ZimmerTiefeText, TWert::ZimmerTiefe);
        Schrift("Courier", 10, 0);
        SchreibeZeile(HinweisSuedrichtung);
        SchreibeZeile(HinweisMittag);
        Schrift("Courier", 12, 1);
        FrageWert(FrageAbweichung, AbweichungText, TWert::Abweichung);

        SchreibeZeile("Gr\xF6\xDF" "e und Position des Fensters");
        FrageWert(FrageFensterBreite, FensterBreiteText, TWert::FensterBreite);
        FrageWert(FrageFensterHoehe, FensterHoeheText, TWert::FensterHoehe);
        FrageWert(FrageFensterLinks, FensterLinksText, TWert::FensterLinks);
        FrageWert(FrageFensterUnten, FensterUntenText, TWert::FensterUnten);
        ErsterLauf = false;
    }

    SchreibeZeile("Art der Projektion");
    do {
        EingabeZeichen(FrageProjektion, Projektion);
    } while (!NimmProjektion(Projektion));

    if (AufsFenster) {
        SchreibeZeile("Position des Projektionszentrums auf dem Boden");
        FrageWert(FrageZentrumAbstand, ZentrumAbstandText, TWert::ZentrumAbstand);
        FrageWert(FrageZentrumRechtsF, ZentrumRechtsTextF, TWert::ZentrumRechts);
        FrageWert(FrageZentrumHoeheF, ZentrumHoeheTextF, TWert::ZentrumHoehe);
    } else {
        SchreibeZeile("Position des Projektionszentrums auf der Fensterscheibe");
        FrageWert(FrageZentrumRechtsB, ZentrumRechtsTextB, TWert::ZentrumRechts);
        FrageWert(FrageZentrumHoeheB, ZentrumHoeheTextB, TWert::ZentrumHoehe);
    }

    SchreibeZeile("Startzeitpunkt");
    EingabeInteger(FrageTag, TagText, Start.Tag);
    EingabeInteger(FrageMonat, MonatText, Start.Monat);
    EingabeInteger(FrageJahr, JahrText, Start.Jahr);
    FrageWert(FrageUhrzeit, AufsFenster ? UhrzeitTextF : UhrzeitTextB, TWert::Uhrzeit);
    EingabeInteger(FrageIntervall, IntervallText, Intervall);
    EingabeZeichen(FrageStrahlen, Strahlen);
    MitStrahlen = JaAntwort(Strahlen);
    EingabeZeichen(FrageSonne, SonneAntwort);
    MitSonne = JaAntwort(SonneAntwort);
    FrageWert(FrageBrennweite, BrennweiteText, TWert::Brennweite);

    ZimmerZeichnen();
    EingabeFertig = true;
    Abgebrochen = false;
    Pause = false;
}

}  // namespace planer
