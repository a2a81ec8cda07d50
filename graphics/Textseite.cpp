// Text pages and the program information page.
#include "Textseite.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <sys/stat.h>

#include "FensterGraf.h"
#include "Grafik.h"
#include "Zeichenflaeche.h"

namespace {

// Whether bytes are valid UTF-8 (shortest forms, no surrogates, at most U+10FFFF) and hold at
// least one non-ASCII character.
bool IstUtf8MitUmlauten(const std::string& bytes) {
    bool umlaut = false;
    for (std::size_t i = 0; i < bytes.size();) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (b < 0x80) {
            ++i;
            continue;
        }
        umlaut = true;
        std::size_t laenge;
        std::uint32_t wert;
        if (b >= 0xC2 && b <= 0xDF) laenge = 2, wert = b & 0x1F;
        else if (b >= 0xE0 && b <= 0xEF) laenge = 3, wert = b & 0x0F;
        else if (b >= 0xF0 && b <= 0xF4) laenge = 4, wert = b & 0x07;
        else return false;
        if (i + laenge > bytes.size()) return false;
        for (std::size_t k = 1; k < laenge; ++k) {
            const auto f = static_cast<unsigned char>(bytes[i + k]);
            if ((f & 0xC0) != 0x80) return false;
            wert = (wert << 6) | (f & 0x3F);
        }
        if ((laenge == 3 && wert < 0x800) || (laenge == 4 && (wert < 0x10000 || wert > 0x10FFFF))) return false;
        if (wert >= 0xD800 && wert <= 0xDFFF) return false;
        i += laenge;
    }
    return umlaut;
}

// Valid UTF-8 to Latin-1: characters beyond U+00FF become '?', a leading byte-order mark goes.
std::string Utf8NachLatin1(const std::string& bytes) {
    std::string text;
    std::size_t i = bytes.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    while (i < bytes.size()) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        const std::size_t laenge = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
        std::uint32_t wert = laenge == 1 ? b : laenge == 2 ? (b & 0x1F) : laenge == 3 ? (b & 0x0F) : (b & 0x07);
        for (std::size_t k = 1; k < laenge; ++k) wert = (wert << 6) | (static_cast<unsigned char>(bytes[i + k]) & 0x3F);
        text.push_back(wert <= 0xFF ? static_cast<char>(wert) : '?');
        i += laenge;
    }
    return text;
}

}  // namespace

bool DateiVorhanden(const std::string& name) {
    if (name.empty()) return false;
    struct stat info {};
    if (stat(name.c_str(), &info) != 0 || S_ISDIR(info.st_mode)) return false;
    std::ifstream datei(name, std::ios::binary);
    return datei.is_open();
}

std::vector<std::string> LiesTextzeilen(const std::string& name) {
    errno = 0;
    std::ifstream datei(name, std::ios::binary);
    if (!datei) {
        throw std::runtime_error("Die Datei \"" + name + "\" kann nicht gelesen werden: " +
                                 (errno ? std::strerror(errno) : "unbekannter Grund") + ".");
    }
    std::string bytes((std::istreambuf_iterator<char>(datei)), std::istreambuf_iterator<char>());
    if (datei.bad()) throw std::runtime_error("Die Datei \"" + name + "\" kann nicht gelesen werden: Lesefehler.");
    if (IstUtf8MitUmlauten(bytes)) bytes = Utf8NachLatin1(bytes);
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

void ZeigeTextdatei(const std::string& name, std::int32_t groesse) {
    if (!DateiVorhanden(name)) return;
    const TZeichenflaeche alt = Zeichenflaeche;   // font name and size, to restore them
    const std::vector<std::string> zeilen = LiesTextzeilen(name);
    Fuellfarbe(255, Weiss, Weiss);
    Rechteck(0, 0, MaxX(), MaxY());
    Schrift("Courier", groesse, alt.Fett ? 1 : 0);
    TextAusrichtung(0, 0);
    Schriftgroesse(groesse);
    SchreibeZeile("");
    for (const std::string& zeile : zeilen) SchreibeZeile(zeile);
    // Font name and size back; the text metrics stay those of the page font.
    Zeichenflaeche.Schrift = alt.Schrift;
    Zeichenflaeche.Schriftname = alt.Schriftname;
    Zeichenflaeche.Schriftpunkte = alt.Schriftpunkte;
    TextseiteAngezeigt = true;
}

void Infoseite(const std::string& datei, const std::string& schrift, const std::string& version, std::int32_t farbe) {
    if (!DateiVorhanden(datei)) return;
    const std::vector<std::string> zeilen = LiesTextzeilen(datei);
    Schreibposition(0, 2 * Zeilenhoehe);
    std::int32_t y = 0;
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        const std::string& zeile = zeilen[i];
        if (i == 0) {
            Schrift(schrift, 16, 1);
            TextAusrichtung(1, 0);
            y = 2 * Zeilenhoehe;
            TextAus(MaxX() / 2, y, zeile, farbe);
        } else if (i == 1) {
            y = y + Zeilenhoehe;
            TextAus(MaxX() / 2, y, zeile, farbe);
            Schrift(schrift, 12, 0);
            y = y + Zeilenhoehe;
            TextAus(MaxX() / 2, y, "(Version: " + version + ")", farbe);
            Schreibposition(0, y + Zeilenhoehe);
            TextAusrichtung(0, 0);
        } else {
            y = y + Zeilenhoehe;
            TextAus(0, y, zeile, farbe);
            Schreibposition(0, y + Zeilenhoehe);
        }
    }
}
