// The graphics kernel over the main window's backing image.
#include "graphics/Grafik.h"
#include "intern/Zeichenflaeche.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPen>
#include <QPolygon>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include <sys/mman.h>
#include <unistd.h>

#include "basis/Numerik.h"
#include "graphics/Raster.h"

namespace grafik {

using namespace basis;


std::int32_t Bildschirmbreite = 0, Bildschirmhoehe = 0;
std::int32_t Zeilenhoehe = 0, Zeichenbreite = 0;
bool Farbmodus = true;
TFarbtabelle Farbtabelle;
std::int32_t Schwarz = 0, Blau = 0, Gruen = 0, Cyan = 0, Rot = 0, Magenta = 0, Braun = 0, Hellgrau = 0,
             Dunkelgrau = 0, Hellblau = 0, Hellgruen = 0, Hellcyan = 0, Hellrot = 0, Hellmagenta = 0,
             Gelb = 0, Weiss = 0;
std::uint8_t HAusrichtung = 0, VAusrichtung = 0;
std::int32_t Texthintergrund = 0;
TFarbe Fuellfarbwert = RGBFarbe(255, 255, 255);
bool MitRand = true;
std::int32_t Randfarbe = 0;
std::int32_t SchreibX = 0, SchreibY = 0;
std::string Statustext;

TZeichenflaeche Zeichenflaeche;

namespace {

constexpr TFarbe Hintergrundfarbe = RGBFarbe(255, 255, 255);   // the main window's background

// madvise's MADV_POPULATE_WRITE (Linux 5.14 on), spelt out for older headers.
constexpr int MadviseAusfuellen = 23;

// The 16-colour palette in 6-bit units (0 ... 63), in the order of the colour variables.
constexpr std::uint8_t Grundpalette[16][3] = {
    {0, 0, 0},    {0, 0, 40},   {0, 40, 0},   {0, 40, 40},  {40, 7, 7},   {40, 0, 40},
    {40, 30, 0},  {49, 49, 49}, {26, 26, 26}, {0, 0, 63},   {9, 63, 9},   {0, 63, 63},
    {63, 10, 10}, {44, 0, 63},  {63, 63, 18}, {63, 63, 63},
};

QRect Bildrahmen() { return Zeichenflaeche.Bild->rect(); }

// A painter on the backing image for a drawing inside ziel (whose rows it fills first);
// antialiasing is off by default on a QImage.
class TMaler {
public:
    explicit TMaler(const QRect& ziel) {
        FuelleZeilen(ziel);
        maler.begin(Zeichenflaeche.Bild);
    }
    QPainter* operator->() { return &maler; }

private:
    QPainter maler;
};

// Fills r (inside the image) with one colour, row by row: for the small rectangles of text boxes
// several times faster than QPainter::fillRect.
void Fuelle(const QRect& r, TFarbe farbe) {
    if (r.isEmpty()) return;
    FuelleZeilen(r);
    QImage& bild = *Zeichenflaeche.Bild;
    const QRgb wert = 0xFF000000u | NachQColor(farbe).rgb();
    for (int y = r.top(); y <= r.bottom(); ++y) {
        auto* zeile = reinterpret_cast<QRgb*>(bild.scanLine(y));
        std::fill(zeile + r.left(), zeile + r.left() + r.width(), wert);
    }
}

// A rectangle given by 64-bit edges (right and bottom excluded), cut to the image.
QRect Geschnitten(std::int64_t links, std::int64_t oben, std::int64_t rechts, std::int64_t unten) {
    const QRect rahmen = Bildrahmen();
    links = std::max<std::int64_t>(links, 0);
    oben = std::max<std::int64_t>(oben, 0);
    rechts = std::min<std::int64_t>(rechts, rahmen.width());
    unten = std::min<std::int64_t>(unten, rahmen.height());
    if (rechts <= links || unten <= oben) return QRect();
    return QRect(static_cast<int>(links), static_cast<int>(oben), static_cast<int>(rechts - links),
                 static_cast<int>(unten - oben));
}

// The 1-pixel line from (x1, y1) towards (x2, y2), end point excluded, as TStrecke rasters it.
void Strecke1(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2, QRgb farbe) {
    QImage& bild = *Zeichenflaeche.Bild;
    FuelleZeilenBis(std::max(y1, y2));
    TStrecke strecke(x1, y1, x2, y2, bild.width(), bild.height());
    std::int32_t x, y;
    if (!strecke.Naechster(x, y)) return;
    std::int32_t xmin = x, xmax = x, ymin = y, ymax = y;
    do {
        reinterpret_cast<QRgb*>(bild.scanLine(y))[x] = farbe;
        xmin = std::min(xmin, x), xmax = std::max(xmax, x);
        ymin = std::min(ymin, y), ymax = std::max(ymax, y);
    } while (strecke.Naechster(x, y));
    Aktualisiere(QRect(QPoint(xmin, ymin), QPoint(xmax, ymax)));
}

// A line of the current pen (colour farbe, width breite): 1 pixel wide exactly as Strecke1;
// wider with round caps and joins, centred on the pixel centres.
void ZieheStrecke(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2, TFarbe farbe,
                  std::int32_t breite) {
    if (Zeichenflaeche.Stiftstil == TStiftstil::Unsichtbar) return;
    if (breite <= 1) {
        Strecke1(x1, y1, x2, y2, 0xFF000000u | NachQColor(farbe).rgb());
        return;
    }
    const QRect rahmen = Bildrahmen();
    const long double rand = breite + 2;
    long double ax = x1, ay = y1, bx = x2, by = y2;
    if (!SchneideStrecke(ax, ay, bx, by, -rand, rahmen.width() + rand, -rand, rahmen.height() + rand)) return;
    const QPointF a(static_cast<qreal>(ax) + 0.5, static_cast<qreal>(ay) + 0.5);
    const QPointF b(static_cast<qreal>(bx) + 0.5, static_cast<qreal>(by) + 0.5);
    const int r = breite / 2 + 2;
    const QRect geaendert = QRectF(a, b).normalized().toAlignedRect().adjusted(-r, -r, r, r);
    {
        TMaler maler(geaendert);
        maler->setPen(QPen(NachQColor(farbe), breite, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        maler->drawLine(a, b);
    }
    Aktualisiere(geaendert);
}

void MissSchrift() {
    const QFontMetrics m(Zeichenflaeche.Schrift, Zeichenflaeche.Bild);
    Zeichenbreite = m.horizontalAdvance(QStringLiteral("T"));
    Zeilenhoehe = m.height();
}

bool Verbunden() { return Zeichenflaeche.Bild != nullptr; }

}  // namespace

QString NachQString(const std::string& latin1) {
    QString text = QString::fromLatin1(latin1.data(), static_cast<qsizetype>(latin1.size()));
    text.replace(QChar(7), QChar(0x2022));
    return text;
}

std::string AusQString(const QString& text) {
    const QByteArray bytes = text.toLatin1();   // beyond Latin-1: '?'
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

QFont BaueSchrift(const std::string& name, std::int32_t punkte, bool fett) {
    QFont schrift(QString::fromLatin1(name.c_str()));
    if (punkte > 0) schrift.setPointSize(punkte);
    schrift.setBold(fett);
    // No antialiasing, so every drawn colour reads back exactly; no shaping, which Latin-1 text
    // does not need and which costs most of the time of a line of text.
    schrift.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::PreferNoShaping));
    // Full hinting gives whole-pixel advances: a fixed-pitch text of n characters is exactly
    // n times as wide as "T" (unhinted Liberation Mono at 12 points advances 9.6 pixels).
    schrift.setHintingPreference(QFont::PreferFullHinting);
    return schrift;
}

void FuelleZeilenBis(std::int64_t letzteZeile) {
    QImage* bild = Zeichenflaeche.Bild;
    if (!bild) return;
    const std::int32_t von = Zeichenflaeche.GefuellteZeilen;
    const auto bis = static_cast<std::int32_t>(std::min<std::int64_t>(letzteZeile + 1, bild->height()));
    if (bis <= von) return;
    uchar* anfang = bild->scanLine(von);
    const auto bytes = static_cast<std::size_t>(bild->bytesPerLine()) * static_cast<std::size_t>(bis - von);
    // The kernel would hand the fresh pages out one at a time, each on a fault of its own as the
    // fill first touches it; asked to provide them all in one call, it does so in a fraction of
    // the time (where it cannot, this is only advice and nothing changes).
    const auto seite = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto erste = reinterpret_cast<std::uintptr_t>(anfang) / seite * seite;
    const auto ende = (reinterpret_cast<std::uintptr_t>(anfang) + bytes + seite - 1) / seite * seite;
    madvise(reinterpret_cast<void*>(erste), ende - erste, MadviseAusfuellen);
    auto* pixel = reinterpret_cast<QRgb*>(anfang);
    std::fill(pixel, pixel + bytes / sizeof(QRgb), 0xFF000000u | NachQColor(Hintergrundfarbe).rgb());
    Zeichenflaeche.GefuellteZeilen = bis;
}

void FuelleZeilen(const QRect& r) {
    if (!r.isEmpty()) FuelleZeilenBis(r.bottom());
}

void Aktualisiere(const QRect& r) {
    // The rows of r hold their pixels already (the writer filled them first); this only makes
    // sure that the part drawn on never reaches rows that do not.
    FuelleZeilen(r);
    if (Zeichenflaeche.Bild) Zeichenflaeche.Bemalt |= r.intersected(Bildrahmen());
    if (Zeichenflaeche.Fenster && !r.isEmpty()) Zeichenflaeche.Fenster->update(r.intersected(Zeichenflaeche.Fenster->rect()));
}

void VerbindeZeichenflaeche(QImage* bild, QWidget* fenster) {
    Zeichenflaeche.Bild = bild;
    Zeichenflaeche.Fenster = fenster;
    Zeichenflaeche.GefuellteZeilen = bild->height();
    QFont schrift = BaueSchrift("System", 0, false);
    schrift.setPixelSize(13);
    Zeichenflaeche.Schrift = schrift;
    Zeichenflaeche.Schriftname = "System";
    Zeichenflaeche.Schriftpunkte = 0;
    Zeichenflaeche.Fett = false;
    MissSchrift();
}

void TrenneZeichenflaeche() {
    Zeichenflaeche.Bild = nullptr;
    Zeichenflaeche.Fenster = nullptr;
}

void GrafikVoreinstellung() {
    Bildschirmbreite = Bildschirmhoehe = 0;
    Zeilenhoehe = Zeichenbreite = 0;
    Farbmodus = true;
    Farbtabelle = TFarbtabelle{};
    Schwarz = Blau = Gruen = Cyan = Rot = Magenta = Braun = Hellgrau = Dunkelgrau = Hellblau = Hellgruen =
        Hellcyan = Hellrot = Hellmagenta = Gelb = Weiss = 0;
    HAusrichtung = VAusrichtung = 0;
    Texthintergrund = 0;
    Fuellfarbwert = RGBFarbe(255, 255, 255);
    MitRand = true;
    Randfarbe = 0;
    SchreibX = SchreibY = 0;
    Statustext.clear();
    Zeichenflaeche.Stiftfarbe = 0;
    Zeichenflaeche.Stiftbreite = 1;
    Zeichenflaeche.Stiftstil = TStiftstil::Durchgezogen;
    Zeichenflaeche.Pinselfarbe = RGBFarbe(255, 255, 255);
    Zeichenflaeche.Schriftfarbe = 0;
}

void LoescheBild() {
    Statustext.clear();
    if (!Verbunden()) return;
    // Outside the part drawn on since the image was last white every pixel is white already: a
    // fill and repaint of the whole screen (milliseconds each) would change no pixel there.
    const QRect bemalt = Zeichenflaeche.Bemalt;
    if (bemalt.isEmpty()) return;
    Fuelle(bemalt, Hintergrundfarbe);
    Aktualisiere(bemalt);
    Zeichenflaeche.Bemalt = QRect();
}

std::int32_t MaxX() { return Zeichenflaeche.Fenster ? Zeichenflaeche.Fenster->width() - 1 : -1; }
std::int32_t MaxY() { return Zeichenflaeche.Fenster ? Zeichenflaeche.Fenster->height() - 1 : -1; }

void Linie(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, std::int32_t farbe) {
    Zeichenflaeche.Stiftfarbe = Farbtabelle[farbe];
    if (!Verbunden()) return;
    ZieheStrecke(x1, y1, x2, y2, Zeichenflaeche.Stiftfarbe, Zeichenflaeche.Stiftbreite);
}

void TextAusrichtung(std::uint8_t horizontal, std::uint8_t vertikal) {
    HAusrichtung = horizontal;
    VAusrichtung = vertikal;
}

void TextHintergrund(std::int32_t farbe) { Texthintergrund = farbe; }

void TextAus(std::int32_t x, std::int32_t y, const std::string& text, std::int32_t farbe) {
    Zeichenflaeche.Schriftfarbe = Farbtabelle[farbe];
    if (!Verbunden()) return;
    const QString q = NachQString(text);
    const QFontMetrics m(Zeichenflaeche.Schrift, Zeichenflaeche.Bild);
    const std::int64_t w = m.horizontalAdvance(q), h = m.height();
    std::int64_t links = x, oben = y;
    if (HAusrichtung == 1) links = x - w / 2;
    if (HAusrichtung == 2) links = x - w;
    if (VAusrichtung == 0) oben = y - h;
    if (VAusrichtung == 1) oben = y - h / 2;
    // Far outside (a clamped world coordinate, say): nothing of it can be visible.
    const QRect rahmen = Bildrahmen();
    if (links > rahmen.width() || oben > rahmen.height() || links + w + h < 0 || oben + 2 * h < 0) return;
    const QRect kasten(static_cast<int>(links), static_cast<int>(oben), static_cast<int>(w), static_cast<int>(h));
    // Glyphs may reach a little beyond their advance box (italic or bold overhang).
    const int rand = m.height() / 2 + 2;
    const QRect geaendert = kasten.adjusted(-rand, -rand, rand, rand);
    {
        TMaler maler(geaendert);
        if (Texthintergrund != -1) Fuelle(kasten.intersected(rahmen), Farbtabelle[Texthintergrund]);
        maler->setFont(Zeichenflaeche.Schrift);
        maler->setPen(NachQColor(Zeichenflaeche.Schriftfarbe));
        maler->drawText(kasten.left(), kasten.top() + m.ascent(), q);
    }
    Aktualisiere(geaendert);
}

void Fuellfarbe(std::int32_t helligkeit, std::int32_t farbe, std::int32_t randfarbe) {
    long double s = Gerundet(static_cast<long double>(helligkeit) * 1.15L);
    if (s > 255.0L) s = 255.0L;
    const TFarbe f = Farbtabelle[farbe];
    const auto anteil = [s](std::uint32_t c) {
        return static_cast<std::uint32_t>(Ganzzahl(Gerundet(static_cast<long double>(c) / 255.0L * s)));
    };
    Fuellfarbwert = RGBFarbe(anteil(Rotanteil(f)), anteil(Gruenanteil(f)), anteil(Blauanteil(f)));
    Zeichenflaeche.Pinselfarbe = Fuellfarbwert;
    MitRand = randfarbe != farbe;
    Randfarbe = randfarbe;
}

void Rechteck(std::int32_t x, std::int32_t y, std::int32_t breite, std::int32_t hoehe) {
    const TFarbe pinsel = Zeichenflaeche.Pinselfarbe;
    const TStiftstil stil = Zeichenflaeche.Stiftstil;
    Zeichenflaeche.Pinselfarbe = Fuellfarbwert;
    const std::int64_t rechts = std::int64_t{x} + breite, unten = std::int64_t{y} + hoehe;
    if (Verbunden() && breite > 0 && hoehe > 0) {
        const QRect r = Geschnitten(x, y, rechts, unten);
        Fuelle(r, Fuellfarbwert);
        Aktualisiere(r);
    }
    if (MitRand) {
        // The edges as 32-bit pixel coordinates, as the caller's sums give them.
        const auto k = [](std::int64_t v) {
            return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX));
        };
        Linie(x, y, k(rechts), y, Randfarbe);
        Linie(k(rechts), y, k(rechts), k(unten), Randfarbe);
        Linie(k(rechts), k(unten), x, k(unten), Randfarbe);
        Linie(x, k(unten), x, y, Randfarbe);
    }
    Zeichenflaeche.Stiftstil = stil;
    Zeichenflaeche.Pinselfarbe = pinsel;
}

std::int32_t TextBreite(const std::string& text) {
    if (!Verbunden()) return 0;
    return QFontMetrics(Zeichenflaeche.Schrift, Zeichenflaeche.Bild).horizontalAdvance(NachQString(text));
}

void Schrift(const std::string& name, std::int32_t groesse, std::int32_t fett) {
    Zeichenflaeche.Schriftname = name;
    Zeichenflaeche.Schriftpunkte = groesse;
    Zeichenflaeche.Fett = fett == 1;
    Zeichenflaeche.Schrift = BaueSchrift(name, groesse, fett == 1);
    if (Verbunden()) MissSchrift();
}

void Schriftgroesse(std::int32_t groesse) {
    Zeichenflaeche.Schriftpunkte = groesse;
    if (groesse > 0) Zeichenflaeche.Schrift.setPointSize(groesse);
    if (Verbunden()) MissSchrift();
}

std::string Schriftname() { return Zeichenflaeche.Schriftname; }
std::int32_t Schriftpunkte() { return Zeichenflaeche.Schriftpunkte; }
bool SchriftFett() { return Zeichenflaeche.Fett; }

void Schreibposition(std::int32_t x, std::int32_t y) {
    SchreibX = x;
    SchreibY = y;
}

void Schreibe(const std::string& text) {
    const std::int32_t w = TextBreite(text);
    if (MaxX() < SchreibX + w) {
        SchreibX = Zeichenbreite;
        SchreibY = SchreibY + Zeilenhoehe;
    }
    TextAus(SchreibX, SchreibY + Zeilenhoehe, text, Schwarz);
    SchreibX = SchreibX + w;
}

void SchreibeZeile(const std::string& text) { SchreibeZeile(text, Schwarz); }

void SchreibeZeile(const std::string& text, std::int32_t farbe) {
    TextAus(SchreibX, SchreibY, text, farbe);
    SchreibX = Zeichenbreite;
    if (SchreibY < Bildschirmhoehe) SchreibY = SchreibY + Zeilenhoehe;
}

void StandardPalette() {
    // The colour the surface really shows for (r, g, b), through pixel (0, 0).
    const auto realisiere = [](std::uint32_t r, std::uint32_t g, std::uint32_t b) {
        const TFarbe soll = RGBFarbe(r, g, b);
        if (!Verbunden()) return soll;
        FuelleZeilenBis(0);
        Zeichenflaeche.Bild->setPixel(0, 0, 0xFF000000u | NachQColor(soll).rgb());
        return AusQRgb(Zeichenflaeche.Bild->pixel(0, 0));
    };
    const QRect bemalt = Zeichenflaeche.Bemalt;
    for (std::int32_t i = 0; i <= 255; ++i) {
        const std::uint8_t* p = Grundpalette[i % 16];
        Farbtabelle[i] = realisiere(4u * p[0], 4u * p[1], 4u * p[2]);
    }
    Weiss = 15, Schwarz = 0, Blau = 1, Gruen = 2, Cyan = 3, Rot = 4, Magenta = 5, Braun = 6, Hellgrau = 7,
    Dunkelgrau = 8, Hellblau = 9, Hellgruen = 10, Hellcyan = 11, Hellrot = 12, Hellmagenta = 13, Gelb = 14;
    Farbtabelle[15] = realisiere(255, 255, 255);
    Texthintergrund = Weiss;
    Aktualisiere(QRect(0, 0, 1, 1));
    // Pixel (0, 0) is white again, and no other pixel changed: the part drawn on is what it was.
    if (Verbunden() && Zeichenflaeche.Bild->pixel(0, 0) == (0xFF000000u | NachQColor(Hintergrundfarbe).rgb()))
        Zeichenflaeche.Bemalt = bemalt;
}

void Stiftbreite(std::int32_t breite) { Zeichenflaeche.Stiftbreite = breite; }

void Ellipse(std::int32_t x, std::int32_t y, std::int32_t rx, std::int32_t ry) {
    if (!Verbunden()) return;
    const std::int64_t links = std::int64_t{x} - rx, oben = std::int64_t{y} - ry;
    const std::int64_t rechts = std::int64_t{x} + rx, unten = std::int64_t{y} + ry;
    const std::int64_t rand = Zeichenflaeche.Stiftbreite + 2;
    const QRect rahmen = Bildrahmen();
    if (rechts + rand < 0 || unten + rand < 0 || links - rand > rahmen.width() || oben - rand > rahmen.height()) return;
    // Boxes beyond the 32-bit range of Qt's rectangles are cut to it; no module draws those.
    const auto k = [](std::int64_t v) { return static_cast<int>(std::clamp<std::int64_t>(v, -(1 << 29), 1 << 29)); };
    const QRect kasten(k(links), k(oben), k(rechts - links - 1), k(unten - oben - 1));
    const int r = Zeichenflaeche.Stiftbreite / 2 + 2;
    const QRect geaendert = kasten.adjusted(-r, -r, r, r);
    {
        TMaler maler(geaendert);
        maler->setBrush(NachQColor(Zeichenflaeche.Pinselfarbe));
        if (Zeichenflaeche.Stiftstil == TStiftstil::Unsichtbar)
            maler->setPen(Qt::NoPen);
        else
            maler->setPen(QPen(NachQColor(Farbtabelle[Randfarbe]), Zeichenflaeche.Stiftbreite));
        maler->drawEllipse(kasten);
    }
    Aktualisiere(geaendert);
}

TFarbe PinselFarbe() { return Zeichenflaeche.Pinselfarbe; }
void SetzePinselFarbe(TFarbe farbe) { Zeichenflaeche.Pinselfarbe = farbe; }
TStiftstil StiftStil() { return Zeichenflaeche.Stiftstil; }
void SetzeStiftStil(TStiftstil stil) { Zeichenflaeche.Stiftstil = stil; }
TFarbe StiftFarbe() { return Zeichenflaeche.Stiftfarbe; }
std::int32_t StiftBreite() { return Zeichenflaeche.Stiftbreite; }

void Vieleck(const TPixelpunkt* punkte, std::int32_t n) {
    if (!Verbunden() || n < 2) return;
    const QRect rahmen = Bildrahmen();
    const long double rand = Zeichenflaeche.Stiftbreite + 2;
    // Qt's rasteriser works in fixed point; far vertices are cut away first, along the polygon's
    // own edges, so that the visible part is unchanged.
    std::vector<std::int32_t> xs(static_cast<std::size_t>(n)), ys(static_cast<std::size_t>(n));
    for (std::int32_t i = 0; i < n; ++i) xs[static_cast<std::size_t>(i)] = punkte[i].x, ys[static_cast<std::size_t>(i)] = punkte[i].y;
    const std::vector<TPunktR> teil =
        SchneideVieleck(xs.data(), ys.data(), n, -rand, rahmen.width() + rand, rahmen.height() + rand);
    if (teil.size() >= 3) {
        QPolygonF vieleck;
        for (const TPunktR& p : teil) vieleck << QPointF(static_cast<qreal>(p.x), static_cast<qreal>(p.y));
        const QRect geaendert = vieleck.boundingRect().toAlignedRect().adjusted(-1, -1, 1, 1);
        {
            TMaler maler(geaendert);
            maler->setPen(Qt::NoPen);
            maler->setBrush(NachQColor(Zeichenflaeche.Pinselfarbe));
            maler->drawPolygon(vieleck, Qt::OddEvenFill);
        }
        Aktualisiere(geaendert);
    }
    for (std::int32_t i = 0; i < n; ++i) {
        const TPixelpunkt& a = punkte[i];
        const TPixelpunkt& b = punkte[(i + 1) % n];
        ZieheStrecke(a.x, a.y, b.x, b.y, Zeichenflaeche.Stiftfarbe, Zeichenflaeche.Stiftbreite);
    }
}

TFarbe LiesPixel(std::int32_t x, std::int32_t y) {
    if (!Verbunden() || !Zeichenflaeche.Bild->rect().contains(x, y)) return 0;
    if (y >= Zeichenflaeche.GefuellteZeilen) return Hintergrundfarbe;
    return AusQRgb(Zeichenflaeche.Bild->pixel(x, y));
}

}  // namespace grafik
