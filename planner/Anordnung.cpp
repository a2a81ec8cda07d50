/*
 * Judges typed answers and stores the accepted ones in the global parameter set. Each Nimm
 * function checks first and assigns last, so a refused answer leaves the earlier value in place
 * and the question can be asked again. Several checks read values stored by earlier answers: the
 * window is measured against the room, its edges against the window's own size, and the centre
 * against the mode and the window width. The answers must therefore arrive in the order room,
 * window size, window edges, and mode before centre.
 */
#include "Anordnung.h"

#include <cmath>

#include "Format.h"
#include "Numerik.h"
#include "Parameter.h"

namespace planer {

using namespace basis;

namespace {

// The largest room, window, centre and focal length taken: far beyond any room, small enough
// that no square of a length leaves the extended range.
constexpr long double GroessteLaenge = 1000.0L;          // m
constexpr long double GroessteBrennweite = 100000.0L;    // mm
// -4712 January 1, 0 h CET (23 h UT of the day before), and the first instant of the year 10000,
// 0 h UT.
constexpr long double KalenderAnfang = -0.5L - 1.0L / 24.0L;
constexpr long double KalenderEnde = 5373484.5L;

std::string Meter(long double wert) { return Zahltext(wert) + " m"; }

// "" when 0 < wert <= GroessteLaenge, else the sentence about was (with its article).
std::string Laenge(const char* was, long double wert) {
    // Written as a negated comparison so that a NaN, for which every comparison is false, is
    // refused as well.
    if (!(wert > 0.0L)) return std::string(was) + " muss gr\xF6\xDF" "er als 0 m sein.";
    if (wert > GroessteLaenge) return std::string(was) + " darf h\xF6" "chstens 1000 m sein.";
    return "";
}

std::string Winkel(const char* was, long double grad, long double grenze) {
    // Both limits are allowed: with grenze 90, the values 90 and -90 pass and 90.5 does not. The
    // negation refuses a NaN too.
    if (!(std::fabs(grad) <= grenze)) {
        const std::string g = Zahltext(grenze);
        return std::string(was) + " muss zwischen -" + g + " und " + g + " Grad liegen.";
    }
    return "";
}

bool Schaltjahr(std::int32_t jahr) {
    // Julian calendar before the reform: every fourth year, also for years before 1 (year 0 is a
    // leap year, counted without a gap).
    if (jahr < 1582) return jahr % 4 == 0;
    // 1900 is no leap year, 2000 is one. The switch by whole years does no harm in 1582 itself,
    // which is not divisible by 4 and so has 28 days in February under either rule.
    return (jahr % 4 == 0 && jahr % 100 != 0) || jahr % 400 == 0;
}

}  // namespace

// The helpers return "" for a good value, so an empty grund doubles as the permission to store.
std::string NimmWert(TWert frage, long double zahl) {
    std::string grund;
    switch (frage) {
        case TWert::GeoBreite:
            grund = Winkel("Die geografische Breite", zahl, 90.0L);
            if (!grund.empty()) return grund;
            // The angle, its sine and its cosine are replaced together; storing only one of them
            // would leave the three describing different latitudes.
            GeoBreite = GradZuBogen(zahl);
            SinGeoBreite = std::sin(GeoBreite);
            CosGeoBreite = std::cos(GeoBreite);
            return "";
        case TWert::GeoLaenge:
            grund = Winkel("Die geografische L\xE4nge", zahl, 180.0L);
            if (grund.empty()) GeoLaenge = GradZuBogen(zahl);
            return grund;
        case TWert::ZimmerBreite:
            grund = Laenge("Die Breite der Fensterseite", zahl);
            if (grund.empty()) ZimmerBreite = zahl;
            return grund;
        case TWert::ZimmerHoehe:
            grund = Laenge("Die H\xF6he des Zimmers", zahl);
            if (grund.empty()) ZimmerHoehe = zahl;
            return grund;
        case TWert::ZimmerTiefe:
            grund = Laenge("Die Tiefe des Zimmers", zahl);
            if (grund.empty()) ZimmerTiefe = zahl;
            return grund;
        case TWert::Abweichung:
            grund = Winkel("Die Abweichung", zahl, 180.0L);
            if (grund.empty()) Abweichung = GradZuBogen(zahl);
            return grund;
        case TWert::FensterBreite:
            grund = Laenge("Die Breite des Fensters", zahl);
            // Runs only when the general length check has passed, so its sentence is not
            // overwritten. A window exactly as wide as the wall is accepted here; its position is
            // judged under FensterLinks.
            if (grund.empty() && zahl > ZimmerBreite)
                grund = "Das Fenster kann nicht breiter sein als seine Wand (" + Meter(ZimmerBreite) + ").";
            if (grund.empty()) FensterBreite = zahl;
            return grund;
        case TWert::FensterHoehe:
            grund = Laenge("Die H\xF6he des Fensters", zahl);
            if (grund.empty() && zahl > ZimmerHoehe)
                grund = "Das Fenster kann nicht h\xF6her sein als das Zimmer (" + Meter(ZimmerHoehe) + ").";
            if (grund.empty()) FensterHoehe = zahl;
            return grund;
        case TWert::FensterLinks:
            if (!(zahl >= 0.0L)) return "Der Abstand muss 0 m oder mehr sein.";
            // Compares the right edge of the window with the wall. With a wall of 3.08 m and a
            // window of 1.2 m, 1.9 gives 3.1 and is refused, and the sentence names 3.08 - 1.2 =
            // 1.88 m as the largest distance.
            if (zahl + FensterBreite > ZimmerBreite)
                return "Das Fenster (" + Meter(FensterBreite) + " breit) passt dann nicht in die Wand: der Abstand darf "
                       "h\xF6" "chstens " + Meter(ZimmerBreite - FensterBreite) + " sein.";
            FensterLinks = zahl;
            return "";
        case TWert::FensterUnten:
            if (!(zahl >= 0.0L)) return "Der Abstand muss 0 m oder mehr sein.";
            if (zahl + FensterHoehe > ZimmerHoehe)
                return "Das Fenster (" + Meter(FensterHoehe) + " hoch) passt dann nicht in die Wand: der Abstand darf "
                       "h\xF6" "chstens " + Meter(ZimmerHoehe - FensterHoehe) + " sein.";
            FensterUnten = zahl;
            return "";
        // The three centre values share the range check, and the conditional expression at the end
        // picks the variable to assign. Negative values pass that check; only floor mode narrows
        // ZentrumRechts and ZentrumHoehe further.
        case TWert::ZentrumAbstand:
        case TWert::ZentrumRechts:
        case TWert::ZentrumHoehe:
            if (!(std::fabs(zahl) <= GroessteLaenge)) return "Der Wert darf h\xF6" "chstens 1000 m vom Fenster entfernt sein.";
            if (frage == TWert::ZentrumRechts && !AufsFenster && !(zahl > 0.0L && zahl < FensterBreite))
                return "Der Wert muss gr\xF6\xDF" "er als 0 und kleiner als die Fensterbreite " + Meter(FensterBreite) +
                       " sein.";
            if (frage == TWert::ZentrumHoehe && !AufsFenster && !(zahl > 0.0L))
                return "Der Wert muss gr\xF6\xDF" "er als 0 sein: die Marke sitzt \xFC" "ber der unteren Fensterkante.";
            (frage == TWert::ZentrumAbstand ? ZentrumAbstand : frage == TWert::ZentrumRechts ? ZentrumRechts
                                                                                             : ZentrumHoehe) = zahl;
            return "";
        case TWert::Uhrzeit: {
            // The two decimals are minutes, not a fraction of an hour: 13.30 gives 0.30 * 100 =
            // 30, while 12.75 gives 75 and is refused. 24.00 has 0 minutes and passes.
            const long double minuten = (zahl - Abschneiden(zahl)) * 100.0L;
            // 13.60 is read as 13.5999...: minutes within a billionth of 60 count as 60.
            if (!(zahl >= 0.0L && zahl <= 24.0L) || minuten > 60.0L - 1e-9L)
                return "Die Uhrzeit muss zwischen 0.00 und 24.00 liegen, mit weniger als 60 Minuten "
                       "(13.30 ist 13 Uhr 30).";
            Uhrzeit = zahl;
            return "";
        }
        case TWert::Brennweite:
            if (!(zahl > 0.0L)) return "Die Brennweite muss gr\xF6\xDF" "er als 0 mm sein.";
            if (zahl > GroessteBrennweite) return "Die Brennweite darf h\xF6" "chstens 100000 mm sein.";
            Brennweite = zahl;
            return "";
    }
    // Each case above returns, so this is reached only by a value outside the enumeration.
    return "";
}

std::string NimmDatum(const astro::TDatum& datum) {
    const std::string text = std::to_string(datum.Tag) + "." + std::to_string(datum.Monat) + "." + std::to_string(datum.Jahr);
    if (datum.Jahr < -4712 || datum.Jahr > 9999) return "Das Jahr muss zwischen -4712 und 9999 liegen.";
    static const std::int32_t Monatslaenge[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Has to come before the table lookup, because Monat - 1 is the index into twelve entries.
    if (datum.Monat < 1 || datum.Monat > 12) return "Den " + text + " gibt es nicht: der Monat muss 1 bis 12 sein.";
    const std::int32_t tage = Monatslaenge[datum.Monat - 1] + (datum.Monat == 2 && Schaltjahr(datum.Jahr) ? 1 : 0);
    if (datum.Tag < 1 || datum.Tag > tage)
        return "Den " + text + " gibt es nicht: der Monat hat " + std::to_string(tage) + " Tage.";
    // These ten days pass the length check, as October has 31 days, and so need a test of their
    // own.
    if (datum.Jahr == 1582 && datum.Monat == 10 && datum.Tag >= 5 && datum.Tag <= 14)
        return "Den " + text + " gibt es nicht: auf den 4. Oktober 1582 folgte der 15. Oktober.";
    Start = datum;
    return "";
}

bool NimmProjektion(char antwort) {
    if (antwort != 'B' && antwort != 'F' && antwort != 'b' && antwort != 'f') return false;
    Projektion = antwort;
    // Projektion keeps the letter as typed, upper or lower case; AufsFenster is the
    // case-independent form that the checks in NimmWert() read.
    AufsFenster = antwort == 'F' || antwort == 'f';
    if (!AufsFenster) ZentrumAbstand = 0.0L;   // the mark lies in the pane
    return true;
}

bool JaAntwort(char antwort) { return antwort == 'J' || antwort == 'j'; }

// The start belongs to the calendar, the end does not. Julian day 0 begins at noon, so 0 h UT of
// that day is -0.5, and CET, one hour ahead, starts 1/24 day earlier.
bool ImKalender(long double jd) { return jd >= KalenderAnfang && jd < KalenderEnde; }

}  // namespace planer
