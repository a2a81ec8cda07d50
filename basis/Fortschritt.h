#pragma once
// How far a long run has come, for a person who waits at a terminal: once the run has taken
// longer than a moment, one line on standard error, rewritten in place with a carriage return,
// "Tabelle: 3 400 000 von 10 000 000 Zeilen (34 %)", and ended with a line break. Where standard
// error is no terminal (a file, a pipe, a test catching it), nothing at all is written.

#include <chrono>
#include <cstdint>
#include <string>

namespace basis {

class TFortschritt {
  public:
    // was       what runs, as the line begins ("Tabelle")
    // einheit   what is counted, as "von 40 ..." continues ("Zeilen", "Seiten", "Versuchen")
    // gesamt    how many in all; 0 while not known (Gesamt sets it later)
    // erlaubt   false: the caller knows the line would be in the way (the table itself goes to
    //           the same terminal); nothing is written then
    // schritt   Stand looks at the clock only every schritt calls, so that a count per table row
    //           costs a decrement (at least 1)
    // fd        where the line goes when it is a terminal (2: standard error)
    // warten    how long the run goes on before the first line, seconds
    TFortschritt(std::string was, std::string einheit, std::int64_t gesamt, bool erlaubt = true,
                 std::int64_t schritt = 1, int fd = 2, long double warten = 2.0L);
    ~TFortschritt();   // Ende
    TFortschritt(const TFortschritt&) = delete;
    TFortschritt& operator=(const TFortschritt&) = delete;

    void Gesamt(std::int64_t gesamt) { gesamt_ = gesamt; }

    // erreicht of the whole are done. After warten seconds (counted from the construction) the
    // line shows it, rewritten at most four times a second.
    void Stand(std::int64_t erreicht) {
        erreicht_ = erreicht;
        if (--bisZurUhr_ > 0) return;
        bisZurUhr_ = schritt_;
        Pruefe();
    }

    // A line shown gets its last count and its line break, so that what follows (a message, the
    // prompt) starts on a line of its own. Nothing when no line was shown; later calls do nothing.
    void Ende();

    // The line as it is written for erreicht of gesamt, without the carriage return: numbers with
    // a blank between groups of three digits, the share in whole percent, rounded down.
    static std::string Zeile(const std::string& was, const std::string& einheit, std::int64_t erreicht,
                             std::int64_t gesamt);

  private:
    void Pruefe();
    void Schreibe();

    std::string was_, einheit_;
    std::int64_t gesamt_ = 0, erreicht_ = 0;
    bool aktiv_ = false;     // fd is a terminal and the caller allows the line
    bool gezeigt_ = false;   // a line stands on the terminal, without its line break
    std::int64_t schritt_ = 1, bisZurUhr_ = 1;
    int fd_ = 2;
    std::size_t laenge_ = 0;   // of the line last written, to blank out what a shorter one leaves
    std::chrono::steady_clock::time_point anfang_, naechste_;
};

}  // namespace basis
