/*
 * Takes the options for the template, the calendar and the proposals from the command line and
 * writes the first two as files. NimmZusatz runs first and fills the arrangement and a TZusatz;
 * ZusatzSchreiben then computes the series once, checks it for every output asked for, and only
 * after that starts to write. Refusals travel as German Latin-1 text in meldung, where an empty
 * string means that all went well.
 */
#include "table/Ausgaben.h"

#include <algorithm>
#include <vector>

#include "basis/Fortschritt.h"
#include "basis/Text.h"
#include "basis/Zahlen.h"
#include "outputs/Termine.h"
#include "outputs/Vorlage.h"
#include "outputs/Zeitzone.h"
#include "proposal/Leerhilfe.h"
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
    // An option that is not given counts as success, so the caller's preset stands as the default.
    if (!aufruf.Gegeben(p)) return true;
    const std::string text = aufruf.Wert(p);
    const char* option = Parameter(p).Option;
    long double zahl = 0.0L;
    if (!WandleReal(text, zahl)) {
        meldung = "Der Wert \"" + Gekuerzt(text, 40) + "\" der Option " + option + " ist keine Zahl.";
        return false;
    }
    // An empty reason means that the number lies within the range.
    if (const std::string grund = Bereichsgrund(Parameter(p), zahl); !grund.empty()) {
        meldung = "Der Wert \"" + Gekuerzt(text, 40) + "\" der Option " + option + " wird nicht angenommen: " + grund;
        return false;
    }
    // Assigned only after both checks, so a refused value leaves the caller's number untouched.
    wert = zahl;
    return true;
}

// Reads the name with Rohwert, not Wert, because a file name has to keep the bytes as typed while
// the messages are Latin-1. An empty name is refused before mit is set.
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

// A template without a marked day, or a calendar without an event, is no use: why, with the days
// by cause and the proposal (vorschlag::Erklaerung); "" when each has something to show.
std::string Leerausgaben(const TZusatz& zusatz, const TAnordnung& anordnung, std::int32_t anzahl,
                         const std::vector<TMesstag>& tage) {
    // none_of is true for an empty list, so a series without days counts as empty too.
    const bool vorlage = zusatz.MitVorlage && std::none_of(tage.begin(), tage.end(), Markiert);
    // With KalenderAlle a visible Sun is enough for an event, so the calendar can have entries
    // while the template has no marked day.
    const bool kalender = zusatz.MitKalender && std::none_of(tage.begin(), tage.end(), [&](const TMesstag& t) {
                              return zusatz.KalenderAlle ? t.SonneSichtbar : Markiert(t);
                          });
    // One empty output is enough for a reason, and the caller then writes neither, even if the
    // other had something to show.
    if (!vorlage && !kalender) return "";
    const std::string was = vorlage && kalender ? "Vorlage und Kalender blieben leer; es wird nichts geschrieben. "
                            : vorlage           ? "Die Vorlage bliebe leer; es wird nichts geschrieben. "
                                                : "Der Kalender bliebe leer; es wird nichts geschrieben. ";
    return was + vorschlag::Erklaerung(anordnung, anzahl, vorschlag::Ursachen(tage, anordnung.MitSpiegel));
}

// The events a corrected calendar cancels, named by their days: those of the series that lost
// their mark, then those of another identity (cancelled before: not named again).
void MeldeAbsagen(const std::vector<TAlterTermin>& abgesagt, const std::string& kennung, const std::string& datei,
                  void (*melde)(const std::string&)) {
    std::string verloren, anders;
    std::size_t nVerloren = 0, nAnders = 0;
    // The series' identity is the tail of a Uid; what stands before it tells the events of one
    // series apart.
    const std::string endung = "-" + kennung + "@analemma";
    for (const TAlterTermin& t : abgesagt) {
        if (t.Abgesagt) continue;
        // The size test comes first because the subtraction would wrap round for a Uid shorter
        // than the ending. Being strict, it also wants at least one character before the ending.
        const bool eigen = t.Uid.size() > endung.size() && t.Uid.compare(t.Uid.size() - endung.size(), endung.size(), endung) == 0;
        std::string& liste = eigen ? verloren : anders;
        liste += (liste.empty() ? "" : ", ") + Datumstext(t.Datum);
        ++(eigen ? nVerloren : nAnders);
    }
    const std::string zitat = Namenszitat(datei);
    // One event reads "den Termin ... dessen Tag ... bekommt", three read "3 Termine ... deren
    // Tage ... bekommen"; the word stems are split so that both forms share one sentence.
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

// melde is called here without a null test, so the caller has to pass a function. The order
// matters: the file options are read before the checks that ask for MitVorlage and MitKalender.
bool NimmZusatz(const TAufruf& aufruf, std::int32_t anzahl, TAnordnung& anordnung, TZusatz& zusatz,
                void (*melde)(const std::string&), std::string& meldung) {
    anordnung.MitRefraktion = aufruf.Gegeben(TParam::Refraktion);
    // Both values are checked even without --refraktion, so a bad number is refused rather than
    // passed over with the hint below. The first failing option gives the message.
    if (!Zahl(aufruf, TParam::Luftdruck, anordnung.Luftdruck, meldung) ||
        !Zahl(aufruf, TParam::Temperatur, anordnung.Temperatur, meldung))
        return false;
    if (!anordnung.MitRefraktion && (aufruf.Gegeben(TParam::Luftdruck) || aufruf.Gegeben(TParam::Temperatur)))
        melde("Hinweis: --luftdruck und --temperatur wirken nur mit --refraktion.");

    long double lochMm = 0.0L;
    if (!Zahl(aufruf, TParam::Loch, lochMm, meldung)) return false;
    // The option is in millimetres, the field in metres: --loch 4 gives 0.004, and no option
    // leaves 0, no hole.
    zusatz.Loch = lochMm * 0.001L;
    // The default is turned into centimetres first, since Zahl checks and returns the option's own
    // unit; --rand 5 ends as 0.05 m.
    long double randCm = GenugRand * 100.0L;
    if (!Zahl(aufruf, TParam::Rand, randCm, meldung)) return false;
    zusatz.Rand = randCm * 0.01L;
    if (!Datei(aufruf, TParam::Vorlage, zusatz.MitVorlage, zusatz.Vorlage, meldung) ||
        !Datei(aufruf, TParam::Kalender, zusatz.MitKalender, zusatz.Kalender, meldung))
        return false;
    zusatz.KalenderAlle = aufruf.Gegeben(TParam::KalenderAlle);
    if (zusatz.KalenderAlle && !zusatz.MitKalender) melde("Hinweis: --kalender-alle wirkt nur mit --kalender.");
    if (aufruf.Gegeben(TParam::Loch) && (anordnung.AufsFenster || !zusatz.MitVorlage))
        melde("Hinweis: --loch zeichnet Lichtflecke nur in der Vorlage des Boden- und des Spiegelmodus (--projektion b "
              "oder s, --vorlage).");

    zusatz.Vorschlag = aufruf.Gegeben(TParam::Vorschlag);
    if (zusatz.Vorschlag && (zusatz.MitVorlage || zusatz.MitKalender)) {
        meldung = "--vorschlag sucht erst eine Uhrzeit; Vorlage und Kalender schreibt danach der Aufruf mit den "
                  "Optionen des gew\xE4hlten Vorschlags.";
        return false;
    }
    // The limit binds only these outputs; a plain table passes with more days.
    if ((zusatz.Vorschlag || zusatz.MitVorlage || zusatz.MitKalender) && anzahl > HoechstensTage) {
        // The literal is split after \xF6 because the c that follows is a hexadecimal digit and
        // would be read as part of the escape.
        meldung = "Vorlage, Kalender und Vorschlag nehmen h\xF6" "chstens " + std::to_string(HoechstensTage) +
                  " Messtage auf; --tage ist " + std::to_string(anzahl) + ".";
        return false;
    }
    return true;
}

int ZusatzSchreiben(const TZusatz& zusatz, const TSzene& szene, std::int32_t anzahl, std::string& meldung,
                    void (*melde)(const std::string&)) {
    // Template and calendar work from this one list, so they cannot disagree about a day.
    const std::vector<TMesstag> tage = Messreihe(szene, anzahl);
    meldung = Leerausgaben(zusatz, szene.Anordnung, anzahl, tage);
    if (!meldung.empty()) return 2;
    std::vector<TZeichnung> zeichnungen;   // the template's, checked and labelled once
    // VorlagePruefen fills zeichnungen, which SchreibeVorlage uses below; the check therefore has
    // to run before the writing.
    if (zusatz.MitVorlage) meldung = VorlagePruefen(szene, tage, zusatz.Loch, zeichnungen);
    if (meldung.empty() && zusatz.MitKalender) meldung = KalenderPruefen(tage, zusatz.KalenderAlle, szene.Anordnung.MitSpiegel);
    // The last exit with nothing written: both checks are done, and the first reason found is the
    // one reported.
    if (!meldung.empty()) return 2;
    if (zusatz.MitVorlage) {
        TFortschritt fortschritt("Vorlage", "Seiten", 0);
        meldung = SchreibeVorlage(zusatz.Vorlage, szene, tage, zusatz.Loch, zeichnungen, fortschritt);
    }
    std::vector<TAlterTermin> abgesagt;
    // If the template failed, the calendar is not attempted. If the calendar fails, a template
    // already written stays, and the status is 1.
    if (meldung.empty() && zusatz.MitKalender)
        meldung = SchreibeKalender(zusatz.Kalender, szene.Anordnung, tage, zusatz.KalenderAlle, &abgesagt);
    // Without cancelled events both counts stay 0 and nothing is reported.
    if (melde != nullptr) MeldeAbsagen(abgesagt, Reihenkennung(szene.Anordnung), zusatz.Kalender, melde);
    return meldung.empty() ? 0 : 1;
}

}  // namespace tabelle
