#include "Koordinaten.h"

#include <cmath>

#include "Vektor.h"

namespace astro {

using namespace basis;
using namespace geometrie;


namespace {
// 1 + cos A below this means the Sun stands within about 1.4e-6 rad of due north.
constexpr long double NordGrenze = 1e-12L;
}  // namespace

void EkliptikSchiefe(long double T, long double& eps, long double& sinEps, long double& cosEps) {
    eps = GradZuBogen(23.43929111L - ((0.00059L - 0.001813L * T) * T + 46.815L) * T / BogensekundenJeGrad);
    sinEps = std::sin(eps);
    cosEps = std::cos(eps);
}

void Drehe(long double& p, long double& q, long double sinW, long double cosW) {
    const long double p1 = cosW * p - sinW * q;
    const long double q1 = sinW * p + cosW * q;
    p = p1;
    q = q1;
}

void AequatorZuHorizont(long double& alpha, long double& delta, long double sinPhi, long double cosPhi,
                        long double lst) {
    const long double tau = lst - alpha;   // hour angle, positive towards the west
    long double sinTau, cosTau, sinDelta, cosDelta;
    SinusKosinusRasch(tau, sinTau, cosTau);
    SinusKosinus(delta, sinDelta, cosDelta);
    const long double g = sinTau * cosDelta;
    const long double sinH = sinDelta * sinPhi + cosDelta * cosPhi * cosTau;
    const long double k = sinDelta * cosPhi - cosDelta * sinPhi * cosTau;
    delta = ArcSin(sinH);
    long double sinHoehe, cosHoehe;
    SinusKosinus(delta, sinHoehe, cosHoehe);
    // g = cos h * sin A and -k = cos h * cos A, so cos h - k = cos h * (1 + cos A) >= 0: the
    // half-angle form loses its digits as the Sun approaches due north, where both g and the
    // denominator vanish. There, and at the zenith and nadir, the two-argument arctangent of the
    // same two quantities is well conditioned.
    const long double nenner = cosHoehe - k;
    if (nenner > NordGrenze * cosHoehe) {
        alpha = 2.0L * std::atan(g / nenner);
    } else {
        alpha = ArcTan2(g, -k);
    }
}

}  // namespace astro
