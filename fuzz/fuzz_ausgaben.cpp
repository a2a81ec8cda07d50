// The template and the calendar writers through the table tool's whole run: the input holds
// arguments of the arrangement, separated by NUL bytes; the target asks for both outputs into the
// scratch folder. Checked: status 0 writes exactly the two files, a PDF and an iCalendar file each
// whole (from its first line to its last); status 2 (a German refusal) writes nothing; status 1 (a
// file that could not be written) leaves no temporary file.

#include <cstdint>
#include <string>
#include <unistd.h>
#include <vector>

#include "basis/Datei.h"
#include "basis/Zahlen.h"
#include "fuzz/Fuzzhilfe.h"
#include "room/Optionen.h"
#include "table/Werkzeug.h"

using fuzz::Pruefe;

namespace {

constexpr std::size_t HoechsteArgumente = 32;
// Days of one run: a longer series costs time and reaches nothing new.
constexpr std::int32_t HoechsteTage = 40;

bool Endet(const std::string& text, const std::string& ende) {
    return text.size() >= ende.size() && text.compare(text.size() - ende.size(), ende.size(), ende) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t laenge) {
    fuzz::ArbeiteImOrdner();

    std::vector<std::string> argumente = fuzz::Argumente(daten, laenge);
    if (argumente.size() > HoechsteArgumente) return -1;
    // Only the arrangement comes from the input: every file the run touches is the target's.
    for (const std::string& a : argumente)
        for (const char* eigen : {"--ausgabe", "--vorlage", "--kalender", "--bild", "--plan", "--zuletzt", "--vorschlag",
                                  "--einmessen", "--hilfe", "--help", "--version"})
            if (a.rfind(eigen, 0) == 0) return -1;
    for (const std::string& tage : fuzz::Werte(argumente, "--tage")) {
        std::int32_t n = 0;
        if (basis::WandleInteger(tage, n) && n > HoechsteTage) return -1;
    }
    bool mitTagen = false;
    for (const std::string& a : argumente) mitTagen = mitTagen || a.rfind("--tage", 0) == 0;
    if (!mitTagen) argumente.insert(argumente.begin(), {"--tage", "12"});
    argumente.insert(argumente.end(), {"--vorlage", "vorlage.pdf", "--kalender", "messtage.ics"});

    std::vector<const char*> argv = fuzz::Argumentvektor("analemma-tabelle", argumente);
    const int status = tabelle::TabelleAusfuehren(static_cast<int>(argv.size()) - 1, argv.data());

    std::string pdf, ics;
    int fehler = 0;
    const bool mitPdf = basis::LiesGanzeDatei(fuzz::Arbeitsordner() + "vorlage.pdf", pdf, fehler);
    const bool mitIcs = basis::LiesGanzeDatei(fuzz::Arbeitsordner() + "messtage.ics", ics, fehler);
    const std::string geblieben = fuzz::LeereArbeitsordner();

    Pruefe(status == 0 || status == 1 || status == 2, "exit status " + std::to_string(status));
    if (status == 0) {
        Pruefe(geblieben == "messtage.ics/vorlage.pdf", "files after a run: " + geblieben);
        Pruefe(mitPdf && pdf.rfind("%PDF-", 0) == 0 && Endet(pdf, "%%EOF\n"), "the template is no whole PDF");
        Pruefe(mitIcs && ics.rfind("BEGIN:VCALENDAR\r\n", 0) == 0 && Endet(ics, "END:VCALENDAR\r\n"),
               "the calendar is no whole iCalendar file");
    } else if (status == 2) {
        Pruefe(geblieben.empty(), "a refusal, but files were written: " + geblieben);
    } else {
        Pruefe(geblieben.find(".tmp") == std::string::npos, "a temporary file after a failed run: " + geblieben);
    }
    return 0;
}
