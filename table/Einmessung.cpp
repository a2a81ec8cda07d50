/*
 * Turns the options --einmessen, --anpassen and --plan-ausgabe into a job, fits the arrangement to
 * the measured spots and writes the resulting answers as a plan. NimmEinmessen fills the
 * TEinmessauftrag that the other two functions only read, so it has to succeed first.
 * FuehreEinmessenAus then replaces answers and arrangement together, and SchreibePlanAusgabe
 * writes whatever answers it is handed, fitted or not.
 */
#include "table/Einmessung.h"

#include <algorithm>
#include <filesystem>

#include "astro/Kalender.h"
#include "basis/Text.h"
#include "room/Format.h"
#include "room/Messreihe.h"
#include "room/Plan.h"

namespace tabelle {

using namespace basis;
using namespace raum;
using namespace einmessen;

namespace {

namespace fs = std::filesystem;

// Converted before it is shortened, so the cut at 80 counts Latin-1 characters and cannot split a
// UTF-8 sequence.
std::string Zitat(const std::string& datei) { return "\"" + Gekuerzt(Latin1AusUtf8(datei), 80) + "\""; }

// The absolute name of a file, links in it left as they are.
std::string Absolut(const std::string& datei) {
    // With the error code fs::absolute reports a failure here instead of throwing, and the name
    // then stays as typed.
    std::error_code fehler;
    const fs::path pfad = fs::absolute(datei, fehler);
    return fehler ? datei : pfad.lexically_normal().string();
}

// The calendar years of a series of anzahl days, the earlier first.
void Reihenjahre(const TAnordnung& anordnung, std::int32_t anzahl, std::int32_t& erstes, std::int32_t& letztes) {
    TDatum ende;
    long double uhrzeit = 0.0L;
    // Only the date is used; uhrzeit is there because the call needs somewhere to put the time.
    // Start 1.12.2026 with interval 7 and 10 days ends 63 days later, on 2.2.2027, which gives
    // 2026 and 2027.
    astro::KalDatum(ende, uhrzeit, LetzterMesszeitpunkt(anordnung, anzahl));
    erstes = std::min(anordnung.Start.Jahr, ende.Jahr);
    letztes = std::max(anordnung.Start.Jahr, ende.Jahr);
}

}  // namespace

bool NimmEinmessen(const TAufruf& aufruf, const TAnordnung& anordnung, std::int32_t anzahl, TEinmessauftrag& auftrag,
                   void (*melde)(const std::string&), std::string& meldung) {
    for (const TParam p : {TParam::Einmessen, TParam::PlanAusgabe}) {
        if (!aufruf.Gegeben(p)) continue;
        const std::string name = aufruf.Rohwert(p);
        if (name.empty()) {
            meldung = std::string("Die Option ") + Parameter(p).Option + " braucht einen Dateinamen.";
            return false;
        }
        (p == TParam::Einmessen ? auftrag.MitEinmessen : auftrag.MitPlanAusgabe) = true;
        (p == TParam::Einmessen ? auftrag.Datei : auftrag.PlanAusgabe) = name;
    }
    if (aufruf.Gegeben(TParam::Anpassen) && !auftrag.MitEinmessen)
        melde("Hinweis: --anpassen wirkt nur mit --einmessen.");
    // Runs without --einmessen too, so a list that LiesAnpassen refuses ends the call even where
    // the option has no effect.
    if (!LiesAnpassen(aufruf.Wert(TParam::Anpassen), ModusDer(anordnung), auftrag.Groessen, meldung)) return false;
    if (auftrag.MitEinmessen && aufruf.Gegeben(TParam::Vorschlag)) {
        meldung = "--vorschlag und --einmessen schlie\xDF" "en sich aus: erst einmessen, dann mit der geschriebenen "
                  "Plan-Datei (--plan-ausgabe) nach einer Uhrzeit suchen.";
        return false;
    }
    if (auftrag.MitEinmessen &&
        !LiesBeobachtungen(auftrag.Datei, ModusDer(anordnung), auftrag.Beobachtungen, meldung))
        return false;
    // The marks of a series lie in its years: an observation of another year has a wrong date, or
    // belongs to another series.
    std::int32_t erstes = 0, letztes = 0;
    Reihenjahre(anordnung, anzahl, erstes, letztes);
    for (const TBeobachtung& b : auftrag.Beobachtungen) {
        // Only the years are compared: for a series from 1.12.2026 to 2.2.2027 a mark of June 2026
        // passes, one of 15.12.2025 is refused.
        if (b.Datum.Jahr >= erstes && b.Datum.Jahr <= letztes) continue;
        const std::string jahre = erstes == letztes ? "im Jahr " + std::to_string(erstes)
                                                    : "in den Jahren " + std::to_string(erstes) + " bis " + std::to_string(letztes);
        meldung = "Einmessen mit " + Zitat(auftrag.Datei) + " nicht m\xF6glich: Die Messung vom " + Datumstext(b.Datum) +
                  " (Zeile " + std::to_string(b.Zeile) + ") liegt nicht " + jahre +
                  ", den Jahren der Reihe: ein falsches Datum? Messungen aus einem anderen Jahr brauchen eine "
                  "Reihe, die dort liegt (--start).";
        return false;
    }
    return true;
}

bool FuehreEinmessenAus(const TEinmessauftrag& auftrag, TAntworten& antworten, TAnordnung& anordnung,
                        std::string& bericht, std::string& meldung) {
    const TEinmessung e = Einmessen(anordnung, auftrag.Beobachtungen, auftrag.Groessen);
    if (!e.Grund.empty()) {
        meldung = "Einmessen mit " + Zitat(auftrag.Datei) + " nicht m\xF6glich: " + e.Grund;
        return false;
    }
    // All changes go into copies, and the caller's answers and arrangement are assigned only after
    // the last possible refusal.
    TAntworten neu = antworten;
    for (const TAngepasst& w : e.Ergebnis().Werte) {
        const TParam zeile = Antwortzeile(w.Groesse, ModusDer(anordnung));
        // The fitted value is stored as text and read back by Umwandeln below, so this call
        // computes with the same rounded number that the plan file holds.
        neu[zeile] = Antworttext(w.Groesse, w.Nachher);
        // The value no longer comes from where the old answer stood, so its origin is reset as
        // well.
        neu.Woher[Index(zeile)] = {THerkunft::Option, 0};
    }
    // Absolute, because a relative name would depend on the folder it is resolved from, and the
    // plan may lie in another one.
    neu[TParam::Einmessen] = Absolut(auftrag.Datei);
    TAnordnung angepasst = anordnung;
    TAblehnung ablehnung;
    if (!Umwandeln(neu, angepasst, ablehnung)) {
        meldung = "Die angepasste Anordnung wird nicht angenommen: " + ablehnung.Grund;
        return false;
    }
    antworten = neu;
    anordnung = angepasst;
    bericht = Einmessbericht(e, auftrag.Beobachtungen, auftrag.Datei);
    return true;
}

int SchreibePlanAusgabe(const TEinmessauftrag& auftrag, const TAntworten& antworten,
                        void (*)(const std::string&), std::string& meldung) {
    // The plan writer names the observation file and the horizon profile relative to the plan's
    // folder where it can.
    TAntworten plan = antworten;
    // The writer gets the copy, so the caller's answers keep their absolute names.
    return SchreibePlan(auftrag.PlanAusgabe, plan, meldung, TAnlegen::OhneVerknuepfung) ? 0 : 1;
}

}  // namespace tabelle
