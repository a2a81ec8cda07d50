/*
 * Counts arrive through Stand, whose countdown lets only every schritt_-th call through to Pruefe.
 * Pruefe compares the steady clock with naechste_ and, when a line is due, has Schreibe rewrite it
 * from the stored counts. Schreibe sets gezeigt_, on which Ende, also run by the destructor,
 * decides whether a last line and its line break are needed.
 */
#include "basis/Fortschritt.h"

#include <cerrno>
#include <limits>
#include <unistd.h>

namespace basis {

namespace {

// Writes the whole text to fd as far as it goes; a terminal that fails is not the run's concern.
void Ausgeben(int fd, const std::string& text) {
    std::size_t geschrieben = 0;
    while (geschrieben < text.size()) {
        const ssize_t n = ::write(fd, text.data() + geschrieben, text.size() - geschrieben);
        if (n > 0) geschrieben += static_cast<std::size_t>(n);
        else if (n < 0 && errno == EINTR) continue;
        else return;
    }
}

// A number with a blank between groups of three digits: 3400000 gives "3 400 000".
std::string Zahl(std::int64_t zahl) {
    const std::string ziffern = std::to_string(zahl < 0 ? -zahl : zahl);
    std::string text;
    for (std::size_t i = 0; i < ziffern.size(); ++i) {
        // The digits still to come decide: 3400000 gets its blanks where 6 and 3 remain.
        if (i > 0 && (ziffern.size() - i) % 3 == 0) text += ' ';
        text += ziffern[i];
    }
    return zahl < 0 ? "-" + text : text;
}

constexpr auto Abstand = std::chrono::milliseconds(250);   // between two lines

}  // namespace

TFortschritt::TFortschritt(std::string was, std::string einheit, std::int64_t gesamt, bool erlaubt,
                           std::int64_t schritt, int fd, long double warten)
    : was_(std::move(was)), einheit_(std::move(einheit)), gesamt_(gesamt), aktiv_(erlaubt && ::isatty(fd) == 1),
      schritt_(schritt < 1 ? 1 : schritt), bisZurUhr_(schritt_), fd_(fd), anfang_(std::chrono::steady_clock::now()) {
    naechste_ = anfang_ + std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<long double>(warten));
    // Without a terminal the clock is never looked at.
    if (!aktiv_) bisZurUhr_ = schritt_ = std::numeric_limits<std::int64_t>::max();
}

TFortschritt::~TFortschritt() { Ende(); }

std::string TFortschritt::Zeile(const std::string& was, const std::string& einheit, std::int64_t erreicht,
                                std::int64_t gesamt) {
    std::string text = was + ": " + Zahl(erreicht);
    if (gesamt > 0) {
        // The bounds are tested first, which keeps the share within 0 to 100; 2008 of 2009 gives
        // 200800 / 2009 = 99.
        const std::int64_t anteil = erreicht >= gesamt ? 100 : erreicht <= 0 ? 0 : erreicht * 100 / gesamt;
        text += " von " + Zahl(gesamt) + " " + einheit + " (" + std::to_string(anteil) + " %)";
    } else {
        text += " " + einheit;
    }
    return text;
}

void TFortschritt::Pruefe() {
    if (!aktiv_) return;
    const auto jetzt = std::chrono::steady_clock::now();
    if (jetzt < naechste_) return;
    // Counted from now, not from the missed time, so a long gap brings no burst of lines.
    naechste_ = jetzt + Abstand;
    Schreibe();
}

void TFortschritt::Schreibe() {
    std::string zeile = Zeile(was_, einheit_, erreicht_, gesamt_);
    // Measured before padding: 31 characters after 36 get 5 blanks, yet 31 is remembered.
    const std::size_t laenge = zeile.size();
    if (laenge < laenge_) zeile.append(laenge_ - laenge, ' ');
    laenge_ = laenge;
    Ausgeben(fd_, "\r" + zeile);
    gezeigt_ = true;
}

void TFortschritt::Ende() {
    if (!gezeigt_) return;
    // Skips the clock, since the countdown or the interval may have held back the last count.
    Schreibe();
    Ausgeben(fd_, "\n");
    gezeigt_ = false;
    aktiv_ = false;
    bisZurUhr_ = schritt_ = std::numeric_limits<std::int64_t>::max();
}

}  // namespace basis
