#pragma once
// Inside the framework only (includes Qt): the drawing surface of a context, i.e. the picture the
// kernel paints on (a main window's backing image, or a picture without a screen) with its own
// pen, brush and font, the conversions at the Qt boundary, and the current context. Public
// headers never include this file.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>

#include <string>

#include "graphics/Grafik.h"

namespace grafik {

class TGrundfenster;

struct TZeichenflaeche {
    QImage Bild;                   // the picture (Format_RGB32); null when its memory was not had
    TGrundfenster* Fenster = nullptr;   // the window that shows it; gets update(rect) after drawing
    long double Massstab = 1.0L;   // pixels per pixel of a 96 DPI screen
    TFarbe Stiftfarbe = 0;
    std::int32_t Stiftbreite = 1;
    TStiftstil Stiftstil = TStiftstil::Durchgezogen;
    TFarbe Pinselfarbe = RGBFarbe(255, 255, 255);
    QFont Schrift;                 // name, size, weight; antialiasing off
    std::string Schriftname;       // the name as the module gave it (before substitution)
    std::int32_t Schriftpunkte = 0;   // 0 while the window font (given in pixels) is in use
    bool Fett = false;
    TFarbe Schriftfarbe = 0;
    // The part of the picture drawn on since it was last all background (white, as LoescheBild
    // leaves it): the bounding rectangle of every drawing (Aktualisiere), empty after creation and
    // LoescheBild. Every pixel outside it is white, so LoescheBild refills only this part, and a
    // repaint copies only this part of the picture and fills the rest.
    QRect Bemalt;
    // Rows 0 ... GefuellteZeilen - 1 of the picture hold its pixels. The rows below have not been
    // written since it was created: they count as white and are not even in memory yet (a
    // screen-sized picture is megabytes, and the information page behind the first prompt covers
    // a few hundred rows of it). Whatever writes into the picture fills the rows first
    // (FuelleZeilen).
    std::int32_t GefuellteZeilen = 0;

    // Whether there is a picture to draw on.
    bool Verbunden() const { return !Bild.isNull(); }

    // Schedules the repaint of the part r of the window (clipped to it), after a drawing into r,
    // and adds r to Bemalt.
    void Aktualisiere(const QRect& r);

    // Makes every row of the picture down to the last row of r (or down to row letzteZeile) hold
    // its pixels: the rows not filled yet become white. Every writer calls it for the rectangle it
    // is about to write, every reader of whole rows for the rows it reads.
    void FuelleZeilen(const QRect& r);
    void FuelleZeilenBis(std::int64_t letzteZeile);

    // The whole picture, every row filled.
    QImage& GanzesBild();
};

// The current context (the main window's), null while there is none; and setting it, which the
// main window does when it is created and when it ends.
TZeichenkontext* AktuellerKontext();
void SetzeAktuellenKontext(TZeichenkontext* kontext);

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

}  // namespace grafik
