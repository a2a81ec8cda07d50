/*
 * Holds one constant row for each TParam, with its key, option, mode, kind, question, default,
 * bounds, letters and help, and answers questions about names, ranges and typed answers from these
 * rows. A row is reached by its number, its option or its key; the number is used directly as an
 * index, which two checks at compile time make possible. ImModus leads from a row to its
 * counterpart in another mode, and Bereichsgrund, Buchstabe and Buchstabenliste work on a row the
 * caller has already found. Nothing here changes after the start, so the functions need no order
 * of calls.
 */
#include "room/Parameter.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstring>
#include <vector>

#include "room/Format.h"

namespace raum {

namespace {

// Programme is a set of bits that readers test with &, so a row for both programs joins the two
// with |. At present only --plan uses it.
constexpr std::uint8_t Beide = FuerPlaner | FuerWerkzeug;
// Rows write -Ohne for a missing lower bound. Bereichsgrund recognises a missing bound by its not
// being finite and then leaves it out of the message.
constexpr long double Ohne = Unbegrenzt;   // no bound on that side
// The largest room, window, centre and focal length taken: far beyond any room, small enough that
// no square of a length leaves the extended range.
constexpr long double GroessteLaenge = 1000.0L;   // m
// The deepest reveal and the largest overhang taken: no wall of a house is thicker than 10 m, and
// a roof 100 m deep or 100 m above the window shades nothing a room could record.
constexpr long double GroessteLaibung = 10.0L;          // m
// Bounds both the depth of the overhang and its height above the window; the two rows share it.
constexpr long double GroessteVordachlaenge = 100.0L;   // m
// The deepest side wall, as the overhang; the farthest and highest house opposite, as the room:
// a facade a kilometre away or a kilometre high is a mountain, which a horizon profile describes.
constexpr long double GroessteSeitenwand = 100.0L;      // m
// The steepest tilt of the mirror taken: beyond 45 degrees a mirror slides off a sill, and it
// throws the light of a Sun that stands in the window down to the floor or back out.
constexpr long double GroessteNeigung = 45.0L;          // degrees

using enum TParam;
using enum TArt;
using enum TGrenzen;

// The rows in the order of TParam (checked below).
constexpr TParameter Tabelle[] = {
    {GeoBreite, "GeoBreite", "--geo-breite", FuerWerkzeug, 0, Zahl, "geogr. Breite in Grad",
     "Die geografische Breite", "Grad", "GRAD", "52.25", -90.0L, 90.0L, Geschlossen, "",
     "geografische Breite in Grad (Norden positiv); Vorgabe {V}"},
    {GeoLaenge, "GeoLaenge", "--geo-laenge", FuerWerkzeug, 0, Zahl, "geogr. L\xE4nge in Grad",
     "Die geografische L\xE4nge", "Grad", "GRAD", "9.75", -180.0L, 180.0L, Geschlossen, "",
     "geografische L\xE4nge in Grad (Osten positiv); Vorgabe {V}"},
    {Zeitzone, "Zeitzone", "--zeitzone", FuerWerkzeug, 0, Zonenname, "", "Die Zeitzone", "", "NAME", "Europe/Berlin",
     0.0L, 0.0L, Geschlossen, "",
     "Zeitzone des Orts aus den Zeitzonendaten des Systems (etwa Africa/Johannesburg): die Uhr\n"
     "am Ort neben der MEZ in Vorlage, Kalender und Bild (gemessen wird in MEZ); Vorgabe\n"
     "{V}"},
    {ZimmerBreite, "ZimmerBreite", "--zimmer-breite", FuerWerkzeug, 0, Zahl, "Breite der Fensterseite in m",
     "Die Breite der Fensterseite", "m", "M", "3.08", 0.0L, GroessteLaenge, UntenOffen, "",
     "Breite der Fensterseite des Zimmers in m; Vorgabe {V}"},
    {ZimmerHoehe, "ZimmerHoehe", "--zimmer-hoehe", FuerWerkzeug, 0, Zahl, "H\xF6he des Zimmers in m",
     "Die H\xF6he des Zimmers", "m", "M", "2.87", 0.0L, GroessteLaenge, UntenOffen, "",
     "H\xF6he des Zimmers in m; Vorgabe {V}"},
    {ZimmerTiefe, "ZimmerTiefe", "--zimmer-tiefe", FuerWerkzeug, 0, Zahl, "Tiefe des Zimmers in m",
     "Die Tiefe des Zimmers", "m", "M", "7.0", 0.0L, GroessteLaenge, UntenOffen, "",
     "Tiefe des Zimmers in m (Fensterwand bis R\xFC" "ckwand); Vorgabe {V}"},
    {Abweichung, "Abweichung", "--abweichung", FuerWerkzeug, 0, Zahl,
     "Abweichung der Zimmerachse von S\xFC" "den in Grad (>0: nach Westen)", "Die Abweichung", "Grad", "GRAD",
     "-11.0", -180.0L, 180.0L, Geschlossen, "",
     "Abweichung der Zimmerachse von S\xFC" "den in Grad (>0: nach Westen); Vorgabe {V}"},
    {FensterBreite, "FensterBreite", "--fenster-breite", FuerWerkzeug, 0, Zahl, "Breite des Fensters in m",
     "Die Breite des Fensters", "m", "M", "1.2", 0.0L, GroessteLaenge, UntenOffen, "",
     "Breite des Fensters in m; Vorgabe {V}"},
    {FensterHoehe, "FensterHoehe", "--fenster-hoehe", FuerWerkzeug, 0, Zahl, "H\xF6he des Fensters in m",
     "Die H\xF6he des Fensters", "m", "M", "2.08", 0.0L, GroessteLaenge, UntenOffen, "",
     "H\xF6he des Fensters in m; Vorgabe {V}"},
    {FensterLinks, "FensterLinks", "--fenster-links", FuerWerkzeug, 0, Zahl,
     "Abstand der linken Fensterkante von der linken Zimmerecke in m", "Der Abstand", "m", "M", "0.86", 0.0L,
     Ohne, Geschlossen, "", "Abstand der linken Fensterkante von der linken Zimmerecke in m; Vorgabe {V}"},
    {FensterUnten, "FensterUnten", "--fenster-unten", FuerWerkzeug, 0, Zahl,
     "Abstand der Fensterunterkante vom Boden in m", "Der Abstand", "m", "M", "0.13", 0.0L, Ohne, Geschlossen,
     "", "Abstand der Fensterunterkante vom Boden in m; Vorgabe {V}"},
    {Laibung, "Laibung", "--laibung", FuerWerkzeug, 0, Zahl,
     "Tiefe der Fensterlaibung au\xDF" "en vor der Scheibe in m (0: keine)",
     "Die Tiefe der Laibung", "m", "M", "0", 0.0L, GroessteLaibung, Geschlossen, "",
     "Tiefe der Fensterlaibung in m: die \xD6" "ffnung au\xDF" "en in der Wand, so gro\xDF wie die\n"
     "Scheibe, liegt so weit vor ihr; Licht erreicht einen Punkt der Scheibe nur durch sie\n"
     "(h\xF6" "chstens {Max}); Vorgabe {V} (keine). In einer dicken Wand gelten alle Ma\xDF" "e in der\n"
     "Ebene der Scheibe: das Fenster ist die \xD6" "ffnung an ihrem inneren Rand an der Scheibe,\n"
     "Abst\xE4nde ins Zimmer z\xE4hlen von der Scheibe, die Laibung von der Scheibe bis au\xDF" "en"},
    {VordachTiefe, "VordachTiefe", "--vordach-tiefe", FuerWerkzeug, 0, Zahl,
     "Tiefe eines Vordachs oder Balkons \xFC" "ber dem Fenster in m (0: keines)", "Die Tiefe des Vordachs", "m",
     "M", "0", 0.0L, GroessteVordachlaenge, Geschlossen, "",
     "Tiefe eines Vordachs, Balkons oder Rollladenkastens \xFC" "ber dem Fenster in m: eine waag-\n"
     "rechte Platte \xFC" "ber die ganze Breite der Wand, au\xDF" "en an der Wand, so weit hinaus\n"
     "(h\xF6" "chstens {Max}); Vorgabe {V} (keines)"},
    {VordachAbstand, "VordachAbstand", "--vordach-abstand", FuerWerkzeug, 0, Zahl,
     "Abstand der Unterseite des Vordachs \xFC" "ber der oberen Fensterkante in m", "Der Abstand des Vordachs",
     "m", "M", "0", 0.0L, GroessteVordachlaenge, Geschlossen, "",
     "H\xF6" "he der Unterseite des Vordachs \xFC" "ber der oberen Fensterkante in m, nur mit\n"
     "--vordach-tiefe (h\xF6" "chstens {Max}); Vorgabe {V}"},
    {SeitenwandLinks, "SeitenwandLinks", "--seitenwand-links", FuerWerkzeug, 0, Zahl,
     "Tiefe einer Seitenwand links vom Fenster au\xDF" "en in m (Loggia; 0: keine)", "Die Tiefe der linken Seitenwand",
     "m", "TIEFE", "0", 0.0L, GroessteSeitenwand, Geschlossen, "",
     "Tiefe einer Seitenwand links vom Fenster in m (vom Zimmer aus zum Fenster hin gesehen):\n"
     "eine senkrechte Wand an der linken Kante der \xD6" "ffnung au\xDF" "en, quer zur Fensterwand,\n"
     "so weit hinaus und vom Boden bis zur Decke des Zimmers, wie die Seiten einer Loggia\n"
     "oder die Wand des Nachbarbalkons (h\xF6" "chstens {Max}); Vorgabe {V} (keine)"},
    {SeitenwandRechts, "SeitenwandRechts", "--seitenwand-rechts", FuerWerkzeug, 0, Zahl,
     "Tiefe einer Seitenwand rechts vom Fenster au\xDF" "en in m (Loggia; 0: keine)",
     "Die Tiefe der rechten Seitenwand", "m", "TIEFE", "0", 0.0L, GroessteSeitenwand, Geschlossen, "",
     "ebenso an der rechten Kante (h\xF6" "chstens {Max}); Vorgabe {V} (keine)"},
    {GegenueberAbstand, "GegenueberAbstand", "--gegenueber-abstand", FuerWerkzeug, 0, Zahl,
     "Abstand des Hauses gegen\xFC" "ber von der Scheibe in m", "Der Abstand des Hauses gegen\xFC" "ber", "m", "M",
     "0", 0.0L, GroessteLaenge, Geschlossen, "",
     "Abstand des Hauses gegen\xFC" "ber in m: seine Fassade steht parallel zur Fensterwand so weit\n"
     "vor der Scheibe, nach beiden Seiten ohne Ende (h\xF6" "chstens {Max}); Vorgabe {V}"},
    {GegenueberHoehe, "GegenueberHoehe", "--gegenueber-hoehe", FuerWerkzeug, 0, Zahl,
     "H\xF6he des Hauses gegen\xFC" "ber \xFC" "ber dem Boden des Zimmers in m (0: keines)",
     "Die H\xF6he des Hauses gegen\xFC" "ber", "m", "M", "0", 0.0L, GroessteLaenge, Geschlossen, "",
     "H\xF6he der Oberkante des Hauses gegen\xFC" "ber \xFC" "ber dem Boden des Zimmers in m, mit\n"
     "--gegenueber-abstand (h\xF6" "chstens {Max}); Vorgabe {V} (keines)"},
    {Horizont, "Horizont", "--horizont", FuerWerkzeug, 0, Datei,
     "Datei des Horizonts mit Zeilen Azimut;Hoehe in Grad (leer: keiner)", "", "", "DATEI", "", 0.0L, 0.0L,
     Geschlossen, "",
     "der Horizont in der Ferne (Berge, B\xE4ume, D\xE4" "cher) aus einer Textdatei: je Zeile\n"
     "Azimut;Hoehe in Grad, der Azimut wie in der Spalte Azimut (von S\xFC" "den, nach Westen\n"
     "positiv, -180 bis 180), die H\xF6he -10 bis 90; Dezimalpunkt oder -komma, eine Kopfzeile\n"
     "und Zeilen mit # sind frei. Mindestens zwei Punkte, der Reihe nach um den Horizont\n"
     "(steigend oder fallend, \xFC" "ber Norden hinweg auch von 180 nach -180); dazwischen linear,\n"
     "au\xDF" "erhalb 0. Steht die Sonne darunter, ist sie nicht zu sehen (Schatten Horizont)"},
    {Projektion, "Projektion", "--projektion", FuerWerkzeug, 0, Zeichen,
     "Soll auf den Boden oder ans Fenster projiziert werden (b/f) ?", "Die Projektion", "", "b|f|s", "f", 0.0L,
     0.0L, Geschlossen, "bfs|Boden|Fenster|Spiegel",
     "f: Punkte auf der Fensterscheibe, gesehen vom Zentrum im Zimmer;\n"
     "b: Lichtflecke auf dem Boden hinter einer Marke auf der Scheibe;\n"
     "s: Lichtflecke an der Decke, von einem kleinen Spiegel auf der Fensterbank; Vorgabe {V}"},
    {ZentrumAbstand, "ZentrumAbstand", "--zentrum-abstand", FuerWerkzeug, 'f', Zahl,
     "Abstand des Projektionszentrums von der Fensterwand in m", "Der Wert", "m", "M", "0.785", -GroessteLaenge,
     GroessteLaenge, Geschlossen, "",
     "Fenstermodus: Abstand des Projektionszentrums von der Fensterwand in m; Vorgabe {V};\n"
     "Spiegelmodus: Abstand der Mitte des Spiegels von der Fensterwand ins Zimmer, mehr als 0\n"
     "und h\xF6" "chstens {Fb} (so tief ist eine Fensterbank h\xF6" "chstens); Vorgabe {Vs}"},
    {ZentrumRechtsF, "ZentrumRechtsFenster", "--zentrum-rechts", FuerWerkzeug, 'f', Zahl,
     "Abstand des Projektionszentrums von der linken Fensterkante in m", "Der Wert", "m", "M", "-0.15",
     -GroessteLaenge, GroessteLaenge, Geschlossen, "",
     "Abstand des Projektionszentrums rechts von der linken Fensterkante in m\n"
     "(Fenstermodus, negativ: links davon; Vorgabe {V};\n"
     "Bodenmodus: gr\xF6\xDF" "er als 0 und kleiner als die Fensterbreite; Vorgabe {Vb};\n"
     "Spiegelmodus: die Mitte des Spiegels, 0 bis zur Fensterbreite; Vorgabe {Vs})"},
    {ZentrumRechtsB, "ZentrumRechtsBoden", "--zentrum-rechts", FuerWerkzeug, 'b', Zahl,
     "Abstand des Projektionszentrums von der linken Fensterkante in m (>0 und <Fensterbreite!)", "Der Wert", "m",
     "M", "0.5", -GroessteLaenge, GroessteLaenge, Geschlossen, "", ""},
    {ZentrumHoeheF, "ZentrumHoeheFenster", "--zentrum-hoehe", FuerWerkzeug, 'f', Zahl,
     "H\xF6he des Projektionszentrums \xFC" "ber dem Boden in m", "Der Wert", "m", "M", "0.0", -GroessteLaenge,
     GroessteLaenge, Geschlossen, "",
     "Fenstermodus: H\xF6he des Projektionszentrums \xFC" "ber dem Boden in m (Vorgabe {V});\n"
     "Bodenmodus: H\xF6he der Marke \xFC" "ber der Fensterunterkante, gr\xF6\xDF" "er als 0 (Vorgabe {Vb});\n"
     "Spiegelmodus: H\xF6he des Spiegels \xFC" "ber dem Boden, unter der Decke (Vorgabe: auf der\n"
     "Fensterbank, in der H\xF6he der Fensterunterkante)"},
    {ZentrumHoeheB, "ZentrumHoeheBoden", "--zentrum-hoehe", FuerWerkzeug, 'b', Zahl,
     "Abstand des Projektionszentrums zur unteren Fensterkante in m (>0!)", "Der Wert", "m", "M", "0.5",
     -GroessteLaenge, GroessteLaenge, Geschlossen, "", ""},
    // The mirror on the sill: its centre's place, and its tilt. Its height defaults to the sill's
    // (the window's lower edge), which no fixed text can say: the empty answer stands for it.
    {ZentrumAbstandS, "ZentrumAbstandSpiegel", "--zentrum-abstand", FuerWerkzeug, 's', Zahl,
     "Abstand des Spiegels von der Fensterwand in m", "Der Wert", "m", "M", "0.15", -GroessteLaenge,
     GroessteLaenge, Geschlossen, "", ""},
    {ZentrumRechtsS, "ZentrumRechtsSpiegel", "--zentrum-rechts", FuerWerkzeug, 's', Zahl,
     "Abstand des Spiegels rechts von der linken Fensterkante in m", "Der Wert", "m", "M", "0.6",
     -GroessteLaenge, GroessteLaenge, Geschlossen, "", ""},
    {ZentrumHoeheS, "ZentrumHoeheSpiegel", "--zentrum-hoehe", FuerWerkzeug, 's', Zahl,
     "H\xF6he des Spiegels \xFC" "ber dem Boden in m", "Der Wert", "m", "M", "", -GroessteLaenge, GroessteLaenge,
     Geschlossen, "", ""},
    {SpiegelNeigung, "SpiegelNeigung", "--spiegel-neigung", FuerWerkzeug, 's', Zahl,
     "Neigung des Spiegels in Grad (>0: die Seite zum Zimmer hin h\xF6her)", "Die Neigung des Spiegels", "Grad",
     "GRAD", "0", -GroessteNeigung, GroessteNeigung, Geschlossen, "",
     "nur Spiegelmodus: Neigung des Spiegels um die Linie parallel zur Fensterwand in Grad,\n"
     "{Min} bis {Max}; positiv hebt seine Seite zum Zimmer hin und wirft das Licht steiler\n"
     "nach oben, n\xE4her ans Fenster; Vorgabe {V} (waagrecht)"},
    {Start, "", "--start", FuerWerkzeug, 0, Datum, "", "Das Startdatum", "", "TT.MM.JJJJ", "", 0.0L, 0.0L,
     Geschlossen, "", "erster Messtag; Vorgabe heute"},
    {Tag, "Tag", "", 0, 0, Ganzzahl, "Tag", "Der Tag", "", "", "", -Ohne, Ohne, Geschlossen, "", ""},
    {Monat, "Monat", "", 0, 0, Ganzzahl, "Monat", "Der Monat", "", "", "", -Ohne, Ohne, Geschlossen, "", ""},
    {Jahr, "Jahr", "", 0, 0, Ganzzahl, "Jahr", "Das Jahr", "", "", "", -Ohne, Ohne, Geschlossen, "", ""},
    {UhrzeitF, "UhrzeitFenster", "--uhrzeit", FuerWerkzeug, 'f', TArt::Uhrzeit, "Uhrzeit der Messungen (MEZ in hh.mm)",
     "Die Uhrzeit", "Uhr", "hh.mm", "13.30", 0.0L, 24.0L, Geschlossen, "",
     "Uhrzeit der Messungen in MEZ, das ganze Jahr (13.30, 13:30 oder 13,30 ist 13 Uhr 30; im Sommer\n"
     "zeigt eine Uhr mit Sommerzeit dann 14:30); Vorgabe {V}, im Bodenmodus {Vb}, im\n"
     "Spiegelmodus {Vs}"},
    {UhrzeitB, "UhrzeitBoden", "--uhrzeit", FuerWerkzeug, 'b', TArt::Uhrzeit, "Uhrzeit der Messungen (MEZ in hh.mm)",
     "Die Uhrzeit", "Uhr", "hh.mm", "10.00", 0.0L, 24.0L, Geschlossen, "", ""},
    {UhrzeitS, "UhrzeitSpiegel", "--uhrzeit", FuerWerkzeug, 's', TArt::Uhrzeit, "Uhrzeit der Messungen (MEZ in hh.mm)",
     "Die Uhrzeit", "Uhr", "hh.mm", "12.30", 0.0L, 24.0L, Geschlossen, "", ""},
    {Intervall, "Intervall", "--intervall", FuerWerkzeug, 0, Ganzzahl, "Abstand der Messungen in Tagen",
     "Der Abstand der Messungen", "Tage", "TAGE", "5", -Ohne, Ohne, Geschlossen, "",
     "Abstand der Messungen in Tagen; Vorgabe {V}"},
    {Brennweite, "Brennweite", "--brennweite", FuerWerkzeug, 0, Zahl, "Brennweite der Kamera in mm",
     "Die Brennweite", "mm", "MM", "30", 0.0L, 100000.0L, UntenOffen, "",
     "Brennweite der Kamera in mm (Kleinbild 36 x 24 mm); Vorgabe {V}"},
    {Kennung, "Kennung", "", 0, 0, Hexziffern, "", "Die Kennung", "", "", "", 0.0L, 0.0L, Geschlossen, "", ""},
    {Tage, "", "--tage", FuerWerkzeug, 0, Ganzzahl, "", "Die Zahl der Messtage", "", "N", "", 1.0L, 10000000.0L,
     Geschlossen, "",
     "Anzahl der Messtage (h\xF6" "chstens {Max}, alle in den Jahren -4712 bis 9999); Vorgabe\n"
     "die Messtage eines Jahres, bis vor denselben Tag ein Jahr sp\xE4ter (alle 5 Tage 73,\n"
     "alle 7 Tage 53, t\xE4glich 365 oder 366), mindestens 1"},
    {Ausgabe, "", "--ausgabe", FuerWerkzeug, 0, Datei, "", "", "", "DATEI", "", 0.0L, 0.0L, Geschlossen, "",
     "Tabelle in diese Datei statt auf die Standardausgabe schreiben (- ist die Standardausgabe)"},
    {Neu, "", "--neu", FuerPlaner, 0, Schalter, "", "", "", "", "", 0.0L, 0.0L, Geschlossen, "",
     "mit den eingebauten Vorgaben beginnen statt mit den gemerkten Antworten"},
    {Zuletzt, "", "--zuletzt", FuerWerkzeug, 0, Schalter, "", "", "", "", "", 0.0L, 0.0L, Geschlossen, "",
     "die zuletzt im Planer eingegebene Anordnung (gemerkt in ~/.config/analemma/zuletzt.ini);\n"
     "einzelne Optionen \xE4ndern sie"},
    {Plan, "", "--plan", Beide, 0, Datei, "", "", "", "DATEI", "", 0.0L, 0.0L, Geschlossen, "",
     "die Anordnung aus einer Plan-Datei (etwa einer Kopie von ~/.config/analemma/zuletzt.ini,\n"
     "in der der Planer jede angenommene Antwort merkt)"},
    {Menue, "", "--menue", FuerPlaner, 0, Schalter, "", "", "", "", "", 0.0L, 0.0L, Geschlossen, "",
     "so startet das Startmen\xFC den Planer: gespeicherte Bilder kommen in den Ordner Analemma\n"
     "im Bilderordner des Benutzers (XDG_PICTURES_DIR), der bei Bedarf angelegt wird, statt in\n"
     "den Ordner, in dem das Programm l\xE4uft"},
    {Bild, "", "--bild", FuerWerkzeug, 0, Datei, "", "", "", "DATEI", "", 0.0L, 0.0L, Geschlossen, "",
     "das Bild des Planers ohne Bildschirm zeichnen und als DATEI speichern (.png oder .bmp):\n"
     "das Zimmer und die Messtage, genau wie der Planer es nach der Eingabe und --schritte\n"
     "Tastendr\xFC" "cken zeigt; ohne --ausgabe wird dann keine Tabelle ausgegeben"},
    {Groesse, "", "--groesse", FuerWerkzeug, 0, TArt::Bildmass, "", "", "Pixel", "BREITExHOEHE", "1280x1024", 1.0L,
     33554432.0L, Geschlossen, "",
     "Gr\xF6\xDF" "e des Bildes in Pixeln, wie die des Bildschirms f\xFC" "r den Planer (je 1 bis 16383,\n"
     "zusammen h\xF6" "chstens {Max} Pixel, etwa 8192x4096); Vorgabe {V}"},
    {Schritte, "", "--schritte", FuerWerkzeug, 0, Ganzzahl, "", "Die Zahl der Schritte", "", "N", "", 0.0L, 10000.0L,
     Geschlossen, "",
     "Anzahl der gezeichneten Messtage, h\xF6" "chstens {Max} (0: nur das Zimmer); Vorgabe die ganze Reihe\n"
     "wie --tage. Mit gemessenen Punkten (Beobachtungen) zeichnet jeder Tag ihre Kreuze neu:\n"
     "dann h\xF6" "chstens 250000 Kreuze, Tage mal Punkte. So ist jedes Bild in wenigen Sekunden\n"
     "gezeichnet"},
    {Strahlen, "Strahlen", "--strahlen", FuerWerkzeug, 0, Zeichen,
     "Sollen Projektionsstrahlen gezeichnet werden (j/n) ?", "Die Antwort", "", "j|n", "j", 0.0L, 0.0L,
     Geschlossen, "jn|ja|nein", "Strahlen zu den Punkten einzeichnen (die Frage des Planers); Vorgabe {V}"},
    {Sonne, "Sonne", "--sonne", FuerWerkzeug, 0, Zeichen,
     "Soll der Stand der Sonne am Himmel mitgezeichnet werden (j/n) ?", "Die Antwort", "", "j|n", "n", 0.0L,
     0.0L, Geschlossen, "jn|ja|nein", "den Ort der Sonne einzeichnen (die Frage des Planers); Vorgabe {V}"},
    {Refraktion, "", "--refraktion", FuerWerkzeug, 0, Schalter, "", "", "", "", "", 0.0L, 0.0L, Geschlossen, "",
     "die Sonne, wo man sie sieht: ihre H\xF6he um die Refraktion der Luft angehoben\n"
     "(Formel von Bennett), f\xFCr Tabelle, Vorlage und Kalender"},
    {Luftdruck, "", "--luftdruck", FuerWerkzeug, 0, Zahl, "", "Der Luftdruck", "hPa", "HPA", "1010", 300.0L,
     1100.0L, Geschlossen, "", "Luftdruck f\xFCr --refraktion in hPa, {Min} bis {Max}; Vorgabe {V}"},
    {Temperatur, "", "--temperatur", FuerWerkzeug, 0, Zahl, "", "Die Temperatur", "\xB0" "C", "GRAD", "10", -60.0L,
     60.0L, Geschlossen, "", "Lufttemperatur f\xFCr --refraktion in \xB0" "C, {Min} bis {Max}; Vorgabe {V}"},
    {Vorlage, "", "--vorlage", FuerWerkzeug, 0, Datei, "", "", "", "DATEI.pdf", "", 0.0L, 0.0L, Geschlossen, "",
     "Vorlage im Ma\xDF" "stab 1 : 1 als PDF in diese Datei: A4-Bl\xE4tter zum Aufkleben auf\n"
     "Scheibe, Boden, Decke oder Wand; ohne --ausgabe dann keine Tabelle. Beschriftet sind\n"
     "stets die Merktage (Monatserste, Sonnenwenden, Tagundnachtgleichen), dazu jeder Messtag\n"
     "oder, wo die Kreise zu dicht liegen, jeder 2., 3., 5., ... Messtag. H\xF6" "chstens 3660 Messtage\n"
     "und 400 Bl\xE4tter; eine gr\xF6\xDF" "ere Vorlage wird abgelehnt, bevor etwas geschrieben ist"},
    {Loch, "", "--loch", FuerWerkzeug, 0, Zahl, "", "Der Durchmesser des Lochs", "mm", "MM", "0", 0.0L, 100.0L,
     Geschlossen, "",
     "nur Boden- und Spiegelmodus, f\xFCr --vorlage: Durchmesser des Lochs in der Marke (des\n"
     "runden Spiegels) in mm, bis {Max}; zeichnet den Umriss jedes Lichtflecks,\n"
     "h\xF6" "chstens 1000 Flecke (Tage mit Licht auf Boden, Decke oder Wand) je Vorlage; Vorgabe {V} (aus)"},
    {Kalender, "", "--kalender", FuerWerkzeug, 0, Datei, "", "", "", "DATEI.ics", "", 0.0L, 0.0L, Geschlossen, "",
     "die Messtage als Kalender (iCalendar) in diese Datei: ein Termin an jedem Tag, dessen\n"
     "Punkt auf Scheibe, Boden, Decke oder Wand f\xE4llt und an dem die Sonne zu sehen ist,\n"
     "Erinnerung 15 Minuten vorher; ohne --ausgabe dann keine Tabelle"},
    {KalenderAlle, "", "--kalender-alle", FuerWerkzeug, 0, Schalter, "", "", "", "", "", 0.0L, 0.0L, Geschlossen, "",
     "mit --kalender: ein Termin an jedem Tag, an dem die Sonne zu sehen ist, auch wenn sein\n"
     "Punkt nicht auf Scheibe, Boden oder Wand f\xE4llt"},
    {Vorschlag, "", "--vorschlag", FuerWerkzeug, 0, Schalter, "", "", "", "", "", 0.0L, 0.0L, Geschlossen, "",
     "probiert jede Viertelstunde (MEZ), zu der die Sonne am Ort an einem der Messtage \xFC" "ber\n"
     "dem Horizont und vor der Fensterwand steht, im Fenstermodus dazu den Ort des\n"
     "Projektionszentrums im Zimmer, im Bodenmodus die H\xF6he der Marke in Schritten von 5 cm\n"
     "und um die beste jeder Uhrzeit zentimeterweise, im Spiegelmodus den Platz des Spiegels\n"
     "auf der Fensterbank ebenso (bei sehr vielen Tagen gr\xF6" "ber: h\xF6" "chstens 2000000\n"
     "Messtage je Suche), und listet je Uhrzeit die beste: zuerst die meisten Punkte auf\n"
     "Scheibe, Boden oder Decke, dann die gr\xF6\xDFte Figur, die den Rand (--rand)\n"
     "h\xE4lt, mit den Optionen dazu; die erste Zeile sagt, wie viele Tage die gegebene\n"
     "Uhrzeit verliert und wodurch"},
    {Rand, "", "--rand", FuerWerkzeug, 0, Zahl, "", "Der Rand", "cm", "CM", "5", 0.0L, 100.0L, Geschlossen, "",
     "f\xFCr --vorschlag: wie viele cm die Punkte auf der Scheibe (Fenstermodus) und die Marke\n"
     "(Bodenmodus) mindestens von den Kanten der Scheibe und die Figur auf dem Boden vom Rand\n"
     "des Bodens bleiben sollen; Vorgabe {V}"},
    {Einmessen, "Beobachtungen", "--einmessen", FuerWerkzeug, 0, Datei, "", "", "", "DATEI", "", 0.0L, 0.0L,
     Geschlossen, "",
     "passt die Abweichung des Zimmers an die in DATEI gemessenen Punkte an (Semikolon-Datei\n"
     "mit Kopfzeile wie die Tabelle: Datum und Rechts_cm;Hoch_cm im Fenstermodus oder\n"
     "Abstand_cm;Rechts_cm im Boden- und im Spiegelmodus (dort an der Decke), Punkte an einer\n"
     "Wand (im Spiegelmodus auch an der Fensterwand und auf dem Boden) mit Flaeche und den Spalten\n"
     "Licht_rechts_cm;Licht_tief_cm;Licht_hoch_cm, wahlweise Uhrzeit; Messungen aus den Jahren\n"
     "der Reihe, h\xF6" "chstens 1000); nennt vorher, nachher und Unsicherheit, die Abweichung\n"
     "jeder Messung und eine auff\xE4llige; weichen die Messungen danach im quadratischen Mittel\n"
     "um mehr als 2 cm ab, wird abgelehnt; Tabelle, Vorlage, Kalender und Bild desselben\n"
     "Aufrufs gelten dann f\xFCr die angepasste Anordnung"},
    {Anpassen, "", "--anpassen", FuerWerkzeug, 0, Liste, "", "", "", "LISTE", "", 0.0L, 0.0L, Geschlossen, "",
     "mit --einmessen: was au\xDF" "er der Abweichung angepasst wird, durch Kommas getrennt:\n"
     "zentrum-rechts, zentrum-hoehe, zentrum-abstand (Fenster- und Spiegelmodus),\n"
     "spiegel-neigung (nur Spiegelmodus), abweichung"},
    {PlanAusgabe, "", "--plan-ausgabe", FuerWerkzeug, 0, Datei, "", "", "", "DATEI", "", 0.0L, 0.0L, Geschlossen,
     "",
     "die ganze Anordnung, mit --einmessen die angepasste, als Plan-Datei schreiben, die\n"
     "beide Programme mit --plan lesen; der Planer zeigt dann die gemessenen Punkte"},
};

// Parameter indexes the table with any TParam, and other code loops up to AnzahlParameter, so a
// missing row would be read past the end. A new enumerator and its row have to be added together.
// Of rows sharing an option, the f row stands first: searches by option return the first match,
// and it is the one that carries the help.
static_assert(std::size(Tabelle) == AnzahlParameter, "one row for every TParam");
// Runs while compiling, so a misplaced row stops the build and costs nothing at run time.
constexpr bool InDerReihe() {
    // Compares each row's own number with its position in the table.
    for (std::size_t i = 0; i < std::size(Tabelle); ++i)
        if (Index(Tabelle[i].Nummer) != i) return false;
    return true;
}
// The length check alone would not notice two swapped rows: if Loch and Kalender changed places,
// Parameter(TParam::Loch) would return the row of Kalender, with the wrong option, kind and
// bounds.
static_assert(InDerReihe(), "the rows stand in the order of TParam");

// The cast matters for Latin-1 letters such as \xE4: where char is signed they are negative, and
// std::tolower is undefined for negative values other than EOF.
char Klein(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

// b points into a word list and need not end after laenge characters, because a '|' may follow
// there; that is why the length is passed in and not measured.
bool GleichOhneFall(const std::string& a, const char* b, std::size_t laenge) {
    // Equal length comes first. It keeps "ne" from matching "nein" as a mere beginning, and it
    // keeps the loop inside a.
    if (a.size() != laenge) return false;
    for (std::size_t i = 0; i < laenge; ++i)
        if (Klein(a[i]) != Klein(b[i])) return false;
    return true;
}

// Optimal string alignment distance, case ignored.
std::size_t Abstand(const std::string& a, const std::string& b) {
    // d[i][j] is the least number of edits that turn the first i characters of a into the first j
    // of b. Each cell needs only cells above and to the left of it, so filling row by row is
    // enough, and the last cell is the answer.
    const std::size_t n = a.size(), m = b.size();
    // The table has (n + 1) * (m + 1) cells; NaechsterSchluessel cuts its text to 64 characters
    // before the call and so bounds both memory and time.
    std::vector<std::vector<std::size_t>> d(n + 1, std::vector<std::size_t>(m + 1));
    // The borders: i characters become the empty text by i deletions, and the empty text becomes j
    // characters by j insertions.
    for (std::size_t i = 0; i <= n; ++i) d[i][0] = i;
    for (std::size_t j = 0; j <= m; ++j) d[0][j] = j;
    for (std::size_t i = 1; i <= n; ++i)
        for (std::size_t j = 1; j <= m; ++j) {
            // A pair that differs only in case costs nothing, so "geobreite" is at distance 0 from
            // "GeoBreite".
            const std::size_t kosten = Klein(a[i - 1]) == Klein(b[j - 1]) ? 0 : 1;
            // The three ways to end: delete a's last character, insert b's last, or replace one by
            // the other, which is free when they are equal.
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + kosten});
            // Two neighbours in the wrong order count as one edit. For "Tga" and "Tag" the cell
            // d[3][3] takes d[1][1] + 1 = 1, where single replacements would cost 2. The tests i >
            // 1 and j > 1 keep the indices i - 2 and j - 2 from running below zero.
            if (i > 1 && j > 1 && Klein(a[i - 1]) == Klein(b[j - 2]) && Klein(a[i - 2]) == Klein(b[j - 1]))
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
    // If one text is empty, this is a border cell and gives the length of the other.
    return d[n][m];
}

// An empty unit leaves no trailing blank. The pointer is dereferenced, so a row without a unit has
// "" and not nullptr.
std::string MitEinheit(long double wert, const char* einheit) {
    return Zahltext(wert) + (*einheit != '\0' ? std::string(" ") + einheit : std::string());
}

}  // namespace

// The index is not checked: p has to be one of the enumerators or a cast number below
// AnzahlParameter. The reference points into the constant table and stays valid for the whole run,
// so callers may keep the address of a row, as LiesAufruf does.
const TParameter& Parameter(TParam p) { return Tabelle[Index(p)]; }

// Unlike the search in the command line reader, this one ignores which program takes the option.
// For an option with several modes it returns the f row, so "--uhrzeit" gives UhrzeitF; ImModus
// leads on from there to the row of another mode.
const TParameter* ParameterDerOption(const std::string& name) {
    // The test for an empty option is needed because Tag, Monat, Jahr and Kennung have none:
    // without it an empty name would find Tag.
    for (const TParameter& zeile : Tabelle)
        if (*zeile.Option != '\0' && name == zeile.Option) return &zeile;
    return nullptr;
}

// The key is compared exactly, case included, and is not always the enumerator's name: Einmessen
// has the key Beobachtungen, ZentrumRechtsF the key ZentrumRechtsFenster. No two rows share a key,
// so the order of the search does not matter here.
const TParameter* ParameterDesSchluessels(const std::string& schluessel) {
    // Start and Tage are among the rows with an empty key; an empty schluessel must not find them,
    // so they are passed over.
    for (const TParameter& zeile : Tabelle)
        if (*zeile.Schluessel != '\0' && schluessel == zeile.Schluessel) return &zeile;
    return nullptr;
}

// Gives the key closest to a misspelt one, by Abstand. There is no limit on the distance, so some
// key comes back even for text that resembles none: an empty schluessel yields "Tag", the shortest
// key, at distance 3. A caller that wants only close matches has to judge that for itself.
std::string NaechsterSchluessel(const std::string& schluessel) {
    std::string bester;
    // The largest value of std::size_t, so the first key compared is always taken.
    std::size_t kleinster = static_cast<std::size_t>(-1);
    for (const TParameter& zeile : Tabelle) {
        // An empty key would be at a distance equal to the length of the text, and could win
        // against real keys for a short one, leaving nothing to suggest.
        if (*zeile.Schluessel == '\0') continue;
        // Characters behind the 64th do not count. The keys are far shorter than that, so the cut
        // only limits the work for very long input.
        const std::size_t a = Abstand(schluessel.substr(0, 64), zeile.Schluessel);
        // With < and not <=, the earlier row of the table wins when two keys are equally close.
        if (a < kleinster) {
            kleinster = a;
            bester = zeile.Schluessel;
        }
    }
    return bester;
}

// Leads from any row of an option to the row of the same option in the given mode: ZentrumRechtsF,
// ZentrumRechtsB and ZentrumRechtsS with 's' all give ZentrumRechtsS. The starting row's own mode
// does not matter, so applying it twice with the same mode changes nothing.
TParam ImModus(TParam p, char modus) {
    // Any letter other than 's' and 'b' counts as the window mode. The comparison yields a bool
    // and so chooses the other overload; passing modus itself would call this function again
    // without end.
    if (modus != 's') return ImModus(p, modus != 'b');
    switch (p) {
        case TParam::ZentrumAbstand:
        case TParam::ZentrumAbstandS: return TParam::ZentrumAbstandS;
        case TParam::ZentrumRechtsF:
        case TParam::ZentrumRechtsB:
        case TParam::ZentrumRechtsS: return TParam::ZentrumRechtsS;
        case TParam::ZentrumHoeheF:
        case TParam::ZentrumHoeheB:
        case TParam::ZentrumHoeheS: return TParam::ZentrumHoeheS;
        case TParam::UhrzeitF:
        case TParam::UhrzeitB:
        case TParam::UhrzeitS: return TParam::UhrzeitS;
        // Parameters with a single row for all modes, such as Laibung, and SpiegelNeigung, which
        // has only its s row, stay as they are.
        default: return p;
    }
}

// The counterpart for window and floor. A new option with rows per mode has to be entered in both
// switches, or the default branch hands back the row of the wrong mode.
TParam ImModus(TParam p, bool aufsFenster) {
    switch (p) {
        // The distance has no b row, so the s row leads to ZentrumAbstand in both modes, whatever
        // aufsFenster says. ZentrumAbstand itself falls to the default branch and stays.
        case TParam::ZentrumAbstandS: return TParam::ZentrumAbstand;
        case TParam::ZentrumRechtsF:
        case TParam::ZentrumRechtsB:
        case TParam::ZentrumRechtsS: return aufsFenster ? TParam::ZentrumRechtsF : TParam::ZentrumRechtsB;
        case TParam::ZentrumHoeheF:
        case TParam::ZentrumHoeheB:
        case TParam::ZentrumHoeheS: return aufsFenster ? TParam::ZentrumHoeheF : TParam::ZentrumHoeheB;
        case TParam::UhrzeitF:
        case TParam::UhrzeitB:
        case TParam::UhrzeitS: return aufsFenster ? TParam::UhrzeitF : TParam::UhrzeitB;
        default: return p;
    }
}

// Returns "" when zahl lies within the row's bounds and otherwise a German sentence in Latin-1
// that starts with the row's Name. For 0 as the width of the room, whose lower bound 0 is open, it
// says that the width must be greater than 0 m; a latitude of 95 gets the sentence with both
// bounds, -90 and 90.
std::string Bereichsgrund(const TParameter& zeile, long double zahl) {
    const bool untenOffen = zeile.Grenzen == TGrenzen::UntenOffen || zeile.Grenzen == TGrenzen::Offen;
    const bool obenOffen = zeile.Grenzen == TGrenzen::ObenOffen || zeile.Grenzen == TGrenzen::Offen;
    // The comparisons are negated on purpose: each comparison with NaN is false, so NaN counts as
    // too small and too large and is rejected. Written as zahl < zeile.Min, the test would let NaN
    // pass.
    const bool zuKlein = untenOffen ? !(zahl > zeile.Min) : !(zahl >= zeile.Min);
    const bool zuGross = obenOffen ? !(zahl < zeile.Max) : !(zahl <= zeile.Max);
    if (!zuKlein && !zuGross) return "";
    const std::string name = zeile.Name;
    // A bound that is not finite stands for no bound and must not appear in a sentence.
    const bool unten = std::isfinite(zeile.Min), oben = std::isfinite(zeile.Max);
    // With two closed bounds one sentence covers both sides, and the unit is written once, behind
    // the upper bound. It does not fit an open bound, because "zwischen" would seem to include the
    // end itself; those rows go on to the sentences for one side.
    if (unten && oben && !untenOffen && !obenOffen)
        return name + " muss zwischen " + Zahltext(zeile.Min) + " und " + MitEinheit(zeile.Max, zeile.Einheit) +
               " liegen.";
    // Names only the bound that was missed. NaN fails both sides and so gets this sentence
    // whenever there is a lower bound.
    if (zuKlein && unten)
        return untenOffen ? name + " muss gr\xF6\xDF" "er als " + MitEinheit(zeile.Min, zeile.Einheit) + " sein."
                          : name + " muss " + MitEinheit(zeile.Min, zeile.Einheit) + " oder mehr sein.";
    // Here the number is too large, or it failed below where no finite bound exists, as NaN does
    // in a row with only an upper bound.
    if (oben)
        return obenOffen ? name + " muss kleiner als " + MitEinheit(zeile.Max, zeile.Einheit) + " sein."
                         : name + " darf h\xF6" "chstens " + MitEinheit(zeile.Max, zeile.Einheit) + " sein.";
    return name + " ist keine Zahl.";   // NaN with no finite bound on the side it failed
}

// Checks only the form of a name, not whether the system knows such a zone. "Europe/Berlin" and
// "Etc/GMT+5" pass; "Europe//Berlin", "/Berlin" and "Europe/" do not, nor does a name of more than
// 64 characters. A dot is not among the permitted characters, so no part of an accepted name can
// be "..".
bool IstZonenname(const std::string& text) {
    // Must come before the loop: because the first character is no '/', the loop never reads
    // text[i - 1] for i = 0.
    if (text.empty() || text.size() > 64 || text.front() == '/' || text.back() == '/') return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        // The ranges are spelled out instead of using std::isalnum, so the result does not depend
        // on the locale and Latin-1 letters such as \xFC are refused.
        const bool zeichen = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
                             c == '+' || c == '-';
        // A '/' is accepted only after a character other than '/', which rules out empty parts
        // between two slashes.
        if (!zeichen && !(c == '/' && text[i - 1] != '/')) return false;
    }
    return true;
}

// Exactly 16 hexadecimal digits in either case; the length test also refuses the empty text, for
// which the search alone would find nothing wrong.
bool IstKennung(const std::string& text) {
    return text.size() == 16 && text.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos;
}

// Turns an answer into one of the row's lower-case letters, or 0 if it is none. Buchstaben holds
// the letters and then a word for each, split by '|'. For "jn|ja|nein" both "N" and "Nein" give
// 'n': the first by the test for one character, the second because word number 1 belongs to the
// letter b[1].
char Buchstabe(const TParameter& zeile, const std::string& antwort) {
    const char* b = zeile.Buchstaben;
    const char* trenner = std::strchr(b, '|');
    // The letters end at the first '|', or at the end of the text if there are no words: 2 for
    // "jn|ja|nein", 3 for "bfs|Boden|Fenster|Spiegel".
    const std::size_t anzahl = trenner ? static_cast<std::size_t>(trenner - b) : std::strlen(b);
    // One letter or none offers no choice. Rows of other kinds have empty Buchstaben and leave
    // here.
    if (anzahl < 2) return 0;
    // IstBuchstabe compares exactly and the table has lower-case letters, so the answer is lowered
    // before the test. A single character that is no letter of the row still goes on to the words.
    if (antwort.size() == 1 && IstBuchstabe(zeile, Klein(antwort[0]))) return Klein(antwort[0]);
    // The words after '|', one for each letter in turn.
    const char* wort = trenner;
    // wort stands on the '|' before the next word and becomes nullptr after the last one, so a row
    // with fewer words than letters ends the loop early instead of reading on.
    for (std::size_t i = 0; wort != nullptr && i < anzahl; ++i) {
        ++wort;
        // A word ends at the next '|', the last one at the end of the text; laenge is needed
        // because nothing terminates the words in between.
        const char* ende = std::strchr(wort, '|');
        const std::size_t laenge = ende ? static_cast<std::size_t>(ende - wort) : std::strlen(wort);
        if (GleichOhneFall(antwort, wort, laenge)) return b[i];
        wort = ende;
    }
    // No letter and no word matched; an empty answer ends here too, so a caller that takes it as
    // the default has to handle it beforehand.
    return 0;
}

// Looks only at the letters before the first '|': for "jn|ja|nein" the character 'a' gives false,
// although it occurs in a word. Upper case is not matched, so callers lower the character first.
bool IstBuchstabe(const TParameter& zeile, char c) {
    for (const char* b = zeile.Buchstaben; *b != '\0' && *b != '|'; ++b)
        if (*b == c) return true;
    return false;
}

// Lists the letters for a message, with their words in brackets if wanted.
// "bfs|Boden|Fenster|Spiegel" gives "b (Boden), f (Fenster) noch s (Spiegel)", or without words
// "b, f noch s"; empty Buchstaben give "".
std::string Buchstabenliste(const TParameter& zeile, bool mitWoertern) {
    const char* b = zeile.Buchstaben;
    const char* trenner = std::strchr(b, '|');
    const std::size_t anzahl = trenner ? static_cast<std::size_t>(trenner - b) : std::strlen(b);
    std::string text;
    const char* wort = trenner;
    for (std::size_t i = 0; i < anzahl; ++i) {
        // "noch" stands before the last letter in place of the comma, so the list fits a sentence
        // that begins with "weder".
        if (i > 0) text += i + 1 == anzahl ? " noch " : ", ";
        text += b[i];
        // Without a word left the letter stands alone, and the steps below must not run on a null
        // pointer.
        if (wort == nullptr) continue;
        ++wort;
        const char* ende = std::strchr(wort, '|');
        if (mitWoertern) text += " (" + std::string(wort, ende ? static_cast<std::size_t>(ende - wort) : std::strlen(wort)) + ")";
        // wort moves on even when the words are not printed, so that it stays in step with i;
        // after the last word it becomes nullptr.
        wort = ende;
    }
    return text;
}

}  // namespace raum
