/*
 * Computes a run of measurement days by stepping one local TReihe, and puts an arrangement into
 * German Latin-1 text. Anordnungstext assembles the full description and takes its shading line
 * from Schattentext; both write lengths and angles through Meter and Winkel, so units and decimals
 * agree. The two shade-name functions are plain lookups that return string literals. Nothing is
 * kept between calls.
 */
#include "room/Messreihe.h"

#include <algorithm>
#include <cmath>

#include "astro/Kalender.h"
#include "basis/Numerik.h"
#include "room/Format.h"
#include "room/Horizont.h"

namespace raum {

using namespace basis;

std::vector<TMesstag> Messreihe(const TSzene& szene, std::int32_t anzahl) {
    // Number 0 at one interval before the start, so the first NaechsterMesstag lands on the start
    // itself as day 1.
    TReihe reihe = Reihenanfang(szene);
    std::vector<TMesstag> tage;
    // A negative count cast to size_t would become a huge reservation and throw; it gives an empty
    // series instead, as the loop then never runs.
    tage.reserve(static_cast<std::size_t>(anzahl > 0 ? anzahl : 0));
    for (std::int32_t nr = 1; nr <= anzahl; ++nr) {
        // Overwrites reihe.Tag and reads its number for the next one, so each day is copied out
        // before the following step.
        NaechsterMesstag(szene, reihe);
        tage.push_back(reihe.Tag);
    }
    return tage;
}

// With an interval of 5 days, anzahl 12 gives the start plus 55 days. The product is taken in long
// double, so a long series cannot overflow 32 bits.
long double LetzterMesszeitpunkt(const TAnordnung& anordnung, std::int32_t anzahl) {
    return astro::JulDatum(anordnung.Start, anordnung.Uhrzeit) +
           static_cast<long double>(std::max(anzahl, 1) - 1) * static_cast<long double>(anordnung.Intervall);
}

namespace {

// At most three decimals, but at least one: 0.35 gives "0,35 m", 16 gives "16,0 m".
std::string Meter(long double wert) { return DezimalKnapp(wert, 3) + " m"; }
std::string Winkel(long double bogen) { return DezimalKnapp(BogenZuGrad(bogen), 3) + "\xB0"; }

}  // namespace

std::string Schattentext(const TAnordnung& a) {
    std::string text;
    if (a.Laibung > 0.0L) text = "Laibung " + Meter(a.Laibung) + " tief";
    // The literals are split after \xFC because b and e are hex digits and would otherwise be read
    // as part of the escape.
    if (a.VordachTiefe > 0.0L)
        text += (text.empty() ? "Vordach " : ", Vordach ") + Meter(a.VordachTiefe) + " tief, " + Meter(a.VordachAbstand) +
                " \xFC" "ber der oberen Fensterkante";
    // Puts the comma only between parts, so whichever part comes first starts the text cleanly.
    const auto weiter = [&text](const std::string& teil) { text += (text.empty() ? "" : ", ") + teil; };
    if (a.SeitenwandLinks > 0.0L && a.SeitenwandRechts > 0.0L)
        weiter("Seitenw\xE4nde links " + Meter(a.SeitenwandLinks) + " und rechts " + Meter(a.SeitenwandRechts) + " tief");
    else if (a.SeitenwandLinks > 0.0L || a.SeitenwandRechts > 0.0L)
        weiter(a.SeitenwandLinks > 0.0L ? "Seitenwand links " + Meter(a.SeitenwandLinks) + " tief"
                                        : "Seitenwand rechts " + Meter(a.SeitenwandRechts) + " tief");
    // The height decides whether there is a house: a distance of 20 m with height 0 adds nothing.
    if (a.GegenueberHoehe > 0.0L)
        weiter("Haus gegen\xFC" "ber " + Meter(a.GegenueberAbstand) + " vor der Scheibe, Oberkante " +
               Meter(a.GegenueberHoehe) + " \xFC" "ber dem Boden");
    // The null test must come first, as the profile is dereferenced right after it. A profile of
    // zeros is left out.
    if (a.Horizont != nullptr && UeberDerWaagrechten(*a.Horizont)) {
        const THorizont& h = *a.Horizont;
        long double hoechste = h.front().Hoehe;
        for (const THorizontpunkt& p : h) hoechste = std::max(hoechste, p.Hoehe);
        // The last point's azimuth back into (-180, 180] degrees, as the table writes azimuths.
        const long double letzter = h.back().Azimut > Pi ? h.back().Azimut - ZweiPi : h.back().Azimut;
        // Uses the stored azimuth, which runs on past 180 degrees, not letzter: from 170 to -170
        // is stored as 170 to 190, a span of 20. The tolerance absorbs rounding in a profile from
        // -180 to 180.
        const bool rundum = h.back().Azimut - h.front().Azimut >= ZweiPi - 1e-12L;
        weiter("Horizont aus " + std::to_string(h.size()) + " Punkten " +
               (rundum ? std::string("rundum") : "von " + Winkel(h.front().Azimut) + " bis " + Winkel(letzter) + " Azimut") +
               ", h\xF6" "chstens " + Winkel(hoechste) + " hoch");
    }
    return text;
}

// There is no default label, so compilers can warn about an enumerator without a case. The
// returned literals stay valid for the whole run.
const char* Schattenname(TSchatten schatten) {
    switch (schatten) {
        case TSchatten::Laibung: return "Laibung";
        case TSchatten::Seitenwand: return "Seitenwand";
        case TSchatten::Vordach: return "Vordach";
        case TSchatten::Gegenueber: return "Haus gegen\xFC" "ber";
        case TSchatten::Horizont: return "Horizont";
        case TSchatten::Keiner: break;
    }
    return "";
}

// Must be kept in step with Schattenname when a kind of shade is added.
const char* SchattenGenitiv(TSchatten schatten) {
    switch (schatten) {
        case TSchatten::Laibung: return "der Laibung";
        case TSchatten::Seitenwand: return "der Seitenwand";
        case TSchatten::Vordach: return "des Vordachs";
        case TSchatten::Gegenueber: return "des Hauses gegen\xFC" "ber";
        case TSchatten::Horizont: return "des Horizonts";
        case TSchatten::Keiner: break;
    }
    return "";
}

// Gives eight lines, or nine with a shading line, which moves all later ones down by one; code
// that picks lines by index has to allow for that.
std::vector<std::string> Anordnungstext(const TAnordnung& a, const std::vector<TMesstag>& tage, long double loch) {
    std::vector<std::string> text;
    text.push_back("Ort: geografische Breite " + Winkel(a.GeoBreite) + ", L\xE4nge " + Winkel(a.GeoLaenge) +
                   " (Norden und Osten positiv)");
    text.push_back("Zimmer: Fensterseite " + Meter(a.ZimmerBreite) + " breit, " + Meter(a.ZimmerHoehe) + " hoch, " +
                   Meter(a.ZimmerTiefe) + " tief; Achse " + Winkel(a.Abweichung) + " von S\xFC" "den (>0: nach Westen)");
    text.push_back("Fenster: " + Meter(a.FensterBreite) + " breit, " + Meter(a.FensterHoehe) +
                   " hoch; linke Kante " + Meter(a.FensterLinks) + " von der linken Zimmerecke, Unterkante " +
                   Meter(a.FensterUnten) + " \xFC" "ber dem Boden");
    if (const std::string schatten = Schattentext(a); !schatten.empty()) text.push_back(schatten);
    // The mirror is tested before AufsFenster, the same precedence as in Berechne. Each mode adds
    // exactly two lines.
    if (a.MitSpiegel) {
        text.push_back("Spiegelmodus: Lichtflecke an der Decke von einem Spiegel auf der Fensterbank");
        // The word carries the sign of the tilt, so the angle is printed without it: -12.5 degrees
        // reads "um 12,5\xB0 gesenkt".
        text.push_back("Spiegel: " + Meter(a.ZentrumAbstand) + " vor der Fensterwand, " + Meter(a.ZentrumRechts) +
                       " rechts der linken Fensterkante, " + Meter(a.ZentrumHoehe) + " \xFC" "ber dem Boden; " +
                       (a.SpiegelNeigung == 0.0L ? std::string("waagrecht")
                                                 : "zum Zimmer hin um " + Winkel(std::fabs(a.SpiegelNeigung)) +
                                                       (a.SpiegelNeigung > 0.0L ? " angehoben" : " gesenkt")) +
                       (loch > 0.0L ? "; rund, " + DezimalKnapp(loch * 1000.0L, 2) + " mm Durchmesser" : std::string()));
    } else if (a.AufsFenster) {
        text.push_back("Fenstermodus: Punkte auf der Scheibe, gesehen vom Projektionszentrum");
        text.push_back("Projektionszentrum: " + Meter(a.ZentrumAbstand) + " vor der Fensterwand, " +
                       Meter(a.ZentrumRechts) + " rechts der linken Fensterkante, " + Meter(a.ZentrumHoehe) +
                       " \xFC" "ber dem Boden");
    } else {
        text.push_back("Bodenmodus: Lichtflecke auf dem Boden hinter einer Marke auf der Scheibe");
        // Here ZentrumHoehe counts from the window's lower edge, in the other modes from the
        // floor. With 0.4 m and a FensterUnten of 0.9 m the line names 0,4 m and 1,3 m.
        text.push_back("Marke: " + Meter(a.ZentrumRechts) + " rechts der linken Fensterkante, " + Meter(a.ZentrumHoehe) +
                       " \xFC" "ber der Fensterunterkante (" + Meter(a.ZentrumHoehe + a.FensterUnten) +
                       " \xFC" "ber dem Boden)" +
                       (loch > 0.0L ? "; Loch " + DezimalKnapp(loch * 1000.0L, 2) + " mm" : std::string()));
    }
    // The first computed day gives the date, since the calendar may roll a start over, such as 29
    // February in a common year to 1 March. front() needs a day, so an empty series falls back to
    // the start as entered.
    const std::string erster = tage.empty() ? Datumstext(a.Start) : Datumstext(tage.front().Datum);
    text.push_back("Messungen: " + std::to_string(tage.size()) + " Messtage ab " + erster + ", alle " +
                   std::to_string(a.Intervall) + " Tage, um " + Uhrzeittext(a.Uhrzeit) + " MEZ");
    text.push_back("Brennweite der Kamera (nur f\xFCr das Bild des Planers): " +
                   DezimalKnapp(a.Brennweite * 1000.0L, 2) + " mm");
    // Pressure and temperature enter the calculation only with refraction on, so they are named
    // only then.
    text.push_back(a.MitRefraktion ? "Refraktion: ja, Luftdruck " + DezimalKnapp(a.Luftdruck, 1) + " hPa, Temperatur " +
                                       DezimalKnapp(a.Temperatur, 1) + " \xB0" "C (Sonne, wo man sie sieht)"
                                 : std::string("Refraktion: nein (Sonne ohne Lufth\xFC" "lle, wie im Bild des Planers)"));
    return text;
}

}  // namespace raum
