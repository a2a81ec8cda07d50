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
#include "proposal/Leerhilfe.h"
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

// Expects Latin-1 and converts to UTF-8 only here, so texts put together for a message must stay
// Latin-1; that is why umlauts appear as escapes such as \xFC in the literals.
void Meldung(const std::string& latin1) { std::fprintf(stderr, "%s: %s\n", Programm, Utf8AusLatin1(latin1).c_str()); }

std::string Zitat(const std::string& wert) { return "\"" + Gekuerzt(wert, 40) + "\""; }

// The answer of row p from its option, marked as such.
void AusOption(const TAufruf& aufruf, TParam p, TAntworten& antworten) {
    // Text and origin are set together: the refusal messages in Uebernimm look at the origin to
    // decide which text to quote.
    antworten[p] = aufruf.Wert(p);
    antworten.Woher[Index(p)] = {THerkunft::Option, 0};
}

// The one-letter options (mode, rays, Sun) over the answers: the letters of the table or their
// words. False after a message.
bool NimmBuchstaben(const TAufruf& aufruf, TAntworten& antworten) {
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
    return true;
}

// The options of the answers' values over the answers; the mode decides which rows the centre
// and clock options stand for.
void NimmWerte(const TAufruf& aufruf, TAntworten& antworten) {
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
}

// --start TT.MM.JJJJ over the answers Tag, Monat and Jahr. False after a message.
bool NimmStart(const TAufruf& aufruf, TAntworten& antworten) {
    if (!aufruf.Gegeben(TParam::Start)) return true;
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
    return true;
}

// The answers turned into the arrangement, as the dialogue would, and the site's zone found in the
// system's zone data. False after a message that names the value and where it came from.
bool Umgewandelt(const TAufruf& aufruf, const TAntworten& antworten, TAnordnung& anordnung) {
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
    return true;
}

// The number of days of the series (--tage, else a year's), every one in the calendar the program
// computes in. False after a message.
bool NimmTage(const TAufruf& aufruf, const TAnordnung& anordnung, std::int32_t& anzahl) {
    // A year's days by default, the first year the planner's band and picture count.
    anzahl = TageImErstenJahr(anordnung);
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
    if (!ImKalender(astro::JulDatum(anordnung.Start, anordnung.Uhrzeit)) || !ImKalender(LetzterMesszeitpunkt(anordnung, anzahl))) {
        Meldung("Die Messreihe (" + std::to_string(anzahl) + " Tage im Abstand von " + std::to_string(anordnung.Intervall) +
                " Tagen ab dem " + Datumstext(anordnung.Start) + ") reicht \xFC" "ber die Jahre -4712 bis 9999 hinaus.");
        return false;
    }
    return true;
}

// Puts the given options over the answers (the defaults or a plan file's) and turns the answers
// into the arrangement, as the dialogue would. anzahl receives the number of days. False after a
// message that names the value and where it came from.
bool Uebernimm(const TAufruf& aufruf, TAntworten& antworten, TAnordnung& anordnung, std::int32_t& anzahl) {
    if (!NimmBuchstaben(aufruf, antworten)) return false;
    NimmWerte(aufruf, antworten);
    return NimmStart(aufruf, antworten) && Umgewandelt(aufruf, antworten, anordnung) && NimmTage(aufruf, anordnung, anzahl);
}

// Whether the outputs asked for know the arrangement's mode: the planner's picture does not draw
// the mirror's ceiling yet. False with the German reason when it is asked for in mirror mode.
bool KenntDenModus(const TAufruf& aufruf, const TAnordnung& anordnung, std::string& meldung) {
    if (!anordnung.MitSpiegel || !aufruf.Gegeben(TParam::Bild)) return true;
    meldung = std::string(Parameter(TParam::Bild).Option) + " kennt den Spiegelmodus (Projektion s) noch nicht; in ihm "
              "gibt es bisher die Tabelle, die Vorlage (--vorlage), den Kalender (--kalender), den Vorschlag (--vorschlag) "
              "und das Einmessen (--einmessen). Es wird nichts geschrieben.";
    return false;
}

// A whole number of 1 to 5 decimal digits, nothing else.
bool Dezimalzahl(const std::string& text, std::int32_t& zahl) {
    // The length limit keeps stoi within range, as 99999 is the largest value, and the empty text
    // is turned away because stoi would throw on it. Signs and blanks, which stoi would accept,
    // fail the digit test.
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
    const TParameter& schritte = Parameter(TParam::Schritte);
    if (aufruf.Gegeben(TParam::Schritte)) {
        const std::string wert = aufruf.Wert(TParam::Schritte);
        if (!WandleInteger(wert, bild.Schritte) || bild.Schritte < 0) {
            Meldung("Der Wert " + Zitat(wert) + " der Option --schritte ist keine ganze Zahl ab 0.");
            return false;
        }
        if (const std::string grund = Bereichsgrund(schritte, bild.Schritte); !grund.empty()) {
            Meldung("Der Wert " + Zitat(wert) + " der Option --schritte wird nicht angenommen: " + grund +
                    " So ist auch das gr\xF6\xDFte Bild in wenigen Sekunden gezeichnet.");
            return false;
        }
    } else if (aufruf.MitBild && !Bereichsgrund(schritte, bild.Schritte).empty()) {
        Meldung("Das Bild zeichnet h\xF6" "chstens " + Zahltext(schritte.Max) + " Messtage, die Reihe hat " +
                std::to_string(anzahl) + " (--tage): --schritte " + Zahltext(schritte.Max) + " zeichnet die ersten.");
        return false;
    }
    return true;
}

namespace {


// --ausgabe -: the table to standard output, as without --ausgabe (the usual convention).
bool ZurStandardausgabe(const TAufruf& aufruf) { return aufruf.MitAusgabe && aufruf.Ausgabe == "-"; }

// The options whose file a run writes. Every other file option of the table names a file the run
// reads (--plan, --einmessen, and any that joins them), and so does every file name of the answers
// (Beobachtungen of a plan file).
constexpr TParam Ausgabeoptionen[] = {TParam::Ausgabe, TParam::Vorlage, TParam::Kalender, TParam::Bild, TParam::PlanAusgabe};

bool IstAusgabe(TParam p) { return std::find(std::begin(Ausgabeoptionen), std::end(Ausgabeoptionen), p) != std::end(Ausgabeoptionen); }

// Whether the files of a run are apart: no output is an input (a plan file, zuletzt.ini, the
// observation file of --einmessen or of a plan, ...) or another output, by file identity (device
// and inode after following links; for a file that does not exist yet, the path it would be
// created at), and no output's name is a symbolic link the writer would not write through
// (basis::VerknuepfungImWeg). --ausgabe - is standard output, no file. False with the German
// reason.
bool DateienGetrennt(const TAufruf& aufruf, const TAntworten& antworten, std::string& meldung) {
    struct TDatei {
        std::string Wer;    // how the message names it
        std::string Name;
        bool Ausgabe;
    };
    std::vector<TDatei> dateien;
    for (std::size_t i = 0; i < AnzahlParameter; ++i) {
        const TParam p = static_cast<TParam>(i);
        const TParameter& zeile = Parameter(p);
        if (zeile.Art != TArt::Datei) continue;
        if (aufruf.Gegeben(p) && !aufruf.Rohwert(p).empty() && !(p == TParam::Ausgabe && aufruf.Rohwert(p) == "-"))
            dateien.push_back({std::string("der Option ") + zeile.Option, aufruf.Rohwert(p), IstAusgabe(p)});
        if (*zeile.Schluessel != '\0' && !antworten.Text[i].empty() && antworten.Woher[i].Art == THerkunft::Plan)
            dateien.push_back({Herkunftstext(antworten, p), antworten.Text[i], false});
    }
    if (aufruf.Gegeben(TParam::Zuletzt)) dateien.push_back({"der gemerkten Anordnung (--zuletzt)", ZuletztDatei(), false});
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
    for (const TDatei& d : dateien) {
        std::string ziel;
        if (!d.Ausgabe || !VerknuepfungImWeg(d.Name, ziel)) continue;
        meldung = "Die Ausgabe " + d.Wer + " (" + Namenszitat(d.Name) + ") ist eine symbolische Verkn\xFCpfung (auf " +
                  Namenszitat(ziel) + "). Durch eine Verkn\xFCpfung schreibt das Programm nicht, damit keine Datei "
                  "anderswo ersetzt wird: die Verkn\xFCpfung l\xF6schen oder einen anderen Namen w\xE4hlen. Es wird nichts "
                  "geschrieben.";
        return false;
    }
    return true;
}

// Writes a text to standard output: 0, or 1 after a message naming was.
int Ausgeben(const std::string& text, const char* was) {
    TGanzeDatei aus;
    aus.OeffneStandardausgabe();
    // Closing is checked as well as writing, so a failure that shows only at the end still gives
    // status 1. The text must already be in the output's encoding; callers convert Latin-1
    // themselves.
    if (!aus.Schreibe(text) || !aus.Schliesse()) {
        Meldung(std::string(was) + " konnte nicht ausgegeben werden: " + Fehlergrund(aus.Fehler()) + ".");
        return 1;
    }
    return 0;
}

// The steps of a run. Each returns the exit status where the run ends with it, Weiter where the
// next step follows.
constexpr int Weiter = -1;

// What a run has read and decided, handed from step to step.
struct TAusfuehrung {
    TAufruf aufruf;
    TAntworten antworten = StandardAntworten();
    TAnordnung anordnung;
    std::int32_t anzahl = 1;           // days of the series
    TZusatz zusatz;                    // template, calendar, proposals
    TEinmessauftrag einmessen;         // the fit and the plan output
    std::string bericht;               // the fit's report
    TStandbild bild;                   // the picture
    bool mitPlan = false;              // a fit or a plan output: the table only with --ausgabe
    // Whether anything but the picture is asked for.
    bool MehrAlsDasBild() const {
        return aufruf.MitAusgabe || zusatz.MitVorlage || zusatz.MitKalender || zusatz.Vorschlag || mitPlan;
    }
};

// The observation file a plan names (Beobachtungen), which the picture draws as crosses: when it
// cannot be read or is refused, the reason on standard error (the run goes on; its picture lacks
// the crosses). Returns the number of its observations.
std::size_t PruefeBeobachtungen(const TAntworten& antworten, const TAnordnung& anordnung) {
    if (antworten[TParam::Einmessen].empty()) return 0;
    std::vector<einmessen::TBeobachtung> beobachtungen;
    if (const std::string grund =
            einmessen::BeobachtungenDerAntworten(antworten, einmessen::ModusDer(anordnung), beobachtungen);
        !grund.empty())
        Meldung("Hinweis: " + grund + " Sie steht in " + Namenszitat(antworten.Planname) + " unter Beobachtungen (Zeile " +
                std::to_string(antworten.Woher[Index(TParam::Einmessen)].Zeile) +
                "); ohne sie zeigen Bild und Planer keine gemessenen Punkte.");
    return beobachtungen.size();
}

// Whether the picture stays within HoechstensBildkreuze: each day drawn draws the crosses of the
// observed spots again. False with the German reason.
bool BildGenugKlein(const TAufruf& aufruf, const TStandbild& bild, std::size_t kreuze, std::string& meldung) {
    if (!aufruf.MitBild || std::int64_t{bild.Schritte} * static_cast<std::int64_t>(kreuze) <= HoechstensBildkreuze) return true;
    meldung = "Das Bild zeichnet mit jedem Messtag die " + std::to_string(kreuze) + " gemessenen Punkte neu und h\xF6" "chstens " +
              std::to_string(HoechstensBildkreuze) + " Kreuze, also h\xF6" "chstens " +
              std::to_string(HoechstensBildkreuze / static_cast<std::int64_t>(kreuze)) + " Messtage (--schritte), nicht " +
              std::to_string(bild.Schritte) + ".";
    return false;
}

// The command line; the help and the version.
int Befehlszeile(int argc, const char* const* argv, TAufruf& aufruf) {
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
    return Weiter;
}

// The arrangement: the defaults, the answers of a plan file, the options over them, and the
// options of the other outputs; the fit comes before every output, which are made for the fitted
// arrangement.
int Anordnung(TAusfuehrung& lauf) {
    const TAufruf& aufruf = lauf.aufruf;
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
    // The plan first (reading changes nothing): the files it names are inputs too.
    std::string meldung;
    if ((zuletzt || plan) && !LiesPlan(plan ? aufruf.Rohwert(TParam::Plan) : ZuletztDatei(), lauf.antworten, meldung)) {
        Meldung(meldung);
        return 2;
    }
    if (!DateienGetrennt(aufruf, lauf.antworten, meldung)) {
        Meldung(meldung);
        return 2;
    }
    if (!Uebernimm(aufruf, lauf.antworten, lauf.anordnung, lauf.anzahl)) return 2;
    if (!NimmHorizont(aufruf, lauf.antworten, lauf.anordnung, meldung)) {
        Meldung(meldung);
        return 2;
    }
    if (!KenntDenModus(aufruf, lauf.anordnung, meldung)) {
        Meldung(meldung);
        return 2;
    }
    std::size_t kreuze = 0;
    if (!aufruf.Gegeben(TParam::Einmessen)) kreuze = PruefeBeobachtungen(lauf.antworten, lauf.anordnung);
    if (!NimmZusatz(aufruf, lauf.anzahl, lauf.anordnung, lauf.zusatz, Meldung, meldung) ||
        !NimmEinmessen(aufruf, lauf.anordnung, lauf.anzahl, lauf.einmessen, Meldung, meldung) ||
        (lauf.einmessen.MitEinmessen &&
         !FuehreEinmessenAus(lauf.einmessen, lauf.antworten, lauf.anordnung, lauf.bericht, meldung)) ||
        !Bildauftrag(aufruf, lauf.anzahl, lauf.bild, meldung) ||
        !BildGenugKlein(aufruf, lauf.bild, lauf.einmessen.MitEinmessen ? lauf.einmessen.Beobachtungen.size() : kreuze,
                        meldung)) {
        Meldung(meldung);
        return 2;
    }
    lauf.mitPlan = lauf.einmessen.MitEinmessen || lauf.einmessen.MitPlanAusgabe;
    return Weiter;
}

// The planner's picture (--bild), which knows no refraction.
int Bild(const TAusfuehrung& lauf) {
    if (!lauf.aufruf.MitBild) return Weiter;
    TAnordnung ohneLuft = lauf.anordnung;
    ohneLuft.MitRefraktion = false;
    if (const std::string fehler = ZeichneStandbild(lauf.antworten, ohneLuft, lauf.bild); !fehler.empty()) {
        Meldung(fehler);
        return 1;
    }
    return lauf.MehrAlsDasBild() ? Weiter : 0;
}

// The proposals (written with the table's output below), or the template and the calendar.
int Zusaetze(const TAusfuehrung& lauf, const TSzene& szene, std::string& vorschlaege) {
    if (lauf.zusatz.Vorschlag) {
        vorschlaege = Vorschlagstabelle(lauf.aufruf, lauf.anordnung, lauf.anzahl, lauf.zusatz.Rand);
        return Weiter;
    }
    if (!lauf.zusatz.MitVorlage && !lauf.zusatz.MitKalender) return Weiter;
    std::string meldung;
    const int status = ZusatzSchreiben(lauf.zusatz, szene, lauf.anzahl, meldung, Meldung);
    if (status != 0) Meldung(meldung);
    return status != 0 || (!lauf.aufruf.MitAusgabe && !lauf.mitPlan) ? status : Weiter;
}

// The plan output after the files whose checks may still refuse the run, then the fit's report;
// the table follows only when --ausgabe names its file.
int PlanUndBericht(const TAusfuehrung& lauf) {
    if (!lauf.mitPlan) return Weiter;
    std::string meldung;
    if (lauf.einmessen.MitPlanAusgabe) {
        if (const int status = SchreibePlanAusgabe(lauf.einmessen, lauf.antworten, Meldung, meldung); status != 0) {
            Meldung(meldung);
            return status;
        }
    }
    // With the table on standard output (--ausgabe -) the report goes to standard error, so that
    // the table stays a table.
    if (!lauf.bericht.empty() && ZurStandardausgabe(lauf.aufruf)) {
        std::fputs(Utf8AusLatin1(lauf.bericht).c_str(), stderr);
    } else if (!lauf.bericht.empty()) {
        if (const int status = Ausgeben(Utf8AusLatin1(lauf.bericht), "Der Bericht des Einmessens"); status != 0)
            return status;
    }
    return lauf.aufruf.MitAusgabe ? Weiter : 0;
}

// The table (or the proposals) to standard output or the file of --ausgabe, whole or not at all.
int Tabelle(const TAusfuehrung& lauf, const TSzene& szene, const std::string& vorschlaege) {
    const TAufruf& aufruf = lauf.aufruf;
    const bool datei = aufruf.MitAusgabe && !ZurStandardausgabe(aufruf);
    TGanzeDatei aus;
    if (!datei) {
        aus.OeffneStandardausgabe();
    } else if (!aus.Oeffne(aufruf.Ausgabe, TAnlegen::OhneVerknuepfung)) {
        Meldung("Die Datei " + Namenszitat(aufruf.Ausgabe) + " kann nicht geschrieben werden: " +
                Fehlergrund(aus.Fehler()) + ".");
        return 1;
    }
    std::int32_t anzahl = lauf.anzahl;
    if (lauf.zusatz.Vorschlag) {
        aus.Schreibe(Utf8AusLatin1(vorschlaege));
        anzahl = 0;
    } else {
        aus.Schreibe(Tabellenkopf(lauf.anordnung.AufsFenster));
    }
    // A long table shows its rows on a terminal's standard error, unless it goes to the same
    // terminal; the clock is looked at every 4096 rows.
    TFortschritt fortschritt("Tabelle", "Zeilen", anzahl, datei || ::isatty(STDOUT_FILENO) != 1, 4096);
    TReihe reihe = Reihenanfang(szene);
    TZeitzone zone;   // the site's, which Uebernimm found
    FindeZeitzone(lauf.anordnung.Zeitzone, zone);
    vorschlag::TUrsachen ursachen;   // why rows lose their mark
    ursachen.Spiegel = lauf.anordnung.MitSpiegel;
    char zeile[ZeilenLaenge];
    for (std::int32_t nr = 0; nr < anzahl; ++nr) {
        NaechsterMesstag(szene, reihe);
        vorschlag::Zaehle(ursachen, reihe.Tag);
        const char* const ende = Tabellenzeile(zeile, lauf.anordnung.AufsFenster, reihe.Tag, Ortsuhr(zone, reihe.Tag.JD));
        if (!aus.Schreibe(zeile, static_cast<std::size_t>(ende - zeile))) break;
        fortschritt.Stand(nr + 1);
    }
    fortschritt.Ende();
    if (!aus.Schliesse()) {
        Meldung(datei ? "Die Datei " + Namenszitat(aufruf.Ausgabe) + " konnte nicht geschrieben werden: " +
                            Fehlergrund(aus.Fehler()) + "."
                      : "Die Tabelle konnte nicht ausgegeben werden: " + Fehlergrund(aus.Fehler()) + ".");
        return 1;
    }
    if (const std::string erklaerung = vorschlag::Erklaerung(lauf.anordnung, anzahl, ursachen); !erklaerung.empty())
        Meldung("Hinweis: " + erklaerung);
    return 0;
}

}  // namespace

int TabelleAusfuehren(int argc, const char* const* argv) {
    TAusfuehrung lauf;
    if (const int status = Befehlszeile(argc, argv, lauf.aufruf); status != Weiter) return status;
    if (const int status = Anordnung(lauf); status != Weiter) return status;
    if (const int status = Bild(lauf); status != Weiter) return status;
    const TSzene szene = SzeneAufbauen(lauf.anordnung);
    std::string vorschlaege;
    if (const int status = Zusaetze(lauf, szene, vorschlaege); status != Weiter) return status;
    if (const int status = PlanUndBericht(lauf); status != Weiter) return status;
    return Tabelle(lauf, szene, vorschlaege);
}

}  // namespace tabelle
