#include "Schritt.h"

#include <string>

#include "Format.h"
#include "Grafik.h"
#include "Parameter.h"
#include "Sonnenstrahl.h"
#include "Szene.h"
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
    const TMesstag& tag = Messtag;
    if (tag.Gefunden) {
        const std::int32_t x = PixelX(tag.FilmX), y = PixelY(tag.FilmY);
        if (MitStrahlen) {
            if (MitSonne) {
                long double hx, hy;
                Himmelsort(tag, hx, hy);
                if (AufsFenster) {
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
        Fuellung(punktfarbe);
        Ellipse(x, y, 2, 2);
    }
    InfoTafel();
}

void InfoTafel() {
    const std::int32_t Z = Zeilenhoehe;
    const TDatum& d = Messtag.Datum;
    const std::string datum = Rechtsbuendig(d.Tag, 2) + "." + Rechtsbuendig(d.Monat, 2) + "." + Rechtsbuendig(d.Jahr, 4);
    const std::string grad(1, geometrie::GradZeichen);

    TextAus(0, 2 * Z, "               geografische Position: (" + GeoBreiteText + grad + "n.B, " + GeoLaengeText + grad +
                          "\xF6.L.)", Schwarz);
    TextAus(0, 3 * Z, " Ausrichtung des Zimmers gegen S\xFC" "den: " + AbweichungText + grad, Schwarz);
    TextAus(0, 4 * Z, "                 Uhrzeit der Messung: " + (AufsFenster ? UhrzeitTextF : UhrzeitTextB) + " Uhr MEZ",
            Schwarz);

    const std::int32_t rechts = MaxX() / 2 + 20;
    TextAus(rechts, 2 * Z, "Position des Zentrums von der Fensterecke unten links:", Schwarz);
    if (AufsFenster) {
        TextAus(rechts, 3 * Z, "(Abstand, rechts, H\xF6he \xFC" "ber Boden): (" + ZentrumAbstandText + "," + ZentrumRechtsTextF +
                                   ", " + ZentrumHoeheTextF + ")m", Schwarz);
    } else {
        TextAus(rechts, 3 * Z, "(Abstand, rechts, H\xF6he \xFC" "ber Fensterrand): (0," + ZentrumRechtsTextB + "," +
                                   ZentrumHoeheTextB + ")m", Schwarz);
    }
    TextAus(Zeichenbreite, 5 * Z, datum, Blau);
}

}  // namespace planer
