#pragma once
// Inside the framework only (includes Qt): the main window class. Modules use FensterGraf.h.

#include <QAbstractNativeEventFilter>
#include <QBasicTimer>
#include <QImage>
#include <QPointer>
#include <QSocketNotifier>
#include <QWidget>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "graphics/Grafik.h"
#include "EingabeDialog.h"

namespace grafik {

// The borderless full-screen main window. It owns its drawing context, whose picture every
// primitive draws into (paintEvent only copies the changed part to the screen), and with it
// everything the module keeps; besides, its input dialog, its timer and its rest. Qt's event
// overrides forward, each inside one try, to the handlers named after their events.
class TGrundfenster : public QWidget, public QAbstractNativeEventFilter {
public:
    explicit TGrundfenster(bool farbmodus);
    ~TGrundfenster() override;

    // The window's context (made the current one when the window is created).
    TZeichenkontext& Kontext() { return *Kontext_; }
    // The whole image, every row filled.
    QImage& Bild();

    // The input dialog, null before ErzeugeEingabeDialog (a child of this window).
    QPointer<TEingabeDialog> Dialog;
    // How many TAbbrechbar live: while one does, Esc and "Abbruch" leave the prompt, not the program.
    std::int32_t Abbrechbare = 0;

    // One tick: the title from Statustext, then SchrittProc. Not while an error box is open.
    void OnTimer();
    // The key-down route (keys without a character): the key table.
    void OnKeyDown(int taste, Qt::KeyboardModifiers umschalter, Qt::MouseButtons maustasten);
    // The character route: the character's Latin-1 code (Enter 13 becomes 23).
    void OnKeyPressed(unsigned char zeichen);
    // Shows the text of an error that reached the event boundary in a German message box.
    void ZeigeFehler(const std::string& meldung);
    bool FehlerOffen() const { return FehlerWirdGezeigt; }
    // One tick's work inside the event boundary, as the posted step runs it.
    void Schritt();
    // What the step that runs now asks for its rest (RuheBisTaste, RuheBis of FensterGraf.h).
    void RuheBisTaste();
    void RuheBis(std::chrono::steady_clock::time_point zeitpunkt);

    // The window manager's close of this window under X (WM_DELETE_WINDOW), which Qt drops while
    // a prompt blocks the window: it ends the program as the close does at any other time.
    bool nativeEventFilter(const QByteArray& art, void* ereignis, qintptr* ergebnis) override;

protected:
    bool event(QEvent* e) override;
    void timerEvent(QTimerEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    // Nothing: the window shows no focus, and Qt's default repaints the whole window whenever the
    // focus comes or goes, as it does around every prompt.
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    // Runs a handler inside the error boundary: whatever it throws is shown in the error box, and
    // nothing reaches Qt's event dispatch.
    template <class F> void ImRahmen(F&& handler);
    void OnCreate();
    void Taste(QKeyEvent* e);
    void Maus(QMouseEvent* e);
    // Posts one step for whichever event loop runs next (one at a time).
    void PosteSchritt();
    // Sets the timer as the step that just ran asked: every millisecond, stopped, or once at its
    // deadline.
    void StelleTakt();
    // A key or a button arrived: a resting module is called at once.
    void Wecke();
    // Reads the signals SignaleImFenster blocked from a signalfd of this window, where they are
    // blocked; and the X atoms of the window manager's close.
    void HoereSignale();
    void LiesSignal();
    void MerkeSchliessbitte();

    // What the step that runs now asked for its rest.
    enum class TRuhe { Keine, Taste, Zeit };

    std::unique_ptr<TZeichenkontext> Kontext_;
    QBasicTimer Takt;
    std::int64_t TaktMs = 0;   // the timer's interval while it runs, ms
    bool SchrittGepostet = false;
    bool FehlerWirdGezeigt = false;
    std::string Titel;
    TRuhe Ruhe = TRuhe::Keine;
    std::chrono::steady_clock::time_point Ruhezeit;
    int Signalleser = -1;                  // the signalfd, -1 without
    QSocketNotifier* Signalmelder = nullptr;
    std::uint32_t AtomProtokolle = 0, AtomSchliessen = 0;   // WM_PROTOCOLS, WM_DELETE_WINDOW; 0 off X
};

// The main window (the window of the current context), or null before ErzeugeGrundfenster.
TGrundfenster* Hauptfenster();

// Makes the main window the active window again (after a modal prompt or message box: without a
// window manager the focus would otherwise stay nowhere).
void AktiviereHauptfenster();

// Whether the X event ereignis (an xcb_generic_event_t) is the window manager's request to close
// the window fenster: a client message of type protokolle whose first value is schliessen.
bool IstSchliessbitte(const void* ereignis, std::uint32_t fenster, std::uint32_t protokolle, std::uint32_t schliessen);

}  // namespace grafik
