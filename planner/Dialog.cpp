#include "planner/Dialog.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "basis/Text.h"
#include "basis/Version.h"
#include "basis/Zahlen.h"
#include "graphics/Eingabe.h"
#include "graphics/FensterGraf.h"
#include "graphics/Grafik.h"
#include "graphics/Textseite.h"
#include "outputs/Zeitzone.h"
#include "outputs/Zimmerbild.h"
#include "planner/Ablage.h"
#include "planner/Meldung.h"
#include "planner/Zustand.h"
#include "proposal/Leerhilfe.h"
#include "proposal/Vorschlag.h"
#include "room/Anordnung.h"
#include "room/Format.h"
#include "room/Messtag.h"
#include "room/Plan.h"

namespace planer {

using namespace grafik;
using namespace raum;
using namespace vorschlag;
using namespace ausgaben;

std::string Planvorlage;

namespace {

// The web service named in the hint: for an address it shows the course of the Sun over the day
// and the clock time of its highest point, local noon.
const char* const HinweisSuedrichtung =
    "Die S\xFC" "drichtung kann gemessen werden mit einem Schattenstab, dessen k\xFCrzester Schatten genau nach "
    "Norden zeigt.";
const char* const HinweisMittag =
    "Man kann sich auch im Internet (z. B.: www.sonnenverlauf.de) die Uhrzeit des lokalen Mittags berechnen lassen.";
const char* const HinweisSchatten =
    "Eine tiefe Laibung oder ein Vordach, ein Balkon, ein Rollladenkasten \xFC" "ber dem Fenster: im Bild mit der "
    "Taste \"l\".";

// Why the plan file of the start was not taken, "" when it was (or there was none).
std::string Plangrund;
// Why the answers cannot be remembered, "" while they can.
std::string Merkgrund;
// How long the band shows it after an input (seconds).
constexpr std::int32_t Merkmeldungsdauer = 10;
// How long the band shows what a key changed (seconds), and a proposal taken over.
constexpr std::int32_t Meldungsdauer = 4, Vorschlagsdauer = 10;

// The focal lengths the keys + and - step through, those of common lenses (mm).
constexpr long double Brennweiten[] = {10.0L, 14.0L, 18.0L, 24.0L, 28.0L, 35.0L, 50.0L,
                                       70.0L, 85.0L, 105.0L, 135.0L, 200.0L, 300.0L, 500.0L};

// Remembers every answer text for the next start. A failure does not stop the dialogue: it is
// told on standard error once, and in the band after the input (a start from the desktop menu
// shows no standard error).
void Merke() {
    static bool gemeldet = false;
    std::string meldung;
    if (SchreibePlan(ZuletztDatei(), Antworten, meldung)) {
        Merkgrund.clear();
        return;
    }
    Merkgrund = meldung + " Die Antworten werden nicht gemerkt.";
    if (!gemeldet) {
        std::fprintf(stderr, "analemma: %s\n", basis::Utf8AusLatin1(Merkgrund).c_str());
        gemeldet = true;
    }
}

const char* Frage(TParam p) { return Parameter(p).Frage; }

// A value the arrangement as it stands would take for the question, as people write it (52,25;
// a clock time 13:30): the table's default, or where that does not fit the room and window given
// so far, a value in the middle of what fits. "" when none of these is taken.
std::string Beispiel(TParam frage) {
    const TAnordnung& a = Anordnung;
    long double vorgabe = 0.0L;
    basis::WandleUhrzeit(Parameter(frage).Vorgabe, vorgabe);
    const long double versuche[] = {vorgabe,
                                    a.FensterBreite / 2.0L,
                                    (a.ZimmerBreite - a.FensterBreite) / 2.0L,
                                    (a.ZimmerHoehe - a.FensterHoehe) / 2.0L,
                                    a.ZimmerTiefe / 2.0L,
                                    a.ZimmerHoehe / 2.0L};
    for (const long double wert : versuche) {
        TAnordnung probe = a;
        if (!NimmWert(frage, wert, probe).empty()) continue;
        if (Parameter(frage).Art != TArt::Uhrzeit) return Zahltext(wert);
        std::string uhr = Uhrzeittext(wert);
        if (uhr.size() == 5 && uhr[0] == '0') uhr.erase(0, 1);
        return uhr;
    }
    return "";
}

// What the answers to a question may be, as a refusal says it ("Die geografische Breite muss
// zwischen -90 und 90 Grad liegen."): the reason given for the largest or the smallest value of
// the question's range where the room refuses it (the centre beyond the back wall), else for a
// value far above any that fits, or far below; "" where all of these would be taken.
std::string Bereich(TParam frage) {
    const TParameter& p = Parameter(frage);
    for (const long double wert : {p.Max, p.Min, 1e30L, -1e30L}) {
        if (!std::isfinite(wert)) continue;
        TAnordnung probe = Anordnung;
        if (std::string grund = NimmWert(frage, wert, probe); !grund.empty()) return grund;
    }
    return "";
}

// Asks a value until its answer is a number (or for a clock time a time) that the arrangement
// takes; a refused answer is asked again with the reason under the field and a value that would
// be taken (grund: the reason for the first asking, "" for none).
void FrageWert(TParam frage, std::string grund = "") {
    const std::string beispiel = Beispiel(frage);
    long double zahl = 0.0L;
    if (!grund.empty() && !beispiel.empty()) grund += " Zum Beispiel: " + beispiel + ".";
    for (;;) {
        if (Parameter(frage).Art == TArt::Uhrzeit)
            EingabeUhrzeit(Frage(frage), Antworten[frage], zahl, grund);
        else
            EingabeReal(Frage(frage), Antworten[frage], zahl, grund, beispiel.empty() ? "1,5" : beispiel, Bereich(frage));
        grund = NimmWert(frage, zahl, Anordnung);
        if (grund.empty()) break;
        if (!beispiel.empty()) grund += " Zum Beispiel: " + beispiel + ".";
    }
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

// Takes a remembered answer that the dialogue does not ask itself (the reveal and the overhang,
// from the last run or a plan file); one that cannot be meant is asked with its reason.
void NimmGemerkt(TParam frage) {
    long double zahl = 0.0L;
    const std::string grund = basis::WandleReal(Antworten[frage], zahl) ? NimmWert(frage, zahl, Anordnung)
                                                                         : "Bitte eine Zahl eingeben.";
    if (grund.empty()) return;
    SchreibeZeile("Laibung und Vordach");
    FrageWert(frage, grund);
}

// Asks the start date, day, month and year, until it is a date of the calendar.
void FrageDatum() {
    std::string grund;
    do {
        TDatum datum;
        EingabeInteger(Frage(TParam::Tag), Antworten[TParam::Tag], datum.Tag, grund, "1", "Der Tag ist 1 bis 31.");
        EingabeInteger(Frage(TParam::Monat), Antworten[TParam::Monat], datum.Monat, "", "1", "Der Monat ist 1 bis 12.");
        EingabeInteger(Frage(TParam::Jahr), Antworten[TParam::Jahr], datum.Jahr, "", std::to_string(Anordnung.Start.Jahr),
                       "Das Jahr muss zwischen -4712 und 9999 liegen.");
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
    const std::int32_t breite = MaxX() - 2 * Zeichenbreite;
    for (const std::string& zeile :
         basis::Umbruch(text, [breite](const std::string& z) { return TextBreite(z) <= breite; }))
        SchreibeZeile(zeile, farbe);
}

}  // namespace

void ZeichneAnordnung() {
    Szene = SzeneAufbauen(Anordnung);
    Reihe = Reihenanfang(Szene);
    Einzelschritt = true;
    std::string meldung;
    Bild = ausgaben::ZeichneAnordnung(Szene, Antworten, Laufart(), meldung);
    ZeichneBeobachtungenDerAntworten(Szene, Antworten, Bild, meldung);
    NeuesBildMitMeldung(meldung);
    if (!Merkgrund.empty()) ZeigeMeldung(Merkgrund, Merkmeldungsdauer);
}

void ZeichneMitTagen() {
    const std::int32_t tage = Reihe.Tag.Nummer;
    Szene = SzeneAufbauen(Anordnung);
    Reihe = Reihenanfang(Szene);
    std::string meldung;
    Bild = ausgaben::ZeichneAnordnung(Szene, Antworten, Laufart(), meldung);
    ZeichneBeobachtungenDerAntworten(Szene, Antworten, Bild, meldung);
    NeuesBildMitMeldung(meldung);
    for (std::int32_t nr = 0; nr < tage; ++nr) {
        NaechsterMesstag(Szene, Reihe);
        ZeichneTag(Szene, Bild, Reihe.Tag);
    }
    if (tage > 0) InfoTafel(Bild.Tafel, Antworten, Anordnung.AufsFenster, Reihe.Tag, Laufart());
}

void AendereBrennweite(bool laenger) {
    const long double jetzt = Anordnung.Brennweite * 1000.0L;
    // The first of the list beyond the present one, or the last before it.
    long double neu = 0.0L;
    bool gibtEs = false;
    for (const long double mm : Brennweiten) {
        if (laenger ? mm > jetzt * (1.0L + 1e-9L) && !gibtEs : mm < jetzt * (1.0L - 1e-9L)) {
            neu = mm;
            gibtEs = true;
        }
    }
    if (!gibtEs) {
        ZeigeMeldung("Die Brennweite ist " + Zahltext(jetzt) + " mm; " +
                         (laenger ? "eine l\xE4ngere als " : "eine k\xFCrzere als ") +
                         Zahltext(laenger ? std::end(Brennweiten)[-1] : Brennweiten[0]) +
                         " mm gibt es nur \xFC" "ber die Eingabe (Esc).",
                     Meldungsdauer);
        return;
    }
    TAnordnung a = Anordnung;
    if (const std::string grund = NimmWert(TParam::Brennweite, neu, a); !grund.empty()) {
        ZeigeMeldung(grund, Meldungsdauer);
        return;
    }
    Anordnung = a;
    Antworten[TParam::Brennweite] = Zahltext(neu);
    Merke();
    ZeichneMitTagen();
    ZeigeMeldung(Merkgrund.empty() ? "Brennweite " + Zahltext(neu) + " mm (Tasten + und -)" : Merkgrund, Meldungsdauer);
}

void UebernimmVorschlag() {
    const bool fenster = Anordnung.AufsFenster;
    TVorschlag v = Bild.Leer.Vorschlag;
    if (!Bild.Leer.MitVorschlag && !SucheVorschlag(Szene, v)) {
        ZeigeMeldung("Kein Vorschlag: " + OhneVorschlagText(fenster), Meldungsdauer);
        return;
    }
    TAntworten antworten = Antworten;
    antworten[ImModus(TParam::UhrzeitF, fenster)] = Uhrzeittext(v.Uhrzeit);
    if (fenster) antworten[TParam::ZentrumAbstand] = Zahltext(v.ZentrumAbstand);
    // In floor mode the mark's place to the right moves only where it must keep the margin.
    if (fenster || v.ZentrumRechts != Anordnung.ZentrumRechts)
        antworten[ImModus(TParam::ZentrumRechtsF, fenster)] = Zahltext(v.ZentrumRechts);
    antworten[ImModus(TParam::ZentrumHoeheF, fenster)] = Zahltext(v.ZentrumHoehe);
    TAnordnung anordnung = Anordnung;
    TAblehnung ablehnung;
    if (!Umwandeln(antworten, anordnung, ablehnung)) {
        ZeigeMeldung("Der Vorschlag wird nicht angenommen: " + ablehnung.Grund, Meldungsdauer);
        return;
    }
    Antworten = antworten;
    Anordnung = anordnung;
    Merke();
    ZeichneAnordnung();
    std::int32_t tage = 0, sichtbar = 0, gefunden = 0, beschattet = 0;
    ZaehleTage(Szene, tage, sichtbar, gefunden, beschattet);
    ZeigeMeldung(Merkgrund.empty() ? "Vorschlag \xFC" "bernommen: " + Vorschlagstext(v, fenster) + "; " +
                                         std::to_string(gefunden) + " von " + std::to_string(tage) +
                                         " Messtagen des ersten Jahres haben ihren Punkt im Bild."
                                   : Merkgrund,
                 Vorschlagsdauer);
}

void ParameterEingabe() {
    if (!HauptfensterFrei()) return;
    if (!VoreinstellungFertig) Vorgaben();
    LoescheBild();
    const std::string info = Infodatei(Programmname + ".txt");
    bool obenBelegt = DateiVorhanden(info);
    try {
        Infoseite(info, "Courier", basis::Programmversion(), Schwarz);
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
        Schrift("Courier", 10, 0);
        SchreibeZeile(HinweisSchatten);
        Schrift("Courier", 12, 1);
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
    for (const TParam p : {TParam::Laibung, TParam::VordachTiefe, TParam::VordachAbstand}) NimmGemerkt(p);

    ZeichneAnordnung();
    EingabeFertig = true;
    Abgebrochen = false;
    Pause = false;
}

void SchattenEingabe() {
    // Esc or "Abbruch" takes the questions back: the answers and the picture stay as they were.
    const TAntworten vorher = Antworten;
    const TAnordnung alt = Anordnung;
    try {
        const grafik::TAbbrechbar abbrechbar;
        for (const TParam p : {TParam::Laibung, TParam::VordachTiefe, TParam::VordachAbstand}) FrageWert(p);
    } catch (const grafik::TEingabeAbgebrochen&) {
        Antworten = vorher;
        Anordnung = alt;
        Merke();
        return;
    }
    // The days so far again under the new shade, and no day more.
    ZeichneMitTagen();
}

}  // namespace planer
