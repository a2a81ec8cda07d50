#include "planner/Messung.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <stdexcept>

#include "graphics/Bilder.h"
#include "graphics/Eingabe.h"
#include "graphics/FensterGraf.h"
#include "graphics/Grafik.h"
#include "graphics/InitGrafik.h"
#include "outputs/Zimmerbild.h"
#include "planner/Ablage.h"
#include "planner/Dialog.h"
#include "planner/Meldung.h"
#include "planner/Zustand.h"
#include "room/Anordnung.h"

namespace planer {

using namespace grafik;
using namespace raum;
using namespace ausgaben;

std::int32_t Taste = 0;

namespace {
constexpr std::int32_t Esc = 27;
constexpr std::int32_t TasteE = 'e';
constexpr std::int32_t TasteP = 'p';
constexpr std::int32_t TasteS = 's';
constexpr std::int32_t TastePlus = '+';
constexpr std::int32_t TasteMinus = '-';
constexpr std::int32_t TasteV = 'v';
constexpr std::int32_t TasteL = 'l';
constexpr auto Schrittpause = std::chrono::milliseconds(100);   // between two days
constexpr std::int32_t Meldungsdauer = 4;                        // seconds a message stands

std::chrono::steady_clock::time_point NaechsterSchritt;

bool Befehlstaste(std::int32_t taste) {
    return taste == Esc || taste == TasteE || taste == TasteP || taste == TasteS || taste == TastePlus ||
           taste == TasteMinus || taste == TasteV || taste == TasteL;
}

// Keys typed faster than the series steps (a burst of key presses, or a finger resting on the
// keyboard) must not queue up steps for the time after the keys stop: when a step key is taken,
// the other step keys waiting are dropped; the command keys keep their places.
void VerwirfWartendeSchrittasten() {
    std::string& puffer = Tastenpuffer;
    puffer.erase(std::remove_if(puffer.begin(), puffer.end(),
                                [](char c) { return !Befehlstaste(static_cast<unsigned char>(c)); }),
                 puffer.end());
}

// The input dialogue. A failure inside it leaves no way forward (the next tick would start it
// again and fail again; after Esc, Abgebrochen would stay set and every tick return at once), so
// it ends the program after one message.
void Eingabe() {
    try {
        EingabeProc();
    } catch (const std::exception& fehler) {
        ProgrammEnde(fehler);
    }
}

// The prompts of the reveal and the overhang, which end the same way when they fail; the ticks
// that arrive meanwhile wait, as during a new input.
void Schatten() {
    Abgebrochen = true;
    try {
        SchattenEingabe();
    } catch (const std::exception& fehler) {
        ProgrammEnde(fehler);
    }
    Abgebrochen = false;
}

}  // namespace

void SchrittZeichnen() {
    NaechsterMesstag(Szene, Reihe);
    ZeichneTag(Szene, Bild, Reihe.Tag);
    InfoTafel(Bild.Tafel, Antworten, Anordnung.AufsFenster, Reihe.Tag, Laufart());
}

void PauseAn() { Pause = true; }
void PauseAus() { Pause = false; }

std::string Bildname(std::int32_t nummer) {
    // Two digits as long as they suffice, then as many as the number needs: 01 ... 99, 100, 101.
    const std::string ziffern = std::to_string(nummer);
    return Bildstamm + (ziffern.size() < 2 ? "0" + ziffern : ziffern) + ".bmp";
}

std::int32_t HoechsteBildnummer(const std::string& ordner) {
    std::int32_t hoechste = 0;
    std::error_code fehler;
    for (const auto& eintrag : std::filesystem::directory_iterator(ordner, fehler)) {
        const std::string name = eintrag.path().filename().string();
        if (name.size() <= Bildstamm.size() + 4 || name.compare(0, Bildstamm.size(), Bildstamm) != 0 ||
            name.compare(name.size() - 4, 4, ".bmp") != 0)
            continue;
        const std::string ziffern = name.substr(Bildstamm.size(), name.size() - Bildstamm.size() - 4);
        if (ziffern.find_first_not_of("0123456789") != std::string::npos) continue;
        const std::string wert = ziffern.substr(std::min(ziffern.find_first_not_of('0'), ziffern.size()));
        if (wert.size() > 9) continue;   // beyond any count of pictures saved by hand
        hoechste = std::max(hoechste, wert.empty() ? 0 : std::stoi(wert));
    }
    return hoechste;
}

std::string SpeichereNaechstesBild() {
    std::int32_t nummer = std::max(Bildnummer, HoechsteBildnummer(Bildordner()));
    for (int versuch = 0; versuch < 1000; ++versuch) {
        ++nummer;
        const std::string datei = Bildpfad(Bildname(nummer));
        if (SpeichereNeuesBild(datei, 0, 0, MaxX(), MaxY())) {
            Bildnummer = nummer;
            return datei;
        }
    }
    throw std::runtime_error("Das Bild kann nicht gespeichert werden: alle Nummern nach " + std::to_string(nummer - 1000) +
                             " sind schon vergeben.");
}

void PlanerStart() {
    VoreinstellungFertig = false;
    ErzeugeGrundfenster();
    ErzeugeEingabeDialog();
    InitGrafik(false, false, "Courier", 10, 0);
    EingabeProc = ParameterEingabe;
    SchrittProc = Messschritt;
}

// Rests until the next thing to do: the end of a timed message, a key, and unless the step waits
// for a key, the time of the next day. No timer runs meanwhile. A key typed while the step ran
// (a burst of "+", say) has arrived already: the step for it comes at the pace of the days.
void Ruhe(bool aufTaste) {
    auto bis = MeldungEndet();
    if (!aufTaste || TasteGedrueckt()) bis = std::min(bis, NaechsterSchritt);
    if (bis == std::chrono::steady_clock::time_point::max()) RuheBisTaste();
    else RuheBis(bis);
}

void Messschritt() {
    if (!EingabeFertig) Eingabe();
    // A call while a prompt is open (its own event loop) has nothing to do until the prompt ends.
    if (Abgebrochen || !EingabeFertig) {
        RuheBisTaste();
        return;
    }
    PruefeMeldung();
    if (std::chrono::steady_clock::now() < NaechsterSchritt) {
        Ruhe(false);
        return;
    }
    if (TasteGedrueckt() && Pause) {
        PauseAus();
        Taste = LiesTaste();   // ends the pause and is not acted on
        ZeigeModus(Bild.Tafel, Laufart());
    }
    if (Pause || (Einzelschritt && !TasteGedrueckt())) {
        Ruhe(true);
        return;
    }
    Taste = LiesTaste();
    if (Taste != 0 && !Befehlstaste(Taste)) VerwirfWartendeSchrittasten();
    switch (Taste) {
        case Esc:
            Abgebrochen = true;
            Eingabe();   // the whole dialogue runs inside this tick
            break;
        case TasteE:
            Einzelschritt = !Einzelschritt;
            break;
        case TasteP:
            PauseAn();
            break;
        case TasteS:
            ZeigeMeldung("Bild gespeichert: " + SpeichereNaechstesBild(), Meldungsdauer);
            break;
        // These three draw the picture anew and no new day: the room and the days so far at the
        // new focal length, the new arrangement's room with its series at the start, the days so
        // far under the new shade.
        case TastePlus:
        case TasteMinus:
            AendereBrennweite(Taste == TastePlus);
            break;
        case TasteV:
            UebernimmVorschlag();
            break;
        case TasteL:
            Schatten();
            break;
        default:
            break;
    }
    const bool neuerTag = Taste != TastePlus && Taste != TasteMinus && Taste != TasteV && Taste != TasteL;
    if (neuerTag && ImKalender(Reihe.JD + Anordnung.Intervall)) {
        SchrittZeichnen();
    } else if (neuerTag) {
        ZeigeMeldung("Das Ende des Kalenders ist erreicht: der Planer rechnet in den Jahren -4712 bis 9999.");
        ZeigeModus(Bild.Tafel, Laufart());
    }
    // The next day at the pace of the days, counted from now, when the drawing is done; after a
    // new picture in single-step mode only on a key.
    NaechsterSchritt = std::chrono::steady_clock::now() + Schrittpause;
    Ruhe(neuerTag ? false : Einzelschritt);
}

}  // namespace planer
