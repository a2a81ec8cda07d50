/*
 * Reads a command line into a TAufruf and writes the help texts, both from the rows of the
 * parameter table. LiesAufruf finds the row of each name with Option and files the value under the
 * option's name, once converted to Latin-1 and once as typed; Wert and Rohwert go from a TParam
 * through its row back to that name. Hilfetext and PlanerHilfetext put fixed Latin-1 text in front
 * of the list that Optionsliste builds from the rows of their program. No value is checked for
 * form or range here; LiesAufruf rejects only unknown options and missing or surplus values.
 */
#include "room/Optionen.h"

#include <vector>

#include "basis/Text.h"
#include "room/Format.h"

namespace raum {

using namespace basis;

namespace {

// The row whose option is name and which programm takes; nullptr for none.
const TParameter* Option(const std::string& name, std::uint8_t programm) {
    // The first matching row wins. An option such as --zentrum-rechts has one row each for the
    // modes f, b and s, and the caller gets the f row, which stands first. That is enough for
    // reading, because rows that share an option also agree in Art and Wertname; a new row for an
    // existing option has to keep to this.
    for (std::size_t i = 0; i < AnzahlParameter; ++i) {
        const TParameter& zeile = Parameter(static_cast<TParam>(i));
        // Rows without an option (Tag, Monat, Jahr, Kennung) have Programme 0, so the mask drops
        // them before the names are compared. An empty argument therefore matches no row and ends
        // as an unknown option.
        if ((zeile.Programme & programm) != 0 && name == zeile.Option) return &zeile;
    }
    return nullptr;
}

// The default of the row of the mode (b or s) that shares the option of zeile.
std::string VorgabeIm(char modus, const TParameter& zeile) {
    // Used for the placeholders {Vb} and {Vs}: the help of --zentrum-rechts stands in the f row,
    // but also names the defaults 0.5 and 0.6 of the b and s rows.
    for (std::size_t i = 0; i < AnzahlParameter; ++i) {
        const TParameter& z = Parameter(static_cast<TParam>(i));
        // Option is a plain character pointer on both sides, so one side has to become a
        // std::string; == on two pointers would compare addresses instead of text.
        if (z.Modus == modus && std::string(z.Option) == zeile.Option) return z.Vorgabe;
    }
    // Reached when the mode has no row for this option, as for --zentrum-abstand in mode b. A help
    // text should use {Vb} or {Vs} only where such a row exists, or a gap appears in the sentence.
    return "";
}

// The help of a row with its placeholders filled in.
std::string Hilfe(const TParameter& zeile) {
    // A copy, since the row itself is constant and the replacements below change the text's
    // length.
    std::string text = zeile.Hilfe;
    // The whole list is built for each row, whether its help uses the placeholders or not.
    // Zahltext is therefore also called with the bounds of rows that have none (Ohne), and has to
    // cope with them.
    const std::pair<const char*, std::string> ersatz[] = {
        {"{V}", zeile.Vorgabe},           {"{Vb}", VorgabeIm('b', zeile)},         {"{Vs}", VorgabeIm('s', zeile)},
        {"{Min}", Zahltext(zeile.Min)},   {"{Max}", Zahltext(zeile.Max)},          {"{Fb}", Zahltext(TiefsteFensterbank) + " m"}};
    // Each placeholder is replaced wherever it occurs. The search goes on behind the inserted
    // value, so an inserted value is not searched again for the same placeholder, and an empty
    // value still makes progress because the placeholder is gone.
    for (const auto& [platzhalter, wert] : ersatz)
        for (std::size_t i = 0; (i = text.find(platzhalter, i)) != std::string::npos; i += wert.size())
            text.replace(i, std::string(platzhalter).size(), wert);
    return text;
}

// The option list of a help: each option's head line and its text indented by six spaces, then
// --version and --hilfe.
std::string Optionsliste(std::uint8_t programm) {
    std::string text;
    // The help lists the options in the order of the table, so moving a row there moves its entry
    // here too.
    for (std::size_t i = 0; i < AnzahlParameter; ++i) {
        const TParameter& o = Parameter(static_cast<TParam>(i));
        // An empty help marks a row that is not listed by itself: the b and s rows of a shared
        // option are described in the f row, and listing them would show the same option two or
        // three times.
        if ((o.Programme & programm) == 0 || *o.Hilfe == '\0') continue;
        std::string hilfe = Hilfe(o);
        // The inserted text is seven characters long, the line break and six spaces. Stepping on
        // by 7 passes the new line break; with a smaller step from its own position it would be
        // found again and the loop would not end. Change both together.
        for (std::size_t k = 0; (k = hilfe.find('\n', k)) != std::string::npos; k += 7) hilfe.replace(k, 1, "\n      ");
        // The space before the value's name is written only when there is one, so a switch gives "
        // --neu" without a trailing blank and a file option "  --plan DATEI".
        text += std::string("  ") + o.Option + (*o.Wertname ? " " : "") + o.Wertname + "\n      " + hilfe + "\n";
    }
    // These have no row in the table; LiesAufruf compares their names before it looks anything up,
    // so their help is written by hand as well.
    text += "  --version\n      die Versionsnummer ausgeben\n";
    text += "  --hilfe, --help\n      diese Hilfe\n";
    return text;
}

// For an option with several rows the Art of the row found by Option decides, which is why those
// rows must not mix Schalter with other kinds.
bool MitWert(const TParameter& zeile) { return zeile.Art != TArt::Schalter; }

}  // namespace

// The key is the option's name, not p: the rows for f, b and s of --uhrzeit all return the same
// string. An empty result can mean not given, a switch, or an empty value as in "--horizont=";
// Gegeben tells the first from the others.
std::string TAufruf::Wert(TParam p) const {
    const auto w = Werte.find(Parameter(p).Option);
    return w == Werte.end() ? std::string() : w->second;
}

// A switch has no entry in Roh, so this gives "" for it even when Gegeben is true.
std::string TAufruf::Rohwert(TParam p) const {
    const auto w = Roh.find(Parameter(p).Option);
    return w == Roh.end() ? std::string() : w->second;
}

std::string Hilfetext() {
    // The bytes are Latin-1 written as hex escapes. An escape swallows each hex digit that follows
    // it, so a literal is closed and reopened before a letter from a to f: "\xFC" "ber" needs the
    // break, "f\xFCr" does not, because r is no hex digit. Without the break the code would be too
    // large for a char.
    const std::string text =
        "Aufruf: analemma-tabelle [OPTION WERT]...\n"
        "\n"
        "Listet f\xFCr jeden Messtag, wo der Punkt der Analemma im Zimmer liegt: im Fenstermodus\n"
        "auf der Fensterscheibe (Zentimeter rechts der linken und \xFC" "ber der unteren\n"
        "Fensterkante), im Bodenmodus auf dem Boden (Zentimeter von der Fensterwand ins Zimmer\n"
        "und rechts der linken Fensterkante, parallel zur Wand gemessen), im Spiegelmodus an der\n"
        "Decke, wohin ein kleiner Spiegel auf der Fensterbank das Licht wirft (gemessen wie auf\n"
        "dem Boden; Treffer: das Licht erreicht den Spiegel und f\xE4llt ins Zimmer). Dazu Azimut (von\n"
        "S\xFC" "den, nach Westen positiv) und H\xF6he der Sonne in Grad und der Ort im Bild der\n"
        "Kamera in mm. Treffer sagt, ob der Punkt auf der Scheibe (im Bodenmodus: die Marke\n"
        "auf der Scheibe und der Punkt auf dem Boden) liegt, Im_Bild, ob die Kamera ihn sieht,\n"
        "Sonne_sichtbar, ob die Sonne ihn bescheinen kann: \xFC" "ber dem Horizont, vor der\n"
        "Fensterwand und von nichts beschattet, was vor dem Fenster steht. Dahinter Flaeche:\n"
        "wohin das Licht wirklich f\xE4llt (Scheibe; im Bodenmodus Boden, Wand_links, Wand_rechts\n"
        "oder Rueckwand, links und rechts zum Fenster hin gesehen, im Spiegelmodus auch Decke und\n"
        "Fensterwand; - ohne Sonne), Licht_rechts_cm, Licht_tief_cm und Licht_hoch_cm: der Punkt\n"
        "des Lichts im Zimmer (rechts der linken Fensterkante, von der Fensterwand ins Zimmer,\n"
        "\xFC" "ber dem Boden), und Schatten: -,\n"
        "Laibung, Seitenwand, Vordach, Gegenueber (das Haus gegen\xFC" "ber) oder Horizont; wo\n"
        "mehreres die Sonne abh\xE4lt, das der Scheibe n\xE4" "chste auf dem Weg zur Sonne (die Laibung\n"
        "zuerst, der Horizont zuletzt). Laibung, Seitenw\xE4nde und Vordach beschatten nur einen\n"
        "Punkt auf der Scheibe, Haus und Horizont jeden. Gezeichnet wird ein Tag, der eine\n"
        "Flaeche hat, wenn die Kamera den Punkt seines Lichts sieht (auf Scheibe und Boden: wenn\n"
        "alle drei ja sagen).\n"
        "Trennzeichen ist das Semikolon, Dezimalzeichen das Komma, so dass Tabellenprogramme\n"
        "die Datei direkt \xF6" "ffnen. Zahlen d\xFC" "rfen ein Komma haben.\n"
        "\n"
        "Keine Ausgabe ersetzt eine Datei, die der Aufruf liest (die Plan-Datei, die gemerkte\n"
        "Anordnung, die Messdatei von --einmessen oder die, die eine Plan-Datei unter\n"
        "Beobachtungen nennt), oder eine andere Ausgabe, auch nicht \xFC" "ber einen anderen Namen oder\n"
        "eine Verkn\xFCpfung. Durch eine symbolische Verkn\xFCpfung schreibt das Programm nicht: eine\n"
        "Ausgabe, deren Name eine ist, wird abgelehnt, und ihr Ziel bleibt, wie es war (eine\n"
        "Verkn\xFCpfung auf eine FIFO, ein Ger\xE4t oder die Standardausgabe wie /dev/stdout wird\n"
        "beschrieben).\n"
        "\n"
        "Optionen (alle frei; ohne sie gelten die Vorgaben des Planers):\n";
    // The empty line first closes the option list. The examples are fixed text and do not follow
    // the table: "15 cm vor der Scheibe" and "um 12.30" repeat the defaults 0.15 and 12.30 of the
    // s rows, so a changed default needs a changed sentence here.
    return text + Optionsliste(FuerWerkzeug) +
           "\n"
           "Verschattung durch das, was vor dem Fenster steht, in drei Beispielen:\n"
           "  analemma-tabelle --gegenueber-abstand 16 --gegenueber-hoehe 9 --laibung 0.2\n"
           "      ein Zimmer im ersten Stock, 3 m \xFC" "ber der Stra\xDF" "e, gegen\xFC" "ber in 16 m ein Haus mit\n"
           "      der Traufe 12 m \xFC" "ber der Stra\xDF" "e: im Winter steht die Sonne um 13.30 dahinter\n"
           "  analemma-tabelle --laibung 0.3 --vordach-tiefe 1.6 --seitenwand-links 1.4 --seitenwand-rechts 1.1\n"
           "      eine Loggia, 1,6 m tief, hinter einer Wand von 30 cm\n"
           "  analemma-tabelle --uhrzeit 9.00 --horizont huegel.txt\n"
           "      ein H\xFC" "gel im S\xFC" "dosten, in huegel.txt die Zeilen -80;0, -60;12, -45;16,5, -20;4 und 0;0:\n"
           "      im Winter steht die Sonne um 9.00 hinter ihm\n"
           "\n"
           "Der Spiegel auf der Fensterbank, in zwei Beispielen:\n"
           "  analemma-tabelle --projektion s --start 21.12.2026 --intervall 7\n"
           "      waagrecht in der Mitte der Fensterbank, 15 cm vor der Scheibe: um 12.30 liegt die Acht\n"
           "      an der Decke bis 6,6 m von der Fensterwand, im Winter an der linken Wand und der R\xFC" "ckwand\n"
           "  analemma-tabelle --projektion s --start 21.12.2026 --intervall 7 --spiegel-neigung 10\n"
           "      zum Zimmer hin 10\xB0 angehoben: das ganze Jahr an der Decke, 0,5 bis 4,1 m von der\n"
           "      Fensterwand\n"
           "  Vorlage, Vorschlag und Einmessen im Spiegelmodus\n"
           "      die Vorlage hat Bl\xE4tter f\xFCr die Decke, von unten zum Fenster hin gesehen (die\n"
           "      Fensterwand oben, die linke Wand links), und f\xFCr jede Wand mit Licht; --loch ist der\n"
           "      Durchmesser des runden Spiegels. --vorschlag sucht Uhrzeit und Platz des Spiegels auf\n"
           "      der Fensterbank, --einmessen passt mit --anpassen zentrum-rechts,zentrum-abstand,\n"
           "      spiegel-neigung auch Platz und Neigung des Spiegels an. Nur das Bild (--bild) kennt\n"
           "      den Spiegel noch nicht\n"
           "\n"
           "R\xFC" "ckgabewert:\n"
           "  0\n"
           "      alles ist geschrieben\n"
           "  1\n"
           "      eine Ausgabe (Tabelle, Bild, Vorlage, Kalender, Hilfe) konnte nicht geschrieben\n"
           "      werden, etwa weil der Datentr\xE4ger voll ist; eine vorhandene Datei bleibt, wie sie war\n"
           "  2\n"
           "      eine falsche Eingabe (eine Option, ein Wert, eine Plan-Datei) oder eine Ausgabe, die\n"
           "      eine Eingabe oder eine andere Ausgabe ersetzen w\xFC" "rde oder deren Name eine\n"
           "      symbolische Verkn\xFCpfung ist; es wird nichts geschrieben\n"
           "  Strg-C, kill\n"
           "      beenden das Programm mit einer Zeile dazu; eine nicht fertige Datei wird verworfen\n";
}

std::string PlanerHilfetext() {
    // The same rule for hex escapes holds here as in Hilfetext.
    const std::string text =
        "Aufruf: analemma [OPTION]...\n"
        "\n"
        "Plant die Aufzeichnung einer Sonnen-Analemma im eigenen Zimmer. Das Programm l\xE4uft\n"
        "bildschirmf\xFC" "llend, fragt Ort, Zimmer, Fenster, Projektionszentrum, Starttag, Uhrzeit\n"
        "(MEZ) und Abstand der Messungen nacheinander in einem Eingabefenster ab (Enter \xFC" "bernimmt\n"
        "den Vorschlag, Esc beendet das Programm) und zeigt dann in einer perspektivischen Ansicht\n"
        "des Zimmers, wo jeder Messtag seinen Punkt hat: auf der Fensterscheibe (Fenstermodus) oder\n"
        "als Lichtfleck einer Marke auf dem Boden (Bodenmodus). \xDC" "ber der Eingabe steht die\n"
        "Programminformation aus analemma.txt, die im Ordner gesucht wird, in dem das Programm\n"
        "l\xE4uft, und sonst bei den Daten des Programms.\n"
        "\n"
        "Tasten (im Bild des Zimmers):\n"
        "  beliebige Taste\n"
        "      im Einzelschrittmodus (nach jeder Eingabe): der n\xE4" "chste Messtag\n"
        "  e\n"
        "      Einzelschritt an/aus; aus: ein Messtag alle 100 ms\n"
        "  p\n"
        "      Pause bis zur n\xE4" "chsten Taste, die nur die Pause beendet\n"
        "  s\n"
        "      das Bild als analemma01.bmp, analemma02.bmp, ... speichern, im Ordner, in dem das\n"
        "      Programm l\xE4uft (mit --menue im Ordner Analemma des Bilderordners); die Nummer folgt\n"
        "      auf die h\xF6" "chste, die dort schon liegt, ein vorhandenes Bild wird nie ersetzt\n"
        "  l\n"
        "      Laibung und Vordach, und was sonst vor dem Fenster steht: fragt die Tiefe der Laibung\n"
        "      au\xDF" "en vor der Scheibe, die Tiefe eines Vordachs oder Balkons \xFC" "ber dem Fenster und\n"
        "      seinen Abstand \xFC" "ber der oberen Fensterkante, die Tiefen der Seitenw\xE4nde links und\n"
        "      rechts (Loggia), Abstand und H\xF6he des Hauses gegen\xFC" "ber und die Datei eines Horizonts\n"
        "      (Zeilen Azimut;Hoehe, leer: keiner) und zeichnet das Zimmer und die Messtage bis\n"
        "      hierher neu, ohne neuen Messtag; Tage in ihrem Schatten bekommen keinen Punkt, im\n"
        "      Fenstermodus zeigt die Scheibe Horizont, Haus und Seitenw\xE4nde, wie man sie vom\n"
        "      Zentrum aus sieht; Esc nimmt die Fragen zur\xFC" "ck\n"
        "  + und -\n"
        "      l\xE4ngere und k\xFCrzere Brennweite (10 bis 500 mm in den \xFC" "blichen Stufen): das Zimmer und\n"
        "      alle Messtage bis hierher neu gezeichnet, ohne neuen Messtag\n"
        "  v\n"
        "      den Vorschlag \xFC" "bernehmen: Uhrzeit und Projektionszentrum (im Bodenmodus die H\xF6he\n"
        "      der Marke) der gr\xF6\xDFten Figur, wie analemma-tabelle --vorschlag sie sucht; das Band\n"
        "      nennt ihn, wenn kein Tag der Reihe seinen Punkt bekommt, mit dem Grund\n"
        "  Esc\n"
        "      neue Eingabe von der Art der Projektion an; Ort, Zimmer und Fenster bleiben\n"
        "  Strg-C\n"
        "      Programmende, auch w\xE4hrend einer Frage; ebenso das Schlie\xDF" "en des Fensters\n"
        "\n"
        "Jede angenommene Antwort ist sofort gemerkt, wie immer das Programm endet. Strg-C im\n"
        "Terminal, kill und das Schlie\xDF" "en des Terminals beenden es mit einer Zeile dazu.\n"
        "\n"
        "Auf einem Wayland-Desktop l\xE4uft das Programm \xFC" "ber XWayland, wenn es vorhanden ist,\n"
        "weil Wayland keinem Fenster erlaubt, sich selbst zu platzieren; die Umgebungsvariable\n"
        "QT_QPA_PLATFORM w\xE4hlt die Plattform von Hand (wayland oder xcb).\n"
        "\n"
        "Optionen:\n";
    // With the present table this lists --neu, --plan and --menue, the rows whose Programme
    // contains FuerPlaner, and then --version and --hilfe.
    return text + Optionsliste(FuerPlaner);
}

// Neither aufruf nor meldung is cleared at the start, so the caller passes a fresh TAufruf. After
// false, aufruf still holds what was read before the error.
bool LiesAufruf(int argc, const char* const* argv, std::uint8_t programm, TAufruf& aufruf, std::string& meldung) {
    for (int i = 1; i < argc; ++i) {
        std::string name = argv[i];
        // The whole argument is compared, so "--help=x" is not taken here but fails as an unknown
        // option. Arguments behind this one are not looked at, so errors there stay unreported,
        // while an error before it has already ended the reading.
        if (name == "--hilfe" || name == "--help") {
            aufruf.Hilfe = true;
            return true;
        }
        if (name == "--version") {
            aufruf.Version = true;
            return true;
        }
        std::string wert;
        bool mitWert = false;
        // The split is at the first '=', so "--ausgabe=a=b" names the file a=b. Only a name
        // starting with "--" is split; rfind with position 0 tests just that start. mitWert is
        // kept apart from wert because "--horizont=" gives a value that is empty.
        if (const std::size_t gleich = name.find('='); name.rfind("--", 0) == 0 && gleich != std::string::npos) {
            wert = name.substr(gleich + 1);
            name.resize(gleich);
            mitWert = true;
        }
        const TParameter* option = Option(name, programm);
        if (option == nullptr) {
            // The next argument is only shown in the message, not consumed, and may well be
            // another option. Conversion comes before Gekuerzt, so the shortening works on
            // single-byte Latin-1 characters.
            if (!mitWert && i + 1 < argc) wert = argv[i + 1];
            meldung = "Unbekannte Option \"" + Gekuerzt(Latin1AusUtf8(name), 40) + "\"" +
                      (wert.empty() ? "" : " (Wert \"" + Gekuerzt(Latin1AusUtf8(wert), 40) + "\")") +
                      ". Eine Liste der Optionen zeigt --hilfe.";
            return false;
        }
        // A switch refuses even the empty value of "--neu=", since mitWert and not the text is
        // tested.
        if (!MitWert(*option)) {
            if (mitWert) {
                meldung = std::string("Die Option ") + option->Option + " hat keinen Wert.";
                return false;
            }
            // The empty entry is what makes Gegeben true for a switch.
            aufruf.Werte[name] = "";
            continue;
        }
        // The next argument is taken whatever it looks like. Negative numbers ("--abweichung -11")
        // and the file name "-" depend on this; the price is that "--start --hilfe" reads
        // "--hilfe" as the date. The ++i keeps the loop from reading the value again as an option.
        if (!mitWert && i + 1 < argc) {
            wert = argv[++i];
            mitWert = true;
        }
        // Only an option that is the last argument and has no '=' gets here.
        if (!mitWert) {
            meldung = std::string("Die Option ") + option->Option + " braucht einen Wert (" + option->Wertname + ").";
            return false;
        }
        // The file names of --ausgabe and --bild are also kept in fields of their own, as typed,
        // with a flag beside each so that an empty name still counts as given.
        if (option->Nummer == TParam::Ausgabe) {
            aufruf.MitAusgabe = true;
            aufruf.Ausgabe = wert;
        }
        if (option->Nummer == TParam::Bild) {
            aufruf.MitBild = true;
            aufruf.Bild = wert;
        }
        // Assignment through [] lets the last of several equal options win. Both maps are written
        // together, so for an option with a value Wert and Rohwert always speak of the same
        // argument.
        aufruf.Werte[name] = Latin1AusUtf8(wert);
        aufruf.Roh[name] = wert;
    }
    return true;
}

}  // namespace raum
