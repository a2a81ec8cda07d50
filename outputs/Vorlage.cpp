#include "outputs/Vorlage.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>

#include <algorithm>
#include <array>
#include <clocale>
#include <cmath>
#include <map>
#include <memory>
#include <tuple>
#include <unordered_map>

#include "basis/Datei.h"
#include "basis/Numerik.h"
#include "basis/Text.h"
#include "outputs/Vorlagenseiten.h"
#include "outputs/Zeichnung.h"
#include "outputs/Zeitzone.h"
#include "room/Format.h"
#include "room/Messreihe.h"

namespace ausgaben {

using namespace basis;
using namespace raum;

namespace {

// --- The page, in millimetres from its top left corner --------------------------------------------
// Qt's coordinates are doubles; the drawing's metres become them here, at the boundary.

constexpr double SeitenBreite = 210.0;              // A4 portrait: 210 mm by 297 mm
constexpr double RandLinks = 10.0;                  // the frame's left edge and every margin
constexpr double RahmenOben = 26.0;                 // below the header band
// The sheet's measures are metres in the drawing's coordinates; these are the same lengths in page
// millimetres. Blatt needs both, metres to pick what falls on a frame and millimetres to paint it,
// so the two have to come from one value.
const double RahmenB = static_cast<double>(Rahmenbreite * 1000.0L);
const double RahmenH = static_cast<double>(Rahmenhoehe * 1000.0L);
const double UeberlappungMm = static_cast<double>(Ueberlappung * 1000.0L);
// P multiplies by Einheit and the measuring methods divide by it, so it has to match the
// resolution Einrichten gives the writer. 1200 / 25.4 is about 47.24 units per millimetre, which
// makes the 100 mm bar about 4724 units long. If the two drifted apart, the sheets would no longer
// be 1 : 1.
constexpr double Aufloesung = 1200.0;               // device units per inch of the PDF writer
constexpr double Einheit = Aufloesung / 25.4;       // device units per millimetre
constexpr double BalkenY = 280.0;                   // top of the 10 cm scale bar
constexpr double ZeilenAbstand = 4.2;               // of the list of days
// The list's rows have to fit between these heights: (272 - 36) / 4.2 = 56.19, so a page takes 56
// days. The first row's baseline is at 37.7 mm and the 56th at 37.7 + 55 * 4.2 = 268.7 mm, which
// keeps clear of the scale bar at 280 mm.
constexpr double ListeOben = 36.0, ListeUnten = 272.0;

const char* const Schriftart = "Liberation Sans";

// The dates at the circles: on the sheets, and on the overview for the Merktage.
constexpr double Etikettenpunkte = 7.0;
constexpr double Uebersichtspunkte = 6.0;
constexpr double UebersichtsKreis = 0.5;           // radius of a day's dot on the overview, mm

const QColor Rot(255, 0, 0);
const QColor Blassrot(255, 200, 200);              // the fill of a Merktag's circle
const QColor Strichgrau(70, 70, 70);               // the leader lines
const QColor Blau(0, 60, 170);
const QColor Grau(120, 120, 120);
const QColor Hellgrau(200, 200, 200);
const QColor Wasserzeichen(232, 232, 232);

// Qt's messages (a missing runtime directory, font warnings) are not the user's business.
void Schweige(QtMsgType, const QMessageLogContext&, const QString&) {}

// A QGuiApplication on the offscreen platform while none exists: fonts and the PDF writer need
// one, a display none. The platform is named on the application's command line, which wins over
// QT_QPA_PLATFORM. The C locale is put back afterwards (Qt sets it from the environment).
class TGuiUmgebung {
  public:
    // Handler and locale are saved before the application exists, since creating it changes the
    // locale. The locale's name is copied into a string because a later setlocale may overwrite
    // the buffer it points to. Where an application exists already, app_ stays null and that one
    // is used and left alone.
    TGuiUmgebung() : vorher_(qInstallMessageHandler(Schweige)), gebiet_(std::setlocale(LC_ALL, nullptr)) {
        if (QGuiApplication::instance() == nullptr) {
            // Qt keeps using argc and argv for as long as the application lives, so they are
            // members, declared before app_ and thus destroyed after it. The null pointer at the
            // end is the usual end of an argv and is not counted in argc_.
            argumente_ = {name_.data(), plattform_.data(), offscreen_.data(), nullptr};
            app_ = std::make_unique<QGuiApplication>(argc_, argumente_.data());
        }
    }
    ~TGuiUmgebung() {
        // The application goes first, while Schweige still swallows what Qt says on shutting down;
        // then the locale and last the caller's message handler come back. With no application of
        // its own, reset does nothing and the other two steps still run.
        app_.reset();
        std::setlocale(LC_ALL, gebiet_.c_str());
        qInstallMessageHandler(vorher_);
    }
    // A copy would hold pointers in argumente_ into the arrays of the original, and would put
    // handler and locale back a second time.
    TGuiUmgebung(const TGuiUmgebung&) = delete;
    TGuiUmgebung& operator=(const TGuiUmgebung&) = delete;

  private:
    QtMessageHandler vorher_;
    std::string gebiet_;
    // The lengths count the closing zero: 16 letters and 1 here, 9 and 1 in the two below. They
    // are writable char arrays because argv is an array of char*, not of const char*.
    std::array<char, 17> name_{"analemma-tabelle"};
    std::array<char, 10> plattform_{"-platform"};
    std::array<char, 10> offscreen_{"offscreen"};
    int argc_ = 3;
    std::array<char*, 4> argumente_{};
    std::unique_ptr<QGuiApplication> app_;
};

// The program's texts are Latin-1, one byte for a letter such as \xFC. Read as UTF-8 those bytes
// would be invalid, so a text goes through here before it is measured or drawn.
QString Q(const std::string& latin1) { return QString::fromLatin1(latin1.data(), static_cast<qsizetype>(latin1.size())); }

// Says which point of a text its x stands for: the left end, the middle or the right end. Text and
// Textkasten shift x by the same rule and have to stay in step.
enum class TAusrichtung { Links, Mitte, Rechts };

// Drawing on the PDF in millimetres.
class TSeite {
  public:
    // messgeraet: the device whose metrics the fonts are measured in (the PDF writer's).
    TSeite(QPaintDevice& messgeraet, QPainter& maler) : messgeraet_(messgeraet), maler_(maler) {}

    // The one step from page millimetres to device units. Code that goes round TSeite through
    // Maler() has to convert with it as well.
    static QPointF P(double x, double y) { return {x * Einheit, y * Einheit}; }

    // While stumm, nothing is drawn: the sheet's texts are placed in a pass that draws nothing.
    void Stumm(bool stumm) { stumm_ = stumm; }

    // The template's font at a size (points), plain or bold. Each is made once: a font made anew
    // is looked up in the font database again, and its metrics with it.
    const QFont& Schrift(double punkte, bool fett) const { return Art(punkte, fett).Schrift; }

    // A text's advance, mm; each text measured once in each font (the lists and the footers
    // repeat theirs from page to page).
    double Breite(const std::string& text, double punkte, bool fett = false) const {
        TSchriftart& art = Art(punkte, fett);
        const auto [platz, neu] = art.Breiten.try_emplace(text, 0.0);
        if (neu) platz->second = art.Mass->horizontalAdvance(Q(text)) / Einheit;
        return platz->second;
    }

    // The font's ascent above and descent below the baseline, mm: a text's box as a PDF reader
    // gives it.
    double Oben(double punkte, bool fett = false) const { return Art(punkte, fett).Mass->ascent() / Einheit; }
    double Unten(double punkte, bool fett = false) const { return Art(punkte, fett).Mass->descent() / Einheit; }

    // The box of a text set as Text sets it, mm.
    QRectF Textkasten(double x, double y, const std::string& text, double punkte, bool fett = false,
                      TAusrichtung ausrichtung = TAusrichtung::Links) const {
        // Has to mirror Text, since its box decides whether a text drawn there would touch
        // another. With y the baseline, the box runs from y less the ascent to y plus the descent;
        // a text 10 mm wide set to the right at x = 100 covers 90 to 100.
        const double b = Breite(text, punkte, fett);
        if (ausrichtung != TAusrichtung::Links) x -= ausrichtung == TAusrichtung::Mitte ? b / 2.0 : b;
        return QRectF(x, y - Oben(punkte, fett), b, Oben(punkte, fett) + Unten(punkte, fett));
    }

    // Text with its baseline at y.
    void Text(double x, double y, const std::string& text, double punkte, bool fett = false,
              TAusrichtung ausrichtung = TAusrichtung::Links, const QColor& farbe = Qt::black) {
        if (stumm_) return;
        maler_.setFont(Schrift(punkte, fett));
        maler_.setPen(farbe);
        if (ausrichtung != TAusrichtung::Links) {
            const double b = Breite(text, punkte, fett);
            x -= ausrichtung == TAusrichtung::Mitte ? b / 2.0 : b;
        }
        maler_.drawText(P(x, y), Q(text));
    }

    // A paragraph set word by word into the width; returns the baseline below its last line. Each
    // paragraph is broken into lines once (the footers repeat theirs on every page).
    double Absatz(double x, double y, double breite, const std::string& text, double punkte, bool fett = false) {
        const double zeile = punkte * 0.3528 * 1.3;
        const auto [platz, neu] = absaetze_.try_emplace({text, breite, punkte, fett});
        if (neu)
            platz->second = UmbruchNachMass(
                text, [&](const std::string& z) { return static_cast<long double>(Breite(z, punkte, fett)); }, breite);
        for (const std::string& teil : platz->second) {
            Text(x, y, teil, punkte, fett);
            y += zeile;
        }
        return y;
    }

    void Stift(double breite, const QColor& farbe, Qt::PenStyle art = Qt::SolidLine) {
        if (stumm_) return;
        QPen stift(farbe, breite * Einheit, art, Qt::FlatCap, Qt::MiterJoin);
        if (art == Qt::DashLine) stift.setDashPattern({8.0, 5.0});
        if (art == Qt::DotLine) stift.setDashPattern({1.0, 3.0});
        maler_.setPen(stift);
        maler_.setBrush(Qt::NoBrush);
    }

    void Linie(double x1, double y1, double x2, double y2) {
        if (!stumm_) maler_.drawLine(P(x1, y1), P(x2, y2));
    }

    // Lines from each point of an even index to the next, in one path.
    void Linien(const std::vector<QPointF>& enden) {
        // Fewer than two points make no line, and an odd point at the end is dropped. Collecting
        // the pieces in one path strokes them in a single call with the current pen.
        if (enden.size() < 2) return;
        QPainterPath weg;
        for (std::size_t i = 0; i + 1 < enden.size(); i += 2) {
            weg.moveTo(P(enden[i].x(), enden[i].y()));
            weg.lineTo(P(enden[i + 1].x(), enden[i + 1].y()));
        }
        maler_.drawPath(weg);
    }

    void Rechteck(double x, double y, double b, double h) { maler_.drawRect(QRectF(P(x, y), P(x + b, y + h))); }

    void Flaeche(double x, double y, double b, double h, const QColor& farbe) {
        maler_.fillRect(QRectF(P(x, y), P(x + b, y + h)), farbe);
    }

    // Uses the current pen and brush; after Stift, which clears the brush, it is a bare outline.
    void Kreis(double x, double y, double r) { maler_.drawEllipse(P(x, y), r * Einheit, r * Einheit); }

    void Scheibe(double x, double y, double r, const QColor& farbe) {
        maler_.setPen(Qt::NoPen);
        maler_.setBrush(farbe);
        maler_.drawEllipse(P(x, y), r * Einheit, r * Einheit);
        maler_.setBrush(Qt::NoBrush);
    }

    // Round dots of the given diameter (mm): each the PDF's short round-capped line, a fraction of
    // the bytes of a filled circle.
    void Punkte(const std::vector<QPointF>& punkte, double durchmesser, const QColor& farbe) {
        // The diameter is the pen's width, so the same method makes the 0.5 mm centre dots and the
        // filled circles of the Merktage. It leaves its round pen on the painter: whoever strokes
        // lines or circles afterwards has to call Stift first.
        if (punkte.empty()) return;
        QPen stift(farbe, durchmesser * Einheit, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        maler_.setPen(stift);
        std::vector<QPointF> geraet;
        geraet.reserve(punkte.size());
        for (const QPointF& p : punkte) geraet.push_back(P(p.x(), p.y()));
        maler_.drawPoints(geraet.data(), static_cast<int>(geraet.size()));
    }

    // Circles of radius r (mm) around the points, in one path with the current pen.
    void Kreise(const std::vector<QPointF>& mitten, double r) {
        // Sets no pen of its own, so Stift comes before it, and not Punkte. With the brush cleared
        // by Stift, circles that overlap in the one path stay plain outlines.
        if (mitten.empty()) return;
        QPainterPath weg;
        for (const QPointF& m : mitten) weg.addEllipse(P(m.x(), m.y()), r * Einheit, r * Einheit);
        maler_.drawPath(weg);
    }

    void Zug(const std::vector<QPointF>& punkte, bool geschlossen) {
        QPainterPath weg;
        if (stumm_ || punkte.empty()) return;
        weg.moveTo(P(punkte[0].x(), punkte[0].y()));
        for (std::size_t i = 1; i < punkte.size(); ++i) weg.lineTo(P(punkte[i].x(), punkte[i].y()));
        if (geschlossen) weg.closeSubpath();
        maler_.drawPath(weg);
    }

    // Replaces a clip set before instead of narrowing it, so clips do not nest. It holds for texts
    // and lines alike until OhneBeschnitt.
    void Beschneide(double x, double y, double b, double h) { maler_.setClipRect(QRectF(P(x, y), P(x + b, y + h))); }
    void OhneBeschnitt() { maler_.setClipping(false); }

    // Centres the text on the point and turns it to read up the page. In the turned system x runs
    // along the text, hence the shift by half its width in device units. save and restore bring
    // back position, font and pen, so the caller's pen survives, which Blatt relies on between its
    // two cut lines.
    void Gedreht(double x, double y, const std::string& text, double punkte) {
        maler_.save();
        maler_.translate(P(x, y));
        maler_.rotate(-90.0);
        maler_.setFont(Schrift(punkte, false));
        maler_.setPen(Grau);
        maler_.drawText(QPointF(-Breite(text, punkte) * Einheit / 2.0, 0.0), Q(text));
        maler_.restore();
    }

    // The footer of every page: the 10 cm scale bar, ticks every centimetre, and what to check.
    void Massstab(const std::string& hinweis) {
        maler_.setPen(Qt::NoPen);
        maler_.fillRect(QRectF(P(RandLinks, BalkenY), P(RandLinks + 100.0, BalkenY + 2.0)), Qt::black);
        Stift(0.2, Qt::black);
        for (int cm = 0; cm <= 10; ++cm) {
            // The ticks are 0.2 mm wide, so the outer two move inwards by half of that, 0.1 mm.
            // Their outer edges then end flush with the bar, and somebody who measures across the
            // ticks also finds 10 cm.
            const double x = RandLinks + 10.0 * cm + (cm == 0 ? 0.1 : cm == 10 ? -0.1 : 0.0);
            Linie(x, BalkenY - (cm == 5 ? 2.0 : 1.3), x, BalkenY);
        }
        Text(RandLinks, BalkenY + 5.2, "0", 7.0);
        Text(RandLinks + 50.0, BalkenY + 5.2, "5", 7.0, false, TAusrichtung::Mitte);
        Text(RandLinks + 100.0, BalkenY + 5.2, "10 cm", 7.0, false, TAusrichtung::Rechts);
        // The hint starts 4 mm right of the bar and is broken to what is left up to the right
        // margin: 210 - 10 - 114 = 86 mm.
        Absatz(RandLinks + 104.0, BalkenY - 0.4, SeitenBreite - RandLinks - (RandLinks + 104.0), hinweis, 6.5);
    }

    // For what TSeite has no method for. The caller works in device units and has to put back a
    // changed transformation itself.
    QPainter& Maler() { return maler_; }

  private:
    // A font of the template with its metrics on the PDF writer and the advances measured in it.
    struct TSchriftart {
        QFont Schrift;
        std::unique_ptr<QFontMetricsF> Mass;
        std::unordered_map<std::string, double> Breiten;   // mm
    };

    TSchriftart& Art(double punkte, bool fett) const {
        const auto [platz, neu] = schriften_.try_emplace({punkte, fett});
        if (neu) {
            QFont& schrift = platz->second.Schrift;
            schrift = QFont(Schriftart);
            schrift.setStyleHint(QFont::SansSerif);
            schrift.setPointSizeF(punkte);
            schrift.setBold(fett);
            platz->second.Mass = std::make_unique<QFontMetricsF>(schrift, &messgeraet_);
        }
        return platz->second;
    }

    QPaintDevice& messgeraet_;
    QPainter& maler_;
    bool stumm_ = false;
    mutable std::map<std::pair<double, bool>, TSchriftart> schriften_;
    std::map<std::tuple<std::string, double, double, bool>, std::vector<std::string>> absaetze_;
};

// The literals are split after some escapes because a hexadecimal escape in C++ takes in as many
// hex digits as follow: \xFC directly before the f of the next part would be read as one longer
// number. The same holds for the other German texts below.
const char* const Pruefhinweis =
    "Pr\xFC" "fen: der Balken muss genau 10 cm lang sein. Sonst mit \xBBTats\xE4" "chliche Gr\xF6\xDF" "e\xAB "
    "(100 %) neu drucken, ohne \xBB" "An Seite anpassen\xAB.";

std::string Zentimeter(long double meter) { return Dezimal(meter * 100.0L, 1); }

// The smallest box around points (not empty).
TKasten Punktkasten(const std::vector<TPunkt2>& punkte) {
    TKasten k{punkte.front(), punkte.front()};
    for (const TPunkt2& p : punkte) {
        k.Min = {std::min(k.Min.x, p.x), std::min(k.Min.y, p.y)};
        k.Max = {std::max(k.Max.x, p.x), std::max(k.Max.y, p.y)};
    }
    return k;
}

// --- What the document holds ----------------------------------------------------------------------

struct TBlattplatz {
    // Column and row count from 0, also as arguments of Blattname and HatBlatt; the header prints
    // them plus 1, so the sheet at 0, 0 reads column 1, row 1.
    std::int32_t Spalte = 0, Zeile = 0;
    TPunkt2 Ecke;     // the frame's top left corner, drawing coordinates
};

class TVorlage {
  public:
    // zeichnungen: the pane's or the floor's drawing first, then those of the walls (Zeichnungen).
    TVorlage(TSeite& seite, const TAnordnung& anordnung, const std::vector<TMesstag>& tage,
             const std::vector<TZeichnung>& zeichnungen, long double loch)
        : s_(seite), anordnung_(anordnung), tage_(tage), flaechen_(zeichnungen), z_(zeichnungen.front()), loch_(loch),
          mitWaenden_(zeichnungen.size() > 1) {
        FindeZeitzone(anordnung.Zeitzone, zone_);
        std::int32_t jahr = 0;
        for (std::size_t i = 0; i < tage.size() && !sommer_; ++i)
            if (i == 0 || tage[i].Datum.Jahr != jahr) {
                jahr = tage[i].Datum.Jahr;
                sommer_ = SommerzeitImJahr(zone_, tage[i].JD);
            }
        listenSeiten_ = static_cast<std::int32_t>((tage.size() + ZeilenJeSeite() - 1) / ZeilenJeSeite());
        if (listenSeiten_ == 0) listenSeiten_ = 1;
        for (const TZeichnung& z : flaechen_) {
            blaetter_ += static_cast<std::int32_t>(z.Blaetter.size());
            std::vector<TKasten> kaesten;
            for (const TMarke& m : z.Marken) kaesten.push_back(m.Fleck.empty() ? TKasten{} : Punktkasten(m.Fleck));
            fleckkaesten_.push_back(kaesten);
        }
        seiten_ = 1 + listenSeiten_ + blaetter_;
    }

    std::int32_t Seiten() const { return seiten_; }

    // Every page in order; neue starts the next one.
    template <class TNeueSeite>
    void Zeichne(TNeueSeite neue) {
        // The first page is there once the painter has begun, so neue is called before each later
        // page but not before this one, Seiten() - 1 times in all. The order has to match the page
        // numbers worked out in the constructor.
        Uebersicht();
        for (std::int32_t l = 0; l < listenSeiten_; ++l) {
            neue();
            Liste(l);
        }
        // The number of the first sheet's page, running on across the surfaces. Uebersicht tells
        // the reader to print from this page and computes it the same way.
        std::int32_t seite = 2 + listenSeiten_;
        for (const TZeichnung& z : flaechen_)
            for (const auto& [spalte, zeile] : z.Blaetter) {
                neue();
                Blatt(z, {spalte, zeile, BlattEcke(z, spalte, zeile)}, seite++);
            }
    }

  private:
    // The cast cuts off the fraction, so a row that would only partly fit is not counted. The page
    // count and both lists use this one number; if they differed, days would be missing or printed
    // twice.
    static std::size_t ZeilenJeSeite() {
        return static_cast<std::size_t>((ListeUnten - ListeOben) / ZeilenAbstand);
    }

    std::string Seitentext(std::int32_t seite) const {
        return "Seite " + std::to_string(seite) + " von " + std::to_string(seiten_);
    }

    std::string Moduswort() const {
        if (z_.Spiegel) return mitWaenden_ ? "an der Decke, an einer Wand oder auf dem Boden" : "an der Decke";
        return z_.Fenster ? "auf der Scheibe" : mitWaenden_ ? "auf dem Boden oder an einer Wand" : "auf dem Boden";
    }

    // The clock of the list's second time: "einer Uhr mit Sommerzeit" where the site's zone keeps
    // summer time in a year of the series, else "einer Uhr am Ort"; a zone other than the default
    // is named ("einer Uhr der Zeitzone Africa/Johannesburg").
    std::string Ortsuhrname() const {
        // Names are compared as text, so a second name for the same zone counts as another zone
        // and is spelled out.
        if (anordnung_.Zeitzone == Parameter(TParam::Zeitzone).Vorgabe)
            return sommer_ ? "einer Uhr mit Sommerzeit" : "einer Uhr am Ort";
        return "einer Uhr der Zeitzone " + anordnung_.Zeitzone + (sommer_ ? " mit Sommerzeit" : "");
    }

    // How the dates are set, for the overview: the Merktage, the step of each surface, the leader
    // lines, and that only sheets with something on them are printed.
    std::string Beschriftungsabsatz() const {
        // Lists the label step of each surface that has marks. A Schritt of 5 reads as every 5th
        // day with numbers 1, 6 and so on, 1 as every day, and 0 as the Merktage alone. The
        // surface is named in brackets where there are sheets for walls, because the steps can
        // differ from one surface to the next.
        std::string schritte;
        for (const TZeichnung& z : flaechen_) {
            if (z.Marken.empty()) continue;
            const std::string wo = (z.Fenster || !mitWaenden_) ? std::string() : " (" + Flaechenname(z.Flaeche) + ")";
            schritte += (schritte.empty() ? "" : "; ") +
                        (z.Schritt == 1   ? "jeder Messtag"
                         : z.Schritt == 0 ? std::string("nur die Merktage")
                                          : "jeder " + std::to_string(z.Schritt) + ". Messtag (Nr. 1, " +
                                                std::to_string(1 + z.Schritt) + ", ...)") +
                        wo;
        }
        return "Daten: Merktage sind die Monatsersten, die Sonnenwenden und die Tagundnachtgleichen, in einer "
               "Reihe ohne diesen Tag der n\xE4" "chste Messtag, h\xF6" "chstens drei Tage davon; ihr Kreis ist "
               "gef\xFC" "llt, ihr Datum fett, und sie sind immer beschriftet. Wo die Kreise zu dicht liegen, "
               "steht ein Datum nur bei einem regelm\xE4\xDF" "igen Teil der Tage, eine Schrittweite je Fl\xE4" "che"
               + (schritte.empty() ? std::string(".") : ": " + schritte + ".") +
               " Ein d\xFC" "nner Strich f\xFC" "hrt von einem abgesetzten Datum zur Mitte seines Kreises. Hier in der "
               "\xDC" "bersicht stehen die Daten der Merktage, wo Platz ist (Ringe). Gedruckt werden nur die "
               "eingezeichneten Bl\xE4tter; eine L\xFC" "cke im Raster ist ein Blatt, auf das nichts f\xE4llt.";
    }

    // The sheets of a drawing whose frame holds a point.
    // In the order of the sheets, row by row; only the few sheets of the lattice near the point
    // are tried (a point lies in at most two columns and two rows of overlapping frames).
    static std::string BlaetterVon(const TZeichnung& z, TPunkt2 p) {
        const long double schrittX = Rahmenbreite - Ueberlappung, schrittY = Rahmenhoehe - Ueberlappung;
        const auto nahe = [](long double v, long double ursprung, long double schritt) {
            const long double k = std::floor((v - ursprung) / schritt);
            return static_cast<std::int32_t>(std::clamp(k, -2.0L, 2.0e9L));
        };
        const std::int32_t s1 = nahe(p.x, z.Ursprung.x, schrittX), z1 = nahe(p.y, z.Ursprung.y, schrittY);
        std::string namen;
        for (std::int32_t zeile = z1 - 2; zeile <= z1 + 1; ++zeile)
            for (std::int32_t spalte = s1 - 2; spalte <= s1 + 1; ++spalte) {
                if (!HatBlatt(z, spalte, zeile)) continue;
                const TKasten r = Rahmen(z, spalte, zeile);
                if (p.x >= r.Min.x && p.x <= r.Max.x && p.y >= r.Min.y && p.y <= r.Max.y)
                    namen += (namen.empty() ? "" : " ") + Blattname(spalte, zeile, z);
            }
        return namen;
    }

    // The drawing of a surface; nullptr for one without a drawing.
    const TZeichnung* ZeichnungDer(TFlaeche flaeche) const {
        // The pointer leads into the caller's vector and is valid as long as that is unchanged.
        // Lists have to test it, since a day's light may fall on a surface for which nothing was
        // drawn.
        for (const TZeichnung& z : flaechen_)
            if (z.Flaeche == flaeche) return &z;
        return nullptr;
    }

    // A text set on a page: its baseline's start (or centre), size, weight, and box (mm).
    struct TText {
        double x = 0.0, y = 0.0;
        std::string Text;
        double Punkte = 0.0;   // 0: none
        bool Fett = false;
        bool Gedreht = false;  // turned a quarter counterclockwise about (x, y), centred there
        QRectF Kasten;
    };

    // The lines of a sheet's header.
    struct TKopf {
        std::vector<TText> Zeilen;
    };

    TText Setze(double x, double y, const std::string& text, double punkte, bool fett,
                TAusrichtung ausrichtung = TAusrichtung::Links) const {
        return {x, y, text, punkte, fett, false, s_.Textkasten(x, y, text, punkte, fett, ausrichtung)};
    }

    // The overview's first paragraph in mirror mode: what the sheets show and how they are seen.
    std::string Spiegelabsatz() const {
        return std::string("Spiegelmodus: die Lichtflecke an der Decke, wie man sie von unten sieht, zum Fenster "
                           "gewandt: die Fensterwand am oberen Rand der Bl\xE4tter, die linke Wand links. Jeder rote Kreis "
                           "ist die Mitte des Lichtflecks, den der Spiegel auf der Fensterbank am Messtag zur Messzeit an "
                           "die Decke wirft.") +
               (mitWaenden_ ? " Wo das Licht an eine Wand f\xE4llt, steht sein Kreis auf den Bl\xE4ttern dieser Wand, von "
                              "innen gesehen, der Boden unten; f\xE4llt es auf den Boden, auf den Bl\xE4ttern des Bodens, "
                              "von oben gesehen, die Fensterwand oben."
                            : "");
    }

    // How the mirror's sheets go on.
    std::string Spiegelanleitung() const {
        return std::string("Anlegen: an die Decke, die bedruckte Seite nach unten, so dass man sie unter der Decke "
                           "stehend und zum Fenster blickend liest: die Fensterwand oben. Die blauen Linien (Fensterwand "
                           "und Linie der linken Fensterkante) auf ihren Ort an der Decke legen, das blaue Dreieck \xBBLot "
                           "\xFC" "ber dem Spiegel\xAB senkrecht \xFC" "ber die Mitte des Spiegels (mit einem Lot); sonst nach "
                           "den Zentimetern am Kopf jedes Blatts (von der Fensterwand, rechts der linken Fensterkante).") +
               (mitWaenden_ ? " Die Bl\xE4tter einer Wand (L- linke Wand, R- rechte Wand, H- R\xFC" "ckwand, F- Fensterwand) "
                              "aufrecht an die Wand, von innen gesehen: die oberste Reihe h\xE4ngt an der Decke, die blaue "
                              "Linie der Fensterwand liegt in der Zimmerecke (an der R\xFC" "ckwand unter der linken "
                              "Fensterkante, an der Fensterwand liegen die blauen Fensterkanten auf den Kanten des "
                              "Fensters); die Bl\xE4tter des Bodens (B-) auf den Boden, die Fensterwand oben. Die \xDC"
                              "bersicht zeigt das Zimmer aufgeklappt, von unten gesehen: jede Wand um ihre Deckenkante nach "
                              "au\xDF" "en gelegt, die Fensterwand mit dem Fenster oben, der Boden hinter der R\xFC" "ckwand."
                            : "");
    }

    // --- Page 1 ---
    void Uebersicht() {
        const double breite = SeitenBreite - 2.0 * RandLinks;
        s_.Text(RandLinks, 18.0, "Analemma: Vorlage im Ma\xDF" "stab 1 : 1", 16.0, true);
        s_.Text(SeitenBreite - RandLinks, 18.0, Seitentext(1), 8.0, false, TAusrichtung::Rechts);
        double y = 25.0;
        y = s_.Absatz(RandLinks, y, breite,
                      z_.Spiegel ? Spiegelabsatz() :
                      z_.Fenster ? "Fenstermodus: die Punkte auf der Fensterscheibe, von innen gesehen (oben ist oben). "
                                   "Jeder rote Kreis ist der Ort, an dem man am Messtag zur Messzeit die Sonne sieht, "
                                   "wenn das Auge im Projektionszentrum steht."
                     : std::string("Bodenmodus: die Lichtflecke auf dem Boden, von oben gesehen, die Fensterwand am "
                                   "oberen Rand der Bl\xE4tter. Jeder rote Kreis ist die Mitte des Lichtflecks, den die "
                                   "Marke auf der Scheibe am Messtag zur Messzeit auf den Boden wirft.") +
                           (mitWaenden_ ? " Wo das Licht an eine Wand f\xE4llt, steht sein Kreis auf den Bl\xE4ttern "
                                          "dieser Wand, von innen gesehen, der Boden unten."
                                        : ""),
                      9.0);
        y += 1.0;
        const std::string anleitung[] = {
            "Drucken: A4 hochkant, mit \xBBTats\xE4" "chliche Gr\xF6\xDF" "e\xAB bzw. 100 %; nicht \xBB" "An Seite anpassen\xAB "
            "oder \xBBSeitengr\xF6\xDF" "e anpassen\xAB. " +
                (blaetter_ == 0 ? std::string("Diese Vorlage hat keine Bl\xE4tter, nur die \xDC" "bersicht.")
                                     : "Es gen\xFCgen die Seiten ab " + std::to_string(2 + listenSeiten_) +
                                           " (die Bl\xE4tter); diese \xDC" "bersicht und die Liste sind zum Nachlesen."),
            std::string("Pr\xFC" "fen: der schwarze Balken unten auf jeder Seite muss genau 10 cm lang sein. Ist er es "
                        "nicht, stimmt der Ma\xDF" "stab nicht: anders drucken."),
            std::string("Zusammensetzen: Bl\xE4tter mit einem Nachbarn rechts oder unten dort an der gestrichelten Linie "
                        "abschneiden und auf den Nachbarn legen, bis die Schnittkante auf dessen gepunkteter Linie "
                        "liegt und Kreuze und Gitterlinien durchlaufen (1 cm \xDC" "berlappung)."),
            z_.Spiegel ? Spiegelanleitung() :
            z_.Fenster ? std::string("Anlegen: von innen an die Scheibe. Die blauen Fensterkanten auf die Kanten der "
                                     "Scheibe legen; wo keine Kante auf ein Blatt f\xE4llt, nach den Zentimetern am "
                                     "Kopf jedes Blatts (rechts der linken, \xFC" "ber der unteren Fensterkante).")
                       : std::string("Anlegen: auf den Boden, die Fensterwand oben. Die blauen Linien (Fensterwand und "
                                     "Linie der linken Fensterkante) auf ihren Ort im Zimmer legen; sonst nach den "
                                     "Zentimetern am Kopf jedes Blatts (von der Fensterwand, rechts der linken "
                                     "Fensterkante).") +
                             (mitWaenden_ ? " Die Bl\xE4tter einer Wand (L- linke Wand, R- rechte Wand, H- R\xFC"
                                            "ckwand) aufrecht an die Wand, von innen gesehen: die unterste Reihe steht "
                                            "auf dem Boden, die blaue Linie der Fensterwand liegt in der Zimmerecke (an "
                                            "der R\xFC" "ckwand unter der linken Fensterkante); die \xDC" "bersicht "
                                            "zeigt das Zimmer aufgeklappt, jede Wand um ihre Bodenkante nach au\xDF"
                                            "en gelegt."
                                          : ""),
            "Messen: am Messtag zur Messzeit (MEZ; die Liste nennt auch die Zeit auf " + Ortsuhrname() +
                ") den Punkt neben seinem Datum markieren; nur Tage, an denen die Sonne zu sehen ist und der Punkt " +
                Moduswort() + " liegt, haben einen Kreis.",
            Beschriftungsabsatz(),
        };
        for (const std::string& absatz : anleitung) y = s_.Absatz(RandLinks, y + 0.6, breite, absatz, 8.0);
        y += 1.5;
        s_.Text(RandLinks, y, "Anordnung", 9.0, true);
        y += 4.2;
        for (const std::string& zeile : Anordnungstext(anordnung_, tage_, loch_)) y = s_.Absatz(RandLinks, y, breite, zeile, 7.5);
        y += 1.5;
        s_.Text(RandLinks, y, "Die ganze Zeichnung mit den Bl\xE4ttern (verkleinert)", 9.0, true);
        ueberschrift_ = s_.Textkasten(RandLinks, y, "Die ganze Zeichnung mit den Bl\xE4ttern (verkleinert)", 9.0, true);
        Uebersichtsbild(RandLinks, y + 3.0, breite, BalkenY - 7.0 - (y + 3.0));
        s_.Massstab(Pruefhinweis);
    }

    void Uebersichtsbild(double x0, double y0, double b, double h) {
        if (mitWaenden_) {
            Aufgeklappt(x0, y0, b, h);
            return;
        }
        if (!z_.Fenster) {
            Bodenplan(x0, y0, b, h);
            return;
        }
        const double gesamtB = z_.Spalten * RahmenB - (z_.Spalten - 1) * UeberlappungMm;
        const double gesamtH = z_.Zeilen * RahmenH - (z_.Zeilen - 1) * UeberlappungMm;
        const double k = std::min(b / gesamtB, h / gesamtH);   // page mm per drawing mm
        const double links = x0 + (b - gesamtB * k) / 2.0;
        auto ort = [&](TPunkt2 p) {
            return QPointF(links + static_cast<double>((p.x - z_.Ursprung.x) * 1000.0L) * k,
                           y0 + static_cast<double>((p.y - z_.Ursprung.y) * 1000.0L) * k);
        };
        s_.Beschneide(links, y0, gesamtB * k, gesamtH * k);
        s_.Stift(0.4, Blau);
        for (const TBezug& bezug : z_.Bezuege) {
            const QPointF a = ort(bezug.A), e = ort(bezug.B);
            s_.Linie(a.x(), a.y(), e.x(), e.y());
        }
        Figurlinie(z_, ort, 0.0);
        Flecke(z_, ort, 0.15);
        s_.OhneBeschnitt();
        const double namensGroesse = std::clamp(std::min(RahmenB, RahmenH) * k * 0.9, 5.0, 14.0);
        std::vector<TKasten> namen;
        for (const auto& [spalte, zeile] : z_.Blaetter) {
            const QPointF e = ort(BlattEcke(z_, spalte, zeile));
            s_.Stift(0.25, Grau);
            s_.Rechteck(e.x(), e.y(), RahmenB * k, RahmenH * k);
            const double x = e.x() + RahmenB * k / 2.0, y = e.y() + RahmenH * k / 2.0 + namensGroesse * 0.12;
            s_.Text(x, y, Blattname(spalte, zeile), namensGroesse, true, TAusrichtung::Mitte, Grau);
            namen.push_back(Kasten(s_.Textkasten(x, y, Blattname(spalte, zeile), namensGroesse, true, TAusrichtung::Mitte)));
        }
        std::vector<std::pair<QPointF, const TMarke*>> punkte;
        for (const TMarke& m : z_.Marken) punkte.push_back({ort(m.Ort), &m});
        Merkdaten(punkte, namen, Kasten(QRectF(links, y0, gesamtB * k, gesamtH * k)));
        if (z_.Blaetter.empty())
            s_.Text(x0 + b / 2.0, y0 + h / 2.0,
                    std::string("Kein Messtag hat einen Punkt, an dem die Sonne zu sehen ist und der ") + Moduswort() +
                        " liegt: es gibt kein Blatt.",
                    9.0, false, TAusrichtung::Mitte);
        Massstabtext(x0 + b, y0 - 3.0, k);
    }

    // Carries a page rectangle over into the box type that Beschrifte and Ueberlappen work with,
    // still in page millimetres. The edges of a QRectF are exact, without the 1 that QRect takes
    // off right and bottom.
    static TKasten Kasten(const QRectF& r) { return {{r.left(), r.top()}, {r.right(), r.bottom()}}; }

    // The days' dots of the overview (page mm), the Merktage ringed, and the dates of the
    // Merktage where there is room for them off every dot, every name (hindernisse) and every other
    // date, inside bereich.
    void Merkdaten(const std::vector<std::pair<QPointF, const TMarke*>>& punkte, const std::vector<TKasten>& hindernisse,
                   const TKasten& bereich) {
        // A Merktag within 2 mm of an earlier one (the same date of another year, mostly) is
        // ringed but not dated again.
        std::vector<TSchild> schilder;
        // The points that have their date so far. A Merktag is compared with these alone, so of
        // several that lie close together the first in the series keeps its date; at exactly 2 mm
        // the later one gets its own.
        std::vector<QPointF> datiert;
        double mx = 0.0, my = 0.0;
        for (const auto& punkt : punkte) {
            const QPointF p = punkt.first;
            const TMarke& m = *punkt.second;
            const bool datum = m.Merktag && std::none_of(datiert.begin(), datiert.end(), [&p](const QPointF& q) {
                                   return std::hypot(q.x() - p.x(), q.y() - p.y()) < 2.0;
                               });
            if (datum) datiert.push_back(p);
            // One entry goes in for each point, also for those without a date, which get width 0
            // and the flag false. That keeps the indices of schilder, and so of the placements
            // that come back, equal to those of punkte.
            schilder.push_back({{p.x(), p.y()}, datum ? s_.Breite(m.Text, Uebersichtspunkte, true) : 0.0L, m.Nummer, datum});
            mx += p.x();
            my += p.y();
        }
        std::vector<QPointF> alle, merk;
        for (const auto& [p, m] : punkte) {
            alle.push_back(p);
            if (m->Merktag) merk.push_back(p);
        }
        // Punkte leaves its own pen behind, so Stift has to stand between the dots and the rings.
        // The dates come last and lie on top of both.
        s_.Punkte(alle, 2.0 * UebersichtsKreis, Rot);
        s_.Stift(0.2, Rot);
        s_.Kreise(merk, UebersichtsKreis + 0.4);
        // Without points there is nothing to place, and the centre below would be divided by zero.
        if (schilder.empty()) return;
        // The lengths given to Beschrifte are page millimetres here, like the points. Kreis is 0.5
        // + 0.5 = 1.0, the outer edge of the ring drawn above: radius 0.9 and half its pen of 0.2.
        // Punkt is 0.6, a little more than the dot's radius of 0.5. A change to the ring or the
        // dot has to be made here as well.
        TBeschriftungsart art;
        art.Hoehe = s_.Oben(Uebersichtspunkte, true) + s_.Unten(Uebersichtspunkte, true);
        art.Kreis = UebersichtsKreis + 0.5;
        art.Punkt = UebersichtsKreis + 0.1;
        art.Luft = 0.3L;
        art.Nah = 0.4L;
        art.Weit = 0.0L;
        art.PflichtWeit = 6.0L;
        // The mean of the points, not the middle of their outline: where the days crowd together
        // they pull it towards themselves.
        art.Mitte = {mx / static_cast<double>(punkte.size()), my / static_cast<double>(punkte.size())};
        art.MitBereich = true;
        art.Bereich = bereich;
        art.Hindernisse = hindernisse;
        const TBeschriftung beschriftung = Beschrifte(schilder, art);
        // Lagen is read by the index of the point, which works because schilder has an entry for
        // each. Points without a placed date are passed over; they keep their dot and, if a
        // Merktag, their ring.
        for (std::size_t i = 0; i < punkte.size(); ++i) {
            const TSchildLage& lage = beschriftung.Lagen[i];
            if (!lage.Gesetzt) continue;
            if (lage.Strich) {
                s_.Stift(0.12, Strichgrau);
                s_.Linie(static_cast<double>(lage.Von.x), static_cast<double>(lage.Von.y), static_cast<double>(lage.Bis.x),
                         static_cast<double>(lage.Bis.y));
            }
            // The placement gives a box, the text wants a baseline: the lower edge, which is Max.y
            // as y runs down, less the descent. Size and weight have to be those that the width
            // and Hoehe were measured with.
            s_.Text(static_cast<double>(lage.Kasten.Min.x),
                    static_cast<double>(lage.Kasten.Max.y) - s_.Unten(Uebersichtspunkte, true), punkte[i].second->Text,
                    Uebersichtspunkte, true);
        }
    }

    void Massstabtext(double x, double y, double k) { s_.Text(x, y, Massstabwort(k), 7.0, false, TAusrichtung::Rechts, Grau); }

    static std::string Massstabwort(double k) {
        char massstab[64];
        std::snprintf(massstab, sizeof massstab, "Ma\xDF" "stab dieses Bilds 1 : %.1f", 1.0 / k);
        std::string text = massstab;
        for (char& c : text)
            if (c == '.') c = ',';
        return text;
    }

    // The room laid out flat (Ausgebreitet): the floor from above, the window wall at the top,
    // each wall folded down outwards about its floor edge; on each surface its reference lines,
    // its marks and the grid of its sheets with their names.
    void Aufgeklappt(double x0, double y0, double b, double h) {
        const TFlach flach = Ausschnitt(x0, y0, b, h);
        const std::vector<TRaumteil> teile = Raumteile();
        const TText fenster = z_.Spiegel ? Fensterschild(flach)
                                         : Fensterschild(flach({0.0L, 0.0L}), flach({anordnung_.FensterBreite, 0.0L}), flach,
                                                         x0, y0, b);
        Raumumriss(flach, teile, fenster);
        for (const TZeichnung& z : flaechen_) {
            const auto ort = [&](TPunkt2 p) { return flach(Ausgebreitet(anordnung_, z.Flaeche, p)); };
            s_.Stift(0.4, Blau);
            for (const TBezug& bezug : z.Bezuege) {
                const QPointF p = ort(bezug.A), q = ort(bezug.B);
                s_.Linie(p.x(), p.y(), q.x(), q.y());
            }
            Figurlinie(z, ort, 0.0);
            Flecke(z, ort, 0.15);
        }
        std::vector<TKasten> namen = Raumnamen(flach, teile, fenster);
        Blattraster(flach, namen);
        std::vector<std::pair<QPointF, const TMarke*>> punkte;
        for (const TZeichnung& z : flaechen_)
            for (const TMarke& m : z.Marken) punkte.push_back({flach(Ausgebreitet(anordnung_, z.Flaeche, m.Ort)), &m});
        Merkdaten(punkte, namen, Kasten(QRectF(x0, y0, b, h)));
        Massstabtext(x0 + b, y0 - 3.0, flach.Faktor);
    }

    // The room laid out flat on the overview: room point p (metres) at page mm.
    struct TFlach {
        TPunkt2 Min;                // the room point at the picture's top left corner
        double Faktor = 1.0;        // page mm per room mm
        double Links = 0.0, Oben = 0.0;   // the picture's top left corner on the page, mm
        QPointF operator()(TPunkt2 p) const {
            return QPointF(Links + static_cast<double>((p.x - Min.x) * 1000.0L) * Faktor,
                           Oben + static_cast<double>((p.y - Min.y) * 1000.0L) * Faktor);
        }
    };

    // The picture of the room laid out flat with every sheet, as large as fits the box x0, y0, b, h
    // (page mm), centred across.
    TFlach Ausschnitt(double x0, double y0, double b, double h) const {
        const TAnordnung& a = anordnung_;
        const long double W = a.ZimmerBreite, D = a.ZimmerTiefe, H = a.ZimmerHoehe, L = a.FensterLinks;
        TPunkt2 min{-L - H, z_.Spiegel ? -H : 0.0L}, max{W - L + H, D + H + (ZeichnungDer(TFlaeche::Boden) && z_.Spiegel ? D : 0.0L)};
        const auto umfasse = [&](TPunkt2 p) {
            min = {std::min(min.x, p.x), std::min(min.y, p.y)};
            max = {std::max(max.x, p.x), std::max(max.y, p.y)};
        };
        for (const TZeichnung& z : flaechen_) {
            for (const auto& [spalte, zeile] : z.Blaetter) {
                const TKasten r = Rahmen(z, spalte, zeile);
                umfasse(Ausgebreitet(a, z.Flaeche, r.Min));
                umfasse(Ausgebreitet(a, z.Flaeche, r.Max));
            }
        }
        return Eingepasst(min, max, x0, y0, b, h);
    }

    // The room from min to max (metres) as large as fits the box x0, y0, b, h (page mm), centred
    // across.
    static TFlach Eingepasst(TPunkt2 min, TPunkt2 max, double x0, double y0, double b, double h) {
        const double gesamtB = static_cast<double>((max.x - min.x) * 1000.0L);
        const double gesamtH = static_cast<double>((max.y - min.y) * 1000.0L);
        TFlach flach;
        flach.Min = min;
        flach.Faktor = std::min(b / gesamtB, h / gesamtH);
        flach.Links = x0 + (b - gesamtB * flach.Faktor) / 2.0;
        flach.Oben = y0;
        return flach;
    }

    // The window's name in a picture of the room whose window wall runs through f0 and f1 (page
    // mm) at the scale flach.Faktor: above the window's line, or below it where above it would
    // meet the picture's heading or its scale, both on the line above the picture at y0 - 3,
    // the scale at its right end x0 + b.
    TText Fensterschild(QPointF f0, QPointF f1, const TFlach& flach, double x0, double y0, double b) const {
        const double x = (f0.x() + f1.x()) / 2.0;
        const TText oben = Setze(x, f0.y() - 1.2, "Fenster", 6.5, false, TAusrichtung::Mitte);
        const QRectF massstab = s_.Textkasten(x0 + b, y0 - 3.0, Massstabwort(flach.Faktor), 7.0, false, TAusrichtung::Rechts);
        if (!oben.Kasten.intersects(ueberschrift_) && !oben.Kasten.intersects(massstab)) return oben;
        return Setze(x, f0.y() + 1.2 + s_.Oben(6.5), "Fenster", 6.5, false, TAusrichtung::Mitte);
    }

    // The floor plan (floor mode without light on a wall): the floor from above with its outline,
    // the window wall at the top and the window in it, the reference lines, the days' line and
    // spots, and every sheet in its place, with its name where that fits; the days' dots and the
    // Merktage's dates. Above the window wall, room for the window's name.
    void Bodenplan(double x0, double y0, double b, double h) {
        const TAnordnung& a = anordnung_;
        const double oben = y0 + 3.5;
        TPunkt2 min, max;
        Bodenausschnitt(b, h - 3.5, min, max);
        const TFlach flach = Eingepasst(min, max, x0, oben, b, h - 3.5);
        const double bildB = static_cast<double>((max.x - min.x) * 1000.0L) * flach.Faktor;
        const double bildH = static_cast<double>((max.y - min.y) * 1000.0L) * flach.Faktor;
        s_.Beschneide(flach.Links, oben, bildB, bildH);
        const QPointF p = flach({-a.FensterLinks, 0.0L}), q = flach({a.ZimmerBreite - a.FensterLinks, a.ZimmerTiefe});
        s_.Flaeche(p.x(), p.y(), q.x() - p.x(), q.y() - p.y(), QColor(246, 246, 240));
        s_.Stift(0.2, Grau);
        s_.Rechteck(p.x(), p.y(), q.x() - p.x(), q.y() - p.y());
        s_.Stift(0.4, Blau);
        for (const TBezug& bezug : z_.Bezuege) {
            const QPointF u = flach(bezug.A), v = flach(bezug.B);
            s_.Linie(u.x(), u.y(), v.x(), v.y());
        }
        s_.Stift(0.8, Blau);
        const QPointF f0 = flach({0.0L, 0.0L}), f1 = flach({a.FensterBreite, 0.0L});
        s_.Linie(f0.x(), f0.y(), f1.x(), f1.y());
        Figurlinie(z_, flach, 0.0);
        Flecke(z_, flach, 0.15);
        s_.OhneBeschnitt();
        const TText fenster = Fensterschild(f0, f1, flach, x0, y0, b);
        s_.Text(fenster.x, fenster.y, fenster.Text, fenster.Punkte, false, TAusrichtung::Mitte, Blau);
        std::vector<TKasten> namen = {Kasten(fenster.Kasten)};
        Blattraster(flach, namen);
        std::vector<std::pair<QPointF, const TMarke*>> punkte;
        for (const TMarke& m : z_.Marken) punkte.push_back({flach(m.Ort), &m});
        Merkdaten(punkte, namen, Kasten(QRectF(flach.Links, oben, bildB, bildH)));
        if (z_.Blaetter.empty())
            s_.Text(x0 + b / 2.0, oben + bildH / 2.0,
                    std::string("Kein Messtag hat einen Punkt, an dem die Sonne zu sehen ist und der ") + Moduswort() +
                        " liegt: es gibt kein Blatt.",
                    9.0, false, TAusrichtung::Mitte);
        Massstabtext(x0 + b, y0 - 3.0, flach.Faktor);
    }

    // The part of the floor the plan shows, for a picture of b by h (page mm): the whole floor,
    // unless a sheet would come out less than 3 mm across on it (a hall); then the sheets and the
    // window, and each wall that lies within half the size of that part from it, with a margin
    // of a twentieth.
    void Bodenausschnitt(double b, double h, TPunkt2& min, TPunkt2& max) const {
        const TAnordnung& a = anordnung_;
        const TPunkt2 boden0{-a.FensterLinks, 0.0L}, boden1{a.ZimmerBreite - a.FensterLinks, a.ZimmerTiefe};
        min = boden0;
        max = boden1;
        const long double voll = std::min(static_cast<long double>(b) / ((boden1.x - boden0.x) * 1000.0L),
                                          static_cast<long double>(h) / ((boden1.y - boden0.y) * 1000.0L));
        if (z_.Blaetter.empty() || Rahmenbreite * 1000.0L * voll >= 3.0L) return;
        min = {0.0L, 0.0L};
        max = {a.FensterBreite, 0.0L};
        for (const auto& [spalte, zeile] : z_.Blaetter) {
            const TKasten r = Rahmen(z_, spalte, zeile);
            min = {std::min(min.x, r.Min.x), std::min(min.y, r.Min.y)};
            max = {std::max(max.x, r.Max.x), std::max(max.y, r.Max.y)};
        }
        const long double breite = max.x - min.x, tiefe = max.y - min.y;
        if (min.x - boden0.x <= breite / 2.0L) min.x = boden0.x;
        if (boden1.x - max.x <= breite / 2.0L) max.x = boden1.x;
        if (boden1.y - max.y <= tiefe / 2.0L) max.y = boden1.y;
        const long double rand = std::max(max.x - min.x, max.y - min.y) / 20.0L;
        min = {min.x - rand, min.y - rand};
        max = {max.x + rand, max.y + rand};
    }

    // A surface of the room laid out flat: its corners there, and which it is.
    struct TRaumteil {
        TPunkt2 Von, Bis;
        TFlaeche Flaeche;
    };
    std::vector<TRaumteil> Raumteile() const {
        const TAnordnung& a = anordnung_;
        const long double W = a.ZimmerBreite, D = a.ZimmerTiefe, H = a.ZimmerHoehe, L = a.FensterLinks;
        if (z_.Spiegel) {
            // The ceiling in the middle, the walls about it, the floor beyond the back wall where
            // it has a drawing.
            std::vector<TRaumteil> teile = {{{-L, 0.0L}, {W - L, D}, TFlaeche::Decke},
                                            {{-L - H, 0.0L}, {-L, D}, TFlaeche::WandLinks},
                                            {{W - L, 0.0L}, {W - L + H, D}, TFlaeche::WandRechts},
                                            {{-L, D}, {W - L, D + H}, TFlaeche::Rueckwand},
                                            {{-L, -H}, {W - L, 0.0L}, TFlaeche::Fensterwand}};
            if (ZeichnungDer(TFlaeche::Boden)) teile.push_back({{-L, D + H}, {W - L, D + H + D}, TFlaeche::Boden});
            return teile;
        }
        return {{{-L, 0.0L}, {W - L, D}, TFlaeche::Boden},
                {{-L - H, 0.0L}, {-L, D}, TFlaeche::WandLinks},
                {{W - L, 0.0L}, {W - L + H, D}, TFlaeche::WandRechts},
                {{-L, D}, {W - L, D + H}, TFlaeche::Rueckwand}};
    }

    // The window in the window wall laid out flat (mirror mode), page mm: its corners.
    QRectF Fensterfeld(const TFlach& flach) const {
        const TAnordnung& a = anordnung_;
        const QPointF p = flach(Ausgebreitet(a, TFlaeche::Fensterwand, {0.0L, -(a.FensterUnten + a.FensterHoehe)}));
        const QPointF q = flach(Ausgebreitet(a, TFlaeche::Fensterwand, {a.FensterBreite, -a.FensterUnten}));
        return QRectF(QPointF(std::min(p.x(), q.x()), std::min(p.y(), q.y())), QPointF(std::max(p.x(), q.x()), std::max(p.y(), q.y())));
    }

    // The window's name in the window wall laid out flat (mirror mode): in the window's middle.
    TText Fensterschild(const TFlach& flach) const {
        const QRectF feld = Fensterfeld(flach);
        return Setze(feld.center().x(), feld.center().y() + s_.Oben(6.5) / 2.0, "Fenster", 6.5, false, TAusrichtung::Mitte);
    }

    // The surfaces, each a pale field with its outline and name, and the window in the window
    // wall's line (mirror mode: the window's outline in the window wall).
    void Raumumriss(const TFlach& flach, const std::vector<TRaumteil>& teile, const TText& fenster) {
        for (const auto& teil : teile) {
            const QPointF p = flach(teil.Von), q = flach(teil.Bis);
            s_.Maler().fillRect(QRectF(TSeite::P(p.x(), p.y()), TSeite::P(q.x(), q.y())), QColor(246, 246, 240));
            s_.Stift(0.2, Grau);
            s_.Rechteck(p.x(), p.y(), q.x() - p.x(), q.y() - p.y());
            const QPointF ort = Teilnamenort(flach, teil);
            s_.Text(ort.x(), ort.y(), Flaechenname(teil.Flaeche), 7.0, false, TAusrichtung::Mitte, Grau);
        }
        s_.Stift(0.8, Blau);
        if (z_.Spiegel) {
            const QRectF feld = Fensterfeld(flach);
            s_.Rechteck(feld.x(), feld.y(), feld.width(), feld.height());
        } else {
            const QPointF f0 = flach({0.0L, 0.0L}), f1 = flach({anordnung_.FensterBreite, 0.0L});
            s_.Linie(f0.x(), f0.y(), f1.x(), f1.y());
        }
        s_.Text(fenster.x, fenster.y, fenster.Text, fenster.Punkte, false, TAusrichtung::Mitte, Blau);
    }

    // Where a surface's name stands laid out flat (page mm, its baseline's middle): in the middle
    // of the surface; the window wall's (mirror mode), which has the window in its middle, in the
    // middle of the first of its strips between the window and the ceiling, left and right of the
    // window that holds the name, else in the middle.
    QPointF Teilnamenort(const TFlach& flach, const TRaumteil& teil) const {
        const QPointF p = flach(teil.Von), q = flach(teil.Bis);
        const QPointF mitte((p.x() + q.x()) / 2.0, (p.y() + q.y()) / 2.0);
        if (!z_.Spiegel || teil.Flaeche != TFlaeche::Fensterwand) return mitte;
        const QRectF wand(p, q), fenster = Fensterfeld(flach);
        const QRectF streifen[] = {QRectF(QPointF(wand.left(), fenster.bottom()), wand.bottomRight()),
                                   QRectF(wand.topLeft(), QPointF(fenster.left(), wand.bottom())),
                                   QRectF(QPointF(fenster.right(), wand.top()), wand.bottomRight())};
        const std::string name = Flaechenname(teil.Flaeche);
        for (const QRectF& f : streifen) {
            const QPointF ort(f.center().x(), f.center().y() + s_.Oben(7.0) / 2.0);
            if (f.contains(s_.Textkasten(ort.x(), ort.y(), name, 7.0, false, TAusrichtung::Mitte))) return ort;
        }
        return mitte;
    }

    // The boxes of the names Raumumriss writes (page mm): the sheets' names and the dates keep off
    // them.
    std::vector<TKasten> Raumnamen(const TFlach& flach, const std::vector<TRaumteil>& teile, const TText& fenster) const {
        std::vector<TKasten> namen;
        for (const auto& teil : teile) {
            const QPointF ort = Teilnamenort(flach, teil);
            namen.push_back(Kasten(s_.Textkasten(ort.x(), ort.y(), Flaechenname(teil.Flaeche), 7.0, false, TAusrichtung::Mitte)));
        }
        namen.push_back(Kasten(fenster.Kasten));
        return namen;
    }

    // Every sheet of every surface in its place, with its name where that fits the sheet and meets
    // no other name (at a small scale the sheets of a wall are narrower than their names; each
    // sheet's page names it); the names written join namen.
    void Blattraster(const TFlach& flach, std::vector<TKasten>& namen) {
        const double namensGroesse = std::clamp(std::min(RahmenB, RahmenH) * flach.Faktor * 0.9, 4.0, 14.0);
        for (const TZeichnung& z : flaechen_)
            for (const auto& [spalte, zeile] : z.Blaetter) {
                const TKasten r = Rahmen(z, spalte, zeile);
                const QPointF p = flach(Ausgebreitet(anordnung_, z.Flaeche, r.Min));
                const QPointF q = flach(Ausgebreitet(anordnung_, z.Flaeche, r.Max));
                const double l = std::min(p.x(), q.x()), o = std::min(p.y(), q.y());
                const double bb = std::fabs(q.x() - p.x()), hh = std::fabs(q.y() - p.y());
                s_.Stift(0.25, Grau);
                s_.Rechteck(l, o, bb, hh);
                const double x = l + bb / 2.0, y = o + hh / 2.0 + namensGroesse * 0.12;
                const QRectF textkasten = s_.Textkasten(x, y, Blattname(spalte, zeile, z), namensGroesse, true,
                                                        TAusrichtung::Mitte);
                const TKasten kasten = Kasten(textkasten);
                const bool frei = std::none_of(namen.begin(), namen.end(), [&](const TKasten& n) { return Ueberlappen(n, kasten); });
                if (textkasten.width() > bb || textkasten.height() > hh || !frei) continue;
                s_.Text(x, y, Blattname(spalte, zeile, z), namensGroesse, true, TAusrichtung::Mitte, Grau);
                namen.push_back(kasten);
            }
    }

    // The thin line through the marked days of a drawing in date order, broken where a day is
    // missing, and kept off the circles by abstand (page mm); on a sheet (rahmen, drawing
    // coordinates) only its pieces that reach the frame.
    template <class TOrt>
    void Figurlinie(const TZeichnung& z, TOrt ort, double abstand, const TKasten* rahmen = nullptr) {
        s_.Stift(0.15, Grau);
        std::vector<QPointF> stuecke;   // pairs of ends
        for (std::size_t i = 1; i < z.Marken.size(); ++i) {
            const TMarke& a = z.Marken[i - 1];
            const TMarke& b = z.Marken[i];
            if (b.Nummer != a.Nummer + 1) continue;
            // A piece wholly to one side of the frame misses it: most, on most sheets.
            if (rahmen != nullptr && (std::max(a.Ort.x, b.Ort.x) < rahmen->Min.x || std::min(a.Ort.x, b.Ort.x) > rahmen->Max.x ||
                                      std::max(a.Ort.y, b.Ort.y) < rahmen->Min.y || std::min(a.Ort.y, b.Ort.y) > rahmen->Max.y))
                continue;
            if (rahmen != nullptr && !StreckeTrifft(a.Ort, b.Ort, *rahmen)) continue;
            const QPointF p = ort(a.Ort), q = ort(b.Ort);
            const double dx = q.x() - p.x(), dy = q.y() - p.y(), d = std::hypot(dx, dy);
            if (d <= 2.0 * abstand) continue;
            const double ux = dx / d, uy = dy / d;
            stuecke.push_back({p.x() + ux * abstand, p.y() + uy * abstand});
            stuecke.push_back({q.x() - ux * abstand, q.y() - uy * abstand});
        }
        s_.Linien(stuecke);
    }

    // The outlines of the spots of light of a drawing, with a pen of the given width (mm); on a
    // sheet (rahmen) only the sides of an outline that reach the frame, so that a spot long
    // across many sheets costs each a few lines.
    template <class TOrt>
    void Flecke(const TZeichnung& z, TOrt ort, double breite, const TKasten* rahmen = nullptr) {
        s_.Stift(breite, Blau);
        const std::vector<TKasten>& kaesten = fleckkaesten_[static_cast<std::size_t>(&z - flaechen_.data())];
        for (std::size_t k = 0; k < z.Marken.size(); ++k) {
            const TMarke& m = z.Marken[k];
            const std::size_t n = m.Fleck.size();
            if (n == 0) continue;
            if (rahmen == nullptr) {
                std::vector<QPointF> fleck;
                for (const TPunkt2& p : m.Fleck) fleck.push_back(ort(p));
                s_.Zug(fleck, true);
                continue;
            }
            // A spot whose box misses the frame has no side on it: most spots, on most sheets.
            if (!Ueberlappen(kaesten[k], *rahmen)) continue;
            // Runs of sides that reach the frame, each drawn as one line.
            std::vector<QPointF> zug;
            for (std::size_t i = 0; i < n; ++i) {
                const TPunkt2 a = m.Fleck[i], b = m.Fleck[(i + 1) % n];
                if (!StreckeTrifft(a, b, *rahmen)) {
                    if (!zug.empty()) s_.Zug(zug, false);
                    zug.clear();
                    continue;
                }
                if (zug.empty()) zug.push_back(ort(a));
                zug.push_back(ort(b));
            }
            if (!zug.empty()) s_.Zug(zug, false);
        }
    }

    // --- The list of days ---
    void Liste(std::int32_t nummer) {
        s_.Text(RandLinks, 18.0, "Die Messtage", 14.0, true);
        s_.Text(SeitenBreite - RandLinks, 18.0, Seitentext(2 + nummer), 8.0, false, TAusrichtung::Rechts);
        if (mitWaenden_ || z_.Spiegel) {
            ListeMitWaenden(nummer);
            return;
        }
        s_.Absatz(RandLinks, 24.0, SeitenBreite - 2.0 * RandLinks,
                  "Zentimeter wie in der Tabelle: " +
                      std::string(z_.Fenster ? "rechts der linken und \xFC" "ber der unteren Fensterkante."
                                             : "von der Fensterwand ins Zimmer und rechts der linken Fensterkante, "
                                               "parallel zur Wand.") +
                      " Uhrzeit in MEZ und auf " + Ortsuhrname() + ".",
                  7.5);
        const double spalten[] = {RandLinks + 8.0,  RandLinks + 12.0,  RandLinks + 33.0,  RandLinks + 45.0,
                                  RandLinks + 86.0, RandLinks + 104.0, RandLinks + 110.0, RandLinks + 132.0,
                                  RandLinks + 156.0};
        const std::string kopf[] = {"Nr",
                                    "Datum",
                                    "MEZ",
                                    sommer_ ? "Uhr mit Sommerzeit" : "Uhr am Ort",
                                    z_.Fenster ? "Rechts cm" : "Abstand cm",
                                    z_.Fenster ? "Hoch cm" : "Rechts cm",
                                    "Sonne zu sehen",
                                    z_.Fenster ? "auf der Scheibe" : "auf dem Boden",
                                    "Blatt"};
        double y = ListeOben - 3.0;
        for (int i = 0; i < 9; ++i)
            s_.Text(spalten[i], y, kopf[i], 7.5, true,
                    (i == 0 || i == 4 || i == 5) ? TAusrichtung::Rechts : TAusrichtung::Links);
        s_.Stift(0.2, Qt::black);
        s_.Linie(RandLinks, y + 1.2, SeitenBreite - RandLinks, y + 1.2);
        y += ZeilenAbstand + 0.5;
        const std::size_t von = static_cast<std::size_t>(nummer) * ZeilenJeSeite();
        const std::size_t bis = std::min(tage_.size(), von + ZeilenJeSeite());
        if (tage_.empty()) s_.Text(RandLinks, y, "Keine Messtage.", 8.0);
        for (std::size_t i = von; i < bis; ++i, y += ZeilenAbstand) {
            const TMesstag& tag = tage_[i];
            std::string wert[9] = {std::to_string(tag.Nummer), Datumstext(tag.Datum), Uhrzeittext(tag.Uhrzeit),
                                   Ortsuhrtext(tag.Uhrzeit, Ortsuhr(zone_, tag.JD).Versatz), "", "", tag.SonneSichtbar ? "ja" : "nein",
                                   tag.ImRechteck ? "ja" : "nein", ""};
            if (tag.Gekreuzt) {
                wert[4] = Zentimeter(z_.Fenster ? tag.Rechts : tag.Abstand);
                wert[5] = Zentimeter(z_.Fenster ? tag.Hoch : tag.Rechts);
            }
            if (Markiert(tag))
                wert[8] = BlaetterVon(z_, z_.Fenster ? TPunkt2{tag.Rechts, -tag.Hoch} : TPunkt2{tag.Rechts, tag.Abstand});
            for (int k = 0; k < 9; ++k)
                s_.Text(spalten[k], y, wert[k], 7.5, false,
                        (k == 0 || k == 4 || k == 5) ? TAusrichtung::Rechts : TAusrichtung::Links);
        }
        s_.Massstab(Pruefhinweis);
    }

    // The list of a floor-mode template with walls, and of a mirror's: the light's point in the
    // room (as the table's Licht columns), the surface it falls on or what shades it, and its
    // sheet.
    void ListeMitWaenden(std::int32_t nummer) {
        s_.Absatz(RandLinks, 24.0, SeitenBreite - 2.0 * RandLinks,
                  "Zentimeter des Lichtflecks im Zimmer wie Licht_tief, Licht_rechts und Licht_hoch in der Tabelle: "
                  "von der Fensterwand ins Zimmer, rechts der linken Fensterkante, \xFC" "ber dem Boden. Uhrzeit in "
                  "MEZ und auf " + Ortsuhrname() + ".",
                  7.5);
        const double spalten[] = {RandLinks + 8.0,   RandLinks + 12.0,  RandLinks + 31.0,  RandLinks + 42.0,
                                  RandLinks + 86.0,  RandLinks + 101.0, RandLinks + 115.0, RandLinks + 118.0,
                                  RandLinks + 128.0, RandLinks + 157.0};
        const bool rechtsbuendig[] = {true, false, false, false, true, true, true, false, false, false};
        const std::string kopf[] = {"Nr",        "Datum",   "MEZ",   sommer_ ? "Uhr mit Sommerzeit" : "Uhr am Ort", "Abstand cm",
                                    "Rechts cm", "H\xF6he cm", "Sonne", "Fl\xE4" "che",      "Blatt"};
        double y = ListeOben - 3.0;
        for (int i = 0; i < 10; ++i)
            s_.Text(spalten[i], y, kopf[i], 7.5, true, rechtsbuendig[i] ? TAusrichtung::Rechts : TAusrichtung::Links);
        s_.Stift(0.2, Qt::black);
        s_.Linie(RandLinks, y + 1.2, SeitenBreite - RandLinks, y + 1.2);
        y += ZeilenAbstand + 0.5;
        const std::size_t von = static_cast<std::size_t>(nummer) * ZeilenJeSeite();
        const std::size_t bis = std::min(tage_.size(), von + ZeilenJeSeite());
        for (std::size_t i = von; i < bis; ++i, y += ZeilenAbstand) {
            const TMesstag& tag = tage_[i];
            std::string wert[10] = {std::to_string(tag.Nummer), Datumstext(tag.Datum), Uhrzeittext(tag.Uhrzeit),
                                    Ortsuhrtext(tag.Uhrzeit, Ortsuhr(zone_, tag.JD).Versatz), "", "", "", tag.SonneSichtbar ? "ja" : "nein",
                                    Flaechenname(tag.Flaeche), ""};
            if (tag.MitLicht) {
                wert[4] = Zentimeter(tag.LichtTief);
                wert[5] = Zentimeter(tag.LichtRechts);
                wert[6] = Zentimeter(tag.LichtHoch);
            }
            if (tag.Schatten != TSchatten::Keiner) wert[8] = std::string("Schatten: ") + Schattenname(tag.Schatten);
            if (const TZeichnung* z = ZeichnungDer(tag.Flaeche); z != nullptr && Markiert(tag))
                wert[9] = BlaetterVon(*z, Blattort(tag.Flaeche, tag));
            for (int k = 0; k < 10; ++k)
                s_.Text(spalten[k], y, wert[k], 7.5, false, rechtsbuendig[k] ? TAusrichtung::Rechts : TAusrichtung::Links);
        }
        s_.Massstab(Pruefhinweis);
    }

    // --- One sheet ---
    // The page of one sheet as a person holds it: the header, the frame's content at 1 : 1 (only
    // what falls on the frame, cut by it), the seams with their neighbours, the frame and its cut
    // lines, the footer. Before anything is drawn, the sheet's texts are placed so that none meets
    // another (Blatttexte).
    void Blatt(const TZeichnung& z, const TBlattplatz& platz, std::int32_t seite) {
        const TBlattort ort{platz.Ecke};
        const TNachbarn nachbarn = Nachbarn(z, platz);
        const TKasten rahmen = Rahmen(z, platz.Spalte, platz.Zeile);
        feld_ = Feld(z, platz, ort, rahmen);
        const TKopf kopf = Blattkopf(z, platz, nachbarn, rahmen, seite);
        Blatttexte(z, platz, nachbarn, ort, rahmen, kopf);
        for (const TText& t : kopf.Zeilen) s_.Text(t.x, t.y, t.Text, t.Punkte, t.Fett);
        s_.Beschneide(feld_.x, feld_.y, feld_.b, feld_.h);
        if (wasserzeichen_.Punkte > 0.0)
            s_.Text(wasserzeichen_.x, wasserzeichen_.y, wasserzeichen_.Text, wasserzeichen_.Punkte, true, TAusrichtung::Mitte,
                    Wasserzeichen);
        Gitter(z, rahmen);
        for (const TBezug& bezug : z.Bezuege) Bezugslinie(bezug, ort, rahmen);
        if (z.MitMarke) Fusspunkt(ort(z.Marke), Fussname(z));
        Kreise(z, ort, rahmen);
        Daten(z, ort, rahmen);
        Naehte(z, platz, ort, nachbarn);
        s_.OhneBeschnitt();
        Schnittkanten(nachbarn);
        s_.Massstab(Blatthinweis(z, platz, nachbarn));
    }

    // Which neighbours of a sheet are printed.
    struct TNachbarn {
        bool Rechts = false, Unten = false, Links = false, Oben = false;
    };
    static TNachbarn Nachbarn(const TZeichnung& z, const TBlattplatz& platz) {
        return {HatBlatt(z, platz.Spalte + 1, platz.Zeile), HatBlatt(z, platz.Spalte, platz.Zeile + 1),
                HatBlatt(z, platz.Spalte - 1, platz.Zeile), HatBlatt(z, platz.Spalte, platz.Zeile - 1)};
    }

    // A point of a drawing on the page of the sheet whose frame's top left corner is Ecke (mm).
    struct TBlattort {
        TPunkt2 Ecke;
        QPointF operator()(TPunkt2 p) const {
            return QPointF(RandLinks + static_cast<double>((p.x - Ecke.x) * 1000.0L),
                           RahmenOben + static_cast<double>((p.y - Ecke.y) * 1000.0L));
        }
    };

    // The frame on the page (mm): top left corner and size.
    struct TFeld {
        double x = RandLinks, y = RahmenOben, b = RahmenB, h = RahmenH;
    };

    // Where the sheet's frame lies on the page: the whole box under the header, unless an edge of
    // the surface cuts it (Rahmen), then its part on the surface.
    static TFeld Feld(const TZeichnung& z, const TBlattplatz& platz, const TBlattort& ort, const TKasten& rahmen) {
        const TKasten zelle = Zelle(z, platz.Spalte, platz.Zeile);
        TFeld feld;
        if (rahmen.Min.x > zelle.Min.x) feld.x = ort(rahmen.Min).x();
        if (rahmen.Min.y > zelle.Min.y) feld.y = ort(rahmen.Min).y();
        if (rahmen.Min.x > zelle.Min.x || rahmen.Max.x < zelle.Max.x) feld.b = ort(rahmen.Max).x() - feld.x;
        if (rahmen.Min.y > zelle.Min.y || rahmen.Max.y < zelle.Max.y) feld.h = ort(rahmen.Max).y() - feld.y;
        return feld;
    }

    // --- The texts of a sheet, placed before it is drawn ---
    // Fixed first, the header; then the dates (Schilder: those wholly on the frame, and those that
    // reach over its edge where they meet no header line); the word beside each cut line where it
    // meets no date (Schnittworte); the numbers and names of the grid and the reference lines
    // (Beitext), each where it meets nothing placed before, found in a first pass that draws
    // nothing; last the watermark where it meets nothing (Wasserzeichenort). The footer lies below
    // everything else a sheet writes.
    void Blatttexte(const TZeichnung& z, const TBlattplatz& platz, const TNachbarn& nachbarn, const TBlattort& ort,
                    const TKasten& rahmen, const TKopf& kopf) {
        belegt_.clear();
        for (const TText& t : kopf.Zeilen) belegt_.push_back(t.Kasten);
        Schilder(z, ort, rahmen);
        Schnittworte(nachbarn);
        beitexte_.clear();
        planen_ = true;
        s_.Stumm(true);
        Gitter(z, rahmen);
        for (const TBezug& bezug : z.Bezuege) Bezugslinie(bezug, ort, rahmen);
        if (z.MitMarke) Fusspunkt(ort(z.Marke), Fussname(z));
        s_.Stumm(false);
        planen_ = false;
        naechster_ = 0;
        wasserzeichen_ = Wasserzeichenort(Blattname(platz.Spalte, platz.Zeile, z));
    }

    // Whether a box on the page (mm) keeps clear of the texts placed on the sheet: of a date with a
    // gap that keeps a PDF reader from joining their words, of the others by a hair.
    bool Frei(const QRectF& kasten) const {
        const QRectF mitLuft = kasten.adjusted(-0.4, -0.2, 0.4, 0.2), knapp = kasten.adjusted(-0.05, -0.05, 0.05, 0.05);
        return std::none_of(schilder_.begin(), schilder_.end(), [&](const QRectF& s) { return s.intersects(mitLuft); }) &&
               std::none_of(belegt_.begin(), belegt_.end(), [&](const QRectF& s) { return s.intersects(knapp); });
    }

    // The dates that fall on the frame and are drawn there: each wholly on the frame, and each that
    // reaches over the frame's edge (it stands whole on a neighbour) unless it meets the header:
    // over the upper edge it lies in the strip the upper neighbour covers.
    void Schilder(const TZeichnung& z, const TBlattort& ort, const TKasten& rahmen) {
        schilder_.clear();
        daten_.assign(z.Marken.size(), false);
        const QRectF feld(feld_.x, feld_.y, feld_.b, feld_.h);
        for (std::size_t i = 0; i < z.Marken.size(); ++i) {
            const TMarke& m = z.Marken[i];
            if (!SchildAufBlatt(m, rahmen)) continue;
            const QRectF kasten(ort(m.Kasten.Min), ort(m.Kasten.Max));
            const bool ganz = feld.contains(kasten);
            if (!ganz && std::any_of(belegt_.begin(), belegt_.end(), [&](const QRectF& k) { return k.intersects(kasten); }))
                continue;
            daten_[i] = true;
            schilder_.push_back(kasten);
        }
    }

    // The header: the sheet's name, surface and place in the grid, the page, the room coordinates
    // the frame covers, how the surface is seen, the neighbours, and which dates are labelled.
    TKopf Blattkopf(const TZeichnung& z, const TBlattplatz& platz, const TNachbarn& nachbarn, const TKasten& rahmen,
                    std::int32_t seite) const {
        TKopf kopf;
        const std::string name = "Blatt " + Blattname(platz.Spalte, platz.Zeile, z);
        kopf.Zeilen.push_back(Setze(RandLinks, 13.8, name, 12.0, true));
        kopf.Zeilen.push_back(Setze(RandLinks + s_.Breite(name, 12.0, true) + 4.0, 13.8,
                                    "(" + (Wand(z.Flaeche) || z.Spiegel ? Flaechenname(z.Flaeche) + ", " : std::string()) +
                                        "Spalte " +
                                        std::to_string(platz.Spalte + 1) + " von " + std::to_string(z.Spalten) + ", Reihe " +
                                        std::to_string(platz.Zeile + 1) + " von " + std::to_string(z.Zeilen) + ")",
                                    8.0, false));
        TText nummer = Setze(SeitenBreite - RandLinks, 13.8, Seitentext(seite), 8.0, false, TAusrichtung::Rechts);
        nummer.x = nummer.Kasten.left();
        kopf.Zeilen.push_back(nummer);
        kopf.Zeilen.push_back(Setze(RandLinks, 17.4, "Der Rahmen reicht von " + Rahmenbereich(z, rahmen) + ".", 7.0, false));
        const std::string nachbartext = Nachbartext(z, platz, nachbarn);
        kopf.Zeilen.push_back(Setze(RandLinks, 20.8,
                                    Ansicht(z.Flaeche) + "Gitter alle 5 cm (Zahlen: cm). " +
                                        (nachbartext.empty() ? "Keine Nachbarbl\xE4tter." : "Nachbarn: " + nachbartext + "."),
                                    7.0, false));
        kopf.Zeilen.push_back(Setze(RandLinks, 24.2, Legende(z), 7.0, false));
        return kopf;
    }

    static bool Wand(TFlaeche flaeche) {
        return flaeche != TFlaeche::Scheibe && flaeche != TFlaeche::Boden && flaeche != TFlaeche::Decke;
    }

    // The room coordinates of the frame r: across, right of the window's left edge (on a side wall
    // from the window wall, the smaller value first), and along, above the pane's lower edge, from
    // the window wall, or above the floor.
    static std::string Rahmenbereich(const TZeichnung& z, const TKasten& r) {
        std::string quer = Zentimeter(r.Min.x) + " bis " + Zentimeter(r.Max.x) + " cm rechts der linken Fensterkante";
        std::string laengs = z.Fenster ? Zentimeter(-r.Max.y) + " bis " + Zentimeter(-r.Min.y) +
                                             " cm \xFC" "ber der unteren Fensterkante"
                                       : Zentimeter(r.Min.y) + " bis " + Zentimeter(r.Max.y) + " cm von der Fensterwand";
        if (Wand(z.Flaeche)) {
            const long double von = z.QuerZeichen * r.Min.x, bis = z.QuerZeichen * r.Max.x;
            quer = Zentimeter(std::min(von, bis)) + " bis " + Zentimeter(std::max(von, bis)) +
                   (z.Flaeche == TFlaeche::Rueckwand || z.Flaeche == TFlaeche::Fensterwand ? " cm rechts der linken Fensterkante"
                                                                                            : " cm von der Fensterwand");
            laengs = Zentimeter(-r.Max.y) + " bis " + Zentimeter(-r.Min.y) + " cm \xFC" "ber dem Boden";
        }
        return quer + " und von " + laengs;
    }

    // The printed neighbours by name ("oben B1, links A2"); "" for none.
    static std::string Nachbartext(const TZeichnung& z, const TBlattplatz& platz, const TNachbarn& nachbarn) {
        std::string text;
        const auto nachbar = [&](bool da, const char* wo, std::int32_t spalte, std::int32_t zeile) {
            if (da) text += std::string(text.empty() ? "" : ", ") + wo + " " + Blattname(spalte, zeile, z);
        };
        nachbar(nachbarn.Oben, "oben", platz.Spalte, platz.Zeile - 1);
        nachbar(nachbarn.Unten, "unten", platz.Spalte, platz.Zeile + 1);
        nachbar(nachbarn.Links, "links", platz.Spalte - 1, platz.Zeile);
        nachbar(nachbarn.Rechts, "rechts", platz.Spalte + 1, platz.Zeile);
        return text;
    }

    // How a sheet of the surface shows it.
    static std::string Ansicht(TFlaeche flaeche) {
        switch (flaeche) {
            case TFlaeche::Scheibe: return "Scheibe von innen gesehen, oben ist oben. ";
            case TFlaeche::Boden: return "Boden von oben, Fensterwand oben. ";
            case TFlaeche::WandLinks: return "Linke Wand von innen, Boden unten, Fensterwand rechts. ";
            case TFlaeche::WandRechts: return "Rechte Wand von innen, Boden unten, Fensterwand links. ";
            case TFlaeche::Decke: return "Decke von unten, zum Fenster hin gesehen: Fensterwand oben, linke Wand links. ";
            case TFlaeche::Fensterwand: return "Fensterwand von innen, Boden unten, linke Wand links. ";
            default: return "R\xFC" "ckwand von innen, Boden unten, linke Wand rechts. ";
        }
    }

    // The word beside each cut line, a quarter and five eighths along it as long as that meets no
    // date, else at the first of some more places that meets none (none at all where every place
    // meets one): on the right edge turned a quarter, below the lower edge level.
    void Schnittworte(const TNachbarn& n) {
        schnittworte_.clear();
        const double orte[] = {0.125, 0.625, 0.375, 0.875, 0.25, 0.75, 0.0625, 0.5, 0.9375};
        const double b = s_.Breite("schneiden", 6.5), oben = s_.Oben(6.5), unten = s_.Unten(6.5);
        for (const bool rechts : {true, false}) {
            if (rechts ? !n.Rechts : !n.Unten) continue;
            int gesetzt = 0;
            for (const double anteil : orte) {
                if (gesetzt == 2) break;
                TText t;
                t.Text = "schneiden";
                t.Punkte = 6.5;
                if (rechts) {
                    t.x = feld_.x + feld_.b + 4.5;
                    t.y = feld_.y + anteil * feld_.h;
                    t.Kasten = QRectF(t.x - oben, t.y - b / 2.0, oben + unten, b);
                    if (t.Kasten.top() < feld_.y || t.Kasten.bottom() > feld_.y + feld_.h) continue;
                } else {
                    t.x = feld_.x + anteil * feld_.b;
                    t.y = feld_.y + feld_.h + 3.2;
                    t.Kasten = s_.Textkasten(t.x, t.y, t.Text, 6.5, false, TAusrichtung::Mitte);
                    if (t.Kasten.left() < feld_.x || t.Kasten.right() > feld_.x + feld_.b) continue;
                }
                if (!Frei(t.Kasten)) continue;
                belegt_.push_back(t.Kasten);
                t.Gedreht = rechts;
                schnittworte_.push_back(t);
                ++gesetzt;
            }
        }
    }

    // The sheet's name as a watermark, large in the frame's middle where it meets no text placed;
    // else at the first of a lattice of places in the frame, nearest the middle first, and then in
    // smaller sizes, wholly in the frame; none where nothing is free.
    TText Wasserzeichenort(const std::string& name) const {
        const QRectF feld(feld_.x, feld_.y, feld_.b, feld_.h);
        if (const TText t = Setze(feld_.x + feld_.b / 2.0, feld_.y + feld_.h / 2.0 + 10.0, name, 80.0, true, TAusrichtung::Mitte);
            feld.contains(t.Kasten) && Frei(t.Kasten))
            return t;
        for (const double punkte : {80.0, 48.0, 28.0}) {
            std::vector<std::pair<double, double>> orte;   // centres, the middle first
            for (int i = -4; i <= 4; ++i)
                for (int j = -6; j <= 6; ++j) orte.push_back({feld_.x + feld_.b * (0.5 + i / 10.0), feld_.y + feld_.h * (0.5 + j / 14.0)});
            std::stable_sort(orte.begin(), orte.end(), [&](const auto& a, const auto& b) {
                const auto abstand = [&](const std::pair<double, double>& p) {
                    return std::hypot(p.first - (feld_.x + feld_.b / 2.0), p.second - (feld_.y + feld_.h / 2.0));
                };
                return abstand(a) < abstand(b);
            });
            const double tief = punkte * 10.0 / 80.0;   // the baseline below the centre
            for (const auto& [x, y] : orte) {
                const TText t = Setze(x, y + tief, name, punkte, true, TAusrichtung::Mitte);
                if (feld.contains(t.Kasten) && Frei(t.Kasten)) return t;
            }
        }
        return {};
    }

    // The name of a drawing's mark point: the foot of the mark on the window wall's line (floor
    // mode), the point plumb above the mirror on the ceiling or below it on the floor (mirror mode).
    static std::string Fussname(const TZeichnung& z) {
        if (!z.Spiegel) return "Fu\xDF" "punkt der Marke";
        return z.Flaeche == TFlaeche::Boden ? "Lot unter dem Spiegel" : "Lot \xFC" "ber dem Spiegel";
    }

    // The mark point: a small triangle at p (page mm), its tip on the point, and its name where it
    // is free.
    void Fusspunkt(QPointF m, const std::string& name) {
        s_.Stift(0.3, Blau);
        s_.Zug({{m.x() - 2.0, m.y() + 3.5}, {m.x(), m.y()}, {m.x() + 2.0, m.y() + 3.5}}, true);
        Beitext(m.x() + 3.0, m.y() + 8.0, name, 6.5, TAusrichtung::Links, Blau);
    }

    // The marks that fall on the frame (drawing coordinates): the Merktage's pale fill, the
    // figure's line and the spots, the red circles with their centres.
    void Kreise(const TZeichnung& z, const TBlattort& ort, const TKasten& rahmen) {
        const double r = static_cast<double>(Kreisradius * 1000.0L);
        std::vector<QPointF> kreise, merk;
        for (const TMarke& m : z.Marken)
            if (KreisAufBlatt(m, rahmen)) {
                kreise.push_back(ort(m.Ort));
                if (m.Merktag) merk.push_back(kreise.back());
            }
        s_.Punkte(merk, 2.0 * r, Blassrot);
        Figurlinie(z, ort, r, &rahmen);
        Flecke(z, ort, 0.2, &rahmen);
        s_.Stift(static_cast<double>(KreisStift * 1000.0L), Rot);
        s_.Kreise(kreise, r);
        s_.Punkte(kreise, 0.5, Rot);
    }

    // The dates drawn on the sheet (Schilder), a Merktag's bold, and the leader lines of the dates
    // that fall on the frame.
    void Daten(const TZeichnung& z, const TBlattort& ort, const TKasten& rahmen) {
        s_.Stift(0.15, Strichgrau);
        std::vector<QPointF> striche;
        for (const TMarke& m : z.Marken)
            if (StrichAufBlatt(m, rahmen)) {
                striche.push_back(ort(m.StrichVon));
                striche.push_back(ort(m.StrichBis));
            }
        s_.Linien(striche);
        for (std::size_t i = 0; i < z.Marken.size(); ++i)
            if (daten_[i]) {
                const TMarke& m = z.Marken[i];
                const QPointF p = ort({m.Kasten.Min.x, m.Grundlinie});
                s_.Text(p.x(), p.y(), m.Text, Etikettenpunkte, m.Merktag);
            }
    }

    // Where a neighbour's cut edge comes to lie (dotted, on the left and upper side), and the
    // alignment crosses across every seam with a printed neighbour (Passkreuzorte).
    void Naehte(const TZeichnung& z, const TBlattplatz& platz, const TBlattort& ort, const TNachbarn& n) {
        s_.Stift(0.2, Grau, Qt::DotLine);
        const double rechts = feld_.x + feld_.b, unten = feld_.y + feld_.h;
        if (n.Links) s_.Linie(RandLinks + UeberlappungMm, feld_.y, RandLinks + UeberlappungMm, unten);
        if (n.Oben) s_.Linie(feld_.x, RahmenOben + UeberlappungMm, rechts, RahmenOben + UeberlappungMm);
        const std::int32_t sp = platz.Spalte, ze = platz.Zeile;
        const std::vector<TPunkt2> links = n.Links ? Passkreuzorte(z, sp - 1, ze, true) : std::vector<TPunkt2>{};
        const std::vector<TPunkt2> rechtsOrte = n.Rechts ? Passkreuzorte(z, sp, ze, true) : std::vector<TPunkt2>{};
        const std::vector<TPunkt2> obenOrte = n.Oben ? Passkreuzorte(z, sp, ze - 1, false) : std::vector<TPunkt2>{};
        const std::vector<TPunkt2> untenOrte = n.Unten ? Passkreuzorte(z, sp, ze, false) : std::vector<TPunkt2>{};
        for (std::size_t k = 0; k < 3; ++k) {
            // A frame the surface does not cut has its crosses where they always were.
            const double anteil = 0.25 * static_cast<double>(k + 1);
            const bool ganz = feld_.x == RandLinks && feld_.y == RahmenOben && feld_.b == RahmenB && feld_.h == RahmenH;
            if (k < links.size())
                ganz ? Passkreuz(RandLinks + UeberlappungMm, RahmenOben + anteil * RahmenH) : Passkreuz(ort(links[k]));
            if (k < rechtsOrte.size())
                ganz ? Passkreuz(RandLinks + RahmenB, RahmenOben + anteil * RahmenH) : Passkreuz(ort(rechtsOrte[k]));
            if (k < obenOrte.size())
                ganz ? Passkreuz(RandLinks + anteil * RahmenB, RahmenOben + UeberlappungMm) : Passkreuz(ort(obenOrte[k]));
            if (k < untenOrte.size())
                ganz ? Passkreuz(RandLinks + anteil * RahmenB, RahmenOben + RahmenH) : Passkreuz(ort(untenOrte[k]));
        }
    }

    // The frame, and the cut lines (dashed) on the right and lower edges that have a printed
    // neighbour, with their words in the margin (Schnittworte).
    void Schnittkanten(const TNachbarn& n) {
        s_.Stift(0.15, Grau);
        s_.Rechteck(feld_.x, feld_.y, feld_.b, feld_.h);
        s_.Stift(0.3, Qt::black, Qt::DashLine);
        const double rechts = feld_.x + feld_.b, unten = feld_.y + feld_.h;
        if (n.Rechts) {
            s_.Linie(rechts, feld_.y, rechts, unten);
            for (const TText& t : schnittworte_)
                if (t.Gedreht) s_.Gedreht(t.x, t.y, t.Text, t.Punkte);
        }
        if (n.Unten) {
            s_.Linie(feld_.x, unten, rechts, unten);
            for (const TText& t : schnittworte_)
                if (!t.Gedreht) s_.Text(t.x, t.y, t.Text, t.Punkte, false, TAusrichtung::Mitte, Grau);
        }
    }

    // The footer's hint: how to check the scale, and where the cut edges go.
    static std::string Blatthinweis(const TZeichnung& z, const TBlattplatz& platz, const TNachbarn& n) {
        std::string hinweis = Pruefhinweis;
        if (n.Rechts || n.Unten) {
            hinweis += " Gestrichelt: abschneiden und auf ";
            if (n.Rechts) hinweis += Blattname(platz.Spalte + 1, platz.Zeile, z);
            if (n.Rechts && n.Unten) hinweis += " und ";
            if (n.Unten) hinweis += Blattname(platz.Spalte, platz.Zeile + 1, z);
            hinweis += " legen, die Kante auf die gepunktete Linie.";
        }
        return hinweis;
    }

    // A number or name of the sheet's grid or reference lines, box kasten (mm), left out where it
    // would meet a text placed before it: decided while planning (and the box then taken), drawn
    // by zeichne in the pass that draws.
    template <class TZeichne>
    void Beitext(const QRectF& kasten, TZeichne zeichne) {
        if (planen_) {
            const bool frei = Frei(kasten);
            beitexte_.push_back(frei);
            if (frei) belegt_.push_back(kasten);
            return;
        }
        if (naechster_ < beitexte_.size() && beitexte_[naechster_++]) zeichne();
    }
    void Beitext(double x, double y, const std::string& text, double punkte, TAusrichtung ausrichtung, const QColor& farbe) {
        Beitext(s_.Textkasten(x, y, text, punkte, false, ausrichtung), [&] { s_.Text(x, y, text, punkte, false, ausrichtung, farbe); });
    }

    // The sheet's line about its labels: which days have their date, and how the Merktage look.
    static std::string Legende(const TZeichnung& z) {
        // Has to say the same as the step the layout used: with a Schritt of 5 it names the days
        // 1, 6 and 11, with 1 every day, with 0 the Merktage alone.
        const std::string merk = "Merktag (Kreis gef\xFCllt, Datum fett): Monatserster, Sonnenwende, Tagundnachtgleiche.";
        if (z.Schritt == 1) return "Beschriftet ist jeder Messtag. " + merk;
        if (z.Schritt == 0) return "Beschriftet sind nur die Merktage, die Kreise liegen zu dicht f\xFCr mehr. " + merk;
        const std::string k = std::to_string(z.Schritt);
        return "Beschriftet ist jeder " + k + ". Messtag (Nr. 1, " + std::to_string(1 + z.Schritt) + ", " +
               std::to_string(1 + 2 * z.Schritt) + " ...) und jeder " + merk;
    }

    void Passkreuz(double x, double y) {
        s_.Stift(0.2, Qt::black);
        s_.Kreis(x, y, 2.5);
        s_.Linie(x - 4.0, y, x + 4.0, y);
        s_.Linie(x, y - 4.0, x, y + 4.0);
    }
    void Passkreuz(QPointF p) { Passkreuz(p.x(), p.y()); }

    // The 5 cm grid over the frame r (drawing coordinates) with its values at the frame's top and
    // left edges (across: as the drawing's QuerZeichen says).
    void Gitter(const TZeichnung& z, const TKasten& r) {
        s_.Stift(0.1, Hellgrau);
        const long double schritt = 0.05L;
        const double x0 = feld_.x, y0 = feld_.y;
        for (long double k = std::ceil(r.Min.x / schritt); k * schritt <= r.Max.x; k += 1.0L) {
            const double x = x0 + static_cast<double>((k * schritt - r.Min.x) * 1000.0L);
            s_.Linie(x, y0, x, y0 + feld_.h);
            Beitext(x + 0.7, y0 + 3.0, Dezimal(z.QuerZeichen * (k * 5.0L), 0), 6.0, TAusrichtung::Links, Grau);
            s_.Stift(0.1, Hellgrau);
        }
        for (long double k = std::ceil(r.Min.y / schritt); k * schritt <= r.Max.y; k += 1.0L) {
            const double y = y0 + static_cast<double>((k * schritt - r.Min.y) * 1000.0L);
            s_.Linie(x0, y, x0 + feld_.b, y);
            Beitext(x0 + 0.7, y - 0.7, Dezimal(std::fabs(k * 5.0L), 0), 6.0, TAusrichtung::Links, Grau);
            s_.Stift(0.1, Hellgrau);
        }
    }

    // A reference line with its centimetre ticks (every 5 cm longer, every 10 cm with its value)
    // on the side given by the line's direction: below a horizontal line in floor mode and on the
    // pane's inner side in window mode, right of a vertical one, inwards for the pane's edges;
    // where it falls on the frame r (drawing coordinates).
    template <class TOrt>
    void Bezugslinie(const TBezug& bezug, TOrt ort, const TKasten& r) {
        const bool waagrecht = bezug.A.y == bezug.B.y;
        // Ticks point into the surface the line bounds.
        const double seite = bezug.Seite;
        const QPointF a = ort(bezug.A), b = ort(bezug.B);
        s_.Stift(0.5, Blau);
        s_.Linie(a.x(), a.y(), b.x(), b.y());
        const long double anfang = waagrecht ? std::max(bezug.A.x, r.Min.x) : std::max(bezug.A.y, r.Min.y);
        const long double ende = waagrecht ? std::min(bezug.B.x, r.Max.x) : std::min(bezug.B.y, r.Max.y);
        if (!(anfang <= ende)) return;
        const double quer = waagrecht ? a.y() : a.x();
        if (quer < (waagrecht ? feld_.y : feld_.x) - 5.0 || quer > (waagrecht ? feld_.y + feld_.h : feld_.x + feld_.b) + 5.0)
            return;
        for (long double cm = std::ceil(anfang * 100.0L); cm <= ende * 100.0L; cm += 1.0L) {
            const std::int64_t n = Ganzzahl(cm);
            const double laenge = n % 10 == 0 ? 4.0 : n % 5 == 0 ? 2.5 : 1.5;
            const TPunkt2 p = waagrecht ? TPunkt2{cm / 100.0L, bezug.A.y} : TPunkt2{bezug.A.x, cm / 100.0L};
            const QPointF q = ort(p);
            s_.Stift(n % 10 == 0 ? 0.25 : 0.15, Blau);
            if (waagrecht) {
                s_.Linie(q.x(), q.y(), q.x(), q.y() + seite * laenge);
                if (n % 10 == 0)
                    Beitext(q.x(), q.y() + seite * (laenge + 1.2) + (seite > 0 ? 2.0 : 0.0), Dezimal(std::fabs(cm), 0), 6.0,
                            TAusrichtung::Mitte, Blau);
            } else {
                s_.Linie(q.x(), q.y(), q.x() + seite * laenge, q.y());
                if (n % 10 == 0)
                    Beitext(q.x() + seite * (laenge + 0.8), q.y() + 0.8, Dezimal(std::fabs(cm), 0), 6.0,
                            seite > 0 ? TAusrichtung::Links : TAusrichtung::Rechts, Blau);
            }
        }
        Bezugsname(bezug, ort, anfang, ende);
    }

    // The line's name once on the sheet, near the start of its visible part, where it meets no
    // text placed before.
    template <class TOrt>
    void Bezugsname(const TBezug& bezug, TOrt ort, long double anfang, long double ende) {
        const bool waagrecht = bezug.A.y == bezug.B.y;
        const double seite = bezug.Seite;
        const long double mitte = anfang + 0.025L;
        if (mitte > ende) return;
        const QPointF n = ort(waagrecht ? TPunkt2{mitte, bezug.A.y} : TPunkt2{bezug.A.x, mitte});
        if (waagrecht) {
            Beitext(n.x(), n.y() - seite * 1.5 + (seite < 0 ? 2.2 : 0.0), bezug.Name, 6.5, TAusrichtung::Links, Blau);
            return;
        }
        // Turned a quarter clockwise: the text runs down the page, its top to the right.
        const double x = n.x() - seite * 1.5 - (seite > 0 ? 0.0 : 2.2);
        Beitext(QRectF(x - s_.Unten(6.5), n.y(), s_.Oben(6.5) + s_.Unten(6.5), s_.Breite(bezug.Name, 6.5)), [&] {
            s_.Maler().save();
            s_.Maler().translate(TSeite::P(n.x() - seite * 1.5, n.y()));
            s_.Maler().rotate(90.0);
            s_.Maler().setFont(s_.Schrift(6.5, false));
            s_.Maler().setPen(Blau);
            s_.Maler().drawText(QPointF(0.0, seite > 0 ? 0.0 : 2.2 * Einheit), Q(bezug.Name));
            s_.Maler().restore();
        });
    }

    TSeite& s_;
    const TAnordnung& anordnung_;
    const std::vector<TMesstag>& tage_;
    const std::vector<TZeichnung>& flaechen_;
    const TZeichnung& z_;             // the pane's or the floor's drawing
    long double loch_;
    bool mitWaenden_ = false;         // light falls on a wall: sheets for walls, the room laid out flat
    std::int32_t blaetter_ = 0;       // the sheets of every drawing
    std::vector<std::vector<TKasten>> fleckkaesten_;   // for each drawing and mark, its spot's box
    TZeitzone zone_;           // the site's zone, for the list's second clock
    bool sommer_ = false;      // it keeps summer time in a year of the series
    // The sheet being drawn (Blatt), page mm: its frame, the dates drawn on it (and which of the
    // drawing's marks have theirs there), the other texts placed so far, the words of its cut
    // lines, its watermark (Punkte 0: none), and whether each of its numbers and names is drawn.
    QRectF ueberschrift_;             // the overview picture's heading, page mm
    TFeld feld_;
    std::vector<QRectF> schilder_;
    std::vector<bool> daten_;
    std::vector<QRectF> belegt_;
    std::vector<TText> schnittworte_;
    TText wasserzeichen_;
    bool planen_ = false;
    std::vector<bool> beitexte_;
    std::size_t naechster_ = 0;
    std::int32_t listenSeiten_ = 1;
    std::int32_t seiten_ = 1;
};

// The labels' font as the PDF writer sets it, in metres: widths measured once for each text.
class TEtikettenschrift {
  public:
    // Keeps a reference to the page and measures through its writer; no painting takes place.
    explicit TEtikettenschrift(const TSeite& seite) : seite_(seite) {}

    TSchriftmass Mass() {
        TSchriftmass mass;
        // The function holds a pointer to this object, so the TSchriftmass must not be used after
        // the object is gone; VorlagePruefen keeps both within one block. try_emplace reports
        // whether the text is new, and just then is it measured. Regular and bold widths have a
        // map each, as the same date is wider in bold.
        mass.Breite = [this](const std::string& text, bool fett) {
            const auto [platz, neu] = breiten_[fett ? 1 : 0].try_emplace(text, 0.0L);
            if (neu) platz->second = static_cast<long double>(seite_.Breite(text, Etikettenpunkte, fett)) / 1000.0L;
            return platz->second;
        };
        // One height serves both weights, so the larger of the two is taken. The division by 1000
        // turns page millimetres into the metres of the drawing.
        mass.Oben = static_cast<long double>(std::max(seite_.Oben(Etikettenpunkte), seite_.Oben(Etikettenpunkte, true))) / 1000.0L;
        mass.Unten = static_cast<long double>(std::max(seite_.Unten(Etikettenpunkte), seite_.Unten(Etikettenpunkte, true))) / 1000.0L;
        return mass;
    }

  private:
    const TSeite& seite_;
    std::array<std::map<std::string, long double>, 2> breiten_;
};

void Einrichten(QPdfWriter& schreiber) {
    // Called before painting begins. With margins of 0 the painter's origin is the corner of the
    // paper, which the page coordinates count from; a margin here would shift the whole content.
    // The resolution has to be the one Einheit is derived from.
    schreiber.setTitle(QStringLiteral("Analemma-Vorlage 1:1"));
    schreiber.setCreator(QStringLiteral("analemma-tabelle"));
    schreiber.setResolution(static_cast<int>(Aufloesung));
    schreiber.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                                        QPageLayout::Millimeter));
}

}  // namespace

// For callers that want the verdict alone; the drawings made on the way are dropped.
std::string VorlagePruefen(const TSzene& szene, const std::vector<TMesstag>& tage, long double loch) {
    std::vector<TZeichnung> zeichnungen;
    return VorlagePruefen(szene, tage, loch, zeichnungen);
}

std::string VorlagePruefen(const TSzene& szene, const std::vector<TMesstag>& tage, long double loch,
                           std::vector<TZeichnung>& zeichnungen) {
    zeichnungen.clear();
    const TAnordnung& a = szene.Anordnung;
    if (tage.size() > static_cast<std::size_t>(HoechstensTage))
        return "Eine Vorlage nimmt h\xF6" "chstens " + std::to_string(HoechstensTage) + " Messtage auf (--tage), nicht " +
               std::to_string(tage.size()) + ".";
    if (!a.AufsFenster && loch > 0.0L) {
        const auto flecke = static_cast<std::int64_t>(std::count_if(tage.begin(), tage.end(), Markiert));
        if (flecke > HoechstensFlecke) {
            // Two ways round that keep within the bound, each counted on the days of this series:
            // its first days, as many as have at most that many spots; or every k-th of its days
            // over the same span (a k times wider step, the same start), k as small as does.
            std::int64_t tageDafuer = 0, gezaehlt = 0;
            for (const TMesstag& tag : tage) {
                if (Markiert(tag) && ++gezaehlt > HoechstensFlecke) break;
                ++tageDafuer;
            }
            const auto jederKte = [&tage](std::int64_t k) {
                std::int64_t n = 0;
                for (std::size_t i = 0; i < tage.size(); i += static_cast<std::size_t>(k)) n += Markiert(tage[i]);
                return n;
            };
            std::int64_t k = (flecke + HoechstensFlecke - 1) / HoechstensFlecke;
            while (jederKte(k) > HoechstensFlecke) ++k;
            const std::int64_t tageWeiter = (static_cast<std::int64_t>(tage.size()) + k - 1) / k;
            std::string ausweg = "weniger Tage (--tage " + std::to_string(tageDafuer) + ")";
            if (a.Intervall != 0)
                ausweg += ", einen gr\xF6\xDF" "eren Abstand der Messtage \xFC" "ber dieselbe Zeit (--intervall " +
                          std::to_string(k * a.Intervall) + " --tage " + std::to_string(tageWeiter) + ")";
            return "Mit --loch zeichnet eine Vorlage h\xF6" "chstens " + std::to_string(HoechstensFlecke) +
                   " Lichtflecke, diese Reihe h\xE4tte " + std::to_string(flecke) +
                   (a.MitSpiegel ? " (einen je Tag mit Licht an Decke, Wand oder Boden). Abhilfe: "
                                 : " (einen je Tag mit Licht auf Boden oder Wand). Abhilfe: ") + ausweg +
                   " oder die Vorlage ohne --loch.";
        }
    }
    std::size_t blaetter = 0;
    bool zuGross = false;
    {
        TGuiUmgebung umgebung;
        QBuffer puffer;
        puffer.open(QIODevice::WriteOnly);
        QPdfWriter schreiber(&puffer);
        Einrichten(schreiber);
        QPainter maler;
        TSeite seite(schreiber, maler);
        TEtikettenschrift schrift(seite);
        zeichnungen = Zeichnungen(szene, tage, loch, schrift.Mass());
    }
    for (const TZeichnung& z : zeichnungen) {
        zuGross = zuGross || z.ZuGross;
        blaetter += z.Blaetter.size();
    }
    if (zuGross || blaetter > static_cast<std::size_t>(HoechstensBlaetter)) {
        zeichnungen.clear();
        return "Die Zeichnung br\xE4" "uchte mehr als " + std::to_string(HoechstensBlaetter) +
               " Bl\xE4tter; so gro\xDF" " wird keine Vorlage (h\xF6" "chstens " + std::to_string(HoechstensBlaetter) +
               " Bl\xE4tter). Abhilfe: " +
               (loch > 0.0L && !a.AufsFenster ? (a.MitSpiegel ? "ein kleinerer Spiegel (--loch), " : "ein kleineres Loch (--loch), ")
                                              : "") +
               "weniger Tage (--tage) oder " +
               (a.MitSpiegel    ? "ein h\xF6her liegender Spiegel, n\xE4her an der Decke (--zentrum-hoehe)."
                : a.AufsFenster ? "ein Projektionszentrum n\xE4her an der Scheibe (--zentrum-abstand)."
                                : "eine tiefere Marke (--zentrum-hoehe).");
    }
    return "";
}

// Check and write in one call. A refusal comes back before anything is painted or a file touched,
// so a file of that name is left as it was.
std::string SchreibeVorlage(const std::string& datei, const TSzene& szene, const std::vector<TMesstag>& tage,
                            long double loch) {
    std::vector<TZeichnung> zeichnungen;
    const std::string grund = VorlagePruefen(szene, tage, loch, zeichnungen);
    if (!grund.empty()) return grund;
    TFortschritt still("", "", 0, false);
    return SchreibeVorlage(datei, szene, tage, loch, zeichnungen, still);
}

void ZeichneVorlagenseiten(QPainter& maler, QPaintDevice& messgeraet, const TSzene& szene, const std::vector<TMesstag>& tage,
                           long double loch, const std::vector<TZeichnung>& zeichnungen, std::int32_t& seiten,
                           const std::function<void()>& vorher, const std::function<void()>& neueSeite) {
    TSeite seite(messgeraet, maler);
    TVorlage vorlage(seite, szene.Anordnung, tage, zeichnungen, loch);
    seiten = vorlage.Seiten();
    vorher();
    vorlage.Zeichne(neueSeite);
}

std::string SchreibeVorlage(const std::string& datei, const TSzene& szene, const std::vector<TMesstag>& tage,
                            long double loch, const std::vector<TZeichnung>& zeichnungen, TFortschritt& fortschritt) {
    QByteArray pdf;
    {
        TGuiUmgebung umgebung;
        QBuffer puffer(&pdf);
        puffer.open(QIODevice::WriteOnly);
        QPdfWriter schreiber(&puffer);
        Einrichten(schreiber);
        QPainter maler;
        if (!maler.begin(&schreiber)) return "Das PDF kann nicht angelegt werden.";
        maler.setRenderHint(QPainter::Antialiasing);
        bool weiter = true;
        std::int32_t seiten = 0, fertig = 0;   // pages in all, pages drawn
        ZeichneVorlagenseiten(
            maler, schreiber, szene, tage, loch, zeichnungen, seiten,
            [&] {
                fortschritt.Gesamt(seiten);
                fortschritt.Stand(0);
            },
            [&] {
                weiter = schreiber.newPage() && weiter;
                fortschritt.Stand(++fertig);
            });
        fortschritt.Stand(fertig + 1);
        maler.end();
        if (!weiter) return "Das PDF kann nicht angelegt werden.";
    }
    int fehler = 0;
    if (!SchreibeGanzeDatei(datei, std::string(pdf.constData(), static_cast<std::size_t>(pdf.size())), fehler))
        return "Die Datei " + Namenszitat(datei) + " kann nicht geschrieben werden: " + Fehlergrund(fehler) + ".";
    return "";
}

}  // namespace ausgaben
