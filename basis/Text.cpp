#include "basis/Text.h"

#include <algorithm>
#include <cstdint>

namespace basis {

namespace {

// Decodes the well-formed UTF-8 sequence at bytes[i]: its length (2 to 4) and code point, or
// length 0 when none begins there (ASCII bytes included).
std::size_t Sequenz(const std::string& bytes, std::size_t i, std::uint32_t& wert) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    std::size_t laenge;
    // 0xC0 and 0xC1 could only begin overlong forms, and bytes from 0xF5 on only values beyond
    // U+10FFFF. That is why the range check below needs no case for two bytes.
    if (b >= 0xC2 && b <= 0xDF) laenge = 2, wert = b & 0x1Fu;
    else if (b >= 0xE0 && b <= 0xEF) laenge = 3, wert = b & 0x0Fu;
    else if (b >= 0xF0 && b <= 0xF4) laenge = 4, wert = b & 0x07u;
    else return 0;
    if (i + laenge > bytes.size()) return 0;
    for (std::size_t k = 1; k < laenge; ++k) {
        const auto f = static_cast<unsigned char>(bytes[i + k]);
        if ((f & 0xC0) != 0x80) return 0;
        // Each continuation byte adds six bits: E2 82 AC starts with 2, becomes 0x82 and ends as
        // 0x20AC.
        wert = (wert << 6) | (f & 0x3Fu);
    }
    // Overlong forms (a shorter sequence would do), surrogates and values beyond U+10FFFF.
    if ((laenge == 3 && wert < 0x800) || (laenge == 4 && (wert < 0x10000 || wert > 0x10FFFF))) return 0;
    if (wert >= 0xD800 && wert <= 0xDFFF) return 0;
    return laenge;
}

}  // namespace

std::string Utf8AusLatin1(const std::string& latin1) {
    std::string text;
    text.reserve(latin1.size());
    for (unsigned char c : latin1) {
        if (c < 0x80) {
            text += static_cast<char>(c);
        } else {
            // The top two bits go into the lead byte and the low six into the second: 0xF6 gives
            // 0xC3 0xB6.
            text += static_cast<char>(0xC0 | (c >> 6));
            text += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return text;
}

std::string Latin1AusUtf8(const std::string& utf8) {
    std::string text;
    text.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        std::uint32_t wert = 0;
        const std::size_t laenge = Sequenz(utf8, i, wert);
        if (laenge == 0) {
            // Only this one byte is consumed, so a valid sequence right behind a stray byte is
            // still recognised.
            text += utf8[i];
            ++i;
            continue;
        }
        text += wert <= 0xFF ? static_cast<char>(wert) : '?';
        i += laenge;
    }
    return text;
}

bool IstUtf8MitUmlauten(const std::string& bytes) {
    bool umlaut = false;
    for (std::size_t i = 0; i < bytes.size();) {
        if (static_cast<unsigned char>(bytes[i]) < 0x80) {
            ++i;
            continue;
        }
        std::uint32_t wert = 0;
        const std::size_t laenge = Sequenz(bytes, i, wert);
        if (laenge == 0) return false;
        umlaut = true;
        i += laenge;
    }
    return umlaut;
}

std::string Gekuerzt(const std::string& text, std::size_t zeichen) {
    std::string kurz = text.substr(0, zeichen);
    for (char& c : kurz)
        if (static_cast<unsigned char>(c) < 32 || c == 127) c = '?';
    return text.size() > zeichen ? kurz + "..." : kurz;
}

// Converting before cutting makes the 80 count characters, and no UTF-8 sequence is split.
std::string Namenszitat(const std::string& name) { return "\"" + Gekuerzt(Latin1AusUtf8(name), 80) + "\""; }

std::vector<std::string> Umbruch(const std::string& text, const std::function<bool(const std::string&)>& passt) {
    std::vector<std::string> zeilen;
    for (std::size_t anfang = 0; anfang < text.size();) {
        // find returns npos, the largest value, when no '\n' is left, so min turns it into the end
        // of the text.
        const std::size_t ende = std::min(text.find('\n', anfang), text.size());
        std::string zeile;
        for (std::size_t i = anfang; i < ende;) {
            const std::size_t luecke = std::min(text.find(' ', i), ende);
            const std::string wort = text.substr(i, luecke - i);
            const std::string laenger = zeile.empty() ? wort : zeile + " " + wort;
            // passt is asked only when the line already holds something. A word that is too wide
            // therefore starts a line unasked, and the loop still advances.
            if (!zeile.empty() && !passt(laenger)) {
                zeilen.push_back(zeile);
                zeile = wort;
            } else {
                zeile = laenger;
            }
            // Two blanks in a row give an empty word: inside a line the extra blank is kept, at
            // its start it vanishes.
            i = luecke + 1;
        }
        if (!zeile.empty()) zeilen.push_back(zeile);
        anfang = ende + 1;
    }
    return zeilen;
}

std::vector<std::string> UmbruchNachMass(const std::string& text, const std::function<long double(const std::string&)>& mass,
                                         long double grenze) {
    std::vector<std::string> zeilen;
    const long double luecke = mass(" ");
    for (std::size_t anfang = 0; anfang < text.size();) {
        const std::size_t ende = std::min(text.find('\n', anfang), text.size());
        // The paragraph's words as Umbruch takes them: between single blanks, empty ones included.
        std::vector<std::string> woerter;
        for (std::size_t i = anfang; i < ende;) {
            const std::size_t l = std::min(text.find(' ', i), ende);
            woerter.push_back(text.substr(i, l - i));
            i = l + 1;
        }
        std::vector<long double> breiten(woerter.size());
        for (std::size_t w = 0; w < woerter.size(); ++w) breiten[w] = mass(woerter[w]);
        for (std::size_t s = 0; s < woerter.size();) {
            // A line of words s .. e - 1 as Umbruch joins it: a word after an empty line so far
            // without a blank (and without asking: Umbruch takes it), the others after one. Its
            // first words up to the first that is not empty are the line's in any case.
            std::vector<std::string> zeile(1, woerter[s]);
            std::size_t e = s + 1;
            while (e < woerter.size() && zeile.back().empty()) zeile.back() = woerter[e++];
            const std::size_t fest = e;
            const auto mit = [&](std::size_t bis) {   // the line of words s .. bis - 1 (bis >= fest)
                std::string z = zeile.back();
                for (std::size_t w = fest; w < bis; ++w) z += " " + woerter[w];
                return z;
            };
            const auto passt = [&](std::size_t bis) { return mass(mit(bis)) <= grenze; };
            // The guess from the words' widths, then one word more or less until the line fits and
            // one word more would not.
            long double geschaetzt = 0.0L;
            for (std::size_t w = s; w < fest; ++w) geschaetzt += breiten[w];
            std::size_t bis = fest;
            while (bis < woerter.size() && geschaetzt + luecke + breiten[bis] <= grenze) geschaetzt += luecke + breiten[bis++];
            if (bis > fest && !passt(bis)) {
                do --bis;
                while (bis > fest && !passt(bis));
            } else {
                while (bis < woerter.size() && passt(bis + 1)) ++bis;
            }
            // Only a paragraph's end can leave a line of empty words: Umbruch gives no line for it.
            const std::string fertig = mit(bis);
            if (!fertig.empty()) zeilen.push_back(fertig);
            s = bis;
        }
        anfang = ende + 1;
    }
    return zeilen;
}

}  // namespace basis
