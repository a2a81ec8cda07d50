/*
 * Holds the arrangement's values, their answer texts, the prompts and the run's control flags as
 * global variables, and fills in the defaults. Voreinstellung writes the texts, the three
 * one-character answers, the start date and the refraction settings, but leaves the converted
 * numbers alone. Those keep their initial values until an answer is converted, so code that reads
 * them straight after Voreinstellung sees zeros rather than the default room.
 */
#include "Parameter.h"

#include "Format.h"
#include "Plattform.h"

namespace planer {

using namespace basis;


// Sine and cosine start out matching latitude 0 (sin 0 = 0, cos 0 = 1). The three belong together:
// whoever sets the latitude must set the other two as well.
long double GeoBreite = 0.0L, SinGeoBreite = 0.0L, CosGeoBreite = 1.0L;
long double GeoLaenge = 0.0L;
long double ZimmerBreite = 0.0L, ZimmerHoehe = 0.0L, ZimmerTiefe = 0.0L;
long double Abweichung = 0.0L;
long double FensterBreite = 0.0L, FensterHoehe = 0.0L, FensterLinks = 0.0L, FensterUnten = 0.0L;
char Projektion = 'f';
bool AufsFenster = true;
long double ZentrumAbstand = 0.0L, ZentrumRechts = 0.0L, ZentrumHoehe = 0.0L;
TDatum Start;
long double Uhrzeit = 0.0L;
std::int32_t Intervall = 0;
char Strahlen = 'j';
bool MitStrahlen = true;
char SonneAntwort = 'n';
bool MitSonne = false;
long double Brennweite = 0.0L;
bool MitRefraktion = false;
long double Luftdruck = 1010.0L, Temperatur = 10.0L;

std::string GeoBreiteText, GeoLaengeText;
std::string ZimmerBreiteText, ZimmerHoeheText, ZimmerTiefeText, AbweichungText;
std::string FensterBreiteText, FensterHoeheText, FensterLinksText, FensterUntenText;
std::string ZentrumAbstandText;
// Each mode has its own pair of centre texts, so switching between window and floor mode never
// offers one mode's answer as the other's default.
std::string ZentrumRechtsTextF, ZentrumHoeheTextF;
std::string ZentrumRechtsTextB, ZentrumHoeheTextB;
std::string TagText, MonatText, JahrText;
std::string UhrzeitTextF, UhrzeitTextB;
std::string IntervallText, BrennweiteText;

// The extern declarations in Parameter.h give these constants external linkage; without that
// include a namespace-scope const would be private to its source file.
const char* const FrageGeoBreite = "geogr. Breite in Grad";
const char* const FrageGeoLaenge = "geogr. L\xE4nge in Grad";
const char* const FrageZimmerBreite = "Breite der Fensterseite in m";
const char* const FrageZimmerHoehe = "H\xF6he des Zimmers in m";
const char* const FrageZimmerTiefe = "Tiefe des Zimmers in m";
// The literal is split after \xFC because a hex escape swallows each hex digit that follows: "d"
// and "e" of "den" would otherwise become part of the character code.
const char* const FrageAbweichung = "Abweichung der Zimmerachse von S\xFC" "den in Grad (>0: nach Westen)";
const char* const FrageFensterBreite = "Breite des Fensters in m";
const char* const FrageFensterHoehe = "H\xF6he des Fensters in m";
const char* const FrageFensterLinks = "Abstand der linken Fensterkante von der linken Zimmerecke in m";
const char* const FrageFensterUnten = "Abstand der Fensterunterkante vom Boden in m";
const char* const FrageProjektion = "Soll auf den Boden oder ans Fenster projiziert werden (b/f) ?";
const char* const FrageZentrumAbstand = "Abstand des Projektionszentrums von der Fensterwand in m";
const char* const FrageZentrumRechtsF = "Abstand des Projektionszentrums von der linken Fensterkante in m";
const char* const FrageZentrumHoeheF = "H\xF6he des Projektionszentrums \xFC" "ber dem Boden in m";
const char* const FrageZentrumRechtsB =
    "Abstand des Projektionszentrums von der linken Fensterkante in m (>0 und <Fensterbreite!)";
const char* const FrageZentrumHoeheB = "Abstand des Projektionszentrums zur unteren Fensterkante in m (>0!)";
const char* const FrageTag = "Tag";
const char* const FrageMonat = "Monat";
const char* const FrageJahr = "Jahr";
const char* const FrageUhrzeit = "Uhrzeit der Messungen (MEZ in hh.mm)";
const char* const FrageIntervall = "Abstand der Messungen in Tagen";
const char* const FrageStrahlen = "Sollen Projektionsstrahlen gezeichnet werden (j/n) ?";
const char* const FrageSonne = "Soll der Stand der Sonne am Himmel mitgezeichnet werden (j/n) ?";
const char* const FrageBrennweite = "Brennweite der Kamera in mm";

std::string Bildstamm;
std::int32_t Bildnummer = 0;
bool VoreinstellungFertig = false;
bool ErsterLauf = true;
long double JD = 0.0L;
bool Abgebrochen = false;
bool Pause = false;
bool Einzelschritt = true;

void Voreinstellung() {
    // A Linux program has no extension: only a real one is removed from the name.
    Bildstamm = NameOhneEndung(ProgrammPfad());
    // Set here but not tested, so a second call runs in full and discards the answers entered so
    // far, picture number included.
    VoreinstellungFertig = true;
    Bildnummer = 0;

    GeoBreiteText = "52.25";
    GeoLaengeText = "9.75";
    ZimmerBreiteText = "3.08";
    ZimmerHoeheText = "2.87";
    ZimmerTiefeText = "7.0";
    AbweichungText = "-11.0";
    FensterBreiteText = "1.2";
    FensterHoeheText = "2.08";
    // The default window fits its wall: 0.86 + 1.2 = 2.06 m of 3.08 m across, and 0.13 + 2.08 =
    // 2.21 m of 2.87 m up.
    FensterLinksText = "0.86";
    FensterUntenText = "0.13";
    ZentrumAbstandText = "0.785";
    // Negative is left of the window's edge: 0.86 - 0.15 = 0.71 m from the left room corner.
    ZentrumRechtsTextF = "-0.15";
    ZentrumHoeheTextF = "0.0";
    // Floor mode asks for a value above 0 and below the window's width; 0.5 meets that with the
    // default width of 1.2, where window mode's -0.15 would not.
    ZentrumRechtsTextB = "0.5";
    ZentrumHoeheTextB = "0.5";
    UhrzeitTextF = "13.30";
    UhrzeitTextB = "10.00";
    IntervallText = "5";
    BrennweiteText = "30";
    Projektion = 'f';
    Strahlen = 'j';
    SonneAntwort = 'n';

    ErsterLauf = true;
    MitRefraktion = false;
    Luftdruck = 1010.0L;
    Temperatur = 10.0L;

    // Heute fills the date first, since the three texts below are made from it.
    Heute(Start.Tag, Start.Monat, Start.Jahr);
    TagText = Rechtsbuendig(Start.Tag, 2);
    MonatText = Rechtsbuendig(Start.Monat, 2);
    JahrText = Rechtsbuendig(Start.Jahr, 4);
}

}  // namespace planer
