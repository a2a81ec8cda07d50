#include "astro/Refraktion.h"

#include <cmath>

#include "basis/Numerik.h"

namespace astro {

using namespace basis;

namespace {

// Bennett's refraction at the apparent altitude a (degrees), in degrees, for 1010 hPa and 10 C.
long double Bennett(long double a) { return 1.0L / std::tan(GradZuBogen(a + 7.31L / (a + 4.4L))) / 60.0L; }

}  // namespace

long double Refraktion(long double wahreHoehe, long double druck, long double temperatur) {
    const long double h = BogenZuGrad(wahreHoehe);
    if (!(h >= -1.0L && h <= 89.9L)) return 0.0L;
    const long double faktor = (druck / 1010.0L) * (283.0L / (273.0L + temperatur));
    // The refraction changes by less than a fifth of the altitude's change (its steepest slope,
    // at the horizon), so the iteration gains more than two bits a step.
    long double a = h;
    for (int schritt = 0; schritt < 64; ++schritt) {
        const long double neu = h + faktor * Bennett(a);
        if (neu == a) break;
        a = neu;
    }
    return GradZuBogen(a - h);
}

}  // namespace astro
