#pragma once
// The statistics of a fit with few observations: how far a fitted value's standard deviation is
// widened for the degrees of freedom, and the test for an observation that stands out, whose
// false alarms stay at one set in a hundred whatever the count. Plain numbers, no model: the fit
// hands its linearisation over. Qt-free, no state.

#include <cstddef>
#include <vector>

namespace einmessen {

// The chance that a set of observations whose errors are normal names one of them as standing
// out, whatever their count: one in a hundred.
inline constexpr long double Fehlalarm = 0.01L;
// Two unknowns whose correlation exceeds this (in size) get a hint that the set hardly separates
// them.
inline constexpr long double StarkeKorrelation = 0.95L;
// A fit whose observations lie further off than this in their root mean square (m) cannot be
// right: ten times what spots marked with care leave (about 2 mm).
inline constexpr long double GroesstesMittel = 0.02L;
// The least spread an observation is judged against (m, both lengths together): spots are taped
// to the millimetre.
inline constexpr long double Mindeststreuung = 0.001L;

// The threshold of the test for an observation that stands out, among anzahl observations tested,
// when the fit without it leaves freiheit degrees of freedom (freiheit >= 1): how many times the
// spread that fit predicts for its spot an observation must lie off. Its square is the quantile of
// Fisher's F distribution with 2 and freiheit degrees of freedom (the two lengths of a spot) at
// 1 - Fehlalarm / anzahl: for normal errors every observation of a set stays below it together
// with probability 1 - Fehlalarm at least.
long double Auffaelligkeitsschwelle(std::size_t anzahl, std::size_t freiheit);

// The factor by which a fitted value's standard deviation, estimated from the residuals with
// freiheit degrees of freedom (freiheit >= 1), is widened so that the range of one uncertainty
// either side covers the true value as often as one standard deviation of a normal distribution
// does (68.3 %): the quantile of Student's t distribution at 0.8413. Near 1 for many degrees of
// freedom, 1.84 for one.
long double Erweiterungsfaktor(std::size_t freiheit);

// The fewest observations from which the test for one that stands out can be made with this many
// unknowns: three, and enough that the fit without one still estimates a spread.
std::size_t MindestensFuerPruefung(std::size_t unbekannte);

// An observation that stands out: against the fit of the others it lies further off than
// Auffaelligkeitsschwelle times the spread that fit predicts for its spot (the others' scatter,
// at least Mindeststreuung, together with how well their fit places its spot). Computed from the
// fit of all by the leave-one-out relations of least squares.
struct TAuffaellig {
    std::size_t Nummer = 0;            // index into the observations
    long double Abstand = 0.0L;        // its distance from the fit of the others (m)
    long double Streuung = 0.0L;       // the spread that fit predicts for it (m)
    long double Verhaeltnis = 0.0L;    // how many times that spread it lies off
    long double Schwelle = 0.0L;       // Auffaelligkeitsschwelle of the test
};

// Each observation of a linearised fit judged against the fit of the others, by the leave-one-out
// relations of linear least squares: with the residual pair r of observation i, its rows J_i of
// the Jacobian and H = J_i C J_i^T (its share of the fit), the fit of the others leaves it
// d = (1 - H)^-1 r off, with the covariance s^2 (1 - H)^-1, and their residual sum is the sum of
// all less r^T (1 - H)^-1 r.
//   J           the Jacobian, 2 * n rows (two per observation) of p columns, row-major
//   C           (J^T J)^-1, p x p
//   reste       the residuals, 2 * n, in the unit of the result (here cm)
//   p           the unknowns
//   nummern     the observations' numbers, n of them (TAuffaellig::Nummer)
//   einheit     the result's unit in metres (0.01 for cm)
// The spread of one length is at least Mindeststreuung / sqrt(2). Returns the observations beyond
// Auffaelligkeitsschwelle(n, 2 n - p - 2), the worst first; none when n < MindestensFuerPruefung(p).
// An observation that alone decides an unknown (det(1 - H) near 0) is not judged.
std::vector<TAuffaellig> Auffaellige(const std::vector<long double>& J, const std::vector<long double>& C,
                                     const std::vector<long double>& reste, std::size_t p,
                                     const std::vector<std::size_t>& nummern, long double einheit);

}  // namespace einmessen
