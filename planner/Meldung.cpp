#include "planner/Meldung.h"

#include <chrono>

#include "outputs/Zimmerbild.h"
#include "planner/Zustand.h"

namespace planer {

using namespace ausgaben;

namespace {

std::string Meldungstext, Dauermeldung;
std::chrono::steady_clock::time_point MeldungBis;
bool MeldungLaeuft = false;

void SchreibeMeldung() { SchreibeMeldungszeile(Bild.Tafel, MeldungLaeuft ? Meldungstext : Dauermeldung); }

}  // namespace

void ZeigeMeldung(const std::string& text, std::int32_t sekunden) {
    if (sekunden > 0) {
        Meldungstext = text;
        MeldungLaeuft = true;
        MeldungBis = std::chrono::steady_clock::now() + std::chrono::seconds(sekunden);
    } else {
        Dauermeldung = text;
        MeldungLaeuft = false;
    }
    SchreibeMeldung();
}

void PruefeMeldung() {
    if (MeldungLaeuft && std::chrono::steady_clock::now() >= MeldungBis) {
        MeldungLaeuft = false;
        SchreibeMeldung();
    }
}

std::chrono::steady_clock::time_point MeldungEndet() {
    return MeldungLaeuft ? MeldungBis : std::chrono::steady_clock::time_point::max();
}

void NeuesBildMitMeldung(const std::string& dauermeldung) {
    Dauermeldung = dauermeldung;
    MeldungLaeuft = false;
}

}  // namespace planer
