// analemma-tabelle: the measurement table on the command line (see --hilfe).
#include "Tabelle.h"

int main(int argc, char** argv) { return planer::TabelleAusfuehren(argc, argv); }
