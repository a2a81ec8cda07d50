// The number grammar: WandleReal and WandleInteger against a reading of the same grammar of this
// file's own, written differently (the text cut into its parts first, each part checked alone,
// the value worked out from the digits).

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "basis/Zahlen.h"
#include "fuzz/Fuzzhilfe.h"

using fuzz::Pruefe;

namespace {

bool NurZiffern(const std::string& s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The real-number grammar, read part by part:
//   blanks, [sign], mantissa (digits, at most one point, at least one digit), [E|e [sign] digits]
struct TRealText {
    bool Passt = false;
    bool Negativ = false;
    std::string Ziffern;         // every mantissa digit, the point left out
    std::int64_t Komma = 0;      // digits before the point
    std::int64_t Exponent = 0;   // saturated at +-10^15: far beyond any long double
};

TRealText LiesRealText(std::string text) {
    TRealText r;
    std::replace(text.begin(), text.end(), ',', '.');
    const std::size_t anfang = text.find_first_not_of(' ');
    if (anfang == std::string::npos) return r;
    std::string rest = text.substr(anfang);
    if (rest[0] == '+' || rest[0] == '-') {
        r.Negativ = rest[0] == '-';
        rest.erase(0, 1);
    }
    const std::size_t e = rest.find_first_of("eE");
    const std::string mantisse = rest.substr(0, e);
    if (e != std::string::npos) {
        std::string exponent = rest.substr(e + 1);
        bool negativ = false;
        if (!exponent.empty() && (exponent[0] == '+' || exponent[0] == '-')) {
            negativ = exponent[0] == '-';
            exponent.erase(0, 1);
        }
        if (exponent.empty() || !NurZiffern(exponent)) return r;
        for (char c : exponent) r.Exponent = std::min<std::int64_t>(r.Exponent * 10 + (c - '0'), 1000000000000000);
        if (negativ) r.Exponent = -r.Exponent;
    }
    const std::size_t punkt = mantisse.find('.');
    const std::string vorne = mantisse.substr(0, punkt);
    const std::string hinten = punkt == std::string::npos ? "" : mantisse.substr(punkt + 1);
    if (!NurZiffern(vorne) || !NurZiffern(hinten) || vorne.size() + hinten.size() == 0) return r;
    r.Ziffern = vorne + hinten;
    r.Komma = static_cast<std::int64_t>(vorne.size());
    r.Passt = true;
    return r;
}

void PruefeReal(const std::string& text) {
    long double wert = 12345.0L;   // untouched on refusal
    const bool angenommen = basis::WandleReal(text, wert);
    const TRealText r = LiesRealText(text);
    if (!r.Passt) {
        Pruefe(!angenommen, "WandleReal accepts what the grammar refuses: \"" + text + "\"");
        Pruefe(wert == 12345.0L, "WandleReal changed the value of a refused answer");
        return;
    }
    // The significant digits: leading zeros go, trailing zeros move into the exponent.
    const std::size_t erste = r.Ziffern.find_first_not_of('0');
    if (erste == std::string::npos) {
        Pruefe(angenommen && wert == 0.0L && std::signbit(wert) == r.Negativ, "zero misread: \"" + text + "\"");
        return;
    }
    const std::size_t letzte = r.Ziffern.find_last_not_of('0');
    const std::string ziffern = r.Ziffern.substr(erste, letzte - erste + 1);
    // value = 0.ziffern * 10^groesse, so 10^(groesse - 1) <= |value| < 10^groesse
    const std::int64_t groesse = r.Komma - static_cast<std::int64_t>(erste) + r.Exponent;
    // The largest long double is 1.18973e4932.
    if (groesse <= 4932) Pruefe(angenommen, "WandleReal refuses a value in range: \"" + text + "\"");
    if (groesse >= 4934) Pruefe(!angenommen, "WandleReal accepts a value beyond the range: \"" + text + "\"");
    if (!angenommen) {
        Pruefe(wert == 12345.0L, "WandleReal changed the value of a refused answer");
        return;
    }
    Pruefe(std::isfinite(wert) && std::signbit(wert) == r.Negativ, "sign or finiteness wrong: \"" + text + "\"");
    // Up to 19 significant digits and a power of ten up to 10^27 are exact in long double (a
    // 64-bit significand; 5^27 < 2^64), so one multiplication or division rounds correctly.
    const std::int64_t zehner = groesse - static_cast<std::int64_t>(ziffern.size());   // value = N * 10^zehner
    if (ziffern.size() <= 19 && zehner >= -27 && zehner <= 27) {
        std::uint64_t n = 0;
        std::from_chars(ziffern.data(), ziffern.data() + ziffern.size(), n);
        long double potenz = 1.0L;
        for (std::int64_t i = 0; i < std::abs(zehner); ++i) potenz *= 10.0L;
        long double soll = zehner >= 0 ? static_cast<long double>(n) * potenz : static_cast<long double>(n) / potenz;
        if (r.Negativ) soll = -soll;
        Pruefe(wert == soll, "WandleReal rounds wrongly: \"" + text + "\"");
        return;
    }
    // Elsewhere in the normal range: within a few units in the last place of the value of the
    // first 19 digits times a power of ten.
    if (groesse > -4900 && groesse < 4900) {
        std::uint64_t n = 0;
        const std::string vorne = ziffern.substr(0, std::min<std::size_t>(19, ziffern.size()));
        std::from_chars(vorne.data(), vorne.data() + vorne.size(), n);
        const long double ungefaehr =
            static_cast<long double>(n) * std::pow(10.0L, static_cast<long double>(groesse - static_cast<std::int64_t>(vorne.size())));
        const long double abstand = std::fabs(std::fabs(wert) - ungefaehr);
        Pruefe(abstand <= 1e-16L * ungefaehr, "WandleReal is far off: \"" + text + "\"");
    }
}

// The integer grammar: blanks, [sign], decimal digits or hexadecimal digits behind "$", "x", "X",
// "0x" or "0X"; the value within 32 bits.
void PruefeInteger(const std::string& text) {
    std::int32_t wert = 12345;
    const bool angenommen = basis::WandleInteger(text, wert);
    bool passt = false;
    std::int64_t soll = 0;
    std::string rest = text.substr(std::min(text.size(), text.find_first_not_of(' ')));
    bool negativ = false;
    if (!rest.empty() && (rest[0] == '+' || rest[0] == '-')) {
        negativ = rest[0] == '-';
        rest.erase(0, 1);
    }
    int basis = 10;
    for (const char* vorsatz : {"0x", "0X", "$", "x", "X"}) {
        if (rest.rfind(vorsatz, 0) == 0) {
            basis = 16;
            rest.erase(0, std::string(vorsatz).size());
            break;
        }
    }
    const bool ziffern = !rest.empty() && std::all_of(rest.begin(), rest.end(), [basis](char c) {
        return (c >= '0' && c <= '9') || (basis == 16 && ((c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')));
    });
    if (ziffern) {
        std::uint64_t betrag = 0;
        const auto [ende, fehler] = std::from_chars(rest.data(), rest.data() + rest.size(), betrag, basis);
        if (fehler == std::errc() && ende == rest.data() + rest.size() && betrag <= (std::uint64_t{1} << 31)) {
            soll = negativ ? -static_cast<std::int64_t>(betrag) : static_cast<std::int64_t>(betrag);
            passt = soll >= std::numeric_limits<std::int32_t>::min() && soll <= std::numeric_limits<std::int32_t>::max();
        }
    }
    Pruefe(angenommen == passt, "WandleInteger " + std::string(angenommen ? "accepts" : "refuses") + " \"" + text + "\"");
    Pruefe(angenommen ? wert == soll : wert == 12345, "WandleInteger gives the wrong value for \"" + text + "\"");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t laenge) {
    const std::string text(reinterpret_cast<const char*>(daten), laenge);
    PruefeReal(text);
    PruefeInteger(text);
    return 0;
}
