#include "astro/Koordinaten.h"

#include <cmath>

#include "geometry/Vektor.h"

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

THorizontOrt HorizontOrt(long double sinTau, long double cosTau, long double sinDelta, long double cosDelta,
                         long double sinPhi, long double cosPhi) {
    THorizontOrt ort;
    const long double g = sinTau * cosDelta;
    const long double sinH = sinDelta * sinPhi + cosDelta * cosPhi * cosTau;
    const long double k = sinDelta * cosPhi - cosDelta * sinPhi * cosTau;
    ort.Sued = -k;
    ort.West = g;
    ort.Zenit = sinH;
    ort.Hoehe = ArcSin(sinH);
    // The cosine of the arcsine, without a cosine: the root ArcSin takes as well.
    const long double cosHoehe = std::fabs(sinH) < 1.0L ? std::sqrt(1.0L - sinH * sinH) : 0.0L;
    // g = cos h * sin A and -k = cos h * cos A, so cos h - k = cos h * (1 + cos A) >= 0: the
    // half-angle form loses its digits as the Sun approaches due north, where both g and the
    // denominator vanish. There, and at the zenith and nadir, the two-argument arctangent of the
    // same two quantities is well conditioned.
    const long double nenner = cosHoehe - k;
    if (nenner > NordGrenze * cosHoehe) {
        ort.Azimut = 2.0L * std::atan(g / nenner);
    } else {
        ort.Azimut = ArcTan2(g, -k);
    }
    return ort;
}

void AequatorZuHorizont(long double& alpha, long double& delta, long double sinPhi, long double cosPhi,
                        long double lst) {
    const long double tau = lst - alpha;   // hour angle, positive towards the west
    long double sinTau, cosTau, sinDelta, cosDelta;
    SinusKosinusRasch(tau, sinTau, cosTau);
    SinusKosinusRasch(delta, sinDelta, cosDelta);
    const THorizontOrt ort = HorizontOrt(sinTau, cosTau, sinDelta, cosDelta, sinPhi, cosPhi);
    alpha = ort.Azimut;
    delta = ort.Hoehe;
}

}  // namespace astro
