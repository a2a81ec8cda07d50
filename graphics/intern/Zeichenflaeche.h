#pragma once
// Inside the framework only (includes Qt): the drawing surface that the kernel paints on, i.e.
// the main window's backing image, with its own pen, brush and font, and the conversions at the
// Qt boundary. Public headers never include this file.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>
#include <QWidget>

#include <string>

#include "graphics/Grafik.h"

namespace grafik {

struct TZeichenflaeche {
    QImage* Bild = nullptr;        // the backing image (Format_RGB32), screen size
    QWidget* Fenster = nullptr;    // the window that shows it; gets update(rect) after drawing
    TFarbe Stiftfarbe = 0;
    std::int32_t Stiftbreite = 1;
    TStiftstil Stiftstil = TStiftstil::Durchgezogen;
    TFarbe Pinselfarbe = RGBFarbe(255, 255, 255);
    QFont Schrift;                 // name, size, weight; antialiasing off
    std::string Schriftname;       // the name as the module gave it (before substitution)
    std::int32_t Schriftpunkte = 0;   // 0 while the window font (given in pixels) is in use
    bool Fett = false;
    TFarbe Schriftfarbe = 0;
    // The part of the image drawn on since it was last all background (white, as LoescheBild
    // leaves it): the bounding rectangle of every drawing (Aktualisiere), empty after window
    // creation and LoescheBild. Every pixel outside it is white, so LoescheBild refills only this
    // part, and a repaint copies only this part of the image and fills the rest.
    QRect Bemalt;
    // Rows 0 ... GefuellteZeilen - 1 of the image hold its pixels. The rows below have not been
    // written since the window was created: they count as white and are not even in memory yet
    // (a screen-sized image is megabytes, and the information page behind the first prompt covers
    // a few hundred rows of it). Whatever writes into the image fills the rows first (FuelleZeilen).
    std::int32_t GefuellteZeilen = 0;
};

// The surface of the main window; Bild and Fenster are null while no window exists.
extern TZeichenflaeche Zeichenflaeche;

// Makes the surface draw on bild for fenster, with the window font "System" 13 pixels high.
void VerbindeZeichenflaeche(QImage* bild, QWidget* fenster);
// Forgets the surface (the window is being destroyed).
void TrenneZeichenflaeche();

inline QColor NachQColor(TFarbe f) { return QColor(Rotanteil(f), Gruenanteil(f), Blauanteil(f)); }
inline TFarbe AusQRgb(QRgb c) { return RGBFarbe(qRed(c), qGreen(c), qBlue(c)); }

// Latin-1 text to QString for drawing. Code 7 (the bell, the mark of a refused answer) becomes a
// bullet so that it is visible; every other byte is its Latin-1 character.
QString NachQString(const std::string& latin1);
// QString to Latin-1; characters beyond Latin-1 become '?'.
std::string AusQString(const QString& text);

// The font for a module's font name, size in points (0: keep the pixel size) and weight, with
// antialiasing off.
QFont BaueSchrift(const std::string& name, std::int32_t punkte, bool fett);

// Schedules the repaint of the part r of the window (clipped to it), after a drawing into r.
void Aktualisiere(const QRect& r);

// Makes every row of the image down to the last row of r (or down to row letzteZeile) hold its
// pixels: the rows not filled yet become white. Every writer calls it for the rectangle it is
// about to write, every reader of whole rows for the rows it reads.
void FuelleZeilen(const QRect& r);
void FuelleZeilenBis(std::int64_t letzteZeile);

}  // namespace grafik
