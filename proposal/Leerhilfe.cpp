#include "proposal/Leerhilfe.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "basis/Numerik.h"
#include "room/Format.h"
#include "room/Messreihe.h"

namespace vorschlag {

using namespace raum;

namespace {

// The most characters of a line of the band (1024 pixels wide).
constexpr std::size_t Bandzeichen = 100;

// How far a point lies outside an interval [0, laenge]: negative before it, positive beyond it,
// 0 within.
long double Ausserhalb(long double wert, long double anfang, long double ende) {
    if (wert < anfang) return wert - anfang;
    if (wert > ende) return wert - ende;
    return 0.0L;
}

// "0,42 m über und 0,1 m links neben ihr": where a point lies beside a rectangle, from its
// overshoots across (quer, negative left) and along (laengs, negative below or before).
std::string Lage(long double quer, long double laengs, const char* vor, const char* hinter, const char* ihr) {
    std::string text;
    if (laengs != 0.0L) text = Zahltext(std::fabs(laengs)) + " m " + (laengs > 0.0L ? hinter : vor);
    if (quer != 0.0L) {
        if (!text.empty()) text += " und ";
        text += Zahltext(std::fabs(quer)) + (quer < 0.0L ? " m links" : " m rechts");
    }
    return text + " " + ihr;
}

// On whole centimetres, as a person measures it.
long double Zentimeter(long double meter) { return std::round(meter * 100.0L) / 100.0L; }

// A clock value as --uhrzeit takes it: 13.30 gives "13.30", 6.15 "06.15".
std::string Optionsuhrzeit(long double uhrzeit) {
    std::string text = Uhrzeittext(uhrzeit);
    std::replace(text.begin(), text.end(), ':', '.');
    return text;
}

std::string Optionszahl(long double wert) {
    std::string text = DezimalKnapp(wert, 2);
    std::replace(text.begin(), text.end(), ',', '.');
    return text;
}

// The counts with their causes, in the order of TUrsachen.
struct TUrsache {
    std::int32_t Anzahl;
    std::string Satz;     // as the sentence continues "an 20 ..."
    const char* Band;     // as the band lists it, "20 ..."
    const char* Knapp;    // the same, shorter
};

std::vector<TUrsache> Liste(const TUrsachen& u, bool fenster) {
    // What lies in the shade: the window mode's point, the floor mode's mark, the mirror.
    const std::string was = u.Spiegel ? "liegt der Spiegel" : fenster ? "liegt der Punkt" : "liegt die Marke";
    const std::string laibung = was + " im Schatten der Laibung", seitenwand = was + " im Schatten einer Seitenwand",
                      vordach = was + " im Schatten des Vordachs", gegenueber = was + " im Schatten des Hauses gegen\xFC" "ber";
    const std::vector<TUrsache> alle = {
        {u.UnterHorizont, "steht die Sonne unter dem Horizont", "Sonne unter dem Horizont", "Horizont"},
        {u.HinterWand, "steht die Sonne hinter der Fensterwand", "Sonne hinter der Wand", "Fensterwand"},
        {u.Spiegel ? u.Daneben : 0, "sieht der Spiegel die Sonne nicht durch die Scheibe", "Sonne nicht durch die Scheibe",
         "neben der Scheibe"},
        {u.UnterSpiegel, "steht die Sonne unter der Ebene des Spiegels", "Sonne unter dem Spiegel", "Spiegelebene"},
        {u.Laibung, laibung, "Schatten der Laibung", "Laibung"},
        {u.Seitenwand, seitenwand, "Schatten der Seitenwand", "Seitenwand"},
        {u.Vordach, vordach, "Schatten des Vordachs", "Vordach"},
        {u.Gegenueber, gegenueber, "Schatten des Hauses gegen\xFC" "ber", "Haus gegen\xFC" "ber"},
        {u.Horizont, "steht die Sonne hinter dem Horizont in der Ferne", "Sonne hinter dem Horizont in der Ferne",
         "Horizont in der Ferne"},
        {u.Spiegel ? 0 : u.Daneben, fenster ? "f\xE4llt der Punkt neben die Scheibe" : "liegt die Marke neben der Scheibe",
         "neben der Scheibe", "neben der Scheibe"},
        {u.Hinaus, "f\xE4llt das Licht des Spiegels durch die Scheibe hinaus", "Licht durch die Scheibe hinaus", "hinaus"},
    };
    std::vector<TUrsache> liste;
    for (const TUrsache& ursache : alle)
        if (ursache.Anzahl > 0) liste.push_back(ursache);
    return liste;
}

std::string Tagezahl(std::int32_t n) { return n == 1 ? "einem" : std::to_string(n); }

// Every how many days of a series of anzahl the search takes, and how many days that are.
std::int32_t Suchdichte(std::int32_t anzahl) { return (std::max(anzahl, 1) + HoechstensSuchtage - 1) / HoechstensSuchtage; }
std::int32_t Suchtage(std::int32_t anzahl) { return (std::max(anzahl, 1) + Suchdichte(anzahl) - 1) / Suchdichte(anzahl); }


// Window mode: where the nearest of the days' points with the Sun lies beside the pane, on whole
// centimetres (quer across, laengs up).
void NaechsterPunkt(const TAnordnung& a, const std::vector<TMesstag>& tage, long double& quer, long double& laengs) {
    long double naechster = std::numeric_limits<long double>::infinity();
    for (const TMesstag& tag : tage) {
        if (!tag.SonneSichtbar || !tag.Gekreuzt) continue;
        const long double q = Ausserhalb(tag.Rechts, 0.0L, a.FensterBreite), l = Ausserhalb(tag.Hoch, 0.0L, a.FensterHoehe);
        if (std::hypot(q, l) < naechster) {
            naechster = std::hypot(q, l);
            quer = Zentimeter(q);
            laengs = Zentimeter(l);
        }
    }
}

// The first of the lines that fits the band.
std::string Passend(std::initializer_list<std::string> zeilen) {
    for (const std::string& zeile : zeilen)
        if (zeile.size() <= Bandzeichen) return zeile;
    return *(zeilen.end() - 1);
}

// The sentence of a series whose every day is shaded, anfang ("... liegt sie im Schatten") and what
// shades it, named nearest the pane first: "der Laibung." for one, "von Laibung und Vordach." for
// more; where that is more than the band's line holds, the one of most days alone (the nearer on a
// tie), and where even that is too long, none.
std::string Schattensatz(const std::string& anfang, const TUrsachen& u) {
    const std::pair<std::int32_t, TSchatten> alleSchatten[] = {
        {u.Laibung, TSchatten::Laibung}, {u.Seitenwand, TSchatten::Seitenwand}, {u.Vordach, TSchatten::Vordach},
        {u.Gegenueber, TSchatten::Gegenueber}, {u.Horizont, TSchatten::Horizont}};
    std::vector<TSchatten> welche;
    std::int32_t meist = 0;
    TSchatten meister = TSchatten::Keiner;
    for (const auto& [n, s] : alleSchatten) {
        if (n == 0) continue;
        welche.push_back(s);
        if (n > meist) meist = n, meister = s;
    }
    if (welche.empty()) return anfang + ".";
    std::string wovon = welche.size() == 1 ? SchattenGenitiv(welche[0]) : "von";
    for (std::size_t i = 0; welche.size() > 1 && i < welche.size(); ++i)
        wovon += std::string(i == 0 ? " " : i + 1 == welche.size() ? " und " : ", ") + Schattenname(welche[i]);
    return Passend({anfang + " " + wovon + ".", anfang + ", meist " + SchattenGenitiv(meister) + ".", anfang + "."});
}

// Mirror mode: why no day gets its spot, the first step on the light's way that no day passes,
// for the days of the first year (none of which has its dot) and their counts u.
std::string Spiegelgrund(const TSzene& szene, const std::vector<TMesstag>& tage, const TUrsachen& u) {
    const TAnordnung& a = szene.Anordnung;
    std::int32_t ueberHorizont = 0, vorn = 0, durch = 0, frei = 0, beschattet = 0, sichtbar = 0, markiert = 0;
    long double naechster = std::numeric_limits<long double>::infinity(), quer = 0.0L, laengs = 0.0L;
    for (const TMesstag& tag : tage) {
        const geometrie::TVektor& s = tag.SonnenLinie.Richtung;
        beschattet += tag.Schatten != TSchatten::Keiner;
        sichtbar += tag.SonneSichtbar;
        markiert += Markiert(tag);
        if (!(tag.Hoehe > 0.0L)) continue;
        ++ueberHorizont;
        if (!(s.x > 0.0L)) continue;
        ++vorn;
        if (!tag.Fenster.Innen) {
            // Where the line from the mirror to the Sun crosses the window wall beside the pane.
            const long double rechts = szene.FensterEcke[0].y - tag.Fenster.Punkt.y;
            const long double hoch = tag.Fenster.Punkt.z - szene.FensterEcke[1].z;
            const long double q = Ausserhalb(rechts, 0.0L, a.FensterBreite), l = Ausserhalb(hoch, 0.0L, a.FensterHoehe);
            if (std::hypot(q, l) < naechster) {
                naechster = std::hypot(q, l);
                quer = Zentimeter(q);
                laengs = Zentimeter(l);
            }
            continue;
        }
        ++durch;
        frei += tag.MitLicht;
    }
    const std::string uhr = Uhrzeittext(a.Uhrzeit) + " MEZ";
    const std::string punkt = "Kein Lichtfleck im Zimmer: ";
    const std::string alle = "an allen " + std::to_string(u.Tage) + " Tagen";
    if (ueberHorizont == 0) return punkt + "um " + uhr + " steht die Sonne " + alle + " unter dem Horizont.";
    if (sichtbar == 0 && beschattet > 0) return Schattensatz(punkt + alle + " liegt der Spiegel im Schatten", u);
    if (vorn == 0) return punkt + "um " + uhr + " steht die Sonne " + alle + " hinter der Fensterwand.";
    if (durch == 0) {
        // "0,59 m darunter und 0,12 m links": beside the pane, from its edges.
        std::string lage;
        if (laengs != 0.0L) lage = Zahltext(std::fabs(laengs)) + (laengs > 0.0L ? " m dar\xFC" "ber" : " m darunter");
        if (quer != 0.0L)
            lage += (lage.empty() ? "" : " und ") + Zahltext(std::fabs(quer)) + (quer < 0.0L ? " m links" : " m rechts");
        return "Der Spiegel sieht die Sonne nie durch die Scheibe: am n\xE4" "chsten " + lage + ".";
    }
    if (frei == 0)
        return punkt + "die Sonne steht nie \xFC" "ber der Ebene des Spiegels (Neigung " +
               Zahltext(basis::BogenZuGrad(a.SpiegelNeigung)) + "\xB0).";
    if (markiert == 0) return punkt + "das Licht des Spiegels f\xE4llt an jedem Messtag durch die Scheibe hinaus.";
    return "Die Lichtflecke liegen im Zimmer, aber au\xDF" "erhalb des Bildes; Taste - zeigt mehr.";
}

// Warum of the band for a first year whose days have no mark.
std::string Bandgrund(const TSzene& szene, const std::vector<TMesstag>& tage, const TUrsachen& u) {
    const TAnordnung& a = szene.Anordnung;
    const bool fenster = a.AufsFenster;
    const std::string punkt = fenster ? "Kein Punkt auf der Scheibe: " : "Kein Lichtfleck im Zimmer: ";
    const std::string uhr = "um " + Uhrzeittext(a.Uhrzeit) + " MEZ";
    const std::string alle = "an allen " + std::to_string(u.Tage) + " Tagen";
    const std::int32_t schatten = u.Laibung + u.Seitenwand + u.Vordach + u.Gegenueber + u.Horizont;
    if (u.UnterHorizont == u.Tage) return punkt + uhr + " steht die Sonne " + alle + " unter dem Horizont.";
    if (u.HinterWand == u.Tage) return punkt + uhr + " steht die Sonne " + alle + " hinter der Fensterwand.";
    if (schatten == u.Tage) {
        return Schattensatz(punkt + alle + " liegt " + (fenster ? "sie" : "die Marke") + " im Schatten", u);
    }
    if (u.Daneben == u.Tage && fenster) {
        long double quer = 0.0L, laengs = 0.0L;
        NaechsterPunkt(a, tage, quer, laengs);
        const std::string naechster = punkt + "von diesem Zentrum aus liegt der n\xE4" "chste Punkt " +
                                      Lage(quer, laengs, "unter", "\xFC" "ber", "neben ihr");
        return Passend({naechster + " (" + alle + ").", naechster + "."});
    }
    if (u.Daneben == u.Tage) return punkt + alle + " liegt die Marke neben der Scheibe.";
    return Ursachenzeile(u, fenster, Bandzeichen);
}

}  // namespace

std::string Ursachenzeile(const TUrsachen& u, bool aufsFenster, std::size_t breite) {
    const std::vector<TUrsache> liste = Liste(u, aufsFenster);
    std::string zeile;
    for (const bool knapp : {false, true}) {
        zeile = std::string(aufsFenster ? "Kein Punkt auf der Scheibe: " : "Kein Lichtfleck im Zimmer: ") + "von " +
                std::to_string(u.Tage) + " Messtagen ";
        for (std::size_t i = 0; i < liste.size(); ++i)
            zeile += (i > 0 ? ", " : "") + std::to_string(liste[i].Anzahl) + " " + (knapp ? liste[i].Knapp : liste[i].Band);
        zeile += ".";
        if (zeile.size() <= breite) break;
    }
    return zeile;
}

void Zaehle(TUrsachen& u, const TMesstag& tag) {
    ++u.Tage;
    if (!(tag.Hoehe > 0.0L))
        ++u.UnterHorizont;
    else if (!(tag.SonnenLinie.Richtung.x > 0.0L))
        ++u.HinterWand;
    else if (u.Spiegel && !tag.Fenster.Innen)
        ++u.Daneben;
    else if (u.Spiegel && !tag.MitLicht)
        ++u.UnterSpiegel;
    else if (tag.Schatten == TSchatten::Laibung)
        ++u.Laibung;
    else if (tag.Schatten == TSchatten::Seitenwand)
        ++u.Seitenwand;
    else if (tag.Schatten == TSchatten::Vordach)
        ++u.Vordach;
    else if (tag.Schatten == TSchatten::Gegenueber)
        ++u.Gegenueber;
    else if (tag.Schatten == TSchatten::Horizont)
        ++u.Horizont;
    else if (Markiert(tag))
        ++u.Markiert;
    else if (u.Spiegel)
        ++u.Hinaus;
    else
        ++u.Daneben;
}

TUrsachen Ursachen(const std::vector<TMesstag>& tage, bool spiegel) {
    TUrsachen u;
    u.Spiegel = spiegel;
    for (const TMesstag& tag : tage) Zaehle(u, tag);
    return u;
}

std::string Ursachentext(const TUrsachen& u, long double uhrzeit, bool aufsFenster) {
    const std::string uhr = "Um " + Uhrzeittext(uhrzeit) + " Uhr MEZ ";
    const std::string tage = std::to_string(u.Tage);
    if (u.Verloren() == 0)
        return uhr + (u.Tage == 1 ? "bekommt der Messtag seinen Punkt." : "bekommen alle " + tage + " Messtage ihren Punkt.");
    std::string text = uhr;
    if (u.Tage == 1)
        text += "bekommt der Messtag keinen Punkt";
    else if (u.Markiert == 0)
        text += "bekommt keiner der " + tage + " Messtage seinen Punkt";
    else if (u.Verloren() == 1)
        text += "bekommt einer der " + tage + " Messtage keinen Punkt";
    else
        text += "bekommen " + std::to_string(u.Verloren()) + " der " + tage + " Messtage keinen Punkt";
    const std::vector<TUrsache> liste = Liste(u, aufsFenster);
    for (std::size_t i = 0; i < liste.size(); ++i) {
        const std::string an = liste.size() > 1 ? Tagezahl(liste[i].Anzahl) : u.Verloren() == 1 ? "ihm" : "allen";
        text += (i == 0 ? ": an " : ", an ") + an + " " + liste[i].Satz;
    }
    return text + ".";
}

TSuche Kurzsuche(const TAnordnung& anordnung, std::int32_t anzahl) {
    TAnordnung suche = anordnung;
    suche.Intervall = anordnung.Intervall * Suchdichte(anzahl);
    return Vorschlagssuche(suche, Suchtage(anzahl));
}

bool SucheVorschlag(const TSzene& szene, TVorschlag& vorschlag) {
    if (szene.Anordnung.MitSpiegel) return false;   // the search places a centre or a mark, no mirror
    std::int32_t tage = 0, sichtbar = 0, gefunden = 0, beschattet = 0;
    ZaehleTage(szene, tage, sichtbar, gefunden, beschattet);
    if (tage == 0) return false;
    const TSuche suche = Kurzsuche(szene.Anordnung, tage);
    if (suche.Vorschlaege.empty()) return false;
    vorschlag = suche.Vorschlaege.front();
    return true;
}

std::string Vorschlagsoptionen(const TAnordnung& a, const TVorschlag& v) {
    std::string o = "--uhrzeit " + Optionsuhrzeit(v.Uhrzeit);
    if (v.Spiegel)
        return o + " --zentrum-abstand " + Optionszahl(v.ZentrumAbstand) + " --zentrum-rechts " + Optionszahl(v.ZentrumRechts);
    if (a.AufsFenster)
        return o + " --zentrum-abstand " + Optionszahl(v.ZentrumAbstand) + " --zentrum-rechts " +
               Optionszahl(v.ZentrumRechts) + " --zentrum-hoehe " + Optionszahl(v.ZentrumHoehe);
    if (v.ZentrumRechts != a.ZentrumRechts) o += " --zentrum-rechts " + Optionszahl(v.ZentrumRechts);
    return o + " --zentrum-hoehe " + Optionszahl(v.ZentrumHoehe);
}

std::string OhneVorschlagText(bool aufsFenster) {
    return aufsFenster ? "Keine Uhrzeit des Tageslichts am Ort und kein Zentrum im Zimmer bringt einen Punkt auf die Scheibe."
                       : "Keine Uhrzeit des Tageslichts am Ort und keine Marke bringt einen Lichtfleck auf den Boden.";
}

std::string OhneSpiegelvorschlagText() {
    return "Keine Uhrzeit des Tageslichts am Ort und kein Platz auf der Fensterbank bringt Licht an die Decke.";
}

std::string Erklaerung(const TAnordnung& anordnung, std::int32_t anzahl, const TUrsachen& ursachen) {
    if (ursachen.Verloren() == 0) return "";
    const bool fenster = anordnung.AufsFenster, spiegel = anordnung.MitSpiegel;
    std::string text = Ursachentext(ursachen, anordnung.Uhrzeit, fenster);
    const TSuche suche = Kurzsuche(anordnung, anzahl);
    if (suche.Vorschlaege.empty())
        return ursachen.Markiert == 0 ? text + " " + (spiegel ? OhneSpiegelvorschlagText() : OhneVorschlagText(fenster)) : text;
    const TVorschlag& v = suche.Vorschlaege.front();
    // The proposal's days counted on the whole series where it is not too long to compute again,
    // else on the search's.
    std::int32_t markiert = v.Tage, tage = Suchtage(anzahl);
    if (anzahl <= HoechstensTage) {
        markiert = Ursachen(Messreihe(SzeneAufbauen(MitVorschlag(anordnung, v)), anzahl), spiegel).Markiert;
        tage = anzahl;
    }
    if (static_cast<long double>(markiert) * ursachen.Tage <= static_cast<long double>(ursachen.Markiert) * tage)
        return text;
    return text + " Vorschlag: " + Vorschlagstext(v, fenster) + "; damit " + std::to_string(markiert) + " von " +
           std::to_string(tage) + (tage == anzahl ? " Messtagen" : " Tagen der Suche") + " mit " +
           (fenster   ? "Punkt auf der Scheibe"
            : spiegel ? "Lichtfleck an der Decke, einer Wand oder auf dem Boden"
                      : "Lichtfleck auf dem Boden oder einer Wand") +
           " (" +
           Vorschlagsoptionen(anordnung, v) + ").";
}

std::string Vorschlagstext(const TVorschlag& v, bool aufsFenster) {
    const std::string uhr = Uhrzeittext(v.Uhrzeit) + " MEZ, ";
    if (v.Spiegel)
        return uhr + "Spiegel " + Zahltext(v.ZentrumAbstand) + " m vor der Fensterwand, " + Zahltext(v.ZentrumRechts) +
               " m rechts der linken Fensterkante";
    if (aufsFenster)
        return uhr + "Zentrum " + Zahltext(v.ZentrumAbstand) + " m ins Zimmer, " + Seitentext(v.ZentrumRechts) + ", " +
               Zahltext(v.ZentrumHoehe) + " m \xFC" "ber dem Boden";
    return uhr + "Marke " + Zahltext(v.ZentrumHoehe) + " m \xFC" "ber der Unterkante";
}

TLeerhilfe Leerhilfe(const TSzene& szene) {
    TLeerhilfe hilfe;
    const TAnordnung& a = szene.Anordnung;
    const std::vector<TMesstag> tage = ErstesJahr(szene);
    if (tage.empty() || std::any_of(tage.begin(), tage.end(), [](const TMesstag& t) { return t.Gefunden; })) return hilfe;
    hilfe.Ursachen = Ursachen(tage, a.MitSpiegel);
    if (a.MitSpiegel) {
        // The planner does not place a mirror: the proposal in words, for the table tool.
        hilfe.Warum = Spiegelgrund(szene, tage, hilfe.Ursachen);
        const TSuche suche = Kurzsuche(a, static_cast<std::int32_t>(tage.size()));
        const std::string text = suche.Vorschlaege.empty() ? "" : Vorschlagstext(suche.Vorschlaege.front(), false);
        hilfe.Hilfe = suche.Vorschlaege.empty()
                          ? OhneSpiegelvorschlagText()
                          : Passend({"Vorschlag (analemma-tabelle --vorschlag): " + text, "Vorschlag: " + text});
        return hilfe;
    }
    // Where the days have their mark, only the camera does not see it.
    if (hilfe.Ursachen.Markiert > 0)
        hilfe.Warum = a.AufsFenster ? "Die Punkte liegen auf der Scheibe, aber au\xDF" "erhalb des Bildes; Taste - zeigt mehr."
                                    : "Die Lichtflecke liegen im Zimmer, aber au\xDF" "erhalb des Bildes; Taste - zeigt mehr.";
    else
        hilfe.Warum = Bandgrund(szene, tage, hilfe.Ursachen);
    const TSuche suche = Kurzsuche(a, static_cast<std::int32_t>(tage.size()));
    if (suche.Vorschlaege.empty()) {
        hilfe.Hilfe = OhneVorschlagText(a.AufsFenster);
        return hilfe;
    }
    hilfe.MitVorschlag = true;
    hilfe.Vorschlag = suche.Vorschlaege.front();
    hilfe.Hilfe = "Vorschlag, Taste v: " + Vorschlagstext(hilfe.Vorschlag, a.AufsFenster);
    return hilfe;
}

std::string Leertext(const TLeerhilfe& hilfe) {
    if (hilfe.Warum.empty()) return "";
    return hilfe.Warum + "\n" + hilfe.Hilfe;
}

}  // namespace vorschlag
