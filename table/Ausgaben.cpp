#include "table/Ausgaben.h"

#include <algorithm>
#include <vector>

#include "basis/Fortschritt.h"
#include "basis/Text.h"
#include "basis/Zahlen.h"
#include "outputs/Termine.h"
#include "outputs/Vorlage.h"
#include "outputs/Zeitzone.h"
#include "proposal/Vorschlag.h"
#include "room/Format.h"
#include "room/Messreihe.h"

namespace tabelle {

using namespace basis;
using namespace raum;
using namespace vorschlag;
using namespace ausgaben;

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
    name = aufruf.Rohwert(p);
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

// The events a corrected calendar cancels, named by their days: those of the series that lost
// their mark, then those of another identity (cancelled before: not named again).
void MeldeAbsagen(const std::vector<TAlterTermin>& abgesagt, const std::string& kennung, const std::string& datei,
                  void (*melde)(const std::string&)) {
    std::string verloren, anders;
    std::size_t nVerloren = 0, nAnders = 0;
    const std::string endung = "-" + kennung + "@analemma";
    for (const TAlterTermin& t : abgesagt) {
        if (t.Abgesagt) continue;
        const bool eigen = t.Uid.size() > endung.size() && t.Uid.compare(t.Uid.size() - endung.size(), endung.size(), endung) == 0;
        std::string& liste = eigen ? verloren : anders;
        liste += (liste.empty() ? "" : ", ") + Datumstext(t.Datum);
        ++(eigen ? nVerloren : nAnders);
    }
    const std::string zitat = Namenszitat(datei);
    if (nVerloren > 0)
        melde("Der neue Kalender " + zitat + " sagt " + (nVerloren == 1 ? "den Termin" : std::to_string(nVerloren) + " Termine") +
              " des alten ab, de" + (nVerloren == 1 ? "ssen Tag" : "ren Tage") + " keinen Punkt mehr bekomm" +
              (nVerloren == 1 ? "t" : "en") + ": " + verloren + ".");
    if (nAnders > 0)
        melde("Der neue Kalender " + zitat + " sagt " + (nAnders == 1 ? "den Termin" : std::to_string(nAnders) + " Termine") +
              " des alten mit einer anderen Kennung ab (ein anderer Plan, oder Ort, Zimmer oder Fenster ge\xE4ndert; ein "
              "Messtag hat nun einen neuen Termin): " + anders + ".");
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
    long double randCm = GenugRand * 100.0L;
    if (!Zahl(aufruf, TParam::Rand, randCm, meldung)) return false;
    zusatz.Rand = randCm * 0.01L;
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
    if ((zusatz.Vorschlag || zusatz.MitVorlage || zusatz.MitKalender) && anzahl > HoechstensTage) {
        meldung = "Vorlage, Kalender und Vorschlag nehmen h\xF6" "chstens " + std::to_string(HoechstensTage) +
                  " Messtage auf; --tage ist " + std::to_string(anzahl) + ".";
        return false;
    }
    return true;
}

int ZusatzSchreiben(const TZusatz& zusatz, const TSzene& szene, std::int32_t anzahl, std::string& meldung,
                    void (*melde)(const std::string&)) {
    const std::vector<TMesstag> tage = Messreihe(szene, anzahl);
    std::vector<TZeichnung> zeichnungen;   // the template's, checked and labelled once
    if (zusatz.MitVorlage) meldung = VorlagePruefen(szene, tage, zusatz.Loch, zeichnungen);
    if (meldung.empty() && zusatz.MitKalender) meldung = KalenderPruefen(tage, zusatz.KalenderAlle);
    if (!meldung.empty()) return 2;
    if (zusatz.MitVorlage) {
        TFortschritt fortschritt("Vorlage", "Seiten", 0);
        meldung = SchreibeVorlage(zusatz.Vorlage, szene, tage, zusatz.Loch, zeichnungen, fortschritt);
    }
    std::vector<TAlterTermin> abgesagt;
    if (meldung.empty() && zusatz.MitKalender)
        meldung = SchreibeKalender(zusatz.Kalender, szene.Anordnung, tage, zusatz.KalenderAlle, &abgesagt);
    if (melde != nullptr) MeldeAbsagen(abgesagt, Reihenkennung(szene.Anordnung), zusatz.Kalender, melde);
    return meldung.empty() ? 0 : 1;
}

std::string Vorschlagstabelle(const TAufruf& aufruf, const TAnordnung& anordnung, std::int32_t anzahl, long double rand) {
    const bool fenster = anordnung.AufsFenster;
    TFortschritt fortschritt("Vorschlag", "Messtagen", 0);
    const std::vector<TVorschlag> vorschlaege =
        Vorschlaege(anordnung, anzahl, rand, [&fortschritt](std::int64_t getan, std::int64_t alle) {
            fortschritt.Gesamt(alle);
            fortschritt.Stand(getan);
        });
    fortschritt.Ende();
    const std::string randtext = Zahltext(rand * 100.0L) + " cm";
    std::string text = std::string("Vorschl\xE4ge (") + (fenster ? "Fenstermodus" : "Bodenmodus") + "): " +
                       std::to_string(anzahl) + " Messtage ab " + Datumstext(anordnung.Start) + ", alle " +
                       std::to_string(anordnung.Intervall) + " Tage.\n";
    // The explanation as one paragraph, broken between words for a terminal's width.
    const std::string erklaerung =
        std::string(fenster ? "Gesucht sind die Uhrzeit und der Ort des Projektionszentrums, bei denen die meisten "
                              "Messtage ihren Punkt auf der Scheibe haben, "
                            : "Gesucht sind die Uhrzeit und die H\xF6he der Marke, bei denen die meisten Messtage ihren "
                              "Lichtfleck auf dem Boden haben, ") +
        "und unter ihnen die gr\xF6\xDFte Figur, die \xFC" "berall mindestens " + randtext + " vom Rand " +
        (fenster ? "der Scheibe" : "des Bodens") +
        " bleibt, damit kleine Messfehler nichts verderben. Jede Zeile nennt die Uhrzeit in MEZ und in Klammern, was "
        "die Uhr am Ort dann zeigt, wo sie anders geht, " +
        (fenster ? "wo das Zentrum steht (Abstand von der Fensterwand ins Zimmer, rechts der linken Fensterkante, hoch "
                   "\xFC" "ber dem Boden), "
                 : "wie hoch die Marke \xFC" "ber der Fensterunterkante sitzt, ") +
        "wie viele Tage einen Punkt bekommen, wie breit und " + (fenster ? "hoch" : "lang") +
        " die Figur wird, ihren kleinsten Abstand vom Rand und die Optionen dazu.";
    for (const std::string& zeile : basis::Umbruch(erklaerung, [](const std::string& z) { return z.size() <= 96; }))
        text += zeile + "\n";
    text += "\n";
    if (vorschlaege.empty()) {
        text += std::string("Bei keiner Uhrzeit von 6.00 bis 18.00 MEZ f\xE4llt ein Punkt ") +
                (fenster ? "auf die Scheibe" : "auf den Boden") + ".\n";
        return text;
    }
    // The clocks of the site's zone at a proposal's time in the series' first year (the 1st and
    // 15th of each month): "14:00 Sommerzeit", "12:00 Ortszeit", each a clock that is not CET.
    TZeitzone zone;
    FindeZeitzone(anordnung.Zeitzone, zone);
    const auto ortsuhren = [&](long double uhrzeit) {
        std::vector<TOrtsuhr> uhren;
        for (std::int32_t monat = 1; monat <= 12; ++monat)
            for (const std::int32_t tag : {1, 15}) {
                const TOrtsuhr uhr = Ortsuhr(zone, astro::JulDatum({tag, monat, anordnung.Start.Jahr}, uhrzeit));
                const bool bekannt = std::any_of(uhren.begin(), uhren.end(), [&](const TOrtsuhr& u) {
                    return u.Versatz == uhr.Versatz && u.Sommerzeit == uhr.Sommerzeit;
                });
                if (uhr.Versatz != MezVersatz && !bekannt) uhren.push_back(uhr);
            }
        std::string text;
        for (const TOrtsuhr& uhr : uhren)
            text += (text.empty() ? "" : ", ") + Ortsuhrtext(uhrzeit, uhr.Versatz) + " " + Uhrwort(uhr);
        return Uhrzeittext(uhrzeit) + " MEZ" + (text.empty() ? "" : " (" + text + ")");
    };
    std::size_t uhrbreite = 7;
    const std::size_t anzeigen = std::min<std::size_t>(vorschlaege.size(), 10);
    for (std::size_t i = 0; i < anzeigen; ++i) uhrbreite = std::max(uhrbreite, ortsuhren(vorschlaege[i].Uhrzeit).size());
    text += Feld("Rang", 4, true) + "  " + Feld("Uhrzeit", uhrbreite, false) + "  " +
            (fenster ? Feld("Abstand", 7, true) + "  " + Feld("rechts", 6, true) + "  " + Feld("hoch", 4, true)
                     : Feld("Marke", 5, true)) +
            "  " + Feld("Tage", 10, false) + "  " + Feld("Breite", 6, true) + "  " +
            Feld(fenster ? "H\xF6he" : "L\xE4nge", 6, true) + "  " + Feld("Rand", 5, true) + "  Optionen\n";
    const auto optionen = [fenster](const TVorschlag& v) {
        std::string o = "--uhrzeit " + Optionsuhrzeit(v.Uhrzeit);
        if (fenster)
            o += " --zentrum-abstand " + Optionszahl(v.ZentrumAbstand, 2) + " --zentrum-rechts " +
                 Optionszahl(v.ZentrumRechts, 2) + " --zentrum-hoehe " + Optionszahl(v.ZentrumHoehe, 2);
        else
            o += " --zentrum-hoehe " + Optionszahl(v.ZentrumHoehe, 2);
        return o;
    };
    for (std::size_t i = 0; i < anzeigen; ++i) {
        const TVorschlag& v = vorschlaege[i];
        const auto cm = [](long double meter, std::size_t breite) { return Feld(Dezimal(meter * 100.0L, 0), breite, true); };
        const std::string ort = fenster ? cm(v.ZentrumAbstand, 7) + "  " + cm(v.ZentrumRechts, 6) + "  " + cm(v.ZentrumHoehe, 4)
                                        : cm(v.ZentrumHoehe, 5);
        text += Feld(std::to_string(i + 1), 4, true) + "  " + Feld(ortsuhren(v.Uhrzeit), uhrbreite, false) + "  " + ort + "  " +
                Feld(std::to_string(v.Tage) + " von " + std::to_string(anzahl), 10, false) + "  " +
                Feld(Dezimal(v.Breite * 100.0L, 1), 6, true) + "  " + Feld(Dezimal(v.Hoehe * 100.0L, 1), 6, true) + "  " +
                Feld(Dezimal(v.Rand * 100.0L, 1), 5, true) + "  " + optionen(v) + "\n";
    }
    text += std::string("(alle L\xE4ngen in cm)\n");
    std::string uebrige;
    for (const auto& gegeben : aufruf.Werte) {
        const std::string& name = gegeben.first;
        if (name == "--vorschlag" || name == "--uhrzeit" || name == "--ausgabe" || name == "--rand" ||
            name == "--zentrum-hoehe" || (fenster && (name == "--zentrum-abstand" || name == "--zentrum-rechts")))
            continue;
        // An option without a value (--refraktion) is passed on alone.
        const TParameter* zeile = ParameterDerOption(name);
        const bool schalter = zeile != nullptr && zeile->Art == TArt::Schalter;
        uebrige += " " + name + (schalter ? "" : " " + Shellwort(gegeben.second));
    }
    text += "\nJede Zeile ergibt mit den \xFC" "brigen Optionen dieses Aufrufs ihre Tabelle, Vorlage und Kalender,\n"
            "die erste etwa mit\n  analemma-tabelle" +
            uebrige + " " + optionen(vorschlaege.front()) + " --vorlage vorlage.pdf --kalender messtage.ics\n";
    return text;
}

}  // namespace tabelle
