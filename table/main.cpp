// analemma-tabelle: the measurement table on the command line (see --hilfe).
#include "basis/Datei.h"
#include "table/Werkzeug.h"

int main(int argc, char** argv) {
    // Ended by a signal, the tool says so in one line; a file not yet finished is discarded, and
    // the line says so while there is one.
    basis::MeldeAbbruch("analemma-tabelle: Abgebrochen (Strg-C)", "analemma-tabelle: Abgebrochen (Signal TERM)",
                        "analemma-tabelle: Abgebrochen (das Terminal wurde geschlossen)",
                        "; eine nicht fertige Datei wurde verworfen");
    return tabelle::TabelleAusfuehren(argc, argv);
}
