#pragma once
// The framework's main window. A module registers an input procedure and a step procedure in the
// window's context (Kontext().EingabeProc, Kontext().SchrittProc); the window's 1 ms timer calls
// SchrittProc on every tick (also while a modal prompt is open, so the module must ignore those
// calls itself), and typed keys reach the module as one-byte codes in Kontext().Tastenpuffer.
// The window owns its context and with it everything the module keeps (Kontext().Modul).
// Everything runs on one thread, inside the window's event handlers.
//
// Start of a program on the framework:
//     ErzeugeAnwendung(argc, argv);  Programmstart();
//     ErzeugeGrundfenster();  ErzeugeEingabeDialog();  InitGrafik(...);
//     Kontext().EingabeProc = ...;  Kontext().SchrittProc = ...;  return Ereignisschleife();
//
// Errors: a std::exception that escapes SchrittProc (a picture that cannot be written, say) is
// caught at the tick and shown in a German message box; the loop goes on. While that box is open
// the ticks do not call SchrittProc, so a failing step cannot pile up boxes.
//
// The end: Ctrl+C in the main window or in a prompt, and the window manager's close of the main
// window (also while a prompt is open), end the program at once with exit status 0 (ProgrammEnde),
// as Esc in a prompt does. Where the program asked for it (SignaleImFenster), SIGINT, SIGTERM and
// SIGHUP reach the module's SignalProc in the event loop.

#include <chrono>
#include <cstdint>
#include <exception>
#include <string>

#include "graphics/Grafik.h"

namespace grafik {

// Removes and returns the oldest waiting key code (0 ... 255) of the current context; 0 when
// none waits (or there is no context).
std::int32_t LiesTaste();
// Whether a key code waits.
bool TasteGedrueckt();
// The current context's Massstab and Skaliert (Grafik.h): how many pixels of the screen the main
// window was created on make one pixel of a screen of 96 DPI (1 on the usual screen, 2 on one of
// 192 DPI, as the desktop's scale setting, Xft.dpi, or the X server reports it), and a size of
// n pixels at 96 DPI there. 1 and n without a main window.
long double Massstab();
std::int32_t Skaliert(std::int32_t pixel);

// Rest: the module's step procedure says, during a call, when it next needs to be called. By
// default every call is followed by the next tick a millisecond later. RuheBisTaste lets the timer
// stop until a key or a mouse button arrives, RuheBis until the instant zeitpunkt (or a key,
// whichever comes first); the later of the two calls in one step wins, and a RuheBis deadline
// wins over RuheBisTaste. So an idle module wakes nobody: no timer runs while it waits. A call of
// SchrittProc made while a prompt is open (the prompt's own event loop) rests on its own; the
// call that opened the prompt decides again when it returns. After an error box the ticks start
// again.
void RuheBisTaste();
void RuheBis(std::chrono::steady_clock::time_point zeitpunkt);

// Blocks until more than ms milliseconds have passed on a clock that does not jump (whole
// milliseconds: Warte(0) returns once the millisecond count has advanced). Sleeps meanwhile and
// handles no window event: keys typed during the wait arrive afterwards, in order.
void Warte(std::int32_t ms);

// Creates the application object (once per process): device pixels (no high-DPI scaling),
// numbers in the "C" locale, and the font names "Courier" -> Liberation Mono, "MS Sans Serif"
// and "System" -> DejaVu Sans. argc and argv must outlive the program.
// The window system: QT_QPA_PLATFORM when set (the user's choice, or a test's). Otherwise, in a
// Wayland session with XWayland (WAYLAND_DISPLAY and DISPLAY set) the program uses X through
// XWayland and says so in one line on standard error: Wayland lets no window place itself, so
// there a prompt could not be centred over the main window. Without any display, or when the
// window system cannot be reached, the program says in German on standard error that it needs a
// graphical desktop and how to start it, and ends with exit status 1 (instead of Qt's abort).
void ErzeugeAnwendung(int& argc, char** argv);

// ErzeugeAnwendung without a screen (platform "offscreen"), for a program named programmname: the
// one screen is breite x hoehe pixels (each 1 ... 16383) at dpi dots per inch. The application
// keeps its own copy of the name as its command line. For pictures drawn without a display, and
// for tests.
void ErzeugeAnwendungOhneBildschirm(const std::string& programmname, std::int32_t breite, std::int32_t hoehe,
                                    std::int32_t dpi = 96);

// The program start before any window exists, and the reset of the framework for tests: a main
// window there is (with its prompt, its context and the module's state in it) ends, and the
// framework has no current context until ErzeugeGrundfenster.
void Programmstart();

// Creates the main window (replacing an earlier one) and shows it borderless over the whole
// screen, white, cross-hair cursor, titled with the program's name. Its new context becomes the
// current one: the graphics state at its start values, the screen size, the surface and the
// text metrics of the window font, the text cursor at (Zeichenbreite, Zeilenhoehe), Programmname,
// Textdatei and Bilddatei from the program's own path, both procedures empty, key buffer empty,
// EingabeFertig and TextseiteAngezeigt false, mouse values 0, no module state. The 1 ms timer
// starts. The colour variables Schwarz ... Weiss get their indices 0 ... 15 at once, and
// Farbtabelle holds: monochrome (farbmodus false) entries 0 ... 14 black and 15 white; colour
// mode the sixteen standard colours of the window system through the colour variables (Blau
// 0/0/255, Gruen 0/128/0, Rot 255/0/0, ...). Texthintergrund becomes Weiss. So a text page shown
// before StandardPalette is black on white.
void ErzeugeGrundfenster(bool farbmodus = true);

// Whether the main window is the active window and no modal window (prompt, message box) is
// open. False before the window exists and for about 20 ms after it is shown.
bool HauptfensterAktiv();

// Whether a prompt may be opened over the main window: it exists and no modal window (prompt,
// message box) is open. True at once after ErzeugeGrundfenster, without waiting for the window
// system to make the window active.
bool HauptfensterFrei();

// Runs the window system's event loop until it ends; returns its exit code.
int Ereignisschleife();

// Ends the program at once with a normal shutdown (exit status 0), wherever it is called.
[[noreturn]] void ProgrammEnde();

// For a failure after which the module has no way forward: shows the error's German text in an
// error box over the main window (on standard error when there is none) and, once the box is
// closed, ends the program with exit status 1.
[[noreturn]] void ProgrammEnde(const std::exception& fehler);

// ---- Signals ----

// Makes SIGINT, SIGTERM and SIGHUP arrive as events of the main window's event loop instead of
// ending the program where it stands: they are blocked in every thread of the process (call it
// before ErzeugeAnwendung, which starts Qt's threads), and each main window reads them from a
// signalfd and calls its context's SignalProc with the signal (Grafik.h; by default
// EndeDurchSignal), between two event handlers: never inside a drawing or the writing of a file,
// but inside an open prompt's own loop. A signal that comes before a main window exists waits
// for it. A signal the program ignores at the call (SIGINT for a background job of a shell, SIGHUP
// under nohup) stays ignored. Without this call the signals keep their usual effect.
void SignaleImFenster();

}  // namespace grafik
