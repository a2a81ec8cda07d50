#include "Vorlage.h"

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
#include <memory>

#include "Datei.h"
#include "Format.h"
#include "Messreihe.h"
#include "Numerik.h"
#include "Text.h"
#include "Zeichnung.h"
#include "Zeitzone.h"

namespace planer {

using namespace basis;

namespace {

// --- The page, in millimetres from its top left corner --------------------------------------------
// Qt's coordinates are doubles; the drawing's metres become them here, at the boundary.

constexpr double SeitenBreite = 210.0;              // A4 portrait: 210 mm by 297 mm
constexpr double RandLinks = 10.0;                  // the frame's left edge and every margin
constexpr double RahmenOben = 26.0;                 // below the header band
const double RahmenB = static_cast<double>(Rahmenbreite * 1000.0L);
const double RahmenH = static_cast<double>(Rahmenhoehe * 1000.0L);
const double UeberlappungMm = static_cast<double>(Ueberlappung * 1000.0L);
constexpr double Aufloesung = 1200.0;               // device units per inch of the PDF writer
constexpr double Einheit = Aufloesung / 25.4;       // device units per millimetre
constexpr double BalkenY = 280.0;                   // top of the 10 cm scale bar
constexpr double ZeilenAbstand = 4.2;               // of the list of days
constexpr double ListeOben = 36.0, ListeUnten = 272.0;

const char* const Schriftart = "Liberation Sans";

const QColor Rot(255, 0, 0);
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
    TGuiUmgebung() : vorher_(qInstallMessageHandler(Schweige)), gebiet_(std::setlocale(LC_ALL, nullptr)) {
        if (QGuiApplication::instance() == nullptr) {
            argumente_ = {name_.data(), plattform_.data(), offscreen_.data(), nullptr};
            app_ = std::make_unique<QGuiApplication>(argc_, argumente_.data());
        }
    }
    ~TGuiUmgebung() {
        app_.reset();
        std::setlocale(LC_ALL, gebiet_.c_str());
        qInstallMessageHandler(vorher_);
    }
    TGuiUmgebung(const TGuiUmgebung&) = delete;
    TGuiUmgebung& operator=(const TGuiUmgebung&) = delete;

  private:
    QtMessageHandler vorher_;
    std::string gebiet_;
    std::array<char, 17> name_{"analemma-tabelle"};
    std::array<char, 10> plattform_{"-platform"};
    std::array<char, 10> offscreen_{"offscreen"};
    int argc_ = 3;
    std::array<char*, 4> argumente_{};
    std::unique_ptr<QGuiApplication> app_;
};

QString Q(const std::string& latin1) { return QString::fromLatin1(latin1.data(), static_cast<qsizetype>(latin1.size())); }

enum class TAusrichtung { Links, Mitte, Rechts };

// Drawing on the PDF in millimetres.
class TSeite {
  public:
    TSeite(QPdfWriter& schreiber, QPainter& maler) : schreiber_(schreiber), maler_(maler) {}

    static QPointF P(double x, double y) { return {x * Einheit, y * Einheit}; }

    QFont Schrift(double punkte, bool fett) const {
        QFont schrift(Schriftart);
        schrift.setStyleHint(QFont::SansSerif);
        schrift.setPointSizeF(punkte);
        schrift.setBold(fett);
        return schrift;
    }

    double Breite(const std::string& text, double punkte, bool fett = false) const {
        return QFontMetricsF(Schrift(punkte, fett), &schreiber_).horizontalAdvance(Q(text)) / Einheit;
    }

    // Text with its baseline at y.
    void Text(double x, double y, const std::string& text, double punkte, bool fett = false,
              TAusrichtung ausrichtung = TAusrichtung::Links, const QColor& farbe = Qt::black) {
        maler_.setFont(Schrift(punkte, fett));
        maler_.setPen(farbe);
        if (ausrichtung != TAusrichtung::Links) {
            const double b = Breite(text, punkte, fett);
            x -= ausrichtung == TAusrichtung::Mitte ? b / 2.0 : b;
        }
        maler_.drawText(P(x, y), Q(text));
    }

    // A paragraph set word by word into the width; returns the baseline below its last line.
    double Absatz(double x, double y, double breite, const std::string& text, double punkte, bool fett = false) {
        const double zeile = punkte * 0.3528 * 1.3;
        std::string teil;
        std::size_t i = 0;
        while (i < text.size()) {
            const std::size_t ende = std::min(text.find(' ', i), text.size());
            const std::string wort = text.substr(i, ende - i);
            const std::string laenger = teil.empty() ? wort : teil + " " + wort;
            if (!teil.empty() && Breite(laenger, punkte, fett) > breite) {
                Text(x, y, teil, punkte, fett);
                y += zeile;
                teil = wort;
            } else {
                teil = laenger;
            }
            i = ende + 1;
        }
        if (!teil.empty()) {
            Text(x, y, teil, punkte, fett);
            y += zeile;
        }
        return y;
    }

    void Stift(double breite, const QColor& farbe, Qt::PenStyle art = Qt::SolidLine) {
        QPen stift(farbe, breite * Einheit, art, Qt::FlatCap, Qt::MiterJoin);
        if (art == Qt::DashLine) stift.setDashPattern({8.0, 5.0});
        if (art == Qt::DotLine) stift.setDashPattern({1.0, 3.0});
        maler_.setPen(stift);
        maler_.setBrush(Qt::NoBrush);
    }

    void Linie(double x1, double y1, double x2, double y2) { maler_.drawLine(P(x1, y1), P(x2, y2)); }

    void Rechteck(double x, double y, double b, double h) { maler_.drawRect(QRectF(P(x, y), P(x + b, y + h))); }

    void Flaeche(double x, double y, double b, double h, const QColor& farbe) {
        maler_.fillRect(QRectF(P(x, y), P(x + b, y + h)), farbe);
    }

    void Kreis(double x, double y, double r) { maler_.drawEllipse(P(x, y), r * Einheit, r * Einheit); }

    void Scheibe(double x, double y, double r, const QColor& farbe) {
        maler_.setPen(Qt::NoPen);
        maler_.setBrush(farbe);
        maler_.drawEllipse(P(x, y), r * Einheit, r * Einheit);
        maler_.setBrush(Qt::NoBrush);
    }

    void Zug(const std::vector<QPointF>& punkte, bool geschlossen) {
        QPainterPath weg;
        if (punkte.empty()) return;
        weg.moveTo(P(punkte[0].x(), punkte[0].y()));
        for (std::size_t i = 1; i < punkte.size(); ++i) weg.lineTo(P(punkte[i].x(), punkte[i].y()));
        if (geschlossen) weg.closeSubpath();
        maler_.drawPath(weg);
    }

    void Beschneide(double x, double y, double b, double h) { maler_.setClipRect(QRectF(P(x, y), P(x + b, y + h))); }
    void OhneBeschnitt() { maler_.setClipping(false); }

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
            const double x = RandLinks + 10.0 * cm + (cm == 0 ? 0.1 : cm == 10 ? -0.1 : 0.0);
            Linie(x, BalkenY - (cm == 5 ? 2.0 : 1.3), x, BalkenY);
        }
        Text(RandLinks, BalkenY + 5.2, "0", 7.0);
        Text(RandLinks + 50.0, BalkenY + 5.2, "5", 7.0, false, TAusrichtung::Mitte);
        Text(RandLinks + 100.0, BalkenY + 5.2, "10 cm", 7.0, false, TAusrichtung::Rechts);
        Absatz(RandLinks + 104.0, BalkenY - 0.4, SeitenBreite - RandLinks - (RandLinks + 104.0), hinweis, 6.5);
    }

    QPainter& Maler() { return maler_; }

  private:
    QPdfWriter& schreiber_;
    QPainter& maler_;
};

const char* const Pruefhinweis =
    "Pr\xFC" "fen: der Balken muss genau 10 cm lang sein. Sonst mit \xBBTats\xE4" "chliche Gr\xF6\xDF" "e\xAB "
    "(100 %) neu drucken, ohne \xBB" "An Seite anpassen\xAB.";

std::string Zentimeter(long double meter) { return Dezimal(meter * 100.0L, 1); }

// --- What the document holds ----------------------------------------------------------------------

struct TBlattplatz {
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
        for (const TZeichnung& z : flaechen_) blaetter_ += static_cast<std::int32_t>(z.Blaetter.size());
        seiten_ = 1 + listenSeiten_ + blaetter_;
    }

    std::int32_t Seiten() const { return seiten_; }

    // Every page in order; neue starts the next one.
    template <class TNeueSeite>
    void Zeichne(TNeueSeite neue) {
        Uebersicht();
        for (std::int32_t l = 0; l < listenSeiten_; ++l) {
            neue();
            Liste(l);
        }
        std::int32_t seite = 2 + listenSeiten_;
        for (const TZeichnung& z : flaechen_)
            for (const auto& [spalte, zeile] : z.Blaetter) {
                neue();
                Blatt(z, {spalte, zeile, BlattEcke(z, spalte, zeile)}, seite++);
            }
    }

  private:
    static std::size_t ZeilenJeSeite() {
        return static_cast<std::size_t>((ListeUnten - ListeOben) / ZeilenAbstand);
    }

    std::string Seitentext(std::int32_t seite) const {
        return "Seite " + std::to_string(seite) + " von " + std::to_string(seiten_);
    }

    std::string Moduswort() const {
        return z_.Fenster ? "auf der Scheibe" : mitWaenden_ ? "auf dem Boden oder an einer Wand" : "auf dem Boden";
    }

    // The clock of the list's second time: "einer Uhr mit Sommerzeit" where the site's zone keeps
    // summer time in a year of the series, else "einer Uhr am Ort"; a zone other than the default
    // is named ("einer Uhr der Zeitzone Africa/Johannesburg").
    std::string Ortsuhrname() const {
        if (anordnung_.Zeitzone == Parameter(TParam::Zeitzone).Vorgabe)
            return sommer_ ? "einer Uhr mit Sommerzeit" : "einer Uhr am Ort";
        return "einer Uhr der Zeitzone " + anordnung_.Zeitzone + (sommer_ ? " mit Sommerzeit" : "");
    }

    // The sheets of a drawing whose frame holds a point.
    static std::string BlaetterVon(const TZeichnung& z, TPunkt2 p) {
        std::string namen;
        for (const auto& [spalte, zeile] : z.Blaetter) {
            const TPunkt2 e = BlattEcke(z, spalte, zeile);
            if (p.x >= e.x && p.x <= e.x + Rahmenbreite && p.y >= e.y && p.y <= e.y + Rahmenhoehe)
                namen += (namen.empty() ? "" : " ") + Blattname(spalte, zeile, z.Flaeche);
        }
        return namen;
    }

    // The drawing of a surface; nullptr for one without a drawing.
    const TZeichnung* ZeichnungDer(TFlaeche flaeche) const {
        for (const TZeichnung& z : flaechen_)
            if (z.Flaeche == flaeche) return &z;
        return nullptr;
    }

    // --- Page 1 ---
    void Uebersicht() {
        const double breite = SeitenBreite - 2.0 * RandLinks;
        s_.Text(RandLinks, 18.0, "Analemma: Vorlage im Ma\xDF" "stab 1 : 1", 16.0, true);
        s_.Text(SeitenBreite - RandLinks, 18.0, Seitentext(1), 8.0, false, TAusrichtung::Rechts);
        double y = 25.0;
        y = s_.Absatz(RandLinks, y, breite,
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
        };
        for (const std::string& absatz : anleitung) y = s_.Absatz(RandLinks, y + 0.6, breite, absatz, 8.0);
        y += 1.5;
        s_.Text(RandLinks, y, "Anordnung", 9.0, true);
        y += 4.2;
        for (const std::string& zeile : Anordnungstext(anordnung_, tage_, loch_)) y = s_.Absatz(RandLinks, y, breite, zeile, 7.5);
        y += 1.5;
        s_.Text(RandLinks, y, "Die ganze Zeichnung mit den Bl\xE4ttern (verkleinert)", 9.0, true);
        Uebersichtsbild(RandLinks, y + 3.0, breite, BalkenY - 7.0 - (y + 3.0));
        s_.Massstab(Pruefhinweis);
    }

    void Uebersichtsbild(double x0, double y0, double b, double h) {
        if (mitWaenden_) {
            Aufgeklappt(x0, y0, b, h);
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
        for (const TMarke& m : z_.Marken) {
            const QPointF p = ort(m.Ort);
            s_.Scheibe(p.x(), p.y(), 0.5, Blau);
        }
        s_.OhneBeschnitt();
        const double namensGroesse = std::clamp(std::min(RahmenB, RahmenH) * k * 0.9, 5.0, 14.0);
        for (const auto& [spalte, zeile] : z_.Blaetter) {
            const QPointF e = ort(BlattEcke(z_, spalte, zeile));
            s_.Stift(0.25, Grau);
            s_.Rechteck(e.x(), e.y(), RahmenB * k, RahmenH * k);
            s_.Text(e.x() + RahmenB * k / 2.0, e.y() + RahmenH * k / 2.0 + namensGroesse * 0.12, Blattname(spalte, zeile),
                    namensGroesse, true, TAusrichtung::Mitte, Grau);
        }
        if (z_.Blaetter.empty())
            s_.Text(x0 + b / 2.0, y0 + h / 2.0,
                    std::string("Kein Messtag hat einen Punkt, an dem die Sonne zu sehen ist und der ") + Moduswort() +
                        " liegt: es gibt kein Blatt.",
                    9.0, false, TAusrichtung::Mitte);
        Massstabtext(x0 + b, y0 - 3.0, k);
    }

    void Massstabtext(double x, double y, double k) {
        char massstab[64];
        std::snprintf(massstab, sizeof massstab, "Ma\xDF" "stab dieses Bilds 1 : %.1f", 1.0 / k);
        std::string text = massstab;
        for (char& c : text)
            if (c == '.') c = ',';
        s_.Text(x, y, text, 7.0, false, TAusrichtung::Rechts, Grau);
    }

    // The room laid out flat (Ausgebreitet): the floor from above, the window wall at the top,
    // each wall folded down outwards about its floor edge; on each surface its reference lines,
    // its marks and the grid of its sheets with their names.
    void Aufgeklappt(double x0, double y0, double b, double h) {
        const TAnordnung& a = anordnung_;
        const long double W = a.ZimmerBreite, D = a.ZimmerTiefe, H = a.ZimmerHoehe, L = a.FensterLinks;
        TPunkt2 min{-L - H, 0.0L}, max{W - L + H, D + H};
        const auto umfasse = [&](TPunkt2 p) {
            min = {std::min(min.x, p.x), std::min(min.y, p.y)};
            max = {std::max(max.x, p.x), std::max(max.y, p.y)};
        };
        for (const TZeichnung& z : flaechen_) {
            for (const auto& [spalte, zeile] : z.Blaetter) {
                const TPunkt2 e = BlattEcke(z, spalte, zeile);
                umfasse(Ausgebreitet(a, z.Flaeche, e));
                umfasse(Ausgebreitet(a, z.Flaeche, {e.x + Rahmenbreite, e.y + Rahmenhoehe}));
            }
        }
        const double gesamtB = static_cast<double>((max.x - min.x) * 1000.0L);
        const double gesamtH = static_cast<double>((max.y - min.y) * 1000.0L);
        const double k = std::min(b / gesamtB, h / gesamtH);   // page mm per room mm
        const double links = x0 + (b - gesamtB * k) / 2.0;
        const auto flach = [&](TPunkt2 p) {
            return QPointF(links + static_cast<double>((p.x - min.x) * 1000.0L) * k,
                           y0 + static_cast<double>((p.y - min.y) * 1000.0L) * k);
        };
        // The four surfaces and their names, the window in the window wall's line.
        const struct {
            TPunkt2 von, bis;
            TFlaeche flaeche;
        } teile[] = {{{-L, 0.0L}, {W - L, D}, TFlaeche::Boden},
                     {{-L - H, 0.0L}, {-L, D}, TFlaeche::WandLinks},
                     {{W - L, 0.0L}, {W - L + H, D}, TFlaeche::WandRechts},
                     {{-L, D}, {W - L, D + H}, TFlaeche::Rueckwand}};
        for (const auto& teil : teile) {
            const QPointF p = flach(teil.von), q = flach(teil.bis);
            s_.Maler().fillRect(QRectF(TSeite::P(p.x(), p.y()), TSeite::P(q.x(), q.y())), QColor(246, 246, 240));
            s_.Stift(0.2, Grau);
            s_.Rechteck(p.x(), p.y(), q.x() - p.x(), q.y() - p.y());
            s_.Text((p.x() + q.x()) / 2.0, (p.y() + q.y()) / 2.0, Flaechenname(teil.flaeche), 7.0, false,
                    TAusrichtung::Mitte, Grau);
        }
        s_.Stift(0.8, Blau);
        const QPointF f0 = flach({0.0L, 0.0L}), f1 = flach({a.FensterBreite, 0.0L});
        s_.Linie(f0.x(), f0.y(), f1.x(), f1.y());
        s_.Text((f0.x() + f1.x()) / 2.0, f0.y() - 1.2, "Fenster", 6.5, false, TAusrichtung::Mitte, Blau);
        for (const TZeichnung& z : flaechen_) {
            const auto ort = [&](TPunkt2 p) { return flach(Ausgebreitet(a, z.Flaeche, p)); };
            s_.Stift(0.4, Blau);
            for (const TBezug& bezug : z.Bezuege) {
                const QPointF p = ort(bezug.A), q = ort(bezug.B);
                s_.Linie(p.x(), p.y(), q.x(), q.y());
            }
            Figurlinie(z, ort, 0.0);
            Flecke(z, ort, 0.15);
            for (const TMarke& m : z.Marken) {
                const QPointF p = ort(m.Ort);
                s_.Scheibe(p.x(), p.y(), 0.5, Blau);
            }
        }
        const double namensGroesse = std::clamp(std::min(RahmenB, RahmenH) * k * 0.9, 4.0, 14.0);
        for (const TZeichnung& z : flaechen_)
            for (const auto& [spalte, zeile] : z.Blaetter) {
                const TPunkt2 e = BlattEcke(z, spalte, zeile);
                const QPointF p = flach(Ausgebreitet(a, z.Flaeche, e));
                const QPointF q = flach(Ausgebreitet(a, z.Flaeche, {e.x + Rahmenbreite, e.y + Rahmenhoehe}));
                const double l = std::min(p.x(), q.x()), o = std::min(p.y(), q.y());
                const double bb = std::fabs(q.x() - p.x()), hh = std::fabs(q.y() - p.y());
                s_.Stift(0.25, Grau);
                s_.Rechteck(l, o, bb, hh);
                s_.Text(l + bb / 2.0, o + hh / 2.0 + namensGroesse * 0.12, Blattname(spalte, zeile, z.Flaeche),
                        namensGroesse, true, TAusrichtung::Mitte, Grau);
            }
        Massstabtext(x0 + b, y0 - 3.0, k);
    }

    // The thin line through the marked days of a drawing in date order, broken where a day is
    // missing, and kept off the circles by abstand (page mm).
    template <class TOrt>
    void Figurlinie(const TZeichnung& z, TOrt ort, double abstand) {
        s_.Stift(0.15, Grau);
        for (std::size_t i = 1; i < z.Marken.size(); ++i) {
            const TMarke& a = z.Marken[i - 1];
            const TMarke& b = z.Marken[i];
            if (b.Nummer != a.Nummer + 1) continue;
            const QPointF p = ort(a.Ort), q = ort(b.Ort);
            const double dx = q.x() - p.x(), dy = q.y() - p.y(), d = std::hypot(dx, dy);
            if (d <= 2.0 * abstand) continue;
            const double ux = dx / d, uy = dy / d;
            s_.Linie(p.x() + ux * abstand, p.y() + uy * abstand, q.x() - ux * abstand, q.y() - uy * abstand);
        }
    }

    // The outlines of the spots of light of a drawing, with a pen of the given width (mm).
    template <class TOrt>
    void Flecke(const TZeichnung& z, TOrt ort, double breite) {
        s_.Stift(breite, Blau);
        for (const TMarke& m : z.Marken) {
            std::vector<QPointF> fleck;
            for (const TPunkt2& p : m.Fleck) fleck.push_back(ort(p));
            s_.Zug(fleck, true);
        }
    }

    // --- The list of days ---
    void Liste(std::int32_t nummer) {
        s_.Text(RandLinks, 18.0, "Die Messtage", 14.0, true);
        s_.Text(SeitenBreite - RandLinks, 18.0, Seitentext(2 + nummer), 8.0, false, TAusrichtung::Rechts);
        if (mitWaenden_) {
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

    // The list of a floor-mode template with walls: the light's point in the room (as the
    // table's Licht columns), the surface it falls on or what shades it, and its sheet.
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
            if (tag.Schatten != TSchatten::Keiner)
                wert[8] = tag.Schatten == TSchatten::Laibung ? "Schatten: Laibung" : "Schatten: Vordach";
            if (const TZeichnung* z = ZeichnungDer(tag.Flaeche); z != nullptr && Markiert(tag))
                wert[9] = BlaetterVon(*z, Blattort(tag.Flaeche, tag));
            for (int k = 0; k < 10; ++k)
                s_.Text(spalten[k], y, wert[k], 7.5, false, rechtsbuendig[k] ? TAusrichtung::Rechts : TAusrichtung::Links);
        }
        s_.Massstab(Pruefhinweis);
    }

    // --- One sheet ---
    void Blatt(const TZeichnung& z, const TBlattplatz& platz, std::int32_t seite) {
        const TPunkt2 e = platz.Ecke;
        auto ort = [&](TPunkt2 p) {
            return QPointF(RandLinks + static_cast<double>((p.x - e.x) * 1000.0L),
                           RahmenOben + static_cast<double>((p.y - e.y) * 1000.0L));
        };
        const bool rechts = HatBlatt(z, platz.Spalte + 1, platz.Zeile), unten = HatBlatt(z, platz.Spalte, platz.Zeile + 1);
        const bool links = HatBlatt(z, platz.Spalte - 1, platz.Zeile), oben = HatBlatt(z, platz.Spalte, platz.Zeile - 1);
        const std::string name = Blattname(platz.Spalte, platz.Zeile, z.Flaeche);
        const bool wand = z.Flaeche != TFlaeche::Scheibe && z.Flaeche != TFlaeche::Boden;

        // The header.
        s_.Text(RandLinks, 15.0, "Blatt " + name, 12.0, true);
        s_.Text(RandLinks + s_.Breite("Blatt " + name, 12.0, true) + 4.0, 15.0,
                "(" + (wand ? Flaechenname(z.Flaeche) + ", " : std::string()) + "Spalte " +
                    std::to_string(platz.Spalte + 1) + " von " + std::to_string(z.Spalten) + ", Reihe " +
                    std::to_string(platz.Zeile + 1) + " von " + std::to_string(z.Zeilen) + ")",
                8.0);
        s_.Text(SeitenBreite - RandLinks, 15.0, Seitentext(seite), 8.0, false, TAusrichtung::Rechts);
        std::string quer = Zentimeter(e.x) + " bis " + Zentimeter(e.x + Rahmenbreite) +
                           " cm rechts der linken Fensterkante";
        std::string laengs = z.Fenster ? Zentimeter(-(e.y + Rahmenhoehe)) + " bis " + Zentimeter(-e.y) +
                                              " cm \xFC" "ber der unteren Fensterkante"
                                        : Zentimeter(e.y) + " bis " + Zentimeter(e.y + Rahmenhoehe) +
                                              " cm von der Fensterwand";
        if (wand) {
            // Across: from the window wall on a side wall, right of the window's left edge on the
            // back wall; the smaller value first. Up: above the floor.
            const long double von = z.QuerZeichen * e.x, bis = z.QuerZeichen * (e.x + Rahmenbreite);
            quer = Zentimeter(std::min(von, bis)) + " bis " + Zentimeter(std::max(von, bis)) +
                   (z.Flaeche == TFlaeche::Rueckwand ? " cm rechts der linken Fensterkante" : " cm von der Fensterwand");
            laengs = Zentimeter(-(e.y + Rahmenhoehe)) + " bis " + Zentimeter(-e.y) + " cm \xFC" "ber dem Boden";
        }
        s_.Text(RandLinks, 19.6, "Der Rahmen reicht von " + quer + " und von " + laengs + ".", 7.5);
        std::string nachbarn;
        auto nachbar = [&](bool da, const char* wo, std::int32_t sp, std::int32_t ze) {
            if (da) nachbarn += std::string(nachbarn.empty() ? "" : ", ") + wo + " " + Blattname(sp, ze, z.Flaeche);
        };
        nachbar(oben, "oben", platz.Spalte, platz.Zeile - 1);
        nachbar(unten, "unten", platz.Spalte, platz.Zeile + 1);
        nachbar(links, "links", platz.Spalte - 1, platz.Zeile);
        nachbar(rechts, "rechts", platz.Spalte + 1, platz.Zeile);
        s_.Text(RandLinks, 23.4,
                std::string(z.Flaeche == TFlaeche::Scheibe      ? "Scheibe von innen gesehen, oben ist oben. "
                            : z.Flaeche == TFlaeche::Boden      ? "Boden von oben, Fensterwand oben. "
                            : z.Flaeche == TFlaeche::WandLinks  ? "Linke Wand von innen, Boden unten, Fensterwand rechts. "
                            : z.Flaeche == TFlaeche::WandRechts ? "Rechte Wand von innen, Boden unten, Fensterwand links. "
                                                                : "R\xFC" "ckwand von innen, Boden unten, linke Wand rechts. ") +
                    "Gitter alle 5 cm (Zahlen: cm). " + (nachbarn.empty() ? "Keine Nachbarbl\xE4tter." : "Nachbarn: " + nachbarn + "."),
                7.5);

        // The frame's content at 1 : 1.
        s_.Beschneide(RandLinks, RahmenOben, RahmenB, RahmenH);
        s_.Text(RandLinks + RahmenB / 2.0, RahmenOben + RahmenH / 2.0 + 10.0, name, 80.0, true, TAusrichtung::Mitte,
                Wasserzeichen);
        Gitter(z, e);
        for (const TBezug& bezug : z.Bezuege) Bezugslinie(bezug, ort, e);
        if (z.MitMarke) {
            const QPointF m = ort(z.Marke);
            s_.Stift(0.3, Blau);
            s_.Zug({{m.x() - 2.0, m.y() + 3.5}, {m.x(), m.y()}, {m.x() + 2.0, m.y() + 3.5}}, true);
            s_.Text(m.x() + 3.0, m.y() + 8.0, "Fu\xDF" "punkt der Marke", 6.5, false, TAusrichtung::Links, Blau);
        }
        Figurlinie(z, ort, static_cast<double>(Kreisradius * 1000.0L));
        Flecke(z, ort, 0.2);
        const double r = static_cast<double>(Kreisradius * 1000.0L);
        const double abstand = static_cast<double>(BeschriftungAbstand * 1000.0L);
        for (const TMarke& m : z.Marken) {
            const QPointF p = ort(m.Ort);
            s_.Stift(0.3, Rot);
            s_.Kreis(p.x(), p.y(), r);
            s_.Scheibe(p.x(), p.y(), 0.25, Rot);
            s_.Text(m.TextLinks ? p.x() - abstand : p.x() + abstand, p.y() + 0.9, m.Text, 7.0, false,
                    m.TextLinks ? TAusrichtung::Rechts : TAusrichtung::Links);
        }
        // Where a neighbour's cut edge comes to lie, and the crosses across it.
        s_.Stift(0.2, Grau, Qt::DotLine);
        if (links) s_.Linie(RandLinks + UeberlappungMm, RahmenOben, RandLinks + UeberlappungMm, RahmenOben + RahmenH);
        if (oben) s_.Linie(RandLinks, RahmenOben + UeberlappungMm, RandLinks + RahmenB, RahmenOben + UeberlappungMm);
        for (const double anteil : {0.25, 0.5, 0.75}) {
            if (links) Passkreuz(RandLinks + UeberlappungMm, RahmenOben + anteil * RahmenH);
            if (rechts) Passkreuz(RandLinks + RahmenB, RahmenOben + anteil * RahmenH);
            if (oben) Passkreuz(RandLinks + anteil * RahmenB, RahmenOben + UeberlappungMm);
            if (unten) Passkreuz(RandLinks + anteil * RahmenB, RahmenOben + RahmenH);
        }
        s_.OhneBeschnitt();

        // The frame, and the cut lines with their word in the margin.
        s_.Stift(0.15, Grau);
        s_.Rechteck(RandLinks, RahmenOben, RahmenB, RahmenH);
        s_.Stift(0.3, Qt::black, Qt::DashLine);
        if (rechts) {
            s_.Linie(RandLinks + RahmenB, RahmenOben, RandLinks + RahmenB, RahmenOben + RahmenH);
            for (const double anteil : {0.125, 0.625}) s_.Gedreht(RandLinks + RahmenB + 4.5, RahmenOben + anteil * RahmenH, "schneiden", 6.5);
        }
        if (unten) {
            s_.Linie(RandLinks, RahmenOben + RahmenH, RandLinks + RahmenB, RahmenOben + RahmenH);
            for (const double anteil : {0.125, 0.625})
                s_.Text(RandLinks + anteil * RahmenB, RahmenOben + RahmenH + 3.2, "schneiden", 6.5, false,
                        TAusrichtung::Mitte, Grau);
        }
        std::string hinweis = Pruefhinweis;
        if (rechts || unten) {
            hinweis += " Gestrichelt: abschneiden und auf ";
            if (rechts) hinweis += Blattname(platz.Spalte + 1, platz.Zeile, z.Flaeche);
            if (rechts && unten) hinweis += " und ";
            if (unten) hinweis += Blattname(platz.Spalte, platz.Zeile + 1, z.Flaeche);
            hinweis += " legen, die Kante auf die gepunktete Linie.";
        }
        s_.Massstab(hinweis);
    }

    void Passkreuz(double x, double y) {
        s_.Stift(0.2, Qt::black);
        s_.Kreis(x, y, 2.5);
        s_.Linie(x - 4.0, y, x + 4.0, y);
        s_.Linie(x, y - 4.0, x, y + 4.0);
    }

    // The 5 cm grid over the frame with its values at the frame's top and left edges (across: as
    // the drawing's QuerZeichen says).
    void Gitter(const TZeichnung& z, TPunkt2 e) {
        s_.Stift(0.1, Hellgrau);
        const long double schritt = 0.05L;
        for (long double k = std::ceil(e.x / schritt); k * schritt <= e.x + Rahmenbreite; k += 1.0L) {
            const double x = RandLinks + static_cast<double>((k * schritt - e.x) * 1000.0L);
            s_.Linie(x, RahmenOben, x, RahmenOben + RahmenH);
            s_.Text(x + 0.7, RahmenOben + 3.0, Dezimal(z.QuerZeichen * (k * 5.0L), 0), 6.0, false, TAusrichtung::Links, Grau);
            s_.Stift(0.1, Hellgrau);
        }
        for (long double k = std::ceil(e.y / schritt); k * schritt <= e.y + Rahmenhoehe; k += 1.0L) {
            const double y = RahmenOben + static_cast<double>((k * schritt - e.y) * 1000.0L);
            s_.Linie(RandLinks, y, RandLinks + RahmenB, y);
            s_.Text(RandLinks + 0.7, y - 0.7, Dezimal(std::fabs(k * 5.0L), 0), 6.0, false, TAusrichtung::Links, Grau);
            s_.Stift(0.1, Hellgrau);
        }
    }

    // A reference line with its centimetre ticks (every 5 cm longer, every 10 cm with its value)
    // on the side given by the line's direction: below a horizontal line in floor mode and on the
    // pane's inner side in window mode, right of a vertical one, inwards for the pane's edges.
    template <class TOrt>
    void Bezugslinie(const TBezug& bezug, TOrt ort, TPunkt2 e) {
        const bool waagrecht = bezug.A.y == bezug.B.y;
        // Ticks point into the surface the line bounds.
        const double seite = bezug.Seite;
        const QPointF a = ort(bezug.A), b = ort(bezug.B);
        s_.Stift(0.5, Blau);
        s_.Linie(a.x(), a.y(), b.x(), b.y());
        const long double anfang = waagrecht ? std::max(bezug.A.x, e.x) : std::max(bezug.A.y, e.y);
        const long double ende = waagrecht ? std::min(bezug.B.x, e.x + Rahmenbreite) : std::min(bezug.B.y, e.y + Rahmenhoehe);
        if (!(anfang <= ende)) return;
        const double quer = waagrecht ? a.y() : a.x();
        if (quer < (waagrecht ? RahmenOben : RandLinks) - 5.0 ||
            quer > (waagrecht ? RahmenOben + RahmenH : RandLinks + RahmenB) + 5.0)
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
                    s_.Text(q.x(), q.y() + seite * (laenge + 1.2) + (seite > 0 ? 2.0 : 0.0), Dezimal(std::fabs(cm), 0), 6.0,
                            false, TAusrichtung::Mitte, Blau);
            } else {
                s_.Linie(q.x(), q.y(), q.x() + seite * laenge, q.y());
                if (n % 10 == 0)
                    s_.Text(q.x() + seite * (laenge + 0.8), q.y() + 0.8, Dezimal(std::fabs(cm), 0), 6.0, false,
                            seite > 0 ? TAusrichtung::Links : TAusrichtung::Rechts, Blau);
            }
        }
        // The line's name once on the sheet, near the start of its visible part.
        const long double mitte = anfang + 0.025L;
        if (mitte > ende) return;
        const QPointF n = ort(waagrecht ? TPunkt2{mitte, bezug.A.y} : TPunkt2{bezug.A.x, mitte});
        if (waagrecht) {
            s_.Text(n.x(), n.y() - seite * 1.5 + (seite < 0 ? 2.2 : 0.0), bezug.Name, 6.5, false, TAusrichtung::Links, Blau);
        } else {
            s_.Maler().save();
            s_.Maler().translate(TSeite::P(n.x() - seite * 1.5, n.y()));
            s_.Maler().rotate(90.0);
            s_.Maler().setFont(s_.Schrift(6.5, false));
            s_.Maler().setPen(Blau);
            s_.Maler().drawText(QPointF(0.0, seite > 0 ? 0.0 : 2.2 * Einheit), Q(bezug.Name));
            s_.Maler().restore();
        }
    }

    TSeite& s_;
    const TAnordnung& anordnung_;
    const std::vector<TMesstag>& tage_;
    const std::vector<TZeichnung>& flaechen_;
    const TZeichnung& z_;             // the pane's or the floor's drawing
    long double loch_;
    bool mitWaenden_ = false;         // light falls on a wall: sheets for walls, the room laid out flat
    std::int32_t blaetter_ = 0;       // the sheets of every drawing
    TZeitzone zone_;           // the site's zone, for the list's second clock
    bool sommer_ = false;      // it keeps summer time in a year of the series
    std::int32_t listenSeiten_ = 1;
    std::int32_t seiten_ = 1;
};

}  // namespace

std::string VorlagePruefen(const TSzene& szene, const std::vector<TMesstag>& tage, long double loch) {
    if (tage.size() > static_cast<std::size_t>(HoechstensTage))
        return "Eine Vorlage nimmt h\xF6" "chstens " + std::to_string(HoechstensTage) + " Messtage auf (--tage), nicht " +
               std::to_string(tage.size()) + ".";
    std::size_t blaetter = 0;
    bool zuGross = false;
    for (const TZeichnung& z : Zeichnungen(szene, tage, loch)) {
        zuGross = zuGross || z.ZuGross;
        blaetter += z.Blaetter.size();
    }
    if (zuGross || blaetter > static_cast<std::size_t>(HoechstensBlaetter))
        return "Die Zeichnung br\xE4" "uchte mehr als " + std::to_string(HoechstensBlaetter) +
               " Bl\xE4tter; so gro\xDF" " wird keine Vorlage.";
    return "";
}

std::string SchreibeVorlage(const std::string& datei, const TSzene& szene, const std::vector<TMesstag>& tage,
                            long double loch) {
    TFortschritt still("", "", 0, false);
    return SchreibeVorlage(datei, szene, tage, loch, still);
}

std::string SchreibeVorlage(const std::string& datei, const TSzene& szene, const std::vector<TMesstag>& tage,
                            long double loch, TFortschritt& fortschritt) {
    const std::string grund = VorlagePruefen(szene, tage, loch);
    if (!grund.empty()) return grund;
    const std::vector<TZeichnung> zeichnungen = Zeichnungen(szene, tage, loch);

    QByteArray pdf;
    {
        TGuiUmgebung umgebung;
        QBuffer puffer(&pdf);
        puffer.open(QIODevice::WriteOnly);
        QPdfWriter schreiber(&puffer);
        schreiber.setTitle(QStringLiteral("Analemma-Vorlage 1:1"));
        schreiber.setCreator(QStringLiteral("analemma-tabelle"));
        schreiber.setResolution(static_cast<int>(Aufloesung));
        schreiber.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                                            QPageLayout::Millimeter));
        QPainter maler;
        if (!maler.begin(&schreiber)) return "Das PDF kann nicht angelegt werden.";
        maler.setRenderHint(QPainter::Antialiasing);
        TSeite seite(schreiber, maler);
        TVorlage vorlage(seite, szene.Anordnung, tage, zeichnungen, loch);
        bool weiter = true;
        std::int32_t fertig = 0;   // pages drawn
        fortschritt.Gesamt(vorlage.Seiten());
        fortschritt.Stand(0);
        vorlage.Zeichne([&] {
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

}  // namespace planer
