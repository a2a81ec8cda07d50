#pragma once
// The graphics kernel: one global graphics state and the primitives that draw with it on the main
// window's backing image. Colours are indices into Farbtabelle; coordinates are pixels of the
// client area, origin top left, y downwards. Fills exclude their right and bottom edges, a line
// excludes its end point. Antialiasing is off everywhere, so every colour drawn reads back
// exactly. No primitive reports an error or checks its arguments; drawing outside the window is
// clipped. Before the main window exists the primitives draw nothing.

#include <array>
#include <cstdint>
#include <string>

#include "basis/Plattform.h"   // Heute

namespace grafik {

// A colour value: red + 256 * green + 65536 * blue, 8 bits per channel.
using TFarbe = std::uint32_t;

constexpr TFarbe RGBFarbe(std::uint32_t rot, std::uint32_t gruen, std::uint32_t blau) {
    return rot + 256 * gruen + 65536 * blau;
}
constexpr std::uint32_t Rotanteil(TFarbe f) { return f & 0xFF; }
constexpr std::uint32_t Gruenanteil(TFarbe f) { return (f >> 8) & 0xFF; }
constexpr std::uint32_t Blauanteil(TFarbe f) { return (f >> 16) & 0xFF; }

// The 257 entries of the colour table, indexable from -1 to 255. Entry -1 stands for "no colour"
// and is never drawn with.
struct TFarbtabelle {
    std::array<TFarbe, 257> Eintrag{};
    TFarbe& operator[](std::int32_t i) { return Eintrag[static_cast<std::size_t>(i + 1)]; }
    const TFarbe& operator[](std::int32_t i) const { return Eintrag[static_cast<std::size_t>(i + 1)]; }
};

// ---- The graphics state (one instance, shared by all modules) ----
extern std::int32_t Bildschirmbreite, Bildschirmhoehe;   // screen size in pixels, set at window creation
extern std::int32_t Zeilenhoehe;     // height of "T" in the current font (pixels): the line step
extern std::int32_t Zeichenbreite;   // width of "T" in the current font (pixels): left margin of lines
extern bool Farbmodus;               // true colour, false monochrome (set before window creation)
extern TFarbtabelle Farbtabelle;
// Indices into Farbtabelle; all 0 until StandardPalette gives them 0 ... 15.
extern std::int32_t Schwarz, Blau, Gruen, Cyan, Rot, Magenta, Braun, Hellgrau, Dunkelgrau, Hellblau,
    Hellgruen, Hellcyan, Hellrot, Hellmagenta, Gelb, Weiss;
extern std::uint8_t HAusrichtung;    // 0: x is the text's left edge, 1 its centre, 2 its right edge
extern std::uint8_t VAusrichtung;    // 0: y is the text's bottom edge, 1 its centre, 2 its top edge
extern std::int32_t Texthintergrund; // colour index of the box behind text, -1 for none
extern TFarbe Fuellfarbwert;         // current fill colour (a colour value, not an index)
extern bool MitRand;                 // Rechteck draws its outline in Randfarbe
extern std::int32_t Randfarbe;       // colour index of the outlines of Rechteck and Ellipse
extern std::int32_t SchreibX, SchreibY;   // text cursor in pixels
extern std::string Statustext;       // shown in the window title behind the program name

// Sets every field above to its start-up value (all black table, alignment 0/0, white fill,
// outline on in colour 0, empty status, screen size and cursor 0). The surface's own pen, brush
// and font are reset to a 1-pixel solid black pen, a white brush and the window font.
void GrafikVoreinstellung();

// ---- Primitives ----

// Fills the whole window with its background colour (white) and empties Statustext. The text
// cursor and Farbtabelle stay as they are.
void LoescheBild();

// Largest valid x and y of the main window's client area (width - 1, height - 1); -1 without window.
std::int32_t MaxX();
std::int32_t MaxY();

// Sets the pen colour to Farbtabelle[farbe] and draws the line from (x1, y1) to (x2, y2) with the
// current pen width, the end point excluded. The pen colour stays at that colour. Any 32-bit
// coordinates are allowed (points far outside are clipped without changing the visible pixels).
void Linie(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, std::int32_t farbe);

// Sets HAusrichtung and VAusrichtung (each 0, 1 or 2).
void TextAusrichtung(std::uint8_t horizontal, std::uint8_t vertikal);

// Sets Texthintergrund (a colour index, -1 for no box behind text).
void TextHintergrund(std::int32_t farbe);

// Draws text (Latin-1) in the current font and colour Farbtabelle[farbe], placed by the
// alignment: with w, h the text's width and height, its left edge is x, x - w div 2 or x - w and
// its top edge y - h, y - h div 2 or y. A box of w by h in Farbtabelle[Texthintergrund] lies
// behind it unless Texthintergrund is -1. The font colour stays at that colour.
void TextAus(std::int32_t x, std::int32_t y, const std::string& text, std::int32_t farbe);

// Sets the fill colour from Farbtabelle[farbe] and a brightness 0 ... 255: with
// s = round(helligkeit * 1.15) capped at 255, each component c becomes round(c / 255 * s)
// (halves to even). The result is Fuellfarbwert and the surface's brush colour. Randfarbe becomes
// randfarbe and MitRand (randfarbe != farbe). Draws nothing. Brightness 222 and more keeps the
// table colour, 128 gives 147/255 of it.
void Fuellfarbe(std::int32_t helligkeit, std::int32_t farbe, std::int32_t randfarbe);

// Fills columns x ... x + breite - 1 and rows y ... y + hoehe - 1 with Fuellfarbwert; then, if
// MitRand, draws the four edges with Linie in Randfarbe along x, y, x + breite and y + hoehe (one
// pixel beyond the fill). Pen style and brush colour are restored; the pen colour is left at
// Randfarbe when edges were drawn. Nothing is filled when breite or hoehe is 0 or less.
void Rechteck(std::int32_t x, std::int32_t y, std::int32_t breite, std::int32_t hoehe);

// The width in pixels of text (Latin-1) in the current font; 0 without window.
std::int32_t TextBreite(const std::string& text);

// Sets the font: name ("Courier" is Liberation Mono, "MS Sans Serif" and "System" DejaVu Sans),
// size in points, bold when fett is 1 and regular for any other value; then Zeichenbreite and
// Zeilenhoehe become the width and height of "T" in that font.
void Schrift(const std::string& name, std::int32_t groesse, std::int32_t fett);

// Sets only the font size (points) and then Zeilenhoehe and Zeichenbreite as Schrift does.
void Schriftgroesse(std::int32_t groesse);

// The current font's name and size in points, as the last Schrift or Schriftgroesse set them.
std::string Schriftname();
std::int32_t Schriftpunkte();
bool SchriftFett();

// Sets the text cursor (SchreibX, SchreibY) in pixels.
void Schreibposition(std::int32_t x, std::int32_t y);

// Writes text in Farbtabelle[Schwarz] at the text cursor and stays on the line: when the text
// would pass MaxX it first wraps to x = Zeichenbreite one line lower. The text is drawn through
// TextAus at (SchreibX, SchreibY + Zeilenhoehe); SchreibX then grows by the text's width. The
// character of code 7 (the mark of a refused answer) is drawn as a visible bullet.
void Schreibe(const std::string& text);

// Writes text in Farbtabelle[Schwarz] through TextAus at (SchreibX, SchreibY), then moves the
// cursor to x = Zeichenbreite and, while SchreibY is less than Bildschirmhoehe, one line down.
// So once the bottom of the screen is reached every further line is drawn at the same height.
void SchreibeZeile(const std::string& text);
// The same in Farbtabelle[farbe].
void SchreibeZeile(const std::string& text, std::int32_t farbe);

// Sets Farbtabelle 0 ... 255 to the 16-colour palette (entry i from palette row i mod 16, in
// 6-bit units times 4, entry 15 white 255/255/255), the colour variables Schwarz ... Weiss to
// 0 ... 15 and Texthintergrund to Weiss. Each colour is realised through pixel (0, 0) and read
// back; that pixel is left white.
void StandardPalette();

// Sets the pen width in pixels for every later line and outline.
void Stiftbreite(std::int32_t breite);

// Draws the ellipse inscribed in the box x - rx ... x + rx - 1, y - ry ... y + ry - 1 (the right
// and bottom edges x + rx and y + ry excluded): interior in the current brush colour, outline
// with the current pen width in Farbtabelle[Randfarbe]. The pen colour is restored.
void Ellipse(std::int32_t x, std::int32_t y, std::int32_t rx, std::int32_t ry);

// ---- Direct access to the drawing surface (for filled polygons) ----

// The pen styles of the surface: solid, or invisible (lines and outlines draw nothing).
enum class TStiftstil { Durchgezogen, Unsichtbar };

// A pixel of the client area.
struct TPixelpunkt {
    std::int32_t x, y;
};

TFarbe PinselFarbe();                  // current brush colour
void SetzePinselFarbe(TFarbe farbe);
TStiftstil StiftStil();                // current pen style
void SetzeStiftStil(TStiftstil stil);
TFarbe StiftFarbe();                   // current pen colour (as Linie or Rechteck left it)
std::int32_t StiftBreite();            // current pen width in pixels

// Fills the polygon through the n points with the current brush colour (right and bottom edges
// excluded, like every fill), then outlines it with the current pen unless the pen style is
// Unsichtbar. Vertices may lie anywhere in the 32-bit range. Draws nothing for n < 2.
void Vieleck(const TPixelpunkt* punkte, std::int32_t n);

// The colour of the backing image's pixel (x, y); 0 (black) outside the window or without one.
TFarbe LiesPixel(std::int32_t x, std::int32_t y);

}  // namespace grafik
