// The report of a fit for people, as the table tool prints it.

#include "fit/Einmessen.h"

#include <algorithm>
#include <string>

#include "basis/Numerik.h"
#include "room/Format.h"

namespace einmessen {

using namespace basis;
using namespace raum;

namespace {

std::string Feld(const std::string& text, std::size_t breite, bool rechts = true) {
    if (text.size() >= breite) return text;
    const std::string luecke(breite - text.size(), ' ');
    return rechts ? luecke + text : text + luecke;
}

// A fitted value in the unit the report shows: degrees or centimetres.
// A value as the report shows it; an uncertainty with one digit more, so that one of a few
// hundredths of a millimetre does not read as none.
std::string Anzeige(TGroesse g, long double wert, bool unsicherheit = false) {
    const std::int32_t mehr = unsicherheit ? 1 : 0;
    return g == TGroesse::Abweichung ? Dezimal(BogenZuGrad(wert), 3 + mehr) : Dezimal(wert * 100.0L, 2 + mehr);
}

void Wertetabelle(const TAnpassung& a, bool fenster, std::string& text) {
    text += Feld("", 40) + "  " + Feld("vorher", 10) + "  " + Feld("nachher", 10) + "  " + Feld("Unsicherheit", 12) + "\n";
    for (const TAngepasst& w : a.Werte) {
        const std::string einheit = w.Groesse == TGroesse::Abweichung ? " (Grad)" : " (cm)";
        text += "  " + Feld(Kurzname(w.Groesse, fenster) + einheit, 38, false) + "  " + Feld(Anzeige(w.Groesse, w.Vorher), 10) +
                "  " + Feld(Anzeige(w.Groesse, w.Nachher), 10) + "  " +
                Feld(a.MitUnsicherheit ? Anzeige(w.Groesse, w.Unsicherheit, true) : "-", 12) + "\n";
    }
    if (!a.MitUnsicherheit)
        text += "  Keine Unsicherheit: so viele Messwerte wie Unbekannte lassen keine Streuung sch\xE4tzen.\n";
    if (!a.Hinweis.empty()) text += "  Hinweis: " + a.Hinweis + "\n";
}

}  // namespace

std::string Einmessbericht(const TEinmessung& e, const std::vector<TBeobachtung>& beobachtungen,
                           const std::string& name) {
    const TAnpassung& a = e.Alle;
    const bool fenster = a.Anordnung.AufsFenster;
    const std::size_t n = beobachtungen.size();
    std::string text = "Einmessen nach " + std::to_string(n) + (n == 1 ? " Messung" : " Messungen") + " aus " +
                       Dateiname(name) + " (" + (fenster ? "Fenstermodus" : "Bodenmodus") + "): " +
                       std::to_string(2 * n) + " Messwerte, " + std::to_string(a.Werte.size()) +
                       (a.Werte.size() == 1 ? " Unbekannte" : " Unbekannte") + ".\n\n";
    Wertetabelle(a, fenster, text);

    const char* const name1 = fenster ? "Rechts_cm" : "Abstand_cm";
    const char* const name2 = fenster ? "Hoch_cm" : "Rechts_cm";
    text += std::string("\nGemessen, und gemessen minus gerechnet in cm:\n") + "  Zeile  Datum       Uhrzeit  " +
            Feld(name1, 10) + "  " + Feld(name2, 10) + "  " + Feld(fenster ? "rechts" : "Abstand", 8) + "  " +
            Feld(fenster ? "hoch" : "rechts", 8) + "  zusammen\n";
    for (std::size_t k = 0; k < n; ++k) {
        const TBeobachtung& b = beobachtungen[k];
        const TRest& r = a.Reste[k];
        const bool auffaellig = std::any_of(e.Auffaellig.begin(), e.Auffaellig.end(),
                                            [&](const TAuffaellig& x) { return x.Nummer == k; });
        text += "  " + Feld(std::to_string(b.Zeile), 5) + "  " + Datumstext(b.Datum) + "  " +
                Feld(Uhrzeittext(b.MitUhrzeit ? b.Uhrzeit : a.Anordnung.Uhrzeit), 7, false) + "  " +
                Feld(Dezimal(b.Wert1 * 100.0L, 1), 10) + "  " + Feld(Dezimal(b.Wert2 * 100.0L, 1), 10) + "  " +
                Feld(Dezimal(r.Rest1 * 100.0L, 2), 8) + "  " + Feld(Dezimal(r.Rest2 * 100.0L, 2), 8) + "  " +
                Feld(Dezimal(r.Abstand * 100.0L, 2), 8) + (auffaellig ? "  auff\xE4llig" : "") + "\n";
    }
    text += "Quadratisches Mittel der Abweichungen: " + Dezimal(a.Mittel * 100.0L, 2) + " cm\n\n";

    if (n < 3) {
        text += "Mit weniger als drei Messungen l\xE4sst sich keine auff\xE4llige Messung erkennen.\n";
    } else if (e.Auffaellig.empty()) {
        text += "Keine Messung f\xE4llt auf: keine liegt mehr als dreimal so weit ab, wie die \xFC" "brigen streuen.\n";
    }
    for (const TAuffaellig& x : e.Auffaellig) {
        const TBeobachtung& b = beobachtungen[x.Nummer];
        text += "Messung vom " + Datumstext(b.Datum) + " (Zeile " + std::to_string(b.Zeile) + ") weicht um " +
                Dezimal(x.Abstand * 100.0L, 1) + " cm ab: mehr als dreimal so weit, wie die \xFC" "brigen streuen (" +
                Dezimal(x.Streuung * 100.0L, 2) + " cm), gerechnet ohne sie. Falsch gemessen oder ein falsches Datum?\n";
    }
    if (e.OhneAuffaellige) {
        text += "\nOhne diese Messung (" + std::to_string(n - 1) + " Messungen):\n";
        Wertetabelle(e.Ohne, fenster, text);
        text += "Quadratisches Mittel der Abweichungen: " + Dezimal(e.Ohne.Mittel * 100.0L, 2) + " cm\n";
        text += "Weiter gerechnet wird mit der Anpassung ohne sie.\n";
    } else if (e.Auffaellig.size() > 1) {
        text += "Mehrere Messungen fallen auf: weiter gerechnet wird mit allen; bitte die genannten pr\xFC" "fen.\n";
    }
    return text;
}

}  // namespace einmessen
