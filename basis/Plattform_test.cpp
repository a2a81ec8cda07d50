#include "basis/Plattform.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

using namespace basis;


namespace {

TEST(NameOhneEndung, SchneidetNurEineEchteEndungAb) {
    struct Fall { const char* pfad; const char* name; };
    const Fall faelle[] = {
        {"/pfad/planer.exe", "planer"},   {"Messung.exe", "Messung"},     {"/usr/bin/analemma", "analemma"},
        {"analemma", "analemma"},         {"/home/a.b/analemma", "analemma"},
        {"/x/archiv.tar.gz", "archiv.tar"}, {"/x/.versteckt", ".versteckt"}, {"C:\\pfad\\Messung.exe", "Messung"},
        {"", ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.pfad);
        EXPECT_EQ(NameOhneEndung(f.pfad), f.name);
    }
}

TEST(MitEndung, ErsetztOderHaengtAn) {
    struct Fall { const char* pfad; const char* txt; };
    const Fall faelle[] = {
        {"/pfad/planer.exe", "/pfad/planer.txt"}, {"/usr/bin/analemma", "/usr/bin/analemma.txt"},
        {"/home/a.b/analemma", "/home/a.b/analemma.txt"}, {"planer.exe", "planer.txt"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.pfad);
        EXPECT_EQ(MitEndung(f.pfad, "txt"), f.txt);
    }
}

TEST(ProgrammPfad, NenntDiesesTestprogramm) {
    EXPECT_EQ(NameOhneEndung(ProgrammPfad()), "basis_test");
}

TEST(Heute, IstDasOrtsdatum) {
    std::int32_t tag = 0, monat = 0, jahr = 0;
    const std::time_t vorher = std::time(nullptr);
    Heute(tag, monat, jahr);
    std::tm lokal{};
    localtime_r(&vorher, &lokal);
    // A midnight between the two readings would shift the day; the test runs far from it.
    EXPECT_EQ(tag, lokal.tm_mday);
    EXPECT_EQ(monat, lokal.tm_mon + 1);
    EXPECT_EQ(jahr, lokal.tm_year + 1900);
    EXPECT_GE(jahr, 2024);
}

}  // namespace


TEST(XdgOrdner, DieVariableSonstImHeimordner) {
    // An absolute XDG folder as given; a relative one or none: the folder under HOME; without
    // HOME as well: none.
    const std::string xdg = std::getenv("XDG_STATE_HOME") ? std::getenv("XDG_STATE_HOME") : "";
    const std::string heim = std::getenv("HOME") ? std::getenv("HOME") : "";
    setenv("HOME", "/home/ute", 1);
    setenv("XDG_STATE_HOME", "/var/zustand", 1);
    EXPECT_EQ(XdgOrdner("XDG_STATE_HOME", ".local/state"), "/var/zustand");
    setenv("XDG_STATE_HOME", "zustand", 1);
    EXPECT_EQ(XdgOrdner("XDG_STATE_HOME", ".local/state"), "/home/ute/.local/state");
    unsetenv("XDG_STATE_HOME");
    EXPECT_EQ(XdgOrdner("XDG_STATE_HOME", ".local/state"), "/home/ute/.local/state");
    setenv("HOME", "", 1);
    EXPECT_EQ(XdgOrdner("XDG_STATE_HOME", ".local/state"), "");
    if (heim.empty()) unsetenv("HOME");
    else setenv("HOME", heim.c_str(), 1);
    if (!xdg.empty()) setenv("XDG_STATE_HOME", xdg.c_str(), 1);
}
