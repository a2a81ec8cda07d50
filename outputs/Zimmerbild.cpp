#include "outputs/Zimmerbild.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <tuple>

#include "basis/Numerik.h"
#include "basis/Text.h"
#include "basis/Zahlen.h"
#include "geometry/Vektor.h"
#include "graphics/FensterGraf.h"
#include "graphics/Raster.h"
#include "graphics/Welt.h"
#include "outputs/Zeitzone.h"
#include "room/Format.h"
#include "room/Horizont.h"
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

// Whether the arrangement has what stands farther out before the window: a side wall, a house
// opposite, a horizon profile that rises above the horizontal somewhere (one of zeros hides no
// Sun, and changes nothing).
bool MitDraussen(const TAnordnung& a) {
    return a.SeitenwandLinks > 0.0L || a.SeitenwandRechts > 0.0L || a.GegenueberHoehe > 0.0L ||
           (a.Horizont != nullptr && UeberDerWaagrechten(*a.Horizont));
}

// Whether the arrangement puts anything before the window: a reveal, an overhang, or MitDraussen.
bool MitSchatten(const TAnordnung& a) { return a.Laibung > 0.0L || a.VordachTiefe > 0.0L || MitDraussen(a); }

std::string Meter(long double wert) { return Zahltext(wert) + " m"; }

// The horizon file as the band names it: its name without the folder, Latin-1, cut to zeichen.
std::string Horizontname(const std::string& datei, std::size_t zeichen) {
    const std::string name = std::filesystem::path(datei).filename().string();
    return basis::Gekuerzt(basis::Latin1AusUtf8(name.empty() ? datei : name), zeichen);
}

// What stands before the window as the band names it, "" with nothing: the reveal and the
// overhang, then the side walls (left / right as seen from the room), the house opposite and the
// horizon's file, in the words of the form (TZeilenform).
std::string Schattenzeile(const TAnordnung& a, TZeilenform form) {
    const bool links = a.SeitenwandLinks > 0.0L, rechts = a.SeitenwandRechts > 0.0L;
    const bool haus = a.GegenueberHoehe > 0.0L, horizont = a.Horizont != nullptr && UeberDerWaagrechten(*a.Horizont);
    if (form == TZeilenform::Knapp && MitDraussen(a)) {
        std::string text;
        const auto weiter = [&text](const char* teil) { text += (text.empty() ? "" : ", ") + std::string(teil); };
        if (a.Laibung > 0.0L) weiter("Laibung");
        if (a.VordachTiefe > 0.0L) weiter("Vordach");
        if (links || rechts) weiter(links && rechts ? "Seitenw\xE4nde" : links ? "Seitenwand links" : "Seitenwand rechts");
        if (haus) weiter("Haus");
        if (horizont) weiter("Horizont");
        return text;
    }
    const bool kurz = form != TZeilenform::Lang;
    std::string text;
    if (a.Laibung > 0.0L) text = "Laibung " + Meter(a.Laibung);
    if (a.VordachTiefe > 0.0L)
        text += (text.empty() ? "Vordach " : "; Vordach ") + Zahltext(a.VordachTiefe) + " m tief, " +
                Zahltext(a.VordachAbstand) + " m \xFC" "ber Fenster";
    const auto weiter = [&text](const std::string& teil) { text += (text.empty() ? "" : "; ") + teil; };
    if (links && rechts)
        weiter("Seitenw\xE4nde " + (kurz ? Zahltext(a.SeitenwandLinks) + "/" + Meter(a.SeitenwandRechts)
                                         : Meter(a.SeitenwandLinks) + " / " + Meter(a.SeitenwandRechts)));
    else if (links || rechts)
        weiter(links ? "Seitenwand links " + Meter(a.SeitenwandLinks) : "Seitenwand rechts " + Meter(a.SeitenwandRechts));
    if (haus)
        weiter((kurz ? "Haus " : "Haus gegen\xFC" "ber ") + Meter(a.GegenueberAbstand) + " entfernt, " +
               Meter(a.GegenueberHoehe) + " hoch");
    if (horizont)
        weiter(a.Horizontdatei.empty() ? std::string("Horizont")
                                       : (kurz ? "Horizont " : "Horizont aus ") +
                                             Horizontname(a.Horizontdatei, kurz ? KurzerHorizontname : LangerHorizontname));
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
// Named in the key help once something stands before the window; the dialogue tells of the key
// beside the window's questions. With a reveal or an overhang alone the key help names those two,
// as it always has.
const char* const TasteSchatten = "\"l\": Laibung und Vordach";
const char* const TasteDraussen = "\"l\": was vor dem Fenster steht";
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
    if (MitSchatten(a)) tasten.insert(tasten.begin() + 3, MitDraussen(a) ? TasteDraussen : TasteSchatten);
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

// The information lines' columns in the band, the line of what stands before the window in the
// words of form: side by side when the left column ends before the right one starts (at the
// window's middle as far as it can) and the right one ends on the screen; one above the other, a
// column takes as many lines as its lines broken to the screen's width, the left one as many as
// its longest clock line needs.
void PlaneSpalten(const TZeichenkontext& k, const TAnordnung& a, TZeilenform form, TTafel& tafel) {
    const std::int32_t W = k.MaxX();
    const std::vector<TOrtsuhr> uhren = Ortsuhren(a);
    std::int32_t links = 0;
    for (const TOrtsuhr& uhr : uhren) links = std::max(links, Breitester(k, LinkeBandzeilen(a, uhr)));
    tafel.RechteSpalte = std::max(W / 2 + 20, links + 2 * k.Zeichenbreite);
    tafel.Schattenform = form;
    const std::vector<std::string> rechteZeilen = RechteBandzeilen(a, form);
    tafel.Gestapelt = tafel.RechteSpalte + Breitester(k, rechteZeilen) > W;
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

// A point of the pane's plane: y across the window wall (left positive, as the room frame), z up.
struct TScheibenpunkt {
    long double y = 0.0L, z = 0.0L;
};
using TScheibenvieleck = std::vector<TScheibenpunkt>;

// The pane's rectangle in its plane.
struct TScheibe {
    long double x = 0.0L;              // the plane's x
    long double rechts = 0.0L, links = 0.0L, unten = 0.0L, oben = 0.0L;
};

TScheibe Scheibe(const TSzene& szene) {
    return {szene.FensterEcke[0].x, szene.FensterEcke[2].y, szene.FensterEcke[0].y, szene.FensterEcke[1].z,
            szene.FensterEcke[0].z};
}

// The part of a polygon on one side of a line of the pane's plane (Sutherland-Hodgman, one edge):
// drinnen(p) is the signed distance inside (0 on the line), schnitt the crossing of an edge.
template <typename TDrinnen>
TScheibenvieleck SchneideAn(const TScheibenvieleck& ecken, TDrinnen drinnen) {
    TScheibenvieleck teil;
    for (std::size_t i = 0; i < ecken.size(); ++i) {
        const TScheibenpunkt& a = ecken[i];
        const TScheibenpunkt& b = ecken[(i + 1) % ecken.size()];
        const long double da = drinnen(a), db = drinnen(b);
        if (da >= 0.0L) teil.push_back(a);
        if ((da >= 0.0L) != (db >= 0.0L)) {
            const long double t = da / (da - db);
            teil.push_back({a.y + t * (b.y - a.y), a.z + t * (b.z - a.z)});
        }
    }
    return teil;
}

// The polygon cut to the pane's rectangle: what of it a person sees through the pane.
TScheibenvieleck AufDieScheibe(TScheibenvieleck ecken, const TScheibe& s) {
    ecken = SchneideAn(ecken, [&s](const TScheibenpunkt& p) { return s.links - p.y; });
    ecken = SchneideAn(ecken, [&s](const TScheibenpunkt& p) { return p.y - s.rechts; });
    ecken = SchneideAn(ecken, [&s](const TScheibenpunkt& p) { return s.oben - p.z; });
    ecken = SchneideAn(ecken, [&s](const TScheibenpunkt& p) { return p.z - s.unten; });
    return ecken;
}

// Fills a polygon of the pane's plane where the camera sees it.
void FuellScheibenvieleck(TZeichenkontext& k, const TSzene& szene, const TScheibe& s, TFarbe farbe,
                          const TScheibenvieleck& ecken) {
    if (ecken.size() < 3) return;
    std::vector<TPixelpunkt> punkte;
    for (const TScheibenpunkt& p : ecken) punkte.push_back(Bildpunkt(k, szene, geometrie::Vektor(s.x, p.y, p.z)));
    FuellVieleck(k, farbe, static_cast<std::int32_t>(punkte.size()), punkte.data());
}

// Draws the line through the points of the pane's plane where it lies on the pane, in the colour
// index farbe.
void ScheibenLinie(TZeichenkontext& k, const TSzene& szene, const TScheibe& s, const TScheibenvieleck& linie,
                   std::int32_t farbe) {
    for (std::size_t i = 0; i + 1 < linie.size(); ++i) {
        long double y1 = linie[i].y, z1 = linie[i].z, y2 = linie[i + 1].y, z2 = linie[i + 1].z;
        if (!grafik::SchneideStrecke(y1, z1, y2, z2, s.rechts, s.links, s.unten, s.oben)) continue;
        const TPixelpunkt a = Bildpunkt(k, szene, geometrie::Vektor(s.x, y1, z1));
        const TPixelpunkt b = Bildpunkt(k, szene, geometrie::Vektor(s.x, y2, z2));
        k.Linie(a.x, a.y, b.x, b.y, farbe);
    }
}

// Where a person at the projection centre sees a point outside (q.x beyond the centre's) on the
// pane's plane: the line from the centre to it crosses the plane there.
TScheibenpunkt Durchblick(const TSzene& szene, const TScheibe& s, const TVektor& q) {
    const TVektor& z = szene.Zentrum;
    const long double t = (s.x - z.x) / (q.x - z.x);
    return {z.y + t * (q.y - z.y), z.z + t * (q.z - z.z)};
}

// The same for a direction far away: relativ its azimuth from the room axis (positive towards the
// west, on the right; |relativ| < 90 degrees), hoehe its altitude.
TScheibenpunkt Durchblick(const TSzene& szene, const TScheibe& s, long double relativ, long double hoehe) {
    const TVektor& z = szene.Zentrum;
    const long double d = s.x - z.x;
    return {z.y - d * std::tan(relativ), z.z + d * std::tan(hoehe) / std::cos(relativ)};
}

// The colours of what stands outside, quieter than the dots, rays and crosses drawn over them:
// a muted green for the land below the skyline, a pale sandstone for the house opposite, a
// greyish cream for the side walls; their edges in dark grey.
constexpr TFarbe Horizontfarbe = grafik::RGBFarbe(184, 206, 176), Hausfarbe = grafik::RGBFarbe(216, 200, 186),
                 Seitenwandfarbe = grafik::RGBFarbe(230, 226, 200);

// The skyline as a person at the centre sees it across the pane, left to right: the profile's
// height (Horizonthoehe) at azimuths from a little beyond the pane's left edge to a little beyond
// its right one, at Skylinienschritte even steps, and at each point of the profile (its
// azimuth, also a turn on) the heights just before it, on it and just after it, so that a step of
// the skyline stands upright. Heights are held below the zenith, where the line would leave every
// pane.
constexpr std::int32_t Skylinienschritte = 512;

TScheibenvieleck Skylinie(const TSzene& szene, const TScheibe& s) {
    const TAnordnung& a = szene.Anordnung;
    const THorizont& profil = *a.Horizont;
    const long double d = s.x - szene.Zentrum.x;
    constexpr long double Rand = 0.5L * basis::Grad, Grenze = 89.9L * basis::Grad, Steilste = 89.5L * basis::Grad;
    const long double von = std::max(std::atan((szene.Zentrum.y - s.links) / d) - Rand, -Grenze);
    const long double bis = std::min(std::atan((szene.Zentrum.y - s.rechts) / d) + Rand, Grenze);
    // An azimuth of the room (relative to its axis) as the profile takes it, in (-pi, pi].
    const auto azimut = [&a](long double relativ) {
        long double az = relativ + a.Abweichung;
        while (az > basis::Pi) az -= basis::ZweiPi;
        while (az <= -basis::Pi) az += basis::ZweiPi;
        return az;
    };
    const auto hoehe = [&](long double relativ) { return std::min(Horizonthoehe(profil, azimut(relativ)), Steilste); };
    struct TStelle {
        long double relativ, hoehe;
        int folge;   // before, on, after a point of the profile
    };
    std::vector<TStelle> stellen;
    for (std::int32_t i = 0; i <= Skylinienschritte; ++i) {
        const long double r = von + (bis - von) * i / Skylinienschritte;
        stellen.push_back({r, hoehe(r), 1});
    }
    constexpr long double Daneben = 1e-9L;   // radians: just before and after a point's azimuth
    for (const THorizontpunkt& p : profil)
        for (int runde = -2; runde <= 2; ++runde) {
            const long double r = p.Azimut + runde * basis::ZweiPi - a.Abweichung;
            if (r <= von || r >= bis) continue;
            stellen.push_back({r, hoehe(r - Daneben), 0});
            stellen.push_back({r, hoehe(r), 1});
            stellen.push_back({r, hoehe(r + Daneben), 2});
        }
    std::stable_sort(stellen.begin(), stellen.end(), [](const TStelle& x, const TStelle& y) {
        return x.relativ < y.relativ || (x.relativ == y.relativ && x.folge < y.folge);
    });
    TScheibenvieleck linie;
    for (const TStelle& st : stellen) linie.push_back(Durchblick(szene, s, st.relativ, st.hoehe));
    return linie;
}

// Window mode: what a person at the projection centre sees through the pane of what stands
// outside, drawn on the pane where the camera sees it, farthest first: the land below the skyline
// of a horizon profile, the house opposite below its top edge (its facade is parallel to the pane,
// so the edge is level on it), the side walls beside the opening; the skyline and the house's edge
// as thin lines. A day's dot lies where the same person sees the Sun, so a dot below the skyline
// or the house's edge is one they hide. Draws nothing for what the scene does not have.
void ZeichneDraussen(TZeichenkontext& k, const TSzene& szene) {
    const TAnordnung& a = szene.Anordnung;
    if (!a.AufsFenster || !(szene.MitHorizont || szene.MitGegenueber || szene.SeitenwandLinks.Gueltig ||
                            szene.SeitenwandRechts.Gueltig))
        return;
    const TScheibe s = Scheibe(szene);
    const std::int32_t kante = k.Dunkelgrau;
    if (szene.MitHorizont) {
        const TScheibenvieleck linie = Skylinie(szene, s);
        long double tiefste = s.unten;
        for (const TScheibenpunkt& p : linie) tiefste = std::min(tiefste, p.z);
        TScheibenvieleck land = linie;
        land.push_back({linie.back().y, tiefste - 1.0L});
        land.push_back({linie.front().y, tiefste - 1.0L});
        FuellScheibenvieleck(k, szene, s, Horizontfarbe, AufDieScheibe(land, s));
        ScheibenLinie(k, szene, s, linie, kante);
    }
    if (szene.MitGegenueber) {
        const long double oberkante =
            Durchblick(szene, s, geometrie::Vektor(szene.GegenueberX, 0.0L, szene.GegenueberOben)).z;
        const TScheibenvieleck haus = {{s.links + 1.0L, oberkante}, {s.links + 1.0L, s.unten - 1.0L},
                                       {s.rechts - 1.0L, s.unten - 1.0L}, {s.rechts - 1.0L, oberkante}};
        FuellScheibenvieleck(k, szene, s, Hausfarbe, AufDieScheibe(haus, s));
        ScheibenLinie(k, szene, s, {{s.links, oberkante}, {s.rechts, oberkante}}, kante);
    }
    const long double xA = s.x + a.Laibung;
    for (const auto& [wand, y, tiefe] : {std::tuple{&szene.SeitenwandLinks, s.links, a.SeitenwandLinks},
                                         std::tuple{&szene.SeitenwandRechts, s.rechts, a.SeitenwandRechts}}) {
        if (!wand->Gueltig) continue;
        const TScheibenvieleck flaeche = {
            Durchblick(szene, s, geometrie::Vektor(xA, y, szene.HalbeHoehe)),
            Durchblick(szene, s, geometrie::Vektor(xA + tiefe, y, szene.HalbeHoehe)),
            Durchblick(szene, s, geometrie::Vektor(xA + tiefe, y, -szene.HalbeHoehe)),
            Durchblick(szene, s, geometrie::Vektor(xA, y, -szene.HalbeHoehe))};
        FuellScheibenvieleck(k, szene, s, Seitenwandfarbe, AufDieScheibe(flaeche, s));
    }
}

// The pane, filled, with what a person at the centre sees through it (window mode), and a frame
// three pixels wide (at 96 DPI).
void ZeichneScheibe(TZeichenkontext& k, const TSzene& szene) {
    TPixelpunkt fenster[4];
    for (int i = 0; i < 4; ++i) fenster[i] = Bildpunkt(k, szene, szene.FensterEcke[i]);
    FuellVieleck(k, Scheibenfarbe, 4, fenster);
    ZeichneDraussen(k, szene);
    k.Stiftbreite(k.Skaliert(3));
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

std::vector<std::string> RechteBandzeilen(const TAnordnung& a, TZeilenform form) {
    std::vector<std::string> zeilen;
    if (a.AufsFenster)
        zeilen = {"Projektionszentrum, von der Fensterecke unten links:",
                  Zahltext(a.ZentrumAbstand) + " m ins Zimmer, " + Seitentext(a.ZentrumRechts) + ", " +
                      Zahltext(a.ZentrumHoehe) + " m \xFC" "ber dem Boden"};
    else
        zeilen = {"Marke auf der Scheibe, von der Fensterecke unten links:",
                  Zahltext(a.ZentrumRechts) + " m nach rechts, " + Zahltext(a.ZentrumHoehe) + " m \xFC" "ber der Unterkante"};
    if (MitSchatten(a)) zeilen.push_back(Schattenzeile(a, form));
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
    tafel.MitSchatten = MitSchatten(anordnung);
    // The line of what stands before the window in its longer words where they stand beside the
    // left column, else in the shorter ones; one above the other in the longer words where they
    // take no more lines than the shorter ones, else in the shorter; and in the fewest words where
    // those would leave the picture below the band less room than the key help over it takes.
    // Without side walls, a house or a horizon the three are the same line.
    std::array<TTafel, 3> formen;
    for (const TZeilenform form : {TZeilenform::Lang, TZeilenform::Kurz, TZeilenform::Knapp}) {
        TTafel& t = formen[static_cast<std::size_t>(form)];
        t = tafel;
        PlaneSpalten(k, anordnung, form, t);
        PlaneZeilenUndBild(k, t);
    }
    const TTafel &lang = formen[0], &kurz = formen[1];
    if (!lang.Gestapelt) return lang;
    if (!kurz.Gestapelt) return kurz;
    const TTafel& gestapelt = lang.ZeilenRechts <= kurz.ZeilenRechts ? lang : kurz;
    if (gestapelt.BildUnten - gestapelt.BildOben >= Anzahl(gestapelt.Tastenhilfe) * k.Zeilenhoehe) return gestapelt;
    return formen[2];
}

TZimmerbild ZimmerZeichnen(TZeichenkontext& k, const TSzene& szene) {
    TZimmerbild bild;
    k.Schrift("Courier", 12, 0);
    k.LoescheBild();
    // Pens and dots in pixels of a 96 DPI screen, as large to the eye on a denser one.
    k.Stiftbreite(k.Skaliert(1));

    bild.Tafel = PlaneTafel(k, szene.Anordnung);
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
                             rechts = Spaltenzeilen(k, RechteBandzeilen(anordnung, tafel.Schattenform),
                                                    tafel.Gestapelt, false);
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
