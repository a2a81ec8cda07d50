#include "Schritt.h"

#include <string>

#include "Grafik.h"
#include "Kalender.h"
#include "Parameter.h"
#include "Sonnenstrahl.h"
#include "Szene.h"
#include "Welt.h"
#include "Zimmer.h"

namespace {

// Full intensity, no outline: an Ellipse drawn next is entirely of this colour.
void Fuellung(std::int32_t farbe) { Fuellfarbe(255, farbe, farbe); }

}  // namespace

void SchrittZeichnen() {
    const std::int32_t punktfarbe = AufsFenster ? Hellrot : Schwarz;
    Fuellung(punktfarbe);
    Stiftbreite(1);
    JD = JD + Intervall;
    long double x = 0.0L, y = 0.0L;
    bool gefunden;
    Sonnenpunkt(JD, x, y, gefunden);
    if (gefunden) {
        // The Sun's place as drawn: where the line from the centre through the point meets the
        // plane 1 m outside the window wall, whether or not that lies in the picture.
        const TStrahl r = StrahlDurch(Zentrum, SonnenTreffer.Punkt);
        TTreffer t;
        Treffer(r, Himmelsebene, t);
        long double hx, hy;
        bool innen;
        Abbilden(t.Punkt, hx, hy, innen);
        if (MitStrahlen) {
            if (MitSonne) {
                if (AufsFenster) {
                    Linie(PixelX(ZentrumBildX), PixelY(ZentrumBildY), PixelX(hx), PixelY(hy), Gelb);
                } else {
                    Linie(PixelX(x), PixelY(y), PixelX(hx), PixelY(hy), Gelb);
                }
                Fuellung(Gelb);
                Ellipse(PixelX(hx), PixelY(hy), 3, 3);
            } else {
                Linie(PixelX(ZentrumBildX), PixelY(ZentrumBildY), PixelX(x), PixelY(y), Gelb);
            }
        }
        Fuellung(punktfarbe);
        Ellipse(PixelX(x), PixelY(y), 2, 2);
    }
    InfoTafel();
}

void InfoTafel() {
    const std::int32_t Z = Zeilenhoehe;
    TDatum d;
    long double zeit;
    KalDatum(d, zeit, JD);
    const std::string datum = Rechtsbuendig(d.Tag, 2) + "." + Rechtsbuendig(d.Monat, 2) + "." + Rechtsbuendig(d.Jahr, 4);
    const std::string grad(1, GradZeichen);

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
