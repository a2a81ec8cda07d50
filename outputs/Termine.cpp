#include "outputs/Termine.h"

#include <libical/ical.h>

#include <cstdio>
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

// The Julian Date of the Unix epoch, 1970 January 1, 0 h UT.
constexpr long double JDUnix = 2440587.5L;

std::time_t Unixzeit(long double jd) { return static_cast<std::time_t>(Ganzzahl(Gerundet((jd - JDUnix) * 86400.0L))); }

// A DTSTART or DTEND property at the instant t (seconds of the Unix epoch), in UTC. libical's
// constructor of the property writes no year after 3000 (zeros instead); it reads the value's
// text form for every year up to 9999.
icalproperty* Zeitpunkt(icalproperty_kind art, std::time_t t) {
    const icaltimetype zeit = icaltime_from_timet_with_zone(t, 0, icaltimezone_get_utc_timezone());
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

}  // namespace

bool ImKalender(const TMesstag& tag, bool alle) { return alle ? tag.SonneSichtbar : Markiert(tag); }

std::string KalenderPruefen(const std::vector<TMesstag>& tage, bool alle) {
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
    return "Kein Messtag bekommt seinen Punkt (die Sonne zu sehen und der Punkt auf der Scheibe, dem Boden oder einer Wand); der "
           "Kalender bliebe leer. --kalender-alle nimmt jeden Tag, an dem die Sonne zu sehen ist.";
}

std::string Reihenkennung(const TAnordnung& anordnung) {
    if (IstKennung(anordnung.Kennung)) return anordnung.Kennung;
    char kennung[17];
    std::snprintf(kennung, sizeof kennung, "%016llx", static_cast<unsigned long long>(Streuwert(Bestaendiges(anordnung))));
    return kennung;
}

std::int32_t Folgenummer(std::time_t jetzt) {
    constexpr std::time_t Anfang = 1735689600;   // 2025-01-01 00:00:00 UTC
    const std::time_t sekunden = jetzt - Anfang;
    if (sekunden < 0) return 0;
    return sekunden > std::numeric_limits<std::int32_t>::max() ? std::numeric_limits<std::int32_t>::max()
                                                              : static_cast<std::int32_t>(sekunden);
}

std::string Kalendertext(const TAnordnung& anordnung, const std::vector<TMesstag>& tage, bool alle, std::time_t jetzt,
                         std::int32_t folge) {
    const icaltimezone* utc = icaltimezone_get_utc_timezone();
    icalcomponent* kalender = icalcomponent_new_vcalendar();
    Setze(kalender, icalproperty_new_prodid("-//analemma//Messtage der Analemma//DE"));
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
        char uid[64];
        std::snprintf(uid, sizeof uid, "%04d%02d%02d-%s@analemma", static_cast<int>(d.Jahr), static_cast<int>(d.Monat),
                      static_cast<int>(d.Tag), kennung.c_str());
        Setze(termin, icalproperty_new_uid(uid));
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

std::int32_t NaechsteFolgenummer(std::time_t jetzt) {
    std::int32_t folge = Folgenummer(jetzt);
    const std::string datei = Folgedatei();
    if (datei.empty()) return folge;
    std::string inhalt;
    std::int32_t letzte = 0;
    int fehler = 0;
    if (LiesGanzeDatei(datei, inhalt, fehler, 64)) {
        while (!inhalt.empty() && (inhalt.back() == '\n' || inhalt.back() == '\r')) inhalt.pop_back();
        if (WandleInteger(inhalt, letzte) && letzte >= folge && letzte < std::numeric_limits<std::int32_t>::max())
            folge = letzte + 1;
    }
    // A folder or file that cannot be written only loses the count across runs in one second;
    // anything but a regular file of that name (a FIFO would make the writing wait) is left alone.
    std::error_code ordnerfehler;
    std::filesystem::create_directories(std::filesystem::path(datei).parent_path(), ordnerfehler);
    const std::filesystem::file_status art = std::filesystem::symlink_status(datei, ordnerfehler);
    if (art.type() == std::filesystem::file_type::not_found || art.type() == std::filesystem::file_type::regular)
        SchreibeGanzeDatei(datei, std::to_string(folge) + "\n", fehler);
    return folge;
}

std::string SchreibeKalender(const std::string& datei, const TAnordnung& anordnung, const std::vector<TMesstag>& tage,
                             bool alle) {
    const std::string grund = KalenderPruefen(tage, alle);
    if (!grund.empty()) return grund;
    int fehler = 0;
    const std::time_t jetzt = basis::Jetzt();
    if (!SchreibeGanzeDatei(datei, Kalendertext(anordnung, tage, alle, jetzt, NaechsteFolgenummer(jetzt)), fehler))
        return "Die Datei " + Namenszitat(datei) + " kann nicht geschrieben werden: " + Fehlergrund(fehler) + ".";
    return "";
}

}  // namespace ausgaben
