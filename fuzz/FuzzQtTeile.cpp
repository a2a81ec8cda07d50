/*
 * Fills four entries of planer::QtTeile with the planner's own functions, so calls made through
 * those entries reach them.
 */
#include "FuzzQtTeile.h"

#include "Plan.h"
#include "Tabelle.h"
#include "Vorlage.h"

namespace fuzz {

void SetzePlanUndVorlage() {
    planer::QtTeile.LiesPlan = planer::LiesPlan;
    planer::QtTeile.ZuletztDatei = planer::ZuletztDatei;
    planer::QtTeile.VorlagePruefen = planer::VorlagePruefen;
    planer::QtTeile.SchreibeVorlage = planer::SchreibeVorlage;
}

}  // namespace fuzz
