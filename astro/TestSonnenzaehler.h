#pragma once
// Counts each computation of the Sun's place, for a test or a measurement that shows how often a
// search computes it: a program that includes this header in one of its files and is linked with
//   -Wl,--wrap=_ZN5astro11SonnenstandEeeeeee      (astro::Sonnenstand, mangled)
// has every call of astro::Sonnenstand from the libraries under it sent here first by the linker,
// counted with its instant, and then passed on unchanged. (Calls inside astro itself are not
// sent: the linker redirects only what another file refers to.)

#include <cstdint>
#include <vector>

#include "astro/Sonnenstand.h"

namespace astro {

struct TSonnenzaehlung {
    std::int64_t Aufrufe = 0;              // calls since the last Neu
    std::vector<long double> Zeitpunkte;   // their instants (JD), in the order of the calls
    void Neu() {
        Aufrufe = 0;
        Zeitpunkte.clear();
    }
};

inline TSonnenzaehlung& Sonnenzaehlung() {
    static TSonnenzaehlung zaehlung;
    return zaehlung;
}

}  // namespace astro

#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wreturn-type-c-linkage"
#endif
extern "C" astro::TSonnenstand __real__ZN5astro11SonnenstandEeeeeee(long double jd, long double laenge,
                                                                      long double sinBreite, long double cosBreite,
                                                                      long double sinEps, long double cosEps);
extern "C" astro::TSonnenstand __wrap__ZN5astro11SonnenstandEeeeeee(long double jd, long double laenge,
                                                                      long double sinBreite, long double cosBreite,
                                                                      long double sinEps, long double cosEps) {
    astro::TSonnenzaehlung& z = astro::Sonnenzaehlung();
    ++z.Aufrufe;
    z.Zeitpunkte.push_back(jd);
    return __real__ZN5astro11SonnenstandEeeeeee(jd, laenge, sinBreite, cosBreite, sinEps, cosEps);
}
#if defined(__clang__)
#pragma clang diagnostic pop
#endif
