/*
 * Points four of QtTeile's procedures at the linked-in functions, leaving Standbild as it was.
 */
#include "TabelleQt.h"

#include "Plan.h"
#include "Tabelle.h"
#include "Vorlage.h"

namespace planer {

void SetzePlanUndVorlage() {
    QtTeile.LiesPlan = LiesPlan;
    QtTeile.ZuletztDatei = ZuletztDatei;
    QtTeile.VorlagePruefen = VorlagePruefen;
    QtTeile.SchreibeVorlage = SchreibeVorlage;
}

}  // namespace planer
