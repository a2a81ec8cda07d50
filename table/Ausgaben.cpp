#include "Ausgaben.h"

#include <algorithm>
#include <vector>

#include "Format.h"
#include "Fortschritt.h"
#include "Messreihe.h"
#include "Termine.h"
#include "Text.h"
#include "Vorlage.h"
#include "Vorschlag.h"
#include "Zahlen.h"

namespace planer {

using namespace basis;

namespace {

// A number option within the range of its row; the value stays as it is when the option is not
// given.
bool Zahl(const TAufruf& aufruf, TParam p, long double& wert, std::string& meldung) {
    if (!aufruf.Gegeben(p)) return true;
    const std::string text = aufruf.Wert(p);
    const char* option = Parameter(p).Option;
    long double zahl = 0.0L;
    if (!WandleReal(text, zahl)) {
        meldung = "Der Wert \"" + Gekuerzt(text, 40) + "\" der Option " + option + " ist keine Zahl.";
        return false;
    }
    if (const std::string grund = Bereichsgrund(Parameter(p), zahl); !grund.empty()) {
        meldung = "Der Wert \"" + Gekuerzt(text, 40) + "\" der Option " + option + " wird nicht angenommen: " + grund;
        return false;
    }
    wert = zahl;
    return true;
}

bool Datei(const TAufruf& aufruf, TParam p, bool& mit, std::string& name, std::string& meldung) {
    if (!aufruf.Gegeben(p)) return true;
    name = aufruf.Wert(p);
    if (name.empty()) {
        meldung = std::string("Die Option ") + Parameter(p).Option + " braucht einen Dateinamen.";
        return false;
    }
    mit = true;
    return true;
}

// An option value as a shell reads it back: quoted unless it is plain.
std::string Shellwort(const std::string& wert) {
    const bool schlicht = !wert.empty() && std::all_of(wert.begin(), wert.end(), [](unsigned char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == ',' ||
               c == '-' || c == '_' || c == '/' || c == ':' || c == '+';
    });
    if (schlicht) return wert;
    std::string zitiert = "'";
    for (const char c : wert) zitiert += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return zitiert + "'";
}

// A clock value as --uhrzeit takes it: 13.30 gives "13.30", 6.15 "06.15".
std::string Optionsuhrzeit(long double uhrzeit) {
    std::string text = Uhrzeittext(uhrzeit);
    std::replace(text.begin(), text.end(), ':', '.');
    return text;
}

std::string Optionszahl(long double wert, int stellen) {
    std::string text = DezimalKnapp(wert, stellen);
    std::replace(text.begin(), text.end(), ',', '.');
    return text;
}

std::string Feld(const std::string& text, std::size_t breite, bool rechts) {
    if (text.size() >= breite) return text;
    const std::string luecke(breite - text.size(), ' ');
    return rechts ? luecke + text : text + luecke;
}

}  // namespace

bool NimmZusatz(const TAufruf& aufruf, std::int32_t anzahl, TAnordnung& anordnung, TZusatz& zusatz,
                void (*melde)(const std::string&), std::string& meldung) {
    anordnung.MitRefraktion = aufruf.Gegeben(TParam::Refraktion);
    if (!Zahl(aufruf, TParam::Luftdruck, anordnung.Luftdruck, meldung) ||
        !Zahl(aufruf, TParam::Temperatur, anordnung.Temperatur, meldung))
        return false;
    if (!anordnung.MitRefraktion && (aufruf.Gegeben(TParam::Luftdruck) || aufruf.Gegeben(TParam::Temperatur)))
        melde("Hinweis: --luftdruck und --temperatur wirken nur mit --refraktion.");

    long double lochMm = 0.0L;
    if (!Zahl(aufruf, TParam::Loch, lochMm, meldung)) return false;
    zusatz.Loch = lochMm * 0.001L;
    if (!Datei(aufruf, TParam::Vorlage, zusatz.MitVorlage, zusatz.Vorlage, meldung) ||
        !Datei(aufruf, TParam::Kalender, zusatz.MitKalender, zusatz.Kalender, meldung))
        return false;
    zusatz.KalenderAlle = aufruf.Gegeben(TParam::KalenderAlle);
    if (zusatz.KalenderAlle && !zusatz.MitKalender) melde("Hinweis: --kalender-alle wirkt nur mit --kalender.");
    if (aufruf.Gegeben(TParam::Loch) && (anordnung.AufsFenster || !zusatz.MitVorlage))
        melde("Hinweis: --loch zeichnet Lichtflecke nur in der Vorlage des Bodenmodus (--projektion b --vorlage).");

    zusatz.Vorschlag = aufruf.Gegeben(TParam::Vorschlag);
    if (zusatz.Vorschlag && (zusatz.MitVorlage || zusatz.MitKalender)) {
        meldung = "--vorschlag sucht erst eine Uhrzeit; Vorlage und Kalender schreibt danach der Aufruf mit den "
                  "Optionen des gew\xE4hlten Vorschlags.";
        return false;
    }
    const auto gleich = [](const std::string& a, const std::string& b) { return a == b; };
    if ((zusatz.MitVorlage && zusatz.MitKalender && gleich(zusatz.Vorlage, zusatz.Kalender)) ||
        (aufruf.MitAusgabe && ((zusatz.MitVorlage && gleich(aufruf.Ausgabe, zusatz.Vorlage)) ||
                               (zusatz.MitKalender && gleich(aufruf.Ausgabe, zusatz.Kalender))))) {
        meldung = "Tabelle, Vorlage und Kalender brauchen verschiedene Dateien.";
        return false;
    }
    if ((zusatz.Vorschlag || zusatz.MitVorlage || zusatz.MitKalender) && anzahl > HoechstensTage) {
        meldung = "Vorlage, Kalender und Vorschlag nehmen h\xF6" "chstens " + std::to_string(HoechstensTage) +
                  " Messtage auf; --tage ist " + std::to_string(anzahl) + ".";
        return false;
    }
    return true;
}

int ZusatzSchreiben(const TZusatz& zusatz, const TSzene& szene, std::int32_t anzahl, std::string& meldung) {
    const std::vector<TMesstag> tage = Messreihe(szene, anzahl);
    if (zusatz.MitVorlage) meldung = VorlagePruefen(szene, tage, zusatz.Loch);
    if (meldung.empty() && zusatz.MitKalender) meldung = KalenderPruefen(tage, zusatz.KalenderAlle);
    if (!meldung.empty()) return 2;
    if (zusatz.MitVorlage) {
        TFortschritt fortschritt("Vorlage", "Seiten", 0);
        meldung = SchreibeVorlage(zusatz.Vorlage, szene, tage, zusatz.Loch, fortschritt);
    }
    if (meldung.empty() && zusatz.MitKalender) meldung = SchreibeKalender(zusatz.Kalender, szene.Anordnung, tage, zusatz.KalenderAlle);
    return meldung.empty() ? 0 : 1;
}

std::string Vorschlagstabelle(const TAufruf& aufruf, const TAnordnung& anordnung, std::int32_t anzahl) {
    const bool fenster = anordnung.AufsFenster;
    TFortschritt fortschritt("Vorschlag", "Versuchen", 0);
    const std::vector<TVorschlag> vorschlaege = Vorschlaege(anordnung, anzahl, fortschritt);
    fortschritt.Ende();
    const std::string ort = fenster ? "auf der Scheibe" : "auf dem Boden";
    std::string text = std::string("Vorschl\xE4ge f\xFCr die Messzeit (") + (fenster ? "Fenstermodus" : "Bodenmodus") +
                       "): " + std::to_string(anzahl) + " Messtage ab " + Datumstext(anordnung.Start) + ", alle " +
                       std::to_string(anordnung.Intervall) + " Tage.\n" +
                       "Gez\xE4hlt sind die Tage, an denen die Sonne zu sehen ist und der Punkt " + ort +
                       " liegt;\nBreite und " + (fenster ? "H\xF6he" : "L\xE4nge") +
                       " der Figur aus diesen Punkten, Rand: ihr kleinster Abstand vom Rand " +
                       (fenster ? "der Scheibe" : "des Bodens") +
                       ".\nZuerst die meisten Tage, dann ein Rand bis " + Dezimal(GenugRand * 100.0L, 0) +
                       " cm, dann die kleinere Figur.\n\n";
    if (vorschlaege.empty()) {
        text += "Bei keiner Uhrzeit von 6.00 bis 18.00 MEZ f\xE4llt ein Punkt " + ort + ".\n";
        return text;
    }
    text += "Rang  Uhrzeit" + std::string(fenster ? "" : "  Marke cm") + "  Tage        Breite cm  " +
            (fenster ? "H\xF6he cm" : "L\xE4nge cm") + "  Rand cm  Optionen\n";
    const std::size_t anzeigen = std::min<std::size_t>(vorschlaege.size(), 10);
    for (std::size_t i = 0; i < anzeigen; ++i) {
        const TVorschlag& v = vorschlaege[i];
        std::string optionen = "--uhrzeit " + Optionsuhrzeit(v.Uhrzeit);
        if (!fenster) optionen += " --zentrum-hoehe " + Optionszahl(v.MarkenHoehe, 2);
        text += Feld(std::to_string(i + 1), 4, true) + "  " + Feld(Uhrzeittext(v.Uhrzeit), 7, false) +
                (fenster ? "" : "  " + Feld(Dezimal(v.MarkenHoehe * 100.0L, 0), 8, true)) + "  " +
                Feld(std::to_string(v.Tage) + " von " + std::to_string(anzahl), 10, false) + "  " +
                Feld(Dezimal(v.Breite * 100.0L, 1), 9, true) + "  " + Feld(Dezimal(v.Hoehe * 100.0L, 1), 8, true) + "  " +
                Feld(Dezimal(v.Rand * 100.0L, 1), 7, true) + "  " + optionen + "\n";
    }
    std::string uebrige;
    for (const auto& gegeben : aufruf.Werte) {
        const std::string& name = gegeben.first;
        if (name == "--vorschlag" || name == "--uhrzeit" || name == "--ausgabe" || (!fenster && name == "--zentrum-hoehe"))
            continue;
        // An option without a value (--refraktion) is passed on alone.
        const TParameter* zeile = ParameterDerOption(name);
        const bool schalter = zeile != nullptr && zeile->Art == TArt::Schalter;
        uebrige += " " + name + (schalter ? "" : " " + Shellwort(gegeben.second));
    }
    const TVorschlag& bester = vorschlaege.front();
    text += "\nJede Zeile ergibt mit den \xFC" "brigen Optionen dieses Aufrufs ihre Tabelle, Vorlage und Kalender,\n"
            "der erste etwa mit\n  analemma-tabelle" +
            uebrige + " --uhrzeit " + Optionsuhrzeit(bester.Uhrzeit) +
            (fenster ? "" : " --zentrum-hoehe " + Optionszahl(bester.MarkenHoehe, 2)) +
            " --vorlage vorlage.pdf --kalender messtage.ics\n";
    return text;
}

}  // namespace planer
