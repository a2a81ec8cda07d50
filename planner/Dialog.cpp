#include "planner/Dialog.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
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
#include "room/Horizont.h"
#include "room/Messtag.h"
#include "room/Plan.h"

namespace planer {

using namespace grafik;
using namespace raum;
using namespace vorschlag;
using namespace ausgaben;

namespace {

// The web service named in the hint: for an address it shows the course of the Sun over the day
// and the clock time of its highest point, local noon.
const char* const HinweisSuedrichtung =
    "Die S\xFC" "drichtung kann gemessen werden mit einem Schattenstab, dessen k\xFCrzester Schatten genau nach "
    "Norden zeigt.";
const char* const HinweisMittag =
    "Man kann sich auch im Internet (z. B.: www.sonnenverlauf.de) die Uhrzeit des lokalen Mittags berechnen lassen.";
// No longer than the hint of the south direction, which fits the narrowest screen.
const char* const HinweisSchatten =
    "Was vor dem Fenster steht (Laibung, Vordach, Seitenw\xE4nde, Haus gegen\xFC" "ber, Horizont): im Bild mit der "
    "Taste \"l\".";

// How long the band shows it after an input (seconds).
constexpr std::int32_t Merkmeldungsdauer = 10;
// How long the band shows what a key changed (seconds), and a proposal taken over.
constexpr std::int32_t Meldungsdauer = 4, Vorschlagsdauer = 10;

// The focal lengths the keys + and - step through, those of common lenses (mm).
constexpr long double Brennweiten[] = {10.0L, 14.0L, 18.0L, 24.0L, 28.0L, 35.0L, 50.0L,
                                       70.0L, 85.0L, 105.0L, 135.0L, 200.0L, 300.0L, 500.0L};

const char* Frage(TParam p) { return Parameter(p).Frage; }

// A value the arrangement as it stands would take for the question, as people write it (52,25;
// a clock time 13:30): the table's default, or where that does not fit the room and window given
// so far, a value in the middle of what fits. The distance of the house opposite must also let its
// height as answered stand outside the wall. "" when none of these is taken.
std::string Beispiel(const TPlaner& p, TParam frage) {
    const TAnordnung& a = p.Anordnung;
    long double vorgabe = 0.0L;
    basis::WandleUhrzeit(Parameter(frage).Vorgabe, vorgabe);
    const long double versuche[] = {vorgabe,
                                    a.FensterBreite / 2.0L,
                                    (a.ZimmerBreite - a.FensterBreite) / 2.0L,
                                    (a.ZimmerHoehe - a.FensterHoehe) / 2.0L,
                                    a.ZimmerTiefe / 2.0L,
                                    a.ZimmerHoehe / 2.0L};
    long double hoehe = 0.0L;
    const bool mitHaus = frage == TParam::GegenueberAbstand && basis::WandleReal(p.Antworten[TParam::GegenueberHoehe], hoehe);
    for (const long double wert : versuche) {
        TAnordnung probe = a;
        if (!NimmWert(frage, wert, probe).empty()) continue;
        if (mitHaus && !NimmWert(TParam::GegenueberHoehe, hoehe, probe).empty()) continue;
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
std::string Bereich(const TPlaner& planer, TParam frage) {
    const TParameter& p = Parameter(frage);
    for (const long double wert : {p.Max, p.Min, 1e30L, -1e30L}) {
        if (!std::isfinite(wert)) continue;
        TAnordnung probe = planer.Anordnung;
        if (std::string grund = NimmWert(frage, wert, probe); !grund.empty()) return grund;
    }
    return "";
}

// Asks a value until its answer is a number (or for a clock time a time) that the arrangement
// takes; a refused answer is asked again with the reason under the field and a value that would
// be taken (grund: the reason for the first asking, "" for none).
void FrageWert(TPlaner& p, TParam frage, std::string grund = "") {
    const std::string beispiel = Beispiel(p, frage);
    long double zahl = 0.0L;
    if (!grund.empty() && !beispiel.empty()) grund += " Zum Beispiel: " + beispiel + ".";
    for (;;) {
        if (Parameter(frage).Art == TArt::Uhrzeit)
            EingabeUhrzeit(Frage(frage), p.Antworten[frage], zahl, grund);
        else
            EingabeReal(Frage(frage), p.Antworten[frage], zahl, grund, beispiel.empty() ? "1,5" : beispiel,
                        Bereich(p, frage));
        grund = NimmWert(frage, zahl, p.Anordnung);
        if (grund.empty()) break;
        if (!beispiel.empty()) grund += " Zum Beispiel: " + beispiel + ".";
    }
    Merke(p);
}

// Asks a one-letter answer with the letter kept as its default; returns the letter.
char FrageZeichen(TPlaner& p, TParam frage, const std::string& hinweis = "") {
    std::string& text = p.Antworten[frage];
    char zeichen = text.empty() ? ' ' : text.back();
    EingabeZeichen(Frage(frage), zeichen, hinweis);
    text = std::string(1, zeichen);
    return zeichen;
}

// Whether the house opposite's height zahl was refused for its distance (the facade would stand
// within the reveal, or on the pane): the height itself lies in its range.
bool HausZuNah(long double zahl) { return Bereichsgrund(Parameter(TParam::GegenueberHoehe), zahl).empty(); }

// Asks the distance of the house opposite (grund under the field for the first asking, "" for
// none), then its height, each until it is taken; a height that the distance does not allow asks
// the distance again with the reason, and then the height again.
void FrageHaus(TPlaner& p, std::string grund = "") {
    for (;;) {
        FrageWert(p, TParam::GegenueberAbstand, grund);
        grund.clear();
        const std::string beispiel = Beispiel(p, TParam::GegenueberHoehe);
        for (;;) {
            long double zahl = 0.0L;
            EingabeReal(Frage(TParam::GegenueberHoehe), p.Antworten[TParam::GegenueberHoehe], zahl, grund,
                        beispiel.empty() ? "1,5" : beispiel, Bereich(p, TParam::GegenueberHoehe));
            grund = NimmWert(TParam::GegenueberHoehe, zahl, p.Anordnung);
            if (grund.empty()) {
                Merke(p);
                return;
            }
            if (HausZuNah(zahl)) break;
            if (!beispiel.empty()) grund += " Zum Beispiel: " + beispiel + ".";
        }
    }
}

// The heading above a remembered answer that the dialogue asks because it cannot be meant.
const char* const VorDemFenster = "Vor dem Fenster";

// Takes a remembered answer that the dialogue does not ask itself (what stands before the window,
// from the last run or a plan file); one that cannot be meant is asked with its reason: a house's
// height that its distance does not allow, the distance.
void NimmGemerkt(TPlaner& p, TParam frage) {
    long double zahl = 0.0L;
    const bool zahlGelesen = basis::WandleReal(p.Antworten[frage], zahl);
    const std::string grund = zahlGelesen ? NimmWert(frage, zahl, p.Anordnung) : "Bitte eine Zahl eingeben.";
    if (grund.empty()) return;
    SchreibeZeile(VorDemFenster);
    if (frage == TParam::GegenueberHoehe && zahlGelesen && HausZuNah(zahl)) FrageHaus(p, grund);
    else FrageWert(p, frage, grund);
}

// The horizon file as a prompt shows it and as it is kept: the name in the answers keeps the bytes
// the system names the file by, the prompt shows them as Latin-1. An answer typed anew is taken as
// UTF-8, the names' encoding; one left as shown keeps the bytes it had. Blanks alone are no name.
// A name relative to the folder the planner runs in becomes absolute, so that the remembered
// answers name the same file wherever the planner starts next.
std::string Horizontantwort(const std::string& getippt, const std::string& gezeigt, const std::string& vorher) {
    if (getippt.find_first_not_of(' ') == std::string::npos) return "";
    const std::string name = getippt == gezeigt ? vorher : basis::Utf8AusLatin1(getippt);
    std::error_code fehler;
    const std::filesystem::path pfad = std::filesystem::absolute(name, fehler);
    return fehler ? name : pfad.lexically_normal().string();
}

// Reads the horizon file datei into the arrangement: its profile and name, or none for an empty
// name. "" or the German reason why it cannot be read or is refused; the arrangement has no
// horizon then.
std::string NimmHorizontdatei(TAnordnung& a, const std::string& datei, const std::string& genannt) {
    a.Horizont = nullptr;
    a.Horizontdatei.clear();
    if (datei.empty()) return "";
    THorizont profil;
    std::string meldung;
    if (!LiesHorizontdatei(datei, "Die Horizontdatei " + basis::Namenszitat(genannt), profil, meldung)) return meldung;
    a.Horizont = std::make_shared<const THorizont>(std::move(profil));
    a.Horizontdatei = datei;
    return "";
}

// Asks the horizon file, the remembered answer as its default, until the answer is empty (no
// horizon) or names a file whose profile is read; a refused name is asked again with the reason
// under the field.
void FrageHorizont(TPlaner& p) {
    std::string& antwort = p.Antworten[TParam::Horizont];
    const std::string gezeigt = basis::Latin1AusUtf8(antwort);
    std::string text = gezeigt, grund;
    for (;;) {
        EingabeFeld(Frage(TParam::Horizont), text, grund);
        const std::string datei = Horizontantwort(text, gezeigt, antwort);
        grund = NimmHorizontdatei(p.Anordnung, datei, text);
        if (grund.empty()) {
            antwort = datei;
            break;
        }
        grund += " Ohne Horizont: das Feld leeren.";
    }
    // Typed now: no longer the answer of a plan file's line.
    p.Antworten.Woher[Index(TParam::Horizont)] = {};
    p.Horizontgrund.clear();
    Merke(p);
}

// The horizon file the answers name, read at the end of every input; why it cannot be read, if it
// cannot, is kept for the band (TPlaner::Horizontgrund).
void NimmGemerktenHorizont(TPlaner& p) {
    const std::string& datei = p.Antworten[TParam::Horizont];
    p.Horizontgrund = NimmHorizontdatei(p.Anordnung, datei, datei);
    if (!p.Horizontgrund.empty()) p.Horizontgrund += " Das Bild zeigt keinen Horizont, und er beschattet keinen Tag.";
}

// Asks the start date, day, month and year, until it is a date of the calendar.
void FrageDatum(TPlaner& p) {
    TAntworten& a = p.Antworten;
    std::string grund;
    do {
        TDatum datum;
        EingabeInteger(Frage(TParam::Tag), a[TParam::Tag], datum.Tag, grund, "1", "Der Tag ist 1 bis 31.");
        EingabeInteger(Frage(TParam::Monat), a[TParam::Monat], datum.Monat, "", "1", "Der Monat ist 1 bis 12.");
        EingabeInteger(Frage(TParam::Jahr), a[TParam::Jahr], datum.Jahr, "", std::to_string(p.Anordnung.Start.Jahr),
                       "Das Jahr muss zwischen -4712 und 9999 liegen.");
        grund = NimmDatum(datum, p.Anordnung);
    } while (!grund.empty());
    Merke(p);
}

// The answers of the start's plan file over the built-in defaults; the reason when the file or its
// zone is not taken goes into Plangrund and onto standard error.
void LiesPlanvorlage(TPlaner& p) {
    if (p.Start.Planvorlage.empty()) return;
    std::string meldung;
    if (!LiesPlan(p.Start.Planvorlage, p.Antworten, meldung)) {
        p.Plangrund = meldung + " Vorgeschlagen werden die eingebauten Vorgaben.";
        std::fprintf(stderr, "analemma: %s\n", basis::Utf8AusLatin1(p.Plangrund).c_str());
        return;
    }
    // The site's zone, which no prompt asks: one the system does not know gives way to the
    // default, and the other answers of the plan stay.
    TZeitzone zone;
    if (const std::string grund = FindeZeitzone(p.Antworten[TParam::Zeitzone], zone); !grund.empty()) {
        const char* vorgabe = Parameter(TParam::Zeitzone).Vorgabe;
        p.Plangrund = "Der Wert \"" + basis::Gekuerzt(p.Antworten[TParam::Zeitzone], 40) + "\" " +
                      Herkunftstext(p.Antworten, TParam::Zeitzone) + " wird nicht angenommen: " + grund +
                      " Die Uhr am Ort ist die der Zeitzone " + vorgabe + ".";
        p.Antworten[TParam::Zeitzone] = vorgabe;
        p.Antworten.Woher[Index(TParam::Zeitzone)] = {};
        std::fprintf(stderr, "analemma: %s\n", basis::Utf8AusLatin1(p.Plangrund).c_str());
    }
}

// The defaults of the first input: the built-in ones, over them the answers of the plan file. The
// zone, which no prompt asks, is taken into the arrangement at once.
void Vorgaben(TPlaner& p) {
    StandardPalette();
    Voreinstellung(p);
    p.Plangrund.clear();
    LiesPlanvorlage(p);
    p.Anordnung.Zeitzone = p.Antworten[TParam::Zeitzone];
}

// Writes text in lines that fit the window, broken between words.
void SchreibeAbsatz(TZeichenkontext& k, const std::string& text, std::int32_t farbe) {
    const std::int32_t breite = k.MaxX() - 2 * k.Zeichenbreite;
    for (const std::string& zeile :
         basis::Umbruch(text, [&k, breite](const std::string& z) { return k.TextBreite(z) <= breite; }))
        k.SchreibeZeile(zeile, farbe);
}

// The information page (or why it is missing) at the top of the cleared window, and the text
// cursor below it for the headings of the questions.
void ZeigeSeite(TZeichenkontext& k) {
    k.LoescheBild();
    const std::string info = Infodatei(k.Programmname + ".txt");
    bool obenBelegt = DateiVorhanden(info);
    try {
        Infoseite(k, info, "Courier", basis::Programmversion(), k.Schwarz);
    } catch (const std::runtime_error& fehler) {
        // The dialogue works without its page: it says why the page is missing and goes on.
        k.Schrift("Courier", 12, 1);
        k.Schreibposition(0, 2 * k.Zeilenhoehe);
        k.SchreibeZeile(fehler.what());
        obenBelegt = true;
    }
    k.Schrift("Courier", 12, 1);
    // Without the information page the headings start at the top, two lines down, on the screen.
    if (!obenBelegt) k.Schreibposition(0, 2 * k.Zeilenhoehe);
}

// A hint in the small font between the headings.
void SchreibeHinweis(TZeichenkontext& k, const char* hinweis) {
    k.Schrift("Courier", 10, 0);
    k.SchreibeZeile(hinweis);
    k.Schrift("Courier", 12, 1);
}

// The first input's questions of the site, the room and the window, under the reason why the
// plan file was not taken.
void FrageOrtZimmerFenster(TPlaner& p, TZeichenkontext& k) {
    if (!p.Plangrund.empty()) SchreibeAbsatz(k, p.Plangrund, k.Rot);
    k.SchreibeZeile("Geografische Position");
    FrageWert(p, TParam::GeoBreite);
    FrageWert(p, TParam::GeoLaenge);

    k.SchreibeZeile("Gr\xF6\xDF" "e und Ausrichtung des Zimmers");
    FrageWert(p, TParam::ZimmerBreite);
    FrageWert(p, TParam::ZimmerHoehe);
    FrageWert(p, TParam::ZimmerTiefe);
    k.Schrift("Courier", 10, 0);
    k.SchreibeZeile(HinweisSuedrichtung);
    k.SchreibeZeile(HinweisMittag);
    k.Schrift("Courier", 12, 1);
    FrageWert(p, TParam::Abweichung);

    k.SchreibeZeile("Gr\xF6\xDF" "e und Position des Fensters");
    FrageWert(p, TParam::FensterBreite);
    FrageWert(p, TParam::FensterHoehe);
    FrageWert(p, TParam::FensterLinks);
    FrageWert(p, TParam::FensterUnten);
    SchreibeHinweis(k, HinweisSchatten);
}

// The mode and, for it, the projection centre (window mode) or the mark on the pane (floor mode).
void FrageProjektion(TPlaner& p, TZeichenkontext& k) {
    k.SchreibeZeile("Art der Projektion");
    char projektion = FrageZeichen(p, TParam::Projektion);
    while (!NimmProjektion(projektion, p.Anordnung))
        projektion = FrageZeichen(p, TParam::Projektion, "Bitte b (auf den Boden) oder f (ans Fenster) eingeben.");
    Merke(p);

    const bool fenster = p.Anordnung.AufsFenster;
    if (fenster) {
        k.SchreibeZeile("Position des Projektionszentrums auf dem Boden");
        FrageWert(p, TParam::ZentrumAbstand);
    } else {
        k.SchreibeZeile("Position des Projektionszentrums auf der Fensterscheibe");
    }
    FrageWert(p, ImModus(TParam::ZentrumRechtsF, fenster));
    FrageWert(p, ImModus(TParam::ZentrumHoeheF, fenster));
}

// The series (start, clock time of the mode, interval), what each day draws, the focal length,
// and what stands before the window as remembered: the reveal, the overhang, the side walls, the
// house opposite and the horizon's file.
void FrageReihe(TPlaner& p, TZeichenkontext& k) {
    k.SchreibeZeile("Startzeitpunkt");
    FrageDatum(p);
    FrageWert(p, ImModus(TParam::UhrzeitF, p.Anordnung.AufsFenster));
    EingabeInteger(Frage(TParam::Intervall), p.Antworten[TParam::Intervall], p.Anordnung.Intervall);
    Merke(p);
    p.Anordnung.MitStrahlen = JaAntwort(FrageZeichen(p, TParam::Strahlen));
    Merke(p);
    p.Anordnung.MitSonne = JaAntwort(FrageZeichen(p, TParam::Sonne));
    Merke(p);
    FrageWert(p, TParam::Brennweite);
    for (const TParam frage : {TParam::Laibung, TParam::VordachTiefe, TParam::VordachAbstand, TParam::SeitenwandLinks,
                               TParam::SeitenwandRechts, TParam::GegenueberAbstand, TParam::GegenueberHoehe})
        NimmGemerkt(p, frage);
    NimmGemerktenHorizont(p);
}

// The room picture of the arrangement as it stands, with the crosses of its observations, and
// what it says in the band: why the series has no dot, or else why the horizon file or the
// observation file cannot be read.
void ZeichneZimmer(TPlaner& p) {
    std::string meldung;
    TZeichenkontext& k = Kontext();
    p.Bild = ausgaben::ZeichneAnordnung(k, p.Szene, Laufart(p), meldung);
    if (meldung.empty() && !p.Horizontgrund.empty()) {
        meldung = p.Horizontgrund;
        SchreibeMeldungszeile(k, p.Bild.Tafel, meldung);
    }
    ZeichneBeobachtungenDerAntworten(k, p.Szene, p.Antworten, p.Bild, meldung);
    NeuesBildMitMeldung(p, meldung);
}

}  // namespace

void Merke(TPlaner& p) {
    std::string meldung;
    if (SchreibePlan(ZuletztDatei(), p.Antworten, meldung)) {
        p.Merkgrund.clear();
        return;
    }
    p.Merkgrund = meldung + " Die Antworten werden nicht gemerkt.";
    if (!p.MerkfehlerGemeldet) {
        std::fprintf(stderr, "analemma: %s\n", basis::Utf8AusLatin1(p.Merkgrund).c_str());
        p.MerkfehlerGemeldet = true;
    }
}

void ZeichneAnordnung(TPlaner& p) {
    p.Szene = SzeneAufbauen(p.Anordnung);
    p.Reihe = Reihenanfang(p.Szene);
    p.Einzelschritt = true;
    ZeichneZimmer(p);
    // A horizon file that cannot be read, where the band says why the series has no dot: for a
    // while before it.
    if (!p.Horizontgrund.empty() && p.Meldung.Dauermeldung != p.Horizontgrund)
        ZeigeMeldung(p, p.Horizontgrund, Merkmeldungsdauer);
    if (!p.Merkgrund.empty()) ZeigeMeldung(p, p.Merkgrund, Merkmeldungsdauer);
}

void ZeichneMitTagen(TPlaner& p) {
    const std::int32_t tage = p.Reihe.Tag.Nummer;
    p.Szene = SzeneAufbauen(p.Anordnung);
    p.Reihe = Reihenanfang(p.Szene);
    ZeichneZimmer(p);
    TZeichenkontext& k = Kontext();
    for (std::int32_t nr = 0; nr < tage; ++nr) {
        NaechsterMesstag(p.Szene, p.Reihe);
        ZeichneTag(k, p.Szene, p.Bild, p.Reihe.Tag);
    }
    if (tage > 0) InfoTafel(k, p.Bild.Tafel, p.Anordnung, p.Reihe.Tag, Laufart(p));
}

void AendereBrennweite(TPlaner& p, bool laenger) {
    const long double jetzt = p.Anordnung.Brennweite * 1000.0L;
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
        ZeigeMeldung(p,
                     "Die Brennweite ist " + Zahltext(jetzt) + " mm; " +
                         (laenger ? "eine l\xE4ngere als " : "eine k\xFCrzere als ") +
                         Zahltext(laenger ? std::end(Brennweiten)[-1] : Brennweiten[0]) +
                         " mm gibt es nur \xFC" "ber die Eingabe (Esc).",
                     Meldungsdauer);
        return;
    }
    TAnordnung a = p.Anordnung;
    if (const std::string grund = NimmWert(TParam::Brennweite, neu, a); !grund.empty()) {
        ZeigeMeldung(p, grund, Meldungsdauer);
        return;
    }
    p.Anordnung = a;
    p.Antworten[TParam::Brennweite] = Zahltext(neu);
    Merke(p);
    ZeichneMitTagen(p);
    ZeigeMeldung(p, p.Merkgrund.empty() ? "Brennweite " + Zahltext(neu) + " mm (Tasten + und -)" : p.Merkgrund,
                 Meldungsdauer);
}

void UebernimmVorschlag(TPlaner& p) {
    const bool fenster = p.Anordnung.AufsFenster;
    TVorschlag v = p.Bild.Leer.Vorschlag;
    if (!p.Bild.Leer.MitVorschlag && !SucheVorschlag(p.Szene, v)) {
        ZeigeMeldung(p, "Kein Vorschlag: " + OhneVorschlagText(fenster), Meldungsdauer);
        return;
    }
    TAntworten antworten = p.Antworten;
    antworten[ImModus(TParam::UhrzeitF, fenster)] = Uhrzeittext(v.Uhrzeit);
    if (fenster) antworten[TParam::ZentrumAbstand] = Zahltext(v.ZentrumAbstand);
    // In floor mode the mark's place to the right moves only where it must keep the margin.
    if (fenster || v.ZentrumRechts != p.Anordnung.ZentrumRechts)
        antworten[ImModus(TParam::ZentrumRechtsF, fenster)] = Zahltext(v.ZentrumRechts);
    antworten[ImModus(TParam::ZentrumHoeheF, fenster)] = Zahltext(v.ZentrumHoehe);
    TAnordnung anordnung = p.Anordnung;
    TAblehnung ablehnung;
    if (!Umwandeln(antworten, anordnung, ablehnung)) {
        ZeigeMeldung(p, "Der Vorschlag wird nicht angenommen: " + ablehnung.Grund, Meldungsdauer);
        return;
    }
    p.Antworten = antworten;
    p.Anordnung = anordnung;
    Merke(p);
    ZeichneAnordnung(p);
    std::int32_t tage = 0, sichtbar = 0, gefunden = 0, beschattet = 0;
    ZaehleTage(p.Szene, tage, sichtbar, gefunden, beschattet);
    ZeigeMeldung(p,
                 p.Merkgrund.empty() ? "Vorschlag \xFC" "bernommen: " + Vorschlagstext(v, fenster) + "; " +
                                           std::to_string(gefunden) + " von " + std::to_string(tage) +
                                           " Messtagen des ersten Jahres haben ihren Punkt im Bild."
                                     : p.Merkgrund,
                 Vorschlagsdauer);
}

void ParameterEingabe(TPlaner& p) {
    if (!HauptfensterFrei()) return;
    if (!p.VoreinstellungFertig) Vorgaben(p);
    TZeichenkontext& k = Kontext();
    ZeigeSeite(k);
    if (p.ErsterLauf) {
        FrageOrtZimmerFenster(p, k);
        p.ErsterLauf = false;
    }
    FrageProjektion(p, k);
    FrageReihe(p, k);
    ZeichneAnordnung(p);
    k.EingabeFertig = true;
    p.Abgebrochen = false;
    p.Pause = false;
}

void SchattenEingabe(TPlaner& p) {
    // Esc or "Abbruch" takes the questions back: the answers and the picture stay as they were.
    const TAntworten vorher = p.Antworten;
    const TAnordnung alt = p.Anordnung;
    const std::string horizontgrund = p.Horizontgrund;
    try {
        const grafik::TAbbrechbar abbrechbar;
        for (const TParam frage : {TParam::Laibung, TParam::VordachTiefe, TParam::VordachAbstand, TParam::SeitenwandLinks,
                                   TParam::SeitenwandRechts})
            FrageWert(p, frage);
        FrageHaus(p);
        FrageHorizont(p);
    } catch (const grafik::TEingabeAbgebrochen&) {
        p.Antworten = vorher;
        p.Anordnung = alt;
        p.Horizontgrund = horizontgrund;
        Merke(p);
        return;
    }
    // The days so far again under the new shade, and no day more.
    ZeichneMitTagen(p);
}

}  // namespace planer
