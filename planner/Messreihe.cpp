/*
 * Computes a run of measuring days ahead of time and describes the arrangement behind them as
 * lines of German text. Both functions work on the planner's shared variables: the first advances
 * them day by day and then puts them back, the second only reads them. The text takes its day
 * count and first date from the list it is given, but place, room, window and clock time from the
 * shared variables as they stand at the call.
 */
#include "Messreihe.h"

#include "Format.h"
#include "Numerik.h"
#include "Parameter.h"
#include "Sonnenstrahl.h"

namespace planer {

using namespace basis;

// Each step continues from the shared state, so the list begins with the day after the present one
// in the series. The five values saved here are restored after the loop, leaving the caller's
// series where it was.
std::vector<TMesstag> Messreihe(std::int32_t anzahl) {
    const long double jd = JD;
    const TMesstag messtag = Messtag;
    const TDatum start = Start;
    const long double uhrzeit = Uhrzeit;
    const TTreffer treffer = SonnenTreffer;
    std::vector<TMesstag> tage;
    // A negative count would turn into a huge size_t, so it reserves nothing; the loop then does
    // not run and the list is empty.
    tage.reserve(static_cast<std::size_t>(anzahl > 0 ? anzahl : 0));
    for (std::int32_t nr = 1; nr <= anzahl; ++nr) {
        NaechsterMesstag();
        tage.push_back(Messtag);
    }
    JD = jd;
    Messtag = messtag;
    Start = start;
    Uhrzeit = uhrzeit;
    SonnenTreffer = treffer;
    return tage;
}

namespace {

std::string Meter(long double wert) { return DezimalKnapp(wert, 3) + " m"; }
std::string Winkel(long double bogen) { return DezimalKnapp(BogenZuGrad(bogen), 3) + "\xB0"; }

}  // namespace

// loch is the hole's diameter in metres, printed in millimetres (0.005 gives 5); at 0 or below it
// is left out, and window mode ignores it.
std::vector<std::string> Anordnungstext(const std::vector<TMesstag>& tage, long double loch) {
    std::vector<std::string> text;
    text.push_back("Ort: geografische Breite " + Winkel(GeoBreite) + ", L\xE4nge " + Winkel(GeoLaenge) +
                   " (Norden und Osten positiv)");
    // The literal is split after \xFC because the letters d and e would otherwise be read as
    // further hex digits.
    text.push_back("Zimmer: Fensterseite " + Meter(ZimmerBreite) + " breit, " + Meter(ZimmerHoehe) + " hoch, " +
                   Meter(ZimmerTiefe) + " tief; Achse " + Winkel(Abweichung) + " von S\xFC" "den (>0: nach Westen)");
    text.push_back("Fenster: " + Meter(FensterBreite) + " breit, " + Meter(FensterHoehe) +
                   " hoch; linke Kante " + Meter(FensterLinks) + " von der linken Zimmerecke, Unterkante " +
                   Meter(FensterUnten) + " \xFC" "ber dem Boden");
    if (AufsFenster) {
        text.push_back("Fenstermodus: Punkte auf der Scheibe, gesehen vom Projektionszentrum");
        text.push_back("Projektionszentrum: " + Meter(ZentrumAbstand) + " vor der Fensterwand, " +
                       Meter(ZentrumRechts) + " rechts der linken Fensterkante, " + Meter(ZentrumHoehe) +
                       " \xFC" "ber dem Boden");
    } else {
        text.push_back("Bodenmodus: Lichtflecke auf dem Boden hinter einer Marke auf der Scheibe");
        // In floor mode ZentrumHoehe counts from the window's lower edge, so the height above the
        // floor adds FensterUnten: 1.2 m over an edge at 0.9 m gives 2.1 m.
        text.push_back("Marke: " + Meter(ZentrumRechts) + " rechts der linken Fensterkante, " + Meter(ZentrumHoehe) +
                       " \xFC" "ber der Fensterunterkante (" + Meter(ZentrumHoehe + FensterUnten) +
                       " \xFC" "ber dem Boden)" +
                       (loch > 0.0L ? "; Loch " + DezimalKnapp(loch * 1000.0L, 2) + " mm" : std::string()));
    }
    // Without days there is no first date to take, so the start date stands in.
    const std::string erster = tage.empty() ? Datumstext(Start) : Datumstext(tage.front().Datum);
    text.push_back("Messungen: " + std::to_string(tage.size()) + " Messtage ab " + erster + ", alle " +
                   std::to_string(Intervall) + " Tage, um " + Uhrzeittext(Uhrzeit) + " MEZ");
    text.push_back("Brennweite der Kamera (nur f\xFCr das Bild des Planers): " +
                   DezimalKnapp(Brennweite * 1000.0L, 2) + " mm");
    text.push_back(MitRefraktion ? "Refraktion: ja, Luftdruck " + DezimalKnapp(Luftdruck, 1) + " hPa, Temperatur " +
                                       DezimalKnapp(Temperatur, 1) + " \xB0" "C (Sonne, wo man sie sieht)"
                                 : std::string("Refraktion: nein (Sonne ohne Lufth\xFC" "lle, wie im Bild des Planers)"));
    return text;
}

}  // namespace planer
