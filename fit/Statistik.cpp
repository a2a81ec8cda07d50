#include "fit/Statistik.h"

#include <gsl/gsl_cdf.h>

#include <algorithm>
#include <cmath>
#include <type_traits>

namespace einmessen {

namespace {

// An observation whose spot alone decides an unknown (its leverage near 1) cannot be judged
// against the others: below this determinant of 1 - its share of the fit it is not tested.
constexpr long double KleinsterRest = 1e-9L;

// The share of a normal distribution below one standard deviation above its mean, 0.8413.
long double EineStandardabweichung() { return 0.5L * (1.0L + std::erf(1.0L / std::sqrt(2.0L))); }

}  // namespace

long double Auffaelligkeitsschwelle(std::size_t anzahl, std::size_t freiheit) {
    // F(2, nu) has the upper tail (1 + 2x / nu)^(-nu / 2): its quantile in closed form.
    const long double alpha = Fehlalarm / static_cast<long double>(std::max<std::size_t>(anzahl, 1));
    const long double nu = static_cast<long double>(freiheit);
    return std::sqrt(nu / 2.0L * (std::pow(alpha, -2.0L / nu) - 1.0L));
}

long double Erweiterungsfaktor(std::size_t freiheit) {
    // GSL's quantile takes and gives its own 64-bit numbers.
    using TGslZahl = decltype(gsl_cdf_tdist_Pinv(0.5, 1.0));
    return gsl_cdf_tdist_Pinv(static_cast<TGslZahl>(EineStandardabweichung()), static_cast<TGslZahl>(freiheit));
}

std::size_t MindestensFuerPruefung(std::size_t unbekannte) {
    // Without one observation 2 (n - 1) values remain for the unknowns and one spread at least.
    return std::max<std::size_t>(3, (unbekannte + 4) / 2);
}

std::vector<TAuffaellig> Auffaellige(const std::vector<long double>& J, const std::vector<long double>& C,
                                     const std::vector<long double>& reste, std::size_t p,
                                     const std::vector<std::size_t>& nummern, long double einheit) {
    std::vector<TAuffaellig> auffaellig;
    const std::size_t n = nummern.size();
    if (n < MindestensFuerPruefung(p)) return auffaellig;
    const std::size_t freiheit = 2 * n - p - 2;
    const long double schwelle = Auffaelligkeitsschwelle(n, freiheit);
    // The least variance of one length: Mindeststreuung for both together.
    const long double kleinste = Mindeststreuung * Mindeststreuung / (2.0L * einheit * einheit);
    long double summe = 0.0L;
    for (const long double r : reste) summe += r * r;
    for (std::size_t i = 0; i < n; ++i) {
        const long double* Ji[2] = {&J[2 * i * p], &J[(2 * i + 1) * p]};
        long double H[2][2] = {{0.0L, 0.0L}, {0.0L, 0.0L}};
        for (std::size_t a = 0; a < 2; ++a)
            for (std::size_t b = 0; b < 2; ++b)
                for (std::size_t j = 0; j < p; ++j)
                    for (std::size_t k = 0; k < p; ++k) H[a][b] += Ji[a][j] * C[j * p + k] * Ji[b][k];
        const long double m00 = 1.0L - H[0][0], m01 = -H[0][1], m10 = -H[1][0], m11 = 1.0L - H[1][1];
        const long double det = m00 * m11 - m01 * m10;
        if (!(det > KleinsterRest)) continue;
        // (1 - H)^-1, and the distance d from the fit of the others.
        const long double i00 = m11 / det, i01 = -m01 / det, i10 = -m10 / det, i11 = m00 / det;
        const long double r0 = reste[2 * i], r1 = reste[2 * i + 1];
        const long double d0 = i00 * r0 + i01 * r1, d1 = i10 * r0 + i11 * r1;
        const long double q = r0 * d0 + r1 * d1;
        const long double s2 = std::max((summe - q) / static_cast<long double>(freiheit), kleinste);
        const long double verhaeltnis = std::sqrt(q / (2.0L * s2));
        if (verhaeltnis > schwelle)
            auffaellig.push_back({nummern[i], std::hypot(d0, d1) * einheit, std::sqrt(s2 * (i00 + i11)) * einheit,
                                  verhaeltnis, schwelle});
    }
    std::sort(auffaellig.begin(), auffaellig.end(),
              [](const TAuffaellig& a, const TAuffaellig& b) { return a.Verhaeltnis > b.Verhaeltnis; });
    return auffaellig;
}

}  // namespace einmessen
