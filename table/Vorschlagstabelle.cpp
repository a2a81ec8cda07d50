// The proposals of --vorschlag as a short German table (declared in table/Ausgaben.h): how the
// arrangement as given fares, what was searched, the proposals best first with the site's clocks
// and their options, and a command line for the best one's template and calendar.

#include <algorithm>
#include <vector>

#include "basis/Fortschritt.h"
#include "basis/Text.h"
#include "outputs/Zeitzone.h"
#include "proposal/Leerhilfe.h"
#include "proposal/Vorschlag.h"
#include "room/Format.h"
#include "room/Messreihe.h"
#include "room/Parameter.h"
#include "room/Szene.h"
#include "table/Ausgaben.h"

namespace tabelle {

using namespace basis;
using namespace raum;
using namespace vorschlag;
using namespace ausgaben;

namespace {

// The most proposals the table lists.
constexpr std::size_t HoechstensZeilen = 10;

// A paragraph broken between words for a terminal's width.
std::string Absatz(const std::string& text) {
    // The text is Latin-1, one byte to a character, so z.size() counts columns and a line holds at
    // most 96 of them. In UTF-8 each umlaut would count twice and lines would break too early.
    // Every line that Umbruch returns gets its own line end, so a caller can append the next
    // paragraph directly.
    std::string absatz;
    for (const std::string& zeile : Umbruch(text, [](const std::string& z) { return z.size() <= 96; })) absatz += zeile + "\n";
    return absatz;
}

// An option value as a shell reads it back: quoted unless it is plain.
std::string Shellwort(const std::string& wert) {
    // The empty value needs its own test: all_of is true for an empty range, and an unquoted empty
    // word would vanish from the command line, leaving the option to take the next word as its
    // value. Bytes above 127, the Latin-1 umlauts, lie outside the listed ranges and so lead to
    // quotes, as do blanks and semicolons.
    const bool schlicht = !wert.empty() && std::all_of(wert.begin(), wert.end(), [](unsigned char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == ',' ||
               c == '-' || c == '_' || c == '/' || c == ':' || c == '+';
    });
    if (schlicht) return wert;
    std::string zitiert = "'";
    // Nothing can be escaped inside single quotes, so a quote in the value closes the quoted part,
    // follows as \' and opens the next part: a'b becomes 'a'\''b'.
    for (const char c : wert) zitiert += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return zitiert + "'";
}

// Pads text with blanks to breite columns, on the left when rechts is true (numbers), otherwise on
// the right. Text that is already as wide or wider comes back uncut: a long value pushes the rest
// of its row to the right but loses nothing. Widths are bytes, which are columns only as long as
// the text is Latin-1.
std::string Feld(const std::string& text, std::size_t breite, bool rechts) {
    if (text.size() >= breite) return text;
    const std::string luecke(breite - text.size(), ' ');
    return rechts ? luecke + text : text + luecke;
}

// What was searched for a mirror, and what the table says.
std::string Spiegelabsatz(const TAnordnung& anordnung, std::int32_t anzahl, long double rand, const std::string& spanne) {
    // The first line stays outside Absatz and is not wrapped. Literals are split after an escape
    // such as \xFC when the next letter is b or e: a hexadecimal escape takes in every hex digit
    // that follows, so "\xFC" "ber" written in one piece would be read as a different, too large
    // character code. Lengths are kept in metres and shown times 100 as centimetres.
    return "Vorschl\xE4ge (Spiegelmodus): " + std::to_string(anzahl) + " Messtage ab " + Datumstext(anordnung.Start) +
           ", alle " + std::to_string(anordnung.Intervall) + " Tage.\n" +
           Absatz("Gesucht sind die Uhrzeit und der Platz des Spiegels auf der Fensterbank (quer \xFC" "ber die Breite des "
                  "Fensters und bis " + Zahltext(TiefsteFensterbank * 100.0L) + " cm von der Fensterwand ins Zimmer, in "
                  "seiner H\xF6he und Neigung), bei denen die meisten Messtage ihren Lichtfleck an der Decke haben, und unter "
                  "ihnen die gr\xF6\xDF" "te Figur, die \xFC" "berall mindestens " + Zahltext(rand * 100.0L) +
                  " cm vom Rand der Decke bleibt (der Spiegel ebenso weit von den Seitenkanten des Fensters und von der "
                  "Fensterwand), damit kleine Messfehler nichts verderben. Probiert ist jede Viertelstunde des Tageslichts am "
                  "Ort " + spanne + ", zu der die Sonne vor der Fensterwand steht. Jede Zeile nennt die Uhrzeit in MEZ und in "
                  "Klammern, was die Uhr am Ort dann zeigt, wo sie anders geht, wo der Spiegel liegt (Abstand von der "
                  "Fensterwand ins Zimmer, rechts der linken Fensterkante), wie viele Tage einen Lichtfleck an der Decke "
                  "bekommen, wie breit und lang die Figur wird, ihren kleinsten Abstand vom Rand der Decke und die Optionen "
                  "dazu.");
}

// How the arrangement as given fares: its days by cause.
std::string Gegeben(const TAnordnung& anordnung, std::int32_t anzahl) {
    // Computes the whole series once more for the unchanged arrangement, independent of the
    // search, so the reader can compare the proposals with what was given.
    const TUrsachen u = Ursachen(Messreihe(SzeneAufbauen(anordnung), anzahl), anordnung.MitSpiegel);
    return Absatz("So, wie gegeben: " + Ursachentext(u, anordnung.Uhrzeit, anordnung.AufsFenster));
}

// What was searched and what the table says.
std::string Erklaerungsabsatz(const TAnordnung& anordnung, std::int32_t anzahl, long double rand, const TSuche& suche) {
    const bool fenster = anordnung.AufsFenster;
    // Von and Bis are read only when the search found daylight; otherwise the text says that there
    // is no span.
    const std::string spanne = suche.MitTageslicht ? "von " + Uhrzeittext(suche.Von) + " bis " + Uhrzeittext(suche.Bis) + " MEZ"
                                                   : std::string("(keine)");
    // The mirror has to leave here: the text below only chooses between window and floor, and with
    // AufsFenster false it would describe the floor.
    if (anordnung.MitSpiegel) return Spiegelabsatz(anordnung, anzahl, rand, spanne);
    return std::string("Vorschl\xE4ge (") + (fenster ? "Fenstermodus" : "Bodenmodus") + "): " + std::to_string(anzahl) +
           " Messtage ab " + Datumstext(anordnung.Start) + ", alle " + std::to_string(anordnung.Intervall) + " Tage.\n" +
           Absatz(std::string(fenster ? "Gesucht sind die Uhrzeit und der Ort des Projektionszentrums, bei denen die "
                                        "meisten Messtage ihren Punkt auf der Scheibe haben, "
                                      : "Gesucht sind die Uhrzeit und die H\xF6he der Marke, bei denen die meisten "
                                        "Messtage ihren Lichtfleck auf dem Boden haben, ") +
                  "und unter ihnen die gr\xF6\xDFte Figur, die \xFC" "berall mindestens " + Zahltext(rand * 100.0L) +
                  " cm vom Rand " + (fenster ? "der Scheibe bleibt (ein Punkt n\xE4her an ihrer Kante z\xE4hlt nicht)"
                                             : "des Bodens bleibt (die Marke ebenso weit von den Kanten der Scheibe)") +
                  ", damit kleine Messfehler nichts verderben. Probiert ist jede Viertelstunde des Tageslichts am Ort " +
                  spanne + ", zu der die Sonne vor der Fensterwand steht. Jede Zeile nennt die Uhrzeit in MEZ und in "
                  "Klammern, was die Uhr am Ort dann zeigt, wo sie anders geht, " +
                  (fenster ? "wo das Zentrum steht (Abstand von der Fensterwand ins Zimmer, rechts der linken "
                             "Fensterkante, hoch \xFC" "ber dem Boden), "
                           : "wie hoch die Marke \xFC" "ber der Fensterunterkante sitzt, ") +
                  "wie viele Tage einen Punkt bekommen, wie breit und " + (fenster ? "hoch" : "lang") +
                  " die Figur wird, ihren kleinsten Abstand vom Rand und die Optionen dazu.");
}

// A proposal's clock time in CET and beside it, in brackets, the clocks of the site's zone at that
// time in the series' first year (the 1st and 15th of each month) that are not CET: "14:00
// Sommerzeit", "12:00 Ortszeit".
std::string Uhrzeitfeld(const TZeitzone& zone, std::int32_t jahr, long double uhrzeit) {
    std::vector<TOrtsuhr> uhren;
    // Samples 24 dates of the year, each at the proposal's own time of day, and keeps a clock the
    // first time it turns up. In a zone with CET in winter and summer time one hour ahead, the
    // January samples add nothing, the first summer sample adds its clock and the later ones find
    // it known, so 13:00 gives "13:00 MEZ (14:00 Sommerzeit)".
    for (std::int32_t monat = 1; monat <= 12; ++monat)
        for (const std::int32_t tag : {1, 15}) {
            const TOrtsuhr uhr = Ortsuhr(zone, astro::JulDatum({tag, monat, jahr}, uhrzeit));
            // Offset and summer time flag both count, since two clocks with the same offset can
            // still differ in the flag.
            const bool bekannt = std::any_of(uhren.begin(), uhren.end(), [&](const TOrtsuhr& u) {
                return u.Versatz == uhr.Versatz && u.Sommerzeit == uhr.Sommerzeit;
            });
            // A clock with the offset of CET would only repeat the time printed in front of the
            // brackets.
            if (uhr.Versatz != MezVersatz && !bekannt) uhren.push_back(uhr);
        }
    std::string text;
    for (const TOrtsuhr& uhr : uhren) text += (text.empty() ? "" : ", ") + Ortsuhrtext(uhrzeit, uhr.Versatz) + " " + Uhrwort(uhr);
    return Uhrzeittext(uhrzeit) + " MEZ" + (text.empty() ? "" : " (" + text + ")");
}

// The rows of the proposals, under their header.
std::string Zeilen(const TAnordnung& anordnung, std::int32_t anzahl, const std::vector<TVorschlag>& vorschlaege) {
    const bool fenster = anordnung.AufsFenster, spiegel = anordnung.MitSpiegel;
    TZeitzone zone;
    // The reason returned on failure is dropped here: in a run of the tool, Umgewandelt has
    // already looked up the zone and refused the arrangement if it was not found.
    FindeZeitzone(anordnung.Zeitzone, zone);
    const std::size_t anzeigen = std::min(vorschlaege.size(), HoechstensZeilen);
    std::vector<std::string> uhren;
    // 7 is the length of the heading "Uhrzeit", the least width of the column. The clock texts are
    // built in a pass of their own because the heading, printed first, needs the width of the
    // longest.
    std::size_t uhrbreite = 7;
    for (std::size_t i = 0; i < anzeigen; ++i) {
        uhren.push_back(Uhrzeitfeld(zone, anordnung.Start.Jahr, vorschlaege[i].Uhrzeit));
        uhrbreite = std::max(uhrbreite, uhren.back().size());
    }
    // The widths here and in the rows below must be changed together, mode by mode: 7, 6 and 4 for
    // the window, 7 and 6 for the mirror, 5 for the floor's mark.
    std::string text = Feld("Rang", 4, true) + "  " + Feld("Uhrzeit", uhrbreite, false) + "  " +
                       (fenster   ? Feld("Abstand", 7, true) + "  " + Feld("rechts", 6, true) + "  " + Feld("hoch", 4, true)
                        : spiegel ? Feld("Abstand", 7, true) + "  " + Feld("rechts", 6, true)
                                  : Feld("Marke", 5, true)) +
                       "  " + Feld("Tage", 10, false) + "  " + Feld("Breite", 6, true) + "  " +
                       Feld(fenster ? "H\xF6he" : "L\xE4nge", 6, true) + "  " + Feld("Rand", 5, true) + "  Optionen\n";
    // Places are shown in whole centimetres: 1.2 m in a column of 7 becomes "120" after four
    // blanks. The figure's size and margin below get one decimal.
    const auto cm = [](long double meter, std::size_t breite) { return Feld(Dezimal(meter * 100.0L, 0), breite, true); };
    for (std::size_t i = 0; i < anzeigen; ++i) {
        const TVorschlag& v = vorschlaege[i];
        // On the floor ZentrumHoehe holds the height of the mark, the only place the search varies
        // there.
        const std::string ort = fenster   ? cm(v.ZentrumAbstand, 7) + "  " + cm(v.ZentrumRechts, 6) + "  " + cm(v.ZentrumHoehe, 4)
                                : spiegel ? cm(v.ZentrumAbstand, 7) + "  " + cm(v.ZentrumRechts, 6)
                                          : cm(v.ZentrumHoehe, 5);
        // The rank is just the position in vorschlaege; nothing is sorted here.
        text += Feld(std::to_string(i + 1), 4, true) + "  " + Feld(uhren[i], uhrbreite, false) + "  " + ort + "  " +
                Feld(std::to_string(v.Tage) + " von " + std::to_string(anzahl), 10, false) + "  " +
                Feld(Dezimal(v.Breite * 100.0L, 1), 6, true) + "  " + Feld(Dezimal(v.Hoehe * 100.0L, 1), 6, true) + "  " +
                Feld(Dezimal(v.Rand * 100.0L, 1), 5, true) + "  " + Vorschlagsoptionen(anordnung, v) + "\n";
    }
    return text + "(alle L\xE4ngen in cm)\n";
}

// The call that writes the best proposal's template and calendar: the other options of aufruf with
// the proposal's.
std::string Aufruf(const TAufruf& aufruf, const TAnordnung& anordnung, const TVorschlag& bester) {
    const bool fenster = anordnung.AufsFenster, spiegel = anordnung.MitSpiegel;
    std::string uebrige;
    // Options that the proposal sets itself are left out, or they would stand twice in the
    // command; --vorschlag and --rand belong to the search alone. In floor mode --zentrum-rechts
    // is kept as long as the best proposal has the same value as the arrangement.
    for (const auto& gegeben : aufruf.Werte) {
        const std::string& name = gegeben.first;
        // The mirror's height stays as given; its place comes with the proposal.
        if (name == "--vorschlag" || name == "--uhrzeit" || name == "--ausgabe" || name == "--rand" ||
            (name == "--zentrum-hoehe" && !spiegel) ||
            (name == "--zentrum-rechts" && (fenster || spiegel || bester.ZentrumRechts != anordnung.ZentrumRechts)) ||
            ((fenster || spiegel) && name == "--zentrum-abstand"))
            continue;
        // An option without a value (--refraktion) is passed on alone.
        const TParameter* zeile = ParameterDerOption(name);
        // A name without a row in the parameter table counts as an option with a value, so its
        // value is not lost.
        const bool schalter = zeile != nullptr && zeile->Art == TArt::Schalter;
        uebrige += " " + name + (schalter ? "" : " " + Shellwort(gegeben.second));
    }
    return "\nJede Zeile ergibt mit den \xFC" "brigen Optionen dieses Aufrufs ihre Tabelle, Vorlage und Kalender,\n"
           "die erste etwa mit\n  analemma-tabelle" +
           uebrige + " " + Vorschlagsoptionen(anordnung, bester) + " --vorlage vorlage.pdf --kalender messtage.ics\n";
}

}  // namespace

// Returns Latin-1 text; the caller turns it into UTF-8 when writing it.
std::string Vorschlagstabelle(const TAufruf& aufruf, const TAnordnung& anordnung, std::int32_t anzahl, long double rand) {
    // The total starts at 0 because only the search knows it; its callback supplies the total
    // before each new state.
    TFortschritt fortschritt("Vorschlag", "Messtagen", 0);
    const TSuche suche = Vorschlagssuche(anordnung, anzahl, rand, [&fortschritt](std::int64_t getan, std::int64_t alle) {
        fortschritt.Gesamt(alle);
        fortschritt.Stand(getan);
    });
    fortschritt.Ende();
    std::string text = Gegeben(anordnung, anzahl) + Erklaerungsabsatz(anordnung, anzahl, rand, suche) + "\n";
    // Leaves before Zeilen and Aufruf, since front() below needs at least one proposal. The two
    // messages keep apart a search whose times gave no point and a series without any daylight,
    // for which there is no span to name.
    if (suche.Vorschlaege.empty()) {
        const std::string wo = anordnung.MitSpiegel ? "an die Decke" : anordnung.AufsFenster ? "auf die Scheibe" : "auf den Boden";
        return text + (suche.MitTageslicht ? "Zu keiner Uhrzeit des Tageslichts am Ort (" + Uhrzeittext(suche.Von) + " bis " +
                                                 Uhrzeittext(suche.Bis) + " MEZ) f\xE4llt ein Punkt " + wo + ".\n"
                                           : std::string("An keinem der Messtage steht die Sonne am Ort \xFC" "ber dem "
                                                         "Horizont.\n"));
    }
    return text + Zeilen(anordnung, anzahl, suche.Vorschlaege) + Aufruf(aufruf, anordnung, suche.Vorschlaege.front());
}

}  // namespace tabelle
