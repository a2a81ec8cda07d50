// Text pages and the program information page.
#include "graphics/Textseite.h"

#include <algorithm>
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

#include "basis/Datei.h"
#include "basis/Text.h"
#include "graphics/Grafik.h"
#include "intern/Zeichenflaeche.h"

namespace grafik {

using namespace basis;

bool DateiVorhanden(const std::string& name) {
    if (name.empty()) return false;
    // A regular file only: a FIFO would make the reading wait for a writer, a device such as
    // /dev/zero would never end. O_NONBLOCK, so that not even this test can wait.
    struct stat info {};
    if (stat(name.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
    const int fd = open(name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return false;
    close(fd);
    return true;
}

std::vector<std::string> LiesTextzeilen(const std::string& name) {
    std::string bytes;
    int fehler = 0;
    if (!LiesGanzeDatei(name, bytes, fehler)) {
        throw std::runtime_error("Die Datei \"" + Latin1AusUtf8(name) + "\" kann nicht gelesen werden: " +
                                 Fehlergrund(fehler, TVorgang::Lesen) + ".");
    }
    if (IstUtf8MitUmlauten(bytes)) {
        if (bytes.compare(0, 3, "\xEF\xBB\xBF") == 0) bytes.erase(0, 3);   // the byte-order mark
        bytes = Latin1AusUtf8(bytes);
    }
    std::vector<std::string> zeilen;
    std::size_t anfang = 0;
    while (anfang < bytes.size()) {
        std::size_t ende = bytes.find('\n', anfang);
        if (ende == std::string::npos) ende = bytes.size();
        std::string zeile = bytes.substr(anfang, ende - anfang);
        if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
        zeilen.push_back(zeile);
        anfang = ende + 1;
    }
    return zeilen;
}

void ZeigeTextdatei(TZeichenkontext& k, const std::string& name, std::int32_t groesse) {
    if (!DateiVorhanden(name)) return;
    // Font name and size, to restore them.
    const TZeichenflaeche& f = k.Flaeche();
    const QFont schrift = f.Schrift;
    const std::string schriftname = f.Schriftname;
    const std::int32_t schriftpunkte = f.Schriftpunkte;
    const bool fett = f.Fett;
    const std::vector<std::string> zeilen = LiesTextzeilen(name);
    k.Fuellfarbe(255, k.Weiss, k.Weiss);
    k.Rechteck(0, 0, k.MaxX(), k.MaxY());
    k.Schrift("Courier", groesse, fett ? 1 : 0);
    k.TextAusrichtung(0, 0);
    k.Schriftgroesse(groesse);
    k.SchreibeZeile("");
    for (const std::string& zeile : zeilen) k.SchreibeZeile(zeile);
    // Font name and size back; the text metrics stay those of the page font.
    TZeichenflaeche& neu = k.Flaeche();
    neu.Schrift = schrift;
    neu.Schriftname = schriftname;
    neu.Schriftpunkte = schriftpunkte;
    k.TextseiteAngezeigt = true;
}

void ZeigeTextdatei(const std::string& name, std::int32_t groesse) {
    if (TZeichenkontext* k = AktuellerKontext()) ZeigeTextdatei(*k, name, groesse);
}

namespace {

// A line of the page as the lines it takes on the screen in the current font: whole where it fits,
// else broken between words, each part keeping the line's indent (a screen of high density and few
// pixels has room for fewer characters than the page was written for).
std::vector<std::string> Seitenzeilen(const TZeichenkontext& k, const std::string& zeile) {
    const std::int32_t breite = k.MaxX() + 1;
    if (k.TextBreite(zeile) <= breite) return {zeile};
    const std::string einzug(std::min(zeile.find_first_not_of(' '), zeile.size()), ' ');
    std::vector<std::string> teile = Umbruch(
        zeile.substr(einzug.size()), [&](const std::string& teil) { return k.TextBreite(einzug + teil) <= breite; });
    if (teile.empty()) return {zeile};   // blanks only: one empty line, as it stands
    for (std::string& teil : teile) teil = einzug + teil;
    return teile;
}

}  // namespace

void Infoseite(TZeichenkontext& k, const std::string& datei, const std::string& schrift, const std::string& version,
               std::int32_t farbe) {
    if (!DateiVorhanden(datei)) return;
    const std::vector<std::string> zeilen = LiesTextzeilen(datei);
    k.Schreibposition(0, 2 * k.Zeilenhoehe);
    std::int32_t y = 0;
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        if (i == 0) {
            k.Schrift(schrift, 16, 1);
            k.TextAusrichtung(1, 0);
            y = k.Zeilenhoehe;
        }
        const std::vector<std::string> teile = Seitenzeilen(k, zeilen[i]);
        for (const std::string& teil : teile) {
            y = y + k.Zeilenhoehe;
            k.TextAus(i < 2 ? k.MaxX() / 2 : 0, y, teil, farbe);
        }
        if (i == 1) {
            k.Schrift(schrift, 12, 0);
            y = y + k.Zeilenhoehe;
            k.TextAus(k.MaxX() / 2, y, "(Version: " + version + ")", farbe);
            k.TextAusrichtung(0, 0);
        }
        if (i >= 1) k.Schreibposition(0, y + k.Zeilenhoehe);
    }
}

void Infoseite(const std::string& datei, const std::string& schrift, const std::string& version, std::int32_t farbe) {
    if (TZeichenkontext* k = AktuellerKontext()) Infoseite(*k, datei, schrift, version, farbe);
}

}  // namespace grafik
