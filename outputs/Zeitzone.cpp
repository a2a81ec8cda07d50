#include "outputs/Zeitzone.h"

#include <date/tz.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <exception>
#include <fstream>
#include <iterator>

#include "astro/Kalender.h"
#include "basis/Numerik.h"
#include "room/Parameter.h"

namespace ausgaben {

using namespace basis;
using namespace raum;

namespace {

// The Julian Date of the Unix epoch, 1970 January 1, 0 h UT.
constexpr long double JDUnix = 2440587.5L;
constexpr std::int64_t SekundenJeTag = 86400;
// Where the zone files lie: the date library reads them there, and so does the rule at their end.
constexpr const char* Zonenordner = "/usr/share/zoneinfo/";

std::string Klein(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// A zone of the data whose name differs from name only in case, or whose last part is name
// ("Berlin" for Europe/Berlin); "" for none.
std::string Aehnlicher(const std::string& name) {
    const std::string gesucht = Klein(name);
    for (const date::time_zone& zone : date::get_tzdb().zones) {
        const std::string klein = Klein(std::string(zone.name()));
        const std::size_t schraeg = klein.rfind('/');
        if (klein == gesucht || (schraeg != std::string::npos && klein.substr(schraeg + 1) == gesucht))
            return std::string(zone.name());
    }
    return "";
}

// The last line of a zone file of version 2 or later: its POSIX TZ string, between the last two
// line ends; "" when the file has none.
std::string Schlusszeile(const std::string& name) {
    std::ifstream datei(Zonenordner + name, std::ios::binary);
    const std::string inhalt((std::istreambuf_iterator<char>(datei)), std::istreambuf_iterator<char>());
    if (inhalt.size() < 6 || inhalt.compare(0, 4, "TZif") != 0 || inhalt[4] < '2' || inhalt.back() != '\n') return "";
    const std::size_t anfang = inhalt.rfind('\n', inhalt.size() - 2);
    if (anfang == std::string::npos) return "";
    return inhalt.substr(anfang + 1, inhalt.size() - anfang - 2);
}

// The readers of LiesZonenregel: each takes what it reads from text at stelle and moves stelle
// past it; false when the text there is not what it wants.
bool LiesName(const std::string& text, std::size_t& stelle, std::string& name) {
    name.clear();
    if (stelle < text.size() && text[stelle] == '<') {
        const std::size_t ende = text.find('>', stelle);
        if (ende == std::string::npos) return false;
        name = text.substr(stelle + 1, ende - stelle - 1);
        stelle = ende + 1;
    } else {
        while (stelle < text.size() && std::isalpha(static_cast<unsigned char>(text[stelle]))) name += text[stelle++];
    }
    return name.size() >= 3;
}

bool LiesZahl(const std::string& text, std::size_t& stelle, std::int32_t hoechstens, std::int32_t& zahl) {
    const std::size_t anfang = stelle;
    zahl = 0;
    while (stelle < text.size() && std::isdigit(static_cast<unsigned char>(text[stelle])) && stelle - anfang < 3)
        zahl = zahl * 10 + (text[stelle++] - '0');
    return stelle > anfang && zahl <= hoechstens;
}

// [+-]hh[:mm[:ss]] in seconds, hh up to hoechstens.
bool LiesZeit(const std::string& text, std::size_t& stelle, std::int32_t hoechstens, std::int32_t& sekunden) {
    std::int32_t vorzeichen = 1;
    if (stelle < text.size() && (text[stelle] == '+' || text[stelle] == '-')) vorzeichen = text[stelle++] == '-' ? -1 : 1;
    std::int32_t stunden = 0, minuten = 0, rest = 0;
    if (!LiesZahl(text, stelle, hoechstens, stunden)) return false;
    if (stelle < text.size() && text[stelle] == ':') {
        ++stelle;
        if (!LiesZahl(text, stelle, 59, minuten)) return false;
        if (stelle < text.size() && text[stelle] == ':') {
            ++stelle;
            if (!LiesZahl(text, stelle, 59, rest)) return false;
        }
    }
    sekunden = vorzeichen * (stunden * 3600 + minuten * 60 + rest);
    return true;
}

bool LiesWechsel(const std::string& text, std::size_t& stelle, TZonenregel::TWechsel& w) {
    if (stelle >= text.size()) return false;
    if (text[stelle] == 'M') {
        w.Art = 'M';
        ++stelle;
        if (!LiesZahl(text, stelle, 12, w.M) || w.M < 1 || stelle >= text.size() || text[stelle++] != '.' ||
            !LiesZahl(text, stelle, 5, w.W) || w.W < 1 || stelle >= text.size() || text[stelle++] != '.' ||
            !LiesZahl(text, stelle, 6, w.D))
            return false;
    } else if (text[stelle] == 'J') {
        w.Art = 'J';
        ++stelle;
        if (!LiesZahl(text, stelle, 365, w.N) || w.N < 1) return false;
    } else {
        w.Art = 'N';
        if (!LiesZahl(text, stelle, 365, w.N)) return false;
    }
    w.Zeit = 7200;
    if (stelle < text.size() && text[stelle] == '/') {
        ++stelle;
        return LiesZeit(text, stelle, 167, w.Zeit);
    }
    return true;
}

// The Unix day number of the day of a change in a year.
std::int64_t TagDesWechsels(std::int32_t jahr, const TZonenregel::TWechsel& w) {
    using namespace std::chrono;
    const year y{jahr};
    const sys_days neujahr{y / January / 1};
    sys_days tag = neujahr;
    if (w.Art == 'J') {
        tag = neujahr + days{w.N - 1 + (y.is_leap() && w.N >= 60 ? 1 : 0)};
    } else if (w.Art == 'N') {
        tag = neujahr + days{w.N};
    } else {
        const month m{static_cast<unsigned>(w.M)};
        const weekday d{static_cast<unsigned>(w.D)};
        tag = w.W == 5 ? sys_days{y / m / d[last]} : sys_days{y / m / d[static_cast<unsigned>(w.W)]};
    }
    return tag.time_since_epoch().count();
}

// A daylight time of the data counts as summer time unless its clock is behind the standard time
// it is measured against: voraus, its lead over that standard time.
bool AlsSommerzeit(bool sommer, std::int64_t voraus) { return sommer && voraus >= 0; }

date::sys_seconds Zeitpunkt(std::int64_t sekunden) { return date::sys_seconds{std::chrono::seconds{sekunden}}; }

// The listed clock of info: its lead, abbreviation, and whether it is summer time by the standard
// time next to it (note 3 of Ortsuhr).
TOrtsuhr Gelistet(const date::time_zone& zone, const date::sys_info& info) {
    TOrtsuhr uhr;
    uhr.Versatz = static_cast<std::int32_t>(info.offset.count());
    uhr.Kuerzel = info.abbrev;
    if (info.save == std::chrono::minutes{0}) return uhr;
    // The first listed clock has no clock before it: the date library's span then begins at its
    // earliest year.
    const date::sys_seconds fern = date::sys_days{date::year{-30000} / 1 / 1};
    // "-00" marks a place where nobody kept a clock: no standard time to measure against.
    const auto standard = [](const date::sys_info& i) { return i.save == std::chrono::minutes{0} && i.abbrev != "-00"; };
    std::int64_t voraus = 0;
    if (info.begin > fern) {
        const date::sys_info vorher = zone.get_info(info.begin - std::chrono::seconds{1});
        if (standard(vorher)) voraus = (info.offset - vorher.offset).count();
    }
    if (voraus == 0 && info.end < date::sys_days{date::year{30000} / 1 / 1}) {
        const date::sys_info nachher = zone.get_info(info.end);
        if (standard(nachher)) voraus = (info.offset - nachher.offset).count();
    }
    uhr.Sommerzeit = AlsSommerzeit(true, voraus);
    return uhr;
}

}  // namespace

TZonenregel LiesZonenregel(const std::string& text) {
    TZonenregel regel;
    std::size_t stelle = 0;
    std::int32_t westlich = 0;
    if (!LiesName(text, stelle, regel.Kuerzel) || !LiesZeit(text, stelle, 24, westlich)) return {};
    regel.Versatz = -westlich;
    if (stelle == text.size()) {
        regel.Gueltig = true;
        return regel;
    }
    if (!LiesName(text, stelle, regel.SommerKuerzel)) return {};
    regel.MitSommer = true;
    regel.SommerVersatz = regel.Versatz + 3600;
    if (stelle < text.size() && text[stelle] != ',') {
        if (!LiesZeit(text, stelle, 24, westlich)) return {};
        regel.SommerVersatz = -westlich;
    }
    if (stelle >= text.size() || text[stelle++] != ',' || !LiesWechsel(text, stelle, regel.Beginn) ||
        stelle >= text.size() || text[stelle++] != ',' || !LiesWechsel(text, stelle, regel.Ende) || stelle != text.size())
        return {};
    regel.Gueltig = true;
    return regel;
}

TOrtsuhr NachRegel(const TZonenregel& regel, std::int64_t sekunden) {
    TOrtsuhr standard;
    standard.Versatz = regel.Versatz;
    standard.Kuerzel = regel.Kuerzel;
    if (!regel.MitSommer) return standard;
    TOrtsuhr sommer;
    sommer.Versatz = regel.SommerVersatz;
    sommer.Kuerzel = regel.SommerKuerzel;
    sommer.Sommerzeit = AlsSommerzeit(true, regel.SommerVersatz - regel.Versatz);
    // The changes of the UT years around the instant, in their order (an end before a beginning
    // at the same instant); the clock is the one the last change before it set.
    const auto tage = std::chrono::floor<std::chrono::days>(date::sys_seconds{std::chrono::seconds{sekunden}});
    const std::int32_t jahr = static_cast<int>(std::chrono::year_month_day{tage}.year());
    struct TSchritt {
        std::int64_t Zeitpunkt;
        bool ZuSommer;
    };
    std::array<TSchritt, 6> schritte;
    for (std::int32_t i = 0; i < 3; ++i) {
        const std::int32_t j = jahr - 1 + i;
        schritte[2 * i] = {TagDesWechsels(j, regel.Beginn) * SekundenJeTag + regel.Beginn.Zeit - regel.Versatz, true};
        schritte[2 * i + 1] = {TagDesWechsels(j, regel.Ende) * SekundenJeTag + regel.Ende.Zeit - regel.SommerVersatz, false};
    }
    std::sort(schritte.begin(), schritte.end(), [](const TSchritt& a, const TSchritt& b) {
        return a.Zeitpunkt != b.Zeitpunkt ? a.Zeitpunkt < b.Zeitpunkt : !a.ZuSommer && b.ZuSommer;
    });
    // Before the first change of the three years, the clock its opposite left.
    bool imSommer = !schritte.front().ZuSommer;
    for (const TSchritt& s : schritte)
        if (s.Zeitpunkt <= sekunden) imSommer = s.ZuSommer;
    return imSommer ? sommer : standard;
}

std::string FindeZeitzone(const std::string& name, TZeitzone& zone) {
    zone = TZeitzone{};
    if (!IstZonenname(name))
        return "Der Name einer Zeitzone besteht aus Buchstaben, Ziffern und _ + -, in Teilen durch / getrennt, "
               "wie Europe/Berlin oder Africa/Johannesburg.";
    const date::time_zone* gefunden = nullptr;
    std::string aehnlich;
    try {
        const date::tzdb& daten = date::get_tzdb();
        const auto treffer = std::find_if(daten.zones.begin(), daten.zones.end(),
                                          [&name](const date::time_zone& z) { return z.name() == name; });
        if (treffer != daten.zones.end()) {
            gefunden = &*treffer;
            // The library reads the zone's file at its first question; ask it here, where a
            // failure can still be told, and learn the last change it lists.
            zone.RegelAb = gefunden->get_info(date::sys_days{date::year{9999} / 12 / 31}).begin.time_since_epoch().count();
        } else {
            aehnlich = Aehnlicher(name);
        }
    } catch (const std::exception&) {
        return "Die Zeitzonendaten des Systems (/usr/share/zoneinfo) lassen sich nicht lesen; ohne sie ist keine Zeitzone "
               "zu finden.";
    }
    if (gefunden == nullptr)
        return "Die Zeitzone " + name + " gibt es in den Zeitzonendaten des Systems (/usr/share/zoneinfo) nicht; " +
               (aehnlich.empty() ? std::string("gemeint ist ein Name wie Europe/Berlin oder Africa/Johannesburg.")
                                 : "gemeint ist vielleicht " + aehnlich + ".");
    zone.Zone = gefunden;
    zone.Regel = LiesZonenregel(Schlusszeile(name));
    return "";
}

TOrtsuhr Ortsuhr(const TZeitzone& zone, long double jd) {
    if (zone.Zone == nullptr) return {};
    const std::int64_t sekunden = Ganzzahl(Gerundet((jd - JDUnix) * static_cast<long double>(SekundenJeTag)));
    if (zone.Regel.Gueltig && sekunden >= zone.RegelAb) return NachRegel(zone.Regel, sekunden);
    return Gelistet(*zone.Zone, zone.Zone->get_info(Zeitpunkt(sekunden)));
}

const char* Uhrwort(const TOrtsuhr& uhr) {
    if (uhr.Versatz == MezVersatz) return "";
    return uhr.Sommerzeit ? "Sommerzeit" : "Ortszeit";
}

std::string Uhrkuerzel(const TOrtsuhr& uhr) {
    if (uhr.Kuerzel == "CET" || uhr.Kuerzel == "MET") return "MEZ";
    if (uhr.Kuerzel == "CEST" || uhr.Kuerzel == "MEST") return "MESZ";
    if (uhr.Kuerzel == "CEMT") return "MEHSZ";
    return uhr.Kuerzel;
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
