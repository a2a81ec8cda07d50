#include "planner/Zustand.h"

#include "basis/Plattform.h"

namespace planer {

using namespace raum;
using namespace ausgaben;

TAntworten Antworten;
TAnordnung Anordnung;
TSzene Szene;
TZimmerbild Bild;
TReihe Reihe;

std::string Bildstamm;
std::int32_t Bildnummer = 0;
bool VoreinstellungFertig = false;
bool ErsterLauf = true;
bool Abgebrochen = false;
bool Pause = false;
bool Einzelschritt = true;

void Voreinstellung() {
    // A Linux program has no extension: only a real one is removed from the name.
    Bildstamm = basis::NameOhneEndung(basis::ProgrammPfad());
    VoreinstellungFertig = true;
    Bildnummer = 0;
    Antworten = StandardAntworten();
    ErsterLauf = true;
}

TLaufart Laufart() {
    return Pause ? TLaufart::Pause : Einzelschritt ? TLaufart::Einzelschritt : TLaufart::Dauerlauf;
}

}  // namespace planer
