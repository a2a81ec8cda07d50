/*
 * Lays a timed text over a lasting one; the timed one gives way only when PruefeMeldung is called
 * after its end.
 */
#include "planner/Meldung.h"

#include <chrono>

#include "graphics/Grafik.h"
#include "outputs/Zimmerbild.h"

namespace planer {

using namespace ausgaben;

namespace {

void SchreibeMeldung(TPlaner& p) {
    const TMeldezeile& m = p.Meldung;
    SchreibeMeldungszeile(grafik::Kontext(), p.Bild.Tafel, m.Laeuft ? m.Text : m.Dauermeldung);
}

}  // namespace

void ZeigeMeldung(TPlaner& p, const std::string& text, std::int32_t sekunden) {
    TMeldezeile& m = p.Meldung;
    if (sekunden > 0) {
        // Dauermeldung stays untouched, so it can return later; a second timed message replaces
        // the first and restarts the time.
        m.Text = text;
        m.Laeuft = true;
        m.Bis = std::chrono::steady_clock::now() + std::chrono::seconds(sekunden);
    } else {
        // A negative sekunden also lands here; a running timed message is cut short.
        m.Dauermeldung = text;
        m.Laeuft = false;
    }
    SchreibeMeldung(p);
}

void PruefeMeldung(TPlaner& p) {
    TMeldezeile& m = p.Meldung;
    if (m.Laeuft && std::chrono::steady_clock::now() >= m.Bis) {
        m.Laeuft = false;
        SchreibeMeldung(p);
    }
}

std::chrono::steady_clock::time_point MeldungEndet(const TPlaner& p) {
    // Bis keeps its old value after expiry, so Laeuft decides.
    return p.Meldung.Laeuft ? p.Meldung.Bis : std::chrono::steady_clock::time_point::max();
}

void NeuesBildMitMeldung(TPlaner& p, const std::string& dauermeldung) {
    // Changes state only; unlike ZeigeMeldung, it draws nothing.
    p.Meldung.Dauermeldung = dauermeldung;
    p.Meldung.Laeuft = false;
}

}  // namespace planer
