// The template's progress line: one count per page of the PDF written.

#include "outputs/Vorlage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include "basis/Datei.h"
#include "basis/TestTerminal.h"
#include "room/Messreihe.h"
#include "room/Szene.h"
#include "room/Testhilfen.h"

using namespace basis;
using namespace raum;
using namespace ausgaben;

namespace {

// The pages of a PDF as its page objects count them ("/Type /Page", not "/Type /Pages").
int Seiten(const std::string& pdf) {
    int n = 0;
    // The search text is 11 characters long and also begins "/Type /Pages", so each hit is
    // compared over 12: a page tree node gives 0 and adds nothing, a page object adds 1.
    for (std::size_t i = 0; (i = pdf.find("/Type /Page", i)) != std::string::npos; i += 11)
        n += pdf.compare(i, 12, "/Type /Pages") != 0;
    return n;
}

TEST(SchreibeVorlage, MeldetSeineSeiten) {
    const std::string datei =
        (std::filesystem::temp_directory_path() / ("analemma-vorlage-" + std::to_string(::getpid()) + ".pdf")).string();
    const TSzene szene = SzeneAufbauen(Vorgabezimmer(true));
    TTestterminal terminal;
    ASSERT_TRUE(terminal.Offen);
    {
        // The page total isn't known yet; SchreibeVorlage reports it. The block ends this object's
        // life before the terminal's output is read.
        TFortschritt fortschritt("Vorlage", "Seiten", 0, true, 1, terminal.Seite(), 0.0L);
        const std::vector<TMesstag> tage = Messreihe(szene, 73);
        // Filled by the check and then drawn from, so both calls need the same series and hole.
        std::vector<TZeichnung> zeichnungen;
        ASSERT_EQ(VorlagePruefen(szene, tage, 0.0L, zeichnungen), "");
        ASSERT_EQ(SchreibeVorlage(datei, szene, tage, 0.0L, zeichnungen, fortschritt), "");
    }
    std::string pdf;
    int fehler = 0;
    ASSERT_TRUE(LiesGanzeDatei(datei, pdf, fehler));
    std::filesystem::remove(datei);
    const std::string seiten = std::to_string(Seiten(pdf));
    ASSERT_GT(Seiten(pdf), 2);
    const std::string zeilen = terminal.Gelesen();
    // rfind from position 0 can match only at the very start, which makes this a prefix test.
    EXPECT_EQ(zeilen.rfind("\rVorlage: 0 von " + seiten + " Seiten (0 %)", 0), 0u) << zeilen;
    const std::string schluss = "\rVorlage: " + seiten + " von " + seiten + " Seiten (100 %)\r\n";
    // Without this, a shorter output would wrap the unsigned difference below and substr would
    // throw.
    ASSERT_GE(zeilen.size(), schluss.size());
    EXPECT_EQ(zeilen.substr(zeilen.size() - schluss.size()), schluss);
}

}  // namespace
