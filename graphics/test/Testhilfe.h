#pragma once
// Test support for programs on the framework (library graphics_testhilfe), without Qt in the
// interface: a headless application with a screen of a chosen size, answers for the coming
// prompts of the real input dialog, keys and mouse clicks as a user gives them, and running the
// event loop for a while.
//
// Usage in a test program (its own main, before RUN_ALL_TESTS):
//     StarteTestanwendung(1280, 1024);
// and in a test:
//     Programmstart();  ErzeugeGrundfenster();  ErzeugeEingabeDialog();  InitGrafik(...);
//     PlaneAntworten({"\n", "52,25", "j"});       // Enter on the default, then typed answers
//     Kontext().SchrittProc = ...;
//     ASSERT_TRUE(WarteBis([] { return OffeneAntworten() == 0; }, 5000));
//     EXPECT_EQ(GestellteFragen()[1].first, "Geografische Breite:");
//     TippeZeichen('s');  VerarbeiteEreignisse(50);
//     EXPECT_EQ(LiesPixel(10, 20), RGBFarbe(255, 255, 255));
// The answers "\x1b" (Esc) and "\x03" (Ctrl+C) end the program like the user's keys: use them in a
// death test only.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "graphics/test/TestBmp.h"

namespace grafik {

// Makes the process a headless Qt application (platform "offscreen") whose one screen is
// breite x hoehe pixels at 96 DPI, then ErzeugeAnwendung. Call once, before any window.
void StarteTestanwendung(std::int32_t breite, std::int32_t hoehe, std::int32_t dpi = 96);

// The same on the window system the environment names (an X server in $DISPLAY, say), with its
// own screen: for benchmarks that measure what a real display costs.
void StarteTestanwendungAmBildschirm();

// Queues answers for the coming prompts of the input dialog, in order. Each time the dialog is
// the active modal window and its edit field has the focus, the next answer is given:
//   "\n"    Enter on the shown default, unchanged
//   "\x1b"  Esc (ends the program)
//   "\x03"  Ctrl+C typed into the prompt (ends the program)
//   other   typed over the selected default (Latin-1, umlauts included), then Enter;
//           "\b" (Backspace) deletes the selected default, so it gives an empty answer
void PlaneAntworten(const std::vector<std::string>& antworten);

// Number of queued answers not yet given.
std::size_t OffeneAntworten();

// Every prompt answered so far: (prompt text, default text shown), oldest first.
std::vector<std::pair<std::string, std::string>> GestellteFragen();

// The hint under the field of each of those prompts ("" for none), in the same order.
std::vector<std::string> GezeigteHinweise();

// When each of those prompts was ready for typing: the system clock in nanoseconds since the epoch.
std::vector<std::int64_t> FragenZeitpunkte();

// Calls beobachter whenever a prompt is ready for typing, just before its planned answer is given
// (the prompts so far recorded, this one not yet); an empty function for none. Forgotten with the
// answers.
void BeimFragen(std::function<void()> beobachter);

// Forgets the queued answers, the recorded prompts and the recorded error texts.
void VergissAntworten();

// Sends the key press and release of a character to the main window, as typing it gives:
// 27 Esc, 13 Enter, 8 Backspace, 9 Tab, 1 ... 26 Ctrl with a letter, capitals with Shift,
// every other code as its Latin-1 character.
void TippeZeichen(char zeichen);

// The keys without a character of the key table, and other keys to try.
enum class TTaste { F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12, Links, Rechts, Hoch, Runter, Pos1, Ende,
                    BildHoch, BildRunter, Einfg, Entf, Umschalt, Strg, Alt, Druck };

// Sends the press and release of taste with the given modifier keys held.
void DrueckeTaste(TTaste taste, bool umschalt = false, bool strg = false, bool alt = false);

// Sends the press and release of the letter key buchstabe ('a' ... 'z') with modifiers held, with
// the character that key then produces (Ctrl+C gives 3, Alt+A the letter).
void DrueckeBuchstabe(char buchstabe, bool umschalt, bool strg, bool alt);

// Mouse over the main window: movement to (x, y) with the given buttons held, and a click
// (press and release of the left or right button) at (x, y).
void BewegeMaus(std::int32_t x, std::int32_t y, bool links, bool rechts);
void KlickeMaus(std::int32_t x, std::int32_t y, bool rechts = false);

// Runs the event loop for ms milliseconds (timer ticks, posted steps, dialogs).
void VerarbeiteEreignisse(std::int32_t ms);

// Runs the event loop until bedingung() is true (checked at least every millisecond) or
// hoechstensMs have passed; returns whether it became true.
bool WarteBis(const std::function<bool()>& bedingung, std::int32_t hoechstensMs);

// Closes the main window as a program may (QWidget::close), also while a prompt is open; the
// window manager's close of a window under a prompt comes another way (nativeEventFilter).
void SchliesseHauptfenster();

// The main window's title (Latin-1), "" without window.
std::string Fenstertitel();

// The error box of the event boundary: whether it is open now; and, when selbst is on, every
// error box is recorded and closed with "OK" once it has been open for nachMs milliseconds.
bool FehlermeldungOffen();
void SchliesseFehlermeldungen(bool selbst, std::int32_t nachMs = 0);
// The texts of the error boxes closed that way, oldest first.
std::vector<std::string> GezeigteFehlermeldungen();

// Runs one timer tick's work now, inside the event boundary (title, SchrittProc, error box).
void FuehreTaktAus();

// Both procedures of the main window's context empty again (nothing without a main window).
void LeereProzeduren();

// A picture file of any format Qt reads (PNG, say), through Qt's own reader: width, height and
// the pixels row by row from the top, as TTestbild of TestBmp.h holds them. Gelesen false when
// it cannot be read.
TTestbild LiesBilddatei(const std::string& name);

}  // namespace grafik
