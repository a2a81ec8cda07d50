#include "outputs/Termine.h"

#include <libical/ical.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <limits>
#include <set>

#include "basis/Datei.h"
#include "basis/Numerik.h"
#include "basis/Plattform.h"
#include "basis/Text.h"
#include "basis/Zahlen.h"
#include "outputs/Zeitzone.h"
#include "room/Format.h"
#include "room/Horizont.h"

namespace ausgaben {

using namespace basis;
using namespace raum;

namespace {

// The largest old calendar read for its events: 3660 days of events are under 4 MB.
constexpr std::size_t HoechstensAlterKalender = 16u << 20;

// The Julian Date of the Unix epoch, 1970 January 1, 0 h UT.
constexpr long double JDUnix = 2440587.5L;

// Days since the epoch times 86400: JD 2440588.0 is half a day after it and gives 43200, noon UTC.
std::time_t Unixzeit(long double jd) { return static_cast<std::time_t>(Ganzzahl(Gerundet((jd - JDUnix) * 86400.0L))); }

// A DTSTART or DTEND property at the instant t (seconds of the Unix epoch), in UTC. libical's
// constructor of the property writes no year after 3000 (zeros instead); it reads the value's
// text form for every year up to 9999.
icalproperty* Zeitpunkt(icalproperty_kind art, std::time_t t) {
    const icaltimetype zeit = icaltime_from_timet_with_zone(t, 0, icaltimezone_get_utc_timezone());
    // 1735689600 becomes 20250101T000000Z. The form needs a year of four digits, which
    // KalenderPruefen ensures for the days it lets through.
    char wert[40];
    std::snprintf(wert, sizeof wert, "%04d%02d%02dT%02d%02d%02dZ", zeit.year, zeit.month, zeit.day, zeit.hour, zeit.minute,
                  zeit.second);
    icalproperty* eigenschaft = icalproperty_new(art);
    icalproperty_set_value_from_string(eigenschaft, wert, "DATE-TIME");
    return eigenschaft;
}

// FNV-1a, 64 bits: a hash that stays the same from run to run and machine to machine.
std::uint64_t Streuwert(const std::string& text) {
    std::uint64_t h = 14695981039346656037ull;
    // Unsigned bytes keep the hash of umlauts the same where char is signed; the product wraps
    // modulo 2^64.
    for (const unsigned char c : text) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

// What stays of an arrangement when its plan is corrected, written out in full.
std::string Bestaendiges(const TAnordnung& a) {
    std::string text = a.MitSpiegel ? "s" : a.AufsFenster ? "f" : "b";
    for (const long double wert :
         {BogenZuGrad(a.GeoBreite), BogenZuGrad(a.GeoLaenge), a.ZimmerBreite, a.ZimmerHoehe, a.ZimmerTiefe,
          BogenZuGrad(a.Abweichung), a.FensterBreite, a.FensterHoehe, a.FensterLinks, a.FensterUnten})
        text += ";" + Dezimal(wert, 3);
    // What shades the window makes another arrangement; without it the text stays as it was.
    if (a.Laibung > 0.0L || a.VordachTiefe > 0.0L)
        for (const long double wert : {a.Laibung, a.VordachTiefe, a.VordachTiefe > 0.0L ? a.VordachAbstand : 0.0L})
            text += ";" + Dezimal(wert, 3);
    // So do the side walls, the house opposite and a horizon that stands above the horizontal,
    // each only where there is one.
    if (a.SeitenwandLinks > 0.0L || a.SeitenwandRechts > 0.0L)
        text += ";Seitenwand;" + Dezimal(a.SeitenwandLinks, 3) + ";" + Dezimal(a.SeitenwandRechts, 3);
    if (a.GegenueberHoehe > 0.0L)
        text += ";Gegenueber;" + Dezimal(a.GegenueberAbstand, 3) + ";" + Dezimal(a.GegenueberHoehe, 3);
    if (a.Horizont != nullptr && UeberDerWaagrechten(*a.Horizont)) {
        text += ";Horizont";
        for (const THorizontpunkt& p : *a.Horizont)
            text += ";" + Dezimal(BogenZuGrad(p.Azimut), 3) + ";" + Dezimal(BogenZuGrad(p.Hoehe), 3);
    }
    return text;
}

std::string Zentimeter(long double meter) { return Dezimal(meter * 100.0L, 1) + " cm"; }

std::string Beschreibung(const TAnordnung& a, const TZeitzone& zone, const TMesstag& tag, std::size_t anzahl) {
    const TOrtsuhr uhr = Ortsuhr(zone, tag.JD);
    const std::string wort = Uhrwort(uhr);
    std::string text = "Messung " + std::to_string(tag.Nummer) + " von " + std::to_string(anzahl) + " am " +
                       Datumstext(tag.Datum) + " um " + Uhrzeittext(tag.Uhrzeit) + " MEZ" +
                       (wort.empty() ? std::string() : " (" + Ortsuhrtext(tag.Uhrzeit, uhr.Versatz) + " " + wort + ")") +
                       ".\n";
    if (a.AufsFenster) {
        text += "Punkt auf der Scheibe: " + Zentimeter(tag.Rechts) + " rechts der linken Fensterkante, " +
                Zentimeter(tag.Hoch) + " \xFC" "ber der unteren Fensterkante.";
        if (!tag.ImRechteck) text += " Er liegt au\xDF" "erhalb der Scheibe.";
    } else if (tag.Flaeche == TFlaeche::WandLinks || tag.Flaeche == TFlaeche::WandRechts) {
        text += std::string("Lichtfleck an der ") + (tag.Flaeche == TFlaeche::WandLinks ? "linken" : "rechten") +
                " Wand: " + Zentimeter(tag.LichtTief) + " von der Fensterwand, " + Zentimeter(tag.LichtHoch) +
                " \xFC" "ber dem Boden.";
    } else if (tag.Flaeche == TFlaeche::Rueckwand) {
        text += "Lichtfleck an der R\xFC" "ckwand: " + Zentimeter(tag.LichtRechts) + " rechts der linken Fensterkante, " +
                Zentimeter(tag.LichtHoch) + " \xFC" "ber dem Boden.";
    } else if (tag.Flaeche == TFlaeche::Decke) {
        text += "Lichtfleck an der Decke: " + Zentimeter(tag.LichtTief) + " von der Fensterwand, " +
                Zentimeter(tag.LichtRechts) + " rechts der linken Fensterkante.";
    } else if (tag.Flaeche == TFlaeche::Fensterwand) {
        text += "Lichtfleck an der Fensterwand: " + Zentimeter(tag.LichtRechts) + " rechts der linken Fensterkante, " +
                Zentimeter(tag.LichtHoch) + " \xFC" "ber dem Boden.";
    } else if (a.MitSpiegel) {
        // The mirror's light on the floor, or, on a day with the Sun and no surface, out through
        // the pane again.
        text += tag.Flaeche == TFlaeche::Boden
                    ? "Lichtfleck auf dem Boden: " + Zentimeter(tag.LichtTief) + " von der Fensterwand, " +
                          Zentimeter(tag.LichtRechts) + " rechts der linken Fensterkante."
                    : std::string("Das Licht des Spiegels f\xE4llt durch die Scheibe wieder hinaus.");
    } else {
        text += "Lichtfleck auf dem Boden: " + Zentimeter(tag.Abstand) + " von der Fensterwand, " + Zentimeter(tag.Rechts) +
                " rechts der linken Fensterkante.";
        if (!tag.ImRechteck) text += " Er f\xE4llt nicht auf den Boden des Zimmers.";
    }
    text += "\nSonne: Azimut " + Dezimal(BogenZuGrad(tag.Azimut), 1) + "\xB0, H\xF6he " + Dezimal(BogenZuGrad(tag.Hoehe), 1) +
            "\xB0" + (a.MitRefraktion ? " (mit Refraktion)." : ".");
    return Utf8AusLatin1(text);
}

// Adds a property and hands it to the component, which frees it.
void Setze(icalcomponent* komponente, icalproperty* eigenschaft) { icalcomponent_add_property(komponente, eigenschaft); }

const char* const Produkt = "-//analemma//Messtage der Analemma//DE";

// The UID of the measurement day of the CET date d in the series known by kennung.
std::string TerminUid(const TDatum& d, const std::string& kennung) {
    char uid[64];
    std::snprintf(uid, sizeof uid, "%04d%02d%02d-%s@analemma", static_cast<int>(d.Jahr), static_cast<int>(d.Monat),
                  static_cast<int>(d.Tag), kennung.c_str());
    return uid;
}

// The date of a UID of the program's form, false for any other text.
// Whether text[von, von + n) holds only characters of zeichen.
bool Nur(const std::string& text, std::size_t von, std::size_t n, const char* zeichen) {
    if (text.size() < von + n) return false;
    for (std::size_t i = von; i < von + n; ++i)
        if (std::strchr(zeichen, text[i]) == nullptr || text[i] == '\0') return false;
    return true;
}

constexpr const char* Ziffern = "0123456789";

bool UidDatum(const std::string& uid, TDatum& datum) {
    // JJJJMMTT-<16 hexadecimal digits>@analemma
    const std::string ende = "@analemma";
    if (uid.size() != 8 + 1 + 16 + ende.size() || !Nur(uid, 0, 8, Ziffern) || uid[8] != '-' ||
        !Nur(uid, 9, 16, "0123456789abcdef") || uid.compare(25, std::string::npos, ende) != 0)
        return false;
    datum = {std::stoi(uid.substr(6, 2)), std::stoi(uid.substr(4, 2)), std::stoi(uid.substr(0, 4))};
    return datum.Monat >= 1 && datum.Monat <= 12 && datum.Tag >= 1 && datum.Tag <= 31 && datum.Jahr >= 1;
}

// A DTSTART or DTEND value as this program writes it: UTC to the second, JJJJMMTTThhmmssZ.
bool IstUtcZeit(const std::string& text) {
    return text.size() == 16 && Nur(text, 0, 8, Ziffern) && text[8] == 'T' && Nur(text, 9, 6, Ziffern) && text[15] == 'Z';
}

// The text of a property's value, "" without the property.
std::string Wert(icalcomponent* komponente, icalproperty_kind art) {
    icalproperty* eigenschaft = icalcomponent_get_first_property(komponente, art);
    const char* text = eigenschaft != nullptr ? icalproperty_get_value_as_string(eigenschaft) : nullptr;
    return text != nullptr ? text : "";
}

// The event of an old calendar again, cancelled: its UID, time and a higher SEQUENCE, so that a
// calendar that follows RFC 5545 puts it in the place of the one it holds.
icalcomponent* Absage(const TAlterTermin& alt, std::int32_t folge, const icaltimetype& geschrieben, bool neueKennung) {
    icalcomponent* termin = icalcomponent_new_vevent();
    Setze(termin, icalproperty_new_uid(alt.Uid.c_str()));
    Setze(termin, icalproperty_new_sequence(folge));
    Setze(termin, icalproperty_new_dtstamp(geschrieben));
    Setze(termin, icalproperty_new_lastmodified(geschrieben));
    for (const auto& [art, wert] : {std::pair{ICAL_DTSTART_PROPERTY, alt.Beginn}, std::pair{ICAL_DTEND_PROPERTY, alt.Ende}}) {
        icalproperty* zeit = icalproperty_new(art);
        icalproperty_set_value_from_string(zeit, wert.c_str(), "DATE-TIME");
        Setze(termin, zeit);
    }
    const std::string titel = "Analemma: Messung am " + Datumstext(alt.Datum) + " abgesagt";
    Setze(termin, icalproperty_new_summary(Utf8AusLatin1(titel).c_str()));
    const std::string grund = neueKennung
        ? "Der Kalender ist neu geschrieben, f\xFCr einen anderen Plan oder mit ge\xE4ndertem Ort, Zimmer oder Fenster: "
          "dieser Termin gilt nicht mehr; ein Messtag an diesem Tag hat einen neuen Termin."
        : "Nach der Korrektur des Plans bekommt dieser Messtag keinen Punkt mehr: die Messung entf\xE4llt.";
    Setze(termin, icalproperty_new_description(Utf8AusLatin1(grund).c_str()));
    Setze(termin, icalproperty_new_status(ICAL_STATUS_CANCELLED));
    Setze(termin, icalproperty_new_transp(ICAL_TRANSP_TRANSPARENT));
    return termin;
}

}  // namespace

bool ImKalender(const TMesstag& tag, bool alle) { return alle ? tag.SonneSichtbar : Markiert(tag); }

std::string KalenderPruefen(const std::vector<TMesstag>& tage, bool alle, bool spiegel) {
    if (tage.size() > static_cast<std::size_t>(HoechstensTage))
        return "Ein Kalender nimmt h\xF6" "chstens " + std::to_string(HoechstensTage) + " Messtage auf (--tage), nicht " +
               std::to_string(tage.size()) + ".";
    bool termin = false;
    for (const TMesstag& tag : tage) {
        if (!ImKalender(tag, alle)) continue;
        termin = true;
        if (tag.Datum.Jahr < 1 || tag.Datum.Jahr > 9999)
            return "Der Messtag " + Datumstext(tag.Datum) +
                   " liegt au\xDF" "erhalb der Jahre 1 bis 9999, die ein Kalender aufnehmen kann.";
    }
    if (termin) return "";
    bool sichtbar = false;
    for (const TMesstag& tag : tage) sichtbar = sichtbar || tag.SonneSichtbar;
    if (!sichtbar) return "An keinem Messtag ist die Sonne zu sehen; der Kalender bliebe leer.";
    return std::string("Kein Messtag bekommt seinen Punkt (die Sonne zu sehen und der Punkt ") +
           (spiegel ? "an der Decke, an einer Wand oder auf dem Boden" : "auf der Scheibe, dem Boden oder einer Wand") +
           "); der Kalender bliebe leer. --kalender-alle nimmt jeden Tag, an dem die Sonne zu sehen ist.";
}

// A valid identifier of the arrangement's own goes before the hash and keeps the UIDs even when
// room or window dimensions change.
std::string Reihenkennung(const TAnordnung& anordnung) {
    if (IstKennung(anordnung.Kennung)) return anordnung.Kennung;
    // 16 hex digits, padded with zeros, and the terminating zero.
    char kennung[17];
    std::snprintf(kennung, sizeof kennung, "%016llx", static_cast<unsigned long long>(Streuwert(Bestaendiges(anordnung))));
    return kennung;
}

// Seconds since the start of 2025, clamped to 0 and the 32-bit maximum before narrowing; counted
// from there the range lasts into 2093, from the Unix epoch only to 2038.
std::int32_t Folgenummer(std::time_t jetzt) {
    constexpr std::time_t Anfang = 1735689600;   // 2025-01-01 00:00:00 UTC
    const std::time_t sekunden = jetzt - Anfang;
    if (sekunden < 0) return 0;
    return sekunden > std::numeric_limits<std::int32_t>::max() ? std::numeric_limits<std::int32_t>::max()
                                                              : static_cast<std::int32_t>(sekunden);
}

std::string Kalendertext(const TAnordnung& anordnung, const std::vector<TMesstag>& tage, bool alle, std::time_t jetzt,
                         std::int32_t folge, const std::vector<TAlterTermin>& absagen) {
    const icaltimezone* utc = icaltimezone_get_utc_timezone();
    icalcomponent* kalender = icalcomponent_new_vcalendar();
    Setze(kalender, icalproperty_new_prodid(Produkt));
    Setze(kalender, icalproperty_new_version("2.0"));
    Setze(kalender, icalproperty_new_calscale("GREGORIAN"));
    Setze(kalender, icalproperty_new_method(ICAL_METHOD_PUBLISH));

    const icaltimetype geschrieben = icaltime_from_timet_with_zone(jetzt, 0, utc);
    TZeitzone zone;
    FindeZeitzone(anordnung.Zeitzone, zone);
    const std::string kennung = Reihenkennung(anordnung);
    std::set<std::int64_t> daten;
    for (const TMesstag& tag : tage) {
        if (!ImKalender(tag, alle)) continue;
        const TDatum& d = tag.Datum;
        if (!daten.insert((std::int64_t{d.Jahr} * 100 + d.Monat) * 100 + d.Tag).second) continue;
        const std::time_t beginn = Unixzeit(tag.JD);
        icalcomponent* termin = icalcomponent_new_vevent();
        Setze(termin, icalproperty_new_uid(TerminUid(d, kennung).c_str()));
        Setze(termin, icalproperty_new_sequence(folge));
        Setze(termin, icalproperty_new_dtstamp(geschrieben));
        Setze(termin, icalproperty_new_lastmodified(geschrieben));
        Setze(termin, Zeitpunkt(ICAL_DTSTART_PROPERTY, beginn));
        Setze(termin, Zeitpunkt(ICAL_DTEND_PROPERTY, beginn + 10 * 60));
        const std::string titel = "Analemma: Messung " + std::to_string(tag.Nummer) + " von " + std::to_string(tage.size());
        Setze(termin, icalproperty_new_summary(titel.c_str()));
        Setze(termin, icalproperty_new_description(Beschreibung(anordnung, zone, tag, tage.size()).c_str()));
        Setze(termin, icalproperty_new_transp(ICAL_TRANSP_TRANSPARENT));

        icalcomponent* erinnerung = icalcomponent_new_valarm();
        Setze(erinnerung, icalproperty_new_action(ICAL_ACTION_DISPLAY));
        icaltriggertype ausloeser{};
        ausloeser.time = icaltime_null_time();
        ausloeser.duration = icaldurationtype_from_int(-15 * 60);
        Setze(erinnerung, icalproperty_new_trigger(ausloeser));
        Setze(erinnerung, icalproperty_new_description(titel.c_str()));
        icalcomponent_add_component(termin, erinnerung);
        icalcomponent_add_component(kalender, termin);
    }
    const std::string endung = "-" + kennung + "@analemma";
    for (const TAlterTermin& alt : absagen) {
        const bool neueKennung = alt.Uid.size() < endung.size() || alt.Uid.compare(alt.Uid.size() - endung.size(), endung.size(), endung) != 0;
        icalcomponent_add_component(kalender, Absage(alt, folge, geschrieben, neueKennung));
    }
    char* roh = icalcomponent_as_ical_string_r(kalender);
    std::string text = roh != nullptr ? roh : "";
    std::free(roh);
    icalcomponent_free(kalender);
    return text;
}

std::string Folgedatei() {
    const std::string ordner = XdgOrdner("XDG_STATE_HOME", ".local/state");
    return ordner.empty() ? "" : ordner + "/analemma/kalenderfolge";
}

std::vector<std::string> TerminUids(const TAnordnung& anordnung, const std::vector<TMesstag>& tage, bool alle) {
    const std::string kennung = Reihenkennung(anordnung);
    std::vector<std::string> uids;
    std::set<std::string> schon;
    for (const TMesstag& tag : tage)
        if (ImKalender(tag, alle) && schon.insert(TerminUid(tag.Datum, kennung)).second) uids.push_back(TerminUid(tag.Datum, kennung));
    return uids;
}

std::vector<TAlterTermin> AlteTermine(const std::string& text) {
    std::vector<TAlterTermin> termine;
    icalcomponent* kalender = icalparser_parse_string(text.c_str());
    if (kalender == nullptr) return termine;
    if (icalcomponent_isa(kalender) == ICAL_VCALENDAR_COMPONENT && Wert(kalender, ICAL_PRODID_PROPERTY) == Produkt) {
        std::set<std::string> schon;
        for (icalcomponent* e = icalcomponent_get_first_component(kalender, ICAL_VEVENT_COMPONENT); e != nullptr;
             e = icalcomponent_get_next_component(kalender, ICAL_VEVENT_COMPONENT)) {
            TAlterTermin alt;
            alt.Uid = Wert(e, ICAL_UID_PROPERTY);
            alt.Beginn = Wert(e, ICAL_DTSTART_PROPERTY);
            alt.Ende = Wert(e, ICAL_DTEND_PROPERTY);
            if (!UidDatum(alt.Uid, alt.Datum) || !IstUtcZeit(alt.Beginn) || !IstUtcZeit(alt.Ende) || !schon.insert(alt.Uid).second)
                continue;
            alt.Folge = icalcomponent_get_sequence(e);
            alt.Abgesagt = icalcomponent_get_status(e) == ICAL_STATUS_CANCELLED;
            termine.push_back(alt);
        }
    }
    icalcomponent_free(kalender);
    return termine;
}

std::int32_t NaechsteFolgenummer(std::time_t jetzt, std::int32_t mindestens) {
    std::int32_t folge = std::max(Folgenummer(jetzt), mindestens);
    const std::string datei = Folgedatei();
    if (datei.empty()) return folge;
    // A folder or file that cannot be written only loses the count across runs in one second. The
    // file is read and written in place under its lock: a file put in place by a rename would be
    // another file than the one the next export waits to lock. Anything but a regular file of that
    // name is left alone (a FIFO would make the reading wait, a link leads elsewhere).
    LegeOrdnerAn(std::filesystem::path(datei).parent_path().string());
    const int fd = ::open(datei.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    if (fd < 0) return folge;
    struct stat info {};
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return folge;
    }
    for (int versuch = 0; versuch < 2000 && flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK; ++versuch) usleep(1000);
    char puffer[64];
    const ssize_t gelesen = pread(fd, puffer, sizeof puffer, 0);
    std::string inhalt(puffer, static_cast<std::size_t>(std::max<ssize_t>(gelesen, 0)));
    while (!inhalt.empty() && (inhalt.back() == '\n' || inhalt.back() == '\r')) inhalt.pop_back();
    std::int32_t letzte = 0;
    if (WandleInteger(inhalt, letzte) && letzte >= folge && letzte < std::numeric_limits<std::int32_t>::max())
        folge = letzte + 1;
    const std::string text = std::to_string(folge) + "\n";
    // The new number is never shorter than the old one it follows: written over it, then cut.
    if (pwrite(fd, text.data(), text.size(), 0) == static_cast<ssize_t>(text.size())) {
        [[maybe_unused]] const int gekuerzt = ftruncate(fd, static_cast<off_t>(text.size()));
    }
    ::close(fd);   // and with it the lock
    return folge;
}

std::string SchreibeKalender(const std::string& datei, const TAnordnung& anordnung, const std::vector<TMesstag>& tage,
                             bool alle, std::vector<TAlterTermin>* abgesagt) {
    const std::string grund = KalenderPruefen(tage, alle, anordnung.MitSpiegel);
    if (!grund.empty()) return grund;
    // A calendar of this program that the new one replaces: what the new one lacks is cancelled.
    std::string alterText;
    int fehler = 0;
    std::vector<TAlterTermin> absagen;
    std::int32_t hoechste = 0;
    if (LiesGanzeDatei(datei, alterText, fehler, HoechstensAlterKalender)) {
        const std::vector<std::string> uids = TerminUids(anordnung, tage, alle);
        const std::set<std::string> neu(uids.begin(), uids.end());
        for (const TAlterTermin& alt : AlteTermine(alterText)) {
            hoechste = std::max(hoechste, alt.Folge);
            if (neu.count(alt.Uid) == 0) absagen.push_back(alt);
        }
        std::stable_partition(absagen.begin(), absagen.end(), [](const TAlterTermin& a) { return !a.Abgesagt; });
    }
    const std::time_t jetzt = basis::Jetzt();
    const std::int32_t folge =
        NaechsteFolgenummer(jetzt, hoechste < std::numeric_limits<std::int32_t>::max() ? hoechste + 1 : hoechste);
    if (!SchreibeGanzeDatei(datei, Kalendertext(anordnung, tage, alle, jetzt, folge, absagen), fehler,
                            TAnlegen::OhneVerknuepfung))
        return "Die Datei " + Namenszitat(datei) + " kann nicht geschrieben werden: " + Fehlergrund(fehler) + ".";
    if (abgesagt != nullptr) *abgesagt = absagen;
    return "";
}

}  // namespace ausgaben
