// The table tool's whole run from an argument vector: the input holds the arguments, separated by
// NUL bytes. The run happens in the scratch folder, standard output goes into a memory file;
// output names with a '/' are not run, so nothing is written outside the scratch folder.
// Checked: the exit status says what happened (0 done, 1 not written, 2 bad input and nothing
// written), the table has its seventeen fields in every row, no number is NaN or infinite, every
// date is a date of the years -4712 to 9999, the surface and the shade are words of the table,
// and no file is left but the one named ("--ausgabe -" is standard output). The outputs besides
// the table (template, calendar, picture, proposals, the fit's report) and the plan files have
// targets and tests of their own: inputs with them are not run here.

#include <cstdint>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "basis/Datei.h"
#include "basis/Zahlen.h"
#include "fuzz/Fuzzhilfe.h"
#include "room/Optionen.h"
#include "room/Optionen.h"
#include "table/Werkzeug.h"

using fuzz::Pruefe;

namespace {

constexpr std::size_t HoechsteArgumente = 48;
// Rows of one run: more only cost time (the row loop is the same for every row).
constexpr std::int32_t HoechsteTage = 2000;

std::string Inhalt(int fd) {
    struct stat info {};
    fstat(fd, &info);
    std::string text(static_cast<std::size_t>(info.st_size), '\0');
    Pruefe(pread(fd, text.data(), text.size(), 0) == static_cast<ssize_t>(text.size()), "cannot read the output");
    return text;
}

// The fields of one row.
std::vector<std::string> Felder(const std::string& zeile) {
    std::vector<std::string> felder(1);
    for (char c : zeile) {
        if (c == ';') felder.emplace_back();
        else felder.back().push_back(c);
    }
    return felder;
}

// A date TT.MM.JJJJ of the calendar the program computes in.
bool IstDatum(const std::string& text) {
    const std::size_t p1 = text.find('.'), p2 = text.find('.', p1 + 1);
    std::int32_t tag = 0, monat = 0, jahr = 0;
    if (p1 != 2 || p2 != 5 || !basis::WandleInteger(text.substr(0, 2), tag) ||
        !basis::WandleInteger(text.substr(3, 2), monat) || !basis::WandleInteger(text.substr(6), jahr))
        return false;
    return tag >= 1 && tag <= 31 && monat >= 1 && monat <= 12 && jahr >= -4712 && jahr <= 9999;
}

// The site's clock as the table writes it: "14:30 MESZ", "22:00 EDT (-1 Tag)", "02:15 +1345 (+1 Tag)";
// on CET a hair before midnight "24:00 MEZ", as the column Uhrzeit beside it.
bool IstOrtszeit(const std::string& text) {
    std::int32_t stunde = 0, minute = 0;
    if (text.size() < 7 || text[2] != ':' || text[5] != ' ' || !basis::WandleInteger(text.substr(0, 2), stunde) ||
        !basis::WandleInteger(text.substr(3, 2), minute) || minute > 59 || stunde > 24 || (stunde == 24 && minute > 0))
        return false;
    std::string kuerzel = text.substr(6);
    for (const char* tag : {" (+1 Tag)", " (-1 Tag)"})
        if (kuerzel.size() > std::strlen(tag) && kuerzel.compare(kuerzel.size() - std::strlen(tag), std::string::npos, tag) == 0)
            kuerzel.resize(kuerzel.size() - std::strlen(tag));
    return !kuerzel.empty() && kuerzel.find_first_of(" ;()") == std::string::npos;
}

void PruefeTabelle(const std::string& text) {
    Pruefe(text.rfind("Nr;Datum;Uhrzeit;Azimut;Hoehe;Treffer;", 0) == 0, "the table has no header");
    Pruefe(!text.empty() && text.back() == '\n', "the table does not end with a line end");
    Pruefe(text.find("nan") == std::string::npos && text.find("inf") == std::string::npos, "NaN or infinity in the table");
    std::size_t zeilen = 0;
    for (std::size_t anfang = 0; anfang < text.size(); ++zeilen) {
        const std::size_t ende = text.find('\n', anfang);
        const std::string zeile = text.substr(anfang, ende - anfang);
        const std::vector<std::string> felder = Felder(zeile);
        Pruefe(felder.size() == 18, "a row without eighteen fields: " + zeile);
        if (zeilen > 0) {
            Pruefe(IstDatum(felder[1]), "a row without a date of the calendar: " + zeile);
            const std::string& flaeche = felder[12];
            Pruefe(flaeche == "-" || flaeche == "Scheibe" || flaeche == "Boden" || flaeche == "Wand_links" ||
                       flaeche == "Wand_rechts" || flaeche == "Rueckwand" || flaeche == "Decke" ||
                       flaeche == "Fensterwand",
                   "a row without a surface: " + zeile);
            const std::string& schatten = felder[16];
            Pruefe(schatten == "-" || schatten == "Laibung" || schatten == "Vordach" || schatten == "Seitenwand" ||
                       schatten == "Gegenueber" || schatten == "Horizont",
                   "a row without a shade: " + zeile);
            // A surface has the Sun and its point; a shaded day has neither the Sun nor a surface.
            Pruefe(flaeche == "-" || (felder[11] == "ja" && !felder[13].empty()), "a lit surface without its point: " + zeile);
            Pruefe(felder[16] == "-" || (felder[11] == "nein" && flaeche == "-"), "a shaded day with the Sun: " + zeile);
            Pruefe(IstOrtszeit(felder[17]), "a row without the site's clock: " + zeile);
        }
        anfang = ende + 1;
    }
    Pruefe(zeilen >= 2, "a table without rows");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t laenge) {
    fuzz::ArbeiteImOrdner();
    const int ausgabe = STDOUT_FILENO;   // a memory file now

    std::vector<std::string> argumente = fuzz::Argumente(daten, laenge);
    if (argumente.size() > HoechsteArgumente) return -1;
    for (const std::string& a : argumente)
        for (const char* andere : {"--vorlage", "--kalender", "--vorschlag", "--bild", "--plan", "--zuletzt", "--einmessen"})
            if (a.rfind(andere, 0) == 0) return -1;
    for (const std::string& name : fuzz::Werte(argumente, "--ausgabe"))
        if (name.find('/') != std::string::npos) return -1;
    for (const std::string& tage : fuzz::Werte(argumente, "--tage")) {
        std::int32_t n = 0;
        if (basis::WandleInteger(tage, n) && n > HoechsteTage) return -1;
    }

    std::vector<const char*> argv = fuzz::Argumentvektor("analemma-tabelle", argumente);
    Pruefe(ftruncate(ausgabe, 0) == 0 && lseek(ausgabe, 0, SEEK_SET) == 0, "cannot empty the output");
    const int status = tabelle::TabelleAusfuehren(static_cast<int>(argv.size()) - 1, argv.data());

    // What the command line asked for, read by the tool's own reader.
    raum::TAufruf aufruf;
    std::string meldung;
    const bool gelesen = raum::LiesAufruf(static_cast<int>(argv.size()) - 1, argv.data(), raum::FuerWerkzeug, aufruf, meldung);
    const std::string aus = Inhalt(ausgabe);
    // --ausgabe - is standard output, as without --ausgabe.
    const bool inDatei = aufruf.MitAusgabe && aufruf.Ausgabe != "-";
    std::string datei;
    if (status == 0 && inDatei && !aufruf.Hilfe && !aufruf.Version) {
        int fehler = 0;
        Pruefe(basis::LiesGanzeDatei(fuzz::Arbeitsordner() + aufruf.Ausgabe, datei, fehler), "the table file is missing");
    }
    const std::string geblieben = fuzz::LeereArbeitsordner();

    Pruefe(status == 0 || status == 1 || status == 2, "exit status " + std::to_string(status));
    if (!gelesen) Pruefe(status == 2, "an unreadable command line did not give status 2");
    if (status == 2) {
        Pruefe(aus.empty() && geblieben.empty(), "bad input, but something was written");
    } else if (status == 1) {
        Pruefe(geblieben.empty(), "a failed run left files: " + geblieben);
    } else if (aufruf.Hilfe) {
        Pruefe(aus.rfind("Aufruf: analemma-tabelle", 0) == 0 && geblieben.empty(), "the help is not the help");
    } else if (aufruf.Version) {
        Pruefe(aus.rfind("analemma-tabelle ", 0) == 0 && geblieben.empty(), "the version is not the version");
    } else if (inDatei) {
        Pruefe(aus.empty(), "the table went to standard output and to a file");
        Pruefe(geblieben == aufruf.Ausgabe, "files left beside the table: " + geblieben);
        PruefeTabelle(datei);
    } else {
        Pruefe(geblieben.empty(), "files left: " + geblieben);
        PruefeTabelle(aus);
    }
    return 0;
}
