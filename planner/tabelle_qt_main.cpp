// analemma-tabelle-qt: analemma-tabelle with its parts that need Qt (the picture, the template, the
// plan files); analemma-tabelle starts it for the command lines that ask for them.
#include "Standbild.h"
#include "Tabelle.h"
#include "TabelleQt.h"

int main(int argc, char** argv) {
    planer::SetzePlanUndVorlage();
    planer::QtTeile.Standbild = planer::ZeichneStandbild;
    return planer::TabelleAusfuehren(argc, argv);
}
