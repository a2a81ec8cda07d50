/*
 * Runs the command-line table tool: it reads the call, fills the global parameter set, and writes
 * one line for each measurement day, or a picture, extra outputs or a proposal table instead of or
 * besides it. Values come in layers, defaults first, then a plan file, then the options, and each
 * layer overrides the one before. SzeneAufbauen must follow the values and precede the first
 * NaechsterMesstag, which moves the shared Messtag on by one day. Work that needs Qt goes through
 * the function table QtTeile. Messages go to stderr, so that stdout carries nothing but the
 * requested output.
 */
#include "Tabelle.h"

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "Anordnung.h"
#include "Ausgaben.h"
#include "Datei.h"
#include "Format.h"
#include "Messtag.h"
#include "Numerik.h"
#include "Optionen.h"
#include "Parameter.h"
#include "Plattform.h"
#include "Sonnenstrahl.h"
#include "Szene.h"
#include "Text.h"
#include "Version.h"
#include "Zahlen.h"

namespace planer {

using namespace basis;

namespace {

const char* const OhneQt = "Dieses Programm kann keine Plan-Dateien lesen, keine Vorlage und keine Bilder zeichnen.";

const char* const Programm = "analemma-tabelle";

// The most days one run lists: about 27 000 years of daily rows, and far from the end of the
// counter.
constexpr std::int32_t HoechsteTage = 10000000;

// Texts are Latin-1 inside the program and become UTF-8 only here. File names from the call are
// UTF-8 already, so callers pass them through Latin1AusUtf8 before putting them into a message;
// otherwise they would be converted twice.
void Meldung(const std::string& latin1) { std::fprintf(stderr, "%s: %s\n", Programm, Utf8AusLatin1(latin1).c_str()); }

// Applies the given options to the parameter set and converts every value as the dialogue does.
// anzahl receives the number of days. False after a message when something is not taken; hints
// on options that do not apply only when hinweise.
bool Uebernimm(const std::map<std::string, std::string>& gegeben, std::int32_t& anzahl, bool hinweise) {
    // An option replaces the answer text, which is then taken as the dialogue's prompt would.
    auto nimm = [&](const char* option, std::string& antwort) {
        if (const auto g = gegeben.find(option); g != gegeben.end()) antwort = g->second;
    };
    // Takes one number in two stages: the text must be a number, then NimmWert must accept it,
    // where an empty reason means accepted. A default or plan answer goes through the same two
    // stages as an option. The answer text is replaced before the check, so after a false the
    // parameter set is half changed and the caller has to give up.
    auto real = [&](const char* option, std::string& antwort, TWert wert) {
        nimm(option, antwort);
        long double zahl = 0.0L;
        if (!WandleReal(antwort, zahl)) {
            Meldung("Der Wert \"" + antwort + "\" der Option " + option + " ist keine Zahl.");
            return false;
        }
        const std::string grund = NimmWert(wert, zahl);
        if (!grund.empty()) {
            Meldung("Der Wert \"" + antwort + "\" der Option " + option + " wird nicht angenommen: " + grund);
            return false;
        }
        return true;
    };

    // The mode comes first because it decides further down which answer texts for the centre and
    // the clock time are used.
    if (const auto m = gegeben.find("--projektion"); m != gegeben.end()) {
        const std::string& modus = m->second;
        if (modus.size() != 1 || !NimmProjektion(modus[0])) {
            Meldung("Der Wert \"" + modus + "\" der Option --projektion ist weder b (Boden) noch f (Fenster).");
            return false;
        }
    } else {
        // Without the option, the answer already held, from the defaults or a plan, is applied.
        NimmProjektion(Projektion);
    }

    // The chain stops at the first value that is not taken, so the user gets one message and not a
    // series of them.
    if (!(real("--geo-breite", GeoBreiteText, TWert::GeoBreite) && real("--geo-laenge", GeoLaengeText, TWert::GeoLaenge) &&
          real("--zimmer-breite", ZimmerBreiteText, TWert::ZimmerBreite) &&
          real("--zimmer-hoehe", ZimmerHoeheText, TWert::ZimmerHoehe) &&
          real("--zimmer-tiefe", ZimmerTiefeText, TWert::ZimmerTiefe) &&
          real("--abweichung", AbweichungText, TWert::Abweichung) &&
          real("--fenster-breite", FensterBreiteText, TWert::FensterBreite) &&
          real("--fenster-hoehe", FensterHoeheText, TWert::FensterHoehe) &&
          real("--fenster-links", FensterLinksText, TWert::FensterLinks) &&
          real("--fenster-unten", FensterUntenText, TWert::FensterUnten)))
        return false;

    // Both modes keep their own answer texts, ending in F and B. An option therefore changes the
    // answer of the current mode and leaves the other one as it was.
    if (AufsFenster) {
        if (!(real("--zentrum-abstand", ZentrumAbstandText, TWert::ZentrumAbstand) &&
              real("--zentrum-rechts", ZentrumRechtsTextF, TWert::ZentrumRechts) &&
              real("--zentrum-hoehe", ZentrumHoeheTextF, TWert::ZentrumHoehe) &&
              real("--uhrzeit", UhrzeitTextF, TWert::Uhrzeit)))
            return false;
    } else {
        // The option is ignored here, not refused. The hint depends on hinweise because the
        // options are read a second time after a picture.
        if (hinweise && gegeben.count("--zentrum-abstand"))
            Meldung("Hinweis: --zentrum-abstand gilt nur im Fenstermodus; im Bodenmodus liegt das Zentrum "
                    "auf der Scheibe (Abstand 0).");
        if (!(real("--zentrum-rechts", ZentrumRechtsTextB, TWert::ZentrumRechts) &&
              real("--zentrum-hoehe", ZentrumHoeheTextB, TWert::ZentrumHoehe) &&
              real("--uhrzeit", UhrzeitTextB, TWert::Uhrzeit)))
            return false;
    }

    // The start date from --start, else from the answer texts (today, or what a plan holds).
    {
        const auto s = gegeben.find("--start");
        // Without --start the three answer texts are joined into the same form, so both sources
        // pass through the same checks; woher merely makes the message name the right one.
        const std::string datum = s != gegeben.end() ? s->second : TagText + "." + MonatText + "." + JahrText;
        const std::string woher = s != gegeben.end() ? "der Option --start" : "des Startdatums";
        // For "3.2.2027" the dots are at 1 and 3, which gives 3, 2 and 2027. With fewer than two
        // dots p2 is npos, and the test below stops before any substr uses it.
        const std::size_t p1 = datum.find('.');
        const std::size_t p2 = p1 == std::string::npos ? p1 : datum.find('.', p1 + 1);
        TDatum d;
        if (p2 == std::string::npos || !WandleInteger(datum.substr(0, p1), d.Tag) ||
            !WandleInteger(datum.substr(p1 + 1, p2 - p1 - 1), d.Monat) ||
            !WandleInteger(datum.substr(p2 + 1), d.Jahr)) {
            Meldung("Der Wert \"" + datum + "\" " + woher + " ist kein Datum der Form TT.MM.JJJJ.");
            return false;
        }
        if (const std::string grund = NimmDatum(d); !grund.empty()) {
            Meldung("Der Wert \"" + datum + "\" " + woher + " wird nicht angenommen: " + grund);
            return false;
        }
    }
    nimm("--intervall", IntervallText);
    if (!WandleInteger(IntervallText, Intervall)) {
        Meldung("Der Wert \"" + IntervallText + "\" der Option --intervall ist keine ganze Zahl.");
        return false;
    }
    // Stores the focal length in millimetres again. SzeneAufbauen turns it into metres in place,
    // so this has to run before each time the scene is built.
    if (!real("--brennweite", BrennweiteText, TWert::Brennweite)) return false;

    // The two drawing questions of the planner, for --bild.
    auto jaNein = [&](const char* option, char& antwort, bool& ja) {
        // An option must be exactly one letter, j or n in either case. Without it the present
        // answer stays and only the flag is derived from it.
        if (const auto g = gegeben.find(option); g != gegeben.end()) {
            const std::string& wert = g->second;
            if (wert.size() != 1 || (wert[0] != 'j' && wert[0] != 'J' && wert[0] != 'n' && wert[0] != 'N')) {
                Meldung("Der Wert \"" + wert + "\" der Option " + option + " ist weder j (ja) noch n (nein).");
                return false;
            }
            antwort = wert[0];
        }
        ja = JaAntwort(antwort);
        return true;
    };
    if (!jaNein("--strahlen", Strahlen, MitStrahlen) || !jaNein("--sonne", SonneAntwort, MitSonne)) return false;

    // As many days as fit into a year, rounded down: interval 61 gives 5, interval 9 gives 40. An
    // interval above 365 would give 0 and is raised to 1; zero or a negative one gives 1 without
    // dividing.
    anzahl = Intervall > 0 ? 365 / Intervall : 1;
    if (anzahl < 1) anzahl = 1;
    if (const auto t = gegeben.find("--tage"); t != gegeben.end()) {
        if (!WandleInteger(t->second, anzahl) || anzahl < 1) {
            Meldung("Der Wert \"" + t->second + "\" der Option --tage ist keine positive ganze Zahl.");
            return false;
        }
        // The limit applies to --tage only, since the default is at most 365.
        if (anzahl > HoechsteTage) {
            // The literal is split after \xF6 because the c that follows is a hexadecimal digit
            // and would be read as part of the escape.
            Meldung("Der Wert \"" + t->second + "\" der Option --tage wird nicht angenommen: h\xF6" "chstens " +
                    std::to_string(HoechsteTage) + " Messtage.");
            return false;
        }
    }
    // Every day of the series must lie in the calendar the program computes in.
    const long double erster = astro::JulDatum(Start, Uhrzeit);
    // There are anzahl - 1 intervals between the first and last day: 5 days at interval 61 span
    // 244 days. The product is formed in long double, as it could overflow 32 bits. Testing both
    // ends is enough, whichever way the interval runs, since the other days lie between them.
    const long double letzter = erster + static_cast<long double>(anzahl - 1) * Intervall;
    if (!ImKalender(erster) || !ImKalender(letzter)) {
        Meldung("Die Messreihe (" + std::to_string(anzahl) + " Tage im Abstand von " + std::to_string(Intervall) +
                " Tagen ab dem " + Datumstext(Start) + ") reicht \xFC" "ber die Jahre -4712 bis 9999 hinaus.");
        return false;
    }
    return true;
}

// A whole number of 1 to 5 decimal digits, nothing else.
bool Dezimalzahl(const std::string& text, std::int32_t& zahl) {
    // Five digits are at most 99999, so stoi cannot overflow or throw. Signs, blanks and an empty
    // text are refused.
    if (text.empty() || text.size() > 5 || text.find_first_not_of("0123456789") != std::string::npos) return false;
    zahl = std::stoi(text);
    return true;
}

// The picture options: --groesse, --schritte and the file name of --bild (checked also without
// --bild, so that a mistyped value never passes unnoticed). anzahl is the number of days of the
// series, the default of --schritte. False after a message.
bool Bildauftrag(const TAufruf& aufruf, std::int32_t anzahl, TStandbild& bild) {
    const auto& gegeben = aufruf.Werte;
    bild.Datei = aufruf.Bild;
    // A name shorter than four characters gets an empty ending and is refused when a picture is
    // wanted. Lower-casing lets .PNG pass, and the cast to unsigned char is needed because tolower
    // is undefined for negative values.
    std::string endung = bild.Datei.size() >= 4 ? bild.Datei.substr(bild.Datei.size() - 4) : "";
    for (char& c : endung) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (aufruf.MitBild && endung != ".png" && endung != ".bmp") {
        Meldung("Der Name \"" + Latin1AusUtf8(bild.Datei) + "\" der Option --bild endet weder auf .png noch auf .bmp.");
        return false;
    }
    if (const auto g = gegeben.find("--groesse"); g != gegeben.end()) {
        const std::string& wert = g->second;
        // Splits at the first x: "1920x1080" gives 1920 and 1080. A second x stays in the right
        // half, where Dezimalzahl refuses it.
        const std::size_t x = wert.find_first_of("xX");
        std::int32_t breite = 0, hoehe = 0;
        if (x == std::string::npos || !Dezimalzahl(wert.substr(0, x), breite) ||
            !Dezimalzahl(wert.substr(x + 1), hoehe) || breite < 1 || hoehe < 1 || breite > 16383 || hoehe > 16383) {
            Meldung("Der Wert \"" + wert + "\" der Option --groesse ist keine Gr\xF6\xDF" "e BREITExHOEHE aus zwei "
                    "ganzen Zahlen von 1 bis 16383 (etwa 1920x1080).");
            return false;
        }
        // The largest picture the window framework saves.
        if (std::int64_t{breite} * hoehe > (std::int64_t{1} << 26)) {
            Meldung("Das Bild " + wert + " der Option --groesse hat mehr als 67108864 Pixel.");
            return false;
        }
        // Set only after both limits hold; without --groesse the size bild came with remains.
        bild.Breite = breite;
        bild.Hoehe = hoehe;
    }
    // The default follows --tage when that is given. With --schritte 0 is allowed too, for a
    // picture before the first step.
    bild.Schritte = anzahl;
    if (const auto g = gegeben.find("--schritte"); g != gegeben.end()) {
        if (!WandleInteger(g->second, bild.Schritte) || bild.Schritte < 0) {
            Meldung("Der Wert \"" + g->second + "\" der Option --schritte ist keine ganze Zahl ab 0.");
            return false;
        }
    }
    return true;
}

// The two headings have twelve columns each and differ in the seventh and eighth. Zeile writes its
// fields in this order, so a column added here must be added there as well.
const char* const KopfFenster =
    "Nr;Datum;Uhrzeit;Azimut;Hoehe;Treffer;Rechts_cm;Hoch_cm;Film_x_mm;Film_y_mm;Im_Bild;Sonne_sichtbar\n";
const char* const KopfBoden =
    "Nr;Datum;Uhrzeit;Azimut;Hoehe;Treffer;Abstand_cm;Rechts_cm;Film_x_mm;Film_y_mm;Im_Bild;Sonne_sichtbar\n";

// The widest line: six numbers of DezimalLaenge, the number, the date, the clock time, the flags.
constexpr std::size_t ZeilenLaenge = ZahlLaenge + DatumstextLaenge + UhrzeittextLaenge + 6 * DezimalLaenge + 64;

// One line of the table for a measurement day, written at text (room for ZeilenLaenge); returns
// its end.
char* Zeile(char* text, const TMesstag& tag) {
    // The line is built by moving p along the buffer, without a terminating zero; the caller gets
    // the length from the returned end. Any added field must also be counted in ZeilenLaenge, as
    // nothing here checks the room left.
    char* p = text;
    const auto zeichen = [&p](const char* folge) {
        while (*folge != '\0') *p++ = *folge++;
    };
    p = ZahlSchreiben(p, tag.Nummer);
    *p++ = ';';
    p = DatumstextSchreiben(p, tag.Datum);
    *p++ = ';';
    p = UhrzeittextSchreiben(p, tag.Uhrzeit);
    *p++ = ';';
    p = DezimalSchreiben(p, BogenZuGrad(tag.Azimut), 3);
    *p++ = ';';
    p = DezimalSchreiben(p, BogenZuGrad(tag.Hoehe), 3);
    zeichen(tag.ImRechteck ? ";ja;" : ";nein;");
    // Only a day with Gekreuzt set has coordinates. Otherwise the four semicolons below leave five
    // fields empty, columns 7 to 11, so that the last flag still stands in column 12.
    if (tag.Gekreuzt) {
        // Metres become centimetres. Window mode writes Rechts and Hoch, floor mode Abstand and
        // Rechts, matching the two headings.
        p = DezimalSchreiben(p, (AufsFenster ? tag.Rechts : tag.Abstand) * 100.0L, 1);
        *p++ = ';';
        p = DezimalSchreiben(p, (AufsFenster ? tag.Hoch : tag.Rechts) * 100.0L, 1);
        *p++ = ';';
        // Film coordinates are held in metres and printed in millimetres: 0.018 becomes 18.
        p = DezimalSchreiben(p, tag.FilmX * 1000.0L, 2);
        *p++ = ';';
        p = DezimalSchreiben(p, tag.FilmY * 1000.0L, 2);
        zeichen(tag.ImBild ? ";ja" : ";nein");
    } else {
        zeichen(";;;;");
    }
    zeichen(tag.SonneSichtbar ? ";ja\n" : ";nein\n");
    return p;
}

}  // namespace

// The defaults for a program without Qt. Reading a plan returns false with the message; the
// picture entry returns the message itself, which TabelleAusfuehren takes as a failure because an
// empty text means success. The table is not constant, so its entries can be replaced, which has
// to happen before TabelleAusfuehren runs.
TQtTeile QtTeile = {
    [](const std::string&, std::string& meldung) {
        meldung = OhneQt;
        return false;
    },
    [] { return std::string(); },
    [](const std::vector<TMesstag>&, long double) { return std::string(OhneQt); },
    [](const std::string&, const std::vector<TMesstag>&, long double) { return std::string(OhneQt); },
    [](const TStandbild&) { return std::string(OhneQt); },
};

// Tells whether the call uses an option that needs Qt. A call that cannot be read, and a request
// for help or the version, gives false, since these can be answered without Qt.
bool BrauchtQt(int argc, const char* const* argv) {
    TAufruf aufruf;
    std::string meldung;
    if (!LiesAufruf(argc, argv, aufruf, meldung) || aufruf.Hilfe || aufruf.Version) return false;
    for (const char* option : {"--bild", "--vorlage", "--plan", "--zuletzt"})
        if (aufruf.Werte.count(option)) return true;
    return false;
}

// Looks beside this program first, then in ../lib/analemma. A successful execv replaces the
// process and does not return, so going on with the loop means this candidate did not start, and
// reaching the message means none did. The arguments are handed on unchanged.
int StarteMitQt(char** argv) {
    const std::filesystem::path ordner = std::filesystem::path(ProgrammPfad()).parent_path();
    for (const std::filesystem::path& programm :
         {ordner / "analemma-tabelle-qt", ordner / ".." / "lib" / "analemma" / "analemma-tabelle-qt"})
        if (::access(programm.c_str(), X_OK) == 0) ::execv(programm.c_str(), argv);
    Meldung("F\xFCr --bild, --vorlage, --plan und --zuletzt fehlt analemma-tabelle-qt (neben diesem Programm oder in "
            "../lib/analemma).");
    return 1;
}

// Returns 0 when done, 1 when output cannot be written, and 2 when the call or a value is not
// taken or the picture fails; for the extra outputs it passes on the status of ZusatzSchreiben.
int TabelleAusfuehren(int argc, const char* const* argv) {
    TAufruf aufruf;
    std::string meldung;
    if (!LiesAufruf(argc, argv, aufruf, meldung)) {
        Meldung(meldung);
        return 2;
    }
    if (aufruf.Hilfe) {
        TGanzeDatei aus;
        aus.OeffneStandardausgabe();
        if (!aus.Schreibe(Utf8AusLatin1(Hilfetext())) || !aus.Schliesse()) {
            Meldung("Die Hilfe konnte nicht ausgegeben werden: " + Fehlergrund(aus.Fehler()) + ".");
            return 1;
        }
        return 0;
    }
    if (aufruf.Version) {
        TGanzeDatei aus;
        aus.OeffneStandardausgabe();
        if (!aus.Schreibe(std::string(Programm) + " " + Programmversion() + "\n") || !aus.Schliesse()) {
            Meldung("Die Version konnte nicht ausgegeben werden: " + Fehlergrund(aus.Fehler()) + ".");
            return 1;
        }
        return 0;
    }
    if (aufruf.MitAusgabe && aufruf.Ausgabe.empty()) {
        Meldung("Die Option --ausgabe braucht einen Dateinamen.");
        return 2;
    }

    // Both options name the source of the same answers, so only one can apply.
    if (aufruf.Werte.count("--zuletzt") && aufruf.Werte.count("--plan")) {
        Meldung("--zuletzt und --plan schlie\xDF" "en sich aus.");
        return 2;
    }
    if (aufruf.Werte.count("--zuletzt") && !std::filesystem::exists(QtTeile.ZuletztDatei())) {
        Meldung("Der Planer hat sich noch keine Anordnung gemerkt (" + Latin1AusUtf8(QtTeile.ZuletztDatei()) +
                " gibt es nicht): sie entsteht bei der ersten Eingabe im Planer.");
        return 2;
    }
    // The arrangement: the defaults, the answers of a plan file, the options over them.
    std::int32_t anzahl = 1;
    // Starts from the defaults each time, so a second run gives the same parameter set and no
    // trace of the first remains in the answers. The options come last and win over the plan.
    const auto einlesen = [&](bool hinweise) {
        Voreinstellung();
        if (aufruf.Werte.count("--zuletzt") || aufruf.Werte.count("--plan")) {
            std::string grund;
            if (!QtTeile.LiesPlan(aufruf.Werte.count("--plan") ? aufruf.Werte.at("--plan") : QtTeile.ZuletztDatei(),
                                  grund)) {
                Meldung(grund);
                return false;
            }
        }
        return Uebernimm(aufruf.Werte, anzahl, hinweise);
    };
    if (!einlesen(true)) return 2;
    TZusatz zusatz;
    // Comes after the values because it needs the number of days. Hints go out through Meldung at
    // once, while a refusal comes back as text in meldung.
    if (!NimmZusatz(aufruf, anzahl, zusatz, Meldung, meldung)) {
        Meldung(meldung);
        return 2;
    }
    TStandbild bild;
    // Runs even without --bild, so a wrong --groesse or --schritte ends the run before anything is
    // written.
    if (!Bildauftrag(aufruf, anzahl, bild)) return 2;
    if (aufruf.MitBild) {
        // The planner's picture, which knows no refraction.
        MitRefraktion = false;
        const std::string fehler = QtTeile.Standbild(bild);
        if (!fehler.empty()) {
            Meldung(fehler);
            return 2;
        }
        // A picture alone ends the run here, without a table on stdout. With --ausgabe or an extra
        // output the run goes on.
        if (!aufruf.MitAusgabe && !zusatz.MitVorlage && !zusatz.MitKalender && !zusatz.Vorschlag) return 0;
        // Drawing stepped the series on: everything else starts from the answers again.
        einlesen(false);
        // The results of both calls are ignored because the same options were accepted above, and
        // the empty function swallows hints the user has already seen.
        NimmZusatz(aufruf, anzahl, zusatz, [](const std::string&) {}, meldung);
    }
    std::string vorschlaege;
    if (zusatz.Vorschlag) {
        // Computed before the output is opened; SzeneAufbauen is not called in this branch.
        vorschlaege = Vorschlagstabelle(aufruf, anzahl);
    } else {
        // Clears Messtag and sets the JD one interval early, so the first NaechsterMesstag below
        // gives day 1 on the start date.
        SzeneAufbauen();
        if (zusatz.MitVorlage || zusatz.MitKalender) {
            const int status = ZusatzSchreiben(zusatz, anzahl, meldung);
            if (status != 0) Meldung(meldung);
            // The extra outputs replace the table unless --ausgabe asks for it as well.
            if (status != 0 || !aufruf.MitAusgabe) return status;
        }
    }

    // The table's file is opened only after the options have been accepted, so a refused value
    // leaves an existing file untouched.
    TGanzeDatei aus;
    if (!aufruf.MitAusgabe) {
        aus.OeffneStandardausgabe();
    } else if (!aus.Oeffne(aufruf.Ausgabe)) {
        Meldung("Die Datei \"" + Latin1AusUtf8(aufruf.Ausgabe) + "\" kann nicht geschrieben werden: " +
                Fehlergrund(aus.Fehler()) + ".");
        return 1;
    }
    if (zusatz.Vorschlag) {
        aus.Schreibe(Utf8AusLatin1(vorschlaege));
        // Skips the day loop, so the proposal shares the closing and error handling below with the
        // table.
        anzahl = 0;
    } else {
        aus.Schreibe(AufsFenster ? KopfFenster : KopfBoden);
    }
    // One buffer serves all lines, so a long series needs no more memory than a short one.
    char zeile[ZeilenLaenge];
    for (std::int32_t nr = 0; nr < anzahl; ++nr) {
        NaechsterMesstag();
        const char* const ende = Zeile(zeile, Messtag);
        // A failed write ends the series at once; the message is left to the check of Schliesse
        // below.
        if (!aus.Schreibe(zeile, static_cast<std::size_t>(ende - zeile))) break;
    }
    if (!aus.Schliesse()) {
        Meldung(aufruf.MitAusgabe ? "Die Datei \"" + Latin1AusUtf8(aufruf.Ausgabe) + "\" konnte nicht geschrieben werden: " +
                                        Fehlergrund(aus.Fehler()) + "."
                                  : "Die Tabelle konnte nicht ausgegeben werden: " + Fehlergrund(aus.Fehler()) + ".");
        return 1;
    }
    return 0;
}

}  // namespace planer
