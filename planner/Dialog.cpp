#include "Dialog.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "Ablage.h"
#include "Anordnung.h"
#include "Eingabe.h"
#include "FensterGraf.h"
#include "Grafik.h"
#include "Meldung.h"
#include "Messtag.h"
#include "Plan.h"
#include "Text.h"
#include "Textseite.h"
#include "Zimmerbild.h"
#include "Zeitzone.h"
#include "Zustand.h"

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

// Why the plan file of the start was not taken, "" when it was (or there was none).
std::string Plangrund;

// Remembers every answer text for the next start; a failure is told once, on standard error, and
// does not stop the dialogue.
void Merke() {
    static bool gemeldet = false;
    std::string meldung;
    if (!SchreibePlan(ZuletztDatei(), Antworten, meldung) && !gemeldet) {
        std::fprintf(stderr, "analemma: %s\n", basis::Utf8AusLatin1(meldung).c_str());
        gemeldet = true;
    }
}

const char* Frage(TParam p) { return Parameter(p).Frage; }

// Asks a real value until its answer is a number that the arrangement takes; a refused number
// is asked again with the reason under the field.
void FrageWert(TParam frage) {
    long double zahl = 0.0L;
    std::string grund;
    do {
        EingabeReal(Frage(frage), Antworten[frage], zahl, grund);
        grund = NimmWert(frage, zahl, Anordnung);
    } while (!grund.empty());
    Merke();
}

// Asks a one-letter answer with the letter kept as its default; returns the letter.
char FrageZeichen(TParam frage, const std::string& hinweis = "") {
    std::string& text = Antworten[frage];
    char zeichen = text.empty() ? ' ' : text.back();
    EingabeZeichen(Frage(frage), zeichen, hinweis);
    text = std::string(1, zeichen);
    return zeichen;
}

// Asks the start date, day, month and year, until it is a date of the calendar.
void FrageDatum() {
    std::string grund;
    do {
        TDatum datum;
        EingabeInteger(Frage(TParam::Tag), Antworten[TParam::Tag], datum.Tag, grund);
        EingabeInteger(Frage(TParam::Monat), Antworten[TParam::Monat], datum.Monat);
        EingabeInteger(Frage(TParam::Jahr), Antworten[TParam::Jahr], datum.Jahr);
        grund = NimmDatum(datum, Anordnung);
    } while (!grund.empty());
    Merke();
}

// The defaults of the first input: the built-in ones, over them the answers of Planvorlage.
void Vorgaben() {
    StandardPalette();
    Voreinstellung();
    Plangrund.clear();
    if (Planvorlage.empty()) return;
    std::string meldung;
    if (!LiesPlan(Planvorlage, Antworten, meldung)) {
        Plangrund = meldung + " Vorgeschlagen werden die eingebauten Vorgaben.";
        std::fprintf(stderr, "analemma: %s\n", basis::Utf8AusLatin1(Plangrund).c_str());
        return;
    }
    // The site's zone, which no prompt asks: one the system does not know gives way to the
    // default, and the other answers of the plan stay.
    TZeitzone zone;
    if (const std::string grund = FindeZeitzone(Antworten[TParam::Zeitzone], zone); !grund.empty()) {
        const char* vorgabe = Parameter(TParam::Zeitzone).Vorgabe;
        Plangrund = "Der Wert \"" + basis::Gekuerzt(Antworten[TParam::Zeitzone], 40) + "\" " +
                    Herkunftstext(Antworten, TParam::Zeitzone) + " wird nicht angenommen: " + grund +
                    " Die Uhr am Ort ist die der Zeitzone " + vorgabe + ".";
        Antworten[TParam::Zeitzone] = vorgabe;
        Antworten.Woher[Index(TParam::Zeitzone)] = {};
        std::fprintf(stderr, "analemma: %s\n", basis::Utf8AusLatin1(Plangrund).c_str());
    }
}

// Writes text in lines that fit the window, broken between words.
void SchreibeAbsatz(const std::string& text, std::int32_t farbe) {
    std::string zeile;
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t ende = std::min(text.find(' ', i), text.size());
        const std::string wort = text.substr(i, ende - i);
        const std::string laenger = zeile.empty() ? wort : zeile + " " + wort;
        if (!zeile.empty() && TextBreite(laenger) > MaxX() - 2 * Zeichenbreite) {
            SchreibeZeile(zeile, farbe);
            zeile = wort;
        } else {
            zeile = laenger;
        }
        i = ende + 1;
    }
    if (!zeile.empty()) SchreibeZeile(zeile, farbe);
}

}  // namespace

void ZeichneAnordnung() {
    Szene = SzeneAufbauen(Anordnung);
    Reihe = Reihenanfang(Szene);
    Einzelschritt = true;
    std::string meldung;
    Bild = planer::ZeichneAnordnung(Szene, Antworten, Laufart(), meldung);
    NeuesBildMitMeldung(meldung);
}

void ParameterEingabe() {
    if (!HauptfensterFrei()) return;
    if (!VoreinstellungFertig) Vorgaben();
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
        if (!Plangrund.empty()) SchreibeAbsatz(Plangrund, Rot);
        SchreibeZeile("Geografische Position");
        FrageWert(TParam::GeoBreite);
        FrageWert(TParam::GeoLaenge);

        SchreibeZeile("Gr\xF6\xDF" "e und Ausrichtung des Zimmers");
        FrageWert(TParam::ZimmerBreite);
        FrageWert(TParam::ZimmerHoehe);
        FrageWert(TParam::ZimmerTiefe);
        Schrift("Courier", 10, 0);
        SchreibeZeile(HinweisSuedrichtung);
        SchreibeZeile(HinweisMittag);
        Schrift("Courier", 12, 1);
        FrageWert(TParam::Abweichung);

        SchreibeZeile("Gr\xF6\xDF" "e und Position des Fensters");
        FrageWert(TParam::FensterBreite);
        FrageWert(TParam::FensterHoehe);
        FrageWert(TParam::FensterLinks);
        FrageWert(TParam::FensterUnten);
        ErsterLauf = false;
    }

    SchreibeZeile("Art der Projektion");
    char projektion = FrageZeichen(TParam::Projektion);
    while (!NimmProjektion(projektion, Anordnung))
        projektion = FrageZeichen(TParam::Projektion, "Bitte b (auf den Boden) oder f (ans Fenster) eingeben.");
    Merke();

    const bool fenster = Anordnung.AufsFenster;
    if (fenster) {
        SchreibeZeile("Position des Projektionszentrums auf dem Boden");
        FrageWert(TParam::ZentrumAbstand);
    } else {
        SchreibeZeile("Position des Projektionszentrums auf der Fensterscheibe");
    }
    FrageWert(ImModus(TParam::ZentrumRechtsF, fenster));
    FrageWert(ImModus(TParam::ZentrumHoeheF, fenster));

    SchreibeZeile("Startzeitpunkt");
    FrageDatum();
    FrageWert(ImModus(TParam::UhrzeitF, fenster));
    EingabeInteger(Frage(TParam::Intervall), Antworten[TParam::Intervall], Anordnung.Intervall);
    Merke();
    Anordnung.MitStrahlen = JaAntwort(FrageZeichen(TParam::Strahlen));
    Merke();
    Anordnung.MitSonne = JaAntwort(FrageZeichen(TParam::Sonne));
    Merke();
    FrageWert(TParam::Brennweite);

    ZeichneAnordnung();
    EingabeFertig = true;
    Abgebrochen = false;
    Pause = false;
}

}  // namespace planer
