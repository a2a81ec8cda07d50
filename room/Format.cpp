#include "room/Format.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "basis/Numerik.h"

namespace raum {

using namespace basis;

namespace {

// The decimal digits of zahl, with a minus sign when it is negative: at most ZahlLaenge.
char* GanzeZahlSchreiben(char* ziel, std::int32_t zahl) { return std::to_chars(ziel, ziel + ZahlLaenge, zahl).ptr; }

// At least two digits: a number from 0 to 9 gets a leading zero.
char* ZweistelligSchreiben(char* ziel, std::int32_t zahl) {
    if (zahl >= 0 && zahl < 10) {
        ziel[0] = '0';
        ziel[1] = static_cast<char>('0' + zahl);
        return ziel + 2;
    }
    return GanzeZahlSchreiben(ziel, zahl);
}

// The string of a writer's text.
template <std::size_t Laenge, typename TSchreiber>
std::string Text(TSchreiber schreiber) {
    char text[Laenge];
    return std::string(text, schreiber(text));
}

// DezimalSchreiben for a number of decimals known here, so that the digit loops unroll.
template <int Stellen>
char* DezimalMit(char* ziel, long double wert) {
    constexpr long double Faktor = Stellen == 0   ? 1.0L
                                   : Stellen == 1 ? 10.0L
                                   : Stellen == 2 ? 100.0L
                                   : Stellen == 3 ? 1000.0L
                                                  : 10000.0L;
    constexpr std::int64_t Grenze = 1000000000000000000;   // 1e18
    const long double skaliert = wert * Faktor;
    // Ganzzahl rounds to nearest with halves to even, as Gerundet does, and below 2^62 gives the
    // same integer; from 1e18 on (and for what is not a number) printf does the digits.
    std::int64_t ganz = std::fabs(skaliert) < 0x1p62L ? Ganzzahl(skaliert) : Grenze;
    if (!(ganz < Grenze && ganz > -Grenze)) {   // far outside any room
        char text[DezimalLaenge + 1];   // as many as fit, with printf's terminating zero
        std::snprintf(text, sizeof text, "%.*Lf", Stellen, wert);
        for (const char* c = text; *c != '\0'; ++c) *ziel++ = (*c == '.') ? ',' : *c;
        return ziel;
    }
    if (ganz < 0) {   // a value that rounds to zero is not negative here, so "-0,0" cannot arise
        *ziel++ = '-';
        ganz = -ganz;
    }
    // The decimals from the last one, the comma, then the whole part: as many digits as it has,
    // at least one.
    std::uint64_t rest = static_cast<std::uint64_t>(ganz);
    std::uint64_t ganzteil = rest;
    for (int n = 0; n < Stellen; ++n) ganzteil /= 10;
    int ziffern = 1;
    for (std::uint64_t stelle = 10; ziffern < 19 && ganzteil >= stelle; stelle *= 10) ++ziffern;
    char* const ende = ziel + ziffern + (Stellen > 0 ? Stellen + 1 : 0);
    char* p = ende;
    for (int n = 0; n < Stellen; ++n) {
        *--p = static_cast<char>('0' + rest % 10);
        rest /= 10;
    }
    if (Stellen > 0) *--p = ',';
    do {
        *--p = static_cast<char>('0' + rest % 10);
        rest /= 10;
    } while (p != ziel);
    return ende;
}

}  // namespace

char* DezimalSchreiben(char* ziel, long double wert, int stellen) {
    switch (stellen) {
        case 0: return DezimalMit<0>(ziel, wert);
        case 1: return DezimalMit<1>(ziel, wert);
        case 2: return DezimalMit<2>(ziel, wert);
        case 3: return DezimalMit<3>(ziel, wert);
        default: return DezimalMit<4>(ziel, wert);
    }
}

std::string Dezimal(long double wert, int stellen) {
    return Text<DezimalLaenge>([&](char* ziel) { return DezimalSchreiben(ziel, wert, stellen); });
}

std::string DezimalKnapp(long double wert, int stellen) {
    std::string text = Dezimal(wert, stellen);
    const std::size_t komma = text.find(',');
    if (komma == std::string::npos) return text;
    std::size_t ende = text.size();
    while (ende > komma + 2 && text[ende - 1] == '0') --ende;
    text.resize(ende);
    return text;
}

std::string Zahltext(long double wert) {
    std::string text = DezimalKnapp(wert, 4);
    if (text.size() >= 2 && text.compare(text.size() - 2, 2, ",0") == 0) text.resize(text.size() - 2);
    return text;
}

std::string Zweistellig(std::int32_t zahl) {
    return Text<ZahlLaenge>([&](char* ziel) { return ZweistelligSchreiben(ziel, zahl); });
}

std::string Rechtsbuendig(std::int32_t zahl, int breite) {
    char text[16];
    std::snprintf(text, sizeof text, "%*d", breite, static_cast<int>(zahl));
    return text;
}

char* DatumstextSchreiben(char* ziel, const astro::TDatum& datum) {
    ziel = ZweistelligSchreiben(ziel, datum.Tag);
    *ziel++ = '.';
    ziel = ZweistelligSchreiben(ziel, datum.Monat);
    *ziel++ = '.';
    if (datum.Jahr >= 0)
        for (std::int32_t stelle = 1000; stelle > 1 && datum.Jahr < stelle; stelle /= 10) *ziel++ = '0';
    return GanzeZahlSchreiben(ziel, datum.Jahr);
}

std::string Datumstext(const astro::TDatum& datum) {
    return Text<DatumstextLaenge>([&](char* ziel) { return DatumstextSchreiben(ziel, datum); });
}

char* UhrzeittextSchreiben(char* ziel, long double uhrzeit) {
    const std::int64_t minuten = Ganzzahl(Gerundet(astro::HhMmZuStunden(uhrzeit) * 60.0L));
    ziel = ZweistelligSchreiben(ziel, static_cast<std::int32_t>(minuten / 60));
    *ziel++ = ':';
    return ZweistelligSchreiben(ziel, static_cast<std::int32_t>(minuten % 60));
}

std::string Uhrzeittext(long double uhrzeit) {
    return Text<UhrzeittextLaenge>([&](char* ziel) { return UhrzeittextSchreiben(ziel, uhrzeit); });
}

std::string Ortsuhrtext(long double uhrzeit, std::int32_t versatz) {
    if (versatz == MezVersatz) return Uhrzeittext(uhrzeit);
    const std::int32_t mehr = versatz - MezVersatz;   // seconds
    // A lead of whole minutes is added to the minute Uhrzeittext writes, so that the two clocks
    // differ by it exactly.
    const std::int64_t minuten =
        mehr % 60 == 0 ? Ganzzahl(Gerundet(astro::HhMmZuStunden(uhrzeit) * 60.0L)) + mehr / 60
                       : Ganzzahl(Gerundet(astro::HhMmZuStunden(uhrzeit) * 60.0L + mehr / 60.0L));
    constexpr std::int64_t Tag = 24 * 60;
    const std::int64_t tagesminuten = (minuten % Tag + Tag) % Tag;
    const std::string text = Zweistellig(static_cast<std::int32_t>(tagesminuten / 60)) + ":" +
                             Zweistellig(static_cast<std::int32_t>(tagesminuten % 60));
    return minuten >= Tag ? text + " (+1 Tag)" : minuten < 0 ? text + " (-1 Tag)" : text;
}

char* ZahlSchreiben(char* ziel, std::int32_t zahl) { return GanzeZahlSchreiben(ziel, zahl); }

std::string Achsentext(long double abweichung) {
    const std::string grad(1, '\xB0');
    const long double betrag = std::fabs(abweichung);
    const bool westlich = abweichung > 0.0L;
    if (betrag == 0.0L) return "genau nach S\xFC" "den";
    if (betrag == 180.0L) return "genau nach Norden";
    if (betrag == 90.0L) return westlich ? "genau nach Westen" : "genau nach Osten";
    const std::string seite = westlich ? " westlich" : " \xF6stlich";
    if (betrag < 90.0L) return Zahltext(betrag) + grad + seite + " von S\xFC" "den";
    return Zahltext(180.0L - betrag) + grad + seite + " von Norden";
}

std::string Seitentext(long double meter) {
    return Zahltext(std::fabs(meter)) + (meter < 0.0L ? " m nach links" : " m nach rechts");
}

}  // namespace raum
