// The template against a bare Qt PDF of the same content (./bench.sh vorlage).
//
// For a few series the template is timed from its days to the file: VorlagePruefen (the drawings,
// their dates placed in the PDF's font) and SchreibeVorlage (every page through Qt's PDF writer,
// the file written whole). The yardstick writes the same pages again with nothing of this
// program: what the template draws is recorded once before the clock starts, by a paint device of
// the same A4 pages at 1200 dots per inch whose engine keeps every call it receives (each text with
// its font and place, each line, rectangle, circle and path, each change of pen, brush, font,
// transform and clip, each page); NackteVorlage then hands these to a QPainter on a QPdfWriter,
// one plain call each, and writes the file. What it leaves out is what the program adds: the days'
// places on the sheets, the dates' placement, the measuring of texts, the sheets to print, and
// every decision of what goes where.
//
// Both run alternately in one process whose Qt application exists already, as the table tool's
// does by then.
//   bench_vorlage [RUNDEN [ORDNER]]   RUNDEN rounds of each (default 15): the fastest of each and
//                                     the median of the rounds' ratios; with ORDNER the last
//                                     round's files stay there (vorlage-N.pdf, nackt-N.pdf for the
//                                     N-th series), for ./bench.sh to compare their pages

#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QTextItem>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

#include "basis/Text.h"
#include "outputs/Vorlage.h"
#include "outputs/Vorlagenseiten.h"
#include "room/Messreihe.h"
#include "room/Szene.h"
#include "room/Testhilfen.h"

using namespace raum;
using namespace ausgaben;

namespace {

constexpr int Aufloesung = 1200;   // dots per inch, as the template's PDF writer has them

void Einrichten(QPdfWriter& schreiber) {
    schreiber.setResolution(Aufloesung);
    schreiber.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                                        QPageLayout::Millimeter));
}

// --- What a page holds: the calls a paint engine receives -------------------------------------------

struct TAufruf {
    enum class TArt { Zustand, Weg, Vieleck, Linien, Rechtecke, Ellipse, Punkte, Text };
    TArt Art = TArt::Zustand;
    // Zustand: what changed, and its new value.
    QPaintEngine::DirtyFlags Geaendert;
    QPen Stift;
    QBrush Pinsel;
    QFont Schrift;
    QTransform Abbildung;
    QPainter::RenderHints Hinweise;
    bool MitBeschnitt = false;
    Qt::ClipOperation Beschnittart = Qt::NoClip;
    QPainterPath Beschnitt;   // the clip path (a clip region becomes its path)
    // The things drawn.
    QPainterPath Weg;
    QPolygonF Punkte;         // Vieleck, Punkte; Linien: each two its ends; Rechtecke: each two corners
    QPaintEngine::PolygonDrawMode Modus = QPaintEngine::OddEvenMode;
    QRectF Rechteck;          // Ellipse
    QPointF Ort;              // Text: the baseline's start
    QString Text;
};

using TSeiteninhalt = std::vector<TAufruf>;

// A paint engine that keeps every call, page by page.
class TMitschrift : public QPaintEngine {
  public:
    TMitschrift() : QPaintEngine(QPaintEngine::AllFeatures), seiten_(1) {}

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }

    void updateState(const QPaintEngineState& zustand) override {
        TAufruf a;
        a.Geaendert = zustand.state();
        if (a.Geaendert & DirtyPen) a.Stift = zustand.pen();
        if (a.Geaendert & DirtyBrush) a.Pinsel = zustand.brush();
        if (a.Geaendert & DirtyFont) a.Schrift = zustand.font();
        if (a.Geaendert & DirtyTransform) a.Abbildung = zustand.transform();
        if (a.Geaendert & DirtyHints) a.Hinweise = zustand.renderHints();
        if (a.Geaendert & DirtyClipEnabled) a.MitBeschnitt = zustand.isClipEnabled();
        if (a.Geaendert & DirtyClipPath) {
            a.Beschnitt = zustand.clipPath();
            a.Beschnittart = zustand.clipOperation();
        }
        if (a.Geaendert & DirtyClipRegion) {
            a.Beschnitt.addRegion(zustand.clipRegion());
            a.Beschnittart = zustand.clipOperation();
        }
        Seite().push_back(a);
    }

    void drawPath(const QPainterPath& weg) override { Neu(TAufruf::TArt::Weg).Weg = weg; }
    void drawPolygon(const QPointF* punkte, int n, PolygonDrawMode modus) override {
        TAufruf& a = Neu(TAufruf::TArt::Vieleck);
        a.Punkte = QPolygonF(QList<QPointF>(punkte, punkte + n));
        a.Modus = modus;
    }
    void drawLines(const QLineF* linien, int n) override {
        TAufruf& a = Neu(TAufruf::TArt::Linien);
        for (int i = 0; i < n; ++i) a.Punkte << linien[i].p1() << linien[i].p2();
    }
    void drawRects(const QRectF* rechtecke, int n) override {
        TAufruf& a = Neu(TAufruf::TArt::Rechtecke);
        for (int i = 0; i < n; ++i) a.Punkte << rechtecke[i].topLeft() << rechtecke[i].bottomRight();
    }
    void drawEllipse(const QRectF& rechteck) override { Neu(TAufruf::TArt::Ellipse).Rechteck = rechteck; }
    void drawPoints(const QPointF* punkte, int n) override {
        Neu(TAufruf::TArt::Punkte).Punkte = QPolygonF(QList<QPointF>(punkte, punkte + n));
    }
    void drawTextItem(const QPointF& ort, const QTextItem& text) override {
        TAufruf& a = Neu(TAufruf::TArt::Text);
        a.Ort = ort;
        a.Text = text.text();
        a.Schrift = text.font();
    }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}

    // The integer forms reach the floating ones.
    using QPaintEngine::drawEllipse;
    using QPaintEngine::drawLines;
    using QPaintEngine::drawPoints;
    using QPaintEngine::drawPolygon;
    using QPaintEngine::drawRects;

    void NeueSeite() { seiten_.emplace_back(); }
    std::vector<TSeiteninhalt>& Seiten() { return seiten_; }

  private:
    TSeiteninhalt& Seite() { return seiten_.back(); }
    TAufruf& Neu(TAufruf::TArt art) {
        Seite().emplace_back();
        Seite().back().Art = art;
        return Seite().back();
    }
    std::vector<TSeiteninhalt> seiten_;
};

// A device of A4 pages at 1200 dots per inch that draws into a TMitschrift.
class TMitschriftGeraet : public QPaintDevice {
  public:
    QPaintEngine* paintEngine() const override { return &mitschrift_; }
    TMitschrift& Mitschrift() { return mitschrift_; }

  protected:
    int metric(PaintDeviceMetric m) const override {
        switch (m) {
            case PdmWidth: return 9921;    // 210 mm at 1200 dpi
            case PdmHeight: return 14031;  // 297 mm
            case PdmWidthMM: return 210;
            case PdmHeightMM: return 297;
            case PdmNumColors: return 0x7fffffff;
            case PdmDepth: return 32;
            case PdmDpiX:
            case PdmDpiY:
            case PdmPhysicalDpiX:
            case PdmPhysicalDpiY: return Aufloesung;
            case PdmDevicePixelRatio: return 1;
            case PdmDevicePixelRatioScaled: return static_cast<int>(devicePixelRatioFScale());
            default: return 0;
        }
    }

  private:
    mutable TMitschrift mitschrift_;
};

// The template's pages as their calls, with the fonts measured on a PDF writer as the template
// measures them.
std::vector<TSeiteninhalt> Mitschreiben(const TSzene& szene, const std::vector<TMesstag>& tage, long double loch,
                                        const std::vector<TZeichnung>& zeichnungen) {
    QBuffer puffer;
    puffer.open(QIODevice::WriteOnly);
    QPdfWriter messgeraet(&puffer);
    Einrichten(messgeraet);
    TMitschriftGeraet geraet;
    QPainter maler(&geraet);
    maler.setRenderHint(QPainter::Antialiasing);
    std::int32_t seiten = 0;
    ZeichneVorlagenseiten(
        maler, messgeraet, szene, tage, loch, zeichnungen, seiten, [] {}, [&] { geraet.Mitschrift().NeueSeite(); });
    maler.end();
    return geraet.Mitschrift().Seiten();
}

// --- The bare PDF ----------------------------------------------------------------------------------

// The recorded pages through QPdfWriter and QPainter, one call each, into the file datei.
void NackteVorlage(const std::vector<TSeiteninhalt>& seiten, const char* datei) {
    QFile ziel(QString::fromLatin1(datei));
    ziel.open(QIODevice::WriteOnly | QIODevice::Truncate);
    QPdfWriter schreiber(&ziel);
    Einrichten(schreiber);
    QPainter maler(&schreiber);
    for (std::size_t s = 0; s < seiten.size(); ++s) {
        if (s > 0) schreiber.newPage();
        for (const TAufruf& a : seiten[s]) {
            switch (a.Art) {
                case TAufruf::TArt::Zustand:
                    if (a.Geaendert & QPaintEngine::DirtyPen) maler.setPen(a.Stift);
                    if (a.Geaendert & QPaintEngine::DirtyBrush) maler.setBrush(a.Pinsel);
                    if (a.Geaendert & QPaintEngine::DirtyFont) maler.setFont(a.Schrift);
                    if (a.Geaendert & QPaintEngine::DirtyTransform) maler.setTransform(a.Abbildung);
                    if (a.Geaendert & QPaintEngine::DirtyHints) maler.setRenderHints(a.Hinweise, true);
                    if (a.Geaendert & (QPaintEngine::DirtyClipPath | QPaintEngine::DirtyClipRegion))
                        maler.setClipPath(a.Beschnitt, a.Beschnittart);
                    if (a.Geaendert & QPaintEngine::DirtyClipEnabled) maler.setClipping(a.MitBeschnitt);
                    break;
                case TAufruf::TArt::Weg: maler.drawPath(a.Weg); break;
                case TAufruf::TArt::Vieleck:
                    maler.drawPolygon(a.Punkte, a.Modus == QPaintEngine::WindingMode ? Qt::WindingFill : Qt::OddEvenFill);
                    break;
                case TAufruf::TArt::Linien:
                    for (qsizetype i = 0; i + 1 < a.Punkte.size(); i += 2) maler.drawLine(a.Punkte[i], a.Punkte[i + 1]);
                    break;
                case TAufruf::TArt::Rechtecke:
                    for (qsizetype i = 0; i + 1 < a.Punkte.size(); i += 2) maler.drawRect(QRectF(a.Punkte[i], a.Punkte[i + 1]));
                    break;
                case TAufruf::TArt::Ellipse: maler.drawEllipse(a.Rechteck); break;
                case TAufruf::TArt::Punkte: maler.drawPoints(a.Punkte); break;
                case TAufruf::TArt::Text:
                    maler.setFont(a.Schrift);
                    maler.drawText(a.Ort, a.Text);
                    break;
            }
        }
    }
    maler.end();
}

// --- Timing ----------------------------------------------------------------------------------------

double Sekunden() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

struct TFall {
    const char* Name;   // Latin-1
    TAnordnung Anordnung;
    std::int32_t Tage;
    long double Loch;   // m
};

TAnordnung Muenchen(long double uhrzeit) {   // at 15.30 the light falls on the floor and the back wall
    TAnordnung a = Vorgabezimmer(false, {1, 1, 2030});
    a.GeoBreite = GradZuBogen(48.14L);
    a.GeoLaenge = GradZuBogen(11.58L);
    a.Abweichung = GradZuBogen(37.0L);
    a.ZimmerBreite = 3.0L;
    a.ZimmerTiefe = 4.0L;
    a.FensterLinks = 0.9L;
    a.Uhrzeit = uhrzeit;
    a.Intervall = 7;
    return a;
}

TAnordnung Taeglich(bool fenster) {
    TAnordnung a = Vorgabezimmer(fenster, {1, 1, 2027});
    a.Intervall = 1;
    return a;
}

double Median(std::vector<double> t) {
    std::sort(t.begin(), t.end());
    return t[t.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    const int runden = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    int qtArgc = 1;
    char name[] = "bench_vorlage";
    char* qtArgv[] = {name, nullptr};
    QGuiApplication anwendung(qtArgc, qtArgv);
    const std::string ordner = argc > 2 ? argv[2] : "";
    const std::string stamm = "/tmp/analemma-bench-vorlage-" + std::to_string(::getpid());

    const TFall faelle[] = {
        {"Fenster, ein Jahr alle 5 Tage", Vorgabezimmer(true, {22, 12, 2026}), 73, 0.0L},
        {"Fenster, zwei Jahre t\xE4glich", Taeglich(true), 730, 0.0L},
        {"Boden, ein Jahr alle 5 Tage, --loch 5", Vorgabezimmer(false, {22, 12, 2026}), 73, 0.005L},
        {"Boden und R\xFC" "ckwand, w\xF6" "chentlich, --loch 5", Muenchen(15.30L), 53, 0.005L},
        {"Boden, zehn Jahre t\xE4glich", Taeglich(false), 3660, 0.0L},
    };
    std::printf("%-42s %6s %10s %10s %8s %8s\n", "Reihe", "Seiten", "Vorlage", "nackt", "Median", "Bestzeit");
    for (const TFall& fall : faelle) {
        const std::string n = std::to_string(&fall - faelle + 1);
        const std::string vorlage = ordner.empty() ? stamm + "-vorlage.pdf" : ordner + "/vorlage-" + n + ".pdf";
        const std::string nackt = ordner.empty() ? stamm + "-nackt.pdf" : ordner + "/nackt-" + n + ".pdf";
        const TSzene szene = SzeneAufbauen(fall.Anordnung);
        const std::vector<TMesstag> tage = Messreihe(szene, fall.Tage);
        std::vector<TZeichnung> zeichnungen;
        if (!VorlagePruefen(szene, tage, fall.Loch, zeichnungen).empty()) return 1;
        const std::vector<TSeiteninhalt> inhalt = Mitschreiben(szene, tage, fall.Loch, zeichnungen);
        std::vector<double> tv, tn, verhaeltnis;
        for (int r = 0; r < runden; ++r) {
            const double t0 = Sekunden();
            if (!SchreibeVorlage(vorlage, szene, tage, fall.Loch).empty()) return 1;
            const double t1 = Sekunden();
            NackteVorlage(inhalt, nackt.c_str());
            const double t2 = Sekunden();
            tv.push_back(t1 - t0);
            tn.push_back(t2 - t1);
            verhaeltnis.push_back((t1 - t0) / (t2 - t1));
        }
        const double bestV = *std::min_element(tv.begin(), tv.end()), bestN = *std::min_element(tn.begin(), tn.end());
        const std::string reihe = basis::Utf8AusLatin1(fall.Name);
        // printf pads bytes: widen the field by the UTF-8 bytes of the umlauts.
        const int breite = 42 + static_cast<int>(reihe.size() - std::string(fall.Name).size());
        std::printf("%-*s %6zu %7.1f ms %7.1f ms %6.2f × %6.2f ×\n", breite, reihe.c_str(), inhalt.size(), 1e3 * bestV,
                    1e3 * bestN, Median(verhaeltnis), bestV / bestN);
        if (ordner.empty()) {
            std::remove(vorlage.c_str());
            std::remove(nackt.c_str());
        }
    }
    return 0;
}
