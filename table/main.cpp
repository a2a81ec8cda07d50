// analemma-tabelle: the measurement table on the command line (see --hilfe).
#include "Datei.h"
#include "Werkzeug.h"

int main(int argc, char** argv) {
    // Ended by a signal, the tool says so in one line; a file not yet finished is discarded.
    basis::MeldeAbbruch("analemma-tabelle: Abgebrochen (Strg-C); eine nicht fertige Datei wurde verworfen.\n",
                        "analemma-tabelle: Abgebrochen (Signal TERM); eine nicht fertige Datei wurde verworfen.\n",
                        "analemma-tabelle: Abgebrochen (das Terminal wurde geschlossen).\n");
    return planer::TabelleAusfuehren(argc, argv);
}
