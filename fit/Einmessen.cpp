#include "fit/Einmessen.h"

#include <gsl/gsl_errno.h>
#include <gsl/gsl_linalg.h>
#include <gsl/gsl_matrix.h>
#include <gsl/gsl_multifit_nlinear.h>
#include <gsl/gsl_vector.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <memory>
#include <string_view>
#include <sys/stat.h>
#include <tuple>
#include <type_traits>

#include "basis/Datei.h"
#include "basis/Numerik.h"
#include "basis/Text.h"
#include "basis/Zahlen.h"
#include "room/Format.h"
#include "room/Messreihe.h"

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

// ---------------------------------------------------------------------------------------------
// Reading

std::string Dateiname(const std::string& datei) { return "\"" + Gekuerzt(Latin1AusUtf8(datei), 80) + "\""; }

std::string Zitat(const std::string& wert) { return "\"" + Gekuerzt(wert, 40) + "\""; }

std::string Gestutzt(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') return Gestutzt(text.substr(1, text.size() - 2));
    return std::string(text);
}

std::vector<std::string> Felder(const std::string& zeile) {
    std::vector<std::string> felder;
    std::size_t anfang = 0;
    for (;;) {
        const std::size_t ende = zeile.find(';', anfang);
        felder.push_back(Gestutzt(std::string_view(zeile).substr(anfang, ende == std::string::npos ? ende : ende - anfang)));
        if (ende == std::string::npos) return felder;
        anfang = ende + 1;
    }
}

bool Leer(const std::string& zeile) { return zeile.find_first_not_of(" \t;") == std::string::npos; }

// TT.MM.JJJJ into datum; "" or the reason.
std::string LiesDatum(const std::string& text, TDatum& datum) {
    const std::size_t p1 = text.find('.');
    const std::size_t p2 = p1 == std::string::npos ? p1 : text.find('.', p1 + 1);
    TDatum d;
    if (p2 == std::string::npos || !WandleInteger(text.substr(0, p1), d.Tag) ||
        !WandleInteger(text.substr(p1 + 1, p2 - p1 - 1), d.Monat) || !WandleInteger(text.substr(p2 + 1), d.Jahr))
        return "das Datum " + Zitat(text) + " hat nicht die Form TT.MM.JJJJ.";
    TAnordnung probe;
    if (const std::string grund = NimmDatum(d, probe); !grund.empty()) return grund;
    datum = d;
    return "";
}

// 13.34, 13,34, 13:34 or 13 into uhrzeit (hh.mm); "" or the reason.
std::string LiesUhrzeit(const std::string& text, long double& uhrzeit) {
    long double wert = 0.0L;
    if (!WandleUhrzeit(text, wert)) return "die Uhrzeit " + Zitat(text) + " ist keine Uhrzeit der Form 13.34 oder 13:34 (MEZ).";
    TAnordnung probe;
    if (const std::string grund = NimmWert(TParam::UhrzeitF, wert, probe); !grund.empty()) return grund;
    uhrzeit = wert;
    return "";
}

std::string Lesegrund(const std::string& datei, int fehler) {
    struct stat info {};
    if (fehler == EINVAL && ::stat(datei.c_str(), &info) == 0) {
        if (S_ISFIFO(info.st_mode)) return "ist eine FIFO (benannte Pipe), keine Messdatei";
        return "ist ein Ger\xE4t, keine Messdatei";
    }
    switch (fehler) {
        case ENOENT: return "gibt es nicht";
        case EISDIR: return "ist ein Ordner, keine Messdatei";
        case EACCES:
        case EPERM: return "darf nicht gelesen werden (keine Leseberechtigung)";
        case EFBIG: return "ist gr\xF6\xDF" "er als 16 MB und damit keine Messdatei";
        default: return "kann nicht gelesen werden: " + Fehlergrund(fehler, TVorgang::Lesen);
    }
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
        BerechneMesstag(szene, 1, m.JD[k], tag);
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

std::string Groessenname(TGroesse g, bool fenster);
std::string Kurzname(TGroesse g, bool fenster);

TLoesung Loese(const TModell& m) {
    TLoesung l;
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
        return l;
    }
    l.X = VonGsl(gsl_multifit_nlinear_position(w.get()));
    l.Reste.resize(n);
    Reste(m, l.X.data(), l.Reste.data());
    for (const long double r : l.Reste)
        if (!std::isfinite(r) || std::fabs(r) >= OhneKreuzung) {
            l.Grund = "Die Anpassung f\xFChrt zu einer Anordnung, in der die Sonne einen gemessenen Punkt nicht erreicht.";
            return l;
        }

    // The Jacobian at the solution, its rank (singular values) and the covariance.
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
        return l;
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
    return l;
}

// Whether the Sun can shine on the observation's spot on its day; else the German reason.
std::string Sonnengrund(const TSzene& szene, long double jd) {
    const TMesstag tag = BerechneMesstag(szene, 1, jd);
    if (tag.SonneSichtbar) return "";
    if (!(tag.Hoehe > 0.0L)) return "die Sonne steht dann unter dem Horizont";
    if (!(tag.SonnenLinie.Richtung.x > 0.0L)) return "die Sonne steht dann hinter der Fensterwand";
    if (tag.Schatten == TSchatten::Horizont) return "die Sonne steht dann hinter dem Horizont der Horizontdatei";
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

std::string Meter(long double wert) { return Zahltext(wert) + " m"; }

// The checks of the observations against the given arrangement, before any fit.
std::string Vorpruefung(const TAnordnung& a, const std::vector<TBeobachtung>& beobachtungen,
                        const std::vector<long double>& jd) {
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
        if (const std::string grund = Sonnengrund(szene, jd[k]); !grund.empty())
            return Wann(a, b) + " passt nicht zur Anordnung: " + grund + ".";
    }
    return "";
}

// The fit of a solution as the caller gets it, with the checks of the fitted arrangement.
std::string Auswerten(const TModell& m, const TLoesung& l, TAnpassung& anpassung) {
    const TAnordnung& a = *m.Anordnung;
    const std::size_t p = m.Groessen.size();
    TAnordnung fertig = a;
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
        const TParam zeile = Antwortzeile(g, a.AufsFenster);
        std::string grund = NimmWert(zeile, anzeige, fertig);
        if (!grund.empty()) {
            // A fit that ends beyond an edge the arrangement allows by no more than its uncertainty
            // (at least what the spots' millimetres make: 1 mm, 0.01 degree), a centre on the floor
            // fitted 0.1 mm below it, stands on the edge: the accepted value nearest to it on the
            // way back to the value given (which the arrangement took), on the plan's digits.
            const long double vorher = grad ? BogenZuGrad(Groessenwert(a, g)) : Groessenwert(a, g);
            const long double spiel = std::max(grad ? BogenZuGrad(unsicherheit) : unsicherheit, grad ? 0.01L : 0.001L);
            const auto angenommen = [&](long double x) {
                TAnordnung probe = fertig;
                return NimmWert(zeile, x, probe).empty();
            };
            long double draussen = anzeige, drinnen = vorher;
            if (angenommen(drinnen) && std::fabs(drinnen - draussen) > spiel) drinnen = draussen + (drinnen > draussen ? spiel : -spiel);
            if (angenommen(drinnen)) {
                for (int i = 0; i < 80; ++i) {
                    const long double mitte = (draussen + drinnen) / 2.0L;
                    (angenommen(mitte) ? drinnen : draussen) = mitte;
                }
                // On the plan's digits, towards the inside.
                const long double gerundet =
                    (drinnen > anzeige ? std::ceil(drinnen * stelle - 1e-6L) : std::floor(drinnen * stelle + 1e-6L)) / stelle;
                if (angenommen(gerundet)) {
                    anzeige = gerundet;
                    grund = NimmWert(zeile, anzeige, fertig);
                }
            }
        }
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
    anpassung.Anordnung = fertig;
    anpassung.MitUnsicherheit = l.MitFreiheit;
    const TSzene szene = SzeneAufbauen(fertig);
    anpassung.Reste.clear();
    long double summe = 0.0L;
    for (std::size_t i = 0; i < m.Auswahl.size(); ++i) {
        const TBeobachtung& b = (*m.Beobachtungen)[m.Auswahl[i]];
        if (const std::string grund = Sonnengrund(szene, m.JD[m.Auswahl[i]]); !grund.empty())
            return "Mit der angepassten Anordnung passt die " + Wann(fertig, b).substr(4) + " nicht mehr: " + grund + ".";
        TRest r;
        r.Rest1 = l.Reste[2 * i] * Zentimeter;
        r.Rest2 = l.Reste[2 * i + 1] * Zentimeter;
        r.Abstand = std::hypot(r.Rest1, r.Rest2);
        summe += r.Abstand * r.Abstand;
        anpassung.Reste.push_back(r);
    }
    anpassung.Mittel = std::sqrt(summe / static_cast<long double>(m.Auswahl.size()));
    // The pair of unknowns the observations separate worst, when it is hardly at all.
    anpassung.Hinweis.clear();
    long double staerkste = 0.0L;
    for (std::size_t i = 0; i < p; ++i)
        for (std::size_t j = i + 1; j < p; ++j) {
            const long double r = l.C[i * p + j] / std::sqrt(l.C[i * p + i] * l.C[j * p + j]);
            if (std::fabs(r) > StarkeKorrelation && std::fabs(r) > staerkste) {
                staerkste = std::fabs(r);
                anpassung.Hinweis = Kurzname(m.Groessen[i], a.AufsFenster) + " und " +
                                    Kurzname(m.Groessen[j], a.AufsFenster) +
                                    " lassen sich aus diesen Messungen kaum trennen (Korrelation " + Dezimal(r, 3) +
                                    "): Messungen aus weiter auseinander liegenden Wochen helfen.";
            }
        }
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

std::string Feld(const std::string& text, std::size_t breite, bool rechts = true) {
    if (text.size() >= breite) return text;
    const std::string luecke(breite - text.size(), ' ');
    return rechts ? luecke + text : text + luecke;
}

// A fitted value in the unit the report shows: degrees or centimetres.
// A value as the report shows it; an uncertainty with one digit more, so that one of a few
// hundredths of a millimetre does not read as none.
std::string Anzeige(TGroesse g, long double wert, bool unsicherheit = false) {
    const std::int32_t mehr = unsicherheit ? 1 : 0;
    return g == TGroesse::Abweichung ? Dezimal(BogenZuGrad(wert), 3 + mehr) : Dezimal(wert * 100.0L, 2 + mehr);
}

void Wertetabelle(const TAnpassung& a, bool fenster, std::string& text) {
    text += Feld("", 40) + "  " + Feld("vorher", 10) + "  " + Feld("nachher", 10) + "  " + Feld("Unsicherheit", 12) + "\n";
    for (const TAngepasst& w : a.Werte) {
        const std::string einheit = w.Groesse == TGroesse::Abweichung ? " (Grad)" : " (cm)";
        text += "  " + Feld(Kurzname(w.Groesse, fenster) + einheit, 38, false) + "  " + Feld(Anzeige(w.Groesse, w.Vorher), 10) +
                "  " + Feld(Anzeige(w.Groesse, w.Nachher), 10) + "  " +
                Feld(a.MitUnsicherheit ? Anzeige(w.Groesse, w.Unsicherheit, true) : "-", 12) + "\n";
    }
    if (!a.MitUnsicherheit)
        text += "  Keine Unsicherheit: so viele Messwerte wie Unbekannte lassen keine Streuung sch\xE4tzen.\n";
    if (!a.Hinweis.empty()) text += "  Hinweis: " + a.Hinweis + "\n";
}

}  // namespace

// ---------------------------------------------------------------------------------------------

bool BeobachtungenAusText(const std::string& text, const std::string& name, bool aufsFenster,
                          std::vector<TBeobachtung>& beobachtungen, std::string& meldung) {
    const std::string datei = "Die Messdatei " + Dateiname(name);
    std::string_view rest(text);
    if (rest.substr(0, 3) == "\xEF\xBB\xBF") rest.remove_prefix(3);
    if (rest.find('\0') != std::string_view::npos) {
        meldung = datei + " enth\xE4lt ein Nullbyte und ist keine Textdatei.";
        return false;
    }
    const char* const spalte1 = aufsFenster ? "Rechts_cm" : "Abstand_cm";
    const char* const spalte2 = aufsFenster ? "Hoch_cm" : "Rechts_cm";
    const char* const fremd = aufsFenster ? "Abstand_cm" : "Hoch_cm";
    long long spalteDatum = -1, spalteUhrzeit = -1, spalteWert1 = -1, spalteWert2 = -1;
    bool kopf = false;
    std::vector<TBeobachtung> gelesen;
    std::int32_t nummer = 0;
    while (!rest.empty()) {
        ++nummer;
        const std::size_t ende = std::min(rest.find('\n'), rest.size());
        std::string zeile(rest.substr(0, ende));
        rest.remove_prefix(std::min(ende + 1, rest.size()));
        if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
        zeile = Latin1AusUtf8(zeile);
        if (Leer(zeile)) continue;
        const std::string ort = datei + ", Zeile " + std::to_string(nummer) + ": ";
        const std::vector<std::string> felder = Felder(zeile);
        if (!kopf) {
            bool fremdeSpalte = false;
            for (std::size_t i = 0; i < felder.size(); ++i) {
                for (const auto& [spaltenname, spalte] :
                     {std::pair{"Datum", &spalteDatum}, std::pair{"Uhrzeit", &spalteUhrzeit},
                      std::pair{spalte1, &spalteWert1}, std::pair{spalte2, &spalteWert2}}) {
                    if (felder[i] != spaltenname) continue;
                    if (*spalte >= 0) {
                        meldung = ort + "die Spalte " + spaltenname + " steht zweimal in der Kopfzeile.";
                        return false;
                    }
                    *spalte = static_cast<long long>(i);
                }
                fremdeSpalte = fremdeSpalte || felder[i] == fremd;
            }
            for (const auto& [spaltenname, spalte] : {std::pair{"Datum", spalteDatum}, std::pair{spalte1, spalteWert1},
                                                      std::pair{spalte2, spalteWert2}})
                if (spalte < 0) {
                    meldung = ort + "die Spalte " + spaltenname + " fehlt in der Kopfzeile " + Zitat(zeile) +
                              "; gebraucht werden im " + (aufsFenster ? "Fenstermodus" : "Bodenmodus") + " Datum, " +
                              spalte1 + " und " + spalte2 + " (wahlweise Uhrzeit)." +
                              (fremdeSpalte ? std::string(" Die Spalte ") + fremd + " geh\xF6rt zum " +
                                                  (aufsFenster ? "Bodenmodus (--projektion b)." : "Fenstermodus (--projektion f).")
                                            : "");
                    return false;
                }
            kopf = true;
            continue;
        }
        const auto feld = [&](long long i) {
            return i >= 0 && static_cast<std::size_t>(i) < felder.size() ? felder[static_cast<std::size_t>(i)] : std::string();
        };
        const std::string datum = feld(spalteDatum), uhrzeit = feld(spalteUhrzeit), wert1 = feld(spalteWert1),
                          wert2 = feld(spalteWert2);
        if (datum.empty()) {
            if (wert1.empty() && wert2.empty()) continue;
            meldung = ort + "die Messung hat kein Datum.";
            return false;
        }
        TBeobachtung b;
        b.Zeile = nummer;
        if (const std::string grund = LiesDatum(datum, b.Datum); !grund.empty()) {
            meldung = ort + grund;
            return false;
        }
        if (!uhrzeit.empty()) {
            if (const std::string grund = LiesUhrzeit(uhrzeit, b.Uhrzeit); !grund.empty()) {
                meldung = ort + grund;
                return false;
            }
            b.MitUhrzeit = true;
        }
        if (wert1.empty() || wert2.empty()) continue;   // not measured: a cloudy day
        for (const auto& [spaltenname, wert, ziel] :
             {std::tuple{spalte1, wert1, &b.Wert1}, std::tuple{spalte2, wert2, &b.Wert2}}) {
            long double zahl = 0.0L;
            if (!WandleReal(wert, zahl) || !std::isfinite(zahl) || std::fabs(zahl) > 1e8L) {
                meldung = ort + "der Wert " + Zitat(wert) + " in der Spalte " + spaltenname +
                          " ist keine Zahl (Zentimeter mit Punkt oder Komma).";
                return false;
            }
            *ziel = zahl * Zentimeter;
        }
        if (gelesen.size() == HoechstensBeobachtungen) {
            meldung = ort + "mehr als " + std::to_string(HoechstensBeobachtungen) +
                      " Messungen; eingemessen wird mit h\xF6" "chstens so vielen. Eine Auswahl (etwa jede zweite "
                      "oder nur die Wochen mit Sonne) gen\xFCgt.";
            return false;
        }
        gelesen.push_back(b);
    }
    if (!kopf) {
        meldung = datei + " ist leer: es fehlt die Kopfzeile mit Datum, " + spalte1 + " und " + spalte2 + ".";
        return false;
    }
    beobachtungen = std::move(gelesen);
    return true;
}

bool LiesBeobachtungen(const std::string& datei, bool aufsFenster, std::vector<TBeobachtung>& beobachtungen,
                       std::string& meldung) {
    std::string inhalt;
    int fehler = 0;
    if (!LiesGanzeDatei(datei, inhalt, fehler, HoechstensBeobachtungsbytes)) {
        meldung = "Die Messdatei " + Dateiname(datei) + " " + Lesegrund(datei, fehler) + ".";
        return false;
    }
    return BeobachtungenAusText(inhalt, datei, aufsFenster, beobachtungen, meldung);
}

std::string BeobachtungenDerAntworten(const TAntworten& antworten, bool aufsFenster,
                                      std::vector<TBeobachtung>& beobachtungen) {
    beobachtungen.clear();
    const std::string& datei = antworten[TParam::Einmessen];
    std::string meldung;
    if (datei.empty() || LiesBeobachtungen(datei, aufsFenster, beobachtungen, meldung)) return "";
    return meldung;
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
    for (const TBeobachtung& b : beobachtungen) m.JD.push_back(astro::JulDatum(b.Datum, b.MitUhrzeit ? b.Uhrzeit : anordnung.Uhrzeit));
    for (std::size_t k = 0; k < beobachtungen.size(); ++k) m.Auswahl.push_back(k);
    if ((e.Grund = Bestimmbar(beobachtungen, m.Auswahl, groessen.size())).empty())
        e.Grund = Vorpruefung(anordnung, beobachtungen, m.JD);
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

std::string Einmessbericht(const TEinmessung& e, const std::vector<TBeobachtung>& beobachtungen,
                           const std::string& name) {
    const TAnpassung& a = e.Alle;
    const bool fenster = a.Anordnung.AufsFenster;
    const std::size_t n = beobachtungen.size();
    std::string text = "Einmessen nach " + std::to_string(n) + (n == 1 ? " Messung" : " Messungen") + " aus " +
                       Dateiname(name) + " (" + (fenster ? "Fenstermodus" : "Bodenmodus") + "): " +
                       std::to_string(2 * n) + " Messwerte, " + std::to_string(a.Werte.size()) +
                       (a.Werte.size() == 1 ? " Unbekannte" : " Unbekannte") + ".\n\n";
    Wertetabelle(a, fenster, text);

    const char* const name1 = fenster ? "Rechts_cm" : "Abstand_cm";
    const char* const name2 = fenster ? "Hoch_cm" : "Rechts_cm";
    text += std::string("\nGemessen, und gemessen minus gerechnet in cm:\n") + "  Zeile  Datum       Uhrzeit  " +
            Feld(name1, 10) + "  " + Feld(name2, 10) + "  " + Feld(fenster ? "rechts" : "Abstand", 8) + "  " +
            Feld(fenster ? "hoch" : "rechts", 8) + "  zusammen\n";
    for (std::size_t k = 0; k < n; ++k) {
        const TBeobachtung& b = beobachtungen[k];
        const TRest& r = a.Reste[k];
        const bool auffaellig = std::any_of(e.Auffaellig.begin(), e.Auffaellig.end(),
                                            [&](const TAuffaellig& x) { return x.Nummer == k; });
        text += "  " + Feld(std::to_string(b.Zeile), 5) + "  " + Datumstext(b.Datum) + "  " +
                Feld(Uhrzeittext(b.MitUhrzeit ? b.Uhrzeit : a.Anordnung.Uhrzeit), 7, false) + "  " +
                Feld(Dezimal(b.Wert1 * 100.0L, 1), 10) + "  " + Feld(Dezimal(b.Wert2 * 100.0L, 1), 10) + "  " +
                Feld(Dezimal(r.Rest1 * 100.0L, 2), 8) + "  " + Feld(Dezimal(r.Rest2 * 100.0L, 2), 8) + "  " +
                Feld(Dezimal(r.Abstand * 100.0L, 2), 8) + (auffaellig ? "  auff\xE4llig" : "") + "\n";
    }
    text += "Quadratisches Mittel der Abweichungen: " + Dezimal(a.Mittel * 100.0L, 2) + " cm\n\n";

    if (n < 3) {
        text += "Mit weniger als drei Messungen l\xE4sst sich keine auff\xE4llige Messung erkennen.\n";
    } else if (e.Auffaellig.empty()) {
        text += "Keine Messung f\xE4llt auf: keine liegt mehr als dreimal so weit ab, wie die \xFC" "brigen streuen.\n";
    }
    for (const TAuffaellig& x : e.Auffaellig) {
        const TBeobachtung& b = beobachtungen[x.Nummer];
        text += "Messung vom " + Datumstext(b.Datum) + " (Zeile " + std::to_string(b.Zeile) + ") weicht um " +
                Dezimal(x.Abstand * 100.0L, 1) + " cm ab: mehr als dreimal so weit, wie die \xFC" "brigen streuen (" +
                Dezimal(x.Streuung * 100.0L, 2) + " cm), gerechnet ohne sie. Falsch gemessen oder ein falsches Datum?\n";
    }
    if (e.OhneAuffaellige) {
        text += "\nOhne diese Messung (" + std::to_string(n - 1) + " Messungen):\n";
        Wertetabelle(e.Ohne, fenster, text);
        text += "Quadratisches Mittel der Abweichungen: " + Dezimal(e.Ohne.Mittel * 100.0L, 2) + " cm\n";
        text += "Weiter gerechnet wird mit der Anpassung ohne sie.\n";
    } else if (e.Auffaellig.size() > 1) {
        text += "Mehrere Messungen fallen auf: weiter gerechnet wird mit allen; bitte die genannten pr\xFC" "fen.\n";
    }
    return text;
}

TVektor Beobachtungspunkt(const TSzene& szene, const TBeobachtung& b) {
    const TVektor& obenLinks = szene.FensterEcke[0];
    const TVektor& untenLinks = szene.FensterEcke[1];
    if (szene.Anordnung.AufsFenster) return geometrie::Vektor(obenLinks.x, obenLinks.y - b.Wert1, untenLinks.z + b.Wert2);
    return geometrie::Vektor(obenLinks.x - b.Wert1, obenLinks.y - b.Wert2, -szene.HalbeHoehe);
}

}  // namespace einmessen
