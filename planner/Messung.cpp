#include "planner/Messung.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <stdexcept>

#include "basis/Text.h"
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

bool Befehlstaste(std::int32_t taste) {
    return taste == Esc || taste == TasteE || taste == TasteP || taste == TasteS || taste == TastePlus ||
           taste == TasteMinus || taste == TasteV || taste == TasteL;
}

// Keys typed faster than the series steps (a burst of key presses, or a finger resting on the
// keyboard) must not queue up steps for the time after the keys stop: when a step key is taken,
// the other step keys waiting are dropped; the command keys keep their places.
void VerwirfWartendeSchrittasten() {
    std::string& puffer = Kontext().Tastenpuffer;
    puffer.erase(std::remove_if(puffer.begin(), puffer.end(),
                                [](char c) { return !Befehlstaste(static_cast<unsigned char>(c)); }),
                 puffer.end());
}

// The input dialogue. A failure inside it leaves no way forward (the next tick would start it
// again and fail again; after Esc, Abgebrochen would stay set and every tick return at once), so
// it ends the program after one message.
void Eingabe() {
    try {
        Kontext().EingabeProc();
    } catch (const std::exception& fehler) {
        ProgrammEnde(fehler);
    }
}

// The prompts of what stands before the window, which end the same way when they fail; the ticks
// that arrive meanwhile wait, as during a new input.
void Schatten(TPlaner& p) {
    p.Abgebrochen = true;
    try {
        SchattenEingabe(p);
    } catch (const std::exception& fehler) {
        ProgrammEnde(fehler);
    }
    p.Abgebrochen = false;
}

// Rests until the next thing to do: the end of a timed message, a key, and unless the step waits
// for a key, the time of the next day. No timer runs meanwhile. A key typed while the step ran
// (a burst of "+", say) has arrived already: the step for it comes at the pace of the days.
void Ruhe(const TPlaner& p, bool aufTaste) {
    auto bis = MeldungEndet(p);
    if (!aufTaste || TasteGedrueckt()) bis = std::min(bis, p.NaechsterSchritt);
    if (bis == std::chrono::steady_clock::time_point::max()) RuheBisTaste();
    else RuheBis(bis);
}

// What a key read in the step does besides the day it may draw.
void Befehl(TPlaner& p, std::int32_t taste) {
    switch (taste) {
        case Esc:
            p.Abgebrochen = true;
            Eingabe();   // the whole dialogue runs inside this tick
            break;
        case TasteE:
            p.Einzelschritt = !p.Einzelschritt;
            break;
        case TasteP:
            PauseAn(p);
            break;
        case TasteS:
            ZeigeMeldung(p, "Bild gespeichert: " + SpeichereNaechstesBild(p), Meldungsdauer);
            break;
        // These three draw the picture anew and no new day: the room and the days so far at the
        // new focal length, the new arrangement's room with its series at the start, the days so
        // far under the new shade.
        case TastePlus:
        case TasteMinus:
            AendereBrennweite(p, taste == TastePlus);
            break;
        case TasteV:
            UebernimmVorschlag(p);
            break;
        case TasteL:
            Schatten(p);
            break;
        default:
            break;
    }
}

}  // namespace

void SchrittZeichnen(TPlaner& p) {
    TZeichenkontext& k = Kontext();
    NaechsterMesstag(p.Szene, p.Reihe);
    ZeichneTag(k, p.Szene, p.Bild, p.Reihe.Tag);
    InfoTafel(k, p.Bild.Tafel, p.Anordnung, p.Reihe.Tag, Laufart(p));
}

void PauseAn(TPlaner& p) { p.Pause = true; }
void PauseAus(TPlaner& p) { p.Pause = false; }

std::string Bildname(const std::string& stamm, std::int32_t nummer) {
    // Two digits as long as they suffice, then as many as the number needs: 01 ... 99, 100, 101.
    const std::string ziffern = std::to_string(nummer);
    return stamm + (ziffern.size() < 2 ? "0" + ziffern : ziffern) + ".bmp";
}

std::int32_t HoechsteBildnummer(const std::string& stamm, const std::string& ordner) {
    std::int32_t hoechste = 0;
    std::error_code fehler;
    for (const auto& eintrag : std::filesystem::directory_iterator(ordner, fehler)) {
        const std::string name = eintrag.path().filename().string();
        if (name.size() <= stamm.size() + 4 || name.compare(0, stamm.size(), stamm) != 0 ||
            name.compare(name.size() - 4, 4, ".bmp") != 0)
            continue;
        const std::string ziffern = name.substr(stamm.size(), name.size() - stamm.size() - 4);
        if (ziffern.find_first_not_of("0123456789") != std::string::npos) continue;
        const std::string wert = ziffern.substr(std::min(ziffern.find_first_not_of('0'), ziffern.size()));
        if (wert.size() > 9) continue;   // beyond any count of pictures saved by hand
        hoechste = std::max(hoechste, wert.empty() ? 0 : std::stoi(wert));
    }
    return hoechste;
}

std::string SpeichereNaechstesBild(TPlaner& p) {
    const bool vomMenue = p.Start.VomMenue;
    std::int32_t nummer = std::max(p.Bildnummer, HoechsteBildnummer(p.Bildstamm, Bildordner(vomMenue)));
    for (int versuch = 0; versuch < 1000; ++versuch) {
        ++nummer;
        const std::string datei = Bildpfad(vomMenue, Bildname(p.Bildstamm, nummer));
        if (SpeichereNeuesBild(datei, 0, 0, MaxX(), MaxY())) {
            p.Bildnummer = nummer;
            return datei;
        }
    }
    throw std::runtime_error("Das Bild kann nicht gespeichert werden: alle Nummern nach " + std::to_string(nummer - 1000) +
                             " sind schon vergeben.");
}

std::string Signalmeldung(int signal, const std::string& merkgrund) {
    const std::string was = signal == SIGINT    ? "Strg-C"
                            : signal == SIGTERM ? "Signal TERM"
                            : signal == SIGHUP  ? "das Terminal wurde geschlossen"
                                                : "Signal " + std::to_string(signal);
    const std::string zeile = "analemma: Abgebrochen (" + was + ")";
    return merkgrund.empty() ? zeile + "; die angenommenen Antworten sind gemerkt." : zeile + ". " + merkgrund;
}

void BeendeNachSignal(TPlaner& p, int signal) {
    std::fprintf(stderr, "%s\n", basis::Utf8AusLatin1(Signalmeldung(signal, p.Merkgrund)).c_str());
    grafik::EndeDurchSignal(signal);
}

void PlanerStart(const TStart& start) {
    ErzeugeGrundfenster();
    ErzeugeEingabeDialog();
    InitGrafik(false, false, "Courier", 10, 0);
    TZeichenkontext& k = Kontext();
    k.Modul = std::make_unique<TPlaner>(start);
    k.EingabeProc = [] { ParameterEingabe(Planer()); };
    k.SchrittProc = [] { Messschritt(); };
    k.SignalProc = [](int signal) { BeendeNachSignal(Planer(), signal); };
}

void Messschritt() { Messschritt(Planer()); }

void Messschritt(TPlaner& p) {
    TZeichenkontext& k = Kontext();
    if (!k.EingabeFertig) Eingabe();
    // A call while a prompt is open (its own event loop) has nothing to do until the prompt ends.
    if (p.Abgebrochen || !k.EingabeFertig) {
        RuheBisTaste();
        return;
    }
    PruefeMeldung(p);
    if (std::chrono::steady_clock::now() < p.NaechsterSchritt) {
        Ruhe(p, false);
        return;
    }
    if (TasteGedrueckt() && p.Pause) {
        PauseAus(p);
        p.Taste = LiesTaste();   // ends the pause and is not acted on
        ZeigeModus(k, p.Bild.Tafel, Laufart(p));
    }
    if (p.Pause || (p.Einzelschritt && !TasteGedrueckt())) {
        Ruhe(p, true);
        return;
    }
    p.Taste = LiesTaste();
    if (p.Taste != 0 && !Befehlstaste(p.Taste)) VerwirfWartendeSchrittasten();
    Befehl(p, p.Taste);
    const bool neuerTag = p.Taste != TastePlus && p.Taste != TasteMinus && p.Taste != TasteV && p.Taste != TasteL;
    if (neuerTag && ImKalender(p.Reihe.JD + p.Anordnung.Intervall)) {
        SchrittZeichnen(p);
    } else if (neuerTag) {
        ZeigeMeldung(p, "Das Ende des Kalenders ist erreicht: der Planer rechnet in den Jahren -4712 bis 9999.");
        ZeigeModus(k, p.Bild.Tafel, Laufart(p));
    }
    // The next day at the pace of the days, counted from now, when the drawing is done; after a
    // new picture in single-step mode only on a key.
    p.NaechsterSchritt = std::chrono::steady_clock::now() + Schrittpause;
    Ruhe(p, neuerTag ? false : p.Einzelschritt);
}

}  // namespace planer
