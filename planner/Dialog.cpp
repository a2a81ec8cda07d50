#include "Dialog.h"

#include <cstdio>
#include <stdexcept>

#include "Ablage.h"
#include "Anordnung.h"
#include "Eingabe.h"
#include "FensterGraf.h"
#include "Grafik.h"
#include "Messtag.h"
#include "Parameter.h"
#include "Plan.h"
#include "Tafel.h"
#include "Text.h"
#include "Textseite.h"
#include "Zimmer.h"

namespace planer {

using namespace grafik;

std::string Planvorlage;

namespace {

const char* const Version = "25. Februar 2015";

// The web service named in the hint: for an address it shows the course of the Sun over the day
// and the clock time of its highest point, local noon.
const char* const HinweisSuedrichtung =
    "Die S\xFC" "drichtung kann gemessen werden mit einem Schattenstab, dessen k\xFCrzester Schatten genau nach "
    "Norden zeigt.";
const char* const HinweisMittag =
    "Man kann sich auch im Internet (z. B.: www.sonnenverlauf.de) die Uhrzeit des lokalen Mittags berechnen lassen.";

// Remembers every answer text for the next start; a failure is told once, on standard error, and
// does not stop the dialogue.
void Merke() {
    static bool gemeldet = false;
    std::string meldung;
    if (!SchreibePlan(ZuletztDatei(), meldung) && !gemeldet) {
        std::fprintf(stderr, "analemma: %s\n", basis::Utf8AusLatin1(meldung).c_str());
        gemeldet = true;
    }
}

// Asks a real value until its answer is a number that the arrangement takes; a refused number
// is asked again with the reason under the field.
void FrageWert(const char* frage, std::string& antwort, TWert wert) {
    long double zahl = 0.0L;
    std::string grund;
    do {
        EingabeReal(frage, antwort, zahl, grund);
        grund = NimmWert(wert, zahl);
    } while (!grund.empty());
    Merke();
}

// Asks the start date, day, month and year, until it is a date of the calendar.
void FrageDatum() {
    std::string grund;
    do {
        TDatum datum;
        EingabeInteger(FrageTag, TagText, datum.Tag, grund);
        EingabeInteger(FrageMonat, MonatText, datum.Monat);
        EingabeInteger(FrageJahr, JahrText, datum.Jahr);
        grund = NimmDatum(datum);
    } while (!grund.empty());
    Merke();
}

// Says in the band when no day of the series can be seen, or none gets its dot.
void SageWennKeinTag() {
    std::int32_t tage, sichtbar, gefunden;
    ZaehleTage(tage, sichtbar, gefunden);
    if (tage > 0 && sichtbar == 0)
        ZeigeMeldung("An keinem Messtag dieser Reihe scheint die Sonne ins Zimmer: bitte die Ausrichtung des "
                     "Zimmers und die Uhrzeit pr\xFC" "fen.");
    else if (tage > 0 && gefunden == 0)
        ZeigeMeldung(AufsFenster ? "Die Sonne scheint, aber kein Punkt dieser Reihe liegt im Bild auf der Scheibe."
                                 : "Die Sonne scheint, aber kein Lichtfleck dieser Reihe liegt im Bild auf dem Boden.");
}

}  // namespace

void ZeichneAnordnung() {
    ZimmerZeichnen();
    InfoZeilen(JD + Intervall);   // before the first day: the arrangement and the mode
    SageWennKeinTag();
}

void ParameterEingabe() {
    if (!HauptfensterFrei()) return;
    if (!VoreinstellungFertig) {
        StandardPalette();
        Voreinstellung();
        std::string meldung;
        if (!Planvorlage.empty() && !LiesPlan(Planvorlage, meldung))
            std::fprintf(stderr, "analemma: %s\n", basis::Utf8AusLatin1(meldung).c_str());
    }
    LoescheBild();
    const std::string info = Infodatei(Programmname + ".txt");
    bool obenBelegt = DateiVorhanden(info);
    try {
        Infoseite(info, "Courier", Version, Schwarz);
    } catch (const std::runtime_error& fehler) {
        // The dialogue works without its page: it says why the page is missing and goes on.
        Schrift("Courier", 12, 1);
        Schreibposition(0, 2 * Zeilenhoehe);
        SchreibeZeile(fehler.what());
        obenBelegt = true;
    }
    Schrift("Courier", 12, 1);
    // Without the information page the headings start at the top, two lines down, on the screen.
    if (!obenBelegt) Schreibposition(0, 2 * Zeilenhoehe);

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
    EingabeZeichen(FrageProjektion, Projektion);
    while (!NimmProjektion(Projektion))
        EingabeZeichen(FrageProjektion, Projektion, "Bitte b (auf den Boden) oder f (ans Fenster) eingeben.");
    Merke();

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
    FrageDatum();
    FrageWert(FrageUhrzeit, AufsFenster ? UhrzeitTextF : UhrzeitTextB, TWert::Uhrzeit);
    EingabeInteger(FrageIntervall, IntervallText, Intervall);
    Merke();
    EingabeZeichen(FrageStrahlen, Strahlen);
    MitStrahlen = JaAntwort(Strahlen);
    Merke();
    EingabeZeichen(FrageSonne, SonneAntwort);
    MitSonne = JaAntwort(SonneAntwort);
    Merke();
    FrageWert(FrageBrennweite, BrennweiteText, TWert::Brennweite);

    ZeichneAnordnung();
    EingabeFertig = true;
    Abgebrochen = false;
    Pause = false;
}

}  // namespace planer
