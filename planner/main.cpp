// analemma: plans the recording of a solar analemma inside a room.
#include "FensterGraf.h"
#include "Messung.h"

int main(int argc, char** argv) {
    ErzeugeAnwendung(argc, argv);
    Programmstart();
    PlanerStart();
    return Ereignisschleife();
}
