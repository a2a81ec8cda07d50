/*
 * Turns typed answers into numbers along two separate paths. Clock times with a colon are
 * rewritten with a point and join the real-number path, which turns commas into points, checks the
 * whole text against a grammar and only then lets the C library convert it. Integers are
 * accumulated digit by digit without the library. Each conversion assigns its result just before
 * returning true, so a refused answer leaves the caller's value alone.
 */
#include "basis/Zahlen.h"

#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <locale.h>

namespace basis {

namespace {

bool IstZiffer(char c) { return c >= '0' && c <= '9'; }

int Hexwert(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The "C" locale, so that the conversion reads '.' whatever the user's locale says.
locale_t CLocale() {
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return c;
}

// Checks text against the real-number grammar (points only) and returns where the number
// starts, or npos when it does not match.
std::size_t PruefeReal(const std::string& text) {
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && text[i] == ' ') ++i;
    // Taken before the sign, so that the conversion starting here still sees it.
    const std::size_t anfang = i;
    if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t ziffern = 0;
    while (i < n && IstZiffer(text[i])) ++i, ++ziffern;
    if (i < n && text[i] == '.') {
        ++i;
        while (i < n && IstZiffer(text[i])) ++i, ++ziffern;
    }
    // Digits on both sides of the point count together: "5." and ".5" pass, "." and "-" do not.
    if (ziffern == 0) return std::string::npos;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
        std::size_t exponentziffern = 0;
        while (i < n && IstZiffer(text[i])) ++i, ++exponentziffern;
        if (exponentziffern == 0) return std::string::npos;
    }
    return i == n ? anfang : std::string::npos;
}

}  // namespace

bool WandleUhrzeit(const std::string& antwort, long double& wert) {
    const std::size_t doppelpunkt = antwort.find(':');
    if (doppelpunkt == std::string::npos) return WandleReal(antwort, wert);
    const std::size_t anfang = antwort.find_first_not_of(' ');
    const std::size_t stunden = doppelpunkt - anfang;
    // For " 9:05" the colon is at 2 and the first non-blank at 1: one hour digit, and size 5 = 2 +
    // 3. "13:5" has size 4, not 5, and fails.
    if (stunden < 1 || stunden > 2 || antwort.size() != doppelpunkt + 3) return false;
    // Refuses what the lengths let through, such as the sign in "-1:30".
    for (std::size_t i = anfang; i < antwort.size(); ++i)
        if (i != doppelpunkt && !IstZiffer(antwort[i])) return false;
    std::string text = antwort;
    text[doppelpunkt] = '.';
    return WandleReal(text, wert);
}

bool WandleReal(const std::string& antwort, long double& wert) {
    std::string text = antwort;
    for (char& c : text)
        if (c == ',') c = '.';
    const std::size_t anfang = PruefeReal(text);
    if (anfang == std::string::npos) return false;
    // The grammar is checked above; strtold_l only rounds the decimal number correctly.
    errno = 0;
    const long double zahl = strtold_l(text.c_str() + anfang, nullptr, CLocale());
    // ERANGE is also set on underflow, so only an infinite result is refused; "1e-5000" passes as
    // 0.
    if (errno == ERANGE && std::isinf(zahl)) return false;
    wert = zahl;
    return true;
}

bool WandleInteger(const std::string& antwort, std::int32_t& wert) {
    const std::string& text = antwort;
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && text[i] == ' ') ++i;
    bool negativ = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) negativ = text[i++] == '-';
    int basis = 10;
    if (i < n && text[i] == '$') {
        basis = 16, ++i;
    } else if (i < n && (text[i] == 'x' || text[i] == 'X')) {
        basis = 16, ++i;
    } else if (i + 1 < n && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        basis = 16, i += 2;
    }
    // Large enough for the magnitude of -2^31; anything beyond is refused as soon as it appears.
    constexpr std::int64_t Grenze = static_cast<std::int64_t>(std::numeric_limits<std::int32_t>::max()) + 1;
    std::int64_t betrag = 0;
    std::size_t ziffern = 0;
    for (; i < n; ++i, ++ziffern) {
        const int z = (basis == 16) ? Hexwert(text[i]) : (IstZiffer(text[i]) ? text[i] - '0' : -1);
        if (z < 0) return false;
        betrag = betrag * basis + z;
        // Checking after every digit keeps the next product below 2^36, so the 64-bit sum cannot
        // overflow however long the answer is.
        if (betrag > Grenze) return false;
    }
    if (ziffern == 0) return false;
    // 2^31 fits only when negated: "-$80000000" passes, "$80000000" does not.
    if (!negativ && betrag == Grenze) return false;
    wert = static_cast<std::int32_t>(negativ ? -betrag : betrag);
    return true;
}

}  // namespace basis
