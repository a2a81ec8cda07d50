#include "Format.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "Numerik.h"

namespace planer {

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

}  // namespace

char* DezimalSchreiben(char* ziel, long double wert, int stellen) {
    static const double Faktor[] = {1.0, 10.0, 100.0, 1000.0};   // exact, loaded in one step
    constexpr std::int64_t Grenze = 1000000000000000000;          // 1e18
    const long double skaliert = wert * Faktor[stellen];
    // Ganzzahl rounds to nearest with halves to even, as Gerundet does, and below 2^62 gives the
    // same integer; from 1e18 on (and for what is not a number) printf does the digits.
    std::int64_t ganz = std::fabs(skaliert) < 0x1p62L ? Ganzzahl(skaliert) : Grenze;
    if (!(ganz < Grenze && ganz > -Grenze)) {   // far outside any room
        char text[DezimalLaenge + 1];   // as many as fit, with printf's terminating zero
        std::snprintf(text, sizeof text, "%.*Lf", stellen, wert);
        for (const char* c = text; *c != '\0'; ++c) *ziel++ = (*c == '.') ? ',' : *c;
        return ziel;
    }
    if (ganz < 0) {   // a value that rounds to zero is not negative here, so "-0,0" cannot arise
        *ziel++ = '-';
        ganz = -ganz;
    }
    // As many digits as the number has, at least one more than the decimals, written from the
    // last one backwards, with the comma before the last stellen.
    std::uint64_t rest = static_cast<std::uint64_t>(ganz);
    int ziffern = 1;
    for (std::uint64_t stelle = 10; ziffern < 19 && rest >= stelle; stelle *= 10) ++ziffern;
    if (ziffern <= stellen) ziffern = stellen + 1;
    char* const ende = ziel + ziffern + (stellen > 0 ? 1 : 0);
    char* p = ende;
    for (int n = 0; n < ziffern; ++n) {
        if (n == stellen && stellen > 0) *--p = ',';
        *--p = static_cast<char>('0' + rest % 10);
        rest /= 10;
    }
    return ende;
}

std::string Dezimal(long double wert, int stellen) {
    return Text<DezimalLaenge>([&](char* ziel) { return DezimalSchreiben(ziel, wert, stellen); });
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

char* ZahlSchreiben(char* ziel, std::int32_t zahl) { return GanzeZahlSchreiben(ziel, zahl); }

}  // namespace planer
