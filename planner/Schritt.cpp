/*
 * Draws one step of the day series from the shared Messtag, which the step itself moves on, so
 * calling it twice draws two successive days, not the same one again.
 */
#include "Schritt.h"

#include <string>

#include "Grafik.h"
#include "Parameter.h"
#include "Sonnenstrahl.h"
#include "Szene.h"
#include "Tafel.h"
#include "Welt.h"
#include "Zimmer.h"

namespace planer {

using namespace grafik;

namespace {

// Full intensity, no outline: an Ellipse drawn next is entirely of this colour.
void Fuellung(std::int32_t farbe) { Fuellfarbe(255, farbe, farbe); }

}  // namespace

void SchrittZeichnen() {
    const std::int32_t punktfarbe = AufsFenster ? Hellrot : Schwarz;
    Fuellung(punktfarbe);
    Stiftbreite(1);
    NaechsterMesstag();
    // A reference to the global record, valid for this day only because NaechsterMesstag has
    // already refilled it.
    const TMesstag& tag = Messtag;
    if (tag.Gefunden) {
        const std::int32_t x = PixelX(tag.FilmX), y = PixelY(tag.FilmY);
        if (MitStrahlen) {
            if (MitSonne) {
                long double hx, hy;
                Himmelsort(tag, hx, hy);
                if (AufsFenster) {
                    // The pane's dot lies between the centre and the Sun's place, so the line must
                    // start at the centre.
                    Linie(PixelX(ZentrumBildX), PixelY(ZentrumBildY), PixelX(hx), PixelY(hy), Gelb);
                } else {
                    Linie(x, y, PixelX(hx), PixelY(hy), Gelb);
                }
                Fuellung(Gelb);
                Ellipse(PixelX(hx), PixelY(hy), 3, 3);
            } else {
                Linie(PixelX(ZentrumBildX), PixelY(ZentrumBildY), x, y, Gelb);
            }
        }
        // The Sun's dot may have left the fill yellow; drawing the day's dot last keeps it on top
        // of the ray.
        Fuellung(punktfarbe);
        Ellipse(x, y, 2, 2);
    }
    InfoTafel();
}

}  // namespace planer
