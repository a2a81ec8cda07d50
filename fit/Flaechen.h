#pragma once
// The surfaces a measured spot can lie on, and how a person measures a spot there: two lengths
// along the surface, each one of the room's measures (right of the window's left edge, from the
// window wall into the room, above the floor or above the window's lower edge). One table holds
// every surface; the reading of the observation file, the fit's model and the picture's crosses
// all go through it, so that a new surface is a new row. Qt-free, no state.

#include <cstdint>
#include <string>

#include "geometry/Vektor.h"
#include "room/Anordnung.h"
#include "room/Messtag.h"
#include "room/Szene.h"

namespace einmessen {

using geometrie::TVektor;
using raum::TFlaeche;
using raum::TSzene;

// The projection mode of an arrangement, as the fit reads and models its observations: window
// mode (the pane), floor mode (the floor and the walls behind a mark) and mirror mode (the
// ceiling, the walls, the window wall and the floor that a mirror on the sill lights).
enum class TModus : std::uint8_t { Fenster, Boden, Spiegel };

// The mode of an arrangement (MitSpiegel, AufsFenster).
TModus ModusDer(const raum::TAnordnung& anordnung);
// Window or floor mode, as a caller that knows only these two says it.
inline TModus ModusDer(bool aufsFenster) { return aufsFenster ? TModus::Fenster : TModus::Boden; }

// The surface a mode's own two columns measure (Rechts_cm;Hoch_cm on the pane, Abstand_cm;Rechts_cm
// on the floor and, in mirror mode, on the ceiling).
TFlaeche EigeneFlaeche(TModus modus);

// The mode's name in a sentence: "Fenstermodus", "Bodenmodus", "Spiegelmodus".
const char* Modusname(TModus modus);

// A length a person measures in the room, metres, seen from inside facing the window wall.
enum class TMass : std::uint8_t {
    Rechts,                // right of the window's left edge, along the window wall
    Tief,                  // from the window wall into the room
    Hoch,                  // above the floor
    HochUeberUnterkante,   // above the window's lower edge
};

// One surface.
struct TFlaechenart {
    TFlaeche Flaeche;
    const char* Wort;      // as the table's column Flaeche writes it
    const char* Ort;       // where a spot lies, in a sentence: "auf dem Boden"
    TMass Mass[2];         // the two lengths measured on it, in the order of Wert1 and Wert2
    std::int32_t Achse;    // the room frame's axis across it (0 x, 1 y, 2 z): its plane is fixed there
};

// The surfaces of the room a spot can be measured on, in the order of TFlaeche without Keine.
// The pane (window mode), the floor, the left, right and back wall (floor mode), the ceiling and
// the window wall (mirror mode).
const TFlaechenart& Flaechenart(TFlaeche flaeche);

// Whether a spot can be measured on the surface in the mode: the pane in window mode; the floor
// and the three walls the light through the mark can reach in floor mode; in mirror mode every
// face of the room but the pane, through which the mirror's light leaves.
bool MessbarImModus(TFlaeche flaeche, TModus modus);

// The surface of a table word (Boden, Wand_links, Wand_rechts, Rueckwand, Scheibe, Decke,
// Fensterwand); false for any other text.
bool FlaecheAusWort(const std::string& wort, TFlaeche& flaeche);

// The length mass of the room point punkt in the scene (metres), and its derivative with respect
// to the point: a unit vector along one of the room frame's axes, with its sign.
long double Laenge(const TSzene& szene, TMass mass, const TVektor& punkt);
TVektor LaengeNachPunkt(TMass mass);

// Where the surface's plane lies in the scene: the coordinate along its Achse.
long double Ebenenlage(const TSzene& szene, TFlaeche flaeche);

// The room point of the two lengths measured on the surface, in its plane.
TVektor Raumpunkt(const TSzene& szene, TFlaeche flaeche, long double wert1, long double wert2);

// The range each of the surface's two lengths takes on it (metres), from its corners in the scene.
void Ausdehnung(const TSzene& szene, TFlaeche flaeche, long double& von1, long double& bis1, long double& von2,
                long double& bis2);

}  // namespace einmessen
