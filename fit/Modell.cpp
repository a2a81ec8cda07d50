#include "fit/Modell.h"

#include <algorithm>
#include <array>

#include "basis/Numerik.h"
#include "fit/Flaechen.h"
#include "room/Messtag.h"
#include "room/Szene.h"

namespace einmessen {

using namespace basis;
using namespace raum;
using geometrie::TVektor;

namespace {

constexpr long double Zentimeter = 0.01L;   // m

void SetzeGroesse(TAnordnung& a, TGroesse g, long double wert) {
    switch (g) {
        case TGroesse::Abweichung: a.Abweichung = wert; break;
        case TGroesse::ZentrumRechts: a.ZentrumRechts = wert; break;
        case TGroesse::ZentrumHoehe: a.ZentrumHoehe = wert; break;
        case TGroesse::ZentrumAbstand: a.ZentrumAbstand = wert; break;
        case TGroesse::SpiegelNeigung: a.SpiegelNeigung = wert; break;
    }
}

// A length of the room as an affine function of the point: its gradient is a signed axis, and
// its value at the frame's origin the rest.
TLaengenform Form(const TSzene& szene, TMass mass) {
    const TVektor g = LaengeNachPunkt(mass);
    TLaengenform form;
    form.Achse = g.x != 0.0L ? 0 : g.y != 0.0L ? 1 : 2;
    form.Vorzeichen = g.x + g.y + g.z;
    form.Bezug = Laenge(szene, mass, geometrie::Vektor(0.0L, 0.0L, 0.0L));
    return form;
}

TLinie Kreuzung(const TSzene& szene, const TModell& m, std::size_t k) {
    geometrie::TStrahl linie;
    Sonnenlinie(szene, m.Sonne[k], linie);
    const TMessform& form = m.Form[k];
    // In mirror mode the spot lies on the light the mirror reflects, as the day's record has it.
    const bool spiegel = szene.Anordnung.MitSpiegel;
    const geometrie::TStrahl licht = spiegel ? Spiegelstrahl(szene, linie) : linie;
    TLinie x{{licht.Ursprung.x, licht.Ursprung.y, licht.Ursprung.z}, {licht.Richtung.x, licht.Richtung.y, licht.Richtung.z},
             {linie.Richtung.x, linie.Richtung.y, linie.Richtung.z}, spiegel};
    if (!licht.Gueltig) return x;
    const long double quer = x.s[form.Achse];
    if (quer == 0.0L) return x;
    x.Gekreuzt = true;
    x.t = (form.Lage - x.Z[form.Achse]) / quer;
    for (int i = 0; i < 3; ++i) x.P[i] = x.Z[i] + x.t * x.s[i];
    x.P[form.Achse] = form.Lage;
    return x;
}

long double Wert(const TLaengenform& form, const long double* punkt) {
    return form.Vorzeichen * punkt[form.Achse] + form.Bezug;
}

}  // namespace

long double Einheit(TGroesse g) { return g == TGroesse::Abweichung || g == TGroesse::SpiegelNeigung ? Grad : Zentimeter; }

TModell Modell(const TAnordnung& anordnung, const std::vector<TBeobachtung>& beobachtungen,
               const std::vector<TGroesse>& groessen) {
    TModell m;
    m.Anordnung = &anordnung;
    m.Beobachtungen = &beobachtungen;
    m.Groessen = groessen;
    const TSzene gegeben = SzeneAufbauen(anordnung);
    for (std::size_t k = 0; k < beobachtungen.size(); ++k) {
        const TBeobachtung& b = beobachtungen[k];
        m.Auswahl.push_back(k);
        m.JD.push_back(astro::JulDatum(b.Datum, b.MitUhrzeit ? b.Uhrzeit : anordnung.Uhrzeit));
        m.Sonne.push_back(Messsonne(gegeben, m.JD.back()));
        const TFlaeche flaeche = FlaecheDer(b, ModusDer(anordnung));
        const TFlaechenart& art = Flaechenart(flaeche);
        m.Form.push_back({art.Achse, Ebenenlage(gegeben, flaeche), {Form(gegeben, art.Mass[0]), Form(gegeben, art.Mass[1])}});
    }
    return m;
}

TAnordnung MitWerten(const TModell& m, const long double* x) {
    TAnordnung a = *m.Anordnung;
    for (std::size_t j = 0; j < m.Groessen.size(); ++j) SetzeGroesse(a, m.Groessen[j], x[j] * Einheit(m.Groessen[j]));
    return a;
}

std::vector<long double> Startwerte(const TModell& m) {
    std::vector<long double> x;
    for (const TGroesse g : m.Groessen) x.push_back(Groessenwert(*m.Anordnung, g) / Einheit(g));
    return x;
}

void BerechneLinien(const TModell& m, const long double* x, TLinien& linien) {
    linien.X.assign(x, x + m.Groessen.size());
    linien.Anordnung = MitWerten(m, x);
    const TSzene szene = SzeneAufbauen(linien.Anordnung);
    linien.Linie.resize(m.Auswahl.size());
    for (std::size_t i = 0; i < m.Auswahl.size(); ++i) linien.Linie[i] = Kreuzung(szene, m, m.Auswahl[i]);
}

void Reste(const TModell& m, const TLinien& linien, long double* f) {
    for (std::size_t i = 0; i < m.Auswahl.size(); ++i) {
        const std::size_t k = m.Auswahl[i];
        const TBeobachtung& b = (*m.Beobachtungen)[k];
        const TLinie& c = linien.Linie[i];
        f[2 * i] = c.Gekreuzt ? (b.Wert1 - Wert(m.Form[k].Laenge[0], c.P)) / Zentimeter : OhneKreuzung;
        f[2 * i + 1] = c.Gekreuzt ? (b.Wert2 - Wert(m.Form[k].Laenge[1], c.P)) / Zentimeter : OhneKreuzung;
    }
}

void Reste(const TModell& m, const long double* x, long double* f) {
    TLinien linien;
    BerechneLinien(m, x, linien);
    Reste(m, linien, f);
}

void Jacobi(const TModell& m, const long double* x, long double* J) {
    TLinien linien;
    BerechneLinien(m, x, linien);
    Jacobi(m, linien, J);
}

void Jacobi(const TModell& m, const TLinien& linien, long double* J) {
    const std::size_t p = m.Groessen.size();
    const TAnordnung& a = linien.Anordnung;
    const TSzene szene = SzeneAufbauen(a);
    const TVektor zentrum = szene.Zentrum;
    // The mirror's normal, and how it turns per degree of tilt (it leans by the tilt towards the
    // window, about the room's y axis).
    const long double n[3] = {szene.SpiegelNormale.x, szene.SpiegelNormale.y, szene.SpiegelNormale.z};
    const long double dn[3] = {n[2] * Grad, 0.0L, -n[0] * Grad};
    // How the centre, mark or mirror moves per scaled unit of each unknown, as the scene places it
    // (a length moves it along one axis; the bearing and the tilt do not move it in the room frame).
    std::vector<std::array<long double, 3>> zentrumNach(p, {0.0L, 0.0L, 0.0L});
    for (std::size_t j = 0; j < p; ++j) {
        if (m.Groessen[j] == TGroesse::Abweichung || m.Groessen[j] == TGroesse::SpiegelNeigung) continue;
        TAnordnung weiter = a;
        SetzeGroesse(weiter, m.Groessen[j], Groessenwert(a, m.Groessen[j]) + 1.0L);
        const TVektor z1 = SzeneAufbauen(weiter).Zentrum;
        zentrumNach[j] = {(z1.x - zentrum.x) * Zentimeter, (z1.y - zentrum.y) * Zentimeter, (z1.z - zentrum.z) * Zentimeter};
    }
    for (std::size_t i = 0; i < m.Auswahl.size(); ++i) {
        const TLinie& c = linien.Linie[i];
        const TMessform& form = m.Form[m.Auswahl[i]];
        long double* zeile = J + 2 * i * p;
        if (!c.Gekreuzt) {
            std::fill(zeile, zeile + 2 * p, 0.0L);
            continue;
        }
        const std::int32_t quer = form.Achse, a1 = form.Laenge[0].Achse, a2 = form.Laenge[1].Achse;
        const long double kehrwert = 1.0L / c.s[quer];
        const long double v1 = -form.Laenge[0].Vorzeichen / Zentimeter, v2 = -form.Laenge[1].Vorzeichen / Zentimeter;
        for (std::size_t j = 0; j < p; ++j) {
            // The bearing turns the direction towards the Sun about the vertical (the room axis
            // turned by a towards the west sees the Sun turned by a the other way in the room);
            // a length moves the centre or mark. The crossing Z + t s stays in the plane: t moves
            // so that its coordinate across it does not. In mirror mode the line's direction is
            // the reflected light d' = 2 (S . n) n - S of the Sun's direction S: it turns by
            // 2 (dS . n) n - dS with the bearing and by 2 ((S . dn) n + (S . n) dn) with the
            // tilt. (The reflection keeps d' a unit vector: its normalisation adds nothing.)
            long double dP1, dP2;
            if (m.Groessen[j] == TGroesse::Abweichung || m.Groessen[j] == TGroesse::SpiegelNeigung) {
                long double ds[3] = {0.0L, 0.0L, 0.0L};
                if (m.Groessen[j] == TGroesse::Abweichung) {
                    const long double dS[3] = {-c.Sonne[1] * Grad, c.Sonne[0] * Grad, 0.0L};
                    const long double dSn = (dS[0] * n[0] + dS[1] * n[1]) + dS[2] * n[2];
                    for (int i = 0; i < 3; ++i) ds[i] = c.Spiegel ? 2.0L * dSn * n[i] - dS[i] : dS[i];
                } else {
                    const long double Sn = (c.Sonne[0] * n[0] + c.Sonne[1] * n[1]) + c.Sonne[2] * n[2];
                    const long double Sdn = (c.Sonne[0] * dn[0] + c.Sonne[1] * dn[1]) + c.Sonne[2] * dn[2];
                    for (int i = 0; i < 3; ++i) ds[i] = 2.0L * (Sdn * n[i] + Sn * dn[i]);
                }
                const long double dt = -c.t * ds[quer] * kehrwert;
                dP1 = c.t * ds[a1] + dt * c.s[a1];
                dP2 = c.t * ds[a2] + dt * c.s[a2];
            } else {
                const std::array<long double, 3>& dZ = zentrumNach[j];
                const long double dt = -dZ[quer] * kehrwert;
                dP1 = dZ[a1] + dt * c.s[a1];
                dP2 = dZ[a2] + dt * c.s[a2];
            }
            zeile[j] = v1 * dP1;
            zeile[p + j] = v2 * dP2;
        }
    }
}

}  // namespace einmessen
