// The graphics kernel over a context's picture.
#include "graphics/Grafik.h"
#include "intern/Grundfenster.h"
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
#include <stdexcept>
#include <vector>

#include <sys/mman.h>
#include <unistd.h>

#include "basis/Numerik.h"
#include "basis/Plattform.h"
#include "graphics/Raster.h"

namespace grafik {

using namespace basis;

namespace {

// The framework's one variable: the context its functions act on (the main window's), null while
// there is none. The window that owns the context sets it and takes it back.
TZeichenkontext* Aktuell = nullptr;

constexpr TFarbe Hintergrundfarbe = RGBFarbe(255, 255, 255);   // the surface's background

// madvise's MADV_POPULATE_WRITE (Linux 5.14 on), spelt out for older headers.
constexpr int MadviseAusfuellen = 23;

// The 16-colour palette in 6-bit units (0 ... 63), in the order of the colour variables.
constexpr std::uint8_t Grundpalette[16][3] = {
    {0, 0, 0},    {0, 0, 40},   {0, 40, 0},   {0, 40, 40},  {40, 7, 7},   {40, 0, 40},
    {40, 30, 0},  {49, 49, 49}, {26, 26, 26}, {0, 0, 63},   {9, 63, 9},   {0, 63, 63},
    {63, 10, 10}, {44, 0, 63},  {63, 63, 18}, {63, 63, 63},
};

// A painter on the picture for a drawing inside ziel (whose rows it fills first); antialiasing is
// off by default on a QImage.
class TMaler {
public:
    TMaler(TZeichenflaeche& flaeche, const QRect& ziel) {
        flaeche.FuelleZeilen(ziel);
        maler.begin(&flaeche.Bild);
    }
    QPainter* operator->() { return &maler; }

private:
    QPainter maler;
};

// Fills r (inside the picture) with one colour, row by row: for the small rectangles of text
// boxes several times faster than QPainter::fillRect.
void Fuelle(TZeichenflaeche& f, const QRect& r, TFarbe farbe) {
    if (r.isEmpty()) return;
    f.FuelleZeilen(r);
    const QRgb wert = 0xFF000000u | NachQColor(farbe).rgb();
    for (int y = r.top(); y <= r.bottom(); ++y) {
        auto* zeile = reinterpret_cast<QRgb*>(f.Bild.scanLine(y));
        std::fill(zeile + r.left(), zeile + r.left() + r.width(), wert);
    }
}

// A rectangle given by 64-bit edges (right and bottom excluded), cut to the picture.
QRect Geschnitten(const TZeichenflaeche& f, std::int64_t links, std::int64_t oben, std::int64_t rechts,
                  std::int64_t unten) {
    const QRect rahmen = f.Bild.rect();
    links = std::max<std::int64_t>(links, 0);
    oben = std::max<std::int64_t>(oben, 0);
    rechts = std::min<std::int64_t>(rechts, rahmen.width());
    unten = std::min<std::int64_t>(unten, rahmen.height());
    if (rechts <= links || unten <= oben) return QRect();
    return QRect(static_cast<int>(links), static_cast<int>(oben), static_cast<int>(rechts - links),
                 static_cast<int>(unten - oben));
}

// The 1-pixel line from (x1, y1) towards (x2, y2), end point excluded, as TStrecke rasters it.
void Strecke1(TZeichenflaeche& f, std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2, QRgb farbe) {
    QImage& bild = f.Bild;
    f.FuelleZeilenBis(std::max(y1, y2));
    TStrecke strecke(x1, y1, x2, y2, bild.width(), bild.height());
    std::int32_t x, y;
    if (!strecke.Naechster(x, y)) return;
    std::int32_t xmin = x, xmax = x, ymin = y, ymax = y;
    do {
        reinterpret_cast<QRgb*>(bild.scanLine(y))[x] = farbe;
        xmin = std::min(xmin, x), xmax = std::max(xmax, x);
        ymin = std::min(ymin, y), ymax = std::max(ymax, y);
    } while (strecke.Naechster(x, y));
    f.Aktualisiere(QRect(QPoint(xmin, ymin), QPoint(xmax, ymax)));
}

// A line of the current pen (colour farbe, width breite): 1 pixel wide exactly as Strecke1;
// wider with round caps and joins, centred on the pixel centres.
void ZieheStrecke(TZeichenflaeche& f, std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2,
                  TFarbe farbe, std::int32_t breite) {
    if (f.Stiftstil == TStiftstil::Unsichtbar) return;
    if (breite <= 1) {
        Strecke1(f, x1, y1, x2, y2, 0xFF000000u | NachQColor(farbe).rgb());
        return;
    }
    const QRect rahmen = f.Bild.rect();
    const long double rand = breite + 2;
    long double ax = x1, ay = y1, bx = x2, by = y2;
    if (!SchneideStrecke(ax, ay, bx, by, -rand, rahmen.width() + rand, -rand, rahmen.height() + rand)) return;
    const QPointF a(static_cast<qreal>(ax) + 0.5, static_cast<qreal>(ay) + 0.5);
    const QPointF b(static_cast<qreal>(bx) + 0.5, static_cast<qreal>(by) + 0.5);
    const int r = breite / 2 + 2;
    const QRect geaendert = QRectF(a, b).normalized().toAlignedRect().adjusted(-r, -r, r, r);
    {
        TMaler maler(f, geaendert);
        maler->setPen(QPen(NachQColor(farbe), breite, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        maler->drawLine(a, b);
    }
    f.Aktualisiere(geaendert);
}

// The window font: "System" 13 pixels high.
QFont Fensterschrift() {
    QFont schrift = BaueSchrift("System", 0, false);
    schrift.setPixelSize(13);
    return schrift;
}

}  // namespace

TZeichenkontext* AktuellerKontext() { return Aktuell; }
void SetzeAktuellenKontext(TZeichenkontext* kontext) { Aktuell = kontext; }

TZeichenkontext& Kontext() {
    if (!Aktuell) throw std::runtime_error("Der Grafikrahmen hat kein Fenster, auf dem er zeichnen k\xF6nnte.");
    return *Aktuell;
}

bool KontextVorhanden() { return Aktuell != nullptr; }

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

void TZeichenflaeche::FuelleZeilenBis(std::int64_t letzteZeile) {
    if (Bild.isNull()) return;
    const std::int32_t von = GefuellteZeilen;
    const auto bis = static_cast<std::int32_t>(std::min<std::int64_t>(letzteZeile + 1, Bild.height()));
    if (bis <= von) return;
    uchar* anfang = Bild.scanLine(von);
    const auto bytes = static_cast<std::size_t>(Bild.bytesPerLine()) * static_cast<std::size_t>(bis - von);
    // The kernel would hand the fresh pages out one at a time, each on a fault of its own as the
    // fill first touches it; asked to provide them all in one call, it does so in a fraction of
    // the time (where it cannot, this is only advice and nothing changes).
    const auto seite = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto erste = reinterpret_cast<std::uintptr_t>(anfang) / seite * seite;
    const auto ende = (reinterpret_cast<std::uintptr_t>(anfang) + bytes + seite - 1) / seite * seite;
    madvise(reinterpret_cast<void*>(erste), ende - erste, MadviseAusfuellen);
    auto* pixel = reinterpret_cast<QRgb*>(anfang);
    std::fill(pixel, pixel + bytes / sizeof(QRgb), 0xFF000000u | NachQColor(Hintergrundfarbe).rgb());
    GefuellteZeilen = bis;
}

void TZeichenflaeche::FuelleZeilen(const QRect& r) {
    if (!r.isEmpty()) FuelleZeilenBis(r.bottom());
}

void TZeichenflaeche::Aktualisiere(const QRect& r) {
    // The rows of r hold their pixels already (the writer filled them first); this only makes
    // sure that the part drawn on never reaches rows that do not.
    FuelleZeilen(r);
    if (!Bild.isNull()) Bemalt |= r.intersected(Bild.rect());
    if (Fenster && !r.isEmpty()) Fenster->update(r.intersected(Fenster->rect()));
}

QImage& TZeichenflaeche::GanzesBild() {
    FuelleZeilen(Bild.rect());
    return Bild;
}

TZeichenkontext::TZeichenkontext(std::int32_t breite, std::int32_t hoehe, long double massstab, bool farbmodus)
    : Flaeche_(std::make_unique<TZeichenflaeche>()) {
    TZeichenflaeche& f = *Flaeche_;
    Bildschirmbreite = breite;
    Bildschirmhoehe = hoehe;
    Farbmodus = farbmodus;
    f.Massstab = massstab;
    // Its rows are filled as they are first drawn on (GefuellteZeilen).
    f.Bild = QImage(breite, hoehe, QImage::Format_RGB32);
    // Point sizes of fonts drawn into the picture follow the screen's density, as on the screen.
    const int punkteJeMeter = static_cast<int>(Ganzzahl(Gerundet(96.0L * massstab / 0.0254L)));
    f.Bild.setDotsPerMeterX(punkteJeMeter);
    f.Bild.setDotsPerMeterY(punkteJeMeter);
    f.Schrift = Fensterschrift();
    f.Schriftname = "System";
    f.Schriftpunkte = 0;
    f.Fett = false;
    const std::string pfad = ProgrammPfad();
    Programmname = NameOhneEndung(pfad);
    Textdatei = MitEndung(pfad, "txt");
    Bilddatei = MitEndung(pfad, "bmp");
    Anfangszustand();
}

TZeichenkontext::~TZeichenkontext() {
    if (Aktuell == this) Aktuell = nullptr;
}

bool TZeichenkontext::Gueltig() const { return Flaeche_->Verbunden(); }

void TZeichenkontext::Anfangszustand() {
    if (Gueltig()) {
        const QFontMetrics m(Flaeche_->Schrift, &Flaeche_->Bild);
        Zeichenbreite = m.horizontalAdvance(QStringLiteral("T"));
        Zeilenhoehe = m.height();
    }
    Schreibposition(Zeichenbreite, Zeilenhoehe);
    // The colour variables get their indices first, so that the colours written through them
    // land in entries of their own and a text page shown before StandardPalette is black on
    // white (with every variable still 0 all colours would go to entry 0).
    Weiss = 15, Schwarz = 0, Blau = 1, Gruen = 2, Cyan = 3, Rot = 4, Magenta = 5, Braun = 6, Hellgrau = 7,
    Dunkelgrau = 8, Hellblau = 9, Hellgruen = 10, Hellcyan = 11, Hellrot = 12, Hellmagenta = 13, Gelb = 14;
    Farbtabelle = TFarbtabelle{};
    if (!Farbmodus) {
        for (std::int32_t i = 0; i <= 14; ++i) Farbtabelle[i] = RGBFarbe(0, 0, 0);
        Farbtabelle[15] = RGBFarbe(255, 255, 255);
    } else {
        // The sixteen standard colours of the window system.
        Farbtabelle[Weiss] = RGBFarbe(255, 255, 255);
        Farbtabelle[Schwarz] = RGBFarbe(0, 0, 0);
        Farbtabelle[Blau] = RGBFarbe(0, 0, 255);
        Farbtabelle[Gruen] = RGBFarbe(0, 128, 0);
        Farbtabelle[Rot] = RGBFarbe(255, 0, 0);
        Farbtabelle[Braun] = RGBFarbe(128, 0, 0);
        Farbtabelle[Hellblau] = RGBFarbe(0, 255, 255);
        Farbtabelle[Hellgruen] = RGBFarbe(0, 255, 0);
        Farbtabelle[Dunkelgrau] = RGBFarbe(128, 128, 128);
        Farbtabelle[Gelb] = RGBFarbe(255, 255, 0);
        Farbtabelle[Hellmagenta] = RGBFarbe(255, 0, 255);
        Farbtabelle[Magenta] = RGBFarbe(128, 0, 128);
        Farbtabelle[Hellgrau] = RGBFarbe(192, 192, 192);
        Farbtabelle[Cyan] = RGBFarbe(0, 0, 128);
        Farbtabelle[Hellcyan] = RGBFarbe(128, 128, 0);
        Farbtabelle[Hellrot] = RGBFarbe(0, 128, 128);
    }
    Texthintergrund = Weiss;
}

void TZeichenkontext::GrafikVoreinstellung() {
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
    TZeichenflaeche& f = *Flaeche_;
    f.Stiftfarbe = 0;
    f.Stiftbreite = 1;
    f.Stiftstil = TStiftstil::Durchgezogen;
    f.Pinselfarbe = RGBFarbe(255, 255, 255);
    f.Schriftfarbe = 0;
}

void TZeichenkontext::LoescheBild() {
    Statustext.clear();
    TZeichenflaeche& f = *Flaeche_;
    if (!f.Verbunden()) return;
    // Outside the part drawn on since the picture was last white every pixel is white already: a
    // fill and repaint of the whole screen (milliseconds each) would change no pixel there.
    const QRect bemalt = f.Bemalt;
    if (bemalt.isEmpty()) return;
    Fuelle(f, bemalt, Hintergrundfarbe);
    f.Aktualisiere(bemalt);
    f.Bemalt = QRect();
}

std::int32_t TZeichenkontext::MaxX() const {
    const TZeichenflaeche& f = *Flaeche_;
    if (f.Fenster) return f.Fenster->width() - 1;
    return f.Verbunden() ? f.Bild.width() - 1 : -1;
}

std::int32_t TZeichenkontext::MaxY() const {
    const TZeichenflaeche& f = *Flaeche_;
    if (f.Fenster) return f.Fenster->height() - 1;
    return f.Verbunden() ? f.Bild.height() - 1 : -1;
}

void TZeichenkontext::Linie(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, std::int32_t farbe) {
    TZeichenflaeche& f = *Flaeche_;
    f.Stiftfarbe = Farbtabelle[farbe];
    if (!f.Verbunden()) return;
    ZieheStrecke(f, x1, y1, x2, y2, f.Stiftfarbe, f.Stiftbreite);
}

void TZeichenkontext::TextAusrichtung(std::uint8_t horizontal, std::uint8_t vertikal) {
    HAusrichtung = horizontal;
    VAusrichtung = vertikal;
}

void TZeichenkontext::TextHintergrund(std::int32_t farbe) { Texthintergrund = farbe; }

void TZeichenkontext::TextAus(std::int32_t x, std::int32_t y, const std::string& text, std::int32_t farbe) {
    TZeichenflaeche& f = *Flaeche_;
    f.Schriftfarbe = Farbtabelle[farbe];
    if (!f.Verbunden()) return;
    const QString q = NachQString(text);
    const QFontMetrics m(f.Schrift, &f.Bild);
    const std::int64_t w = m.horizontalAdvance(q), h = m.height();
    std::int64_t links = x, oben = y;
    if (HAusrichtung == 1) links = x - w / 2;
    if (HAusrichtung == 2) links = x - w;
    if (VAusrichtung == 0) oben = y - h;
    if (VAusrichtung == 1) oben = y - h / 2;
    // Far outside (a clamped world coordinate, say): nothing of it can be visible.
    const QRect rahmen = f.Bild.rect();
    if (links > rahmen.width() || oben > rahmen.height() || links + w + h < 0 || oben + 2 * h < 0) return;
    const QRect kasten(static_cast<int>(links), static_cast<int>(oben), static_cast<int>(w), static_cast<int>(h));
    // Glyphs may reach a little beyond their advance box (italic or bold overhang).
    const int rand = m.height() / 2 + 2;
    const QRect geaendert = kasten.adjusted(-rand, -rand, rand, rand);
    {
        TMaler maler(f, geaendert);
        if (Texthintergrund != -1) Fuelle(f, kasten.intersected(rahmen), Farbtabelle[Texthintergrund]);
        maler->setFont(f.Schrift);
        maler->setPen(NachQColor(f.Schriftfarbe));
        maler->drawText(kasten.left(), kasten.top() + m.ascent(), q);
    }
    f.Aktualisiere(geaendert);
}

void TZeichenkontext::Fuellfarbe(std::int32_t helligkeit, std::int32_t farbe, std::int32_t randfarbe) {
    long double s = Gerundet(static_cast<long double>(helligkeit) * 1.15L);
    if (s > 255.0L) s = 255.0L;
    const TFarbe wert = Farbtabelle[farbe];
    const auto anteil = [s](std::uint32_t c) {
        return static_cast<std::uint32_t>(Ganzzahl(Gerundet(static_cast<long double>(c) / 255.0L * s)));
    };
    Fuellfarbwert = RGBFarbe(anteil(Rotanteil(wert)), anteil(Gruenanteil(wert)), anteil(Blauanteil(wert)));
    Flaeche_->Pinselfarbe = Fuellfarbwert;
    MitRand = randfarbe != farbe;
    Randfarbe = randfarbe;
}

void TZeichenkontext::Rechteck(std::int32_t x, std::int32_t y, std::int32_t breite, std::int32_t hoehe) {
    TZeichenflaeche& f = *Flaeche_;
    const TFarbe pinsel = f.Pinselfarbe;
    const TStiftstil stil = f.Stiftstil;
    f.Pinselfarbe = Fuellfarbwert;
    const std::int64_t rechts = std::int64_t{x} + breite, unten = std::int64_t{y} + hoehe;
    if (f.Verbunden() && breite > 0 && hoehe > 0) {
        const QRect r = Geschnitten(f, x, y, rechts, unten);
        Fuelle(f, r, Fuellfarbwert);
        f.Aktualisiere(r);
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
    f.Stiftstil = stil;
    f.Pinselfarbe = pinsel;
}

std::int32_t TZeichenkontext::TextBreite(const std::string& text) const {
    const TZeichenflaeche& f = *Flaeche_;
    if (!f.Verbunden()) return 0;
    return QFontMetrics(f.Schrift, &f.Bild).horizontalAdvance(NachQString(text));
}

void TZeichenkontext::Schrift(const std::string& name, std::int32_t groesse, std::int32_t fett) {
    TZeichenflaeche& f = *Flaeche_;
    f.Schriftname = name;
    f.Schriftpunkte = groesse;
    f.Fett = fett == 1;
    f.Schrift = BaueSchrift(name, groesse, fett == 1);
    if (!f.Verbunden()) return;
    const QFontMetrics m(f.Schrift, &f.Bild);
    Zeichenbreite = m.horizontalAdvance(QStringLiteral("T"));
    Zeilenhoehe = m.height();
}

void TZeichenkontext::Schriftgroesse(std::int32_t groesse) {
    TZeichenflaeche& f = *Flaeche_;
    f.Schriftpunkte = groesse;
    if (groesse > 0) f.Schrift.setPointSize(groesse);
    if (!f.Verbunden()) return;
    const QFontMetrics m(f.Schrift, &f.Bild);
    Zeichenbreite = m.horizontalAdvance(QStringLiteral("T"));
    Zeilenhoehe = m.height();
}

std::string TZeichenkontext::Schriftname() const { return Flaeche_->Schriftname; }
std::int32_t TZeichenkontext::Schriftpunkte() const { return Flaeche_->Schriftpunkte; }
bool TZeichenkontext::SchriftFett() const { return Flaeche_->Fett; }

void TZeichenkontext::Schreibposition(std::int32_t x, std::int32_t y) {
    SchreibX = x;
    SchreibY = y;
}

void TZeichenkontext::Schreibe(const std::string& text) {
    const std::int32_t w = TextBreite(text);
    if (MaxX() < SchreibX + w) {
        SchreibX = Zeichenbreite;
        SchreibY = SchreibY + Zeilenhoehe;
    }
    TextAus(SchreibX, SchreibY + Zeilenhoehe, text, Schwarz);
    SchreibX = SchreibX + w;
}

void TZeichenkontext::SchreibeZeile(const std::string& text) { SchreibeZeile(text, Schwarz); }

void TZeichenkontext::SchreibeZeile(const std::string& text, std::int32_t farbe) {
    TextAus(SchreibX, SchreibY, text, farbe);
    SchreibX = Zeichenbreite;
    if (SchreibY < Bildschirmhoehe) SchreibY = SchreibY + Zeilenhoehe;
}

void TZeichenkontext::StandardPalette() {
    TZeichenflaeche& f = *Flaeche_;
    // The colour the surface really shows for (r, g, b), through pixel (0, 0).
    const auto realisiere = [&f](std::uint32_t r, std::uint32_t g, std::uint32_t b) {
        const TFarbe soll = RGBFarbe(r, g, b);
        if (!f.Verbunden()) return soll;
        f.FuelleZeilenBis(0);
        f.Bild.setPixel(0, 0, 0xFF000000u | NachQColor(soll).rgb());
        return AusQRgb(f.Bild.pixel(0, 0));
    };
    const QRect bemalt = f.Bemalt;
    for (std::int32_t i = 0; i <= 255; ++i) {
        const std::uint8_t* p = Grundpalette[i % 16];
        Farbtabelle[i] = realisiere(4u * p[0], 4u * p[1], 4u * p[2]);
    }
    Weiss = 15, Schwarz = 0, Blau = 1, Gruen = 2, Cyan = 3, Rot = 4, Magenta = 5, Braun = 6, Hellgrau = 7,
    Dunkelgrau = 8, Hellblau = 9, Hellgruen = 10, Hellcyan = 11, Hellrot = 12, Hellmagenta = 13, Gelb = 14;
    Farbtabelle[15] = realisiere(255, 255, 255);
    Texthintergrund = Weiss;
    f.Aktualisiere(QRect(0, 0, 1, 1));
    // Pixel (0, 0) is white again, and no other pixel changed: the part drawn on is what it was.
    if (f.Verbunden() && f.Bild.pixel(0, 0) == (0xFF000000u | NachQColor(Hintergrundfarbe).rgb())) f.Bemalt = bemalt;
}

void TZeichenkontext::Stiftbreite(std::int32_t breite) { Flaeche_->Stiftbreite = breite; }

void TZeichenkontext::Ellipse(std::int32_t x, std::int32_t y, std::int32_t rx, std::int32_t ry) {
    TZeichenflaeche& f = *Flaeche_;
    if (!f.Verbunden()) return;
    const std::int64_t links = std::int64_t{x} - rx, oben = std::int64_t{y} - ry;
    const std::int64_t rechts = std::int64_t{x} + rx, unten = std::int64_t{y} + ry;
    const std::int64_t rand = f.Stiftbreite + 2;
    const QRect rahmen = f.Bild.rect();
    if (rechts + rand < 0 || unten + rand < 0 || links - rand > rahmen.width() || oben - rand > rahmen.height()) return;
    // Boxes beyond the 32-bit range of Qt's rectangles are cut to it; no module draws those.
    const auto k = [](std::int64_t v) { return static_cast<int>(std::clamp<std::int64_t>(v, -(1 << 29), 1 << 29)); };
    const QRect kasten(k(links), k(oben), k(rechts - links - 1), k(unten - oben - 1));
    const int r = f.Stiftbreite / 2 + 2;
    const QRect geaendert = kasten.adjusted(-r, -r, r, r);
    {
        TMaler maler(f, geaendert);
        maler->setBrush(NachQColor(f.Pinselfarbe));
        if (f.Stiftstil == TStiftstil::Unsichtbar)
            maler->setPen(Qt::NoPen);
        else
            maler->setPen(QPen(NachQColor(Farbtabelle[Randfarbe]), f.Stiftbreite));
        maler->drawEllipse(kasten);
    }
    f.Aktualisiere(geaendert);
}

TFarbe TZeichenkontext::PinselFarbe() const { return Flaeche_->Pinselfarbe; }
void TZeichenkontext::SetzePinselFarbe(TFarbe farbe) { Flaeche_->Pinselfarbe = farbe; }
TStiftstil TZeichenkontext::StiftStil() const { return Flaeche_->Stiftstil; }
void TZeichenkontext::SetzeStiftStil(TStiftstil stil) { Flaeche_->Stiftstil = stil; }
TFarbe TZeichenkontext::StiftFarbe() const { return Flaeche_->Stiftfarbe; }
std::int32_t TZeichenkontext::StiftBreite() const { return Flaeche_->Stiftbreite; }

void TZeichenkontext::Vieleck(const TPixelpunkt* punkte, std::int32_t n) {
    TZeichenflaeche& f = *Flaeche_;
    if (!f.Verbunden() || n < 2) return;
    const QRect rahmen = f.Bild.rect();
    const long double rand = f.Stiftbreite + 2;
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
            TMaler maler(f, geaendert);
            maler->setPen(Qt::NoPen);
            maler->setBrush(NachQColor(f.Pinselfarbe));
            maler->drawPolygon(vieleck, Qt::OddEvenFill);
        }
        f.Aktualisiere(geaendert);
    }
    for (std::int32_t i = 0; i < n; ++i) {
        const TPixelpunkt& a = punkte[i];
        const TPixelpunkt& b = punkte[(i + 1) % n];
        ZieheStrecke(f, a.x, a.y, b.x, b.y, f.Stiftfarbe, f.Stiftbreite);
    }
}

TFarbe TZeichenkontext::LiesPixel(std::int32_t x, std::int32_t y) const {
    const TZeichenflaeche& f = *Flaeche_;
    if (!f.Verbunden() || !f.Bild.rect().contains(x, y)) return 0;
    if (y >= f.GefuellteZeilen) return Hintergrundfarbe;
    return AusQRgb(f.Bild.pixel(x, y));
}

// ---- The framework's functions on the current context ----

void GrafikVoreinstellung() { if (Aktuell) Aktuell->GrafikVoreinstellung(); }
void LoescheBild() { if (Aktuell) Aktuell->LoescheBild(); }
std::int32_t MaxX() { return Aktuell ? Aktuell->MaxX() : -1; }
std::int32_t MaxY() { return Aktuell ? Aktuell->MaxY() : -1; }
void Linie(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, std::int32_t farbe) {
    if (Aktuell) Aktuell->Linie(x1, y1, x2, y2, farbe);
}
void TextAusrichtung(std::uint8_t horizontal, std::uint8_t vertikal) {
    if (Aktuell) Aktuell->TextAusrichtung(horizontal, vertikal);
}
void TextHintergrund(std::int32_t farbe) { if (Aktuell) Aktuell->TextHintergrund(farbe); }
void TextAus(std::int32_t x, std::int32_t y, const std::string& text, std::int32_t farbe) {
    if (Aktuell) Aktuell->TextAus(x, y, text, farbe);
}
void Fuellfarbe(std::int32_t helligkeit, std::int32_t farbe, std::int32_t randfarbe) {
    if (Aktuell) Aktuell->Fuellfarbe(helligkeit, farbe, randfarbe);
}
void Rechteck(std::int32_t x, std::int32_t y, std::int32_t breite, std::int32_t hoehe) {
    if (Aktuell) Aktuell->Rechteck(x, y, breite, hoehe);
}
std::int32_t TextBreite(const std::string& text) { return Aktuell ? Aktuell->TextBreite(text) : 0; }
void Schrift(const std::string& name, std::int32_t groesse, std::int32_t fett) {
    if (Aktuell) Aktuell->Schrift(name, groesse, fett);
}
void Schriftgroesse(std::int32_t groesse) { if (Aktuell) Aktuell->Schriftgroesse(groesse); }
std::string Schriftname() { return Aktuell ? Aktuell->Schriftname() : std::string(); }
std::int32_t Schriftpunkte() { return Aktuell ? Aktuell->Schriftpunkte() : 0; }
bool SchriftFett() { return Aktuell && Aktuell->SchriftFett(); }
void Schreibposition(std::int32_t x, std::int32_t y) { if (Aktuell) Aktuell->Schreibposition(x, y); }
void Schreibe(const std::string& text) { if (Aktuell) Aktuell->Schreibe(text); }
void SchreibeZeile(const std::string& text) { if (Aktuell) Aktuell->SchreibeZeile(text); }
void SchreibeZeile(const std::string& text, std::int32_t farbe) { if (Aktuell) Aktuell->SchreibeZeile(text, farbe); }
void StandardPalette() { if (Aktuell) Aktuell->StandardPalette(); }
void Stiftbreite(std::int32_t breite) { if (Aktuell) Aktuell->Stiftbreite(breite); }
void Ellipse(std::int32_t x, std::int32_t y, std::int32_t rx, std::int32_t ry) {
    if (Aktuell) Aktuell->Ellipse(x, y, rx, ry);
}
TFarbe PinselFarbe() { return Aktuell ? Aktuell->PinselFarbe() : 0; }
void SetzePinselFarbe(TFarbe farbe) { if (Aktuell) Aktuell->SetzePinselFarbe(farbe); }
TStiftstil StiftStil() { return Aktuell ? Aktuell->StiftStil() : TStiftstil::Durchgezogen; }
void SetzeStiftStil(TStiftstil stil) { if (Aktuell) Aktuell->SetzeStiftStil(stil); }
TFarbe StiftFarbe() { return Aktuell ? Aktuell->StiftFarbe() : 0; }
std::int32_t StiftBreite() { return Aktuell ? Aktuell->StiftBreite() : 0; }
void Vieleck(const TPixelpunkt* punkte, std::int32_t n) { if (Aktuell) Aktuell->Vieleck(punkte, n); }
TFarbe LiesPixel(std::int32_t x, std::int32_t y) { return Aktuell ? Aktuell->LiesPixel(x, y) : 0; }

}  // namespace grafik
