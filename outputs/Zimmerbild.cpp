#include "outputs/Zimmerbild.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "basis/Numerik.h"
#include "basis/Text.h"
#include "basis/Zahlen.h"
#include "geometry/Vektor.h"
#include "graphics/FensterGraf.h"
#include "graphics/Welt.h"
#include "outputs/Zeitzone.h"
#include "room/Format.h"
#include "room/Messreihe.h"
#include "room/Sonnenstrahl.h"

namespace ausgaben {

using namespace grafik;
using namespace raum;
using namespace einmessen;
using namespace vorschlag;

TFarbe Vieleckfarbe = 0;
TStiftstil VieleckOhneRand = TStiftstil::Unsichtbar;

namespace {

const std::string Grad(1, geometrie::GradZeichen);

// The value an answer text was read as, in the form people write it (52,25).
std::string Wert(const std::string& antwort) {
    long double zahl = 0.0L;
    return basis::WandleReal(antwort, zahl) ? Zahltext(zahl) : antwort;
}
long double Zahl(const std::string& antwort) {
    long double zahl = 0.0L;
    basis::WandleReal(antwort, zahl);
    return zahl;
}

// The measurement clock time as answered (13:30 or 13.30), hh.mm.
long double Messuhrzeit(const TAntworten& antworten, bool aufsFenster) {
    long double uhrzeit = 0.0L;
    basis::WandleUhrzeit(antworten[ImModus(TParam::UhrzeitF, aufsFenster)], uhrzeit);
    return uhrzeit;
}


// The information lines of the left column: labels right-aligned, so that the colons line up.
std::vector<std::string> LinkeZeilen(const TAntworten& antworten, bool aufsFenster, const TOrtsuhr& uhr) {
    const long double breite = Zahl(antworten[TParam::GeoBreite]), laenge = Zahl(antworten[TParam::GeoLaenge]),
                      abweichung = Zahl(antworten[TParam::Abweichung]);
    const std::string ort = Zahltext(std::fabs(breite)) + Grad + (breite < 0.0L ? " S, " : " N, ") +
                            Zahltext(std::fabs(laenge)) + Grad + (laenge < 0.0L ? " W" : " O");
    const std::string achse = Achsentext(abweichung);
    return {"  Geografische Lage: " + ort, "        Zimmerachse: " + achse, Uhrzeitzeile(antworten, aufsFenster, uhr)};
}

// A distance along the window wall as a direction, from its answer text.
std::string Seitlich(const std::string& antwort) { return Seitentext(Zahl(antwort)); }

// Whether the answers put a reveal or an overhang before the window.
bool MitSchatten(const TAntworten& antworten) {
    return Zahl(antworten[TParam::Laibung]) > 0.0L || Zahl(antworten[TParam::VordachTiefe]) > 0.0L;
}

// The reveal and the overhang as the band names them, "" with neither.
std::string Schattenzeile(const TAntworten& antworten) {
    std::string text;
    if (Zahl(antworten[TParam::Laibung]) > 0.0L) text = "Laibung " + Wert(antworten[TParam::Laibung]) + " m";
    if (Zahl(antworten[TParam::VordachTiefe]) > 0.0L)
        text += (text.empty() ? "Vordach " : "; Vordach ") + Wert(antworten[TParam::VordachTiefe]) + " m tief, " +
                Wert(antworten[TParam::VordachAbstand]) + " m \xFC" "ber Fenster";
    return text;
}

std::vector<std::string> RechteZeilen(const TAntworten& antworten, bool aufsFenster) {
    std::vector<std::string> zeilen;
    if (aufsFenster)
        zeilen = {"Projektionszentrum, von der Fensterecke unten links:",
                  Wert(antworten[TParam::ZentrumAbstand]) + " m ins Zimmer, " + Seitlich(antworten[TParam::ZentrumRechtsF]) +
                      ", " + Wert(antworten[TParam::ZentrumHoeheF]) + " m \xFC" "ber dem Boden"};
    else
        zeilen = {"Marke auf der Scheibe, von der Fensterecke unten links:",
                  Wert(antworten[TParam::ZentrumRechtsB]) + " m nach rechts, " + Wert(antworten[TParam::ZentrumHoeheB]) +
                      " m \xFC" "ber der Unterkante"};
    if (MitSchatten(antworten)) zeilen.push_back(Schattenzeile(antworten));
    return zeilen;
}

// The clocks whose readings the clock line may show, for the width of the band: Central European
// summer time, and the clocks of the site's zone on the 1st and 15th of every month of the start
// year at the measurement time.
std::vector<TOrtsuhr> Ortsuhren(const TAntworten& antworten, bool aufsFenster) {
    std::vector<TOrtsuhr> uhren = {{MezVersatz + 3600, true}};
    TZeitzone zone;
    std::int32_t jahr = 0;
    if (!FindeZeitzone(antworten[TParam::Zeitzone], zone).empty() || !basis::WandleInteger(antworten[TParam::Jahr], jahr))
        return uhren;
    const long double uhrzeit = Messuhrzeit(antworten, aufsFenster);
    for (std::int32_t monat = 1; monat <= 12; ++monat)
        for (const std::int32_t tag : {1, 15}) uhren.push_back(Ortsuhr(zone, astro::JulDatum({tag, monat, jahr}, uhrzeit)));
    return uhren;
}

const std::vector<std::string> Tasten = {"\"e\": Einzelschritt an/aus", "\"p\": Pause", "\"s\": Bild speichern",
                                         "\"Esc\": neue Eingabe", "\"Strg-C\": Programmende"};
// Named in the key help once the window has a reveal or an overhang; the dialogue tells of the
// key beside the window's questions.
const char* const TasteSchatten = "\"l\": Laibung und Vordach";
const char* const Weiter = " weiter mit beliebigem Tastendruck!";

std::int32_t Anzahl(const std::vector<std::string>& zeilen) { return static_cast<std::int32_t>(zeilen.size()); }

std::int32_t Breitester(const std::vector<std::string>& zeilen) {
    std::int32_t b = 0;
    for (const std::string& z : zeilen) b = std::max(b, TextBreite(z));
    return b;
}

// A text line of the band on a white ground that reaches to the column's end, so that a shorter
// text replaces a longer one whole.
void Zeile(std::int32_t x, std::int32_t y, std::int32_t bis, const std::string& text, std::int32_t farbe) {
    Fuellfarbe(255, Weiss, Weiss);
    Rechteck(x, y - Zeilenhoehe, bis - x, Zeilenhoehe);
    TextAus(x, y, text, farbe);
}

// A line of the band as the lines it takes on a screen breite wide: whole where it fits, else broken
// after a comma, semicolon or colon, or before a " = ", as late as the width allows, each further
// line starting with einzug. A part with no such place stays whole, and the screen cuts it.
std::vector<std::string> Umbrochen(const std::string& zeile, std::int32_t breite, const std::string& einzug) {
    std::vector<std::string> teile;
    std::string rest = zeile;
    while (TextBreite(rest) > breite) {
        std::size_t ende = std::string::npos, weiter = 0;
        // A further line breaks only behind its indent, so that every break shortens the rest.
        for (std::size_t i = teile.empty() ? 1 : einzug.size() + 1; i + 1 < rest.size(); ++i) {
            std::size_t e = std::string::npos, w = 0;
            if (rest.compare(i, 3, " = ") == 0)
                e = i, w = i + 1;
            else if ((rest[i] == ',' || rest[i] == ';' || rest[i] == ':') && rest[i + 1] == ' ')
                e = i + 1, w = i + 2;
            if (e != std::string::npos && TextBreite(rest.substr(0, e)) <= breite) ende = e, weiter = w;
        }
        if (ende == std::string::npos) break;
        teile.push_back(rest.substr(0, ende));
        rest = einzug + rest.substr(weiter);
    }
    teile.push_back(rest);
    return teile;
}

// A column's lines as the band shows them: side by side as they are; one above the other each
// broken to the screen's width, a left line's further lines indented to its value after the label.
std::vector<std::string> Spaltenzeilen(const std::vector<std::string>& zeilen, bool gestapelt, bool links) {
    if (!gestapelt) return zeilen;
    std::vector<std::string> alle;
    for (const std::string& zeile : zeilen) {
        const std::size_t wert = links ? zeile.find(": ") : std::string::npos;
        const std::string einzug(wert == std::string::npos ? 0 : wert + 2, ' ');
        for (std::string& teil : Umbrochen(zeile, MaxX() + 1, einzug)) alle.push_back(std::move(teil));
    }
    return alle;
}

std::int32_t SpaltenEnde(const TTafel& tafel, bool links) {
    return (links && !tafel.Gestapelt) ? tafel.RechteSpalte - Zeichenbreite : MaxX() + 1;
}

// The pixel point of a point of the room frame, through the camera and the world mapping.
TPixelpunkt Bildpunkt(const TSzene& szene, const TVektor& p) {
    long double x, y;
    bool innen;   // points outside the film are drawn outside the picture and clipped
    Abbilden(szene, p, x, y, innen);
    return TPixelpunkt{PixelX(x), PixelY(y)};
}

void Viereck(const std::array<TPixelpunkt, 8>& ecken, int a, int b, int c, int d) {
    const TPixelpunkt punkte[] = {ecken[a], ecken[b], ecken[c], ecken[d]};
    FuellVieleck(4, punkte);
}

// The observed spots' crosses, in magenta: a colour neither the dots, the rays, the pane nor the
// floor have.
void Kreuze(const TZimmerbild& bild) {
    if (bild.Beobachtet.empty()) return;
    Stiftbreite(Skaliert(2));
    const std::int32_t r = Skaliert(4);
    for (const TPixelpunkt& p : bild.Beobachtet) {
        Linie(p.x - r, p.y - r, p.x + r, p.y + r, Magenta);
        Linie(p.x - r, p.y + r, p.x + r, p.y - r, Magenta);
    }
    Stiftbreite(Skaliert(1));
}

// Full intensity, no outline: an Ellipse drawn next is entirely of this colour.
void Fuellung(std::int32_t farbe) { Fuellfarbe(255, farbe, farbe); }

}  // namespace

std::string Uhrzeitzeile(const TAntworten& antworten, bool aufsFenster, const TOrtsuhr& uhr) {
    const long double uhrzeit = Messuhrzeit(antworten, aufsFenster);
    std::string zeile = "Uhrzeit der Messung: " + Uhrzeittext(uhrzeit) + " Uhr MEZ";
    if (uhr.Versatz == MezVersatz) return zeile;
    long double stunden = astro::HhMmZuStunden(uhrzeit) + (uhr.Versatz - MezVersatz) / 3600.0L;
    if (stunden < 0.0L) stunden += 24.0L;
    const long double ort = astro::StundenZuHhMm(stunden);
    const bool mesz = uhr.Sommerzeit && uhr.Versatz == MezVersatz + 3600;
    return zeile + " = " + Uhrzeittext(ort >= 24.0L ? ort - 24.0L : ort) + " Uhr " + (mesz ? "MESZ" : Uhrwort(uhr));
}

void SetzeVieleckfarbe(std::int32_t rot, std::int32_t gruen, std::int32_t blau) {
    Vieleckfarbe = static_cast<TFarbe>(rot + 256 * gruen + 65536 * blau);
    SetzePinselFarbe(Vieleckfarbe);
    VieleckOhneRand = TStiftstil::Unsichtbar;
}

void FuellVieleck(std::int32_t n, const TPixelpunkt* punkte) {
    const TFarbe pinsel = PinselFarbe();
    const TStiftstil stil = StiftStil();
    SetzePinselFarbe(Vieleckfarbe);
    SetzeStiftStil(VieleckOhneRand);
    Vieleck(punkte, n);
    SetzePinselFarbe(pinsel);
    SetzeStiftStil(stil);
}

TTafel PlaneTafel(const TAntworten& antworten, bool aufsFenster) {
    TTafel tafel;
    const std::int32_t W = MaxX(), H = MaxY(), Z = Zeilenhoehe;
    // The key help: as many items on a line as fit, the single-step hint on the line above.
    tafel.Tastenhilfe = {Weiter};
    std::string zeile;
    std::vector<std::string> tasten = Tasten;
    if (MitSchatten(antworten)) tasten.insert(tasten.begin() + 3, TasteSchatten);
    for (const std::string& t : tasten) {
        const std::string laenger = zeile.empty() ? " " + t : zeile + ", " + t;
        if (!zeile.empty() && TextBreite(laenger) > W) {
            tafel.Tastenhilfe.push_back(zeile);
            zeile = " " + t;
        } else {
            zeile = laenger;
        }
    }
    tafel.Tastenhilfe.push_back(zeile);

    // Side by side when the left column ends before the right one starts (at the window's middle
    // as far as it can) and the right one ends on the screen.
    const std::vector<std::string> rechteZeilen = RechteZeilen(antworten, aufsFenster);
    std::int32_t links = 0;
    for (const TOrtsuhr& uhr : Ortsuhren(antworten, aufsFenster))
        links = std::max(links, Breitester(LinkeZeilen(antworten, aufsFenster, uhr)));
    const std::int32_t rechts = Breitester(rechteZeilen);
    tafel.RechteSpalte = std::max(W / 2 + 20, links + 2 * Zeichenbreite);
    tafel.Gestapelt = tafel.RechteSpalte + rechts > W;
    // One above the other, a column takes as many lines as its lines broken to the screen's width,
    // the left one as many as its longest clock line needs.
    tafel.ZeilenLinks = 0;
    for (const TOrtsuhr& uhr : Ortsuhren(antworten, aufsFenster))
        tafel.ZeilenLinks = std::max(tafel.ZeilenLinks, Anzahl(Spaltenzeilen(LinkeZeilen(antworten, aufsFenster, uhr),
                                                                              tafel.Gestapelt, true)));
    tafel.ZeilenRechts = Anzahl(Spaltenzeilen(rechteZeilen, tafel.Gestapelt, false));
    tafel.ZeileLinks = 2 * Z;
    tafel.ZeileRechts = tafel.Gestapelt ? tafel.ZeileLinks + tafel.ZeilenLinks * Z : 2 * Z;
    tafel.ZeileDatum = tafel.Gestapelt ? tafel.ZeileRechts + tafel.ZeilenRechts * Z : 5 * Z;
    tafel.MitSchatten = MitSchatten(antworten);
    tafel.ZeileModus = tafel.ZeileDatum + Z;
    tafel.ZeileMeldung = tafel.ZeileModus + Z;
    const std::int32_t zeichenJeZeile = std::max(1, (W - 2 * Zeichenbreite) / std::max(1, Zeichenbreite));
    tafel.Meldungszeilen = std::clamp(2 * ((Meldungszeichen + zeichenJeZeile - 1) / zeichenJeZeile), 2, 6);
    const std::int32_t band = tafel.ZeileMeldung + (tafel.Meldungszeilen - 1) * Z + Z / 2;

    const std::int32_t oben = static_cast<std::int32_t>(basis::Ganzzahl(basis::Gerundet(H - W * 2.0L / 3.0L)));
    if (oben >= band) {
        tafel.BildLinks = 0, tafel.BildRechts = W, tafel.BildOben = oben, tafel.BildUnten = H;
    } else {
        const std::int32_t hoehe = H - band;
        const std::int32_t breite = static_cast<std::int32_t>(basis::Ganzzahl(basis::Gerundet(hoehe * 1.5L)));
        tafel.BildLinks = (W - breite) / 2, tafel.BildRechts = tafel.BildLinks + breite;
        tafel.BildOben = band, tafel.BildUnten = H;
    }
    return tafel;
}

TZimmerbild ZimmerZeichnen(const TSzene& szene, const TAntworten& antworten) {
    TZimmerbild bild;
    Schrift("Courier", 12, 0);
    LoescheBild();
    // Pens and dots in pixels of a 96 DPI screen, as large to the eye on a denser one.
    Stiftbreite(Skaliert(1));

    const std::int32_t W = MaxX(), H = MaxY();
    // The film's 3 : 2 frame: across the whole width ending at the window's last row, or, where
    // that leaves the band too little room, as high as the room below the band and centred.
    bild.Tafel = PlaneTafel(antworten, szene.Anordnung.AufsFenster);
    // What stands farther out (side walls, a house opposite, a horizon profile) shades where the
    // scene has it: the date line says when it does.
    bild.Tafel.MitSchatten = bild.Tafel.MitSchatten || szene.SeitenwandLinks.Gueltig || szene.SeitenwandRechts.Gueltig ||
                             szene.MitGegenueber || szene.MitHorizont;
    const TTafel& tafel = bild.Tafel;
    Bildbereich(tafel.BildLinks, tafel.BildRechts, tafel.BildOben, tafel.BildUnten);
    Weltfenster(-0.018L, 0.018L, -0.012L, 0.012L);
    const std::int32_t oben = PixelY(0.012L);
    Linie(0, oben, W, oben, Schwarz);

    std::array<TPixelpunkt, 8> ecken;
    for (int i = 0; i < 8; ++i) ecken[i] = Bildpunkt(szene, szene.Ecke[i]);
    SetzeVieleckfarbe(255, 255, 210);
    Viereck(ecken, 4, 5, 6, 7);   // window wall
    Viereck(ecken, 0, 4, 5, 1);   // right wall
    Viereck(ecken, 7, 3, 2, 6);   // left wall
    SetzeVieleckfarbe(200, 200, 200);
    Viereck(ecken, 0, 3, 7, 4);   // floor; ceiling and far wall stay open
    static constexpr int Kanten[12][2] = {{0, 1}, {0, 3}, {0, 4}, {2, 1}, {2, 3}, {2, 6},
                                          {4, 5}, {4, 7}, {6, 5}, {6, 7}, {1, 5}, {3, 7}};
    for (const auto& k : Kanten) Linie(ecken[k[0]].x, ecken[k[0]].y, ecken[k[1]].x, ecken[k[1]].y, Schwarz);

    Stiftbreite(Skaliert(3));
    TPixelpunkt fenster[4];
    for (int i = 0; i < 4; ++i) fenster[i] = Bildpunkt(szene, szene.FensterEcke[i]);
    SetzeVieleckfarbe(200, 200, 255);
    FuellVieleck(4, fenster);
    BewegeZu(fenster[0].x, fenster[0].y);
    for (int i : {1, 2, 3, 0}) LinieZu(fenster[i].x, fenster[i].y, Schwarz);
    Stiftbreite(Skaliert(1));

    // The band above the picture, with every part of the room that reached into it, and the
    // margins beside a centred frame.
    Fuellfarbe(255, Weiss, Weiss);
    Rechteck(0, 0, W + 1, oben);
    if (tafel.BildLinks > 0) {
        Rechteck(0, oben + 1, tafel.BildLinks, H - oben);
        Rechteck(tafel.BildRechts + 1, oben + 1, W - tafel.BildRechts, H - oben);
        Linie(tafel.BildLinks, oben, tafel.BildLinks, H + 1, Schwarz);
        Linie(tafel.BildRechts, oben, tafel.BildRechts, H + 1, Schwarz);
    }

    bool innen;
    Abbilden(szene, szene.Zentrum, bild.ZentrumBildX, bild.ZentrumBildY, innen);
    const TPixelpunkt zentrum{PixelX(bild.ZentrumBildX), PixelY(bild.ZentrumBildY)};
    Fuellfarbe(255, Schwarz, Schwarz);
    Ellipse(zentrum.x, zentrum.y, Skaliert(3), Skaliert(3));
    if (szene.Anordnung.AufsFenster) {
        const TPixelpunkt fuss = Bildpunkt(szene, szene.ZentrumFuss);
        Linie(zentrum.x, zentrum.y, fuss.x, fuss.y, Schwarz);
    }

    ZeichneTastenhilfe(tafel);
    return bild;
}

void InfoZeilen(const TTafel& tafel, const TAntworten& antworten, bool aufsFenster, long double jd, TLaufart lauf) {
    TZeitzone zone;
    FindeZeitzone(antworten[TParam::Zeitzone], zone);
    // Every line the column takes is drawn, an empty one too: a clock line broken in summer leaves
    // no second line behind in winter.
    std::vector<std::string> links = Spaltenzeilen(LinkeZeilen(antworten, aufsFenster, Ortsuhr(zone, jd)), tafel.Gestapelt, true),
                             rechts = Spaltenzeilen(RechteZeilen(antworten, aufsFenster), tafel.Gestapelt, false);
    links.resize(static_cast<std::size_t>(std::max(tafel.ZeilenLinks, Anzahl(links))));
    const std::int32_t rechtsX = tafel.Gestapelt ? 0 : tafel.RechteSpalte;
    for (std::size_t i = 0; i < links.size(); ++i)
        Zeile(0, tafel.ZeileLinks + static_cast<std::int32_t>(i) * Zeilenhoehe, SpaltenEnde(tafel, true), links[i],
              Schwarz);
    for (std::size_t i = 0; i < rechts.size(); ++i)
        Zeile(rechtsX, tafel.ZeileRechts + static_cast<std::int32_t>(i) * Zeilenhoehe, SpaltenEnde(tafel, false),
              rechts[i], Schwarz);
    ZeigeModus(tafel, lauf);
}

void InfoTafel(const TTafel& tafel, const TAntworten& antworten, bool aufsFenster, const TMesstag& tag,
               TLaufart lauf) {
    InfoZeilen(tafel, antworten, aufsFenster, tag.JD, lauf);
    const TDatum& d = tag.Datum;
    const std::string datum = Rechtsbuendig(d.Tag, 2) + "." + Rechtsbuendig(d.Monat, 2) + "." + Rechtsbuendig(d.Jahr, 4);
    TextAus(Zeichenbreite, tafel.ZeileDatum, datum, Blau);
    // Behind the date: what shades this day, or nothing (wiped) on a day in the Sun.
    if (tafel.MitSchatten) {
        const std::string wo = aufsFenster ? "die Scheibe" : "die Marke";
        const std::string schatten =
            tag.Schatten == TSchatten::Keiner ? std::string() : std::string("im Schatten ") + SchattenGenitiv(tag.Schatten);
        const std::int32_t x = Zeichenbreite + TextBreite(datum) + 2 * Zeichenbreite;
        // The reason in full, or where the screen is too narrow for it, what shades the day.
        std::string text = schatten.empty() ? schatten : schatten + ": die Sonne erreicht " + wo + " nicht";
        if (x + TextBreite(text) > MaxX() + 1) text = schatten;
        Zeile(x, tafel.ZeileDatum, MaxX() + 1, text, Rot);
    }
}

void ZeigeModus(const TTafel& tafel, TLaufart lauf) {
    std::string text = lauf == TLaufart::Pause           ? "Pause: weiter mit beliebiger Taste"
                       : lauf == TLaufart::Einzelschritt ? "Einzelschritt: jede Taste zeigt den n\xE4" "chsten Messtag"
                                                         : "Dauerlauf: ein Messtag alle 0,1 Sekunden (\"e\": Einzelschritt)";
    // On a screen too narrow for it the line drops its hint of the key, which the key help names.
    if (Zeichenbreite + TextBreite(text) > MaxX() + 1) text = text.substr(0, text.find(" ("));
    Zeile(Zeichenbreite, tafel.ZeileModus, MaxX() + 1, text, Schwarz);
}

void SchreibeMeldungszeile(const TTafel& tafel, const std::string& text) {
    if (tafel.ZeileMeldung == 0) return;
    const std::int32_t breite = MaxX() - 2 * Zeichenbreite;
    const std::vector<std::string> zeilen =
        basis::Umbruch(text, [breite](const std::string& zeile) { return TextBreite(zeile) <= breite; });
    for (std::int32_t i = 0; i < tafel.Meldungszeilen; ++i) {
        const std::size_t n = static_cast<std::size_t>(i);
        Zeile(Zeichenbreite, tafel.ZeileMeldung + i * Zeilenhoehe, MaxX() + 1, n < zeilen.size() ? zeilen[n] : "", Rot);
    }
}

void ZeichneTastenhilfe(const TTafel& tafel) {
    const std::int32_t H = MaxY();
    const std::int32_t n = static_cast<std::int32_t>(tafel.Tastenhilfe.size());
    for (std::int32_t i = 0; i < n; ++i)
        TextAus(0, H - (n - 1 - i) * Zeilenhoehe, tafel.Tastenhilfe[static_cast<std::size_t>(i)], Hellrot);
}

void ZeichneTag(const TSzene& szene, const TZimmerbild& bild, const TMesstag& tag) {
    const TAnordnung& a = szene.Anordnung;
    const std::int32_t punktfarbe = a.AufsFenster ? Hellrot : Schwarz;
    Fuellung(punktfarbe);
    Stiftbreite(Skaliert(1));
    if (!tag.Gefunden) return;
    const std::int32_t x = PixelX(tag.LichtFilmX), y = PixelY(tag.LichtFilmY);
    if (a.MitStrahlen) {
        if (a.MitSonne) {
            long double hx, hy;
            Himmelsort(szene, tag, hx, hy);
            if (a.AufsFenster) {
                Linie(PixelX(bild.ZentrumBildX), PixelY(bild.ZentrumBildY), PixelX(hx), PixelY(hy), Gelb);
            } else {
                Linie(x, y, PixelX(hx), PixelY(hy), Gelb);
            }
            Fuellung(Gelb);
            Ellipse(PixelX(hx), PixelY(hy), Skaliert(3), Skaliert(3));
        } else {
            Linie(PixelX(bild.ZentrumBildX), PixelY(bild.ZentrumBildY), x, y, Gelb);
        }
    }
    Fuellung(punktfarbe);
    Ellipse(x, y, Skaliert(2), Skaliert(2));
    Kreuze(bild);
}

void ZeichneBeobachtungen(const TSzene& szene, TZimmerbild& bild, const std::vector<TBeobachtung>& beobachtungen) {
    bild.Beobachtet.clear();
    for (const TBeobachtung& b : beobachtungen) {
        const TVektor p = Beobachtungspunkt(szene, b);
        if (!(p.x - szene.Kamera.x > 0.0L)) continue;
        bild.Beobachtet.push_back(Bildpunkt(szene, p));
    }
    Kreuze(bild);
}

void ZeichneBeobachtungenDerAntworten(const TSzene& szene, const TAntworten& antworten, TZimmerbild& bild,
                                      std::string& meldung) {
    std::vector<TBeobachtung> beobachtungen;
    const std::string grund = BeobachtungenDerAntworten(antworten, szene.Anordnung.AufsFenster, beobachtungen);
    if (!grund.empty() && meldung.empty()) {
        meldung = grund;
        SchreibeMeldungszeile(bild.Tafel, meldung);
    }
    ZeichneBeobachtungen(szene, bild, beobachtungen);
}

TZimmerbild ZeichneAnordnung(const TSzene& szene, const TAntworten& antworten, TLaufart lauf, std::string& meldung) {
    TZimmerbild bild = ZimmerZeichnen(szene, antworten);
    // Before the first day: the arrangement and the mode, for the instant of the first day.
    InfoZeilen(bild.Tafel, antworten, szene.Anordnung.AufsFenster, szene.JD + szene.Anordnung.Intervall, lauf);
    bild.Leer = Leerhilfe(szene);
    meldung = Leertext(bild.Leer);
    if (!meldung.empty()) SchreibeMeldungszeile(bild.Tafel, meldung);
    return bild;
}

}  // namespace ausgaben
