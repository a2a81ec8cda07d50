#include "Optionen.h"

#include "Text.h"

namespace planer {

using namespace basis;

const std::vector<TOption>& Optionen() {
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
        {"--tage", "N", "Anzahl der Messtage; Vorgabe 365 geteilt durch den Abstand, mindestens 1"},
        {"--ausgabe", "DATEI", "Tabelle in diese Datei statt auf die Standardausgabe schreiben"},
        {"--refraktion", nullptr,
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
        {"--vorschlag", nullptr,
         "probiert die Uhrzeiten 6.00 bis 18.00 MEZ in Schritten von 15 Minuten (im Boden-\n"
         "modus auch jede H\xF6he der Marke in 5-cm-Schritten) und listet die besten: wie viele\n"
         "Punkte auf Scheibe oder Boden fallen, wie gro\xDF die Figur wird, mit den Optionen dazu"},
    };
    return optionen;
}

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
    for (const TOption& o : Optionen()) {
        std::string hilfe = o.Hilfe;
        for (std::size_t i = 0; (i = hilfe.find('\n', i)) != std::string::npos; i += 7) hilfe.replace(i, 1, "\n      ");
        text += std::string("  ") + o.Name + (o.Wert != nullptr ? std::string(" ") + o.Wert : std::string()) +
                "\n      " + hilfe + "\n";
    }
    text += "  --hilfe, --help\n      diese Hilfe\n";
    return text;
}

namespace {

const TOption* FindeOption(const std::string& name) {
    for (const TOption& o : Optionen())
        if (name == o.Name) return &o;
    return nullptr;
}

}  // namespace

bool LiesAufruf(int argc, const char* const* argv, TAufruf& aufruf, std::string& meldung) {
    for (int i = 1; i < argc; ++i) {
        std::string name = argv[i];
        if (name == "--hilfe" || name == "--help") {
            aufruf.Hilfe = true;
            return true;
        }
        std::string wert;
        bool mitWert = false;
        if (const std::size_t gleich = name.find('='); name.rfind("--", 0) == 0 && gleich != std::string::npos) {
            wert = name.substr(gleich + 1);
            name.resize(gleich);
            mitWert = true;
        }
        const TOption* option = FindeOption(name);
        if (option == nullptr) {
            if (!mitWert && i + 1 < argc) wert = argv[i + 1];
            meldung = "Unbekannte Option \"" + Latin1AusUtf8(name) + "\"" +
                      (wert.empty() ? "" : " (Wert \"" + Latin1AusUtf8(wert) + "\")") +
                      ". Eine Liste der Optionen zeigt --hilfe.";
            return false;
        }
        if (option->Wert == nullptr) {
            if (mitWert) {
                meldung = std::string("Die Option ") + option->Name + " hat keinen Wert (\"" + Latin1AusUtf8(wert) + "\").";
                return false;
            }
            aufruf.Werte[name] = "";
            continue;
        }
        if (!mitWert && i + 1 < argc) {
            wert = argv[++i];
            mitWert = true;
        }
        if (!mitWert) {
            meldung = std::string("Die Option ") + option->Name + " braucht einen Wert (" + option->Wert + ").";
            return false;
        }
        if (name == "--ausgabe") {
            aufruf.MitAusgabe = true;
            aufruf.Ausgabe = wert;
        }
        aufruf.Werte[name] = Latin1AusUtf8(wert);
    }
    return true;
}

}  // namespace planer
