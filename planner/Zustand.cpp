#include "planner/Zustand.h"

#include <stdexcept>

#include "basis/Plattform.h"

namespace planer {

using namespace raum;
using namespace ausgaben;

TPlaner& Planer() {
    auto* planer = dynamic_cast<TPlaner*>(grafik::Kontext().Modul.get());
    if (!planer) throw std::runtime_error("Das Hauptfenster hat keinen Planer.");
    return *planer;
}

void Voreinstellung(TPlaner& p) {
    // A Linux program has no extension: only a real one is removed from the name.
    p.Bildstamm = basis::NameOhneEndung(basis::ProgrammPfad());
    p.VoreinstellungFertig = true;
    p.Bildnummer = 0;
    p.Antworten = StandardAntworten();
    p.ErsterLauf = true;
}

TLaufart Laufart(const TPlaner& p) {
    return p.Pause ? TLaufart::Pause : p.Einzelschritt ? TLaufart::Einzelschritt : TLaufart::Dauerlauf;
}

}  // namespace planer
