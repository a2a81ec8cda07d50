/*
 * Lays out the window's text band and film frame from the current answers, and writes the band's
 * text. PlaneTafel must run first: it measures the longest texts and stores baselines, columns and
 * frame in Tafel, from which the other procedures take their positions. A daily step goes through
 * InfoTafel to InfoZeilen, which ends with the mode line. Messages keep their own state here, a
 * lasting text beneath a timed one, and PruefeMeldung has to be called repeatedly for a timed one
 * to end.
 */
#include "Tafel.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "Format.h"
#include "Grafik.h"
#include "Numerik.h"
#include "Parameter.h"
#include "Sonnenstrahl.h"
#include "Vektor.h"
#include "Zahlen.h"

namespace planer {

using namespace grafik;

TTafel Tafel;

namespace {

const std::string Grad(1, geometrie::GradZeichen);

// The value an answer text was read as, in the form people write it (52,25).
std::string Wert(const std::string& antwort) {
    // An answer that cannot be read is shown as typed.
    long double zahl = 0.0L;
    return basis::WandleReal(antwort, zahl) ? Zahltext(zahl) : antwort;
}
long double Zahl(const std::string& antwort) {
    long double zahl = 0.0L;
    // The success flag is dropped, so unlike Wert this gives the caller no sign of an unreadable
    // answer.
    basis::WandleReal(antwort, zahl);
    return zahl;
}

// The clock value of the measurement as a clock shows it, "13:30".
std::string Uhr() { return Uhrzeittext(Zahl(AufsFenster ? UhrzeitTextF : UhrzeitTextB)); }

// The information lines of the left column: labels right-aligned, so that the colons line up.
// mitSommerzeit adds the summer-time reading that summer days show.
std::vector<std::string> LinkeZeilen(bool mitSommerzeit) {
    const long double breite = Zahl(GeoBreiteText), laenge = Zahl(GeoLaengeText), abweichung = Zahl(AbweichungText);
    // The sign goes into the letter and the number is shown without it: -33,5 as latitude reads
    // 33,5 with S.
    const std::string ort = Zahltext(std::fabs(breite)) + Grad + (breite < 0.0L ? " S, " : " N, ") +
                            Zahltext(std::fabs(laenge)) + Grad + (laenge < 0.0L ? " W" : " O");
    // The literal is split after \xFC because d and e are hex digits too and would be read as part
    // of the escape.
    const std::string achse = abweichung == 0.0L ? "genau nach S\xFC" "den"
                                                 : Zahltext(std::fabs(abweichung)) + Grad +
                                                       (abweichung < 0.0L ? " \xF6stlich" : " westlich") + " von S\xFC" "den";
    std::string uhrzeit = Uhr() + " Uhr MEZ";
    if (mitSommerzeit) {
        // The hour is added in decimal hours, and past midnight the day is dropped: 23.30 becomes
        // 23.5, then 24.5, then 24.30, shown as 0.30.
        const long double sommer = astro::StundenZuHhMm(astro::HhMmZuStunden(Zahl(AufsFenster ? UhrzeitTextF : UhrzeitTextB)) + 1.0L);
        uhrzeit += " = " + Uhrzeittext(sommer >= 24.0L ? sommer - 24.0L : sommer) + " Uhr MESZ";
    }
    // The three labels are padded to 21 characters each, which lines up the colons only in a
    // fixed-pitch font.
    return {"  Geografische Lage: " + ort, "        Zimmerachse: " + achse, "Uhrzeit der Messung: " + uhrzeit};
}

std::vector<std::string> RechteZeilen() {
    if (AufsFenster)
        return {"Projektionszentrum, von der Fensterecke unten links:",
                Wert(ZentrumAbstandText) + " m ins Zimmer, " + Wert(ZentrumRechtsTextF) + " m nach rechts, " +
                    Wert(ZentrumHoeheTextF) + " m \xFC" "ber dem Boden"};
    return {"Marke auf der Scheibe, von der Fensterecke unten links:",
            Wert(ZentrumRechtsTextB) + " m nach rechts, " + Wert(ZentrumHoeheTextB) + " m \xFC" "ber der Unterkante"};
}

const std::vector<std::string> Tasten = {"\"e\": Einzelschritt an/aus", "\"p\": Pause", "\"s\": Bild speichern",
                                         "\"Esc\": neue Eingabe", "\"Strg-C\": Programmende"};
const char* const Weiter = " weiter mit beliebigem Tastendruck!";

std::int32_t Breitester(const std::vector<std::string>& zeilen) {
    std::int32_t b = 0;
    for (const std::string& z : zeilen) b = std::max(b, TextBreite(z));
    return b;
}

// A text line of the band on a white ground that reaches to the column's end, so that a shorter
// text replaces a longer one whole.
void Zeile(std::int32_t x, std::int32_t y, std::int32_t bis, const std::string& text, std::int32_t farbe) {
    // y is the text's lower edge, so the wiped strip is the Zeilenhoehe rows above it; bis is
    // exclusive.
    Fuellfarbe(255, Weiss, Weiss);
    Rechteck(x, y - Zeilenhoehe, bis - x, Zeilenhoehe);
    TextAus(x, y, text, farbe);
}

std::int32_t SpaltenEnde(bool links) {
    // Side by side, the left column's wiping stops one character before the right column, so
    // rewriting it leaves the right text alone.
    return (links && !Tafel.Gestapelt) ? Tafel.RechteSpalte - Zeichenbreite : MaxX() + 1;
}

// Dauermeldung is kept while a timed Meldungstext covers it, so it can come back afterwards.
std::string Meldungstext, Dauermeldung;
// A steady clock keeps the waiting time right when the system time is changed.
std::chrono::steady_clock::time_point MeldungBis;
bool MeldungLaeuft = false;

void SchreibeMeldung() {
    // Zero means that PlaneTafel has not yet placed the line. An empty Dauermeldung is still
    // written below, which wipes the line.
    if (Tafel.ZeileMeldung == 0) return;
    Zeile(Zeichenbreite, Tafel.ZeileMeldung, MaxX() + 1, MeldungLaeuft ? Meldungstext : Dauermeldung, Rot);
}

}  // namespace

void PlaneTafel() {
    const std::int32_t W = MaxX(), H = MaxY(), Z = Zeilenhoehe;
    // The key help: as many items on a line as fit, the single-step hint on the line above.
    Tafel.Tastenhilfe = {Weiter};
    std::string zeile;
    for (const std::string& t : Tasten) {
        const std::string laenger = zeile.empty() ? " " + t : zeile + ", " + t;
        // The test for an empty line lets an item wider than the window stand alone instead of
        // pushing an empty line first.
        if (!zeile.empty() && TextBreite(laenger) > W) {
            Tafel.Tastenhilfe.push_back(zeile);
            zeile = " " + t;
        } else {
            zeile = laenger;
        }
    }
    // The loop stores a line only when the next item overflows it, so the last one is still open
    // here.
    Tafel.Tastenhilfe.push_back(zeile);

    // Side by side when the left column ends before the right one starts (at the window's middle
    // as far as it can) and the right one ends on the screen.
    const std::int32_t links = Breitester(LinkeZeilen(true)), rechts = Breitester(RechteZeilen());
    Tafel.RechteSpalte = std::max(W / 2 + 20, links + 2 * Zeichenbreite);
    Tafel.Gestapelt = Tafel.RechteSpalte + rechts > W;
    Tafel.ZeileLinks = 2 * Z;
    Tafel.ZeileRechts = Tafel.Gestapelt ? 5 * Z : 2 * Z;
    // Stacked, the left column takes rows 2 to 4 and the right one 5 and 6, so the date moves from
    // row 5 to row 7.
    Tafel.ZeileDatum = Tafel.Gestapelt ? 7 * Z : 5 * Z;
    Tafel.ZeileModus = Tafel.ZeileDatum + Z;
    Tafel.ZeileMeldung = Tafel.ZeileModus + Z;
    const std::int32_t band = Tafel.ZeileMeldung + Z / 2;

    // For 1280 x 1024 pixels, W is 1279 and H 1023, so the top is 1023 - 852.67, rounded to 170.
    // With 18-pixel lines side by side the band ends at 135, and the full width fits.
    const std::int32_t oben = static_cast<std::int32_t>(basis::Ganzzahl(basis::Gerundet(H - W * 2.0L / 3.0L)));
    if (oben >= band) {
        Tafel.BildLinks = 0, Tafel.BildRechts = W, Tafel.BildOben = oben, Tafel.BildUnten = H;
    } else {
        // For 800 x 600 with the same band, the height is 599 - 135 = 464 and the width 696, so
        // the frame runs from 51 to 747. This branch is reached only when the full-width frame is
        // too high, so the width stays within W.
        const std::int32_t hoehe = H - band;
        const std::int32_t breite = static_cast<std::int32_t>(basis::Ganzzahl(basis::Gerundet(hoehe * 1.5L)));
        Tafel.BildLinks = (W - breite) / 2, Tafel.BildRechts = Tafel.BildLinks + breite;
        Tafel.BildOben = band, Tafel.BildUnten = H;
    }
    // A new layout drops both kinds of message without drawing; the message line itself is not
    // wiped here.
    Dauermeldung.clear();
    MeldungLaeuft = false;
}

void InfoZeilen(long double jd) {
    const bool sommer = astro::Sommerzeit(jd);
    const std::vector<std::string> links = LinkeZeilen(sommer), rechts = RechteZeilen();
    // RechteSpalte is computed even when stacked, so the left edge has to be chosen here.
    const std::int32_t rechtsX = Tafel.Gestapelt ? 0 : Tafel.RechteSpalte;
    for (std::size_t i = 0; i < links.size(); ++i)
        Zeile(0, Tafel.ZeileLinks + static_cast<std::int32_t>(i) * Zeilenhoehe, SpaltenEnde(true), links[i], Schwarz);
    for (std::size_t i = 0; i < rechts.size(); ++i)
        Zeile(rechtsX, Tafel.ZeileRechts + static_cast<std::int32_t>(i) * Zeilenhoehe, SpaltenEnde(false), rechts[i], Schwarz);
    ZeigeModus();
}

void InfoTafel() {
    InfoZeilen(Messtag.JD);
    const TDatum& d = Messtag.Datum;
    // Fixed widths of 2, 2 and 4 keep day, month and year in the same columns from one date to the
    // next.
    TextAus(Zeichenbreite, Tafel.ZeileDatum,
            Rechtsbuendig(d.Tag, 2) + "." + Rechtsbuendig(d.Monat, 2) + "." + Rechtsbuendig(d.Jahr, 4), Blau);
}

void ZeigeModus() {
    // Pause is tested first, so it is shown even while single step is on.
    const char* text = Pause           ? "Pause: weiter mit beliebiger Taste"
                       : Einzelschritt ? "Einzelschritt: jede Taste zeigt den n\xE4" "chsten Messtag"
                                       : "Dauerlauf: ein Messtag alle 0,1 Sekunden (\"e\": Einzelschritt)";
    Zeile(Zeichenbreite, Tafel.ZeileModus, MaxX() + 1, text, Schwarz);
}

void ZeigeMeldung(const std::string& text, std::int32_t sekunden) {
    // A timed message leaves Dauermeldung untouched, whereas a lasting one also ends a timed
    // message still running.
    if (sekunden > 0) {
        Meldungstext = text;
        MeldungLaeuft = true;
        MeldungBis = std::chrono::steady_clock::now() + std::chrono::seconds(sekunden);
    } else {
        Dauermeldung = text;
        MeldungLaeuft = false;
    }
    SchreibeMeldung();
}

void PruefeMeldung() {
    // Clearing the flag first makes SchreibeMeldung pick the lasting text, and later ticks draw
    // nothing.
    if (MeldungLaeuft && std::chrono::steady_clock::now() >= MeldungBis) {
        MeldungLaeuft = false;
        SchreibeMeldung();
    }
}

void ZeichneTastenhilfe() {
    const std::int32_t H = MaxY();
    const std::int32_t n = static_cast<std::int32_t>(Tafel.Tastenhilfe.size());
    // Counts up from the last row: with two lines, the first stands at H - Zeilenhoehe and the
    // second at H. The frame also reaches down to H, so the text lies over its lower part.
    for (std::int32_t i = 0; i < n; ++i)
        TextAus(0, H - (n - 1 - i) * Zeilenhoehe, Tafel.Tastenhilfe[static_cast<std::size_t>(i)], Hellrot);
}

}  // namespace planer
