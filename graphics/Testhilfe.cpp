// Test support: headless application, planned answers, synthetic keys and mouse, event loop.
#include "graphics/test/Testhilfe.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <deque>
#include <functional>

#include "graphics/FensterGraf.h"
#include "graphics/test/TestBmp.h"
#include "intern/EingabeDialog.h"
#include "intern/Grundfenster.h"
#include "intern/Zeichenflaeche.h"

namespace grafik {

using namespace basis;


namespace {

// Answers wait here in order, and Beobachte takes one from the front for each prompt it answers.
std::deque<std::string> Antworten;
// Fragen, Hinweise and Zeitpunkte grow together, one entry per answered prompt, so the same index
// means the same prompt in all three.
std::vector<std::pair<std::string, std::string>> Fragen;
std::vector<std::string> Hinweise;
std::vector<std::int64_t> Zeitpunkte;
std::function<void()> Fragebeobachter;
bool FehlerSelbstSchliessen = false;
std::int32_t FehlerWartezeit = 0;
std::vector<std::string> Fehlertexte;
// The error box whose waiting time BoxGeoeffnet is measuring, or null when none is being timed.
QMessageBox* BeobachteteBox = nullptr;
QElapsedTimer BoxGeoeffnet;

// The character key c (Latin-1) as a user types it: key code, modifiers, text.
void SendeZeichen(QWidget* ziel, unsigned char c) {
    Qt::Key taste;
    Qt::KeyboardModifiers umschalter = Qt::NoModifier;
    const QString text(QChar(static_cast<char16_t>(c)));
    // The named keys must be tested before the range 1 to 26, which also contains 8, 9 and 13.
    // What remains there is a letter with Ctrl: 3 becomes Ctrl+C.
    if (c == 27) taste = Qt::Key_Escape;
    else if (c == 13) taste = Qt::Key_Return;
    else if (c == 8) taste = Qt::Key_Backspace;
    else if (c == 9) taste = Qt::Key_Tab;
    else if (c == 127) taste = Qt::Key_Delete;
    else if (c >= 1 && c <= 26) taste = Qt::Key(Qt::Key_A + (c - 1)), umschalter = Qt::ControlModifier;
    else {
        const QChar zeichen(static_cast<char16_t>(c));
        // Qt numbers letter keys by their capital, so 'a' (97) becomes 65, which is Qt::Key_A.
        taste = Qt::Key(zeichen.toUpper().unicode());
        // Only capital letters carry Shift. A character such as '!' is sent without it.
        if (zeichen.isUpper()) umschalter = Qt::ShiftModifier;
    }
    QTest::sendKeyEvent(QTest::Press, ziel, taste, text, umschalter);
    QTest::sendKeyEvent(QTest::Release, ziel, taste, text, umschalter);
}

// Called every millisecond by a timer, in whichever event loop runs (the dialog's nested one
// included): gives the next answer once the dialog is ready for typing, and closes error boxes.
void Beobachte() {
    QWidget* modal = QApplication::activeModalWidget();
    if (auto* box = qobject_cast<QMessageBox*>(modal); box && FehlerSelbstSchliessen) {
        // A box not seen before starts the clock, so the wait counts from the first tick that
        // notices it.
        if (box != BeobachteteBox) BeobachteteBox = box, BoxGeoeffnet.start();
        if (BoxGeoeffnet.elapsed() >= FehlerWartezeit) {
            Fehlertexte.push_back(AusQString(box->text()));
            // Reset before the click, so that a later box starts its own wait even if it gets the
            // same address.
            BeobachteteBox = nullptr;
            box->button(QMessageBox::Ok)->click();
        }
        // While such a box is in front, no prompt is answered.
        return;
    }
    TGrundfenster* fenster = Hauptfenster();
    TEingabeDialog* d = fenster ? fenster->Dialog.data() : nullptr;
    // The keys go to the edit field only when the dialog is the modal and active window and the
    // field has the focus. Otherwise the answer stays in the queue and the next tick tries again.
    if (Antworten.empty() || !d || modal != d || QApplication::activeWindow() != d ||
        QApplication::focusWidget() != d->Edit)
        return;
    // Runs before anything is recorded or typed, so the observer sees the prompt untouched and
    // OffeneAntworten still counts the answer about to be given.
    if (Fragebeobachter) Fragebeobachter();
    Zeitpunkte.push_back(std::chrono::duration_cast<std::chrono::nanoseconds>(
                             std::chrono::system_clock::now().time_since_epoch()).count());
    // Read before typing, so the second text is what the field held when the prompt was answered,
    // not the answer.
    Fragen.emplace_back(AusQString(d->Label1->text()), AusQString(d->Edit->text()));
    Hinweise.push_back(AusQString(d->Hinweis->text()));
    // Copied and removed before any key is sent: handling a key may run an event loop in which
    // Beobachte is called again, and that call must not find the same answer.
    const std::string antwort = Antworten.front();
    Antworten.pop_front();
    if (antwort == "\x1b") {
        QTest::keyClick(d->Edit, Qt::Key_Escape);
        return;
    }
    if (antwort == "\x03") {
        QTest::keyClick(d->Edit, Qt::Key_C, Qt::ControlModifier);
        return;
    }
    // The answer "\n" types nothing and only confirms, which keeps the field's contents. The cast
    // keeps characters above 127 as their Latin-1 codes where char is signed.
    if (antwort != "\n")
        for (char c : antwort) SendeZeichen(d->Edit, static_cast<unsigned char>(c));
    QTest::keyClick(d->Edit, Qt::Key_Return);
}

// Goes straight to the main window, whichever widget has the focus. Without a main window nothing
// is sent.
void SendeTaste(Qt::Key taste, const QString& text, Qt::KeyboardModifiers umschalter) {
    TGrundfenster* fenster = Hauptfenster();
    if (!fenster) return;
    QTest::sendKeyEvent(QTest::Press, fenster, taste, text, umschalter);
    QTest::sendKeyEvent(QTest::Release, fenster, taste, text, umschalter);
}

Qt::KeyboardModifiers Umschalter(bool umschalt, bool strg, bool alt) {
    Qt::KeyboardModifiers m = Qt::NoModifier;
    if (umschalt) m |= Qt::ShiftModifier;
    if (strg) m |= Qt::ControlModifier;
    if (alt) m |= Qt::AltModifier;
    return m;
}

// The observer of prompts and error boxes, every millisecond.
void StarteBeobachter() {
    // The application owns the timer, so it must exist before this call and takes the timer with
    // it when it ends.
    auto* beobachter = new QTimer(qApp);
    QObject::connect(beobachter, &QTimer::timeout, &Beobachte);
    beobachter->start(1);
}

}  // namespace

void StarteTestanwendung(std::int32_t breite, std::int32_t hoehe, std::int32_t dpi) {
    ErzeugeAnwendungOhneBildschirm("analemma-test", breite, hoehe, dpi);
    StarteBeobachter();
}

// Puts the empty procedure in place of both callbacks, so that nothing a test installed there is
// called through them afterwards.
void LeereProzeduren() {
    if (!KontextVorhanden()) return;
    Kontext().EingabeProc = LeereProzedur;
    Kontext().SchrittProc = LeereProzedur;
}

void StarteTestanwendungAmBildschirm() {
    // Static because Qt keeps referring to argc and argv for as long as the application object
    // lives.
    static int argc = 1;
    static char name[] = "analemma-test";
    static char* argv[] = {name, nullptr};
    ErzeugeAnwendung(argc, argv);
    StarteBeobachter();
}

// Appends, so several calls add up and the answers are used in the order they were planned.
void PlaneAntworten(const std::vector<std::string>& antworten) {
    Antworten.insert(Antworten.end(), antworten.begin(), antworten.end());
}

std::size_t OffeneAntworten() { return Antworten.size(); }

// Replaces the previous observer. An empty function switches observing off.
void BeimFragen(std::function<void()> beobachter) { Fragebeobachter = std::move(beobachter); }

std::vector<std::pair<std::string, std::string>> GestellteFragen() { return Fragen; }
std::vector<std::string> GezeigteHinweise() { return Hinweise; }
std::vector<std::int64_t> FragenZeitpunkte() { return Zeitpunkte; }

// Drops the planned answers along with the records and the observer. The settings made by
// SchliesseFehlermeldungen stay as they are.
void VergissAntworten() {
    Antworten.clear();
    Fragen.clear();
    Hinweise.clear();
    Zeitpunkte.clear();
    Fehlertexte.clear();
    Fragebeobachter = nullptr;
}

void TippeZeichen(char zeichen) {
    if (TGrundfenster* fenster = Hauptfenster()) SendeZeichen(fenster, static_cast<unsigned char>(zeichen));
}

void DrueckeTaste(TTaste taste, bool umschalt, bool strg, bool alt) {
    // Indexed by the numeric value of TTaste, so the order here must match the order of that
    // enumeration, and a new key needs its entry at the same position.
    static constexpr Qt::Key Tasten[] = {
        Qt::Key_F1,     Qt::Key_F2,    Qt::Key_F3,    Qt::Key_F4,       Qt::Key_F5,       Qt::Key_F6,
        Qt::Key_F7,     Qt::Key_F8,    Qt::Key_F9,    Qt::Key_F10,      Qt::Key_F11,      Qt::Key_F12,
        Qt::Key_Left,   Qt::Key_Right, Qt::Key_Up,    Qt::Key_Down,     Qt::Key_Home,     Qt::Key_End,
        Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Insert, Qt::Key_Delete, Qt::Key_Shift, Qt::Key_Control,
        Qt::Key_Alt,    Qt::Key_Print,
    };
    const Qt::Key k = Tasten[static_cast<int>(taste)];
    // Delete carries the character 127 under X, as a real key press does.
    SendeTaste(k, k == Qt::Key_Delete ? QString(QChar(0x7F)) : QString(), Umschalter(umschalt, strg, alt));
}

void DrueckeBuchstabe(char buchstabe, bool umschalt, bool strg, bool alt) {
    // Expects a small letter from 'a' to 'z', since the key code and the text are both derived
    // from its distance to 'a'.
    const int n = buchstabe - 'a';
    // Ctrl decides the text before Shift does: 'c' gives character 3 with Ctrl, 'C' with Shift
    // alone and 'c' with neither. The modifiers are passed on in full either way.
    const QChar text = strg ? QChar(static_cast<char16_t>(n + 1))
                            : QChar(static_cast<char16_t>(umschalt ? 'A' + n : 'a' + n));
    SendeTaste(Qt::Key(Qt::Key_A + n), QString(text), Umschalter(umschalt, strg, alt));
}

void BewegeMaus(std::int32_t x, std::int32_t y, bool links, bool rechts) {
    TGrundfenster* fenster = Hauptfenster();
    if (!fenster) return;
    Qt::MouseButtons tasten = Qt::NoButton;
    if (links) tasten |= Qt::LeftButton;
    if (rechts) tasten |= Qt::RightButton;
    const QPointF p(x, y);
    // A move is not caused by a button, hence NoButton; the buttons held down during it are in
    // tasten, which is what makes a drag.
    QMouseEvent e(QEvent::MouseMove, p, fenster->mapToGlobal(p), Qt::NoButton, tasten, Qt::NoModifier);
    // sendEvent delivers at once and does not take ownership, so the event may live on the stack.
    QApplication::sendEvent(fenster, &e);
}

void KlickeMaus(std::int32_t x, std::int32_t y, bool rechts) {
    TGrundfenster* fenster = Hauptfenster();
    if (!fenster) return;
    QTest::mouseClick(fenster, rechts ? Qt::RightButton : Qt::LeftButton, Qt::NoModifier, QPoint(x, y));
}

void VerarbeiteEreignisse(std::int32_t ms) {
    QEventLoop schleife;
    // A precise timer, because Qt's default coarse one may deviate by some percent of the
    // interval.
    QTimer::singleShot(ms, Qt::PreciseTimer, &schleife, &QEventLoop::quit);
    schleife.exec();
}

bool WarteBis(const std::function<bool()>& bedingung, std::int32_t hoechstensMs) {
    QElapsedTimer uhr;
    uhr.start();
    // The condition is tested before the clock, so one that already holds returns true without
    // processing any events, even with a limit of 0.
    while (!bedingung()) {
        if (uhr.elapsed() >= hoechstensMs) return false;
        VerarbeiteEreignisse(1);
    }
    return true;
}

void SchliesseHauptfenster() {
    if (TGrundfenster* fenster = Hauptfenster()) fenster->close();
}

std::string Fenstertitel() {
    const TGrundfenster* fenster = Hauptfenster();
    return fenster ? AusQString(fenster->windowTitle()) : std::string();
}

bool FehlermeldungOffen() {
    const TGrundfenster* fenster = Hauptfenster();
    return fenster && fenster->FehlerOffen();
}

// Applies to boxes already open as well, since Beobachte reads both values at every tick.
void SchliesseFehlermeldungen(bool selbst, std::int32_t nachMs) {
    FehlerSelbstSchliessen = selbst;
    FehlerWartezeit = nachMs;
}

std::vector<std::string> GezeigteFehlermeldungen() { return Fehlertexte; }

void FuehreTaktAus() {
    if (TGrundfenster* fenster = Hauptfenster()) fenster->Schritt();
}

TTestbild LiesBilddatei(const std::string& name) {
    TTestbild bild;
    QImage gelesen;
    if (!gelesen.load(QString::fromLocal8Bit(name.c_str()))) return bild;
    const QImage rgb = gelesen.convertToFormat(QImage::Format_RGB32);
    bild.Breite = rgb.width();
    bild.Hoehe = rgb.height();
    // Taken from the image as loaded, because the converted one has 32 bits whatever the file
    // held.
    bild.Bits = gelesen.depth();
    for (int y = 0; y < rgb.height(); ++y) {
        // Format_RGB32 stores one QRgb per pixel, which is what allows the cast. Pixels are
        // appended row by row, so (x, y) ends up at y * Breite + x: with a width of 20, (3, 2) is
        // entry 43.
        const auto* zeile = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) bild.Pixel.push_back(AusQRgb(zeile[x]));
    }
    bild.Gelesen = true;
    return bild;
}

}  // namespace grafik
