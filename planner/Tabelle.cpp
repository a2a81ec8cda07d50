#include "Tabelle.h"

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <unistd.h>

#include "Ebene.h"
#include "Kalender.h"
#include "Parameter.h"
#include "Sonnenstrahl.h"
#include "Szene.h"
#include "Vektor.h"
#include "Zahlen.h"

namespace {

const char* const Programm = "analemma-tabelle";

// The tool's own texts are Latin-1 like every text of the program; the terminal speaks UTF-8.
std::string Utf8(const std::string& latin1) {
    std::string text;
    for (unsigned char c : latin1) {
        if (c < 0x80) {
            text += static_cast<char>(c);
        } else {
            text += static_cast<char>(0xC0 | (c >> 6));
            text += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return text;
}

// What the terminal typed, in Latin-1: characters beyond it become '?', bytes that are no UTF-8
// are taken as Latin-1 already.
std::string Latin1(const std::string& utf8) {
    std::string text;
    for (std::size_t i = 0; i < utf8.size();) {
        const unsigned char c = utf8[i];
        const std::size_t laenge = c < 0xC2 ? 0 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : c < 0xF5 ? 4 : 0;
        bool folge = laenge > 0 && i + laenge <= utf8.size();
        for (std::size_t k = 1; folge && k < laenge; ++k) folge = (utf8[i + k] & 0xC0) == 0x80;
        if (!folge) {
            text += static_cast<char>(c);
            ++i;
            continue;
        }
        text += (laenge == 2 && c <= 0xC3) ? static_cast<char>(((c & 0x1F) << 6) | (utf8[i + 1] & 0x3F)) : '?';
        i += laenge;
    }
    return text;
}

void Meldung(const std::string& latin1) {
    std::fprintf(stderr, "%s: %s\n", Programm, Utf8(latin1).c_str());
}

struct TOption {
    const char* name;
    const char* wert;    // how the help names the value
    const char* hilfe;   // Latin-1
};

const TOption Optionen[] = {
    {"--geo-breite", "GRAD", "geografische Breite in Grad (Norden positiv); Vorgabe 52.25"},
    {"--geo-laenge", "GRAD", "geografische L\xE4nge in Grad (Osten positiv); Vorgabe 9.75"},
    {"--zimmer-breite", "M", "Breite der Fensterseite des Zimmers in m; Vorgabe 3.08"},
    {"--zimmer-hoehe", "M", "H\xF6he des Zimmers in m; Vorgabe 2.87"},
    {"--zimmer-tiefe", "M", "Tiefe des Zimmers in m (Fensterwand bis R\xFC" "ckwand); Vorgabe 7.0"},
    {"--abweichung", "GRAD",
     "Abweichung der Zimmerachse von S\xFC" "den in Grad (>0: nach Westen); Vorgabe -11.0"},
    {"--fenster-breite", "M", "Breite des Fensters in m; Vorgabe 1.2"},
    {"--fenster-hoehe", "M", "H\xF6he des Fensters in m; Vorgabe 2.08"},
    {"--fenster-links", "M",
     "Abstand der linken Fensterkante von der linken Zimmerecke in m; Vorgabe 0.86"},
    {"--fenster-unten", "M", "Abstand der Fensterunterkante vom Boden in m; Vorgabe 0.13"},
    {"--projektion", "b|f",
     "f: Punkte auf der Fensterscheibe, gesehen vom Zentrum im Zimmer;\n"
     "      b: Lichtflecke auf dem Boden hinter einer Marke auf der Scheibe; Vorgabe f"},
    {"--zentrum-abstand", "M",
     "nur Fenstermodus: Abstand des Projektionszentrums von der Fensterwand in m; Vorgabe 0.785"},
    {"--zentrum-rechts", "M",
     "Abstand des Projektionszentrums rechts von der linken Fensterkante in m\n"
     "      (Fenstermodus, negativ: links davon; Vorgabe -0.15;\n"
     "      Bodenmodus: gr\xF6\xDF" "er als 0 und kleiner als die Fensterbreite; Vorgabe 0.5)"},
    {"--zentrum-hoehe", "M",
     "Fenstermodus: H\xF6he des Projektionszentrums \xFC" "ber dem Boden in m (Vorgabe 0.0);\n"
     "      Bodenmodus: H\xF6he der Marke \xFC" "ber der Fensterunterkante, gr\xF6\xDF" "er als 0 (Vorgabe 0.5)"},
    {"--start", "TT.MM.JJJJ", "erster Messtag; Vorgabe heute"},
    {"--uhrzeit", "hh.mm",
     "Uhrzeit der Messungen in MEZ, das ganze Jahr (13.30 ist 13 Uhr 30; im Sommer\n"
     "      zeigt eine Uhr mit Sommerzeit dann 14:30); Vorgabe 13.30, im Bodenmodus 10.00"},
    {"--intervall", "TAGE", "Abstand der Messungen in Tagen; Vorgabe 5"},
    {"--brennweite", "MM", "Brennweite der Kamera in mm (Kleinbild 36 x 24 mm); Vorgabe 30"},
    {"--tage", "N", "Anzahl der Messtage; Vorgabe 365 geteilt durch den Abstand, mindestens 1"},
    {"--ausgabe", "DATEI", "Tabelle in diese Datei statt auf die Standardausgabe schreiben"},
};

void Hilfe() {
    std::string text =
        "Aufruf: analemma-tabelle [OPTION WERT]...\n"
        "\n"
        "Listet f\xFCr jeden Messtag, wo der Punkt der Analemma im Zimmer liegt: im Fenstermodus\n"
        "auf der Fensterscheibe (Zentimeter rechts der linken und \xFC" "ber der unteren\n"
        "Fensterkante), im Bodenmodus auf dem Boden (Zentimeter von der Fensterwand ins Zimmer\n"
        "und rechts der linken Fensterkante, parallel zur Wand gemessen). Dazu Azimut (von\n"
        "S\xFC" "den, nach Westen positiv) und H\xF6he der Sonne in Grad und der Ort im Bild der\n"
        "Kamera in mm. Trennzeichen ist das Semikolon, Dezimalzeichen das Komma, so dass\n"
        "Tabellenprogramme die Datei direkt \xF6" "ffnen. Zahlen d\xFC" "rfen ein Komma haben.\n"
        "\n"
        "Optionen (alle frei; ohne sie gelten die Vorgaben des Planers):\n";
    for (const TOption& o : Optionen) {
        text += std::string("  ") + o.name + " " + o.wert + "\n      " + o.hilfe + "\n";
    }
    text += "  --hilfe, --help\n      diese Hilfe\n";
    std::fputs(Utf8(text).c_str(), stdout);
}

const TOption* FindeOption(const std::string& name) {
    for (const TOption& o : Optionen)
        if (name == o.name) return &o;
    return nullptr;
}

// A number with a fixed count of decimals and a decimal comma, rounded to nearest (halves to
// even, on the scaled value); "-0,0" becomes "0,0".
std::string Zahl(long double wert, int stellen) {
    static const long double Faktor[] = {1.0L, 10.0L, 100.0L, 1000.0L};
    const long double skaliert = Gerundet(wert * Faktor[stellen]);
    if (!(std::fabs(skaliert) < 1e18L)) {   // far outside any room: let printf do the digits
        char text[96];
        std::snprintf(text, sizeof text, "%.*Lf", stellen, wert);
        std::string s = text;
        for (char& c : s)
            if (c == '.') c = ',';
        return s;
    }
    std::int64_t ganz = Ganzzahl(skaliert);
    const bool negativ = ganz < 0;
    if (negativ) ganz = -ganz;
    std::string ziffern = std::to_string(ganz);
    if (static_cast<int>(ziffern.size()) <= stellen) ziffern.insert(0, stellen + 1 - ziffern.size(), '0');
    if (stellen > 0) ziffern.insert(ziffern.size() - stellen, 1, ',');
    return (negativ && ganz != 0) ? "-" + ziffern : ziffern;
}

// At least two digits, zero-padded: 5 gives "05".
std::string Zweistellig(std::int32_t zahl) {
    std::string text = std::to_string(zahl);
    return (zahl >= 0 && zahl < 10) ? "0" + text : text;
}

// The CET date as TT.MM.JJJJ and the clock value rounded to the minute as hh:mm.
std::string Datumstext(const TDatum& datum) {
    std::string jahr = std::to_string(datum.Jahr);
    if (datum.Jahr >= 0 && jahr.size() < 4) jahr.insert(0, 4 - jahr.size(), '0');
    return Zweistellig(datum.Tag) + "." + Zweistellig(datum.Monat) + "." + jahr;
}

std::string Uhrzeittext(long double uhrzeit) {
    const std::int64_t minuten = Ganzzahl(Gerundet(HhMmZuStunden(uhrzeit) * 60.0L));
    return Zweistellig(static_cast<std::int32_t>(minuten / 60)) + ":" +
           Zweistellig(static_cast<std::int32_t>(minuten % 60));
}

// Where the sun line crosses the plane of a rectangle: the hit already made against it, or, when
// the rectangle has no size, a hit against the plane of the wall or floor it lies in, spanned by
// p1, p2, p3. False when the line runs parallel to the plane.
bool Kreuzung(const TTreffer& treffer, const TEbene& ebene, const TVektor& p1, const TVektor& p2,
              const TVektor& p3, TVektor& punkt) {
    TTreffer t = treffer;
    if (!ebene.Gueltig) Treffer(SonnenLinie, Ebene(p1, p2, p3, 0), t);
    if (t.Kosinus == 0.0L) return false;   // parallel: no crossing
    punkt = t.Punkt;
    return true;
}

struct TAusgabe {
    std::FILE* datei = stdout;
    std::string name;       // the file asked for, empty for standard output
    std::string vorlaeufig; // the temporary file beside it
};

bool OeffneAusgabe(TAusgabe& aus, const std::string& name) {
    aus.name = name;
    aus.vorlaeufig = name + ".XXXXXX";
    std::string muster = aus.vorlaeufig;
    const int fd = mkstemp(muster.data());
    if (fd < 0) {
        Meldung("Die Datei \"" + Latin1(name) + "\" kann nicht geschrieben werden: " + std::strerror(errno) + ".");
        return false;
    }
    aus.vorlaeufig = muster;
    aus.datei = fdopen(fd, "w");
    return aus.datei != nullptr;
}

// Flushes and closes; for a file, moves the finished table into place. False on any failure.
bool SchliesseAusgabe(TAusgabe& aus) {
    const bool geschrieben = std::fflush(aus.datei) == 0 && !std::ferror(aus.datei);
    if (aus.name.empty()) {
        if (!geschrieben) Meldung(std::string("Die Tabelle konnte nicht ausgegeben werden: ") + std::strerror(errno) + ".");
        return geschrieben;
    }
    const int fehler = errno;
    const bool geschlossen = std::fclose(aus.datei) == 0;
    if (!geschrieben || !geschlossen || std::rename(aus.vorlaeufig.c_str(), aus.name.c_str()) != 0) {
        Meldung("Die Datei \"" + Latin1(aus.name) + "\" konnte nicht geschrieben werden: " +
                std::strerror(geschrieben && geschlossen ? errno : fehler) + ".");
        std::remove(aus.vorlaeufig.c_str());
        return false;
    }
    return true;
}

// Applies the given options to the parameter set and converts every value as the dialogue does.
// anzahl receives the number of days. False after a message when something does not convert.
bool Uebernimm(const std::map<std::string, std::string>& gegeben, std::int32_t& anzahl) {
    // An option replaces the answer text, which is then converted as the dialogue's prompt would.
    auto nimm = [&](const char* option, std::string& antwort) {
        if (const auto g = gegeben.find(option); g != gegeben.end()) antwort = g->second;
    };
    auto real = [&](const char* option, std::string& antwort, long double& wert) {
        nimm(option, antwort);
        if (WandleReal(antwort, wert)) return true;
        Meldung("Der Wert \"" + antwort + "\" der Option " + option + " ist keine Zahl.");
        return false;
    };

    if (const auto m = gegeben.find("--projektion"); m != gegeben.end()) {
        const std::string& modus = m->second;
        if (modus.size() != 1 || std::strchr("bBfF", modus[0]) == nullptr) {
            Meldung("Der Wert \"" + modus + "\" der Option --projektion ist weder b (Boden) noch f (Fenster).");
            return false;
        }
        Projektion = modus[0];
    }
    AufsFenster = Projektion == 'F' || Projektion == 'f';

    bool gut = real("--geo-breite", GeoBreiteText, GeoBreite) &&
               real("--geo-laenge", GeoLaengeText, GeoLaenge) &&
               real("--zimmer-breite", ZimmerBreiteText, ZimmerBreite) &&
               real("--zimmer-hoehe", ZimmerHoeheText, ZimmerHoehe) &&
               real("--zimmer-tiefe", ZimmerTiefeText, ZimmerTiefe) &&
               real("--abweichung", AbweichungText, Abweichung) &&
               real("--fenster-breite", FensterBreiteText, FensterBreite) &&
               real("--fenster-hoehe", FensterHoeheText, FensterHoehe) &&
               real("--fenster-links", FensterLinksText, FensterLinks) &&
               real("--fenster-unten", FensterUntenText, FensterUnten);
    if (!gut) return false;
    GeoBreite = GradZuBogen(GeoBreite);
    SinGeoBreite = std::sin(GeoBreite);
    CosGeoBreite = std::cos(GeoBreite);
    GeoLaenge = GradZuBogen(GeoLaenge);
    Abweichung = GradZuBogen(Abweichung);

    if (AufsFenster) {
        gut = real("--zentrum-abstand", ZentrumAbstandText, ZentrumAbstand) &&
              real("--zentrum-rechts", ZentrumRechtsTextF, ZentrumRechts) &&
              real("--zentrum-hoehe", ZentrumHoeheTextF, ZentrumHoehe) &&
              real("--uhrzeit", UhrzeitTextF, Uhrzeit);
        if (!gut) return false;
    } else {
        if (gegeben.count("--zentrum-abstand"))
            Meldung("Hinweis: --zentrum-abstand gilt nur im Fenstermodus; im Bodenmodus liegt das Zentrum "
                    "auf der Scheibe (Abstand 0).");
        ZentrumAbstand = 0.0L;
        if (!real("--zentrum-rechts", ZentrumRechtsTextB, ZentrumRechts)) return false;
        if (!(ZentrumRechts > 0.0L && ZentrumRechts < FensterBreite)) {
            Meldung("Der Wert \"" + ZentrumRechtsTextB + "\" der Option --zentrum-rechts liegt im Bodenmodus nicht "
                    "zwischen 0 und der Fensterbreite (" + FensterBreiteText + " m), beide ausgeschlossen.");
            return false;
        }
        if (!real("--zentrum-hoehe", ZentrumHoeheTextB, ZentrumHoehe)) return false;
        if (!(ZentrumHoehe > 0.0L)) {
            Meldung("Der Wert \"" + ZentrumHoeheTextB + "\" der Option --zentrum-hoehe muss im Bodenmodus "
                    "gr\xF6\xDF" "er als 0 sein.");
            return false;
        }
        if (!real("--uhrzeit", UhrzeitTextB, Uhrzeit)) return false;
    }

    if (const auto s = gegeben.find("--start"); s != gegeben.end()) {
        const std::string& datum = s->second;
        const std::size_t p1 = datum.find('.');
        const std::size_t p2 = p1 == std::string::npos ? p1 : datum.find('.', p1 + 1);
        TDatum d;
        if (p2 == std::string::npos || !WandleInteger(datum.substr(0, p1), d.Tag) ||
            !WandleInteger(datum.substr(p1 + 1, p2 - p1 - 1), d.Monat) ||
            !WandleInteger(datum.substr(p2 + 1), d.Jahr)) {
            Meldung("Der Wert \"" + datum + "\" der Option --start ist kein Datum der Form TT.MM.JJJJ.");
            return false;
        }
        Start = d;
    }
    nimm("--intervall", IntervallText);
    if (!WandleInteger(IntervallText, Intervall)) {
        Meldung("Der Wert \"" + IntervallText + "\" der Option --intervall ist keine ganze Zahl.");
        return false;
    }
    if (!real("--brennweite", BrennweiteText, Brennweite)) return false;

    anzahl = Intervall > 0 ? 365 / Intervall : 1;
    if (anzahl < 1) anzahl = 1;
    if (const auto t = gegeben.find("--tage"); t != gegeben.end()) {
        if (!WandleInteger(t->second, anzahl) || anzahl < 1) {
            Meldung("Der Wert \"" + t->second + "\" der Option --tage ist keine positive ganze Zahl.");
            return false;
        }
    }
    return true;
}

// One line of the table for the day just computed by Sonnenpunkt.
void Zeile(std::string& zeile, std::int32_t nr) {
    const TVektor& obenLinks = FensterEcke[0];
    const TVektor& untenLinks = FensterEcke[1];
    zeile = std::to_string(nr) + ";" + Datumstext(Start) + ";" + Uhrzeittext(Uhrzeit) + ";" +
            Zahl(SonnenAzimut * 180.0L / Pi, 3) + ";" + Zahl(SonnenHoehe * 180.0L / Pi, 3) + ";";

    TTreffer fenster, boden;
    Treffer(SonnenLinie, Fensterebene, fenster);
    if (!AufsFenster) Treffer(SonnenLinie, Bodenebene, boden);
    const bool treffer = AufsFenster ? fenster.Innen : (fenster.Innen && boden.Innen);
    zeile += treffer ? "ja;" : "nein;";

    TVektor punkt;
    bool gekreuzt;
    if (AufsFenster) {
        gekreuzt = Kreuzung(fenster, Fensterebene, Summe(untenLinks, Vektor(0, 0, 1)), untenLinks,
                            Summe(untenLinks, Vektor(0, -1, 0)), punkt);
        if (gekreuzt)
            zeile += Zahl((obenLinks.y - punkt.y) * 100.0L, 1) + ";" + Zahl((punkt.z - untenLinks.z) * 100.0L, 1) + ";";
    } else {
        gekreuzt = Kreuzung(boden, Bodenebene, Summe(Ecke[0], Vektor(0, 1, 0)), Ecke[0],
                            Summe(Ecke[0], Vektor(1, 0, 0)), punkt);
        if (gekreuzt)
            zeile += Zahl((obenLinks.x - punkt.x) * 100.0L, 1) + ";" + Zahl((obenLinks.y - punkt.y) * 100.0L, 1) + ";";
    }
    if (gekreuzt) {
        long double x, y;
        bool innen;
        Abbilden(punkt, x, y, innen);
        zeile += Zahl(x * 1000.0L, 2) + ";" + Zahl(y * 1000.0L, 2) + ";" + (innen ? "ja" : "nein");
    } else {
        zeile += ";;;;";
    }
    zeile += "\n";
}

}  // namespace

int TabelleAusfuehren(int argc, const char* const* argv) {
    std::map<std::string, std::string> gegeben;   // option -> value, in Latin-1
    std::string ausgabe;                          // the output file's path, bytes as typed
    for (int i = 1; i < argc; ++i) {
        std::string name = argv[i];
        if (name == "--hilfe" || name == "--help") {
            Hilfe();
            return 0;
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
            Meldung("Unbekannte Option \"" + Latin1(name) + "\"" +
                    (wert.empty() ? "" : " (Wert \"" + Latin1(wert) + "\")") + ". Eine Liste der Optionen zeigt --hilfe.");
            return 2;
        }
        if (!mitWert && i + 1 < argc) {
            wert = argv[++i];
            mitWert = true;
        }
        if (!mitWert) {
            Meldung(std::string("Die Option ") + option->name + " braucht einen Wert (" + option->wert + ").");
            return 2;
        }
        if (name == "--ausgabe") ausgabe = wert;
        gegeben[name] = Latin1(wert);
    }

    Voreinstellung();
    std::int32_t anzahl = 1;
    if (!Uebernimm(gegeben, anzahl)) return 2;
    SzeneAufbauen();

    TAusgabe aus;
    if (gegeben.count("--ausgabe") && !OeffneAusgabe(aus, ausgabe)) return 1;
    std::fputs(AufsFenster ? "Nr;Datum;Uhrzeit;Azimut;Hoehe;Treffer;Rechts_cm;Hoch_cm;Film_x_mm;Film_y_mm;Im_Bild\n"
                           : "Nr;Datum;Uhrzeit;Azimut;Hoehe;Treffer;Abstand_cm;Rechts_cm;Film_x_mm;Film_y_mm;Im_Bild\n",
               aus.datei);
    std::string zeile;
    for (std::int32_t nr = 1; nr <= anzahl; ++nr) {
        JD = JD + Intervall;   // the planner's step
        long double x, y;
        bool gefunden;
        Sonnenpunkt(JD, x, y, gefunden);
        Zeile(zeile, nr);
        std::fwrite(zeile.data(), 1, zeile.size(), aus.datei);
    }
    return SchliesseAusgabe(aus) ? 0 : 1;
}
