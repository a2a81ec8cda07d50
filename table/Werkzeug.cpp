#include "table/Werkzeug.h"

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>
#include <unistd.h>

#include "basis/Datei.h"
#include "basis/Fortschritt.h"
#include "basis/Text.h"
#include "basis/Version.h"
#include "basis/Zahlen.h"
#include "graphics/Bilder.h"
#include "outputs/Standbild.h"
#include "outputs/Tabelle.h"
#include "outputs/Zeitzone.h"
#include "room/Anordnung.h"
#include "room/Format.h"
#include "room/Messreihe.h"
#include "room/Messtag.h"
#include "room/Optionen.h"
#include "room/Plan.h"
#include "room/Szene.h"
#include "table/Ausgaben.h"
#include "table/Einmessung.h"
#include "table/Horizontdatei.h"

namespace tabelle {

using namespace basis;
using namespace raum;
using namespace ausgaben;

namespace {

const char* const Programm = "analemma-tabelle";

void Meldung(const std::string& latin1) { std::fprintf(stderr, "%s: %s\n", Programm, Utf8AusLatin1(latin1).c_str()); }

std::string Zitat(const std::string& wert) { return "\"" + Gekuerzt(wert, 40) + "\""; }

// The answer of row p from its option, marked as such.
void AusOption(const TAufruf& aufruf, TParam p, TAntworten& antworten) {
    antworten[p] = aufruf.Wert(p);
    antworten.Woher[Index(p)] = {THerkunft::Option, 0};
}

// Puts the given options over the answers (the defaults or a plan file's) and turns the answers
// into the arrangement, as the dialogue would. anzahl receives the number of days. False after a
// message that names the value and where it came from.
bool Uebernimm(const TAufruf& aufruf, TAntworten& antworten, TAnordnung& anordnung, std::int32_t& anzahl) {
    // The one-letter options: the letters of the table or their words.
    for (const TParam p : {TParam::Projektion, TParam::Strahlen, TParam::Sonne}) {
        if (!aufruf.Gegeben(p)) continue;
        const TParameter& zeile = Parameter(p);
        const char b = Buchstabe(zeile, aufruf.Wert(p));
        if (b == 0) {
            Meldung("Der Wert " + Zitat(aufruf.Wert(p)) + " der Option " + zeile.Option + " ist weder " +
                    Buchstabenliste(zeile, true) + ".");
            return false;
        }
        AusOption(aufruf, p, antworten);
        antworten[p] = std::string(1, b);
    }
    // The mode decides which rows the centre and clock options stand for.
    const char modus = Buchstabe(Parameter(TParam::Projektion), antworten[TParam::Projektion]);
    for (std::size_t i = 0; i < AnzahlParameter; ++i) {
        const TParam p = static_cast<TParam>(i);
        const TParameter& zeile = Parameter(p);
        if (*zeile.Schluessel == '\0' || *zeile.Option == '\0' || zeile.Art == TArt::Zeichen || zeile.Art == TArt::Datei ||
            !aufruf.Gegeben(p))
            continue;
        if (zeile.Modus != 0 && zeile.Modus != modus) continue;
        AusOption(aufruf, p, antworten);
    }
    if (modus == 'b' && aufruf.Gegeben(TParam::ZentrumAbstand))
        Meldung("Hinweis: --zentrum-abstand gilt nur im Fenster- und im Spiegelmodus; im Bodenmodus liegt das "
                "Zentrum auf der Scheibe (Abstand 0).");
    if (modus != 's' && aufruf.Gegeben(TParam::SpiegelNeigung))
        Meldung("Hinweis: --spiegel-neigung gilt nur im Spiegelmodus (--projektion s).");
    if (aufruf.Gegeben(TParam::Start)) {
        const std::string datum = aufruf.Wert(TParam::Start);
        const std::size_t p1 = datum.find('.');
        const std::size_t p2 = p1 == std::string::npos ? p1 : datum.find('.', p1 + 1);
        TDatum d;
        if (p2 == std::string::npos || !WandleInteger(datum.substr(0, p1), d.Tag) ||
            !WandleInteger(datum.substr(p1 + 1, p2 - p1 - 1), d.Monat) || !WandleInteger(datum.substr(p2 + 1), d.Jahr)) {
            Meldung("Der Wert " + Zitat(datum) + " der Option --start ist kein Datum der Form TT.MM.JJJJ.");
            return false;
        }
        for (const auto& [teil, text] : {std::pair{TParam::Tag, datum.substr(0, p1)},
                                         std::pair{TParam::Monat, datum.substr(p1 + 1, p2 - p1 - 1)},
                                         std::pair{TParam::Jahr, datum.substr(p2 + 1)}}) {
            antworten[teil] = text;
            antworten.Woher[Index(teil)] = {THerkunft::Option, 0};
        }
    }

    TAblehnung ablehnung;
    if (!Umwandeln(antworten, anordnung, ablehnung)) {
        const TParam frage = ablehnung.Frage;
        const bool datum = frage == TParam::Tag;
        const std::string wert = datum && antworten.Woher[Index(frage)].Art == THerkunft::Option
                                     ? aufruf.Wert(TParam::Start)
                                 : datum ? antworten[TParam::Tag] + "." + antworten[TParam::Monat] + "." +
                                               antworten[TParam::Jahr]
                                         : antworten[frage];
        const std::string woher = Herkunftstext(antworten, frage);
        Meldung("Der Wert " + Zitat(wert) + " " + woher +
                (ablehnung.Form ? " ist " + ablehnung.Grund + "." : " wird nicht angenommen: " + ablehnung.Grund));
        return false;
    }
    // The site's zone must be one of the system's zone data.
    TZeitzone zone;
    if (const std::string grund = FindeZeitzone(anordnung.Zeitzone, zone); !grund.empty()) {
        Meldung("Der Wert " + Zitat(antworten[TParam::Zeitzone]) + " " + Herkunftstext(antworten, TParam::Zeitzone) +
                " wird nicht angenommen: " + grund);
        return false;
    }

    if (aufruf.Gegeben(TParam::VordachAbstand) && !(anordnung.VordachTiefe > 0.0L))
        Meldung("Hinweis: --vordach-abstand wirkt nur mit einem Vordach (--vordach-tiefe \xFC" "ber 0).");
    if (aufruf.Gegeben(TParam::GegenueberAbstand) && !(anordnung.GegenueberHoehe > 0.0L))
        Meldung("Hinweis: --gegenueber-abstand wirkt nur mit einem Haus gegen\xFC" "ber (--gegenueber-hoehe \xFC" "ber 0).");

    anzahl = anordnung.Intervall > 0 ? 365 / anordnung.Intervall : 1;
    if (anzahl < 1) anzahl = 1;
    if (aufruf.Gegeben(TParam::Tage)) {
        const std::string tage = aufruf.Wert(TParam::Tage);
        if (!WandleInteger(tage, anzahl)) {
            Meldung("Der Wert " + Zitat(tage) + " der Option --tage ist keine ganze Zahl.");
            return false;
        }
        if (const std::string grund = Bereichsgrund(Parameter(TParam::Tage), anzahl); !grund.empty()) {
            Meldung("Der Wert " + Zitat(tage) + " der Option --tage wird nicht angenommen: " + grund);
            return false;
        }
    }
    // Every day of the series must lie in the calendar the program computes in.
    if (!ImKalender(astro::JulDatum(anordnung.Start, anordnung.Uhrzeit)) || !ImKalender(LetzterMesszeitpunkt(anordnung, anzahl))) {
        Meldung("Die Messreihe (" + std::to_string(anzahl) + " Tage im Abstand von " + std::to_string(anordnung.Intervall) +
                " Tagen ab dem " + Datumstext(anordnung.Start) + ") reicht \xFC" "ber die Jahre -4712 bis 9999 hinaus.");
        return false;
    }
    return true;
}

// Whether the outputs asked for know the arrangement's mode: the mirror mode has its table and
// its calendar so far; the picture, the template, the proposal and the fit do not draw or search
// it yet. False with the German reason for the first of them that is asked.
bool KenntDenModus(const TAufruf& aufruf, const TAnordnung& anordnung, std::string& meldung) {
    if (!anordnung.MitSpiegel) return true;
    for (const TParam p : {TParam::Bild, TParam::Vorlage, TParam::Vorschlag, TParam::Einmessen}) {
        if (!aufruf.Gegeben(p)) continue;
        meldung = std::string(Parameter(p).Option) + " kennt den Spiegelmodus (Projektion s) noch nicht; in ihm gibt "
                  "es bisher die Tabelle und den Kalender (--kalender). Es wird nichts geschrieben.";
        return false;
    }
    return true;
}

// A whole number of 1 to 5 decimal digits, nothing else.
bool Dezimalzahl(const std::string& text, std::int32_t& zahl) {
    if (text.empty() || text.size() > 5 || text.find_first_not_of("0123456789") != std::string::npos) return false;
    zahl = std::stoi(text);
    return true;
}

}  // namespace

bool Bildauftrag(const TAufruf& aufruf, std::int32_t anzahl, TStandbild& bild, std::string& meldung) {
    const auto Meldung = [&meldung](const std::string& text) { meldung = text; };
    bild.Datei = aufruf.Bild;
    std::string endung = bild.Datei.size() >= 4 ? bild.Datei.substr(bild.Datei.size() - 4) : "";
    for (char& c : endung) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (aufruf.MitBild && endung != ".png" && endung != ".bmp") {
        Meldung("Der Name " + Namenszitat(bild.Datei) + " der Option --bild endet weder auf .png noch auf .bmp.");
        return false;
    }
    if (aufruf.Gegeben(TParam::Groesse)) {
        const std::string wert = aufruf.Wert(TParam::Groesse);
        const std::size_t x = wert.find_first_of("xX");
        std::int32_t breite = 0, hoehe = 0;
        if (x == std::string::npos || !Dezimalzahl(wert.substr(0, x), breite) ||
            !Dezimalzahl(wert.substr(x + 1), hoehe) || breite < 1 || hoehe < 1 || breite > 16383 || hoehe > 16383) {
            Meldung("Der Wert " + Zitat(wert) + " der Option --groesse ist keine Gr\xF6\xDF" "e BREITExHOEHE aus zwei "
                    "ganzen Zahlen von 1 bis 16383 (etwa 1920x1080).");
            return false;
        }
        // The largest picture the window framework saves.
        if (std::int64_t{breite} * hoehe > grafik::HoechstePixelzahl) {
            Meldung("Das Bild " + Zitat(wert) + " der Option --groesse hat mehr als " + std::to_string(grafik::HoechstePixelzahl) +
                    " Pixel (etwa 8192x4096).");
            return false;
        }
        bild.Breite = breite;
        bild.Hoehe = hoehe;
    }
    bild.Schritte = anzahl;
    if (aufruf.Gegeben(TParam::Schritte)) {
        const std::string wert = aufruf.Wert(TParam::Schritte);
        if (!WandleInteger(wert, bild.Schritte) || bild.Schritte < 0) {
            Meldung("Der Wert " + Zitat(wert) + " der Option --schritte ist keine ganze Zahl ab 0.");
            return false;
        }
    }
    return true;
}

namespace {


// Whether the files of a run are apart: no output is an input (a plan file, zuletzt.ini, the
// observations, a horizon profile: the option's, or horizontDesPlans that the plan names) or
// another output, by file identity (device and inode after following links; for a file that does
// not exist yet, the path it would be created at). False with the German reason.
bool DateienGetrennt(const TAufruf& aufruf, std::string& meldung, const std::string& horizontDesPlans = "") {
    struct TDatei {
        std::string Wer;    // how the message names it
        std::string Name;
        bool Ausgabe;
    };
    std::vector<TDatei> dateien;
    const auto nimm = [&](TParam p, bool ausgabe) {
        if (aufruf.Gegeben(p) && !aufruf.Rohwert(p).empty())
            dateien.push_back({std::string("der Option ") + Parameter(p).Option, aufruf.Rohwert(p), ausgabe});
    };
    nimm(TParam::Plan, false);
    if (aufruf.Gegeben(TParam::Zuletzt)) dateien.push_back({"der gemerkten Anordnung (--zuletzt)", ZuletztDatei(), false});
    nimm(TParam::Einmessen, false);
    nimm(TParam::Horizont, false);
    if (!horizontDesPlans.empty()) dateien.push_back({"der Horizontdatei des Plans", horizontDesPlans, false});
    for (const TParam p : {TParam::Ausgabe, TParam::Vorlage, TParam::Kalender, TParam::Bild, TParam::PlanAusgabe})
        nimm(p, true);
    std::vector<TDateiKennung> kennungen;
    for (const TDatei& d : dateien) kennungen.push_back(Dateikennung(d.Name));
    for (std::size_t i = 0; i < dateien.size(); ++i)
        for (std::size_t j = i + 1; j < dateien.size(); ++j) {
            if (!dateien[i].Ausgabe && !dateien[j].Ausgabe) continue;
            if (!GleicheDatei(kennungen[i], kennungen[j])) continue;
            const TDatei& ausgabe = dateien[j].Ausgabe ? dateien[j] : dateien[i];
            const TDatei& andere = dateien[j].Ausgabe ? dateien[i] : dateien[j];
            meldung = "Die Ausgabe " + ausgabe.Wer + " (" + Namenszitat(ausgabe.Name) + ") ist dieselbe Datei wie " +
                      (andere.Ausgabe ? "die Ausgabe " : "die Eingabe ") + andere.Wer + " (" + Namenszitat(andere.Name) +
                      "); jede Ausgabe braucht eine Datei f\xFCr sich. Es wird nichts geschrieben.";
            return false;
        }
    return true;
}

// Writes a text to standard output: 0, or 1 after a message naming was.
int Ausgeben(const std::string& text, const char* was) {
    TGanzeDatei aus;
    aus.OeffneStandardausgabe();
    if (!aus.Schreibe(text) || !aus.Schliesse()) {
        Meldung(std::string(was) + " konnte nicht ausgegeben werden: " + Fehlergrund(aus.Fehler()) + ".");
        return 1;
    }
    return 0;
}

}  // namespace

int TabelleAusfuehren(int argc, const char* const* argv) {
    TAufruf aufruf;
    std::string meldung;
    if (!LiesAufruf(argc, argv, FuerWerkzeug, aufruf, meldung)) {
        Meldung(meldung);
        return 2;
    }
    if (aufruf.Hilfe) return Ausgeben(Utf8AusLatin1(Hilfetext()), "Die Hilfe");
    if (aufruf.Version) return Ausgeben(std::string(Programm) + " " + Programmversion() + "\n", "Die Version");
    if (aufruf.MitAusgabe && aufruf.Ausgabe.empty()) {
        Meldung("Die Option --ausgabe braucht einen Dateinamen.");
        return 2;
    }

    const bool zuletzt = aufruf.Gegeben(TParam::Zuletzt), plan = aufruf.Gegeben(TParam::Plan);
    if (zuletzt && plan) {
        Meldung("--zuletzt und --plan schlie\xDF" "en sich aus.");
        return 2;
    }
    if (zuletzt && !std::filesystem::exists(ZuletztDatei())) {
        Meldung("Der Planer hat sich noch keine Anordnung gemerkt (" + Namenszitat(ZuletztDatei()) +
                " gibt es nicht): sie entsteht bei der ersten Eingabe im Planer.");
        return 2;
    }
    if (!DateienGetrennt(aufruf, meldung)) {
        Meldung(meldung);
        return 2;
    }
    // The arrangement: the defaults, the answers of a plan file, the options over them.
    TAntworten antworten = StandardAntworten();
    if ((zuletzt || plan) && !LiesPlan(plan ? aufruf.Rohwert(TParam::Plan) : ZuletztDatei(), antworten, meldung)) {
        Meldung(meldung);
        return 2;
    }
    // The horizon a plan names is an input as well.
    if (!aufruf.Gegeben(TParam::Horizont) && !antworten[TParam::Horizont].empty() &&
        !DateienGetrennt(aufruf, meldung, antworten[TParam::Horizont])) {
        Meldung(meldung);
        return 2;
    }
    TAnordnung anordnung;
    std::int32_t anzahl = 1;
    if (!Uebernimm(aufruf, antworten, anordnung, anzahl)) return 2;
    if (!KenntDenModus(aufruf, anordnung, meldung)) {
        Meldung(meldung);
        return 2;
    }
    if (!NimmHorizont(aufruf, antworten, anordnung, meldung)) {
        Meldung(meldung);
        return 2;
    }
    TZusatz zusatz;
    if (!NimmZusatz(aufruf, anzahl, anordnung, zusatz, Meldung, meldung)) {
        Meldung(meldung);
        return 2;
    }
    // The fit comes before every output: they are made for the fitted arrangement.
    TEinmessauftrag einmessen;
    if (!NimmEinmessen(aufruf, anordnung, anzahl, einmessen, Meldung, meldung)) {
        Meldung(meldung);
        return 2;
    }
    std::string bericht;
    if (einmessen.MitEinmessen && !FuehreEinmessenAus(einmessen, antworten, anordnung, bericht, meldung)) {
        Meldung(meldung);
        return 2;
    }
    const bool mitPlan = einmessen.MitEinmessen || einmessen.MitPlanAusgabe;
    TStandbild bild;
    if (!Bildauftrag(aufruf, anzahl, bild, meldung)) {
        Meldung(meldung);
        return 2;
    }
    if (aufruf.MitBild) {
        // The planner's picture, which knows no refraction.
        TAnordnung ohneLuft = anordnung;
        ohneLuft.MitRefraktion = false;
        if (const std::string fehler = ZeichneStandbild(antworten, ohneLuft, bild); !fehler.empty()) {
            Meldung(fehler);
            return 1;
        }
        if (!aufruf.MitAusgabe && !zusatz.MitVorlage && !zusatz.MitKalender && !zusatz.Vorschlag && !mitPlan) return 0;
    }
    const TSzene szene = SzeneAufbauen(anordnung);
    std::string vorschlaege;
    if (zusatz.Vorschlag) {
        vorschlaege = Vorschlagstabelle(aufruf, anordnung, anzahl, zusatz.Rand);
    } else if (zusatz.MitVorlage || zusatz.MitKalender) {
        const int status = ZusatzSchreiben(zusatz, szene, anzahl, meldung);
        if (status != 0) Meldung(meldung);
        if (status != 0 || (!aufruf.MitAusgabe && !mitPlan)) return status;
    }
    if (mitPlan) {
        // The plan after the files whose checks may still refuse the run; the report, and the
        // table only when --ausgabe names its file.
        if (einmessen.MitPlanAusgabe) {
            if (const int status = SchreibePlanAusgabe(einmessen, antworten, Meldung, meldung); status != 0) {
                Meldung(meldung);
                return status;
            }
        }
        if (!bericht.empty()) {
            if (const int status = Ausgeben(Utf8AusLatin1(bericht), "Der Bericht des Einmessens"); status != 0)
                return status;
        }
        if (!aufruf.MitAusgabe) return 0;
    }

    TGanzeDatei aus;
    if (!aufruf.MitAusgabe) {
        aus.OeffneStandardausgabe();
    } else if (!aus.Oeffne(aufruf.Ausgabe)) {
        Meldung("Die Datei " + Namenszitat(aufruf.Ausgabe) + " kann nicht geschrieben werden: " +
                Fehlergrund(aus.Fehler()) + ".");
        return 1;
    }
    if (zusatz.Vorschlag) {
        aus.Schreibe(Utf8AusLatin1(vorschlaege));
        anzahl = 0;
    } else {
        aus.Schreibe(Tabellenkopf(anordnung.AufsFenster));
    }
    // A long table shows its rows on a terminal's standard error, unless it goes to the same
    // terminal; the clock is looked at every 4096 rows.
    TFortschritt fortschritt("Tabelle", "Zeilen", anzahl, aufruf.MitAusgabe || ::isatty(STDOUT_FILENO) != 1, 4096);
    TReihe reihe = Reihenanfang(szene);
    char zeile[ZeilenLaenge];
    for (std::int32_t nr = 0; nr < anzahl; ++nr) {
        NaechsterMesstag(szene, reihe);
        const char* const ende = Tabellenzeile(zeile, anordnung.AufsFenster, reihe.Tag);
        if (!aus.Schreibe(zeile, static_cast<std::size_t>(ende - zeile))) break;
        fortschritt.Stand(nr + 1);
    }
    fortschritt.Ende();
    if (!aus.Schliesse()) {
        Meldung(aufruf.MitAusgabe ? "Die Datei " + Namenszitat(aufruf.Ausgabe) + " konnte nicht geschrieben werden: " +
                                        Fehlergrund(aus.Fehler()) + "."
                                  : "Die Tabelle konnte nicht ausgegeben werden: " + Fehlergrund(aus.Fehler()) + ".");
        return 1;
    }
    return 0;
}

}  // namespace tabelle
