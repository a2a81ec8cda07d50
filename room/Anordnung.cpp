/*
 * Turns typed answers into a TAnordnung and refuses an unfit one with a German sentence instead of
 * correcting it. Umwandeln settles the mode, then reads the numbers from the texts and hands them
 * to NimmWert, which asks the table's range, then Abhaengig, and stores the value when both return
 * an empty string. Abhaengig compares with fields already in the record, so the room has to be
 * taken before the window and the window before the centre. The date and the mode have routines of
 * their own, which also leave the record alone when they refuse. No state is kept between calls:
 * it lies in the records the caller passes.
 */
#include "room/Anordnung.h"

#include <cmath>

#include "basis/Numerik.h"
#include "basis/Plattform.h"
#include "basis/Zahlen.h"
#include "room/Format.h"

namespace raum {

using namespace basis;

namespace {

// -4712 January 1, 0 h CET (23 h UT of the day before), and the first instant of the year 10000,
// 0 h UT.
constexpr long double KalenderAnfang = -0.5L - 1.0L / 24.0L;
// An exclusive bound, while KalenderAnfang is inclusive. Julian days begin at noon, so a midnight
// ends in .5.
constexpr long double KalenderEnde = 5373484.5L;

std::string Meter(long double wert) { return Zahltext(wert) + " m"; }

// A billionth of a metre: a length typed exactly at a wall (3.08 - 0.86 = 2.22) is at the wall,
// though the decimal fractions differ in their last bits.
constexpr long double Spiel = 1e-9L;

// The remainder of a negative multiple of 4 is 0 in C++ too, so -4712 counts as a leap year. 1500
// is one by the Julian rule; later 1900 is not and 2000 is.
bool Schaltjahr(std::int32_t jahr) {
    // Julian calendar before the reform: every fourth year, also for years before 1 (year 0 is a
    // leap year, counted without a gap).
    if (jahr < 1582) return jahr % 4 == 0;
    return (jahr % 4 == 0 && jahr % 100 != 0) || jahr % 400 == 0;
}

// The checks beyond the table's range, which depend on values taken before.
std::string Abhaengig(TParam frage, long double zahl, const TAnordnung& a) {
    // An empty string means no objection. Each rule sees the fields as they stand now and is not
    // run again when one of those fields changes later: after a new ZimmerBreite the window's
    // values have to be taken again.
    switch (frage) {
        case TParam::FensterBreite:
            // A window exactly as wide as its wall passes; FensterLinks can then only be 0.
            if (zahl > a.ZimmerBreite)
                return "Das Fenster kann nicht breiter sein als seine Wand (" + Meter(a.ZimmerBreite) + ").";
            return "";
        case TParam::FensterHoehe:
            if (zahl > a.ZimmerHoehe)
                return "Das Fenster kann nicht h\xF6her sein als das Zimmer (" + Meter(a.ZimmerHoehe) + ").";
            return "";
        case TParam::FensterLinks:
            // In a wall of 4 m a window 1.5 m wide may begin up to 2.5 m from the left corner: 2.5
            // + 1.5 is not more than 4.
            if (zahl + a.FensterBreite > a.ZimmerBreite)
                return "Das Fenster (" + Meter(a.FensterBreite) + " breit) passt dann nicht in die Wand: der Abstand "
                       "darf h\xF6" "chstens " + Meter(a.ZimmerBreite - a.FensterBreite) + " sein.";
            return "";
        case TParam::FensterUnten:
            if (zahl + a.FensterHoehe > a.ZimmerHoehe)
                return "Das Fenster (" + Meter(a.FensterHoehe) + " hoch) passt dann nicht in die Wand: der Abstand "
                       "darf h\xF6" "chstens " + Meter(a.ZimmerHoehe - a.FensterHoehe) + " sein.";
            return "";
        // Window mode: the centre is a point in the room, where a person can put an eye or a
        // camera: off the window wall into the room, not beyond the back wall, between the side
        // walls, between floor and ceiling.
        case TParam::ZentrumAbstand:
            // Both ends are excluded, so the centre has a distance from either wall. The negated
            // form also refuses a NaN, for which both comparisons are false.
            if (!(zahl > 0.0L && zahl < a.ZimmerTiefe))
                return "Das Projektionszentrum steht im Zimmer: mehr als 0 m und weniger als die Zimmertiefe " +
                       Meter(a.ZimmerTiefe) + " von der Fensterwand.";
            return "";
        case TParam::ZentrumRechtsF:
            // The value counts from the window's left edge, not from the corner, so the walls have
            // to be shifted by FensterLinks. With a wall of 4 m and the window 1.5 m from the
            // corner, the range is -1.5 to 2.5.
            if (!(zahl >= -a.FensterLinks - Spiel && zahl <= a.ZimmerBreite - a.FensterLinks + Spiel))
                return "Das Projektionszentrum steht im Zimmer: zwischen " + Meter(-a.FensterLinks) +
                       " (linke Wand) und " + Meter(a.ZimmerBreite - a.FensterLinks) +
                       " (rechte Wand) rechts der linken Fensterkante.";
            return "";
        case TParam::ZentrumHoeheF:
            if (!(zahl >= 0.0L && zahl <= a.ZimmerHoehe + Spiel))
                return "Das Projektionszentrum steht im Zimmer: zwischen 0 m (Boden) und " + Meter(a.ZimmerHoehe) +
                       " (Decke) \xFC" "ber dem Boden.";
            return "";
        case TParam::ZentrumRechtsB:
            // Strict at both edges and without Spiel: a mark on the edge of the pane is refused,
            // whereas the mirror below may lie exactly at an edge.
            if (!(zahl > 0.0L && zahl < a.FensterBreite))
                return "Der Wert muss gr\xF6\xDF" "er als 0 und kleiner als die Fensterbreite " + Meter(a.FensterBreite) +
                       " sein.";
            return "";
        case TParam::ZentrumHoeheB:
            if (!(zahl > 0.0L)) return "Der Wert muss gr\xF6\xDF" "er als 0 sein: die Marke sitzt \xFC" "ber der unteren Fensterkante.";
            return "";
        // Mirror mode: a small mirror lies on the sill, at the window, below the ceiling.
        case TParam::ZentrumAbstandS:
            // Two upper limits hold at once: the sill's depth, which may be reached, and the
            // room's depth, which may not. The sentence mentions the room only where it is no
            // deeper than the sill limit and so decides.
            if (!(zahl > 0.0L && zahl <= TiefsteFensterbank + Spiel && zahl < a.ZimmerTiefe))
                return "Der Spiegel liegt auf der Fensterbank: mehr als 0 m und h\xF6" "chstens " +
                       Meter(TiefsteFensterbank) + " von der Fensterwand" +
                       (a.ZimmerTiefe <= TiefsteFensterbank ? ", weniger als die Zimmertiefe " + Meter(a.ZimmerTiefe)
                                                           : std::string()) +
                       ".";
            return "";
        case TParam::ZentrumRechtsS:
            if (!(zahl >= -Spiel && zahl <= a.FensterBreite + Spiel))
                return "Der Spiegel liegt auf der Fensterbank: zwischen 0 m und der Fensterbreite " + Meter(a.FensterBreite) +
                       " rechts der linken Fensterkante.";
            return "";
        case TParam::ZentrumHoeheS:
            if (!(zahl >= 0.0L && zahl < a.ZimmerHoehe))
                return "Der Spiegel liegt unter der Decke: seine H\xF6he \xFC" "ber dem Boden muss 0 m oder mehr und "
                       "kleiner als die Zimmerh\xF6he " + Meter(a.ZimmerHoehe) + " sein.";
            return "";
        // The facade of a house opposite stands outside the wall: beyond the pane and beyond the
        // reveal's outer opening.
        case TParam::GegenueberHoehe:
            // Height 0 means no house, so any distance passes then. With a height of 5, a distance
            // of 0.2 and a reveal of 0.3 the house would stand inside the wall and is refused. The
            // rule hangs on the height, so distance and reveal must be in the record first.
            if (zahl > 0.0L && !(a.GegenueberAbstand > a.Laibung))
                return a.Laibung > 0.0L
                           ? "Das Haus gegen\xFC" "ber steht vor der Wand: sein Abstand von der Scheibe (" +
                                 Meter(a.GegenueberAbstand) + ") muss gr\xF6\xDF" "er sein als die Tiefe der Laibung (" +
                                 Meter(a.Laibung) + ")."
                           : "Das Haus gegen\xFC" "ber steht vor der Scheibe: sein Abstand von ihr muss gr\xF6\xDF" "er "
                             "als 0 m sein.";
            return "";
        case TParam::UhrzeitF:
        case TParam::UhrzeitB:
        case TParam::UhrzeitS: {
            // The only check a clock time gets, since NimmWert leaves out the table's range for
            // these three rows.
            if (!IstTageszeit(zahl))
                return "Die Uhrzeit muss zwischen 0.00 und 24.00 liegen, mit weniger als 60 Minuten "
                       "(13.30 ist 13 Uhr 30).";
            return "";
        }
        // The remaining rows depend on no other value; the table's range is enough for them.
        default: return "";
    }
}

}  // namespace

// Woher is not touched: its entries start as Vorgabe by their initializer, which is right for
// defaults.
TAntworten StandardAntworten() {
    TAntworten antworten;
    for (std::size_t i = 0; i < AnzahlParameter; ++i) {
        const TParameter& zeile = Parameter(static_cast<TParam>(i));
        if (*zeile.Schluessel != '\0') antworten.Text[i] = zeile.Vorgabe;
    }
    std::int32_t tag = 0, monat = 0, jahr = 0;
    Heute(tag, monat, jahr);
    // Set after the loop, so that today's date replaces any default text the table holds for these
    // three rows.
    antworten[TParam::Tag] = std::to_string(tag);
    antworten[TParam::Monat] = std::to_string(monat);
    antworten[TParam::Jahr] = std::to_string(jahr);
    return antworten;
}

// Both checks come before the first assignment, which is what leaves the arrangement untouched on
// a refusal.
std::string NimmWert(TParam frage, long double zahl, TAnordnung& a) {
    // The clock time has a sentence of its own, which says how hh.mm is meant.
    const bool uhrzeit = frage == TParam::UhrzeitF || frage == TParam::UhrzeitB || frage == TParam::UhrzeitS;
    // The number is judged in the unit the person typed, degrees or millimetres; conversion comes
    // only in the switch. Checking after it would compare radians with limits meant for degrees.
    if (const std::string grund = uhrzeit ? "" : Bereichsgrund(Parameter(frage), zahl); !grund.empty()) return grund;
    if (const std::string grund = Abhaengig(frage, zahl, a); !grund.empty()) return grund;
    switch (frage) {
        // A latitude of 52.5 degrees is stored as about 0.9163 radians.
        case TParam::GeoBreite: a.GeoBreite = GradZuBogen(zahl); break;
        case TParam::GeoLaenge: a.GeoLaenge = GradZuBogen(zahl); break;
        case TParam::ZimmerBreite: a.ZimmerBreite = zahl; break;
        case TParam::ZimmerHoehe: a.ZimmerHoehe = zahl; break;
        case TParam::ZimmerTiefe: a.ZimmerTiefe = zahl; break;
        case TParam::Abweichung: a.Abweichung = GradZuBogen(zahl); break;
        case TParam::FensterBreite: a.FensterBreite = zahl; break;
        case TParam::FensterHoehe: a.FensterHoehe = zahl; break;
        case TParam::FensterLinks: a.FensterLinks = zahl; break;
        case TParam::FensterUnten: a.FensterUnten = zahl; break;
        case TParam::Laibung: a.Laibung = zahl; break;
        case TParam::VordachTiefe: a.VordachTiefe = zahl; break;
        case TParam::VordachAbstand: a.VordachAbstand = zahl; break;
        case TParam::SeitenwandLinks: a.SeitenwandLinks = zahl; break;
        case TParam::SeitenwandRechts: a.SeitenwandRechts = zahl; break;
        case TParam::GegenueberAbstand: a.GegenueberAbstand = zahl; break;
        case TParam::GegenueberHoehe: a.GegenueberHoehe = zahl; break;
        // The rows of the different modes end in one set of fields, so what a stored number is
        // measured from depends on the mode flags. The mode must be settled before these rows are
        // taken.
        case TParam::ZentrumAbstand:
        case TParam::ZentrumAbstandS: a.ZentrumAbstand = zahl; break;
        case TParam::ZentrumRechtsF:
        case TParam::ZentrumRechtsB:
        case TParam::ZentrumRechtsS: a.ZentrumRechts = zahl; break;
        case TParam::ZentrumHoeheF:
        case TParam::ZentrumHoeheB:
        case TParam::ZentrumHoeheS: a.ZentrumHoehe = zahl; break;
        case TParam::SpiegelNeigung: a.SpiegelNeigung = GradZuBogen(zahl); break;
        case TParam::UhrzeitF:
        case TParam::UhrzeitB:
        case TParam::UhrzeitS: a.Uhrzeit = zahl; break;
        // 50 mm become 0.05 m.
        case TParam::Brennweite: a.Brennweite = zahl * 0.001L; break;
        case TParam::Luftdruck: a.Luftdruck = zahl; break;
        case TParam::Temperatur: a.Temperatur = zahl; break;
        // A row without a case stores nothing, though "" is returned once its range check passes.
        // Date, interval and letters must be set by other means.
        default: break;
    }
    return "";
}

std::string NimmDatum(const TDatum& datum, TAnordnung& anordnung) {
    const std::string text = std::to_string(datum.Tag) + "." + std::to_string(datum.Monat) + "." + std::to_string(datum.Jahr);
    // The order of the checks matters: the leap rule needs the year, and the month must be 1 to 12
    // before it serves as an index into Monatslaenge.
    if (datum.Jahr < -4712 || datum.Jahr > 9999) return "Das Jahr muss zwischen -4712 und 9999 liegen.";
    static constexpr std::int32_t Monatslaenge[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (datum.Monat < 1 || datum.Monat > 12) return "Den " + text + " gibt es nicht: der Monat muss 1 bis 12 sein.";
    // February has 29 days in 1500 and 2024, but 28 in 1900.
    const std::int32_t tage = Monatslaenge[datum.Monat - 1] + (datum.Monat == 2 && Schaltjahr(datum.Jahr) ? 1 : 0);
    if (datum.Tag < 1 || datum.Tag > tage)
        return "Den " + text + " gibt es nicht: der Monat hat " + std::to_string(tage) + " Tage.";
    // These ten days pass the month's length (October has 31), so they need a check of their own.
    if (datum.Jahr == 1582 && datum.Monat == 10 && datum.Tag >= 5 && datum.Tag <= 14)
        return "Den " + text + " gibt es nicht: auf den 4. Oktober 1582 folgte der 15. Oktober.";
    anordnung.Start = datum;
    return "";
}

bool NimmProjektion(char antwort, TAnordnung& anordnung) {
    // Tested before anything is written. 's' is refused here too; NimmModus catches it earlier.
    if (antwort != 'B' && antwort != 'F' && antwort != 'b' && antwort != 'f') return false;
    anordnung.AufsFenster = antwort == 'F' || antwort == 'f';
    // Leaves mirror mode if it was set; otherwise Modusbuchstabe would go on answering 's'.
    anordnung.MitSpiegel = false;
    if (!anordnung.AufsFenster) anordnung.ZentrumAbstand = 0.0L;   // the mark lies in the pane
    return true;
}

// Switching the mode does not convert the centre: ZentrumRechts and ZentrumHoehe keep numbers
// measured for the old mode and have to be asked again.
bool NimmModus(char antwort, TAnordnung& anordnung) {
    if (antwort != 's' && antwort != 'S') return NimmProjektion(antwort, anordnung);
    anordnung.AufsFenster = false;
    anordnung.MitSpiegel = true;
    return true;
}

char Modusbuchstabe(const TAnordnung& anordnung) {
    // MitSpiegel is asked first because AufsFenster is false in floor mode and in mirror mode
    // alike; the other order would take a mirror for a mark.
    return anordnung.MitSpiegel ? 's' : anordnung.AufsFenster ? 'f' : 'b';
}

bool JaAntwort(char antwort) { return antwort == 'J' || antwort == 'j'; }

bool ImKalender(long double jd) { return jd >= KalenderAnfang && jd < KalenderEnde; }

// Fields are written as their answers are accepted. After a refusal the arrangement therefore
// holds the new values up to the refused row and the old ones from there on.
bool Umwandeln(const TAntworten& antworten, TAnordnung& a, TAblehnung& ablehnung) {
    // Always returns false, so a caller can record the refusal and leave in one statement.
    const auto abgelehnt = [&](TParam frage, std::string grund, bool form = false) {
        ablehnung.Frage = frage;
        ablehnung.Form = form;
        ablehnung.Grund = std::move(grund);
        return false;
    };
    // Reads one answer and passes it to NimmWert. Form is true when the text could not be read at
    // all, and false when the number was read but refused.
    const auto zahl = [&](TParam frage) {
        long double wert = 0.0L;
        if (Parameter(frage).Art == TArt::Uhrzeit) {
            if (!WandleUhrzeit(antworten[frage], wert)) return abgelehnt(frage, "keine Uhrzeit wie 13:30", true);
        } else if (!WandleReal(antworten[frage], wert)) {
            return abgelehnt(frage, "keine Zahl", true);
        }
        const std::string grund = NimmWert(frage, wert, a);
        return grund.empty() ? true : abgelehnt(frage, grund);
    };
    const auto zeichen = [&](TParam frage) -> char {
        const std::string& text = antworten[frage];
        // The last character counts. An empty text gives '\0', which no mode accepts and which
        // JaAntwort takes as no.
        return text.empty() ? '\0' : text.back();
    };

    if (!NimmModus(zeichen(TParam::Projektion), a))
        return abgelehnt(TParam::Projektion, "weder " + Buchstabenliste(Parameter(TParam::Projektion), true), true);
    const char modus = Modusbuchstabe(a);
    // The order carries the checks: wall before window, window size before its position. With
    // FensterLinks ahead of FensterBreite the sum in Abhaengig would use an old width.
    for (const TParam frage : {TParam::GeoBreite, TParam::GeoLaenge, TParam::ZimmerBreite, TParam::ZimmerHoehe,
                               TParam::ZimmerTiefe, TParam::Abweichung, TParam::FensterBreite, TParam::FensterHoehe,
                               TParam::FensterLinks, TParam::FensterUnten})
        if (!zahl(frage)) return false;
    // Floor mode has no distance to ask: NimmModus has already put it to 0.
    if (modus != 'b' && !zahl(ImModus(TParam::ZentrumAbstand, modus))) return false;
    if (!zahl(ImModus(TParam::ZentrumRechtsF, modus))) return false;
    // Only in mirror mode does an empty height count as an answer. The value then comes from
    // FensterUnten, taken in the loop above, and still passes through NimmWert, so the range and
    // the ceiling rule apply to it as well.
    if (modus == 's' && antworten[TParam::ZentrumHoeheS].empty()) {
        // On the sill: at the window's lower edge.
        if (std::string grund = NimmWert(TParam::ZentrumHoeheS, a.FensterUnten, a); !grund.empty())
            return abgelehnt(TParam::ZentrumHoeheS, std::move(grund));
    } else if (!zahl(ImModus(TParam::ZentrumHoeheF, modus))) {
        return false;
    }
    if (modus == 's' && !zahl(TParam::SpiegelNeigung)) return false;

    TDatum datum;
    // The three parts are gathered first and judged together, since whether a day exists depends
    // on month and year.
    for (const auto& [frage, teil] : {std::pair{TParam::Tag, &datum.Tag}, std::pair{TParam::Monat, &datum.Monat},
                                      std::pair{TParam::Jahr, &datum.Jahr}})
        if (!WandleInteger(antworten[frage], *teil)) return abgelehnt(frage, "keine ganze Zahl", true);
    // A calendar refusal is reported at the day's row even where the month or year is to blame, as
    // with month 13; the sentence names the real reason.
    if (const std::string grund = NimmDatum(datum, a); !grund.empty()) return abgelehnt(TParam::Tag, grund);

    if (!zahl(ImModus(TParam::UhrzeitF, modus))) return false;
    // Goes past NimmWert: any whole number that can be read is taken, 0 and negative ones
    // included.
    if (!WandleInteger(antworten[TParam::Intervall], a.Intervall))
        return abgelehnt(TParam::Intervall, "keine ganze Zahl", true);
    // These two questions cannot be refused: whatever does not end in j or J means no.
    a.MitStrahlen = JaAntwort(zeichen(TParam::Strahlen));
    a.MitSonne = JaAntwort(zeichen(TParam::Sonne));
    if (!zahl(TParam::Brennweite) || !zahl(TParam::Laibung) || !zahl(TParam::VordachTiefe) ||
        !zahl(TParam::VordachAbstand))
        return false;
    // GegenueberHoehe stands last because its check needs GegenueberAbstand from this loop and
    // Laibung from the lines above.
    for (const TParam frage : {TParam::SeitenwandLinks, TParam::SeitenwandRechts, TParam::GegenueberAbstand,
                               TParam::GegenueberHoehe})
        if (!zahl(frage)) return false;
    if (!IstZonenname(antworten[TParam::Zeitzone]))
        return abgelehnt(TParam::Zeitzone, "kein Name einer Zeitzone (etwa Europe/Berlin)", true);
    a.Zeitzone = antworten[TParam::Zeitzone];
    const std::string& kennung = antworten[TParam::Kennung];
    if (!kennung.empty() && !IstKennung(kennung))
        return abgelehnt(TParam::Kennung, "keine Kennung aus 16 Hexadezimalziffern", true);
    a.Kennung = kennung;
    // Brings the hexadecimal letters to lower case, so that one plan has one spelling: "3AF0"
    // becomes "3af0". Digits stay as they are.
    for (char& c : a.Kennung) c = static_cast<char>(c >= 'A' && c <= 'F' ? c - 'A' + 'a' : c);
    return true;
}

TAnordnung StandardAnordnung() {
    TAnordnung a;
    TAblehnung ablehnung;
    // The result is not looked at, so the table's defaults must pass the checks together. A
    // changed default that is refused would leave the rows after it at their initial values.
    Umwandeln(StandardAntworten(), a, ablehnung);
    return a;
}

}  // namespace raum
