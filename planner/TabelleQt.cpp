#include "TabelleQt.h"

#include "Plan.h"
#include "Standbild.h"
#include "Tabelle.h"
#include "Vorlage.h"

namespace planer {

void SetzeQtTeile() { QtTeile = TQtTeile{LiesPlan, ZuletztDatei, VorlagePruefen, SchreibeVorlage, ZeichneStandbild}; }

}  // namespace planer
