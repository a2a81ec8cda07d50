#include "fit/Einmessen.h"

#include <gsl/gsl_errno.h>
#include <gsl/gsl_linalg.h>
#include <gsl/gsl_matrix.h>
#include <gsl/gsl_multifit_nlinear.h>
#include <gsl/gsl_vector.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string_view>
#include <tuple>
#include <type_traits>

#include "basis/Numerik.h"
#include "basis/Text.h"
#include "fit/Flaechen.h"
#include "fit/Modell.h"
#include "room/Format.h"
#include "room/Messreihe.h"

namespace einmessen {

using namespace basis;
using namespace raum;

namespace {

constexpr long double Zentimeter = 0.01L;   // m
// A measured spot may lie this far off its surface: a mark on the edge of the frame.
constexpr long double Randtoleranz = 0.01L;   // m
// Below this ratio of the smallest to the largest singular value of the scaled Jacobian the
// observations do not determine the unknowns: GSL's 64-bit numbers have used up their digits.
constexpr long double KleinsteKondition = 1e-9L;
// The most steps of the solver: a fit from a bearing a few degrees off takes fewer than ten.
constexpr std::size_t HoechstensSchritte = 200;

std::string Zitat(const std::string& wert) { return "\"" + Gekuerzt(wert, 40) + "\""; }

std::string Gestutzt(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') return Gestutzt(text.substr(1, text.size() - 2));
    return std::string(text);
}

std::string Meter(long double wert) { return Zahltext(wert) + " m"; }
std::string Zentimetertext(long double wert, int stellen = 2) { return Dezimal(wert * 100.0L, stellen) + " cm"; }

// ---------------------------------------------------------------------------------------------
// GSL

// GSL computes in its own 64-bit numbers, the element type of its vectors and matrices, named here
// from GSL's own declaration: the values cross over to it in NachGsl and nowhere else, and the
// solver's tolerances are given in it.
using TGslZahl = std::remove_pointer_t<decltype(gsl_vector::data)>;
constexpr TGslZahl SchrittToleranz = 1e-7L;    // xtol: relative change of the unknowns
constexpr TGslZahl GradientToleranz = 1e-7L;   // gtol: the gradient, scaled
constexpr TGslZahl ResteToleranz = 0.0L;        // ftol: a small change of the residuals alone ends no fit
constexpr TGslZahl KovarianzSchwelle = 0.0L;    // epsrel of the covariance: no column dropped

void NachGsl(const std::vector<long double>& werte, gsl_vector* v) {
    for (std::size_t i = 0; i < v->size; ++i) gsl_vector_set(v, i, static_cast<TGslZahl>(werte[i]));
}
// A matrix row by row.
void NachGsl(const std::vector<long double>& werte, gsl_matrix* a) {
    for (std::size_t i = 0; i < a->size1; ++i)
        for (std::size_t j = 0; j < a->size2; ++j) gsl_matrix_set(a, i, j, static_cast<TGslZahl>(werte[i * a->size2 + j]));
}
std::vector<long double> VonGsl(const gsl_vector* v) {
    std::vector<long double> werte(v->size);
    for (std::size_t i = 0; i < v->size; ++i) werte[i] = gsl_vector_get(v, i);
    return werte;
}

// What the solver's calls share: the model, the lines of the values it asked for last, and room
// for the values handed over. GSL asks for the Jacobian at the values whose residuals it has just
// accepted; their lines serve both.
struct TLauf {
    const TModell* Modell = nullptr;
    TLinien Zuletzt;
    std::vector<long double> Werte, Puffer;
};

const TLinien& LinienBei(TLauf& lauf, const gsl_vector* x) {
    lauf.Werte.resize(x->size);
    for (std::size_t i = 0; i < x->size; ++i) lauf.Werte[i] = gsl_vector_get(x, i);
    if (lauf.Werte != lauf.Zuletzt.X || lauf.Zuletzt.Linie.size() != lauf.Modell->Auswahl.size())
        BerechneLinien(*lauf.Modell, lauf.Werte.data(), lauf.Zuletzt);
    return lauf.Zuletzt;
}

int GslFunktion(const gsl_vector* x, void* daten, gsl_vector* f) {
    TLauf& lauf = *static_cast<TLauf*>(daten);
    lauf.Puffer.resize(f->size);
    Reste(*lauf.Modell, LinienBei(lauf, x), lauf.Puffer.data());
    NachGsl(lauf.Puffer, f);
    return GSL_SUCCESS;
}

int GslJacobi(const gsl_vector* x, void* daten, gsl_matrix* J) {
    TLauf& lauf = *static_cast<TLauf*>(daten);
    lauf.Puffer.resize(J->size1 * J->size2);
    Jacobi(*lauf.Modell, LinienBei(lauf, x), lauf.Puffer.data());
    NachGsl(lauf.Puffer, J);
    return GSL_SUCCESS;
}

struct TGslFrei {
    void operator()(gsl_multifit_nlinear_workspace* w) const { gsl_multifit_nlinear_free(w); }
    void operator()(gsl_vector* v) const { gsl_vector_free(v); }
    void operator()(gsl_matrix* a) const { gsl_matrix_free(a); }
};
template <typename T> using TGsl = std::unique_ptr<T, TGslFrei>;

// Why GSL's solver ends without a result, in German (its own texts are English).
std::string GslGrund(int status) {
    switch (status) {
        case GSL_EMAXITER: return "nach " + std::to_string(HoechstensSchritte) + " Schritten noch kein Ergebnis";
        case GSL_ENOPROGJ: return "die Ableitungen bringen die L\xF6sung nicht weiter";
        case GSL_EBADFUNC: return "eine Abweichung ist keine endliche Zahl";
        case GSL_ESING: return "die Gleichungen sind singul\xE4r";
        case GSL_EDOM:
        case GSL_ERANGE:
        case GSL_EOVRFLW: return "ein Wert liegt au\xDF" "erhalb des Rechenbereichs";
        case GSL_ENOMEM: return "es fehlt Speicher";
        default: return "Fehler " + std::to_string(status) + " der GNU Scientific Library";
    }
}

// ---------------------------------------------------------------------------------------------
// The solution

// The solution of one fit in the scaled units.
struct TLoesung {
    std::string Grund;                  // "" solved; else why not (Latin-1)
    std::vector<long double> X;         // the fitted values
    std::vector<long double> Reste;     // the residuals there (cm)
    std::vector<long double> J;         // the Jacobian there, 2 * |Auswahl| x p, row-major
    std::vector<long double> C;         // (J^T J)^-1, p x p, scaled units squared
    std::size_t Freiheit = 0;           // residuals minus unknowns
    long double S2 = 0.0L;              // the residual variance, cm^2, when Freiheit > 0
};

// The least squares of the model by GSL from the arrangement's values: X, the residuals and the
// Jacobian there into l, or the reason into l.Grund.
void Minimum(const TModell& m, TLoesung& l) {
    const std::size_t n = 2 * m.Auswahl.size(), p = m.Groessen.size();
    gsl_multifit_nlinear_fdf fdf;
    fdf.f = GslFunktion;
    fdf.df = GslJacobi;
    fdf.fvv = nullptr;
    fdf.n = n;
    fdf.p = p;
    TLauf lauf;
    lauf.Modell = &m;
    fdf.params = &lauf;
    gsl_multifit_nlinear_parameters parameter = gsl_multifit_nlinear_default_parameters();
    parameter.trs = gsl_multifit_nlinear_trs_lm;
    const TGsl<gsl_multifit_nlinear_workspace> w(gsl_multifit_nlinear_alloc(gsl_multifit_nlinear_trust, &parameter, n, p));
    const TGsl<gsl_vector> x0(gsl_vector_alloc(p));
    NachGsl(Startwerte(m), x0.get());
    int info = 0;
    const int status = gsl_multifit_nlinear_init(x0.get(), &fdf, w.get()) == GSL_SUCCESS
                           ? gsl_multifit_nlinear_driver(HoechstensSchritte, SchrittToleranz, GradientToleranz,
                                                         ResteToleranz, nullptr, nullptr, &info, w.get())
                           : GSL_EFAILED;
    // No progress is what a step at the least squares' bottom gives, when the residuals are
    // already as small as GSL's numbers can tell.
    if (status != GSL_SUCCESS && status != GSL_ENOPROG) {
        l.Grund = "Die Anpassung kommt zu keinem Ergebnis (" + GslGrund(status) +
                  "): die Messungen passen zu keiner Anordnung in der N\xE4he der gegebenen.";
        return;
    }
    l.X = VonGsl(gsl_multifit_nlinear_position(w.get()));
    const TLinien& linien = LinienBei(lauf, gsl_multifit_nlinear_position(w.get()));
    l.Reste.resize(n);
    Reste(m, linien, l.Reste.data());
    l.J.resize(n * p);
    Jacobi(m, linien, l.J.data());
    for (const long double r : l.Reste)
        if (!std::isfinite(r) || std::fabs(r) >= OhneKreuzung) {
            l.Grund = "Die Anpassung f\xFChrt zu einer Anordnung, in der die Sonne einen gemessenen Punkt nicht erreicht.";
            return;
        }
}

// The rank of the Jacobian at the solution (singular values) and the covariance into l, or the
// reason why the observations do not determine the unknowns into l.Grund.
void Kovarianz(const TModell& m, TLoesung& l) {
    const std::size_t n = 2 * m.Auswahl.size(), p = m.Groessen.size();
    const TGsl<gsl_matrix> J(gsl_matrix_alloc(n, p)), A(gsl_matrix_alloc(n, p)), V(gsl_matrix_alloc(p, p)),
        C(gsl_matrix_alloc(p, p));
    const TGsl<gsl_vector> S(gsl_vector_alloc(p)), arbeit(gsl_vector_alloc(p));
    NachGsl(l.J, J.get());
    gsl_matrix_memcpy(A.get(), J.get());
    const bool zerlegt = gsl_linalg_SV_decomp(A.get(), V.get(), S.get(), arbeit.get()) == GSL_SUCCESS;
    const long double groesster = gsl_vector_max(S.get()), kleinster = gsl_vector_min(S.get());
    if (!zerlegt || !(kleinster > KleinsteKondition * groesster)) {
        // The unknown that the weakest direction moves most is the one the observations leave open.
        std::size_t offen = 0;
        const std::size_t schwach = gsl_vector_min_index(S.get());
        for (std::size_t j = 1; j < p; ++j)
            if (std::fabs(gsl_matrix_get(V.get(), j, schwach)) > std::fabs(gsl_matrix_get(V.get(), offen, schwach)))
                offen = j;
        l.Grund = "Die Messungen bestimmen " + Groessenname(m.Groessen[offen], ModusDer(*m.Anordnung)) +
                  " nicht: " + (p > 1 ? "sie verschiebt die Punkte nicht anders als die \xFC" "brigen Werte zusammen"
                                : "sie verschiebt keinen der Punkte") +
                  ". Weniger Werte anpassen oder Messungen von anderen Tagen hinzuf\xFC" "gen.";
        return;
    }
    gsl_multifit_nlinear_covar(J.get(), KovarianzSchwelle, C.get());
    l.C.resize(p * p);
    for (std::size_t i = 0; i < p; ++i)
        for (std::size_t j = 0; j < p; ++j) l.C[i * p + j] = gsl_matrix_get(C.get(), i, j);
    l.Freiheit = n - p;
    if (l.Freiheit > 0) {
        long double summe = 0.0L;
        for (const long double r : l.Reste) summe += r * r;
        l.S2 = summe / static_cast<long double>(l.Freiheit);
    }
}

TLoesung Loese(const TModell& m) {
    TLoesung l;
    Minimum(m, l);
    if (l.Grund.empty()) Kovarianz(m, l);
    return l;
}

// ---------------------------------------------------------------------------------------------
// The observations against an arrangement

// Whether the Sun can shine on the observation's spot at its instant: "" when it can, also when
// only the reveal or the overhang keeps it off (schatten says which); else the German reason.
std::string Sonnengrund(const TSzene& szene, const TModell& m, std::size_t k, TSchatten& schatten) {
    TMesstag tag;
    BerechneMesstag(szene, 1, m.JD[k], m.Sonne[k], tag);
    schatten = tag.Schatten;
    if (tag.SonneSichtbar || tag.Schatten != TSchatten::Keiner) return "";
    if (!(tag.Hoehe > 0.0L)) return "die Sonne steht dann unter dem Horizont";
    if (!(tag.SonnenLinie.Richtung.x > 0.0L)) return "die Sonne steht dann hinter der Fensterwand";
    if (tag.Schatten == TSchatten::Horizont) return "die Sonne steht dann hinter dem Horizont der Horizontdatei";
    const bool spiegel = szene.Anordnung.MitSpiegel;
    if (spiegel && !tag.Fenster.Innen) return "der Spiegel sieht die Sonne dann nicht durch die Scheibe";
    if (spiegel) return "die Sonne steht dann unter der Ebene des Spiegels";
    if (tag.Schatten != TSchatten::Keiner)
        return std::string(szene.Anordnung.AufsFenster ? "der Punkt" : "die Marke") +
               " liegt dann im Schatten " + SchattenGenitiv(tag.Schatten);
    return "das Licht der Sonne kann dann keinen Punkt " +
           std::string(szene.Anordnung.AufsFenster ? "auf der Scheibe" : "auf dem Boden") + " erreichen";
}

std::string Wann(const TAnordnung& a, const TBeobachtung& b) {
    return "Die Messung vom " + Datumstext(b.Datum) + " um " + Uhrzeittext(b.MitUhrzeit ? b.Uhrzeit : a.Uhrzeit) +
           " Uhr MEZ (Zeile " + std::to_string(b.Zeile) + ")";
}

// Why the observation's spot lies off its surface by more than Randtoleranz; "" when on it.
std::string Flaechengrund(const TSzene& szene, const TBeobachtung& b) {
    const TModus modus = ModusDer(szene.Anordnung);
    const TFlaeche flaeche = FlaecheDer(b, modus);
    const TFlaechenart& art = Flaechenart(flaeche);
    if (!MessbarImModus(flaeche, modus))
        return std::string(" liegt ") + art.Ort + ": im " + Modusname(modus) + " wird dort nicht gemessen.";
    long double von1, bis1, von2, bis2;
    Ausdehnung(szene, flaeche, von1, bis1, von2, bis2);
    const long double t = Randtoleranz;
    if (b.Wert1 >= von1 - t && b.Wert1 <= bis1 + t && b.Wert2 >= von2 - t && b.Wert2 <= bis2 + t) return "";
    const auto mass = [](TMass x) { return x == TMass::Tief ? " tief" : x == TMass::Rechts ? " breit" : " hoch"; };
    return std::string(" liegt nicht ") + art.Ort + " (" + Meter(bis1 - von1) + mass(art.Mass[0]) + ", " +
           Meter(bis2 - von2) + mass(art.Mass[1]) + "): dorthin kommt kein Licht der Sonne.";
}

// The checks of every observation against the given arrangement, before any fit: "" or the
// reason. The observations whose light the arrangement shades into e.Beschattet.
std::string Vorpruefung(const TModell& m, TEinmessung& e) {
    const TAnordnung& a = *m.Anordnung;
    const TSzene szene = SzeneAufbauen(a);
    for (std::size_t k = 0; k < m.Beobachtungen->size(); ++k) {
        const TBeobachtung& b = (*m.Beobachtungen)[k];
        if (!ImKalender(m.JD[k])) return Wann(a, b) + " liegt au\xDF" "erhalb der Jahre -4712 bis 9999.";
        if (const std::string grund = Flaechengrund(szene, b); !grund.empty()) return Wann(a, b) + grund;
        TSchatten schatten = TSchatten::Keiner;
        if (const std::string grund = Sonnengrund(szene, m, k, schatten); !grund.empty())
            return Wann(a, b) + " passt nicht zur Anordnung: " + grund + ".";
        if (schatten != TSchatten::Keiner) e.Beschattet.push_back({k, schatten, false});
    }
    return "";
}

// Takes the repetitions and the shaded observations out of the model's set, the repetitions into
// e.Doppelt. A repetition has the same instant (and so the same date and clock time), surface and
// values as an earlier observation.
void Auslassen(TModell& m, TEinmessung& e) {
    const std::vector<TBeobachtung>& b = *m.Beobachtungen;
    const TModus modus = ModusDer(*m.Anordnung);
    std::map<std::tuple<long double, TFlaeche, long double, long double>, std::size_t> erste;
    std::vector<std::size_t> auswahl;
    for (std::size_t k = 0; k < b.size(); ++k) {
        if (std::any_of(e.Beschattet.begin(), e.Beschattet.end(), [&](const TBeschattet& s) { return s.Nummer == k; }))
            continue;
        const auto [stelle, neu] = erste.try_emplace({m.JD[k], FlaecheDer(b[k], modus), b[k].Wert1, b[k].Wert2}, k);
        if (neu) auswahl.push_back(k);
        else e.Doppelt.push_back({k, stelle->second});
    }
    m.Auswahl = auswahl;
}

// Whether a set of observations can determine the unknowns at all; else the reason. ausgelassen
// counts the observations of the file that are not in the set.
std::string Bestimmbar(const TModell& m, std::size_t ausgelassen) {
    const std::vector<TBeobachtung>& beobachtungen = *m.Beobachtungen;
    const std::vector<std::size_t>& auswahl = m.Auswahl;
    const std::size_t unbekannte = m.Groessen.size(), werte = 2 * auswahl.size();
    if (auswahl.empty())
        return ausgelassen == 0 ? "Die Messdatei enth\xE4lt keine Messung (jede Zeile ist leer oder ohne Messwert)."
                                : "Die Messdatei enth\xE4lt keine Messung, die z\xE4hlt: jede wiederholt eine andere oder "
                                  "liegt, wo die Anordnung Schatten hat.";
    if (werte < unbekannte)
        return "F\xFCr " + std::to_string(unbekannte) + " Unbekannte braucht es mindestens " +
               std::to_string((unbekannte + 1) / 2) + " Messungen (je zwei Messwerte); es sind " +
               std::to_string(auswahl.size()) + (ausgelassen > 0 ? ", die z\xE4hlen." : ".");
    if (unbekannte >= 2) {
        const TDatum& erster = beobachtungen[auswahl.front()].Datum;
        const bool einTag = std::all_of(auswahl.begin(), auswahl.end(), [&](std::size_t k) {
            const TDatum& d = beobachtungen[k].Datum;
            return d.Tag == erster.Tag && d.Monat == erster.Monat && d.Jahr == erster.Jahr;
        });
        if (einTag)
            return "Alle Messungen sind vom " + Datumstext(erster) + ": f\xFCr " + std::to_string(unbekannte) +
                   " Unbekannte braucht es Messungen von mindestens zwei Tagen (am besten Wochen auseinander).";
    }
    return "";
}

// ---------------------------------------------------------------------------------------------
// The fit as the caller gets it

// A fitted value that the arrangement refuses, when the fit ends beyond an edge the arrangement
// allows by no more than its uncertainty (at least what the spots' millimetres make: 1 mm, 0.01
// degree), a centre on the floor fitted 0.1 mm below it: it stands on the edge, the accepted value
// nearest to it on the way back to the value given (which the arrangement took), on the plan's
// digits. anzeige (degrees or metres, on the digits stelle) becomes that value and is taken into
// fertig; "" then, else the arrangement's reason, with anzeige and fertig unchanged.
std::string AufDieGrenze(const TAnordnung& a, TGroesse g, long double unsicherheit, long double stelle,
                         long double& anzeige, TAnordnung& fertig) {
    const bool grad = IstWinkel(g);
    const TParam zeile = Antwortzeile(g, ModusDer(a));
    const std::string grund = NimmWert(zeile, anzeige, fertig);
    if (grund.empty()) return grund;
    const long double vorher = grad ? BogenZuGrad(Groessenwert(a, g)) : Groessenwert(a, g);
    const long double spiel = std::max(grad ? BogenZuGrad(unsicherheit) : unsicherheit, grad ? 0.01L : 0.001L);
    const auto angenommen = [&](long double x) {
        TAnordnung probe = fertig;
        return NimmWert(zeile, x, probe).empty();
    };
    long double draussen = anzeige, drinnen = vorher;
    if (angenommen(drinnen) && std::fabs(drinnen - draussen) > spiel) drinnen = draussen + (drinnen > draussen ? spiel : -spiel);
    if (!angenommen(drinnen)) return grund;
    for (int i = 0; i < 80; ++i) {
        const long double mitte = (draussen + drinnen) / 2.0L;
        (angenommen(mitte) ? drinnen : draussen) = mitte;
    }
    // On the plan's digits, towards the inside.
    const long double gerundet =
        (drinnen > anzeige ? std::ceil(drinnen * stelle - 1e-6L) : std::floor(drinnen * stelle + 1e-6L)) / stelle;
    if (!angenommen(gerundet)) return grund;
    anzeige = gerundet;
    return NimmWert(zeile, anzeige, fertig);
}

// The fitted values of a solution into anpassung.Werte and the arrangement fertig that takes
// them; "" or why the arrangement does not.
std::string Werte(const TModell& m, const TLoesung& l, TAnordnung& fertig, TAnpassung& anpassung) {
    const TAnordnung& a = *m.Anordnung;
    const std::size_t p = m.Groessen.size();
    const long double faktor = l.Freiheit > 0 ? std::sqrt(l.S2) * Erweiterungsfaktor(l.Freiheit) : 0.0L;
    anpassung.Werte.clear();
    for (std::size_t j = 0; j < p; ++j) {
        const TGroesse g = m.Groessen[j];
        long double wert = l.X[j] * Einheit(g);
        if (g == TGroesse::Abweichung) wert = std::remainder(wert, ZweiPi);   // within -180 ... 180 degrees
        // As the plan file writes it (0.001 degree, 0.1 mm): a fit that ends a rounding error
        // beyond an edge the arrangement allows (a centre on the floor, -1e-15 m high) stands on it.
        const bool grad = IstWinkel(g);
        const long double stelle = grad ? 1000.0L : 10000.0L;
        long double anzeige = std::round((grad ? BogenZuGrad(wert) : wert) * stelle) / stelle;
        const long double unsicherheit = faktor * std::sqrt(l.C[j * p + j]) * Einheit(g);
        const std::string grund = AufDieGrenze(a, g, unsicherheit, stelle, anzeige, fertig);
        wert = grad ? GradZuBogen(anzeige) : anzeige;
        if (!grund.empty())
            return "Die Anpassung ergibt f\xFCr " + Groessenname(g, ModusDer(a)) + " " +
                   (grad ? Zahltext(anzeige) + " Grad" : Meter(anzeige)) +
                   ", was die Anordnung nicht annimmt: " + grund;
        anpassung.Werte.push_back({g, Groessenwert(a, g), wert, unsicherheit});
    }
    return "";
}

// The pair of unknowns the observations separate worst: its correlation into anpassung, and the
// hint when it exceeds StarkeKorrelation.
void Korrelation(const TModell& m, const TLoesung& l, TAnpassung& anpassung) {
    const std::size_t p = m.Groessen.size();
    const TModus modus = ModusDer(*m.Anordnung);
    anpassung.Korrelation = 0.0L;
    anpassung.Hinweis.clear();
    for (std::size_t i = 0; i < p; ++i)
        for (std::size_t j = i + 1; j < p; ++j) {
            const long double r = l.C[i * p + j] / std::sqrt(l.C[i * p + i] * l.C[j * p + j]);
            if (std::fabs(r) <= std::fabs(anpassung.Korrelation)) continue;
            anpassung.Korrelation = r;
            anpassung.Hinweis = std::fabs(r) <= StarkeKorrelation
                                    ? ""
                                    : Kurzname(m.Groessen[i], modus) + " und " + Kurzname(m.Groessen[j], modus) +
                                          " lassen sich aus diesen Messungen kaum trennen (Korrelation " + Dezimal(r, 3) +
                                          "): Messungen aus weiter auseinander liegenden Wochen helfen.";
        }
}

// The fit of a solution as the caller gets it, with the checks of the fitted arrangement.
std::string Auswerten(const TModell& m, const TLoesung& l, TAnpassung& anpassung) {
    TAnordnung fertig = *m.Anordnung;
    if (std::string grund = Werte(m, l, fertig, anpassung); !grund.empty()) return grund;
    anpassung.Anordnung = fertig;
    anpassung.MitUnsicherheit = l.Freiheit > 0;
    anpassung.Freiheitsgrade = l.Freiheit;
    anpassung.Auswahl = m.Auswahl;
    const TSzene szene = SzeneAufbauen(fertig);
    anpassung.Reste.clear();
    long double summe = 0.0L;
    for (std::size_t i = 0; i < m.Auswahl.size(); ++i) {
        const TBeobachtung& b = (*m.Beobachtungen)[m.Auswahl[i]];
        TSchatten schatten = TSchatten::Keiner;
        if (const std::string grund = Sonnengrund(szene, m, m.Auswahl[i], schatten); !grund.empty())
            return "Mit der angepassten Anordnung passt die " + Wann(fertig, b).substr(4) + " nicht mehr: " + grund + ".";
        TRest r;
        r.Rest1 = l.Reste[2 * i] * Zentimeter;
        r.Rest2 = l.Reste[2 * i + 1] * Zentimeter;
        r.Abstand = std::hypot(r.Rest1, r.Rest2);
        summe += r.Abstand * r.Abstand;
        anpassung.Reste.push_back(r);
    }
    anpassung.Mittel = std::sqrt(summe / static_cast<long double>(m.Auswahl.size()));
    Korrelation(m, l, anpassung);
    return "";
}

// The observations of the result that its fitted arrangement shades (fitted all the same) into
// e.Beschattet.
void SpaeterBeschattet(const TModell& m, TEinmessung& e) {
    const TAnpassung& ergebnis = e.Ergebnis();
    const TSzene szene = SzeneAufbauen(ergebnis.Anordnung);
    for (const std::size_t k : ergebnis.Auswahl) {
        TSchatten schatten = TSchatten::Keiner;
        if (Sonnengrund(szene, m, k, schatten).empty() && schatten != TSchatten::Keiner)
            e.Beschattet.push_back({k, schatten, true});
    }
}

// ---------------------------------------------------------------------------------------------
// The observations that stand out

// The observations of the set that stand out into e.Auffaellig, when the test can be made.
void Pruefe(const TModell& m, const TLoesung& l, TEinmessung& e) {
    e.Geprueft = m.Auswahl.size() >= MindestensFuerPruefung(m.Groessen.size());
    e.Auffaellig = einmessen::Auffaellige(l.J, l.C, l.Reste, m.Groessen.size(), m.Auswahl, Zentimeter);
}

// With exactly one observation standing out: the fit without it into e.Ohne.
void OhneDieAuffaellige(const TModell& m, TEinmessung& e) {
    if (e.Auffaellig.size() != 1) return;
    TModell ohne = m;
    std::erase(ohne.Auswahl, e.Auffaellig.front().Nummer);
    if (!Bestimmbar(ohne, 0).empty()) return;
    const TLoesung l = Loese(ohne);
    e.OhneAuffaellige = l.Grund.empty() && Auswerten(ohne, l, e.Ohne).empty();
}

// ---------------------------------------------------------------------------------------------
// A fit that cannot be right

TEinmessung Anpassen(const TAnordnung& anordnung, const std::vector<TBeobachtung>& beobachtungen,
                     const std::vector<TGroesse>& groessen, bool mitProben);

// The fit of the observations changed by aendern: its root mean square (m) when it is accepted,
// else a negative number.
template <typename TAendern>
long double Probe(const TAnordnung& a, const std::vector<TBeobachtung>& beobachtungen, const std::vector<TGroesse>& g,
                  TAendern aendern) {
    std::vector<TBeobachtung> anders = beobachtungen;
    for (TBeobachtung& b : anders)
        if (!aendern(b)) return -1.0L;
    const TEinmessung e = Anpassen(a, anders, g, false);
    return e.Grund.empty() ? e.Ergebnis().Mittel : -1.0L;
}

// What the observations fit when they are read otherwise: two columns swapped, or a clock an hour
// off (summer time taken for CET). The sentence for each reading that gives an acceptable fit.
std::string Proben(const TAnordnung& a, const std::vector<TBeobachtung>& beobachtungen, const std::vector<TGroesse>& g) {
    std::string text;
    const long double getauscht = Probe(a, beobachtungen, g, [](TBeobachtung& b) {
        std::swap(b.Wert1, b.Wert2);
        return true;
    });
    if (getauscht >= 0.0L)
        text += " Mit vertauschten Werten (" + std::string(a.AufsFenster ? "Rechts_cm und Hoch_cm" : "Abstand_cm und Rechts_cm") +
                ") passen die Messungen auf " + Zentimetertext(getauscht) + ": sind die Spalten vertauscht?";
    for (const int stunden : {-1, 1}) {
        const long double verschoben = Probe(a, beobachtungen, g, [&](TBeobachtung& b) {
            const long double uhrzeit = (b.MitUhrzeit ? b.Uhrzeit : a.Uhrzeit) + static_cast<long double>(stunden);
            if (uhrzeit < 0.0L || uhrzeit >= 24.0L) return false;
            b.MitUhrzeit = true;
            b.Uhrzeit = uhrzeit;
            return true;
        });
        if (verschoben >= 0.0L)
            text += std::string(" Eine Stunde ") + (stunden < 0 ? "fr\xFCher" : "sp\xE4ter") +
                    " gemessen passen die Messungen auf " + Zentimetertext(verschoben) + ": " +
                    (stunden < 0 ? "ist die Uhrzeit nach der Sommerzeit statt in MEZ notiert?"
                                 : "ist die Uhrzeit eine Stunde zu fr\xFCh notiert?");
    }
    return text;
}

// Why the result cannot be right, when its observations lie further off than GroesstesMittel in
// their root mean square: the numbers and the likely causes. "" otherwise.
std::string Unglaubhaft(const TAnordnung& a, const std::vector<TBeobachtung>& beobachtungen,
                        const std::vector<TGroesse>& g, const TEinmessung& e, bool mitProben) {
    const TAnpassung& ergebnis = e.Ergebnis();
    if (!(ergebnis.Mittel > GroesstesMittel)) return "";
    std::size_t weiteste = 0;
    for (std::size_t i = 1; i < ergebnis.Reste.size(); ++i)
        if (ergebnis.Reste[i].Abstand > ergebnis.Reste[weiteste].Abstand) weiteste = i;
    const TBeobachtung& b = beobachtungen[ergebnis.Auswahl[weiteste]];
    return "Nach der Anpassung weichen die Messungen im quadratischen Mittel um " + Zentimetertext(ergebnis.Mittel) +
           " ab, am weitesten die vom " + Datumstext(b.Datum) + " (Zeile " + std::to_string(b.Zeile) + ") um " +
           Zentimetertext(ergebnis.Reste[weiteste].Abstand) + ". Mehr als " + Zentimetertext(GroesstesMittel, 0) +
           " kann keine richtige Anpassung sein: sorgf\xE4ltig markierte Punkte weichen um wenige Millimeter ab. Meist "
           "sind zwei Spalten vertauscht, der Modus ist falsch (--projektion), Datum oder Uhrzeit stimmen nicht (MEZ, "
           "nicht die Sommerzeit), die Messungen geh\xF6ren zu einer anderen Anordnung, oder ein Wert, der nicht "
           "angepasst wird, ist falsch (--anpassen)." +
           (mitProben ? Proben(a, beobachtungen, g) : "");
}

TEinmessung Anpassen(const TAnordnung& anordnung, const std::vector<TBeobachtung>& beobachtungen,
                     const std::vector<TGroesse>& groessen, bool mitProben) {
    TEinmessung e;
    TModell m = Modell(anordnung, beobachtungen, groessen);
    if ((e.Grund = Bestimmbar(m, 0)).empty() && (e.Grund = Vorpruefung(m, e)).empty()) {
        Auslassen(m, e);
        e.Grund = Bestimmbar(m, beobachtungen.size() - m.Auswahl.size());
    }
    if (!e.Grund.empty()) return e;
    const TLoesung alle = Loese(m);
    if (!(e.Grund = alle.Grund).empty()) return e;
    if (!(e.Grund = Auswerten(m, alle, e.Alle)).empty()) return e;
    Pruefe(m, alle, e);
    OhneDieAuffaellige(m, e);
    SpaeterBeschattet(m, e);
    e.Grund = Unglaubhaft(anordnung, beobachtungen, groessen, e, mitProben);
    return e;
}

}  // namespace

// ---------------------------------------------------------------------------------------------

std::string Kurzname(TGroesse g, TModus modus) {
    const bool fenster = modus == TModus::Fenster, spiegel = modus == TModus::Spiegel;
    switch (g) {
        case TGroesse::Abweichung: return "Abweichung der Zimmerachse";
        case TGroesse::ZentrumRechts:
            return spiegel ? "Spiegel rechts der Fensterkante"
                   : fenster ? "Zentrum rechts der Fensterkante" : "Marke rechts der Fensterkante";
        case TGroesse::ZentrumHoehe:
            return spiegel   ? "H\xF6he des Spiegels \xFC" "ber dem Boden"
                   : fenster ? "H\xF6he des Zentrums \xFC" "ber dem Boden" : "H\xF6he der Marke \xFC" "ber der Unterkante";
        case TGroesse::ZentrumAbstand: return spiegel ? "Abstand des Spiegels von der Wand" : "Abstand des Zentrums von der Wand";
        case TGroesse::SpiegelNeigung: return "Neigung des Spiegels";
    }
    return "";
}

std::string Groessenname(TGroesse g, TModus modus) {
    const bool fenster = modus == TModus::Fenster, spiegel = modus == TModus::Spiegel;
    switch (g) {
        case TGroesse::Abweichung: return "die Abweichung der Zimmerachse";
        case TGroesse::ZentrumRechts:
            return spiegel   ? "den Abstand des Spiegels von der linken Fensterkante"
                   : fenster ? "den Abstand des Zentrums von der linken Fensterkante"
                             : "den Abstand der Marke von der linken Fensterkante";
        case TGroesse::ZentrumHoehe:
            return spiegel ? "die H\xF6he des Spiegels" : fenster ? "die H\xF6he des Zentrums" : "die H\xF6he der Marke";
        case TGroesse::ZentrumAbstand:
            return spiegel ? "den Abstand des Spiegels von der Fensterwand" : "den Abstand des Zentrums von der Fensterwand";
        case TGroesse::SpiegelNeigung: return "die Neigung des Spiegels";
    }
    return "";
}

bool LiesAnpassen(const std::string& liste, TModus modus, std::vector<TGroesse>& groessen, std::string& meldung) {
    std::vector<TGroesse> gewaehlt = {TGroesse::Abweichung};
    for (std::size_t anfang = 0; anfang <= liste.size();) {
        const std::size_t ende = std::min(liste.find(',', anfang), liste.size());
        const std::string name = Gestutzt(std::string_view(liste).substr(anfang, ende - anfang));
        anfang = ende + 1;
        if (name.empty()) continue;
        TGroesse g;
        if (name == "abweichung") g = TGroesse::Abweichung;
        else if (name == "zentrum-rechts") g = TGroesse::ZentrumRechts;
        else if (name == "zentrum-hoehe") g = TGroesse::ZentrumHoehe;
        else if (name == "zentrum-abstand" && modus != TModus::Boden) g = TGroesse::ZentrumAbstand;
        else if (name == "spiegel-neigung" && modus == TModus::Spiegel) g = TGroesse::SpiegelNeigung;
        else {
            meldung = name == "zentrum-abstand"
                          ? "zentrum-abstand in --anpassen gilt nur im Fenster- und im Spiegelmodus: im Bodenmodus liegt "
                            "die Marke auf der Scheibe."
                      : name == "spiegel-neigung"
                          ? "spiegel-neigung in --anpassen gilt nur im Spiegelmodus (--projektion s)."
                          : "Den Namen " + Zitat(name) + " in --anpassen gibt es nicht; erlaubt sind zentrum-rechts, "
                            "zentrum-hoehe, zentrum-abstand (Fenster- und Spiegelmodus), spiegel-neigung (nur "
                            "Spiegelmodus) und abweichung, durch Kommas getrennt.";
            return false;
        }
        if (std::find(gewaehlt.begin(), gewaehlt.end(), g) == gewaehlt.end()) gewaehlt.push_back(g);
    }
    groessen = gewaehlt;
    return true;
}

long double Groessenwert(const TAnordnung& a, TGroesse g) {
    switch (g) {
        case TGroesse::Abweichung: return a.Abweichung;
        case TGroesse::ZentrumRechts: return a.ZentrumRechts;
        case TGroesse::ZentrumHoehe: return a.ZentrumHoehe;
        case TGroesse::ZentrumAbstand: return a.ZentrumAbstand;
        case TGroesse::SpiegelNeigung: return a.SpiegelNeigung;
    }
    return 0.0L;
}

TParam Antwortzeile(TGroesse g, TModus modus) {
    const char buchstabe = modus == TModus::Spiegel ? 's' : modus == TModus::Boden ? 'b' : 'f';
    switch (g) {
        case TGroesse::Abweichung: return TParam::Abweichung;
        case TGroesse::ZentrumRechts: return ImModus(TParam::ZentrumRechtsF, buchstabe);
        case TGroesse::ZentrumHoehe: return ImModus(TParam::ZentrumHoeheF, buchstabe);
        case TGroesse::ZentrumAbstand: return ImModus(TParam::ZentrumAbstand, buchstabe);
        case TGroesse::SpiegelNeigung: return TParam::SpiegelNeigung;
    }
    return TParam::Abweichung;
}

std::string Antworttext(TGroesse g, long double wert) {
    std::string text = IstWinkel(g) ? Dezimal(BogenZuGrad(wert), 3) : Dezimal(wert, 4);
    // No trailing zeros, and no comma without decimals.
    if (text.find(',') != std::string::npos) {
        while (text.back() == '0') text.pop_back();
        if (text.back() == ',') text.pop_back();
    }
    return text == "-0" ? "0" : text;
}

TEinmessung Einmessen(const TAnordnung& anordnung, const std::vector<TBeobachtung>& beobachtungen,
                      const std::vector<TGroesse>& groessen) {
    // GSL reports through its return values here, not by ending the program; the handler it had
    // is put back afterwards.
    struct TZurueck {
        gsl_error_handler_t* handler;
        ~TZurueck() { gsl_set_error_handler(handler); }
    } zurueck{gsl_set_error_handler_off()};
    return Anpassen(anordnung, beobachtungen, groessen, true);
}

TVektor Beobachtungspunkt(const TSzene& szene, const TBeobachtung& b) {
    return Raumpunkt(szene, FlaecheDer(b, ModusDer(szene.Anordnung)), b.Wert1, b.Wert2);
}

}  // namespace einmessen
