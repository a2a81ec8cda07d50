#include "Plattform.h"

#include <ctime>
#include <filesystem>
#include <system_error>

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

}  // namespace basis
