#include "basis/Plattform.h"

#include <cerrno>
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
    if (punkt == std::string::npos || punkt <= name) return std::string::npos;
    return punkt;
}

}  // namespace

std::string XdgOrdner(const char* variable, const char* unterHome) {
    if (const char* xdg = std::getenv(variable); xdg && *xdg == '/') return xdg;
    const char* heim = std::getenv("HOME");
    return heim && *heim ? std::string(heim) + "/" + unterHome : "";
}

std::string ProgrammPfad() {
    std::error_code fehler;
    const std::filesystem::path pfad = std::filesystem::read_symlink("/proc/self/exe", fehler);
    return fehler ? std::string() : pfad.string();
}

std::string NameOhneEndung(const std::string& pfad) {
    const std::size_t name = NamensAnfang(pfad);
    const std::size_t punkt = EndungsPunkt(pfad);
    return pfad.substr(name, (punkt == std::string::npos ? pfad.size() : punkt) - name);
}

std::string MitEndung(const std::string& pfad, const std::string& endung) {
    const std::size_t punkt = EndungsPunkt(pfad);
    return (punkt == std::string::npos ? pfad : pfad.substr(0, punkt)) + "." + endung;
}

void Heute(std::int32_t& tag, std::int32_t& monat, std::int32_t& jahr) {
    const std::time_t jetzt = std::time(nullptr);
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
    x ^= static_cast<std::uint64_t>(::getpid()) << 40 ^ reinterpret_cast<std::uintptr_t>(&zahl);
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

}  // namespace basis
