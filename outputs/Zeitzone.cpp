#include "outputs/Zeitzone.h"

#include <libical/ical.h>

#include <cctype>
#include <ctime>
#include <limits>

#include "astro/Kalender.h"
#include "basis/Numerik.h"
#include "room/Parameter.h"

namespace ausgaben {

using namespace basis;
using namespace raum;

namespace {

// The Julian Date of the Unix epoch, 1970 January 1, 0 h UT.
constexpr long double JDUnix = 2440587.5L;
// 400 Gregorian years: 146097 days, 20871 whole weeks.
constexpr long double Vierhundertjahre = 146097.0L;

std::string Klein(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// A zone of the data whose name differs from name only in case, or whose last part is name
// ("Berlin" for Europe/Berlin); "" for none.
std::string Aehnlicher(const std::string& name) {
    const std::string gesucht = Klein(name);
    icalarray* zonen = icaltimezone_get_builtin_timezones();
    for (std::size_t i = 0; zonen != nullptr && i < zonen->num_elements; ++i) {
        const char* ort = icaltimezone_get_location(static_cast<icaltimezone*>(icalarray_element_at(zonen, i)));
        if (ort == nullptr) continue;
        const std::string klein = Klein(ort);
        const std::size_t schraeg = klein.rfind('/');
        if (klein == gesucht || (schraeg != std::string::npos && klein.substr(schraeg + 1) == gesucht)) return ort;
    }
    return "";
}

// The first change of the zone's clocks: the earliest start of an observance of its VTIMEZONE
// (each later occurrence of a rule comes after its start), and the lead it changes from.
void ErsterWechsel(icaltimezone* zone, long double& anfang, std::int32_t& vorher) {
    anfang = -std::numeric_limits<long double>::infinity();
    vorher = 0;
    icalcomponent* komponente = icaltimezone_get_component(zone);
    if (komponente == nullptr) return;   // UTC: no changes at all
    bool gefunden = false;
    for (icalcomponent* teil = icalcomponent_get_first_component(komponente, ICAL_ANY_COMPONENT); teil != nullptr;
         teil = icalcomponent_get_next_component(komponente, ICAL_ANY_COMPONENT)) {
        const icalcomponent_kind art = icalcomponent_isa(teil);
        if (art != ICAL_XSTANDARD_COMPONENT && art != ICAL_XDAYLIGHT_COMPONENT) continue;
        icalproperty* von = icalcomponent_get_first_property(teil, ICAL_TZOFFSETFROM_PROPERTY);
        icalproperty* start = icalcomponent_get_first_property(teil, ICAL_DTSTART_PROPERTY);
        if (von == nullptr || start == nullptr) continue;
        const std::int32_t versatz = icalproperty_get_tzoffsetfrom(von);
        // DTSTART is the local time on the clock before the change: as if it were UT, less the lead.
        // (icaltime_as_timet gives nothing before 1902.) Every change lies after the calendar reform.
        const icaltimetype t = icalproperty_get_dtstart(start);
        const long double jd = astro::JulDatum({t.day, t.month, t.year}, 1.00L) +
                               static_cast<long double>(t.hour * 3600 + t.minute * 60 + t.second - versatz) / 86400.0L;
        if (!gefunden || jd < anfang) {
            anfang = jd;
            vorher = versatz;
            gefunden = true;
        }
    }
}

}  // namespace

std::string FindeZeitzone(const std::string& name, TZeitzone& zone) {
    zone = TZeitzone{};
    if (!IstZonenname(name))
        return "Der Name einer Zeitzone besteht aus Buchstaben, Ziffern und _ + -, in Teilen durch / getrennt, "
               "wie Europe/Berlin oder Africa/Johannesburg.";
    icaltimezone* gefunden = icaltimezone_get_builtin_timezone(name.c_str());
    if (gefunden == nullptr) {
        const std::string aehnlich = Aehnlicher(name);
        return "Die Zeitzone " + name + " gibt es in den Zeitzonendaten des Systems (/usr/share/zoneinfo) nicht; " +
               (aehnlich.empty() ? std::string("gemeint ist ein Name wie Europe/Berlin oder Africa/Johannesburg.")
                                 : "gemeint ist vielleicht " + aehnlich + ".");
    }
    zone.Zone = gefunden;
    ErsterWechsel(gefunden, zone.Anfang, zone.VersatzVorher);
    return "";
}

TOrtsuhr Ortsuhr(const TZeitzone& zone, long double jd) {
    if (zone.Zone == nullptr) return {};
    if (jd < zone.Anfang) return {zone.VersatzVorher, false};
    const long double grenze = astro::JulDatum({1, 1, 2500}, 1.00L);   // 0 h UT
    if (jd >= grenze) jd -= (Abschneiden((jd - grenze) / Vierhundertjahre) + 1.0L) * Vierhundertjahre;
    const std::time_t t = static_cast<std::time_t>(Ganzzahl(Gerundet((jd - JDUnix) * 86400.0L)));
    icaltimetype zeit = icaltime_from_timet_with_zone(t, 0, icaltimezone_get_utc_timezone());
    int sommer = 0;
    const int versatz = icaltimezone_get_utc_offset_of_utc_time(zone.Zone, &zeit, &sommer);
    return {static_cast<std::int32_t>(versatz), sommer != 0};
}

const char* Uhrwort(const TOrtsuhr& uhr) {
    if (uhr.Versatz == MezVersatz) return "";
    return uhr.Sommerzeit ? "Sommerzeit" : "Ortszeit";
}

bool SommerzeitImJahr(const TZeitzone& zone, long double jd) {
    astro::TDatum datum;
    long double uhrzeit = 0.0L;
    astro::KalDatum(datum, uhrzeit, jd);
    for (const std::int32_t monat : {1, 7})
        if (Ortsuhr(zone, astro::JulDatum({15, monat, datum.Jahr}, 13.00L)).Sommerzeit) return true;
    return false;
}

}  // namespace ausgaben
