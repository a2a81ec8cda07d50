#include "room/Plan.h"

#include <ini.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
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

// What the reading of the values found.
struct TLesen {
    TAntworten antworten;
    bool abschnitt = false;               // [Anordnung] was there
    std::string grund;                    // the first refusal
    std::int32_t grundzeile = 0;          // and its line
    std::array<bool, AnzahlParameter> gelesen{};
    std::string datei;                    // the plan file, for a file name relative to its folder
};

// The blanks of the C library's isspace in the "C" locale, whatever locale the program runs in.
bool Leer(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// The first position from ab on that holds one of zeichen (none: nullptr), or a ';' after a blank
// (an inline comment); the end of z when there is neither.
std::size_t BisZeichenOderKommentar(std::string_view z, std::size_t ab, const char* zeichen) {
    bool leer = false;
    for (std::size_t i = ab; i < z.size(); ++i) {
        if (zeichen != nullptr && std::strchr(zeichen, z[i]) != nullptr) return i;
        if (leer && z[i] == ';') return i;
        leer = Leer(z[i]);
    }
    return z.size();
}

std::string_view OhneLeerraum(std::string_view z) {
    while (!z.empty() && Leer(z.front())) z.remove_prefix(1);
    while (!z.empty() && Leer(z.back())) z.remove_suffix(1);
    return z;
}

// A value as written in the file: one pair of quotation marks around it removed (a file written by
// another INI writer quotes a value with a comma), and the blanks inside them, as inih removes
// those outside.
std::string Wert(const std::string& roh) {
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
std::string Dateiwert(const std::string& roh, const std::string& datei) {
    std::string wert = roh;
    if (wert.size() >= 2 && wert.front() == '"' && wert.back() == '"') wert = wert.substr(1, wert.size() - 2);
    const std::filesystem::path pfad(wert);
    if (wert.empty() || pfad.is_absolute()) return wert;
    // A plan named without a folder ("p.ini") lies in the current one: the system knows no
    // absolute name of an empty path.
    std::error_code fehler;
    const std::filesystem::path ordner = std::filesystem::absolute(std::filesystem::path(datei), fehler).parent_path();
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

// Takes the value of one line; false after a refusal, kept in l.
bool Nimm(TLesen& l, const TIniWert& w) {
    const auto abgelehnt = [&](std::string grund) {
        l.grund = std::move(grund);
        l.grundzeile = w.Zeile;
        return false;
    };
    const std::string name = Latin1AusUtf8(w.Schluessel);
    if (w.Abschnitt != Abschnitt)
        return abgelehnt("Der Schl\xFCssel \"" + Gekuerzt(name, 40) + "\" steht " +
                         (w.Abschnitt.empty() ? std::string("vor dem Abschnitt [Anordnung]")
                                              : "im Abschnitt [" + Gekuerzt(Latin1AusUtf8(w.Abschnitt), 40) + "]") +
                         "; eine Plan-Datei hat nur den Abschnitt [Anordnung].");
    l.abschnitt = true;
    const TParameter* p = ParameterDesSchluessels(w.Schluessel);
    if (p == nullptr)
        return abgelehnt("Den Schl\xFCssel \"" + Gekuerzt(name, 40) + "\" gibt es nicht; gemeint ist vielleicht " +
                         NaechsterSchluessel(name) + ".");
    const std::size_t i = Index(p->Nummer);
    if (l.gelesen[i]) return abgelehnt("Der Schl\xFCssel " + std::string(p->Schluessel) + " steht zweimal in der Datei.");
    l.gelesen[i] = true;
    std::string wert = p->Art == TArt::Datei ? Dateiwert(w.Wert, l.datei) : Wert(w.Wert);
    if (std::string grund = Artgrund(*p, wert); !grund.empty()) return abgelehnt(grund);
    l.antworten.Text[i] = wert;
    l.antworten.Woher[i] = {THerkunft::Plan, w.Zeile};
    return true;
}

// The line "Beobachtungen=..." of the file name wert in the plan datei: relative to the plan's
// folder where the file lies there or below, so that both can move together, else absolute; in
// quotation marks where its first or last byte is a blank or a quotation mark, which the reader
// would take away. grund receives why the name cannot be written so that it reads back the same
// (a line end, or a blank before a ';', which would begin a comment).
std::string Dateizeile(const TParameter& p, const std::string& wert, const std::string& datei, std::string& grund) {
    namespace fs = std::filesystem;
    std::error_code fehler;
    std::string name = wert;
    const fs::path absolut = fs::absolute(fs::path(wert), fehler).lexically_normal();
    const fs::path ordner = fs::absolute(fs::path(datei), fehler).parent_path().lexically_normal();
    if (!fehler) {
        const fs::path relativ = absolut.lexically_relative(ordner);
        name = !relativ.empty() && *relativ.begin() != ".." ? relativ.string() : absolut.string();
    }
    const std::string zitat = "der Name " + Namenszitat(name) + " unter " + p.Schluessel;
    if (name.find('\n') != std::string::npos) {
        grund = zitat + " hat einen Zeilenumbruch.";
        return "";
    }
    for (std::size_t i = 1; i < name.size(); ++i)
        if (name[i] == ';' && Leer(name[i - 1])) {
            grund = zitat + " hat ein Semikolon nach einem Leerzeichen, das ein Kommentar w\xE4re.";
            return "";
        }
    const auto randzeichen = [](char c) { return Leer(c) || c == '"'; };
    const bool zitieren = randzeichen(name.front()) || randzeichen(name.back());
    return std::string(p.Schluessel) + "=" + (zitieren ? "\"" + name + "\"" : name);
}

// How inih gets the text: line by line through ini_parse_stream. inih reads a line into a buffer
// of its own (200 bytes in Debian's build, with the line end and the NUL); only a file name makes a
// line longer. Such a line reaches inih as its key and '=' followed by Marke, its value waiting
// aside until inih hands the key on; a long comment line as an empty comment; any other long line
// (a section, a line without '=' or ':' near its start) as an unclosed section, which inih names
// as the line it cannot read.
constexpr char Marke = '\x1F';

struct TInihStrom {
    std::string_view text;
    std::vector<TIniWert>& werte;
    std::size_t anfang = 0;                         // where the next line begins
    std::int32_t zeile = 0;                         // the lines handed to inih so far
    std::map<std::int32_t, std::string> beiseite;   // a long line's value, by its line
};

// The long line zeile as inih gets it, in at most platz characters.
std::string Kurzfassung(TInihStrom& s, const std::string& zeile, std::size_t platz) {
    const std::size_t start = zeile.find_first_not_of(" \t\r\v\f");
    if (start == std::string::npos || zeile[start] == ';' || zeile[start] == '#') return ";";
    const std::size_t gleich = zeile.find_first_of("=:", start);
    const bool schluessel = zeile[start] != '[' && gleich != std::string::npos && gleich + 2 <= platz &&
                            BisZeichenOderKommentar(zeile, start, "=:") == gleich;
    if (!schluessel) return "[";
    s.beiseite[s.zeile] = zeile.substr(gleich + 1);
    return zeile.substr(0, gleich + 1) + Marke;
}

// inih's reader, as fgets: the next line with its '\n' into puffer of groesse bytes; nullptr at
// the end of the text.
char* InihZeilenleser(char* puffer, int groesse, void* strom) {
    TInihStrom& s = *static_cast<TInihStrom*>(strom);
    if (s.anfang >= s.text.size() || groesse < 4) return nullptr;
    const std::size_t ende = std::min(s.text.find('\n', s.anfang), s.text.size());
    std::string zeile(s.text.substr(s.anfang, ende - s.anfang));
    s.anfang = ende + 1;
    ++s.zeile;
    const std::size_t platz = static_cast<std::size_t>(groesse) - 2;   // the line end and the NUL
    if (zeile.size() > platz) zeile = Kurzfassung(s, zeile, platz);
    zeile += '\n';
    std::memcpy(puffer, zeile.data(), zeile.size());
    puffer[zeile.size()] = '\0';
    return puffer;
}

// inih's handler: every value it hands on, with its line and a long line's value put back. inih
// takes blanks from both ends of a value and cuts a comment (a ';' after a blank) from a key
// line's value, not from a continued line's: so does the value put back.
int InihSammler(void* strom, const char* abschnitt, const char* schluessel, const char* wert) {
    TInihStrom& s = *static_cast<TInihStrom*>(strom);
    std::string w = wert;
    if (const auto lang = s.beiseite.find(s.zeile); lang != s.beiseite.end() && !w.empty() && w.back() == Marke) {
        w.pop_back();
        std::string_view rest = lang->second;
        while (!rest.empty() && Leer(rest.front())) rest.remove_prefix(1);
        w += w.empty() ? OhneLeerraum(rest.substr(0, BisZeichenOderKommentar(rest, 0, nullptr))) : OhneLeerraum(rest);
    }
    s.werte.push_back({s.zeile, abschnitt, schluessel, w});
    return 1;
}

}  // namespace

std::string ZuletztDatei() {
    const std::string ordner = XdgOrdner("XDG_CONFIG_HOME", ".config");
    return (ordner.empty() ? "./.config" : ordner) + "/analemma/zuletzt.ini";
}

std::int32_t IniWerte(const std::string& text, std::vector<TIniWert>& werte) {
    TInihStrom strom{text, werte, 0, 0, {}};
    const int falsch = ini_parse_stream(InihZeilenleser, &strom, InihSammler, &strom);
    // inih reads on after a line it cannot read and names the first: what comes after it is not
    // handed on.
    if (falsch > 0)
        werte.erase(std::remove_if(werte.begin(), werte.end(), [&](const TIniWert& w) { return w.Zeile >= falsch; }),
                    werte.end());
    return falsch;
}

bool LiesPlan(const std::string& datei, TAntworten& antworten, std::string& meldung) {
    const std::string name = "Die Plan-Datei " + Dateiname(datei);
    std::string inhalt;
    int fehler = 0;
    if (!LiesGanzeDatei(datei, inhalt, fehler, HoechstensPlanbytes)) {
        meldung = name + " " + Lesegrund(datei, fehler) + ".";
        return false;
    }
    if (const std::size_t null = inhalt.find('\0'); null != std::string::npos) {
        const auto zeile = 1 + std::count(inhalt.begin(), inhalt.begin() + static_cast<std::ptrdiff_t>(null), '\n');
        meldung = name + " enth\xE4lt ein Nullbyte (Zeile " + std::to_string(zeile) + ") und ist keine Textdatei.";
        return false;
    }
    std::vector<TIniWert> werte;
    const std::int32_t falsch = IniWerte(inhalt, werte);
    TLesen lesen;
    lesen.antworten = antworten;
    lesen.datei = datei;
    // The first refusal in the order of the lines: the values come before the line that is none.
    for (const TIniWert& w : werte)
        if (!Nimm(lesen, w)) break;
    if (!lesen.grund.empty()) {
        meldung = name + ", Zeile " + std::to_string(lesen.grundzeile) + ": " + lesen.grund;
        return false;
    }
    if (falsch != 0) {
        std::size_t anfang = 0;
        for (std::int32_t n = 1; n < falsch; ++n) anfang = inhalt.find('\n', anfang) + 1;
        const std::string zeile = inhalt.substr(anfang, inhalt.find('\n', anfang) - anfang);
        meldung = name + ", Zeile " + std::to_string(falsch) + ": \"" + Gekuerzt(Latin1AusUtf8(zeile), 40) +
                  "\" ist weder eine Zeile Schl\xFCssel=Wert noch ein Abschnitt [Anordnung].";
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

bool SchreibePlan(const std::string& datei, TAntworten& antworten, std::string& meldung, TAnlegen anlegen) {
    const std::string nicht = "Die Anordnung kann nicht in " + Dateiname(datei) + " gespeichert werden: ";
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
            if (wert.empty()) continue;
            std::string grund;
            const std::string zeile = Dateizeile(p, wert, datei, grund);
            if (!grund.empty()) {
                meldung = nicht + grund;
                return false;
            }
            text += zeile + "\n";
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
        if (wert.find('\n') != std::string::npos) {
            meldung = nicht + "die Antwort f\xFCr " + p.Schluessel + " hat einen Zeilenumbruch.";
            return false;
        }
        text += std::string(p.Schluessel) + "=" + Utf8AusLatin1(wert) + "\n";
    }
    if (text.size() > HoechstensPlanbytes) {
        meldung = nicht + "sie w\xE4re gr\xF6\xDF" "er als 1 MB, die gr\xF6\xDFte Plan-Datei, die gelesen wird.";
        return false;
    }
    if (const std::string grund = LegeOrdnerAn(std::filesystem::path(datei).parent_path().string()); !grund.empty()) {
        meldung = nicht + grund + ".";
        return false;
    }
    int fehler = 0;
    if (!SchreibeGanzeDatei(datei, text, fehler, anlegen)) {
        meldung = nicht + Fehlergrund(fehler) + ".";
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
