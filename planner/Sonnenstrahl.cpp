#include "Sonnenstrahl.h"

#include "Parameter.h"
#include "Szene.h"

namespace planer {

using namespace geometrie;

TTreffer SonnenTreffer;
TMesstag Messtag;

namespace {

// What a computed day leaves in the parameter set and in SonnenTreffer.
void Merke(const TMesstag& tag) {
    Start = tag.Datum;
    Uhrzeit = tag.Uhrzeit;
    SonnenTreffer = (AufsFenster || !tag.Fenster.Innen) ? tag.Fenster : tag.Boden;
}

}  // namespace

void Sonnenpunkt(long double jd, long double& x, long double& y, bool& gefunden) {
    const TMesstag tag = BerechneMesstag(Messtag.Nummer, jd);
    Merke(tag);
    gefunden = tag.Gefunden;
    if (gefunden) {
        x = tag.FilmX;
        y = tag.FilmY;
    }
}

void NaechsterMesstag() {
    JD = JD + Intervall;
    BerechneMesstag(Messtag.Nummer + 1, JD, Messtag);
    Merke(Messtag);
}

}  // namespace planer
