// analemma-tabelle: the measurement table on the command line (see --hilfe). The table, the
// calendar and the proposals need nothing of Qt, and this program does not load its libraries;
// a command line that asks for the picture, the template or a plan file is handed whole to
// analemma-tabelle-qt, the same tool with Qt's parts.
#include "Tabelle.h"

int main(int argc, char** argv) {
    if (planer::BrauchtQt(argc, argv)) return planer::StarteMitQt(argv);
    return planer::TabelleAusfuehren(argc, argv);
}
