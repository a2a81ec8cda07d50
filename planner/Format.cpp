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

namespace {

std::int64_t Minuten(long double uhrzeit) { return Ganzzahl(Gerundet(astro::HhMmZuStunden(uhrzeit) * 60.0L)); }

std::string Minutentext(std::int64_t minuten) {
    return Zweistellig(static_cast<std::int32_t>(minuten / 60)) + ":" +
           Zweistellig(static_cast<std::int32_t>(minuten % 60));
}

}  // namespace

std::string Uhrzeittext(long double uhrzeit) { return Minutentext(Minuten(uhrzeit)); }

std::string Sommeruhrtext(long double jd, long double uhrzeit) {
    std::int64_t minuten = Minuten(uhrzeit);
    if (!astro::Sommerzeit(jd)) return Minutentext(minuten);
    minuten += 60;
    return minuten >= 24 * 60 ? Minutentext(minuten - 24 * 60) + " (+1 Tag)" : Minutentext(minuten);
}

}  // namespace planer
