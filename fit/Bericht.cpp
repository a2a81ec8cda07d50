// The report of a fit for people, as the table tool prints it.

#include "fit/Einmessen.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "basis/Numerik.h"
#include "fit/Flaechen.h"
#include "room/Format.h"

namespace einmessen {

using namespace basis;
using namespace raum;

namespace {

// Pads with spaces to breite, on the left by default so that numbers line up at their right edge.
// The width is counted in bytes, which equals columns because the texts here are Latin-1, one byte
// per umlaut. Feld("hoch", 7) gives three spaces and "hoch"; with rechts false the spaces follow.
std::string Feld(const std::string& text, std::size_t breite, bool rechts = true) {
    // A text as wide as the field or wider is kept whole: a row may shift, but no digit is lost.
    // It also keeps the subtraction below from wrapping around, as both sizes are unsigned.
    if (text.size() >= breite) return text;
    const std::string luecke(breite - text.size(), ' ');
    return rechts ? luecke + text : text + luecke;
}

// Scales by 100 and then rounds to the given places: 0.0123 with two places reads as 1.23.
std::string Zentimeter(long double wert, int stellen) { return Dezimal(wert * 100.0L, stellen); }

// "1 von 100": how often a set of good observations names one of them.
std::string Fehlalarmtext() { return "1 von " + std::to_string(Ganzzahl(Gerundet(1.0L / Fehlalarm))); }

// A fitted value in the unit the report shows: degrees or centimetres.
// A value as the report shows it; an uncertainty with one digit more, so that one of a few
// hundredths of a millimetre does not read as none.
std::string Anzeige(TGroesse g, long double wert, bool unsicherheit = false) {
    // With the extra digit a length uncertainty of 0.00004 m shows as 0.004 cm; two places would
    // show it as zero.
    const std::int32_t mehr = unsicherheit ? 1 : 0;
    // Angles are held in radians and shown in degrees with three places, lengths are shown in
    // centimetres with two.
    return IstWinkel(g) ? Dezimal(BogenZuGrad(wert), 3 + mehr) : Dezimal(wert * 100.0L, 2 + mehr);
}

// Appends one row per fitted value and then the sentence that explains the uncertainty column.
// Einmessbericht uses it for the fit with all observations and again for the fit without the one
// that stands out, so it reads only from the fit it is given.
void Wertetabelle(const TAnpassung& a, TModus modus, std::string& text) {
    text += Feld("", 40) + "  " + Feld("vorher", 10) + "  " + Feld("nachher", 10) + "  " + Feld("Unsicherheit", 12) + "\n";
    for (const TAngepasst& w : a.Werte) {
        const std::string einheit = IstWinkel(w.Groesse) ? " (Grad)" : " (cm)";
        // Two spaces and a name field of 38 make up the 40 columns that the heading leaves empty;
        // changing one width means changing the other.
        text += "  " + Feld(Kurzname(w.Groesse, modus) + einheit, 38, false) + "  " + Feld(Anzeige(w.Groesse, w.Vorher), 10) +
                "  " + Feld(Anzeige(w.Groesse, w.Nachher), 10) + "  " +
                Feld(a.MitUnsicherheit ? Anzeige(w.Groesse, w.Unsicherheit, true) : "-", 12) + "\n";
    }
    // Erweiterungsfaktor is asked only in the other branch, where there are degrees of freedom to
    // estimate a scatter from.
    if (!a.MitUnsicherheit)
        text += "  Keine Unsicherheit: so viele Messwerte wie Unbekannte lassen keine Streuung sch\xE4tzen.\n";
    else
        text += "  Die Unsicherheit ist eine Standardabweichung, f\xFCr " + std::to_string(a.Freiheitsgrade) +
                (a.Freiheitsgrade == 1 ? " Freiheitsgrad" : " Freiheitsgrade") + " um das " +
                Dezimal(Erweiterungsfaktor(a.Freiheitsgrade), 2) +
                "fache erweitert: so nah liegt der wahre Wert in 68 von 100 Anpassungen.\n";
    if (!a.Hinweis.empty()) text += "  Hinweis: " + a.Hinweis + "\n";
}

// The lengths the rows of the table show: those of the mode's own surface when every observation
// lies on it (with the observation file's column names), else right, depth and height, each row
// filling the two of its surface.
struct TSpaltenwahl {
    bool Eigene = true;
    // The order must stay that of the names rechts, tief, hoch in Tabellenkopf, since
    // Tabellenwerte fills the columns in this order.
    std::array<TMass, 3> Masse{TMass::Rechts, TMass::Tief, TMass::Hoch};
};

// Looks at the whole list, including observations that do not count in the fit: a single one on
// another surface is enough for the wide table. An empty list keeps the narrow one.
TSpaltenwahl Spaltenwahl(const std::vector<TBeobachtung>& beobachtungen, TModus modus) {
    TSpaltenwahl wahl;
    const TFlaeche eigene = EigeneFlaeche(modus);
    for (const TBeobachtung& b : beobachtungen) wahl.Eigene = wahl.Eigene && FlaecheDer(b, modus) == eigene;
    return wahl;
}

// The widths here and in Tabellenwerte and Resttabelle belong together: 5 for the line, 10 for the
// date, 7 for the time, then the value columns, each two spaces apart.
std::string Tabellenkopf(const TSpaltenwahl& wahl, TModus modus) {
    const bool fenster = modus == TModus::Fenster;
    std::string kopf = "  Zeile  Datum       Uhrzeit  ";
    if (wahl.Eigene)
        return kopf + Feld(fenster ? "Rechts_cm" : "Abstand_cm", 10) + "  " + Feld(fenster ? "Hoch_cm" : "Rechts_cm", 10) +
               "  " + Feld(fenster ? "rechts" : "Abstand", 8) + "  " + Feld(fenster ? "hoch" : "rechts", 8) + "  zusammen\n";
    // The literal is split because the c after the escape is a hexadecimal digit and would be read
    // as part of it.
    kopf += Feld("Fl\xE4" "che", 12, false);
    // The same three names come twice: first over the measured values, then over the residuals.
    for (const char* name : {"rechts", "tief", "hoch"}) kopf += "  " + Feld(name, 7);
    for (const char* name : {"rechts", "tief", "hoch"}) kopf += "  " + Feld(name, 7);
    return kopf + "  zusammen\n";
}

// The measured values and the residuals of one observation, as the table's columns show them.
std::string Tabellenwerte(const TSpaltenwahl& wahl, const TBeobachtung& b, const TRest& r, TModus modus) {
    // Wert1 stands first in either mode, so on the floor the distance comes before the value to
    // the right, as in the heading.
    if (wahl.Eigene)
        return Feld(Zentimeter(b.Wert1, 1), 10) + "  " + Feld(Zentimeter(b.Wert2, 1), 10) + "  " +
               Feld(Zentimeter(r.Rest1, 2), 8) + "  " + Feld(Zentimeter(r.Rest2, 2), 8);
    const TFlaechenart& art = Flaechenart(FlaecheDer(b, modus));
    std::string gemessen, rest;
    for (const TMass mass : wahl.Masse) {
        // Mass[0] tells which length Wert1 and Rest1 are, Mass[1] does so for Wert2 and Rest2. A
        // surface with Rechts and Hoch thus fills the first and third columns; the second gets
        // seven blanks, so that the later columns stay in place.
        const bool erstes = art.Mass[0] == mass, zweites = art.Mass[1] == mass;
        gemessen += "  " + Feld(erstes ? Zentimeter(b.Wert1, 1) : zweites ? Zentimeter(b.Wert2, 1) : "", 7);
        rest += "  " + Feld(erstes ? Zentimeter(r.Rest1, 2) : zweites ? Zentimeter(r.Rest2, 2) : "", 7);
    }
    return Feld(art.Wort, 12, false) + gemessen + rest;
}

// Auswahl holds indices into beobachtungen, so the list must be the one the fit was made from, in
// the same order. The rows come from the fit with all counted observations, so one that stands out
// is still listed, with a mark.
void Resttabelle(const TEinmessung& e, const std::vector<TBeobachtung>& beobachtungen, std::string& text) {
    const TAnpassung& a = e.Alle;
    const TModus modus = ModusDer(a.Anordnung);
    const TSpaltenwahl wahl = Spaltenwahl(beobachtungen, modus);
    text += "\nGemessen, und gemessen minus gerechnet in cm:\n" + Tabellenkopf(wahl, modus);
    for (std::size_t i = 0; i < a.Auswahl.size(); ++i) {
        const std::size_t k = a.Auswahl[i];
        const TBeobachtung& b = beobachtungen[k];
        // Reste runs parallel to Auswahl and is indexed by i, not by k. With Auswahl 0, 2, 3 the
        // second row takes observation 2 but residual 1.
        const TRest& r = a.Reste[i];
        // Nummer is an index into beobachtungen as well, hence the comparison with k.
        const bool auffaellig = std::any_of(e.Auffaellig.begin(), e.Auffaellig.end(),
                                            [&](const TAuffaellig& x) { return x.Nummer == k; });
        // An observation without a time of its own was taken at the arrangement's time, which is
        // shown instead.
        text += "  " + Feld(std::to_string(b.Zeile), 5) + "  " + Datumstext(b.Datum) + "  " +
                Feld(Uhrzeittext(b.MitUhrzeit ? b.Uhrzeit : a.Anordnung.Uhrzeit), 7, false) + "  " +
                Tabellenwerte(wahl, b, r, modus) + "  " + Feld(Zentimeter(r.Abstand, 2), 8) +
                (auffaellig ? "  auff\xE4llig" : "") + "\n";
    }
    text += "Quadratisches Mittel der Abweichungen: " + Zentimeter(a.Mittel, 2) + " cm\n";
}

// What shades light that was measured, as the report names it, and what to check then.
std::pair<const char*, const char*> Schattenpruefung(TSchatten schatten) {
    // The first text is the subject of the sentence in Ausgelassene, the second the object of its
    // "prüfen"; a new case needs both forms.
    switch (schatten) {
        case TSchatten::Laibung: return {"die Laibung", "die Tiefe der Laibung"};
        case TSchatten::Seitenwand: return {"eine Seitenwand", "die Tiefe der Seitenw\xE4nde"};
        case TSchatten::Vordach: return {"das Vordach", "Tiefe und Abstand des Vordachs"};
        case TSchatten::Gegenueber: return {"das Haus gegen\xFC" "ber", "Abstand und H\xF6he des Hauses gegen\xFC" "ber"};
        case TSchatten::Horizont: return {"der Horizont", "die Horizontdatei"};
        default: return {"nichts", "die Anordnung"};
    }
}

// The observations that do not count, or that the fitted arrangement shades.
void Ausgelassene(const TEinmessung& e, const std::vector<TBeobachtung>& beobachtungen, std::string& text) {
    // Nummer and Wie are indices; the reader is shown the line numbers kept in Zeile.
    for (const TDoppelt& d : e.Doppelt)
        text += "Zeile " + std::to_string(beobachtungen[d.Nummer].Zeile) + " wiederholt Zeile " +
                std::to_string(beobachtungen[d.Wie].Zeile) +
                " (dasselbe Datum, dieselbe Uhrzeit, dieselben Werte) und z\xE4hlt nicht mit: eine Messung z\xE4hlt "
                "einmal.\n";
    // Angepasst separates two cases: shade that appears only with the fitted arrangement leaves
    // the observation counted, while other shade excludes it, and only then does the sentence say
    // so.
    for (const TBeschattet& s : e.Beschattet) {
        const TBeobachtung& b = beobachtungen[s.Nummer];
        const auto [was, pruefen] = Schattenpruefung(s.Schatten);
        text += "Zeile " + std::to_string(b.Zeile) + ": am " + Datumstext(b.Datum) + " Licht gemessen, " +
                (s.Angepasst ? "mit der angepassten Anordnung sollte " : "") + was +
                (s.Angepasst ? " es abhalten" : " sollte es abhalten") + ": " + pruefen + " pr\xFC" "fen." +
                (s.Angepasst ? "\n" : " Die Messung z\xE4hlt nicht mit.\n");
    }
}

// What the test for an observation that stands out found.
void Auffaelligkeit(const TEinmessung& e, const std::vector<TBeobachtung>& beobachtungen, std::string& text) {
    const std::size_t n = e.Alle.Auswahl.size(), p = e.Alle.Werte.size();
    // The order of the branches matters: too few observations at all, then too few for the number
    // of unknowns, then a test that found nothing. Only the last may claim that no observation
    // stands out.
    if (n < 3) {
        text += "Mit weniger als drei Messungen l\xE4sst sich keine auff\xE4llige Messung erkennen.\n";
    } else if (!e.Geprueft) {
        text += "Mit " + std::to_string(n) + " Messungen und " + std::to_string(p) +
                " Unbekannten l\xE4sst sich keine auff\xE4llige Messung erkennen: ohne eine bliebe keine Streuung zu "
                "sch\xE4tzen; dazu braucht es mindestens " + std::to_string(MindestensFuerPruefung(p)) + " Messungen.\n";
    } else if (e.Auffaellig.empty()) {
        // Leaving out one observation takes away its two measured values, so the scatter of the
        // others has two degrees of freedom fewer: 16 become 14.
        const long double schwelle = Auffaelligkeitsschwelle(n, e.Alle.Freiheitsgrade - 2);
        text += "Keine Messung f\xE4llt auf: keine liegt mehr als " + Dezimal(schwelle, 1) +
                "-mal so weit ab, wie die \xFC" "brigen streuen, was bei " + std::to_string(n) +
                " richtigen Messungen in weniger als " + Fehlalarmtext() + " Reihen geschieht.\n";
    }
    // Runs after any of the branches above. The deviation and the scatter named here come from a
    // calculation without the observation in question, so that it cannot hide itself by widening
    // the scatter.
    for (const TAuffaellig& x : e.Auffaellig) {
        const TBeobachtung& b = beobachtungen[x.Nummer];
        text += "Messung vom " + Datumstext(b.Datum) + " (Zeile " + std::to_string(b.Zeile) + ") weicht um " +
                Zentimeter(x.Abstand, 1) + " cm ab: " + Dezimal(x.Verhaeltnis, 1) + "-mal so weit, wie die \xFC" "brigen "
                "streuen (" + Zentimeter(x.Streuung, 2) + " cm), gerechnet ohne sie; mehr als das " +
                Dezimal(x.Schwelle, 1) + "fache erreichen richtige Messungen in weniger als " + Fehlalarmtext() +
                " Reihen. Falsch gemessen oder ein falsches Datum?\n";
    }
}

}  // namespace

// Puts the report together in reading order: heading, fitted values, residuals, omitted lines, the
// test's findings, and last which fit is used from here on. The literals are Latin-1, so the
// result must not be taken for UTF-8.
std::string Einmessbericht(const TEinmessung& e, const std::vector<TBeobachtung>& beobachtungen,
                           const std::string& name) {
    const TAnpassung& a = e.Alle;
    const TModus modus = ModusDer(a.Anordnung);
    // Counts just the lines that Ausgelassene reports as not counting: with two repeated and three
    // shaded observations, one of them shaded only after fitting, that is 2 + 2 = 4.
    const std::size_t n = a.Auswahl.size(), weitere = e.Doppelt.size() +
                                                      static_cast<std::size_t>(std::count_if(
                                                          e.Beschattet.begin(), e.Beschattet.end(),
                                                          [](const TBeschattet& s) { return !s.Angepasst; }));
    // Each observation gives two measured values, so 8 observations are announced as 16.
    std::string text = "Einmessen nach " + std::to_string(n) + (n == 1 ? " Messung" : " Messungen") + " aus " +
                       Dateiname(name) + " (" + Modusname(modus) + "): " +
                       std::to_string(2 * n) + " Messwerte, " + std::to_string(a.Werte.size()) + " Unbekannte" +
                       (weitere == 0 ? std::string()
                                     : "; " + std::to_string(weitere) + (weitere == 1 ? " weitere Zeile z\xE4hlt" : " weitere Zeilen z\xE4hlen") +
                                           " nicht (unten)") +
                       ".\n\n";
    Wertetabelle(a, modus, text);
    Resttabelle(e, beobachtungen, text);
    text += "\n";
    Ausgelassene(e, beobachtungen, text);
    Auffaelligkeit(e, beobachtungen, text);
    // The second fit, in Ohne, lacks exactly one observation, hence n - 1. With several that stand
    // out none is dropped, and the other branch asks for a check. A single one without a second
    // fit adds nothing here.
    if (e.OhneAuffaellige) {
        text += "\nOhne diese Messung (" + std::to_string(n - 1) + " Messungen):\n";
        Wertetabelle(e.Ohne, modus, text);
        text += "Quadratisches Mittel der Abweichungen: " + Zentimeter(e.Ohne.Mittel, 2) + " cm\n";
        text += "Weiter gerechnet wird mit der Anpassung ohne sie.\n";
    } else if (e.Auffaellig.size() > 1) {
        text += "Mehrere Messungen fallen auf: weiter gerechnet wird mit allen; bitte die genannten pr\xFC" "fen.\n";
    }
    return text;
}

}  // namespace einmessen
