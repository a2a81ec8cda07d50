#pragma once
// Prompted input: one small modal dialog, centred over the main window, shows a prompt above an
// edit field that holds the current answer, selected, so that Enter accepts it unchanged and
// typing replaces it. The main window's timer keeps ticking while the dialog is open (SchrittProc
// is called again meanwhile). Esc or "Abbruch" in a prompt ends the program at once (exit status
// 0), except while a TAbbrechbar lives: then they close the prompt, which throws
// TEingabeAbgebrochen. Ctrl+C in a prompt always ends the program at once, as in the main window
// (the edit field does not take it as "copy"). The dialog belongs to the main window (it is
// created for the current context's window, and goes with it). Texts are Latin-1.

#include <cstdint>
#include <string>

namespace grafik {

// What a prompt throws when Esc or "Abbruch" closes it while a TAbbrechbar lives.
struct TEingabeAbgebrochen {};

// While one lives (they nest), Esc and "Abbruch" leave the prompt instead of the program: for a
// side question that a person may take back (the caller restores what it asked before).
class TAbbrechbar {
public:
    TAbbrechbar();
    ~TAbbrechbar();
    TAbbrechbar(const TAbbrechbar&) = delete;
    TAbbrechbar& operator=(const TAbbrechbar&) = delete;
};

// Creates the input dialog of the main window (hidden; replacing an earlier one). Call after
// ErzeugeGrundfenster; throws std::runtime_error (German) without a main window. The prompts
// create it themselves when it does not exist.
void ErzeugeEingabeDialog();

// Shows prompt with text as the default answer, waits until the user accepts (Enter or "OK")
// and stores the edit field's content in text. A hinweis (why the last answer was refused and
// what is wanted) stands in dark red under the edit field; "" shows none. The dialog is laid out
// for the prompt's and the hint's width and the text's length (its edit width carries over from
// the previous prompt). It is centred over the main window, unless that would cover the lines
// written last above the text cursor: then it stands just below them. After it closes the main
// window is made active again.
void EingabeFeld(const std::string& prompt, std::string& text, const std::string& hinweis = "");

// Asks with the one character zeichen as default and stores the last character of the answer in
// zeichen ("bf" gives 'f'). An empty answer keeps zeichen as it was.
void EingabeZeichen(const std::string& prompt, char& zeichen, const std::string& hinweis = "");

// Asks until the answer is a real number (the grammar of WandleReal in Zahlen.h: decimal commas
// read as points). wert receives the number; text keeps the answer as typed, comma included, and
// is the default of the next prompt. hinweis is shown under the field at the first asking (the
// caller's reason for asking again). Each refused answer sounds the bell, and the prompt returns
// with the refused text and the hint "Bitte eine Zahl eingeben, etwa 1,5." (the example is
// beispiel, a value the caller would take), followed by bereich (the range the caller takes, a
// sentence) unless that is empty.
void EingabeReal(const std::string& prompt, std::string& text, long double& wert, const std::string& hinweis = "",
                 const std::string& beispiel = "1,5", const std::string& bereich = "");
// The same for a clock time (the grammar of WandleUhrzeit: 13:30, 13.30, 13,30 and 13 are one
// answer, the hh.mm value 13.30); the hint of a refused answer is "Bitte eine Uhrzeit von 0:00
// bis 24:00 eingeben, etwa 13:30 oder 13.30.".
void EingabeUhrzeit(const std::string& prompt, std::string& text, long double& wert, const std::string& hinweis = "");

// The same for a 32-bit signed integer (the grammar of WandleInteger: decimal, or hexadecimal
// behind "$", "x" or "0x"; no comma rule).
void EingabeInteger(const std::string& prompt, std::string& text, std::int32_t& wert,
                    const std::string& hinweis = "", const std::string& beispiel = "5", const std::string& bereich = "");

}  // namespace grafik
