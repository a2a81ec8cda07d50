#include "Tabelle.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "Anordnung.h"
#include "Datei.h"
#include "Format.h"
#include "Messtag.h"
#include "Numerik.h"
#include "Optionen.h"
#include "Parameter.h"
#include "Sonnenstrahl.h"
#include "Szene.h"
#include "Text.h"
#include "Zahlen.h"

namespace planer {

using namespace basis;

namespace {

const char* const Programm = "analemma-tabelle";

void Meldung(const std::string& latin1) { std::fprintf(stderr, "%s: %s\n", Programm, Utf8AusLatin1(latin1).c_str()); }

// Applies the given options to the parameter set and converts every value as the dialogue does.
// anzahl receives the number of days. False after a message when something is not taken.
bool Uebernimm(const std::map<std::string, std::string>& gegeben, std::int32_t& anzahl) {
    // An option replaces the answer text, which is then taken as the dialogue's prompt would.
    auto nimm = [&](const char* option, std::string& antwort) {
        if (const auto g = gegeben.find(option); g != gegeben.end()) antwort = g->second;
    };
    auto real = [&](const char* option, std::string& antwort, TWert wert) {
        nimm(option, antwort);
        long double zahl = 0.0L;
        if (!WandleReal(antwort, zahl)) {
            Meldung("Der Wert \"" + antwort + "\" der Option " + option + " ist keine Zahl.");
            return false;
        }
        const std::string grund = NimmWert(wert, zahl);
        if (!grund.empty()) {
            Meldung("Der Wert \"" + antwort + "\" der Option " + option + " " + grund + ".");
            return false;
        }
        return true;
    };

    if (const auto m = gegeben.find("--projektion"); m != gegeben.end()) {
        const std::string& modus = m->second;
        if (modus.size() != 1 || !NimmProjektion(modus[0])) {
            Meldung("Der Wert \"" + modus + "\" der Option --projektion ist weder b (Boden) noch f (Fenster).");
            return false;
        }
    } else {
        NimmProjektion(Projektion);
    }

    if (!(real("--geo-breite", GeoBreiteText, TWert::GeoBreite) && real("--geo-laenge", GeoLaengeText, TWert::GeoLaenge) &&
          real("--zimmer-breite", ZimmerBreiteText, TWert::ZimmerBreite) &&
          real("--zimmer-hoehe", ZimmerHoeheText, TWert::ZimmerHoehe) &&
          real("--zimmer-tiefe", ZimmerTiefeText, TWert::ZimmerTiefe) &&
          real("--abweichung", AbweichungText, TWert::Abweichung) &&
          real("--fenster-breite", FensterBreiteText, TWert::FensterBreite) &&
          real("--fenster-hoehe", FensterHoeheText, TWert::FensterHoehe) &&
          real("--fenster-links", FensterLinksText, TWert::FensterLinks) &&
          real("--fenster-unten", FensterUntenText, TWert::FensterUnten)))
        return false;

    if (AufsFenster) {
        if (!(real("--zentrum-abstand", ZentrumAbstandText, TWert::ZentrumAbstand) &&
              real("--zentrum-rechts", ZentrumRechtsTextF, TWert::ZentrumRechts) &&
              real("--zentrum-hoehe", ZentrumHoeheTextF, TWert::ZentrumHoehe) &&
              real("--uhrzeit", UhrzeitTextF, TWert::Uhrzeit)))
            return false;
    } else {
        if (gegeben.count("--zentrum-abstand"))
            Meldung("Hinweis: --zentrum-abstand gilt nur im Fenstermodus; im Bodenmodus liegt das Zentrum "
                    "auf der Scheibe (Abstand 0).");
        if (!(real("--zentrum-rechts", ZentrumRechtsTextB, TWert::ZentrumRechts) &&
              real("--zentrum-hoehe", ZentrumHoeheTextB, TWert::ZentrumHoehe) &&
              real("--uhrzeit", UhrzeitTextB, TWert::Uhrzeit)))
            return false;
    }

    if (const auto s = gegeben.find("--start"); s != gegeben.end()) {
        const std::string& datum = s->second;
        const std::size_t p1 = datum.find('.');
        const std::size_t p2 = p1 == std::string::npos ? p1 : datum.find('.', p1 + 1);
        TDatum d;
        if (p2 == std::string::npos || !WandleInteger(datum.substr(0, p1), d.Tag) ||
            !WandleInteger(datum.substr(p1 + 1, p2 - p1 - 1), d.Monat) ||
            !WandleInteger(datum.substr(p2 + 1), d.Jahr)) {
            Meldung("Der Wert \"" + datum + "\" der Option --start ist kein Datum der Form TT.MM.JJJJ.");
            return false;
        }
        Start = d;
    }
    nimm("--intervall", IntervallText);
    if (!WandleInteger(IntervallText, Intervall)) {
        Meldung("Der Wert \"" + IntervallText + "\" der Option --intervall ist keine ganze Zahl.");
        return false;
    }
    if (!real("--brennweite", BrennweiteText, TWert::Brennweite)) return false;

    anzahl = Intervall > 0 ? 365 / Intervall : 1;
    if (anzahl < 1) anzahl = 1;
    if (const auto t = gegeben.find("--tage"); t != gegeben.end()) {
        if (!WandleInteger(t->second, anzahl) || anzahl < 1) {
            Meldung("Der Wert \"" + t->second + "\" der Option --tage ist keine positive ganze Zahl.");
            return false;
        }
    }
    return true;
}

const char* const KopfFenster =
    "Nr;Datum;Uhrzeit;Azimut;Hoehe;Treffer;Rechts_cm;Hoch_cm;Film_x_mm;Film_y_mm;Im_Bild;Sonne_sichtbar\n";
const char* const KopfBoden =
    "Nr;Datum;Uhrzeit;Azimut;Hoehe;Treffer;Abstand_cm;Rechts_cm;Film_x_mm;Film_y_mm;Im_Bild;Sonne_sichtbar\n";

// The widest line: six numbers of DezimalLaenge, the number, the date, the clock time, the flags.
constexpr std::size_t ZeilenLaenge = ZahlLaenge + DatumstextLaenge + UhrzeittextLaenge + 6 * DezimalLaenge + 64;

// One line of the table for a measurement day, written at text (room for ZeilenLaenge); returns
// its end.
char* Zeile(char* text, const TMesstag& tag) {
    char* p = text;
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
        p = DezimalSchreiben(p, (AufsFenster ? tag.Rechts : tag.Abstand) * 100.0L, 1);
        *p++ = ';';
        p = DezimalSchreiben(p, (AufsFenster ? tag.Hoch : tag.Rechts) * 100.0L, 1);
        *p++ = ';';
        p = DezimalSchreiben(p, tag.FilmX * 1000.0L, 2);
        *p++ = ';';
        p = DezimalSchreiben(p, tag.FilmY * 1000.0L, 2);
        zeichen(tag.ImBild ? ";ja" : ";nein");
    } else {
        zeichen(";;;;");
    }
    zeichen(tag.SonneSichtbar ? ";ja\n" : ";nein\n");
    return p;
}

}  // namespace

int TabelleAusfuehren(int argc, const char* const* argv) {
    TAufruf aufruf;
    std::string meldung;
    if (!LiesAufruf(argc, argv, aufruf, meldung)) {
        Meldung(meldung);
        return 2;
    }
    if (aufruf.Hilfe) {
        std::fputs(Utf8AusLatin1(Hilfetext()).c_str(), stdout);
        return 0;
    }

    Voreinstellung();
    std::int32_t anzahl = 1;
    if (!Uebernimm(aufruf.Werte, anzahl)) return 2;
    SzeneAufbauen();

    TGanzeDatei aus;
    if (!aufruf.MitAusgabe) {
        aus.OeffneStandardausgabe();
    } else if (!aus.Oeffne(aufruf.Ausgabe)) {
        Meldung("Die Datei \"" + Latin1AusUtf8(aufruf.Ausgabe) + "\" kann nicht geschrieben werden: " +
                Fehlergrund(aus.Fehler()) + ".");
        return 1;
    }
    aus.Schreibe(AufsFenster ? KopfFenster : KopfBoden);
    char zeile[ZeilenLaenge];
    for (std::int32_t nr = 1; nr <= anzahl; ++nr) {
        NaechsterMesstag();
        const char* const ende = Zeile(zeile, Messtag);
        if (!aus.Schreibe(zeile, static_cast<std::size_t>(ende - zeile))) break;
    }
    if (!aus.Schliesse()) {
        Meldung(aufruf.MitAusgabe ? "Die Datei \"" + Latin1AusUtf8(aufruf.Ausgabe) + "\" konnte nicht geschrieben werden: " +
                                        Fehlergrund(aus.Fehler()) + "."
                                  : "Die Tabelle konnte nicht ausgegeben werden: " + Fehlergrund(aus.Fehler()) + ".");
        return 1;
    }
    return 0;
}

}  // namespace planer
