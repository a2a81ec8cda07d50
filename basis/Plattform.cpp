#include "basis/Plattform.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <sys/random.h>
#include <system_error>
#include <unistd.h>

namespace basis {

namespace {

// Position of the file name within pfad: after the last '/' or '\\'.
std::size_t NamensAnfang(const std::string& pfad) {
    const std::size_t trenner = pfad.find_last_of("/\\");
    return trenner == std::string::npos ? 0 : trenner + 1;
}

// Position of the extension's point within pfad, or npos.
std::size_t EndungsPunkt(const std::string& pfad) {
    const std::size_t name = NamensAnfang(pfad);
    const std::size_t punkt = pfad.find_last_of('.');
    // A point at name itself only begins the file name, as in "/x/.versteckt" (both 3); one before
    // it belongs to a directory, as in "/home/a.b/analemma" (point 7, name 10).
    if (punkt == std::string::npos || punkt <= name) return std::string::npos;
    return punkt;
}

}  // namespace

std::string XdgOrdner(const char* variable, const char* unterHome) {
    if (const char* xdg = std::getenv(variable); xdg && *xdg == '/') return xdg;
    // A relative HOME would put the folder below the current one, wherever that is: ignored as a
    // relative XDG folder is.
    const char* heim = std::getenv("HOME");
    return heim && *heim == '/' ? std::string(heim) + "/" + unterHome : "";
}

std::string ProgrammPfad() {
    std::error_code fehler;
    const std::filesystem::path pfad = std::filesystem::read_symlink("/proc/self/exe", fehler);
    return fehler ? std::string() : pfad.string();
}

std::string NameOhneEndung(const std::string& pfad) {
    const std::size_t name = NamensAnfang(pfad);
    const std::size_t punkt = EndungsPunkt(pfad);
    // substr wants a length, hence the subtraction: "/pfad/planer.exe" has name 6 and punkt 12,
    // which leaves the 6 characters "planer".
    return pfad.substr(name, (punkt == std::string::npos ? pfad.size() : punkt) - name);
}

std::string MitEndung(const std::string& pfad, const std::string& endung) {
    const std::size_t punkt = EndungsPunkt(pfad);
    return (punkt == std::string::npos ? pfad : pfad.substr(0, punkt)) + "." + endung;
}

namespace {

// The instant of ANALEMMA_JETZT, false where the text is not JJJJ-MM-TTThh:mm:ssZ of a real
// instant (months, days, hours, minutes and seconds in range; no leap second).
bool LiesZeitpunkt(const char* text, std::time_t& zeitpunkt) {
    const std::string t = text;
    if (t.size() != 20) return false;
    for (std::size_t i = 0; i < t.size(); ++i) {
        const char soll = i == 4 || i == 7 ? '-' : i == 10 ? 'T' : i == 13 || i == 16 ? ':' : i == 19 ? 'Z' : '0';
        if (soll == '0' ? !(t[i] >= '0' && t[i] <= '9') : t[i] != soll) return false;
    }
    const auto zahl = [&](std::size_t von, std::size_t n) { return std::stoi(t.substr(von, n)); };
    std::tm utc{};
    utc.tm_year = zahl(0, 4) - 1900;
    utc.tm_mon = zahl(5, 2) - 1;
    utc.tm_mday = zahl(8, 2);
    utc.tm_hour = zahl(11, 2);
    utc.tm_min = zahl(14, 2);
    utc.tm_sec = zahl(17, 2);
    const std::tm gegeben = utc;
    zeitpunkt = ::timegm(&utc);
    // timegm carries an overflowing field into the next (31 April becomes 1 May): such a text
    // names no instant.
    return utc.tm_year == gegeben.tm_year && utc.tm_mon == gegeben.tm_mon && utc.tm_mday == gegeben.tm_mday &&
           utc.tm_hour == gegeben.tm_hour && utc.tm_min == gegeben.tm_min && utc.tm_sec == gegeben.tm_sec;
}

}  // namespace

std::time_t Jetzt() {
    const char* gesetzt = std::getenv("ANALEMMA_JETZT");
    if (gesetzt == nullptr || *gesetzt == '\0') return std::time(nullptr);
    std::time_t zeitpunkt = 0;
    if (LiesZeitpunkt(gesetzt, zeitpunkt)) return zeitpunkt;
    static bool gemeldet = false;   // one line per run, however often the program asks
    if (!gemeldet) {
        std::fprintf(stderr, "ANALEMMA_JETZT=\"%s\" ist kein Zeitpunkt der Form JJJJ-MM-TTThh:mm:ssZ; es gilt die Uhr "
                             "des Systems.\n", gesetzt);
        gemeldet = true;
    }
    return std::time(nullptr);
}

void Heute(std::int32_t& tag, std::int32_t& monat, std::int32_t& jahr) {
    const std::time_t jetzt = Jetzt();
    std::tm lokal{};
    localtime_r(&jetzt, &lokal);
    tag = lokal.tm_mday;
    monat = lokal.tm_mon + 1;
    jahr = lokal.tm_year + 1900;
}

std::uint64_t Zufallszahl() {
    std::uint64_t zahl = 0;
    auto* bytes = reinterpret_cast<unsigned char*>(&zahl);
    std::size_t gelesen = 0;
    // getrandom may deliver fewer bytes than asked or be interrupted by a signal, so the loop
    // continues behind what has arrived. Any other error leaves gelesen short and leads to the
    // fallback below.
    while (gelesen < sizeof zahl) {
        const ssize_t n = ::getrandom(bytes + gelesen, sizeof zahl - gelesen, 0);
        if (n > 0) gelesen += static_cast<std::size_t>(n);
        else if (n < 0 && errno != EINTR) break;
    }
    if (gelesen == sizeof zahl) return zahl;
    // SplitMix64's finaliser over what differs between two calls and two processes.
    timespec jetzt{};
    ::clock_gettime(CLOCK_REALTIME, &jetzt);
    std::uint64_t x = static_cast<std::uint64_t>(jetzt.tv_sec) * 1000000000ull + static_cast<std::uint64_t>(jetzt.tv_nsec);
    // The shift binds tighter than ^, so only the process id moves up to bit 40.
    x ^= static_cast<std::uint64_t>(::getpid()) << 40 ^ reinterpret_cast<std::uintptr_t>(&zahl);
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

}  // namespace basis
