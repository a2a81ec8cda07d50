#include "Format.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "Numerik.h"

namespace planer {

using namespace basis;

namespace {

// The decimal digits of zahl, with a minus sign when it is negative.
void GanzeZahlAnhaengen(std::string& ziel, std::int64_t zahl) {
    char text[24];
    const auto ende = std::to_chars(text, text + sizeof text, zahl).ptr;
    ziel.append(text, ende);
}

// At least two digits: a number from 0 to 9 gets a leading zero.
void ZweistelligAnhaengen(std::string& ziel, std::int32_t zahl) {
    if (zahl >= 0 && zahl < 10) {
        const char text[2] = {'0', static_cast<char>('0' + zahl)};
        ziel.append(text, 2);
    } else {
        GanzeZahlAnhaengen(ziel, zahl);
    }
}

}  // namespace

void DezimalAnhaengen(std::string& ziel, long double wert, int stellen) {
    static const long double Faktor[] = {1.0L, 10.0L, 100.0L, 1000.0L};
    const long double skaliert = Gerundet(wert * Faktor[stellen]);
    if (!(std::fabs(skaliert) < 1e18L)) {   // far outside any room: let printf do the digits
        char text[96];
        const int laenge = std::snprintf(text, sizeof text, "%.*Lf", stellen, wert);
        for (int i = 0; i < laenge; ++i)
            if (text[i] == '.') text[i] = ',';
        ziel.append(text, static_cast<std::size_t>(laenge));
        return;
    }
    std::int64_t ganz = Ganzzahl(skaliert);
    if (ganz < 0) {   // a value that rounds to zero is not negative here, so "-0,0" cannot arise
        ziel += '-';
        ganz = -ganz;
    }
    // The digits, padded with zeros to one more than the decimals, the comma before the last ones.
    char ziffern[24];
    char* const ende = std::to_chars(ziffern + 4, ziffern + sizeof ziffern, ganz).ptr;
    char* anfang = ziffern + 4;
    while (ende - anfang <= stellen) *--anfang = '0';
    ziel.append(anfang, ende - stellen);
    if (stellen > 0) {
        ziel += ',';
        ziel.append(ende - stellen, ende);
    }
}

std::string Dezimal(long double wert, int stellen) {
    std::string text;
    DezimalAnhaengen(text, wert, stellen);
    return text;
}

std::string Zweistellig(std::int32_t zahl) {
    std::string text;
    ZweistelligAnhaengen(text, zahl);
    return text;
}

std::string Rechtsbuendig(std::int32_t zahl, int breite) {
    char text[16];
    std::snprintf(text, sizeof text, "%*d", breite, static_cast<int>(zahl));
    return text;
}

void DatumstextAnhaengen(std::string& ziel, const astro::TDatum& datum) {
    ZweistelligAnhaengen(ziel, datum.Tag);
    ziel += '.';
    ZweistelligAnhaengen(ziel, datum.Monat);
    ziel += '.';
    if (datum.Jahr >= 0 && datum.Jahr < 1000) ziel.append(datum.Jahr < 10 ? 3 : datum.Jahr < 100 ? 2 : 1, '0');
    GanzeZahlAnhaengen(ziel, datum.Jahr);
}

std::string Datumstext(const astro::TDatum& datum) {
    std::string text;
    DatumstextAnhaengen(text, datum);
    return text;
}

void UhrzeittextAnhaengen(std::string& ziel, long double uhrzeit) {
    const std::int64_t minuten = Ganzzahl(Gerundet(astro::HhMmZuStunden(uhrzeit) * 60.0L));
    ZweistelligAnhaengen(ziel, static_cast<std::int32_t>(minuten / 60));
    ziel += ':';
    ZweistelligAnhaengen(ziel, static_cast<std::int32_t>(minuten % 60));
}

std::string Uhrzeittext(long double uhrzeit) {
    std::string text;
    UhrzeittextAnhaengen(text, uhrzeit);
    return text;
}

void ZahlAnhaengen(std::string& ziel, std::int32_t zahl) { GanzeZahlAnhaengen(ziel, zahl); }

}  // namespace planer
