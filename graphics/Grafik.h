#pragma once
// The graphics kernel: the drawing context, which holds the whole state of one drawing surface
// (a main window's backing image, or a picture drawn without a screen), and the primitives that
// draw with it. Colours are indices into its Farbtabelle; coordinates are pixels of the surface,
// origin top left, y downwards. Fills exclude their right and bottom edges, a line excludes its
// end point. Antialiasing is off everywhere, so every colour drawn reads back exactly. No
// primitive reports an error or checks its arguments; drawing outside the surface is clipped.
//
// The main window owns its context (FensterGraf.h), and the framework's functions of the same
// names below act on the current context: the main window's, from its creation until it is
// replaced or ends. Without a current context they draw nothing, and a query gives its value for
// "no window". Drawing code that is handed a context (the room picture, say) calls the context's
// own members instead, so that what it draws depends only on what it is given.

#include <array>
#include <cstdint>
#include <memory>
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

// The pen styles of the surface: solid, or invisible (lines and outlines draw nothing).
enum class TStiftstil { Durchgezogen, Unsichtbar };

// A pixel of the surface.
struct TPixelpunkt {
    std::int32_t x, y;
};

// A module's procedure: its input and its step (FensterGraf.h), and the one that does nothing.
using TProzedur = void (*)();
inline void LeereProzedur() {}
// What a module does when SIGINT, SIGTERM or SIGHUP arrive (the signal's number; FensterGraf.h:
// SignaleImFenster), and the end the signal has by default: the program ends as the signal ends
// it (the parent sees it ended by that signal), after standard error is flushed.
using TSignalProzedur = void (*)(int signal);
[[noreturn]] void EndeDurchSignal(int signal);

// What a module keeps for the life of its main window: the module derives its state from this and
// hands it to the window's context (Modul), which owns it from then on.
class TModulzustand {
public:
    virtual ~TModulzustand() = default;
};

// The Qt side of a context (the image, its pen, brush and font): inside the framework only.
struct TZeichenflaeche;

class TZeichenkontext {
public:
    // A context that draws on a picture of its own, breite x hoehe pixels (each 1 ... 16383), all
    // white, whose font sizes follow a screen of 96 * massstab DPI (Massstab), in colour or
    // monochrome (Farbmodus): a picture drawn without a screen, and the main window's surface.
    // Its state starts as a new main window's (ErzeugeGrundfenster) does, with the screen size
    // breite x hoehe. Needs the application object (ErzeugeAnwendung...). When the memory for the
    // picture cannot be had, Gueltig is false, MaxX and MaxY are -1 and nothing is drawn.
    TZeichenkontext(std::int32_t breite, std::int32_t hoehe, long double massstab = 1.0L, bool farbmodus = true);
    ~TZeichenkontext();
    TZeichenkontext(const TZeichenkontext&) = delete;
    TZeichenkontext& operator=(const TZeichenkontext&) = delete;

    // Whether the context has its picture.
    bool Gueltig() const;

    // ---- The graphics state ----
    std::int32_t Bildschirmbreite = 0, Bildschirmhoehe = 0;   // screen size in pixels, set at creation
    std::int32_t Zeilenhoehe = 0;     // height of "T" in the current font (pixels): the line step
    std::int32_t Zeichenbreite = 0;   // width of "T" in the current font (pixels): left margin of lines
    bool Farbmodus = true;            // true colour, false monochrome (ErzeugeGrundfenster's choice)
    TFarbtabelle Farbtabelle;
    // Indices into Farbtabelle: 0 ... 15 from the creation on (GrafikVoreinstellung: all 0).
    std::int32_t Schwarz = 0, Blau = 0, Gruen = 0, Cyan = 0, Rot = 0, Magenta = 0, Braun = 0, Hellgrau = 0,
                 Dunkelgrau = 0, Hellblau = 0, Hellgruen = 0, Hellcyan = 0, Hellrot = 0, Hellmagenta = 0, Gelb = 0,
                 Weiss = 0;
    std::uint8_t HAusrichtung = 0;    // 0: x is the text's left edge, 1 its centre, 2 its right edge
    std::uint8_t VAusrichtung = 0;    // 0: y is the text's bottom edge, 1 its centre, 2 its top edge
    std::int32_t Texthintergrund = 0; // colour index of the box behind text, -1 for none
    TFarbe Fuellfarbwert = RGBFarbe(255, 255, 255);   // current fill colour (a colour value, not an index)
    bool MitRand = true;              // Rechteck draws its outline in Randfarbe
    std::int32_t Randfarbe = 0;       // colour index of the outlines of Rechteck and Ellipse
    std::int32_t SchreibX = 0, SchreibY = 0;   // text cursor in pixels
    std::string Statustext;           // shown in the window title behind the program name

    // ---- World coordinates (Welt.h): the viewport, the world window and its scale, the pen ----
    std::int32_t BereichX1 = 0, BereichX2 = 0, BereichY1 = 0, BereichY2 = 0;
    long double Xmin = 0.0L, Xmax = 0.0L, Ymin = 0.0L, Ymax = 0.0L;
    long double Sx = 0.0L, Sy = 0.0L;   // pixels per world unit
    std::int32_t StiftX = 0, StiftY = 0;   // pen position of LinieZu in pixels

    // ---- The module's side of a main window (FensterGraf.h); a picture without one leaves them ----
    // The module's input procedure (called only by the module's own step) and its step procedure
    // (called on every tick). Both start as an empty procedure, never null.
    TProzedur EingabeProc = LeereProzedur, SchrittProc = LeereProzedur;
    // What the window does with SIGINT, SIGTERM and SIGHUP where they come as events; never null.
    TSignalProzedur SignalProc = EndeDurchSignal;
    // The module's input is complete; set by the module, never reset by the framework.
    bool EingabeFertig = false;
    // Key codes waiting for the module, oldest first, at most 255 (one byte each, 0 ... 255). The
    // repetitions of a key held down are taken only while no code waits.
    std::string Tastenpuffer;
    // Name of the program file without directory and extension; the program file's full path with
    // the extension replaced by (or extended with) "txt" and "bmp".
    std::string Programmname, Textdatei, Bilddatei;
    // A text page is shown; the next character key or mouse-button release clears the window.
    bool TextseiteAngezeigt = false;
    // Last mouse position in client pixels, and the buttons held then: 0 none, 1 left, 2 right, 3 both.
    std::int32_t MausX = 0, MausY = 0, MausTasten = 0;
    // The module's own state, owned here for the life of the window; null until the module gives it.
    std::unique_ptr<TModulzustand> Modul;

    // Sets every field of the graphics state to its start-up value (all black table, alignment
    // 0/0, white fill, outline on in colour 0, empty status, screen size and cursor 0). The
    // surface's own pen and brush are reset to a 1-pixel solid black pen and a white brush; its
    // font stays.
    void GrafikVoreinstellung();
    // Sets viewport, world window, scale factors and pen position to 0 (their start values).
    void WeltVoreinstellung();

    // ---- Primitives ----

    // Fills the whole surface with its background colour (white) and empties Statustext. The text
    // cursor and Farbtabelle stay as they are.
    void LoescheBild();

    // Largest valid x and y of the surface (width - 1, height - 1; a main window's own size).
    std::int32_t MaxX() const;
    std::int32_t MaxY() const;

    // Sets the pen colour to Farbtabelle[farbe] and draws the line from (x1, y1) to (x2, y2) with
    // the current pen width, the end point excluded. The pen colour stays at that colour. Any 32-bit
    // coordinates are allowed (points far outside are clipped without changing the visible pixels).
    void Linie(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, std::int32_t farbe);

    // Sets HAusrichtung and VAusrichtung (each 0, 1 or 2).
    void TextAusrichtung(std::uint8_t horizontal, std::uint8_t vertikal);

    // Sets Texthintergrund (a colour index, -1 for no box behind text).
    void TextHintergrund(std::int32_t farbe);

    // Draws text (Latin-1) in the current font and colour Farbtabelle[farbe], placed by the
    // alignment: with w, h the text's width and height, its left edge is x, x - w div 2 or x - w
    // and its top edge y - h, y - h div 2 or y. A box of w by h in Farbtabelle[Texthintergrund]
    // lies behind it unless Texthintergrund is -1. The font colour stays at that colour.
    void TextAus(std::int32_t x, std::int32_t y, const std::string& text, std::int32_t farbe);

    // Sets the fill colour from Farbtabelle[farbe] and a brightness 0 ... 255: with
    // s = round(helligkeit * 1.15) capped at 255, each component c becomes round(c / 255 * s)
    // (halves to even). The result is Fuellfarbwert and the surface's brush colour. Randfarbe
    // becomes randfarbe and MitRand (randfarbe != farbe). Draws nothing. Brightness 222 and more
    // keeps the table colour, 128 gives 147/255 of it.
    void Fuellfarbe(std::int32_t helligkeit, std::int32_t farbe, std::int32_t randfarbe);

    // Fills columns x ... x + breite - 1 and rows y ... y + hoehe - 1 with Fuellfarbwert; then, if
    // MitRand, draws the four edges with Linie in Randfarbe along x, y, x + breite and y + hoehe
    // (one pixel beyond the fill). Pen style and brush colour are restored; the pen colour is left
    // at Randfarbe when edges were drawn. Nothing is filled when breite or hoehe is 0 or less.
    void Rechteck(std::int32_t x, std::int32_t y, std::int32_t breite, std::int32_t hoehe);

    // The width in pixels of text (Latin-1) in the current font.
    std::int32_t TextBreite(const std::string& text) const;

    // Sets the font: name ("Courier" is Liberation Mono, "MS Sans Serif" and "System" DejaVu
    // Sans), size in points, bold when fett is 1 and regular for any other value; then
    // Zeichenbreite and Zeilenhoehe become the width and height of "T" in that font.
    void Schrift(const std::string& name, std::int32_t groesse, std::int32_t fett);

    // Sets only the font size (points) and then Zeilenhoehe and Zeichenbreite as Schrift does.
    void Schriftgroesse(std::int32_t groesse);

    // The current font's name and size in points, as the last Schrift or Schriftgroesse set them.
    std::string Schriftname() const;
    std::int32_t Schriftpunkte() const;
    bool SchriftFett() const;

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

    // Draws the ellipse inscribed in the box x - rx ... x + rx - 1, y - ry ... y + ry - 1 (the
    // right and bottom edges x + rx and y + ry excluded): interior in the current brush colour,
    // outline with the current pen width in Farbtabelle[Randfarbe]. The pen colour is restored.
    void Ellipse(std::int32_t x, std::int32_t y, std::int32_t rx, std::int32_t ry);

    // Direct access to the drawing surface (for filled polygons).
    TFarbe PinselFarbe() const;            // current brush colour
    void SetzePinselFarbe(TFarbe farbe);
    TStiftstil StiftStil() const;          // current pen style
    void SetzeStiftStil(TStiftstil stil);
    TFarbe StiftFarbe() const;             // current pen colour (as Linie or Rechteck left it)
    std::int32_t StiftBreite() const;      // current pen width in pixels

    // Fills the polygon through the n points with the current brush colour (right and bottom edges
    // excluded, like every fill), then outlines it with the current pen unless the pen style is
    // Unsichtbar. Vertices may lie anywhere in the 32-bit range. Draws nothing for n < 2.
    void Vieleck(const TPixelpunkt* punkte, std::int32_t n);

    // The colour of the surface's pixel (x, y); 0 (black) outside it.
    TFarbe LiesPixel(std::int32_t x, std::int32_t y) const;

    // ---- World coordinates (Welt.h) ----

    // Stores the viewport: world x = xmin maps to column x1, xmax to x2; world y = ymax maps to
    // row y1, ymin to y2. The scale factors stay as the last Weltfenster computed them.
    void Bildbereich(std::int32_t x1, std::int32_t x2, std::int32_t y1, std::int32_t y2);

    // Stores the world window and computes the scale factors (pixels per world unit) from it and
    // the current viewport: sx = (x2 - x1) / (xmax - xmin), sy = (y2 - y1) / (ymax - ymin). An
    // empty world window (xmax = xmin or ymax = ymin) is the caller's fault: the division is not
    // guarded.
    void Weltfenster(long double xmin, long double xmax, long double ymin, long double ymax);

    // The pixel column of world x: (x - xmin) * sx + x1, and the pixel row of world y:
    // (ymax - y) * sy + y1, rounded halves to even; 2147483647 when the value's magnitude reaches
    // 2147483647, for large negative values as well. x1 and y1 are read at the call, the scale
    // factors from the last Weltfenster.
    std::int32_t PixelX(long double x) const;
    std::int32_t PixelY(long double y) const;

    // Sets the pen position (pixels).
    void BewegeZu(std::int32_t x, std::int32_t y);

    // Linie from the pen position to (x, y) in colour index farbe; then the pen position is (x, y).
    void LinieZu(std::int32_t x, std::int32_t y, std::int32_t farbe);

    // ---- The density of the screen (FensterGraf.h) ----

    // How many pixels of this surface make one pixel of a screen of 96 DPI: 1 on the usual screen,
    // 2 on one of 192 DPI. Font point sizes follow it by themselves; a module scales its own pixel
    // sizes, pens and dots, by it (Skaliert).
    long double Massstab() const;
    // A size of n pixels at 96 DPI on this surface: n * Massstab() rounded to the nearest pixel
    // (halves to even), at least 1 for a positive n. At 96 DPI it is n.
    std::int32_t Skaliert(std::int32_t pixel) const;

    // The Qt side; only the framework's own sources, which include intern/Zeichenflaeche.h, can
    // use it.
    TZeichenflaeche& Flaeche() { return *Flaeche_; }
    const TZeichenflaeche& Flaeche() const { return *Flaeche_; }

private:
    // The state a new surface starts with (the design of a new main window): the colour
    // indices 0 ... 15, the window system's colours or the monochrome table, the window font and
    // its metrics, the text cursor one character and one line in.
    void Anfangszustand();

    std::unique_ptr<TZeichenflaeche> Flaeche_;
};

// The current context: the main window's. Throws std::runtime_error (German) when there is none
// (before ErzeugeGrundfenster, after Programmstart).
TZeichenkontext& Kontext();
// Whether there is a current context.
bool KontextVorhanden();

// ---- The framework's functions on the current context ----
// Each does what the context's member of the same name does, on the current context; without one
// a drawing draws nothing, a setting changes nothing, and a query gives 0 (MaxX and MaxY -1,
// Schriftname "").
void GrafikVoreinstellung();
void LoescheBild();
std::int32_t MaxX();
std::int32_t MaxY();
void Linie(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, std::int32_t farbe);
void TextAusrichtung(std::uint8_t horizontal, std::uint8_t vertikal);
void TextHintergrund(std::int32_t farbe);
void TextAus(std::int32_t x, std::int32_t y, const std::string& text, std::int32_t farbe);
void Fuellfarbe(std::int32_t helligkeit, std::int32_t farbe, std::int32_t randfarbe);
void Rechteck(std::int32_t x, std::int32_t y, std::int32_t breite, std::int32_t hoehe);
std::int32_t TextBreite(const std::string& text);
void Schrift(const std::string& name, std::int32_t groesse, std::int32_t fett);
void Schriftgroesse(std::int32_t groesse);
std::string Schriftname();
std::int32_t Schriftpunkte();
bool SchriftFett();
void Schreibposition(std::int32_t x, std::int32_t y);
void Schreibe(const std::string& text);
void SchreibeZeile(const std::string& text);
void SchreibeZeile(const std::string& text, std::int32_t farbe);
void StandardPalette();
void Stiftbreite(std::int32_t breite);
void Ellipse(std::int32_t x, std::int32_t y, std::int32_t rx, std::int32_t ry);
TFarbe PinselFarbe();
void SetzePinselFarbe(TFarbe farbe);
TStiftstil StiftStil();
void SetzeStiftStil(TStiftstil stil);
TFarbe StiftFarbe();
std::int32_t StiftBreite();
void Vieleck(const TPixelpunkt* punkte, std::int32_t n);
TFarbe LiesPixel(std::int32_t x, std::int32_t y);

}  // namespace grafik
