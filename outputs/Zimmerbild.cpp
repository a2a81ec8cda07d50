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

namespace {

// The degree sign behind an angle.
std::string Grad() { return std::string(1, geometrie::GradZeichen); }

// Whether the arrangement puts a reveal or an overhang before the window.
bool MitSchatten(const TAnordnung& a) { return a.Laibung > 0.0L || a.VordachTiefe > 0.0L; }

// The reveal and the overhang as the band names them, "" with neither.
std::string Schattenzeile(const TAnordnung& a) {
    std::string text;
    if (a.Laibung > 0.0L) text = "Laibung " + Zahltext(a.Laibung) + " m";
    if (a.VordachTiefe > 0.0L)
        text += (text.empty() ? "Vordach " : "; Vordach ") + Zahltext(a.VordachTiefe) + " m tief, " +
                Zahltext(a.VordachAbstand) + " m \xFC" "ber Fenster";
    return text;
}

// The clocks whose readings the clock line may show, for the width of the band: Central European
// summer time, and the clocks of the site's zone on the 1st and 15th of every month of the start
// year at the measurement time.
std::vector<TOrtsuhr> Ortsuhren(const TAnordnung& a) {
    std::vector<TOrtsuhr> uhren = {{MezVersatz + 3600, true}};
    TZeitzone zone;
    if (!FindeZeitzone(a.Zeitzone, zone).empty()) return uhren;
    for (std::int32_t monat = 1; monat <= 12; ++monat)
        for (const std::int32_t tag : {1, 15})
            uhren.push_back(Ortsuhr(zone, astro::JulDatum({tag, monat, a.Start.Jahr}, a.Uhrzeit)));
    return uhren;
}

constexpr const char* Tasten[] = {"\"e\": Einzelschritt an/aus", "\"p\": Pause", "\"s\": Bild speichern",
                                  "\"Esc\": neue Eingabe", "\"Strg-C\": Programmende"};
// Named in the key help once the window has a reveal or an overhang; the dialogue tells of the
// key beside the window's questions.
const char* const TasteSchatten = "\"l\": Laibung und Vordach";
const char* const Weiter = " weiter mit beliebigem Tastendruck!";

std::int32_t Anzahl(const std::vector<std::string>& zeilen) { return static_cast<std::int32_t>(zeilen.size()); }

std::int32_t Breitester(const TZeichenkontext& k, const std::vector<std::string>& zeilen) {
    std::int32_t b = 0;
    for (const std::string& z : zeilen) b = std::max(b, k.TextBreite(z));
    return b;
}

// A text line of the band on a white ground that reaches to the column's end, so that a shorter
// text replaces a longer one whole.
void Zeile(TZeichenkontext& k, std::int32_t x, std::int32_t y, std::int32_t bis, const std::string& text,
           std::int32_t farbe) {
    k.Fuellfarbe(255, k.Weiss, k.Weiss);
    k.Rechteck(x, y - k.Zeilenhoehe, bis - x, k.Zeilenhoehe);
    k.TextAus(x, y, text, farbe);
}

// A line of the band as the lines it takes on a screen breite wide: whole where it fits, else broken
// after a comma, semicolon or colon, or before a " = ", as late as the width allows, each further
// line starting with einzug. A part with no such place stays whole, and the screen cuts it.
std::vector<std::string> Umbrochen(const TZeichenkontext& k, const std::string& zeile, std::int32_t breite,
                                   const std::string& einzug) {
    std::vector<std::string> teile;
    std::string rest = zeile;
    while (k.TextBreite(rest) > breite) {
        std::size_t ende = std::string::npos, weiter = 0;
        // A further line breaks only behind its indent, so that every break shortens the rest.
        for (std::size_t i = teile.empty() ? 1 : einzug.size() + 1; i + 1 < rest.size(); ++i) {
            std::size_t e = std::string::npos, w = 0;
            if (rest.compare(i, 3, " = ") == 0)
                e = i, w = i + 1;
            else if ((rest[i] == ',' || rest[i] == ';' || rest[i] == ':') && rest[i + 1] == ' ')
                e = i + 1, w = i + 2;
            if (e != std::string::npos && k.TextBreite(rest.substr(0, e)) <= breite) ende = e, weiter = w;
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
std::vector<std::string> Spaltenzeilen(const TZeichenkontext& k, const std::vector<std::string>& zeilen, bool gestapelt,
                                       bool links) {
    if (!gestapelt) return zeilen;
    std::vector<std::string> alle;
    for (const std::string& zeile : zeilen) {
        const std::size_t wert = links ? zeile.find(": ") : std::string::npos;
        const std::string einzug(wert == std::string::npos ? 0 : wert + 2, ' ');
        for (std::string& teil : Umbrochen(k, zeile, k.MaxX() + 1, einzug)) alle.push_back(std::move(teil));
    }
    return alle;
}

std::int32_t SpaltenEnde(const TZeichenkontext& k, const TTafel& tafel, bool links) {
    return (links && !tafel.Gestapelt) ? tafel.RechteSpalte - k.Zeichenbreite : k.MaxX() + 1;
}

// The pixel point of a point of the room frame, through the camera and the world mapping.
TPixelpunkt Bildpunkt(const TZeichenkontext& k, const TSzene& szene, const TVektor& p) {
    long double x, y;
    bool innen;   // points outside the film are drawn outside the picture and clipped
    Abbilden(szene, p, x, y, innen);
    return TPixelpunkt{k.PixelX(x), k.PixelY(y)};
}

// Fills the polygon through n pixel points with the colour farbe (a colour value) and no outline;
// the surface's brush colour and pen style are as before afterwards.
void FuellVieleck(TZeichenkontext& k, TFarbe farbe, std::int32_t n, const TPixelpunkt* punkte) {
    const TFarbe pinsel = k.PinselFarbe();
    const TStiftstil stil = k.StiftStil();
    k.SetzePinselFarbe(farbe);
    k.SetzeStiftStil(TStiftstil::Unsichtbar);
    k.Vieleck(punkte, n);
    k.SetzePinselFarbe(pinsel);
    k.SetzeStiftStil(stil);
}

void Viereck(TZeichenkontext& k, TFarbe farbe, const std::array<TPixelpunkt, 8>& ecken, int a, int b, int c, int d) {
    const TPixelpunkt punkte[] = {ecken[a], ecken[b], ecken[c], ecken[d]};
    FuellVieleck(k, farbe, 4, punkte);
}

// The observed spots' crosses, in magenta: a colour neither the dots, the rays, the pane nor the
// floor have.
void Kreuze(TZeichenkontext& k, const TZimmerbild& bild) {
    if (bild.Beobachtet.empty()) return;
    k.Stiftbreite(k.Skaliert(2));
    const std::int32_t r = k.Skaliert(4);
    for (const TPixelpunkt& p : bild.Beobachtet) {
        k.Linie(p.x - r, p.y - r, p.x + r, p.y + r, k.Magenta);
        k.Linie(p.x - r, p.y + r, p.x + r, p.y - r, k.Magenta);
    }
    k.Stiftbreite(k.Skaliert(1));
}

// Full intensity, no outline: an Ellipse drawn next is entirely of this colour.
void Fuellung(TZeichenkontext& k, std::int32_t farbe) { k.Fuellfarbe(255, farbe, farbe); }

// The colours of the room picture's surfaces (colour values).
constexpr TFarbe Wandfarbe = grafik::RGBFarbe(255, 255, 210), Bodenfarbe = grafik::RGBFarbe(200, 200, 200),
                 Scheibenfarbe = grafik::RGBFarbe(200, 200, 255);

// The key help: as many items on a line as fit the width W, the single-step hint on the line above.
std::vector<std::string> Tastenhilfe(const TZeichenkontext& k, const TAnordnung& a, std::int32_t W) {
    std::vector<std::string> hilfe = {Weiter};
    std::string zeile;
    std::vector<std::string> tasten(std::begin(Tasten), std::end(Tasten));
    if (MitSchatten(a)) tasten.insert(tasten.begin() + 3, TasteSchatten);
    for (const std::string& t : tasten) {
        const std::string laenger = zeile.empty() ? " " + t : zeile + ", " + t;
        if (!zeile.empty() && k.TextBreite(laenger) > W) {
            hilfe.push_back(zeile);
            zeile = " " + t;
        } else {
            zeile = laenger;
        }
    }
    hilfe.push_back(zeile);
    return hilfe;
}

// The information lines' columns in the band: side by side when the left column ends before the
// right one starts (at the window's middle as far as it can) and the right one ends on the
// screen; one above the other, a column takes as many lines as its lines broken to the screen's
// width, the left one as many as its longest clock line needs.
void PlaneSpalten(const TZeichenkontext& k, const TAnordnung& a, TTafel& tafel) {
    const std::int32_t W = k.MaxX();
    const std::vector<std::string> rechteZeilen = RechteBandzeilen(a);
    const std::vector<TOrtsuhr> uhren = Ortsuhren(a);
    std::int32_t links = 0;
    for (const TOrtsuhr& uhr : uhren) links = std::max(links, Breitester(k, LinkeBandzeilen(a, uhr)));
    const std::int32_t rechts = Breitester(k, rechteZeilen);
    tafel.RechteSpalte = std::max(W / 2 + 20, links + 2 * k.Zeichenbreite);
    tafel.Gestapelt = tafel.RechteSpalte + rechts > W;
    tafel.ZeilenLinks = 0;
    for (const TOrtsuhr& uhr : uhren)
        tafel.ZeilenLinks = std::max(tafel.ZeilenLinks, Anzahl(Spaltenzeilen(k, LinkeBandzeilen(a, uhr), tafel.Gestapelt, true)));
    tafel.ZeilenRechts = Anzahl(Spaltenzeilen(k, rechteZeilen, tafel.Gestapelt, false));
}

// The rows of the band below the columns (date, mode, the message's lines), and the film's frame
// below the band: across the whole width ending at the last row, or, where that leaves the band
// too little room, as high as the room below the band and centred.
void PlaneZeilenUndBild(const TZeichenkontext& k, TTafel& tafel) {
    const std::int32_t W = k.MaxX(), H = k.MaxY(), Z = k.Zeilenhoehe;
    tafel.ZeileLinks = 2 * Z;
    tafel.ZeileRechts = tafel.Gestapelt ? tafel.ZeileLinks + tafel.ZeilenLinks * Z : 2 * Z;
    tafel.ZeileDatum = tafel.Gestapelt ? tafel.ZeileRechts + tafel.ZeilenRechts * Z : 5 * Z;
    tafel.ZeileModus = tafel.ZeileDatum + Z;
    tafel.ZeileMeldung = tafel.ZeileModus + Z;
    const std::int32_t zeichenJeZeile = std::max(1, (W - 2 * k.Zeichenbreite) / std::max(1, k.Zeichenbreite));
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
}

// The room's walls and floor, filled, with their edges; ceiling and far wall stay open.
void ZeichneWaende(TZeichenkontext& k, const TSzene& szene) {
    std::array<TPixelpunkt, 8> ecken;
    for (int i = 0; i < 8; ++i) ecken[i] = Bildpunkt(k, szene, szene.Ecke[i]);
    Viereck(k, Wandfarbe, ecken, 4, 5, 6, 7);   // window wall
    Viereck(k, Wandfarbe, ecken, 0, 4, 5, 1);   // right wall
    Viereck(k, Wandfarbe, ecken, 7, 3, 2, 6);   // left wall
    Viereck(k, Bodenfarbe, ecken, 0, 3, 7, 4);  // floor
    static constexpr int Kanten[12][2] = {{0, 1}, {0, 3}, {0, 4}, {2, 1}, {2, 3}, {2, 6},
                                          {4, 5}, {4, 7}, {6, 5}, {6, 7}, {1, 5}, {3, 7}};
    for (const auto& kante : Kanten)
        k.Linie(ecken[kante[0]].x, ecken[kante[0]].y, ecken[kante[1]].x, ecken[kante[1]].y, k.Schwarz);
}

// The pane, filled, with a frame three pixels wide (at 96 DPI).
void ZeichneScheibe(TZeichenkontext& k, const TSzene& szene) {
    k.Stiftbreite(k.Skaliert(3));
    TPixelpunkt fenster[4];
    for (int i = 0; i < 4; ++i) fenster[i] = Bildpunkt(k, szene, szene.FensterEcke[i]);
    FuellVieleck(k, Scheibenfarbe, 4, fenster);
    k.BewegeZu(fenster[0].x, fenster[0].y);
    for (int i : {1, 2, 3, 0}) k.LinieZu(fenster[i].x, fenster[i].y, k.Schwarz);
    k.Stiftbreite(k.Skaliert(1));
}

// The band above the picture white again, with every part of the room that reached into it, and
// the margins beside a centred frame, with the frame's sides; oben is the frame's top row.
void ZeichneBandUndRaender(TZeichenkontext& k, const TTafel& tafel, std::int32_t oben) {
    const std::int32_t W = k.MaxX(), H = k.MaxY();
    k.Fuellfarbe(255, k.Weiss, k.Weiss);
    k.Rechteck(0, 0, W + 1, oben);
    if (tafel.BildLinks > 0) {
        k.Rechteck(0, oben + 1, tafel.BildLinks, H - oben);
        k.Rechteck(tafel.BildRechts + 1, oben + 1, W - tafel.BildRechts, H - oben);
        k.Linie(tafel.BildLinks, oben, tafel.BildLinks, H + 1, k.Schwarz);
        k.Linie(tafel.BildRechts, oben, tafel.BildRechts, H + 1, k.Schwarz);
    }
}

// The projection centre (a black dot) and, in window mode, its foot line down to the floor;
// where the centre lies on the film is kept in bild for the rays.
void ZeichneZentrum(TZeichenkontext& k, const TSzene& szene, TZimmerbild& bild) {
    bool innen;
    Abbilden(szene, szene.Zentrum, bild.ZentrumBildX, bild.ZentrumBildY, innen);
    const TPixelpunkt zentrum{k.PixelX(bild.ZentrumBildX), k.PixelY(bild.ZentrumBildY)};
    k.Fuellfarbe(255, k.Schwarz, k.Schwarz);
    k.Ellipse(zentrum.x, zentrum.y, k.Skaliert(3), k.Skaliert(3));
    if (szene.Anordnung.AufsFenster) {
        const TPixelpunkt fuss = Bildpunkt(k, szene, szene.ZentrumFuss);
        k.Linie(zentrum.x, zentrum.y, fuss.x, fuss.y, k.Schwarz);
    }
}

}  // namespace

long double GradWieGegeben(long double bogen) {
    const long double grad = basis::BogenZuGrad(bogen);
    if (!(std::fabs(grad) < 1e4L)) return grad;
    long double zehntel = 1.0L;   // 10^stellen, exact in long double
    for (int stellen = 0; stellen <= 15; ++stellen, zehntel *= 10.0L) {
        const long double kandidat = std::nearbyint(grad * zehntel) / zehntel;
        if (basis::GradZuBogen(kandidat) == bogen) return kandidat;
    }
    return grad;
}

std::vector<std::string> LinkeBandzeilen(const TAnordnung& a, const TOrtsuhr& uhr) {
    const long double breite = GradWieGegeben(a.GeoBreite), laenge = GradWieGegeben(a.GeoLaenge);
    const std::string ort = Zahltext(std::fabs(breite)) + Grad() + (breite < 0.0L ? " S, " : " N, ") +
                            Zahltext(std::fabs(laenge)) + Grad() + (laenge < 0.0L ? " W" : " O");
    const std::string achse = Achsentext(GradWieGegeben(a.Abweichung));
    // Labels right-aligned, so that the colons line up.
    return {"  Geografische Lage: " + ort, "        Zimmerachse: " + achse, Uhrzeitzeile(a, uhr)};
}

std::vector<std::string> RechteBandzeilen(const TAnordnung& a) {
    std::vector<std::string> zeilen;
    if (a.AufsFenster)
        zeilen = {"Projektionszentrum, von der Fensterecke unten links:",
                  Zahltext(a.ZentrumAbstand) + " m ins Zimmer, " + Seitentext(a.ZentrumRechts) + ", " +
                      Zahltext(a.ZentrumHoehe) + " m \xFC" "ber dem Boden"};
    else
        zeilen = {"Marke auf der Scheibe, von der Fensterecke unten links:",
                  Zahltext(a.ZentrumRechts) + " m nach rechts, " + Zahltext(a.ZentrumHoehe) + " m \xFC" "ber der Unterkante"};
    if (MitSchatten(a)) zeilen.push_back(Schattenzeile(a));
    return zeilen;
}

std::string Uhrzeitzeile(const TAnordnung& anordnung, const TOrtsuhr& uhr) {
    const long double uhrzeit = anordnung.Uhrzeit;
    std::string zeile = "Uhrzeit der Messung: " + Uhrzeittext(uhrzeit) + " Uhr MEZ";
    if (uhr.Versatz == MezVersatz) return zeile;
    long double stunden = astro::HhMmZuStunden(uhrzeit) + (uhr.Versatz - MezVersatz) / 3600.0L;
    if (stunden < 0.0L) stunden += 24.0L;
    const long double ort = astro::StundenZuHhMm(stunden);
    const bool mesz = uhr.Sommerzeit && uhr.Versatz == MezVersatz + 3600;
    return zeile + " = " + Uhrzeittext(ort >= 24.0L ? ort - 24.0L : ort) + " Uhr " + (mesz ? "MESZ" : Uhrwort(uhr));
}

TTafel PlaneTafel(const TZeichenkontext& k, const TAnordnung& anordnung) {
    TTafel tafel;
    tafel.Tastenhilfe = Tastenhilfe(k, anordnung, k.MaxX());
    PlaneSpalten(k, anordnung, tafel);
    tafel.MitSchatten = MitSchatten(anordnung);
    PlaneZeilenUndBild(k, tafel);
    return tafel;
}

TZimmerbild ZimmerZeichnen(TZeichenkontext& k, const TSzene& szene) {
    TZimmerbild bild;
    k.Schrift("Courier", 12, 0);
    k.LoescheBild();
    // Pens and dots in pixels of a 96 DPI screen, as large to the eye on a denser one.
    k.Stiftbreite(k.Skaliert(1));

    bild.Tafel = PlaneTafel(k, szene.Anordnung);
    // What stands farther out (side walls, a house opposite, a horizon profile) shades where the
    // scene has it: the date line says when it does.
    bild.Tafel.MitSchatten = bild.Tafel.MitSchatten || szene.SeitenwandLinks.Gueltig || szene.SeitenwandRechts.Gueltig ||
                             szene.MitGegenueber || szene.MitHorizont;
    const TTafel& tafel = bild.Tafel;
    k.Bildbereich(tafel.BildLinks, tafel.BildRechts, tafel.BildOben, tafel.BildUnten);
    k.Weltfenster(-0.018L, 0.018L, -0.012L, 0.012L);
    const std::int32_t oben = k.PixelY(0.012L);
    k.Linie(0, oben, k.MaxX(), oben, k.Schwarz);

    ZeichneWaende(k, szene);
    ZeichneScheibe(k, szene);
    ZeichneBandUndRaender(k, tafel, oben);
    ZeichneZentrum(k, szene, bild);
    ZeichneTastenhilfe(k, tafel);
    return bild;
}

void InfoZeilen(TZeichenkontext& k, const TTafel& tafel, const TAnordnung& anordnung, long double jd, TLaufart lauf) {
    TZeitzone zone;
    FindeZeitzone(anordnung.Zeitzone, zone);
    // Every line the column takes is drawn, an empty one too: a clock line broken in summer leaves
    // no second line behind in winter.
    std::vector<std::string> links = Spaltenzeilen(k, LinkeBandzeilen(anordnung, Ortsuhr(zone, jd)), tafel.Gestapelt, true),
                             rechts = Spaltenzeilen(k, RechteBandzeilen(anordnung), tafel.Gestapelt, false);
    links.resize(static_cast<std::size_t>(std::max(tafel.ZeilenLinks, Anzahl(links))));
    const std::int32_t rechtsX = tafel.Gestapelt ? 0 : tafel.RechteSpalte;
    for (std::size_t i = 0; i < links.size(); ++i)
        Zeile(k, 0, tafel.ZeileLinks + static_cast<std::int32_t>(i) * k.Zeilenhoehe, SpaltenEnde(k, tafel, true),
              links[i], k.Schwarz);
    for (std::size_t i = 0; i < rechts.size(); ++i)
        Zeile(k, rechtsX, tafel.ZeileRechts + static_cast<std::int32_t>(i) * k.Zeilenhoehe, SpaltenEnde(k, tafel, false),
              rechts[i], k.Schwarz);
    ZeigeModus(k, tafel, lauf);
}

void InfoTafel(TZeichenkontext& k, const TTafel& tafel, const TAnordnung& anordnung, const TMesstag& tag,
               TLaufart lauf) {
    InfoZeilen(k, tafel, anordnung, tag.JD, lauf);
    const TDatum& d = tag.Datum;
    const std::string datum = Rechtsbuendig(d.Tag, 2) + "." + Rechtsbuendig(d.Monat, 2) + "." + Rechtsbuendig(d.Jahr, 4);
    k.TextAus(k.Zeichenbreite, tafel.ZeileDatum, datum, k.Blau);
    // Behind the date: what shades this day, or nothing (wiped) on a day in the Sun.
    if (tafel.MitSchatten) {
        const std::string wo = anordnung.AufsFenster ? "die Scheibe" : "die Marke";
        const std::string schatten =
            tag.Schatten == TSchatten::Keiner ? std::string() : std::string("im Schatten ") + SchattenGenitiv(tag.Schatten);
        const std::int32_t x = k.Zeichenbreite + k.TextBreite(datum) + 2 * k.Zeichenbreite;
        // The reason in full, or where the screen is too narrow for it, what shades the day.
        std::string text = schatten.empty() ? schatten : schatten + ": die Sonne erreicht " + wo + " nicht";
        if (x + k.TextBreite(text) > k.MaxX() + 1) text = schatten;
        Zeile(k, x, tafel.ZeileDatum, k.MaxX() + 1, text, k.Rot);
    }
}

void ZeigeModus(TZeichenkontext& k, const TTafel& tafel, TLaufart lauf) {
    std::string text = lauf == TLaufart::Pause           ? "Pause: weiter mit beliebiger Taste"
                       : lauf == TLaufart::Einzelschritt ? "Einzelschritt: jede Taste zeigt den n\xE4" "chsten Messtag"
                                                         : "Dauerlauf: ein Messtag alle 0,1 Sekunden (\"e\": Einzelschritt)";
    // On a screen too narrow for it the line drops its hint of the key, which the key help names.
    if (k.Zeichenbreite + k.TextBreite(text) > k.MaxX() + 1) text = text.substr(0, text.find(" ("));
    Zeile(k, k.Zeichenbreite, tafel.ZeileModus, k.MaxX() + 1, text, k.Schwarz);
}

void SchreibeMeldungszeile(TZeichenkontext& k, const TTafel& tafel, const std::string& text) {
    if (tafel.ZeileMeldung == 0) return;
    const std::int32_t breite = k.MaxX() - 2 * k.Zeichenbreite;
    const std::vector<std::string> zeilen =
        basis::Umbruch(text, [&k, breite](const std::string& zeile) { return k.TextBreite(zeile) <= breite; });
    for (std::int32_t i = 0; i < tafel.Meldungszeilen; ++i) {
        const std::size_t n = static_cast<std::size_t>(i);
        Zeile(k, k.Zeichenbreite, tafel.ZeileMeldung + i * k.Zeilenhoehe, k.MaxX() + 1, n < zeilen.size() ? zeilen[n] : "",
              k.Rot);
    }
}

void ZeichneTastenhilfe(TZeichenkontext& k, const TTafel& tafel) {
    const std::int32_t H = k.MaxY();
    const std::int32_t n = static_cast<std::int32_t>(tafel.Tastenhilfe.size());
    for (std::int32_t i = 0; i < n; ++i)
        k.TextAus(0, H - (n - 1 - i) * k.Zeilenhoehe, tafel.Tastenhilfe[static_cast<std::size_t>(i)], k.Hellrot);
}

void ZeichneTag(TZeichenkontext& k, const TSzene& szene, const TZimmerbild& bild, const TMesstag& tag) {
    const TAnordnung& a = szene.Anordnung;
    const std::int32_t punktfarbe = a.AufsFenster ? k.Hellrot : k.Schwarz;
    Fuellung(k, punktfarbe);
    k.Stiftbreite(k.Skaliert(1));
    if (!tag.Gefunden) return;
    const std::int32_t x = k.PixelX(tag.LichtFilmX), y = k.PixelY(tag.LichtFilmY);
    if (a.MitStrahlen) {
        if (a.MitSonne) {
            long double hx, hy;
            Himmelsort(szene, tag, hx, hy);
            if (a.AufsFenster) {
                k.Linie(k.PixelX(bild.ZentrumBildX), k.PixelY(bild.ZentrumBildY), k.PixelX(hx), k.PixelY(hy), k.Gelb);
            } else {
                k.Linie(x, y, k.PixelX(hx), k.PixelY(hy), k.Gelb);
            }
            Fuellung(k, k.Gelb);
            k.Ellipse(k.PixelX(hx), k.PixelY(hy), k.Skaliert(3), k.Skaliert(3));
        } else {
            k.Linie(k.PixelX(bild.ZentrumBildX), k.PixelY(bild.ZentrumBildY), x, y, k.Gelb);
        }
    }
    Fuellung(k, punktfarbe);
    k.Ellipse(x, y, k.Skaliert(2), k.Skaliert(2));
    Kreuze(k, bild);
}

void ZeichneBeobachtungen(TZeichenkontext& k, const TSzene& szene, TZimmerbild& bild,
                          const std::vector<TBeobachtung>& beobachtungen) {
    bild.Beobachtet.clear();
    for (const TBeobachtung& b : beobachtungen) {
        const TVektor p = Beobachtungspunkt(szene, b);
        if (!(p.x - szene.Kamera.x > 0.0L)) continue;
        bild.Beobachtet.push_back(Bildpunkt(k, szene, p));
    }
    Kreuze(k, bild);
}

void ZeichneBeobachtungenDerAntworten(TZeichenkontext& k, const TSzene& szene, const TAntworten& antworten,
                                      TZimmerbild& bild, std::string& meldung) {
    std::vector<TBeobachtung> beobachtungen;
    const std::string grund = BeobachtungenDerAntworten(antworten, szene.Anordnung.AufsFenster, beobachtungen);
    if (!grund.empty() && meldung.empty()) {
        meldung = grund;
        SchreibeMeldungszeile(k, bild.Tafel, meldung);
    }
    ZeichneBeobachtungen(k, szene, bild, beobachtungen);
}

TZimmerbild ZeichneAnordnung(TZeichenkontext& k, const TSzene& szene, TLaufart lauf, std::string& meldung) {
    TZimmerbild bild = ZimmerZeichnen(k, szene);
    // Before the first day: the arrangement and the mode, for the instant of the first day.
    InfoZeilen(k, bild.Tafel, szene.Anordnung, szene.JD + szene.Anordnung.Intervall, lauf);
    bild.Leer = Leerhilfe(szene);
    meldung = Leertext(bild.Leer);
    if (!meldung.empty()) SchreibeMeldungszeile(k, bild.Tafel, meldung);
    return bild;
}

}  // namespace ausgaben
