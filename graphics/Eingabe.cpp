// The input dialog TEingabeDialog and the four prompted inputs.
#include "graphics/Eingabe.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QFontMetrics>
#include <QPalette>

#include <algorithm>
#include <stdexcept>

#include "basis/Zahlen.h"
#include "graphics/FensterGraf.h"
#include "graphics/Grafik.h"
#include "intern/EingabeDialog.h"
#include "intern/Grundfenster.h"
#include "intern/Zeichenflaeche.h"

namespace grafik {

using namespace basis;


namespace {

// The dialog's sizes are pixels of a 96 DPI screen; on a denser screen they grow with it.
int S(int pixel) { return Skaliert(pixel); }

// The size is set in pixels, not points, so that text grows by the same factor S as the widget
// positions around it.
QFont DialogSchrift(int pixel) {
    QFont schrift(QStringLiteral("MS Sans Serif"));
    schrift.setPixelSize(S(pixel));
    schrift.setBold(true);
    return schrift;
}

// A refused answer sounds the bell; the hint under the field says why.
void Fehlermarke() { QApplication::beep(); }

}  // namespace

TEingabeDialog::TEingabeDialog(QWidget* eltern)
    : QDialog(eltern, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setWindowTitle(QStringLiteral("Eingabe"));
    setFont(DialogSchrift(11));
    QPalette farben = palette();
    farben.setColor(QPalette::Window, Qt::white);
    setPalette(farben);
    setAutoFillBackground(true);
    setFixedSize(S(336 + 8), S(Hoehe));

    // Created in tab order: the edit field first.
    Edit = new QLineEdit(QStringLiteral("Eingabestring"), this);
    Edit->setGeometry(S(108), S(65), S(121), S(21));
    OKBtn = new QPushButton(QStringLiteral("OK"), this);
    OKBtn->setGeometry(S(56), S(108), S(81), S(29));
    OKBtn->setDefault(true);
    OKBtn->setAutoDefault(true);
    EscBtn = new QPushButton(QStringLiteral("Abbruch"), this);
    EscBtn->setGeometry(S(208), S(108), S(89), S(29));
    EscBtn->setAutoDefault(false);
    EscBtn->setToolTip(QStringLiteral("Abbruch des Programmes"));
    Label1 = new QLabel(QStringLiteral("String-Eingabe"), this);
    Label1->setFont(DialogSchrift(15));
    // A label of 16 pixels would cut off the dots of capital umlauts in this font: the label is as
    // high as its font, with its middle on row 32 as for 16 pixels at row 24.
    const int hoehe = std::max(S(16), QFontMetrics(Label1->font()).height());
    Label1->setGeometry(0, S(32) - hoehe / 2, S(104), hoehe);
    Label1->setAlignment(Qt::AlignCenter);
    Hinweis = new QLabel(this);
    Hinweis->setFont(DialogSchrift(11));
    Hinweis->setAlignment(Qt::AlignCenter);
    QPalette rot = Hinweis->palette();
    rot.setColor(QPalette::WindowText, QColor(176, 0, 0));
    Hinweis->setPalette(rot);
    Hinweis->setGeometry(0, S(88), S(336 + 8), S(18));
    setTabOrder(Edit, OKBtn);
    setTabOrder(OKBtn, EscBtn);

    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(EscBtn, &QPushButton::clicked, this, [this] { EscBtnClick(); });
    // Ctrl+C ends the program here too: the edit field would take it as "copy".
    for (QWidget* kind : {static_cast<QWidget*>(Edit), static_cast<QWidget*>(OKBtn), static_cast<QWidget*>(EscBtn)})
        kind->installEventFilter(this);
}

void TEingabeDialog::Naechster() {
    Edit->setFocus(Qt::ActiveWindowFocusReason);
    Edit->selectAll();
}

TAbbrechbar::TAbbrechbar() {
    if (TGrundfenster* f = Hauptfenster()) ++f->Abbrechbare;
}

TAbbrechbar::~TAbbrechbar() {
    if (TGrundfenster* f = Hauptfenster()) f->Abbrechbare = std::max(0, f->Abbrechbare - 1);
}

void TEingabeDialog::EscBtnClick() {
    const TGrundfenster* f = Hauptfenster();
    if (!f || f->Abbrechbare == 0) ProgrammEnde();
    Abgebrochen = true;
    done(QDialog::Rejected);
}

bool TEingabeDialog::IstStrgC(const QEvent* e) {
    if (e->type() != QEvent::KeyPress) return false;
    const auto* taste = static_cast<const QKeyEvent*>(e);
    const Qt::KeyboardModifiers umschalter =
        taste->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    return taste->key() == Qt::Key_C && umschalter == Qt::ControlModifier;
}

bool TEingabeDialog::event(QEvent* e) {
    if (IstStrgC(e)) ProgrammEnde();
    const bool ergebnis = QDialog::event(e);
    if (e->type() == QEvent::WindowActivate) Naechster();
    return ergebnis;
}

bool TEingabeDialog::eventFilter(QObject* ziel, QEvent* e) {
    if (IstStrgC(e)) ProgrammEnde();
    return QDialog::eventFilter(ziel, e);
}

// QDialog calls this for the Esc key, which thus follows the same rule as the button.
void TEingabeDialog::reject() { EscBtnClick(); }

void ErzeugeEingabeDialog() {
    TGrundfenster* fenster = Hauptfenster();
    if (!fenster) throw std::runtime_error("Eine Frage braucht das Hauptfenster des Programms.");
    delete fenster->Dialog.data();
    fenster->Dialog = new TEingabeDialog(fenster);
    fenster->Dialog->hide();
}

void EingabeFeld(const std::string& prompt, std::string& text, const std::string& hinweis) {
    TGrundfenster* fenster = Hauptfenster();
    if (!fenster || !fenster->Dialog) ErzeugeEingabeDialog();
    fenster = Hauptfenster();
    TEingabeDialog& d = *fenster->Dialog;
    const TZeichenkontext& k = fenster->Kontext();
    const QString frage = NachQString(prompt);
    const QString erklaerung = NachQString(hinweis);
    const std::int64_t L = static_cast<std::int64_t>(text.size());
    const std::int64_t T = QFontMetrics(d.Label1->font()).horizontalAdvance(frage);
    const std::int64_t H = QFontMetrics(d.Hinweis->font()).horizontalAdvance(erklaerung);

    std::int64_t breite = S(344);
    if (T > breite - S(70)) breite = T + S(70);
    if (H > breite - S(20)) breite = H + S(20);
    std::int64_t edit = d.Edit->width();   // as the previous prompt left it
    if (S(15) * L + S(70) > edit)
        edit = S(15) * L + S(70);
    else if (S(45) * L < edit)
        edit = S(45) * L;
    if (edit + S(70) > breite) breite = edit + S(70);

    const int dw = static_cast<int>(breite);
    const int ok = (dw - d.OKBtn->width() - d.EscBtn->width()) / 3;
    d.OKBtn->move(ok, d.OKBtn->y());
    d.EscBtn->move(2 * ok + d.OKBtn->width(), d.EscBtn->y());
    const int ew = static_cast<int>(std::max<std::int64_t>(S(15) * L, S(150)));
    d.Edit->setGeometry((dw - ew) / 2, d.Edit->y(), ew, d.Edit->height());
    d.Edit->setText(QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
    d.Label1->setText(frage);
    d.Label1->setGeometry(static_cast<int>((dw - T) / 2), d.Label1->y(), static_cast<int>(T), d.Label1->height());
    d.Hinweis->setText(erklaerung);
    d.Hinweis->setGeometry(0, d.Hinweis->y(), dw, d.Hinweis->height());
    d.setFixedSize(dw, S(TEingabeDialog::Hoehe));

    const QPoint links_oben = fenster->mapToGlobal(QPoint(0, 0));
    const int hauptbreite = fenster->width(), haupthoehe = fenster->height();
    // Centred, unless that would cover the text written last (the lines above the text cursor,
    // which hold the hints that belong to the question): then just below it, as far as the screen
    // allows.
    int oben = (haupthoehe - S(TEingabeDialog::Hoehe)) / 2;
    const int textEnde = k.SchreibY - k.Zeilenhoehe + S(8);
    if (oben < textEnde) oben = std::min(textEnde, haupthoehe - S(TEingabeDialog::Hoehe) - S(40));
    d.move(links_oben.x() + (hauptbreite - dw) / 2, links_oben.y() + oben);
    d.setWindowTitle(QStringLiteral("Eingabe"));
    d.Abgebrochen = false;
    d.exec();
    AktiviereHauptfenster();
    if (d.Abgebrochen) throw TEingabeAbgebrochen{};
    text = AusQString(d.Edit->text());
}

void EingabeZeichen(const std::string& prompt, char& zeichen, const std::string& hinweis) {
    std::string text(1, zeichen);
    EingabeFeld(prompt, text, hinweis);
    if (!text.empty()) zeichen = text.back();
}

namespace {

// The one retry loop of the prompted inputs: asks until nimm takes the answer text (and has put
// its value where the caller wants it). hinweis stands under the field at the first asking, and
// after each refused answer, which sounds the bell, anders.
template <class F>
void FrageBisGenommen(const std::string& prompt, std::string& text, const std::string& hinweis, const std::string& anders,
                      F&& nimm) {
    std::string erklaerung = hinweis;
    for (;;) {
        EingabeFeld(prompt, text, erklaerung);
        if (nimm(text)) return;
        Fehlermarke();
        erklaerung = anders;
    }
}

// The hint of a refused answer: what is wanted, an example, and the range the caller takes.
std::string Erwartet(const std::string& was, const std::string& beispiel, const std::string& bereich) {
    return "Bitte " + was + " eingeben, etwa " + beispiel + "." + (bereich.empty() ? "" : " " + bereich);
}

}  // namespace

void EingabeReal(const std::string& prompt, std::string& text, long double& wert, const std::string& hinweis,
                 const std::string& beispiel, const std::string& bereich) {
    FrageBisGenommen(prompt, text, hinweis, Erwartet("eine Zahl", beispiel, bereich),
                     [&wert](const std::string& antwort) { return WandleReal(antwort, wert); });
}

void EingabeUhrzeit(const std::string& prompt, std::string& text, long double& wert, const std::string& hinweis) {
    FrageBisGenommen(prompt, text, hinweis, "Bitte eine Uhrzeit von 0:00 bis 24:00 eingeben, etwa 13:30 oder 13.30.",
                     [&wert](const std::string& antwort) { return WandleUhrzeit(antwort, wert); });
}

void EingabeInteger(const std::string& prompt, std::string& text, std::int32_t& wert, const std::string& hinweis,
                    const std::string& beispiel, const std::string& bereich) {
    FrageBisGenommen(prompt, text, hinweis, Erwartet("eine ganze Zahl", beispiel, bereich),
                     [&wert](const std::string& antwort) { return WandleInteger(antwort, wert); });
}

}  // namespace grafik
