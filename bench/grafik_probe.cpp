// Manual try of the framework under a real window system (not a test): shows an information page,
// asks a text, a character, a real and an integer through the input dialog, draws shapes, then
// writes every key code typed in the window at the text cursor. "s" saves grafik_probe.bmp in
// the current directory, Esc asks again, Ctrl+C ends.
//   grafik_probe [infodatei]
#include <string>

#include "graphics/Bilder.h"
#include "graphics/Eingabe.h"
#include "graphics/FensterGraf.h"
#include "graphics/Grafik.h"
#include "graphics/InitGrafik.h"
#include "graphics/Textseite.h"
#include "graphics/Welt.h"

using namespace basis;
using namespace grafik;


namespace {

std::string Infodatei;
std::string Text = "Analemma", RealText = "52,25", IntText = "2015";
char Zeichen = 'f';
bool Fertig = false, InEingabe = false;

void Eingabe() {
    if (!HauptfensterAktiv() || InEingabe) return;
    InEingabe = true;
    LoescheBild();
    StandardPalette();
    Infoseite(Infodatei, "Courier", "25. Februar 2015", Kontext().Schwarz);
    Schrift("Courier", 12, 1);
    EingabeFeld("Ein Text mit \xC4, \xD6, \xDC und \xDF:", Text);
    SchreibeZeile("Text: " + Text);
    EingabeZeichen("Projektion aufs Fenster oder auf den Boden (f/b):", Zeichen);
    SchreibeZeile(std::string("Zeichen: ") + Zeichen);
    long double wert = 0.0L;
    EingabeReal("Geografische Breite (Grad):", RealText, wert);
    SchreibeZeile("Real: " + RealText + " = " + std::to_string(static_cast<double>(wert)));
    std::int32_t zahl = 0;
    EingabeInteger("Jahr:", IntText, zahl);
    SchreibeZeile("Integer: " + IntText + " = " + std::to_string(zahl));

    Fuellfarbe(255, Kontext().Gelb, Kontext().Blau);
    Rechteck(100, MaxY() - 300, 200, 100);
    Fuellfarbe(128, Kontext().Rot, Kontext().Rot);
    Ellipse(500, MaxY() - 250, 60, 40);
    Stiftbreite(3);
    Linie(700, MaxY() - 300, 900, MaxY() - 200, Kontext().Gruen);
    Stiftbreite(1);
    Bildbereich(0, MaxX(), MaxY(), MaxY() - 100);
    Weltfenster(0.0L, 1.0L, 0.0L, 1.0L);
    BewegeZu(PixelX(0.0L), PixelY(0.0L));
    for (int i = 1; i <= 100; ++i) LinieZu(PixelX(i / 100.0L), PixelY((i % 10) / 10.0L), Kontext().Magenta);
    TextAusrichtung(1, 1);
    TextHintergrund(Kontext().Hellgrau);
    TextAus(MaxX() / 2, MaxY() - 400, "Tasten: s speichert, Esc fragt neu, Strg-C endet", Kontext().Schwarz);
    TextAusrichtung(0, 0);
    TextHintergrund(Kontext().Weiss);
    SchreibeZeile("Tastencodes:");
    Fertig = true;
    InEingabe = false;
}

void Schritt() {
    if (!Fertig) {
        Eingabe();
        return;
    }
    if (InEingabe) return;
    const std::int32_t taste = LiesTaste();
    if (taste == 0) return;
    Kontext().Statustext = "Taste " + std::to_string(taste);
    if (taste == 's') SpeichereBild("grafik_probe.bmp", 0, 0, MaxX(), MaxY());
    if (taste == 27) {
        Fertig = false;
        return;
    }
    Schreibe(std::to_string(taste) + " ");
}

}  // namespace

int main(int argc, char** argv) {
    ErzeugeAnwendung(argc, argv);
    Programmstart();
    ErzeugeGrundfenster();
    Infodatei = argc > 1 ? argv[1] : Kontext().Programmname + ".txt";
    ErzeugeEingabeDialog();
    InitGrafik(false, false, "Courier", 10, 0);
    Kontext().EingabeProc = Eingabe;
    Kontext().SchrittProc = Schritt;
    return Ereignisschleife();
}

