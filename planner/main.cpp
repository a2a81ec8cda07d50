// analemma: plans the recording of a solar analemma inside a room.
#include "FensterGraf.h"
#include "Messung.h"

int main(int argc, char** argv) {
    grafik::ErzeugeAnwendung(argc, argv);
    grafik::Programmstart();
    planer::PlanerStart();
    return grafik::Ereignisschleife();
}
