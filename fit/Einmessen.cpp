#include "fit/Einmessen.h"

#include <gsl/gsl_errno.h>
#include <gsl/gsl_linalg.h>
#include <gsl/gsl_matrix.h>
#include <gsl/gsl_multifit_nlinear.h>
#include <gsl/gsl_vector.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string_view>
#include <type_traits>

#include "basis/Numerik.h"
#include "basis/Text.h"
#include "room/Format.h"

namespace einmessen {

using namespace basis;
using namespace raum;

namespace {

constexpr long double Zentimeter = 0.01L;   // m
// A measured spot may lie this far off the pane or the floor: a mark on the edge of the frame.
constexpr long double Randtoleranz = 0.01L;   // m
// The least spread an observation is judged against: spots are taped to the millimetre.
constexpr long double Mindeststreuung = 0.001L;   // m
// How many times the others' spread an observation must lie off to stand out.
constexpr long double Auffaelligkeit = 3.0L;
// Below this ratio of the smallest to the largest singular value of the scaled Jacobian the
// observations do not determine the unknowns: GSL's 64-bit numbers have used up their digits.
constexpr long double KleinsteKondition = 1e-9L;
// Two unknowns whose correlation exceeds this are named as hardly separated.
constexpr long double StarkeKorrelation = 0.99L;
// The residual given for a day whose line runs parallel to the wall or floor (cm): far off.
constexpr long double OhneKreuzung = 1e4L;
// Step of the central differences of the Jacobian, in the scaled units (degrees, centimetres).
constexpr long double Schritt = 1e-4L;
// How many observations with the largest residuals are tried without, at most.
constexpr std::size_t HoechstensProben = 12;

std::string Zitat(const std::string& wert) { return "\"" + Gekuerzt(wert, 40) + "\""; }

std::string Gestutzt(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') return Gestutzt(text.substr(1, text.size() - 2));
    return std::string(text);
}

// ---------------------------------------------------------------------------------------------
// The model

// The scaled unit of a quantity: the fit works in degrees and centimetres, so that the columns
// of its Jacobian (centimetres of spot per unit) are of one size.
long double Einheit(TGroesse g) { return g == TGroesse::Abweichung ? Grad : Zentimeter; }

void SetzeGroesse(TAnordnung& a, TGroesse g, long double wert) {
    switch (g) {
        case TGroesse::Abweichung: a.Abweichung = wert; break;
        case TGroesse::ZentrumRechts: a.ZentrumRechts = wert; break;
        case TGroesse::ZentrumHoehe: a.ZentrumHoehe = wert; break;
        case TGroesse::ZentrumAbstand: a.ZentrumAbstand = wert; break;
    }
}

// What one fit is made of: the arrangement, the observations of the set and their instants, the
// unknowns.
struct TModell {
    const TAnordnung* Anordnung = nullptr;
    const std::vector<TBeobachtung>* Beobachtungen = nullptr;
    std::vector<std::size_t> Auswahl;   // the observations of the set
    std::vector<long double> JD;        // the instant of every observation (UT)
    // The Sun at each instant, computed once: the unknowns (bearing, centre or mark) leave the
    // site, the start date and the clock time, and with them the Sun, as they are.
    std::vector<astro::TSonnenstand> Sonne;
    std::vector<TGroesse> Groessen;
};

TAnordnung MitWerten(const TModell& m, const long double* x) {
    TAnordnung a = *m.Anordnung;
    for (std::size_t j = 0; j < m.Groessen.size(); ++j) SetzeGroesse(a, m.Groessen[j], x[j] * Einheit(m.Groessen[j]));
    return a;
}

// The spot of the day as the observation's two values name it (m).
void Gerechnet(const TMesstag& tag, bool aufsFenster, long double& wert1, long double& wert2) {
    wert1 = aufsFenster ? tag.Rechts : tag.Abstand;
    wert2 = aufsFenster ? tag.Hoch : tag.Rechts;
}

// The residuals of the set at the scaled values x: measured minus computed, cm, two per
// observation.
void Reste(const TModell& m, const long double* x, long double* f) {
    const TSzene szene = SzeneAufbauen(MitWerten(m, x));
    const bool fenster = szene.Anordnung.AufsFenster;
    TMesstag tag;
    for (std::size_t i = 0; i < m.Auswahl.size(); ++i) {
        const std::size_t k = m.Auswahl[i];
        const TBeobachtung& b = (*m.Beobachtungen)[k];
        BerechneMesstag(szene, 1, m.JD[k], m.Sonne[k], tag);
        long double w1 = 0.0L, w2 = 0.0L;
        Gerechnet(tag, fenster, w1, w2);
        f[2 * i] = tag.Gekreuzt ? (b.Wert1 - w1) / Zentimeter : OhneKreuzung;
        f[2 * i + 1] = tag.Gekreuzt ? (b.Wert2 - w2) / Zentimeter : OhneKreuzung;
    }
}

// The Jacobian of the residuals at x by central differences, computed in long double (row-major,
// 2 * |Auswahl| rows of p columns).
std::vector<long double> Jacobi(const TModell& m, const long double* x) {
    const std::size_t n = 2 * m.Auswahl.size(), p = m.Groessen.size();
    std::vector<long double> J(n * p), xx(x, x + p), plus(n), minus(n);
    for (std::size_t j = 0; j < p; ++j) {
        xx[j] = x[j] + Schritt;
        Reste(m, xx.data(), plus.data());
        xx[j] = x[j] - Schritt;
        Reste(m, xx.data(), minus.data());
        xx[j] = x[j];
        for (std::size_t i = 0; i < n; ++i) J[i * p + j] = (plus[i] - minus[i]) / (2.0L * Schritt);
    }
    return J;
}

// GSL computes in its own 64-bit numbers, the element type of its vectors and matrices, named here
// from GSL's own declaration: the values cross over to it in NachGsl and nowhere else, and the
// solver's tolerances are given in it.
using TGslZahl = std::remove_pointer_t<decltype(gsl_vector::data)>;
constexpr TGslZahl SchrittToleranz = 1e-12L;    // xtol: relative change of the unknowns
constexpr TGslZahl GradientToleranz = 1e-12L;   // gtol: the gradient, scaled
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

int GslFunktion(const gsl_vector* x, void* daten, gsl_vector* f) {
    const TModell& m = *static_cast<const TModell*>(daten);
    std::vector<long double> ff(f->size);
    Reste(m, VonGsl(x).data(), ff.data());
    NachGsl(ff, f);
    return GSL_SUCCESS;
}

int GslJacobi(const gsl_vector* x, void* daten, gsl_matrix* J) {
    const TModell& m = *static_cast<const TModell*>(daten);
    NachGsl(Jacobi(m, VonGsl(x).data()), J);
    return GSL_SUCCESS;
}

struct TGslFrei {
    void operator()(gsl_multifit_nlinear_workspace* w) const { gsl_multifit_nlinear_free(w); }
    void operator()(gsl_vector* v) const { gsl_vector_free(v); }
    void operator()(gsl_matrix* a) const { gsl_matrix_free(a); }
};
template <typename T> using TGsl = std::unique_ptr<T, TGslFrei>;

// The solution of one fit in the scaled units.
struct TLoesung {
    std::string Grund;                  // "" solved; else why not (Latin-1)
    std::vector<long double> X;         // the fitted values
    std::vector<long double> Reste;     // the residuals there (cm)
    std::vector<long double> C;         // (J^T J)^-1, p x p, scaled units squared
    bool MitFreiheit = false;           // more residuals than unknowns
    long double S2 = 0.0L;              // the residual variance, cm^2, when MitFreiheit
};

// The least squares of the model by GSL from the arrangement's values: X and the residuals
// there into l, or the reason into l.Grund.
void Minimum(const TModell& m, TLoesung& l) {
    const std::size_t n = 2 * m.Auswahl.size(), p = m.Groessen.size();
    gsl_multifit_nlinear_fdf fdf;
    fdf.f = GslFunktion;
    fdf.df = GslJacobi;
    fdf.fvv = nullptr;
    fdf.n = n;
    fdf.p = p;
    fdf.params = const_cast<TModell*>(&m);
    gsl_multifit_nlinear_parameters parameter = gsl_multifit_nlinear_default_parameters();
    parameter.trs = gsl_multifit_nlinear_trs_lm;
    const TGsl<gsl_multifit_nlinear_workspace> w(gsl_multifit_nlinear_alloc(gsl_multifit_nlinear_trust, &parameter, n, p));
    const TGsl<gsl_vector> x0(gsl_vector_alloc(p));
    std::vector<long double> start(p);
    for (std::size_t j = 0; j < p; ++j) start[j] = Groessenwert(*m.Anordnung, m.Groessen[j]) / Einheit(m.Groessen[j]);
    NachGsl(start, x0.get());
    int info = 0;
    const int status = gsl_multifit_nlinear_init(x0.get(), &fdf, w.get()) == GSL_SUCCESS
                           ? gsl_multifit_nlinear_driver(200, SchrittToleranz, GradientToleranz, ResteToleranz, nullptr,
                                                         nullptr, &info, w.get())
                           : GSL_EFAILED;
    // No progress is what a step at the least squares' bottom gives, when the residuals are
    // already as small as GSL's numbers can tell.
    if (status != GSL_SUCCESS && status != GSL_ENOPROG) {
        l.Grund = std::string("Die Anpassung kommt zu keinem Ergebnis (") + gsl_strerror(status) +
                  "): die Messungen passen zu keiner Anordnung in der N\xE4he der gegebenen.";
        return;
    }
    l.X = VonGsl(gsl_multifit_nlinear_position(w.get()));
    l.Reste.resize(n);
    Reste(m, l.X.data(), l.Reste.data());
    for (const long double r : l.Reste)
        if (!std::isfinite(r) || std::fabs(r) >= OhneKreuzung) {
            l.Grund = "Die Anpassung f\xFChrt zu einer Anordnung, in der die Sonne einen gemessenen Punkt nicht erreicht.";
            return;
        }
}

// The Jacobian at the solution l.X, its rank (singular values) and the covariance into l, or the
// reason why the observations do not determine the unknowns into l.Grund.
void Kovarianz(const TModell& m, TLoesung& l) {
    const std::size_t n = 2 * m.Auswahl.size(), p = m.Groessen.size();
    const TGsl<gsl_matrix> J(gsl_matrix_alloc(n, p)), A(gsl_matrix_alloc(n, p)), V(gsl_matrix_alloc(p, p)),
        C(gsl_matrix_alloc(p, p));
    const TGsl<gsl_vector> S(gsl_vector_alloc(p)), arbeit(gsl_vector_alloc(p));
    NachGsl(Jacobi(m, l.X.data()), J.get());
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
        l.Grund = "Die Messungen bestimmen " + Groessenname(m.Groessen[offen], m.Anordnung->AufsFenster) +
                  " nicht: " + (p > 1 ? "sie verschiebt die Punkte nicht anders als die \xFC" "brigen Werte zusammen"
                                : "sie verschiebt keinen der Punkte") +
                  ". Weniger Werte anpassen oder Messungen von anderen Tagen hinzuf\xFC" "gen.";
        return;
    }
    gsl_multifit_nlinear_covar(J.get(), KovarianzSchwelle, C.get());
    l.C.resize(p * p);
    for (std::size_t i = 0; i < p; ++i)
        for (std::size_t j = 0; j < p; ++j) l.C[i * p + j] = gsl_matrix_get(C.get(), i, j);
    l.MitFreiheit = n > p;
    if (l.MitFreiheit) {
        long double summe = 0.0L;
        for (const long double r : l.Reste) summe += r * r;
        l.S2 = summe / static_cast<long double>(n - p);
    }
}

TLoesung Loese(const TModell& m) {
    TLoesung l;
    Minimum(m, l);
    if (l.Grund.empty()) Kovarianz(m, l);
    return l;
}

// Whether the Sun can shine on the observation's spot on its day; else the German reason.
std::string Sonnengrund(const TSzene& szene, long double jd, const astro::TSonnenstand& sonne) {
    TMesstag tag;
    BerechneMesstag(szene, 1, jd, sonne, tag);
    if (tag.SonneSichtbar) return "";
    if (!(tag.Hoehe > 0.0L)) return "die Sonne steht dann unter dem Horizont";
    if (!(tag.SonnenLinie.Richtung.x > 0.0L)) return "die Sonne steht dann hinter der Fensterwand";
    return "das Licht der Sonne kann dann keinen Punkt " +
           std::string(szene.Anordnung.AufsFenster ? "auf der Scheibe" : "auf dem Boden") + " erreichen";
}

std::string Wann(const TAnordnung& a, const TBeobachtung& b) {
    return "Die Messung vom " + Datumstext(b.Datum) + " um " + Uhrzeittext(b.MitUhrzeit ? b.Uhrzeit : a.Uhrzeit) +
           " Uhr MEZ (Zeile " + std::to_string(b.Zeile) + ")";
}

std::string Meter(long double wert) { return Zahltext(wert) + " m"; }

// The checks of the observations against the given arrangement, before any fit.
std::string Vorpruefung(const TAnordnung& a, const std::vector<TBeobachtung>& beobachtungen,
                        const std::vector<long double>& jd, const std::vector<astro::TSonnenstand>& sonne) {
    const TSzene szene = SzeneAufbauen(a);
    for (std::size_t k = 0; k < beobachtungen.size(); ++k) {
        const TBeobachtung& b = beobachtungen[k];
        if (!ImKalender(jd[k])) return Wann(a, b) + " liegt au\xDF" "erhalb der Jahre -4712 bis 9999.";
        const long double t = Randtoleranz;
        const bool aufDerFlaeche =
            a.AufsFenster ? b.Wert1 >= -t && b.Wert1 <= a.FensterBreite + t && b.Wert2 >= -t && b.Wert2 <= a.FensterHoehe + t
                          : b.Wert1 >= -t && b.Wert1 <= a.ZimmerTiefe + t && b.Wert2 >= -a.FensterLinks - t &&
                                b.Wert2 <= a.ZimmerBreite - a.FensterLinks + t;
        if (!aufDerFlaeche)
            return Wann(a, b) + " liegt " +
                   (a.AufsFenster ? "nicht auf der Scheibe (" + Meter(a.FensterBreite) + " breit, " + Meter(a.FensterHoehe) +
                                        " hoch)"
                                  : "nicht auf dem Boden des Zimmers (" + Meter(a.ZimmerTiefe) + " tief, " +
                                        Meter(a.ZimmerBreite) + " breit)") +
                   ": dorthin kommt kein Licht der Sonne.";
        if (const std::string grund = Sonnengrund(szene, jd[k], sonne[k]); !grund.empty())
            return Wann(a, b) + " passt nicht zur Anordnung: " + grund + ".";
    }
    return "";
}

// A fitted value that the arrangement refuses, when the fit ends beyond an edge the arrangement
// allows by no more than its uncertainty (at least what the spots' millimetres make: 1 mm, 0.01
// degree), a centre on the floor fitted 0.1 mm below it: it stands on the edge, the accepted value
// nearest to it on the way back to the value given (which the arrangement took), on the plan's
// digits. anzeige (degrees or metres, on the digits stelle) becomes that value and is taken into
// fertig; "" then, else the arrangement's reason, with anzeige and fertig unchanged.
std::string AufDieGrenze(const TAnordnung& a, TGroesse g, long double unsicherheit, long double stelle,
                         long double& anzeige, TAnordnung& fertig) {
    const bool grad = g == TGroesse::Abweichung;
    const TParam zeile = Antwortzeile(g, a.AufsFenster);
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
    anpassung.Werte.clear();
    for (std::size_t j = 0; j < p; ++j) {
        const TGroesse g = m.Groessen[j];
        long double wert = l.X[j] * Einheit(g);
        if (g == TGroesse::Abweichung) wert = std::remainder(wert, ZweiPi);   // within -180 ... 180 degrees
        // As the plan file writes it (0.001 degree, 0.1 mm): a fit that ends a rounding error
        // beyond an edge the arrangement allows (a centre on the floor, -1e-15 m high) stands on it.
        const bool grad = g == TGroesse::Abweichung;
        const long double stelle = grad ? 1000.0L : 10000.0L;
        long double anzeige = std::round((grad ? BogenZuGrad(wert) : wert) * stelle) / stelle;
        const long double unsicherheit = l.MitFreiheit ? std::sqrt(l.S2 * l.C[j * p + j]) * Einheit(g) : 0.0L;
        const std::string grund = AufDieGrenze(a, g, unsicherheit, stelle, anzeige, fertig);
        wert = grad ? GradZuBogen(anzeige) : anzeige;
        if (!grund.empty())
            return "Die Anpassung ergibt f\xFCr " + Groessenname(g, a.AufsFenster) + " " +
                   (g == TGroesse::Abweichung ? Zahltext(anzeige) + " Grad" : Meter(anzeige)) +
                   ", was die Anordnung nicht annimmt: " + grund;
        TAngepasst w;
        w.Groesse = g;
        w.Vorher = Groessenwert(a, g);
        w.Nachher = wert;
        w.Unsicherheit = unsicherheit;
        anpassung.Werte.push_back(w);
    }
    return "";
}

// The pair of unknowns the observations separate worst, when it is hardly at all: the hint, or "".
std::string Korrelationshinweis(const TModell& m, const TLoesung& l) {
    const std::size_t p = m.Groessen.size();
    const bool fenster = m.Anordnung->AufsFenster;
    std::string hinweis;
    long double staerkste = 0.0L;
    for (std::size_t i = 0; i < p; ++i)
        for (std::size_t j = i + 1; j < p; ++j) {
            const long double r = l.C[i * p + j] / std::sqrt(l.C[i * p + i] * l.C[j * p + j]);
            if (std::fabs(r) > StarkeKorrelation && std::fabs(r) > staerkste) {
                staerkste = std::fabs(r);
                hinweis = Kurzname(m.Groessen[i], fenster) + " und " + Kurzname(m.Groessen[j], fenster) +
                          " lassen sich aus diesen Messungen kaum trennen (Korrelation " + Dezimal(r, 3) +
                          "): Messungen aus weiter auseinander liegenden Wochen helfen.";
            }
        }
    return hinweis;
}

// The fit of a solution as the caller gets it, with the checks of the fitted arrangement.
std::string Auswerten(const TModell& m, const TLoesung& l, TAnpassung& anpassung) {
    TAnordnung fertig = *m.Anordnung;
    if (std::string grund = Werte(m, l, fertig, anpassung); !grund.empty()) return grund;
    anpassung.Anordnung = fertig;
    anpassung.MitUnsicherheit = l.MitFreiheit;
    const TSzene szene = SzeneAufbauen(fertig);
    anpassung.Reste.clear();
    long double summe = 0.0L;
    for (std::size_t i = 0; i < m.Auswahl.size(); ++i) {
        const TBeobachtung& b = (*m.Beobachtungen)[m.Auswahl[i]];
        if (const std::string grund = Sonnengrund(szene, m.JD[m.Auswahl[i]], m.Sonne[m.Auswahl[i]]); !grund.empty())
            return "Mit der angepassten Anordnung passt die " + Wann(fertig, b).substr(4) + " nicht mehr: " + grund + ".";
        TRest r;
        r.Rest1 = l.Reste[2 * i] * Zentimeter;
        r.Rest2 = l.Reste[2 * i + 1] * Zentimeter;
        r.Abstand = std::hypot(r.Rest1, r.Rest2);
        summe += r.Abstand * r.Abstand;
        anpassung.Reste.push_back(r);
    }
    anpassung.Mittel = std::sqrt(summe / static_cast<long double>(m.Auswahl.size()));
    anpassung.Hinweis = Korrelationshinweis(m, l);
    return "";
}

// Whether a set of observations can determine the unknowns at all; else the reason.
std::string Bestimmbar(const std::vector<TBeobachtung>& beobachtungen, const std::vector<std::size_t>& auswahl,
                       std::size_t unbekannte) {
    const std::size_t werte = 2 * auswahl.size();
    if (auswahl.empty()) return "Die Messdatei enth\xE4lt keine Messung (jede Zeile ist leer oder ohne Messwert).";
    if (werte < unbekannte)
        return "F\xFCr " + std::to_string(unbekannte) + " Unbekannte braucht es mindestens " +
               std::to_string((unbekannte + 1) / 2) + " Messungen (je zwei Messwerte); es sind " +
               std::to_string(auswahl.size()) + ".";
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

// The two residual rows of one observation at x, and how far the fit's uncertainty (covariance
// C scaled by s2) lets its computed spot move: the variance of the spot's distance, cm^2.
long double Vorhersagevarianz(const TModell& m, std::size_t k, const TLoesung& l) {
    TModell einzeln = m;
    einzeln.Auswahl = {k};
    const std::vector<long double> J = Jacobi(einzeln, l.X.data());
    const std::size_t p = m.Groessen.size();
    long double summe = 0.0L;
    for (std::size_t r = 0; r < 2; ++r)
        for (std::size_t i = 0; i < p; ++i)
            for (std::size_t j = 0; j < p; ++j) summe += J[r * p + i] * l.C[i * p + j] * J[r * p + j];
    return summe * l.S2;
}

}  // namespace

// ---------------------------------------------------------------------------------------------

std::string Kurzname(TGroesse g, bool fenster) {
    switch (g) {
        case TGroesse::Abweichung: return "Abweichung der Zimmerachse";
        case TGroesse::ZentrumRechts: return fenster ? "Zentrum rechts der Fensterkante" : "Marke rechts der Fensterkante";
        case TGroesse::ZentrumHoehe: return fenster ? "H\xF6he des Zentrums \xFC" "ber dem Boden" : "H\xF6he der Marke \xFC" "ber der Unterkante";
        case TGroesse::ZentrumAbstand: return "Abstand des Zentrums von der Wand";
    }
    return "";
}

std::string Groessenname(TGroesse g, bool fenster) {
    switch (g) {
        case TGroesse::Abweichung: return "die Abweichung der Zimmerachse";
        case TGroesse::ZentrumRechts:
            return fenster ? "den Abstand des Zentrums von der linken Fensterkante" : "den Abstand der Marke von der linken Fensterkante";
        case TGroesse::ZentrumHoehe: return fenster ? "die H\xF6he des Zentrums" : "die H\xF6he der Marke";
        case TGroesse::ZentrumAbstand: return "den Abstand des Zentrums von der Fensterwand";
    }
    return "";
}

bool LiesAnpassen(const std::string& liste, bool aufsFenster, std::vector<TGroesse>& groessen, std::string& meldung) {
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
        else if (name == "zentrum-abstand" && aufsFenster) g = TGroesse::ZentrumAbstand;
        else {
            meldung = name == "zentrum-abstand"
                          ? "zentrum-abstand in --anpassen gilt nur im Fenstermodus: im Bodenmodus liegt die Marke auf "
                            "der Scheibe."
                          : "Den Namen " + Zitat(name) + " in --anpassen gibt es nicht; erlaubt sind zentrum-rechts, "
                            "zentrum-hoehe, zentrum-abstand (nur Fenstermodus) und abweichung, durch Kommas getrennt.";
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
    }
    return 0.0L;
}

TParam Antwortzeile(TGroesse g, bool aufsFenster) {
    switch (g) {
        case TGroesse::Abweichung: return TParam::Abweichung;
        case TGroesse::ZentrumRechts: return ImModus(TParam::ZentrumRechtsF, aufsFenster);
        case TGroesse::ZentrumHoehe: return ImModus(TParam::ZentrumHoeheF, aufsFenster);
        case TGroesse::ZentrumAbstand: return TParam::ZentrumAbstand;
    }
    return TParam::Abweichung;
}

std::string Antworttext(TGroesse g, long double wert) {
    std::string text = g == TGroesse::Abweichung ? Dezimal(BogenZuGrad(wert), 3) : Dezimal(wert, 4);
    // No trailing zeros, and no comma without decimals.
    if (text.find(',') != std::string::npos) {
        while (text.back() == '0') text.pop_back();
        if (text.back() == ',') text.pop_back();
    }
    return text == "-0" ? "0" : text;
}

TEinmessung Einmessen(const TAnordnung& anordnung, const std::vector<TBeobachtung>& beobachtungen,
                      const std::vector<TGroesse>& groessen) {
    TEinmessung e;
    // GSL reports through its return values here, not by ending the program; the handler it had
    // is put back afterwards.
    struct TZurueck {
        gsl_error_handler_t* handler;
        ~TZurueck() { gsl_set_error_handler(handler); }
    } zurueck{gsl_set_error_handler_off()};

    TModell m;
    m.Anordnung = &anordnung;
    m.Beobachtungen = &beobachtungen;
    m.Groessen = groessen;
    const TSzene gegeben = SzeneAufbauen(anordnung);
    for (const TBeobachtung& b : beobachtungen) {
        m.JD.push_back(astro::JulDatum(b.Datum, b.MitUhrzeit ? b.Uhrzeit : anordnung.Uhrzeit));
        m.Sonne.push_back(SonneZumZeitpunkt(gegeben, m.JD.back()));
    }
    for (std::size_t k = 0; k < beobachtungen.size(); ++k) m.Auswahl.push_back(k);
    if ((e.Grund = Bestimmbar(beobachtungen, m.Auswahl, groessen.size())).empty())
        e.Grund = Vorpruefung(anordnung, beobachtungen, m.JD, m.Sonne);
    if (!e.Grund.empty()) return e;
    const TLoesung alle = Loese(m);
    if (!(e.Grund = alle.Grund).empty()) return e;
    if (!(e.Grund = Auswerten(m, alle, e.Alle)).empty()) return e;

    // Each of the observations that lie furthest off, judged against the fit of the others.
    const std::size_t n = beobachtungen.size(), p = groessen.size();
    if (n < 3) return e;
    std::vector<std::size_t> reihe = m.Auswahl;
    std::sort(reihe.begin(), reihe.end(),
              [&](std::size_t a, std::size_t b) { return e.Alle.Reste[a].Abstand > e.Alle.Reste[b].Abstand; });
    reihe.resize(std::min(reihe.size(), HoechstensProben));
    for (const std::size_t k : reihe) {
        TModell ohne = m;
        ohne.Auswahl.erase(ohne.Auswahl.begin() + static_cast<std::ptrdiff_t>(k));
        if (!Bestimmbar(beobachtungen, ohne.Auswahl, p).empty() || 2 * ohne.Auswahl.size() <= p) continue;
        const TLoesung l = Loese(ohne);
        if (!l.Grund.empty()) continue;
        std::vector<long double> rest(2);
        TModell einzeln = m;
        einzeln.Auswahl = {k};
        Reste(einzeln, l.X.data(), rest.data());
        const long double abstand = std::hypot(rest[0], rest[1]) * Zentimeter;
        const long double streuung = std::max(std::sqrt(2.0L * l.S2) * Zentimeter, Mindeststreuung);
        const long double gesamt = std::sqrt(streuung * streuung + Vorhersagevarianz(m, k, l) * Zentimeter * Zentimeter);
        if (abstand > Auffaelligkeit * gesamt) e.Auffaellig.push_back({k, abstand, gesamt});
    }
    std::sort(e.Auffaellig.begin(), e.Auffaellig.end(), [](const TAuffaellig& a, const TAuffaellig& b) {
        return a.Abstand / a.Streuung > b.Abstand / b.Streuung;
    });
    if (e.Auffaellig.size() == 1) {
        TModell ohne = m;
        ohne.Auswahl.erase(ohne.Auswahl.begin() + static_cast<std::ptrdiff_t>(e.Auffaellig.front().Nummer));
        const TLoesung l = Loese(ohne);
        e.OhneAuffaellige = l.Grund.empty() && Auswerten(ohne, l, e.Ohne).empty();
    }
    return e;
}

TVektor Beobachtungspunkt(const TSzene& szene, const TBeobachtung& b) {
    const TVektor& obenLinks = szene.FensterEcke[0];
    const TVektor& untenLinks = szene.FensterEcke[1];
    if (szene.Anordnung.AufsFenster) return geometrie::Vektor(obenLinks.x, obenLinks.y - b.Wert1, untenLinks.z + b.Wert2);
    return geometrie::Vektor(obenLinks.x - b.Wert1, obenLinks.y - b.Wert2, -szene.HalbeHoehe);
}

}  // namespace einmessen
