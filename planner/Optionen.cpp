/*
 * Defines the command-line options of two programs, analemma-tabelle and analemma, builds their
 * help texts and parses their arguments. Each program has one table of options, and the same table
 * feeds both the help list and the parser, so a new entry is listed and accepted at once. The
 * parser checks names and whether a value is present or absent, then files the values as text by
 * option name; it does not check numbers, dates or ranges. Failures come back as a German message
 * together with false, not as an exception.
 */
#include "Optionen.h"

#include "Text.h"

namespace planer {

using namespace basis;

// The table is built on the first call and lives until the program ends, so references to it and
// pointers into it stay usable. An empty second field marks an option that takes no value;
// otherwise the field is the placeholder shown in the help and in the message about a missing
// value. The defaults and ranges named in the texts are prose that nothing here reads, so a change
// to the real ones has to be repeated by hand.
const std::vector<TOption>& Optionen() {
    // Umlauts are written as single Latin-1 bytes. A hex escape takes in every hex digit that
    // follows, so the literal is split where the next letter is a to f: "R\xFC" "ckwand" needs the
    // break before c, while "H\xF6he" does not, since h is no hex digit.
    static const std::vector<TOption> optionen = {
        {"--geo-breite", "GRAD", "geografische Breite in Grad (Norden positiv); Vorgabe 52.25"},
        {"--geo-laenge", "GRAD", "geografische L\xE4nge in Grad (Osten positiv); Vorgabe 9.75"},
        {"--zimmer-breite", "M", "Breite der Fensterseite des Zimmers in m; Vorgabe 3.08"},
        {"--zimmer-hoehe", "M", "H\xF6he des Zimmers in m; Vorgabe 2.87"},
        {"--zimmer-tiefe", "M", "Tiefe des Zimmers in m (Fensterwand bis R\xFC" "ckwand); Vorgabe 7.0"},
        {"--abweichung", "GRAD",
         "Abweichung der Zimmerachse von S\xFC" "den in Grad (>0: nach Westen); Vorgabe -11.0"},
        {"--fenster-breite", "M", "Breite des Fensters in m; Vorgabe 1.2"},
        {"--fenster-hoehe", "M", "H\xF6he des Fensters in m; Vorgabe 2.08"},
        {"--fenster-links", "M", "Abstand der linken Fensterkante von der linken Zimmerecke in m; Vorgabe 0.86"},
        {"--fenster-unten", "M", "Abstand der Fensterunterkante vom Boden in m; Vorgabe 0.13"},
        {"--projektion", "b|f",
         "f: Punkte auf der Fensterscheibe, gesehen vom Zentrum im Zimmer;\n"
         "b: Lichtflecke auf dem Boden hinter einer Marke auf der Scheibe; Vorgabe f"},
        {"--zentrum-abstand", "M",
         "nur Fenstermodus: Abstand des Projektionszentrums von der Fensterwand in m; Vorgabe 0.785"},
        {"--zentrum-rechts", "M",
         "Abstand des Projektionszentrums rechts von der linken Fensterkante in m\n"
         "(Fenstermodus, negativ: links davon; Vorgabe -0.15;\n"
         "Bodenmodus: gr\xF6\xDF" "er als 0 und kleiner als die Fensterbreite; Vorgabe 0.5)"},
        {"--zentrum-hoehe", "M",
         "Fenstermodus: H\xF6he des Projektionszentrums \xFC" "ber dem Boden in m (Vorgabe 0.0);\n"
         "Bodenmodus: H\xF6he der Marke \xFC" "ber der Fensterunterkante, gr\xF6\xDF" "er als 0 (Vorgabe 0.5)"},
        {"--start", "TT.MM.JJJJ", "erster Messtag; Vorgabe heute"},
        {"--uhrzeit", "hh.mm",
         "Uhrzeit der Messungen in MEZ, das ganze Jahr (13.30 ist 13 Uhr 30; im Sommer\n"
         "zeigt eine Uhr mit Sommerzeit dann 14:30); Vorgabe 13.30, im Bodenmodus 10.00"},
        {"--intervall", "TAGE", "Abstand der Messungen in Tagen; Vorgabe 5"},
        {"--brennweite", "MM", "Brennweite der Kamera in mm (Kleinbild 36 x 24 mm); Vorgabe 30"},
        {"--tage", "N", "Anzahl der Messtage (h\xF6" "chstens 10000000); Vorgabe 365 geteilt durch den Abstand,\n"
                        "mindestens 1"},
        {"--ausgabe", "DATEI", "Tabelle in diese Datei statt auf die Standardausgabe schreiben"},
        {"--zuletzt", "",
         "die zuletzt im Planer eingegebene Anordnung (gemerkt in ~/.config/analemma/zuletzt.ini);\n"
         "einzelne Optionen \xE4ndern sie"},
        {"--plan", "DATEI", "die Anordnung aus einer Plan-Datei (etwa einer Kopie von zuletzt.ini)"},
        {"--bild", "DATEI",
         "das Bild des Planers ohne Bildschirm zeichnen und als DATEI speichern (.png oder .bmp):\n"
         "das Zimmer und die Messtage, genau wie der Planer es nach der Eingabe und --schritte\n"
         "Tastendr\xFC" "cken zeigt; ohne --ausgabe wird dann keine Tabelle ausgegeben"},
        {"--groesse", "BREITExHOEHE",
         "Gr\xF6\xDF" "e des Bildes in Pixeln, wie die des Bildschirms f\xFC" "r den Planer (je 1 bis 16383,\n"
         "zusammen h\xF6" "chstens 67108864 Pixel); Vorgabe 1280x1024"},
        {"--schritte", "N", "Anzahl der gezeichneten Messtage (0: nur das Zimmer); Vorgabe die ganze Reihe wie --tage"},
        {"--strahlen", "j|n", "Strahlen zu den Punkten einzeichnen (die Frage des Planers); Vorgabe j"},
        {"--sonne", "j|n", "den Ort der Sonne einzeichnen (die Frage des Planers); Vorgabe n"},
        {"--refraktion", "",
         "die Sonne, wo man sie sieht: ihre H\xF6he um die Refraktion der Luft angehoben\n"
         "(Formel von Bennett), f\xFCr Tabelle, Vorlage und Kalender"},
        {"--luftdruck", "HPA", "Luftdruck f\xFCr --refraktion in hPa, 300 bis 1100; Vorgabe 1010"},
        {"--temperatur", "GRAD", "Lufttemperatur f\xFCr --refraktion in \xB0" "C, -60 bis 60; Vorgabe 10"},
        {"--vorlage", "DATEI.pdf",
         "Vorlage im Ma\xDF" "stab 1 : 1 als PDF in diese Datei: A4-Bl\xE4tter zum Aufkleben auf\n"
         "Scheibe oder Boden; ohne --ausgabe dann keine Tabelle"},
        {"--loch", "MM",
         "nur Bodenmodus, f\xFCr --vorlage: Durchmesser des Lochs in der Marke in mm, bis 100;\n"
         "zeichnet den Umriss jedes Lichtflecks; Vorgabe 0 (aus)"},
        {"--kalender", "DATEI.ics",
         "die Messtage als Kalender (iCalendar) in diese Datei: ein Termin je Tag mit\n"
         "sichtbarer Sonne, Erinnerung 15 Minuten vorher; ohne --ausgabe dann keine Tabelle"},
        {"--vorschlag", "",
         "probiert die Uhrzeiten 6.00 bis 18.00 MEZ in Schritten von 15 Minuten (im Boden-\n"
         "modus auch jede H\xF6he der Marke in 5-cm-Schritten) und listet die besten: wie viele\n"
         "Punkte auf Scheibe oder Boden fallen, wie gro\xDF die Figur wird, mit den Optionen dazu"},
    };
    return optionen;
}

// The planner's own, much shorter table. --plan stands in both tables with different texts, which
// does not clash because one parse looks in one table.
const std::vector<TOption>& PlanerOptionen() {
    static const std::vector<TOption> optionen = {
        {"--neu", "", "mit den eingebauten Vorgaben beginnen statt mit den gemerkten Antworten"},
        {"--plan", "DATEI",
         "die Antworten einer Plan-Datei vorschlagen (etwa einer Kopie von\n"
         "~/.config/analemma/zuletzt.ini, in der der Planer jede angenommene Antwort merkt)"},
        {"--menue", "",
         "so startet das Startmen\xFC den Planer: gespeicherte Bilder kommen in den Ordner Analemma\n"
         "im Bilderordner des Benutzers (XDG_PICTURES_DIR), der bei Bedarf angelegt wird, statt in\n"
         "den Ordner, in dem das Programm l\xE4uft"},
    };
    return optionen;
}

namespace {

// The option list of a help: each option's head line and its text indented by six spaces, then
// --version and --hilfe.
std::string Optionsliste(const std::vector<TOption>& optionen) {
    // Works on a copy of each help text, since the tables are const and shared by later calls.
    std::string text;
    for (const TOption& o : optionen) {
        std::string hilfe = o.Hilfe;
        // Each line break becomes a break plus six spaces, seven characters in all, and i moves on
        // by those seven. Without that step the search would find the break it had just written
        // and never end.
        for (std::size_t i = 0; (i = hilfe.find('\n', i)) != std::string::npos; i += 7) hilfe.replace(i, 1, "\n      ");
        // The blank before the placeholder appears only when there is one: "  --tage N", but "
        // --zuletzt" with nothing trailing.
        text += std::string("  ") + o.Name + (*o.Wert ? " " : "") + o.Wert + "\n      " + hilfe + "\n";
    }
    // These two are in neither table, because LiesAufruf recognises them before it looks an option
    // up; so they are added by hand to both lists.
    text += "  --version\n      die Versionsnummer ausgeben\n";
    text += "  --hilfe, --help\n      diese Hilfe\n";
    return text;
}

}  // namespace

// The introduction names the table's columns and number format, so it has to follow any change to
// that output; the option list comes from the table by itself.
std::string Hilfetext() {
    std::string text =
        "Aufruf: analemma-tabelle [OPTION WERT]...\n"
        "\n"
        "Listet f\xFCr jeden Messtag, wo der Punkt der Analemma im Zimmer liegt: im Fenstermodus\n"
        "auf der Fensterscheibe (Zentimeter rechts der linken und \xFC" "ber der unteren\n"
        "Fensterkante), im Bodenmodus auf dem Boden (Zentimeter von der Fensterwand ins Zimmer\n"
        "und rechts der linken Fensterkante, parallel zur Wand gemessen). Dazu Azimut (von\n"
        "S\xFC" "den, nach Westen positiv) und H\xF6he der Sonne in Grad und der Ort im Bild der\n"
        "Kamera in mm. Treffer sagt, ob der Punkt auf der Scheibe (im Bodenmodus: die Marke\n"
        "auf der Scheibe und der Punkt auf dem Boden) liegt, Im_Bild, ob die Kamera ihn sieht,\n"
        "Sonne_sichtbar, ob die Sonne ihn bescheinen kann: \xFC" "ber dem Horizont und vor der\n"
        "Fensterwand. Gezeichnet wird ein Tag, wenn alle drei ja sagen.\n"
        "Trennzeichen ist das Semikolon, Dezimalzeichen das Komma, so dass Tabellenprogramme\n"
        "die Datei direkt \xF6" "ffnen. Zahlen d\xFC" "rfen ein Komma haben.\n"
        "\n"
        "Optionen (alle frei; ohne sie gelten die Vorgaben des Planers):\n";
    return text + Optionsliste(Optionen());
}

// The 100 ms given for the running series repeats Schrittpause in Messung.cpp by hand, and the
// account of the keys likewise depends on Messschritt.
std::string PlanerHilfetext() {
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
        "  Esc\n"
        "      neue Eingabe von der Art der Projektion an; Ort, Zimmer und Fenster bleiben\n"
        "  Strg-C\n"
        "      Programmende\n"
        "\n"
        "Auf einem Wayland-Desktop l\xE4uft das Programm \xFC" "ber XWayland, wenn es vorhanden ist,\n"
        "weil Wayland keinem Fenster erlaubt, sich selbst zu platzieren; die Umgebungsvariable\n"
        "QT_QPA_PLATFORM w\xE4hlt die Plattform von Hand (wayland oder xcb).\n"
        "\n"
        "Optionen:\n";
    return text + Optionsliste(PlanerOptionen());
}

namespace {

// The whole name must match, including case, and abbreviations are not accepted: "--tag" does not
// find "--tage". The result points into the given vector and is valid as long as that vector is
// left unchanged.
const TOption* FindeOption(const std::vector<TOption>& optionen, const std::string& name) {
    for (const TOption& o : optionen)
        if (name == o.Name) return &o;
    return nullptr;
}

}  // namespace

// The form for analemma-tabelle; the planner's options need the overload that takes a table.
bool LiesAufruf(int argc, const char* const* argv, TAufruf& aufruf, std::string& meldung) {
    return LiesAufruf(argc, argv, Optionen(), aufruf, meldung);
}

// Walks the arguments from left to right and stops at the first error, with meldung set. aufruf is
// not cleared on entry, and after an error it still holds what was read before it. An argument
// that is neither an option nor an option's value is an error too.
bool LiesAufruf(int argc, const char* const* argv, const std::vector<TOption>& optionen, TAufruf& aufruf,
                std::string& meldung) {
    for (int i = 1; i < argc; ++i) {
        std::string name = argv[i];
        // Help and version end the parse at once, so whatever follows goes unchecked, while an
        // error further left is reported first. As the value of an option the word has no such
        // effect: in "--ausgabe --hilfe" it is taken as the file name.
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
        // The split is at the first equals sign, so "--bild=a=b.png" gives the name --bild and the
        // value a=b.png. An argument that does not begin with two dashes stays whole and appears
        // in full in the error message.
        if (const std::size_t gleich = name.find('='); name.rfind("--", 0) == 0 && gleich != std::string::npos) {
            wert = name.substr(gleich + 1);
            // Shortened only after the value has been copied out, since both come from the same
            // string.
            name.resize(gleich);
            mitWert = true;
        }
        const TOption* option = FindeOption(optionen, name);
        if (option == nullptr) {
            // The next argument is fetched just for the message, as a likely value: "--tag 30"
            // reports "--tag" with the value "30".
            if (!mitWert && i + 1 < argc) wert = argv[i + 1];
            meldung = "Unbekannte Option \"" + Latin1AusUtf8(name) + "\"" +
                      (wert.empty() ? "" : " (Wert \"" + Latin1AusUtf8(wert) + "\")") +
                      ". Eine Liste der Optionen zeigt --hilfe.";
            return false;
        }
        if (*option->Wert == '\0') {
            // Tests mitWert and not the text, so "--zuletzt=" with nothing after the sign is
            // refused as well.
            if (mitWert) {
                meldung = std::string("Die Option ") + option->Name + " hat keinen Wert.";
                return false;
            }
            // The presence of the key is the signal that the option was given; the empty text
            // carries nothing. The next argument is left to be read as an option of its own.
            aufruf.Werte[name] = "";
            continue;
        }
        // Takes the next argument whatever it looks like, so that negative numbers work:
        // "--abweichung -11.0". Advancing i keeps the value from being read again as an option.
        if (!mitWert && i + 1 < argc) {
            wert = argv[++i];
            mitWert = true;
        }
        // Reached when the option is the last argument and has no equals sign. "--tage=" passes
        // with an empty value.
        if (!mitWert) {
            meldung = std::string("Die Option ") + option->Name + " braucht einen Wert (" + option->Wert + ").";
            return false;
        }
        // The two output file names are also kept with the bytes exactly as passed, apart from the
        // converted copy in Werte below. The flags tell an option given with an empty name from
        // one not given.
        if (name == "--ausgabe") {
            aufruf.MitAusgabe = true;
            aufruf.Ausgabe = wert;
        }
        if (name == "--bild") {
            aufruf.MitBild = true;
            aufruf.Bild = wert;
        }
        // When an option is repeated the last value wins, here as in the file names above.
        aufruf.Werte[name] = Latin1AusUtf8(wert);
    }
    // Also the result for a call without arguments, which leaves aufruf as it came in.
    return true;
}

}  // namespace planer
