#include "Zimmer.h"

#include <array>
#include <cmath>

#include "Parameter.h"
#include "Sonnenstrahl.h"
#include "Szene.h"
#include "Tafel.h"
#include "Welt.h"

namespace planer {

using namespace basis;
using namespace geometrie;
using namespace astro;
using namespace grafik;


long double ZentrumBildX = 0.0L, ZentrumBildY = 0.0L;
TFarbe Vieleckfarbe = 0;
TStiftstil VieleckOhneRand = TStiftstil::Unsichtbar;

namespace {

// The pixel point of a point of the room frame, through the camera and the world mapping.
TPixelpunkt Bildpunkt(const TVektor& p) {
    long double x, y;
    bool innen;   // points outside the film are drawn outside the picture and clipped
    Abbilden(p, x, y, innen);
    return TPixelpunkt{PixelX(x), PixelY(y)};
}

void Viereck(const std::array<TPixelpunkt, 8>& ecken, int a, int b, int c, int d) {
    const TPixelpunkt punkte[] = {ecken[a], ecken[b], ecken[c], ecken[d]};
    FuellVieleck(4, punkte);
}

}  // namespace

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

void ZimmerZeichnen() {
    Schrift("Courier", 12, 0);
    SzeneAufbauen();
    LoescheBild();

    const std::int32_t W = MaxX(), H = MaxY();
    // The film's 3 : 2 frame: across the whole width ending at the window's last row, or, where
    // that leaves the band too little room, as high as the room below the band and centred.
    PlaneTafel();
    Bildbereich(Tafel.BildLinks, Tafel.BildRechts, Tafel.BildOben, Tafel.BildUnten);
    Weltfenster(-0.018L, 0.018L, -0.012L, 0.012L);
    const std::int32_t oben = PixelY(0.012L);
    Linie(0, oben, W, oben, Schwarz);

    std::array<TPixelpunkt, 8> ecken;
    for (int i = 0; i < 8; ++i) ecken[i] = Bildpunkt(Ecke[i]);
    SetzeVieleckfarbe(255, 255, 210);
    Viereck(ecken, 4, 5, 6, 7);   // window wall
    Viereck(ecken, 0, 4, 5, 1);   // right wall
    Viereck(ecken, 7, 3, 2, 6);   // left wall
    SetzeVieleckfarbe(200, 200, 200);
    Viereck(ecken, 0, 3, 7, 4);   // floor; ceiling and far wall stay open
    static constexpr int Kanten[12][2] = {{0, 1}, {0, 3}, {0, 4}, {2, 1}, {2, 3}, {2, 6},
                                          {4, 5}, {4, 7}, {6, 5}, {6, 7}, {1, 5}, {3, 7}};
    for (const auto& k : Kanten) Linie(ecken[k[0]].x, ecken[k[0]].y, ecken[k[1]].x, ecken[k[1]].y, Schwarz);

    Stiftbreite(3);
    TPixelpunkt fenster[4];
    for (int i = 0; i < 4; ++i) fenster[i] = Bildpunkt(FensterEcke[i]);
    SetzeVieleckfarbe(200, 200, 255);
    FuellVieleck(4, fenster);
    BewegeZu(fenster[0].x, fenster[0].y);
    for (int i : {1, 2, 3, 0}) LinieZu(fenster[i].x, fenster[i].y, Schwarz);
    Stiftbreite(1);

    // The band above the picture, with every part of the room that reached into it, and the
    // margins beside a centred frame.
    Fuellfarbe(255, Weiss, Weiss);
    Rechteck(0, 0, W + 1, oben);
    if (Tafel.BildLinks > 0) {
        Rechteck(0, oben + 1, Tafel.BildLinks, H - oben);
        Rechteck(Tafel.BildRechts + 1, oben + 1, W - Tafel.BildRechts, H - oben);
        Linie(Tafel.BildLinks, oben, Tafel.BildLinks, H + 1, Schwarz);
        Linie(Tafel.BildRechts, oben, Tafel.BildRechts, H + 1, Schwarz);
    }

    bool innen;
    Abbilden(Zentrum, ZentrumBildX, ZentrumBildY, innen);
    const TPixelpunkt zentrum{PixelX(ZentrumBildX), PixelY(ZentrumBildY)};
    Fuellfarbe(255, Schwarz, Schwarz);
    Ellipse(zentrum.x, zentrum.y, 3, 3);
    if (AufsFenster) {
        const TPixelpunkt fuss = Bildpunkt(ZentrumFuss);
        Linie(zentrum.x, zentrum.y, fuss.x, fuss.y, Schwarz);
    }

    ZeichneTastenhilfe();
    Einzelschritt = true;
}

}  // namespace planer
