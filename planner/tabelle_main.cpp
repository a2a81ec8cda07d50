// analemma-tabelle: the measurement table on the command line (see --hilfe).
#include "Standbild.h"
#include "Tabelle.h"

int main(int argc, char** argv) {
    planer::StandbildProc = planer::ZeichneStandbild;
    return planer::TabelleAusfuehren(argc, argv);
}
