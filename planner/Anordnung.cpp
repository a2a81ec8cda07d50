#include "Anordnung.h"

#include <cmath>

#include "Numerik.h"
#include "Parameter.h"

namespace planer {

using namespace basis;

std::string NimmWert(TWert frage, long double zahl) {
    switch (frage) {
        case TWert::GeoBreite:
            GeoBreite = GradZuBogen(zahl);
            SinGeoBreite = std::sin(GeoBreite);
            CosGeoBreite = std::cos(GeoBreite);
            break;
        case TWert::GeoLaenge: GeoLaenge = GradZuBogen(zahl); break;
        case TWert::ZimmerBreite: ZimmerBreite = zahl; break;
        case TWert::ZimmerHoehe: ZimmerHoehe = zahl; break;
        case TWert::ZimmerTiefe: ZimmerTiefe = zahl; break;
        case TWert::Abweichung: Abweichung = GradZuBogen(zahl); break;
        case TWert::FensterBreite: FensterBreite = zahl; break;
        case TWert::FensterHoehe: FensterHoehe = zahl; break;
        case TWert::FensterLinks: FensterLinks = zahl; break;
        case TWert::FensterUnten: FensterUnten = zahl; break;
        case TWert::ZentrumAbstand: ZentrumAbstand = zahl; break;
        case TWert::ZentrumRechts:
            if (!AufsFenster && !(zahl > 0.0L && zahl < FensterBreite))
                return "liegt im Bodenmodus nicht zwischen 0 und der Fensterbreite (" + FensterBreiteText +
                       " m), beide ausgeschlossen";
            ZentrumRechts = zahl;
            break;
        case TWert::ZentrumHoehe:
            if (!AufsFenster && !(zahl > 0.0L)) return "muss im Bodenmodus gr\xF6\xDF" "er als 0 sein";
            ZentrumHoehe = zahl;
            break;
        case TWert::Uhrzeit: Uhrzeit = zahl; break;
        case TWert::Brennweite: Brennweite = zahl; break;
    }
    return "";
}

bool NimmProjektion(char antwort) {
    if (antwort != 'B' && antwort != 'F' && antwort != 'b' && antwort != 'f') return false;
    Projektion = antwort;
    AufsFenster = antwort == 'F' || antwort == 'f';
    if (!AufsFenster) ZentrumAbstand = 0.0L;   // the mark lies in the pane
    return true;
}

bool JaAntwort(char antwort) { return antwort == 'J' || antwort == 'j'; }

}  // namespace planer
