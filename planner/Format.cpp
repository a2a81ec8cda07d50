#include "Format.h"

#include <cmath>
#include <cstdio>

#include "Numerik.h"

namespace planer {

using namespace basis;

std::string Dezimal(long double wert, int stellen) {
    static const long double Faktor[] = {1.0L, 10.0L, 100.0L, 1000.0L, 10000.0L};
    const long double skaliert = Gerundet(wert * Faktor[stellen]);
    if (!(std::fabs(skaliert) < 1e18L)) {   // far outside any room: let printf do the digits
        char text[96];
        std::snprintf(text, sizeof text, "%.*Lf", stellen, wert);
        std::string s = text;
        for (char& c : s)
            if (c == '.') c = ',';
        return s;
    }
    std::int64_t ganz = Ganzzahl(skaliert);
    const bool negativ = ganz < 0;
    if (negativ) ganz = -ganz;
    std::string ziffern = std::to_string(ganz);
    if (static_cast<int>(ziffern.size()) <= stellen) ziffern.insert(0, stellen + 1 - ziffern.size(), '0');
    if (stellen > 0) ziffern.insert(ziffern.size() - stellen, 1, ',');
    return (negativ && ganz != 0) ? "-" + ziffern : ziffern;
}

std::string Zahltext(long double wert) {
    std::string text = Dezimal(wert, 4);
    if (text.find(',') != std::string::npos) {
        while (text.back() == '0') text.pop_back();
        if (text.back() == ',') text.pop_back();
    }
    return text == "-0" ? "0" : text;
}

std::string Zweistellig(std::int32_t zahl) {
    std::string text = std::to_string(zahl);
    return (zahl >= 0 && zahl < 10) ? "0" + text : text;
}

std::string Rechtsbuendig(std::int32_t zahl, int breite) {
    char text[16];
    std::snprintf(text, sizeof text, "%*d", breite, static_cast<int>(zahl));
    return text;
}

std::string Datumstext(const astro::TDatum& datum) {
    std::string jahr = std::to_string(datum.Jahr);
    if (datum.Jahr >= 0 && jahr.size() < 4) jahr.insert(0, 4 - jahr.size(), '0');
    return Zweistellig(datum.Tag) + "." + Zweistellig(datum.Monat) + "." + jahr;
}

std::string Uhrzeittext(long double uhrzeit) {
    const std::int64_t minuten = Ganzzahl(Gerundet(astro::HhMmZuStunden(uhrzeit) * 60.0L));
    return Zweistellig(static_cast<std::int32_t>(minuten / 60)) + ":" +
           Zweistellig(static_cast<std::int32_t>(minuten % 60));
}

}  // namespace planer
