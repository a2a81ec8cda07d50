// Saving and loading BMP pictures.
#include "graphics/Bilder.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>

#include <bit>
#include <cerrno>
#include <cmath>
#include <stdexcept>

#include "basis/Datei.h"
#include "basis/Numerik.h"
#include "basis/Text.h"
#include "graphics/Grafik.h"
#include "graphics/Textseite.h"
#include "intern/Zeichenflaeche.h"

namespace grafik {

using namespace basis;


namespace {

// The largest file such a picture can be: 32 bits per pixel, with headers, palette and gap.
constexpr std::size_t HoechsteDateigroesse = 4 * static_cast<std::size_t>(HoechstePixelzahl) + (1u << 20);
// Run-length data: one code pair paints at most 255 pixels, so honest files stay far below 256
// pixels per byte; the allowance lets small pictures end early (end of bitmap, jumps). A claim
// beyond that would make a file of a few bytes cost a picture of 128 MiB.
constexpr std::int64_t PixelJeKomprimiertemByte = 256, PixelOhneDaten = std::int64_t{1} << 20;

[[noreturn]] void Speicherfehler(const std::string& name, const std::string& grund) {
    throw std::runtime_error("Das Bild " + basis::Namenszitat(name) + " kann nicht gespeichert werden: " + grund + ".");
}

[[noreturn]] void Ladefehler(const std::string& name, const std::string& grund) {
    throw std::runtime_error("Das Bild " + basis::Namenszitat(name) + " kann nicht geladen werden: " + grund + ".");
}

// Little-endian fields of the file.
std::uint32_t U16(const std::string& b, std::size_t i) {
    return static_cast<unsigned char>(b[i]) | static_cast<std::uint32_t>(static_cast<unsigned char>(b[i + 1])) << 8;
}
std::uint32_t U32(const std::string& b, std::size_t i) { return U16(b, i) | U16(b, i + 2) << 16; }

// What the header says, as far as the checks before decoding need it.
struct TBmpKopf {
    std::int64_t Breite = 0, Hoehe = 0;
    std::uint32_t Bits = 0, Kompression = 0;
    std::uint32_t Masken[3] = {0, 0, 0};   // red, green, blue of 16- and 32-bit pixels
};

// Checks what Qt's reader does not: the size before anything is allocated, and pixel data cut
// short (which Qt loads as success with garbage pixels).
TBmpKopf PruefeBmp(const std::string& name, const std::string& b) {
    if (b.size() < 26 || b[0] != 'B' || b[1] != 'M') Ladefehler(name, "es ist keine BMP-Datei");
    TBmpKopf kopf;
    const std::uint32_t daten = U32(b, 10), kopfgroesse = U32(b, 14);
    if (kopfgroesse == 12) {
        kopf.Breite = U16(b, 18);
        kopf.Hoehe = U16(b, 20);
        kopf.Bits = U16(b, 24);
    } else if (kopfgroesse >= 16 && kopfgroesse <= 124 && b.size() >= 14 + 16) {
        kopf.Breite = static_cast<std::int32_t>(U32(b, 18));
        kopf.Hoehe = static_cast<std::int32_t>(U32(b, 22));
        kopf.Bits = U16(b, 28);
        if (kopfgroesse >= 20 && b.size() >= 34) kopf.Kompression = U32(b, 30);
    } else {
        Ladefehler(name, "der Dateikopf ist besch\xE4" "digt");
    }
    const std::int64_t breite = std::llabs(kopf.Breite), hoehe = std::llabs(kopf.Hoehe);
    if (breite == 0 || hoehe == 0) Ladefehler(name, "das Bild hat keine Pixel");
    if (breite > HoechstePixelzahl || hoehe > HoechstePixelzahl || breite * hoehe > HoechstePixelzahl)
        Ladefehler(name, "das Bild ist zu gro\xDF");
    // OS/2 2.x headers (16 and 64 bytes) give the compression codes 3 and 4 other meanings.
    const bool os2 = kopfgroesse == 16 || kopfgroesse == 64;
    const bool unkomprimiert = kopf.Kompression == 0 || (!os2 && (kopf.Kompression == 3 || kopf.Kompression == 6));
    if (unkomprimiert) {
        const std::int64_t zeile = (breite * kopf.Bits + 31) / 32 * 4;
        if (daten > b.size() || zeile * hoehe > static_cast<std::int64_t>(b.size() - daten))
            Ladefehler(name, "die Bilddaten sind unvollst\xE4ndig");
    } else if (daten >= b.size()) {
        Ladefehler(name, "die Bilddaten fehlen");
    } else if (breite * hoehe > PixelJeKomprimiertemByte * static_cast<std::int64_t>(b.size() - daten) + PixelOhneDaten) {
        Ladefehler(name, "die Datei ist zu kurz f\xFCr die angegebene Bildgr\xF6\xDF" "e");
    }
    if (kopf.Kompression == 0 && kopf.Bits == 16) {
        kopf.Masken[0] = 0x7C00, kopf.Masken[1] = 0x03E0, kopf.Masken[2] = 0x001F;
    } else if (!os2 && (kopf.Kompression == 3 || kopf.Kompression == 6) && kopfgroesse >= 40 && b.size() >= 66) {
        for (int k = 0; k < 3; ++k) kopf.Masken[k] = U32(b, 54 + 4 * static_cast<std::size_t>(k));
    }
    return kopf;
}

// Qt widens a channel of n < 8 bits by a shift (five bits of white give 248). Scale every such
// channel to the full range instead: value v of n bits becomes round(v * 255 / (2^n - 1)).
void SkaliereKanaele(QImage& bild, const TBmpKopf& kopf) {
    std::uint8_t tabelle[3][256];
    bool noetig = false;
    for (int k = 0; k < 3; ++k) {
        const int n = std::popcount(kopf.Masken[k]);
        for (int c = 0; c < 256; ++c) tabelle[k][c] = static_cast<std::uint8_t>(c);
        if (n < 1 || n > 7) continue;
        noetig = true;
        const int schritt = 256 >> n, hoechster = (1 << n) - 1;
        for (int c = 0; c < 256; ++c) {
            const long double v = c / schritt;
            tabelle[k][c] = static_cast<std::uint8_t>(Ganzzahl(Gerundet(v * 255.0L / hoechster)));
        }
    }
    if (!noetig) return;
    for (int y = 0; y < bild.height(); ++y) {
        auto* zeile = reinterpret_cast<QRgb*>(bild.scanLine(y));
        for (int x = 0; x < bild.width(); ++x) {
            const QRgb c = zeile[x];
            zeile[x] = qRgb(tabelle[0][qRed(c)], tabelle[1][qGreen(c)], tabelle[2][qBlue(c)]);
        }
    }
}

}  // namespace

namespace {

// Writes the rectangle as the BMP file name with anlegen; false only for NurNeu and a taken name.
bool Speichere(TZeichenkontext& k, const std::string& name, std::int32_t x1, std::int32_t y1, std::int32_t x2,
               std::int32_t y2, TAnlegen anlegen) {
    const std::int64_t breite = std::int64_t{x2} - x1 + 1, hoehe = std::int64_t{y2} - y1 + 1;
    if (breite <= 0 || hoehe <= 0) Speicherfehler(name, "der Ausschnitt ist leer");
    if (breite * hoehe > HoechstePixelzahl) Speicherfehler(name, "der Ausschnitt ist zu gro\xDF");
    TZeichenflaeche& f = k.Flaeche();
    if (!f.Verbunden()) Speicherfehler(name, "es gibt kein Fenster");
    const int w = static_cast<int>(breite), h = static_cast<int>(hoehe);
    QImage ausschnitt(w, h, QImage::Format_RGB32);
    ausschnitt.fill(Qt::black);
    f.FuelleZeilen(QRect(x1, y1, w, h));
    {
        QPainter maler(&ausschnitt);
        maler.setCompositionMode(QPainter::CompositionMode_Source);
        maler.drawImage(QPoint(0, 0), f.Bild, QRect(x1, y1, w, h));
    }
    QImage bild = ausschnitt;
    if (!k.Farbmodus) {
        bild = QImage(w, h, QImage::Format_Mono);
        bild.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
        for (int y = 0; y < h; ++y) {
            const auto* zeile = reinterpret_cast<const QRgb*>(ausschnitt.constScanLine(y));
            for (int x = 0; x < w; ++x) {
                const QRgb c = zeile[x];
                const bool hell = 299 * qRed(c) + 587 * qGreen(c) + 114 * qBlue(c) >= 128000;
                bild.setPixel(x, y, hell ? 1u : 0u);
            }
        }
    }
    QByteArray daten;
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    const bool png = name.size() >= 4 && QString::fromLatin1(name.substr(name.size() - 4).c_str()).toLower() == ".png";
    QImageWriter schreiber(&puffer, png ? "png" : "bmp");
    if (!schreiber.write(bild)) Speicherfehler(name, png ? "das PNG-Format kann nicht erzeugt werden" : "das BMP-Format kann nicht erzeugt werden");
    int fehler = 0;
    if (SchreibeGanzeDatei(name, std::string(daten.constData(), static_cast<std::size_t>(daten.size())), fehler, anlegen))
        return true;
    if (anlegen == TAnlegen::NurNeu && fehler == EEXIST) return false;
    Speicherfehler(name, Fehlergrund(fehler));
}

// The current context, for saving; without one there is nothing to save.
TZeichenkontext& Gespeicherter(const std::string& name) {
    TZeichenkontext* k = AktuellerKontext();
    if (!k) Speicherfehler(name, "es gibt kein Fenster");
    return *k;
}

}  // namespace

void SpeichereBild(TZeichenkontext& kontext, const std::string& name, std::int32_t x1, std::int32_t y1, std::int32_t x2,
                   std::int32_t y2) {
    Speichere(kontext, name, x1, y1, x2, y2, TAnlegen::Ersetzen);
}

bool SpeichereNeuesBild(TZeichenkontext& kontext, const std::string& name, std::int32_t x1, std::int32_t y1,
                        std::int32_t x2, std::int32_t y2) {
    return Speichere(kontext, name, x1, y1, x2, y2, TAnlegen::NurNeu);
}

void SpeichereBild(const std::string& name, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
    SpeichereBild(Gespeicherter(name), name, x1, y1, x2, y2);
}

bool SpeichereNeuesBild(const std::string& name, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
    return SpeichereNeuesBild(Gespeicherter(name), name, x1, y1, x2, y2);
}

void LadeBild(const std::string& name, std::int32_t x, std::int32_t y) {
    if (TZeichenkontext* k = AktuellerKontext()) LadeBild(*k, name, x, y);
}

void LadeBild(TZeichenkontext& k, const std::string& name, std::int32_t x, std::int32_t y) {
    if (!DateiVorhanden(name)) return;
    // A file larger than the largest picture can be is not read into memory.
    std::string bytes;
    int fehler = 0;
    if (!LiesGanzeDatei(name, bytes, fehler, HoechsteDateigroesse))
        Ladefehler(name, fehler == EFBIG ? "das Bild ist zu gro\xDF" : Fehlergrund(fehler, TVorgang::Lesen));
    const TBmpKopf kopf = PruefeBmp(name, bytes);

    QByteArray roh = QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QBuffer puffer(&roh);
    puffer.open(QIODevice::ReadOnly);
    QImageReader leser(&puffer, "bmp");
    leser.setDecideFormatFromContent(false);
    QImage gelesen;
    if (!leser.read(&gelesen)) Ladefehler(name, "der Inhalt ist besch\xE4" "digt oder wird nicht unterst\xFCtzt");
    QImage bild = gelesen.convertToFormat(QImage::Format_RGB32);
    SkaliereKanaele(bild, kopf);

    if (name == k.Bilddatei) {
        x = (k.MaxX() - bild.width()) / 2;
        y = (k.MaxY() - bild.height()) / 2;
    }
    TZeichenflaeche& f = k.Flaeche();
    if (!f.Verbunden()) return;
    // Only the part inside the window, computed in 64 bits (x may be anywhere in 32 bits).
    const QRect rahmen = f.Bild.rect();
    const std::int64_t links = std::max<std::int64_t>(x, 0), oben = std::max<std::int64_t>(y, 0);
    const std::int64_t rechts = std::min<std::int64_t>(std::int64_t{x} + bild.width(), rahmen.width());
    const std::int64_t unten = std::min<std::int64_t>(std::int64_t{y} + bild.height(), rahmen.height());
    if (rechts <= links || unten <= oben) return;
    const QRect ziel(static_cast<int>(links), static_cast<int>(oben), static_cast<int>(rechts - links),
                     static_cast<int>(unten - oben));
    f.FuelleZeilen(ziel);
    {
        QPainter maler(&f.Bild);
        maler.setCompositionMode(QPainter::CompositionMode_Source);
        maler.drawImage(ziel.topLeft(), bild, ziel.translated(static_cast<int>(-std::int64_t{x}), static_cast<int>(-std::int64_t{y})));
    }
    f.Aktualisiere(ziel);
}

}  // namespace grafik
