/*
 * Formats measurement days as semicolon-separated lines of 18 fields, under one of two header
 * lines chosen by the same aufsFenster flag that steers the row. Tabellenzeile advances one
 * pointer through the caller's buffer, taking words from Flaechenwort and Schattenwort and the
 * last field from Ortszeittext. Nothing is kept between calls, and no write checks the space left,
 * so a wider or additional field needs ZeilenLaenge raised with it.
 */
#include "outputs/Tabelle.h"

#include <algorithm>

#include "basis/Numerik.h"

namespace ausgaben {

using namespace basis;
using namespace raum;

namespace {

// The names must stay in the order in which Tabellenzeile writes its fields; the two headers
// differ only in the seventh and eighth.
const char* const KopfFenster =
    "Nr;Datum;Uhrzeit;Azimut;Hoehe;Treffer;Rechts_cm;Hoch_cm;Film_x_mm;Film_y_mm;Im_Bild;Sonne_sichtbar;"
    "Flaeche;Licht_rechts_cm;Licht_tief_cm;Licht_hoch_cm;Schatten;Ortszeit\n";
const char* const KopfBoden =
    "Nr;Datum;Uhrzeit;Azimut;Hoehe;Treffer;Abstand_cm;Rechts_cm;Film_x_mm;Film_y_mm;Im_Bild;Sonne_sichtbar;"
    "Flaeche;Licht_rechts_cm;Licht_tief_cm;Licht_hoch_cm;Schatten;Ortszeit\n";

}  // namespace

const char* Tabellenkopf(bool aufsFenster) { return aufsFenster ? KopfFenster : KopfBoden; }

const char* Flaechenwort(TFlaeche flaeche) {
    switch (flaeche) {
        case TFlaeche::Scheibe: return "Scheibe";
        case TFlaeche::Boden: return "Boden";
        case TFlaeche::WandLinks: return "Wand_links";
        case TFlaeche::WandRechts: return "Wand_rechts";
        case TFlaeche::Rueckwand: return "Rueckwand";
        case TFlaeche::Decke: return "Decke";
        case TFlaeche::Fensterwand: return "Fensterwand";
        // Leaves the switch for the shared "-", so the field is never empty.
        case TFlaeche::Keine: break;
    }
    return "-";
}

const char* Schattenwort(TSchatten schatten) {
    switch (schatten) {
        case TSchatten::Laibung: return "Laibung";
        case TSchatten::Vordach: return "Vordach";
        case TSchatten::Seitenwand: return "Seitenwand";
        case TSchatten::Gegenueber: return "Gegenueber";
        case TSchatten::Horizont: return "Horizont";
        case TSchatten::Keiner: break;
    }
    return "-";
}

std::string Ortszeittext(long double uhrzeit, const TOrtsuhr& uhr) {
    std::string text = Ortsuhrtext(uhrzeit, uhr.Versatz);
    // The cut keeps the line within ZeilenLaenge, which counts KuerzelLaenge characters for the
    // abbreviation.
    const std::string kuerzel = Uhrkuerzel(uhr).substr(0, KuerzelLaenge);
    // "00:30 (+1 Tag)": the abbreviation goes between the time and the day.
    return text.substr(0, 5) + " " + kuerzel + text.substr(5);
}

char* Tabellenzeile(char* text, bool aufsFenster, const TMesstag& tag, const TOrtsuhr& uhr) {
    char* p = text;
    // Copies without the terminating zero, so the finished line is bounded only by the returned
    // pointer.
    const auto zeichen = [&p](const char* folge) {
        while (*folge != '\0') *p++ = *folge++;
    };
    p = ZahlSchreiben(p, tag.Nummer);
    *p++ = ';';
    p = DatumstextSchreiben(p, tag.Datum);
    *p++ = ';';
    p = UhrzeittextSchreiben(p, tag.Uhrzeit);
    *p++ = ';';
    p = DezimalSchreiben(p, BogenZuGrad(tag.Azimut), 3);
    *p++ = ';';
    p = DezimalSchreiben(p, BogenZuGrad(tag.Hoehe), 3);
    zeichen(tag.ImRechteck ? ";ja;" : ";nein;");
    if (tag.Gekreuzt) {
        // Lengths are held in metres: 0.425 becomes 42.5 cm. In floor mode Rechts moves to the
        // second of the two fields.
        p = DezimalSchreiben(p, (aufsFenster ? tag.Rechts : tag.Abstand) * 100.0L, 1);
        *p++ = ';';
        p = DezimalSchreiben(p, (aufsFenster ? tag.Hoch : tag.Rechts) * 100.0L, 1);
        *p++ = ';';
        p = DezimalSchreiben(p, tag.FilmX * 1000.0L, 2);
        *p++ = ';';
        p = DezimalSchreiben(p, tag.FilmY * 1000.0L, 2);
        zeichen(tag.ImBild ? ";ja" : ";nein");
    } else {
        // Four semicolons leave five fields empty, Im_Bild included, because the next flag brings
        // its own leading semicolon.
        zeichen(";;;;");
    }
    zeichen(tag.SonneSichtbar ? ";ja;" : ";nein;");
    zeichen(Flaechenwort(tag.Flaeche));
    if (tag.MitLicht) {
        *p++ = ';';
        p = DezimalSchreiben(p, tag.LichtRechts * 100.0L, 1);
        *p++ = ';';
        p = DezimalSchreiben(p, tag.LichtTief * 100.0L, 1);
        *p++ = ';';
        p = DezimalSchreiben(p, tag.LichtHoch * 100.0L, 1);
        *p++ = ';';
    } else {
        // Here four semicolons enclose three empty fields, the last one already separating
        // Schatten.
        zeichen(";;;;");
    }
    zeichen(Schattenwort(tag.Schatten));
    *p++ = ';';
    const std::string ortszeit = Ortszeittext(tag.Uhrzeit, uhr);
    p = std::copy(ortszeit.begin(), ortszeit.end(), p);
    *p++ = '\n';
    return p;
}

}  // namespace ausgaben
