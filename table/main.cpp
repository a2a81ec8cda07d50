// analemma-tabelle: the measurement table on the command line (see --hilfe).
#include "Werkzeug.h"

int main(int argc, char** argv) { return planer::TabelleAusfuehren(argc, argv); }
