#pragma once
// Test helper: a fresh temporary directory per test, removed with everything in it.

#include <cstdlib>
#include <filesystem>
#include <string>

namespace grafik {

class TTestordner {
public:
    TTestordner() {
        char muster[] = "/tmp/analemma-test-XXXXXX";
        Pfad = mkdtemp(muster);
    }
    ~TTestordner() { Entferne(); }
    // Also for a death test's child, which ends without destructors.
    void Entferne() const {
        std::error_code fehler;
        std::filesystem::permissions(Pfad, std::filesystem::perms::owner_all, fehler);
        std::filesystem::remove_all(Pfad, fehler);
    }
    std::string operator/(const std::string& name) const { return Pfad + "/" + name; }
    // Names in the directory (to see that no temporary file was left behind).
    std::size_t Eintraege() const {
        std::size_t n = 0;
        for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(Pfad)) ++n;
        return n;
    }
    std::string Pfad;
};

}  // namespace grafik
