#include "room/Plan.h"

#include <ini.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <sys/stat.h>
#include <vector>

#include "basis/Datei.h"
#include "basis/Plattform.h"
#include "basis/Text.h"
#include "basis/Zahlen.h"
#include "room/Format.h"

namespace raum {

using namespace basis;

namespace {

const char* const Abschnitt = "Anordnung";

std::string Dateiname(const std::string& datei) { return "\"" + Gekuerzt(Latin1AusUtf8(datei), 80) + "\""; }

// Why the file could not be read, as words after its name.
std::string Lesegrund(const std::string& datei, int fehler) {
    struct stat info {};
    if (fehler == EINVAL && ::stat(datei.c_str(), &info) == 0) {
        if (S_ISFIFO(info.st_mode)) return "ist eine FIFO (benannte Pipe), keine Plan-Datei";
        if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode)) return "ist ein Ger\xE4t, keine Plan-Datei";
        if (S_ISSOCK(info.st_mode)) return "ist ein Socket, keine Plan-Datei";
    }
    switch (fehler) {
        case ENOENT: return "gibt es nicht";
        case EISDIR: return "ist ein Ordner, keine Plan-Datei";
        case ELOOP: return "ist eine Schleife symbolischer Verkn\xFCpfungen";
        case EACCES:
        case EPERM: return "darf nicht gelesen werden (keine Leseberechtigung)";
        case EFBIG: return "ist gr\xF6\xDF" "er als 1 MB und damit keine Plan-Datei";
        default: return "kann nicht gelesen werden: " + Fehlergrund(fehler, TVorgang::Lesen);
    }
}

// What the handler found, for ini_parse_string.
struct TLesen {
    TAntworten antworten;
    bool abschnitt = false;               // [Anordnung] was there
    std::string grund;                    // the first refusal
    std::int32_t grundzeile = 0;          // and its line
    std::vector<std::string_view> zeilen;  // the file's lines, to number the keys (inih tells a
                                          // handler no line)
    std::size_t naechste = 0;             // the line to search the next key from
    std::array<bool, AnzahlParameter> gelesen{};
    std::string datei;                    // the plan file, for a file name relative to its folder
};

// The line of the key name: inih calls the handler in the order of the lines, so it is the next
// line from the last key's on that begins with the name followed by '=' or ':'.
std::int32_t Zeile(TLesen& l, const std::string& name) {
    for (std::size_t i = l.naechste; i < l.zeilen.size(); ++i) {
        std::string_view z = l.zeilen[i];
        if (i == 0 && z.substr(0, 3) == "\xEF\xBB\xBF") z.remove_prefix(3);
        while (!z.empty() && (z.front() == ' ' || z.front() == '\t')) z.remove_prefix(1);
        if (z.substr(0, name.size()) != name) continue;
        z.remove_prefix(name.size());
        while (!z.empty() && (z.front() == ' ' || z.front() == '\t')) z.remove_prefix(1);
        if (!z.empty() && (z.front() == '=' || z.front() == ':')) {
            l.naechste = i + 1;
            return static_cast<std::int32_t>(i + 1);
        }
    }
    return 0;
}

// A value as written in the file: one pair of quotation marks around it removed (a file written by
// another INI writer quotes a value with a comma), and the blanks inside them, as inih removes
// those outside.
std::string Wert(const char* roh) {
    std::string wert = roh;
    if (wert.size() >= 2 && wert.front() == '"' && wert.back() == '"') {
        wert = wert.substr(1, wert.size() - 2);
        const std::size_t anfang = wert.find_first_not_of(" \t"), ende = wert.find_last_not_of(" \t");
        wert = anfang == std::string::npos ? std::string() : wert.substr(anfang, ende - anfang + 1);
    }
    return Latin1AusUtf8(wert);
}

// A file name as written in the file (one pair of quotation marks removed), its bytes kept: a name
// relative to the folder of the plan file datei becomes the absolute name of that file, so that it
// names the same file wherever the answers are written again (the planner's remembered answers).
std::string Dateiwert(const char* roh, const std::string& datei) {
    std::string wert = roh;
    if (wert.size() >= 2 && wert.front() == '"' && wert.back() == '"') wert = wert.substr(1, wert.size() - 2);
    const std::filesystem::path pfad(wert);
    if (wert.empty() || pfad.is_absolute()) return wert;
    // A plan named without a folder ("p.ini") lies in the current one: the system knows no
    // absolute name of an empty path.
    std::error_code fehler;
    const std::filesystem::path planordner = std::filesystem::path(datei).parent_path();
    const std::filesystem::path ordner = std::filesystem::absolute(planordner.empty() ? "." : planordner, fehler);
    return fehler ? wert : (ordner / pfad).lexically_normal().string();
}

// Why a value is not of its key's kind, "" when it is; wert becomes the answer text.
std::string Artgrund(const TParameter& p, std::string& wert) {
    const std::string zitat = "Der Wert \"" + Gekuerzt(wert, 40) + "\" von " + p.Schluessel;
    long double zahl = 0.0L;
    std::int32_t ganz = 0;
    switch (p.Art) {
        case TArt::Zahl:
            // A value whose default is computed (the mirror's height on the sill) may be left
            // empty: it then keeps that default.
            if (wert.empty() && *p.Vorgabe == '\0') return "";
            if (!WandleReal(wert, zahl)) {
                // The example is the default where there is one, else a value of the range.
                long double beispiel = 0.0L;
                if (!WandleReal(p.Vorgabe, beispiel)) beispiel = p.Min > 0 ? p.Min : 0.0L;
                return zitat + " ist keine Zahl (gemeint ist etwa " + Zahltext(beispiel) + ", mit Punkt oder Komma).";
            }
            return "";
        case TArt::Uhrzeit:
            return WandleUhrzeit(wert, zahl) ? "" : zitat + " ist keine Uhrzeit (gemeint ist etwa 13:30 oder 13.30).";
        case TArt::Ganzzahl:
            return WandleInteger(wert, ganz) ? "" : zitat + " ist keine ganze Zahl.";
        case TArt::Hexziffern:
            if (!IstKennung(wert))
                return zitat + " ist keine Kennung aus 16 Hexadezimalziffern (ohne die Zeile legt der Planer eine "
                               "neue an).";
            for (char& c : wert) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            return "";
        case TArt::Zonenname:
            return IstZonenname(wert) ? ""
                                      : zitat + " ist kein Name einer Zeitzone (gemeint ist etwa Europe/Berlin oder "
                                                "Africa/Johannesburg).";
        case TArt::Zeichen:
            if (const char b = Buchstabe(p, wert); b != 0) {
                wert = std::string(1, b);
                return "";
            }
            return zitat + " ist weder " + Buchstabenliste(p, false) + ".";
        default: return "";
    }
}

int Handler(void* benutzer, const char* abschnitt, const char* schluessel, const char* roh) {
    TLesen& l = *static_cast<TLesen*>(benutzer);
    const std::int32_t zeile = Zeile(l, schluessel);
    if (!l.grund.empty()) return 1;   // only the first refusal is told
    const auto abgelehnt = [&](std::string grund) {
        l.grund = std::move(grund);
        l.grundzeile = zeile;
        return 0;
    };
    const std::string name = Latin1AusUtf8(schluessel);
    if (std::string(abschnitt) != Abschnitt)
        return abgelehnt("Der Schl\xFCssel \"" + Gekuerzt(name, 40) + "\" steht " +
                         (*abschnitt == '\0' ? std::string("vor dem Abschnitt [Anordnung]")
                                             : "im Abschnitt [" + Gekuerzt(Latin1AusUtf8(abschnitt), 40) + "]") +
                         "; eine Plan-Datei hat nur den Abschnitt [Anordnung].");
    l.abschnitt = true;
    const TParameter* p = ParameterDesSchluessels(schluessel);
    if (p == nullptr)
        return abgelehnt("Den Schl\xFCssel \"" + Gekuerzt(name, 40) + "\" gibt es nicht; gemeint ist vielleicht " +
                         NaechsterSchluessel(name) + ".");
    const std::size_t i = Index(p->Nummer);
    if (l.gelesen[i]) return abgelehnt("Der Schl\xFCssel " + std::string(p->Schluessel) + " steht zweimal in der Datei.");
    l.gelesen[i] = true;
    std::string wert = p->Art == TArt::Datei ? Dateiwert(roh, l.datei) : Wert(roh);
    if (std::string grund = Artgrund(*p, wert); !grund.empty()) return abgelehnt(grund);
    l.antworten.Text[i] = wert;
    l.antworten.Woher[i] = {THerkunft::Plan, zeile};
    return 1;
}

}  // namespace

std::string ZuletztDatei() {
    const std::string ordner = XdgOrdner("XDG_CONFIG_HOME", ".config");
    return (ordner.empty() ? "./.config" : ordner) + "/analemma/zuletzt.ini";
}

bool LiesPlan(const std::string& datei, TAntworten& antworten, std::string& meldung) {
    const std::string name = "Die Plan-Datei " + Dateiname(datei);
    std::string inhalt;
    int fehler = 0;
    if (!LiesGanzeDatei(datei, inhalt, fehler, HoechstensPlanbytes)) {
        meldung = name + " " + Lesegrund(datei, fehler) + ".";
        return false;
    }
    // Lines are checked before inih reads them: a NUL would end a line's text unseen, and a long
    // line would be split into lines of its own.
    TLesen lesen;
    for (std::size_t anfang = 0; anfang < inhalt.size();) {
        const std::size_t ende = std::min(inhalt.find('\n', anfang), inhalt.size());
        const std::string_view zeile(inhalt.data() + anfang, ende - anfang);
        const std::string nummer = std::to_string(lesen.zeilen.size() + 1);
        if (zeile.find('\0') != std::string_view::npos) {
            meldung = name + " enth\xE4lt ein Nullbyte (Zeile " + nummer + ") und ist keine Textdatei.";
            return false;
        }
        if (zeile.size() > LaengstePlanzeile) {
            meldung = name + ", Zeile " + nummer + ": die Zeile ist l\xE4nger als " + std::to_string(LaengstePlanzeile) +
                      " Zeichen (\"" + Gekuerzt(Latin1AusUtf8(std::string(zeile)), 40) + "\").";
            return false;
        }
        lesen.zeilen.push_back(zeile);
        anfang = ende + 1;
    }
    lesen.antworten = antworten;
    lesen.datei = datei;
    const int falsch = ini_parse_string(inhalt.c_str(), Handler, &lesen);
    if (falsch != 0 && (lesen.grund.empty() || falsch < lesen.grundzeile)) {
        // (Every line is short enough for inih, so that its count is the count here; beyond the
        // last line there is nothing to quote.)
        const std::size_t n = static_cast<std::size_t>(falsch - 1);
        meldung = name + ", Zeile " + std::to_string(falsch) + ": \"" +
                  Gekuerzt(Latin1AusUtf8(std::string(n < lesen.zeilen.size() ? lesen.zeilen[n] : std::string_view())), 40) +
                  "\" ist weder eine Zeile Schl\xFCssel=Wert noch ein Abschnitt [Anordnung].";
        return false;
    }
    if (!lesen.grund.empty()) {
        meldung = name + ", Zeile " + std::to_string(lesen.grundzeile) + ": " + lesen.grund;
        return false;
    }
    if (!lesen.abschnitt) {
        meldung = name + " enth\xE4lt keine Anordnung (Abschnitt [Anordnung]).";
        return false;
    }
    antworten = lesen.antworten;
    antworten.Planname = datei;
    return true;
}

bool SchreibePlan(const std::string& datei, TAntworten& antworten, std::string& meldung) {
    if (antworten[TParam::Kennung].empty()) {
        char kennung[17];
        std::snprintf(kennung, sizeof kennung, "%016llx", static_cast<unsigned long long>(Zufallszahl()));
        antworten[TParam::Kennung] = kennung;
    }
    std::string text = std::string("[") + Abschnitt + "]\n";
    for (std::size_t i = 0; i < AnzahlParameter; ++i) {
        const TParameter& p = Parameter(static_cast<TParam>(i));
        if (*p.Schluessel == '\0') continue;
        std::string wert = antworten.Text[i];
        if (p.Art == TArt::Datei) {
            // A file name only where there is one, and only as long as a line is read back; in
            // quotes where its first or last byte is a blank or a quote, which the reader would
            // take away.
            const bool zitieren = !wert.empty() && (std::string(" \t\"").find(wert.front()) != std::string::npos ||
                                                    std::string(" \t\"").find(wert.back()) != std::string::npos);
            const std::string zeile = std::string(p.Schluessel) + "=" + (zitieren ? "\"" + wert + "\"" : wert);
            if (!wert.empty() && zeile.size() <= LaengstePlanzeile) text += zeile + "\n";
            continue;
        }
        // An empty answer of a computed default stands for that default, as no line does.
        if (p.Art == TArt::Zahl && wert.empty() && *p.Vorgabe == '\0') continue;
        if (p.Art == TArt::Zeichen) {
            // The letter the dialogue kept (its answer's last character), in lower case; a j/n
            // answer means yes only for j, so anything else is written as n.
            const char b = wert.empty() ? '\0' : static_cast<char>(std::tolower(static_cast<unsigned char>(wert.back())));
            if (IstBuchstabe(p, b)) wert = std::string(1, b);
            else if (p.Buchstaben[1] == 'n') wert = "n";
        }
        const std::string zeile = std::string(p.Schluessel) + "=" + Utf8AusLatin1(wert);
        if (zeile.size() > LaengstePlanzeile) {
            meldung = "Die Anordnung kann nicht in " + Dateiname(datei) + " gespeichert werden: die Antwort \"" +
                      Gekuerzt(wert, 40) + "\" f\xFCr " + p.Schluessel + " ist l\xE4nger als eine Zeile der Plan-Datei (" +
                      std::to_string(LaengstePlanzeile) + " Zeichen).";
            return false;
        }
        text += zeile + "\n";
    }
    std::error_code fehlerOrdner;
    std::filesystem::create_directories(std::filesystem::path(datei).parent_path(), fehlerOrdner);
    int fehler = 0;
    if (!SchreibeGanzeDatei(datei, text, fehler)) {
        meldung = "Die Anordnung kann nicht in " + Dateiname(datei) + " gespeichert werden: " + Fehlergrund(fehler) + ".";
        return false;
    }
    return true;
}

std::string Herkunftstext(const TAntworten& antworten, TParam frage) {
    const THerkunft& h = antworten.Woher[Index(frage)];
    const TParameter& p = Parameter(frage);
    const bool datum = frage == TParam::Tag || frage == TParam::Monat || frage == TParam::Jahr;
    switch (h.Art) {
        case THerkunft::Option: return std::string("der Option ") + (datum ? "--start" : p.Option);
        case THerkunft::Plan:
            return std::string("von ") + p.Schluessel + " in " + Dateiname(antworten.Planname) + " (Zeile " +
                   std::to_string(h.Zeile) + ")";
        default: return std::string("der Vorgabe von ") + p.Schluessel;
    }
}

}  // namespace raum
