/*
 * Holds the path helpers, the settable clock, the local date and the XDG folder lookup to fixed
 * results. The path cases are plain string work; the clock, date and folder cases change the
 * environment of the test process, which the functions read with getenv at each call. TUmgebung
 * does so for ANALEMMA_JETZT and TZ within a scope, while the folder test sets its two variables
 * by hand. The environment is shared by the whole process, so these cases must not run in parallel
 * threads.
 */
#include "basis/Plattform.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <tuple>

using namespace basis;


namespace {

TEST(NameOhneEndung, SchneidetNurEineEchteEndungAb) {
    struct Fall { const char* pfad; const char* name; };
    // A point counts only behind the first character of the file name. In "/home/a.b/analemma" the
    // name begins at 10 and the last point is at 7, in "/x/.versteckt" both are at 3: neither has
    // an extension.
    const Fall faelle[] = {
        {"/pfad/planer.exe", "planer"},   {"Messung.exe", "Messung"},     {"/usr/bin/analemma", "analemma"},
        {"analemma", "analemma"},         {"/home/a.b/analemma", "analemma"},
        {"/x/archiv.tar.gz", "archiv.tar"}, {"/x/.versteckt", ".versteckt"}, {"C:\\pfad\\Messung.exe", "Messung"},
        {"", ""},
    };
    for (const Fall& f : faelle) {
        // A failed EXPECT_EQ lets the loop go on, so the trace tells which row it was.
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
    // The literal is the file name of the test binary: a build that names it otherwise fails here,
    // as does an unreadable /proc/self/exe, which gives "".
    EXPECT_EQ(NameOhneEndung(ProgrammPfad()), "basis_test");
}

// Sets an environment variable for one scope and puts back what was there.
class TUmgebung {
public:
    TUmgebung(const char* name, const char* wert) : Name(name) {
        // Copied before the change below, since setenv and unsetenv may invalidate the pointer
        // that getenv returned.
        if (const char* alt = std::getenv(name)) Alt = alt, HatteAlt = true;
        if (wert) setenv(name, wert, 1);
        else unsetenv(name);
        // localtime_r need not look at a changed TZ by itself; tzset makes the new zone count.
        tzset();
    }
    ~TUmgebung() {
        if (HatteAlt) setenv(Name, Alt.c_str(), 1);
        else unsetenv(Name);
        tzset();
    }
private:
    // Kept as a pointer, not copied: the name must outlive the object, as the literals passed here
    // do.
    const char* Name;
    std::string Alt;
    // Tells a variable that was unset from one set to an empty text; Alt is empty for both.
    bool HatteAlt = false;
};

TEST(Jetzt, DerGesetzteZeitpunktSonstDieUhrDesSystems) {
    // Seconds since 1970 worked out with Python's datetime.
    struct Fall { const char* was; const char* wert; std::time_t soll; };
    // The first row by hand: 21243 days from 1970-01-01 to 2028-02-29, times 86400, plus 43200
    // seconds to noon make 1835438400.
    const Fall faelle[] = {
        {"a leap day", "2028-02-29T12:00:00Z", 1835438400},
        {"the night summer time begins in Berlin", "2027-03-28T01:30:00Z", 1806197400},
        {"the epoch", "1970-01-01T00:00:00Z", 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        // The object needs its name: an unnamed temporary would put the variable back before
        // Jetzt() is called.
        const TUmgebung jetzt("ANALEMMA_JETZT", f.wert);
        EXPECT_EQ(Jetzt(), f.soll);
    }
    // Unset, empty or not an instant of that form: the system's clock.
    for (const char* wert : {static_cast<const char*>(nullptr), "", "2027-02-29T12:00:00Z", "2027-01-05 12:00:00",
                             "2027-01-05T12:00:00", "2027-01-05T24:00:00Z", "heute"}) {
        SCOPED_TRACE(wert ? wert : "(unset)");
        const TUmgebung jetzt("ANALEMMA_JETZT", wert);
        // The clock may tick during the call, so the result is held between two readings instead
        // of being compared with one.
        const std::time_t vorher = std::time(nullptr);
        const std::time_t ist = Jetzt();
        EXPECT_GE(ist, vorher);
        EXPECT_LE(ist, std::time(nullptr));
    }
}

TEST(Heute, DasDatumDerZoneZumZeitpunkt) {
    // 31 December 2027, 23:30 UTC is already New Year's Day in Berlin (UTC + 1) and on the
    // Chatham Islands (UTC + 13:45), still New Year's Eve in New York (UTC - 5).
    const TUmgebung jetzt("ANALEMMA_JETZT", "2027-12-31T23:30:00Z");
    struct Fall { const char* zone; std::int32_t tag, monat, jahr; };
    // On the local clocks it is 00:30 in Berlin, 18:30 in New York and 13:15 on the Chatham
    // Islands. The names need the system's time zone database: glibc reckons an unknown zone as
    // UTC, and the rows of 1 January would fail.
    const Fall faelle[] = {
        {"UTC", 31, 12, 2027},
        {"Europe/Berlin", 1, 1, 2028},
        {"America/New_York", 31, 12, 2027},
        {"Pacific/Chatham", 1, 1, 2028},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.zone);
        const TUmgebung zone("TZ", f.zone);
        std::int32_t tag = 0, monat = 0, jahr = 0;
        Heute(tag, monat, jahr);
        EXPECT_EQ(tag, f.tag);
        EXPECT_EQ(monat, f.monat);
        EXPECT_EQ(jahr, f.jahr);
    }
}

TEST(Heute, OhneGesetztenZeitpunktDasOrtsdatumDerUhr) {
    // Unsets a value the test run may have been started with, which would otherwise replace the
    // clock.
    const TUmgebung jetzt("ANALEMMA_JETZT", nullptr);
    const auto datum = [](std::time_t t) {
        std::tm lokal{};
        localtime_r(&t, &lokal);
        return std::tuple{lokal.tm_mday, lokal.tm_mon + 1, lokal.tm_year + 1900};
    };
    const std::time_t vorher = std::time(nullptr);
    std::int32_t tag = 0, monat = 0, jahr = 0;
    Heute(tag, monat, jahr);
    const std::time_t nachher = std::time(nullptr);
    // A midnight between the readings makes either date right.
    const std::tuple ist{tag, monat, jahr};
    EXPECT_TRUE(ist == datum(vorher) || ist == datum(nachher));
}

}  // namespace


TEST(XdgOrdner, DieVariableSonstImHeimordner) {
    // An absolute XDG folder as given; a relative one or none: the folder under HOME; without
    // HOME as well, or with a relative one (which would lead below the current folder): none.
    const std::string xdg = std::getenv("XDG_STATE_HOME") ? std::getenv("XDG_STATE_HOME") : "";
    const std::string heim = std::getenv("HOME") ? std::getenv("HOME") : "";
    setenv("HOME", "/home/ute", 1);
    setenv("XDG_STATE_HOME", "/var/zustand", 1);
    // The checks are EXPECT, not ASSERT, because a failed ASSERT would leave the test before the
    // last lines set the environment back.
    EXPECT_EQ(XdgOrdner("XDG_STATE_HOME", ".local/state"), "/var/zustand");
    setenv("XDG_STATE_HOME", "zustand", 1);
    EXPECT_EQ(XdgOrdner("XDG_STATE_HOME", ".local/state"), "/home/ute/.local/state");
    unsetenv("XDG_STATE_HOME");
    EXPECT_EQ(XdgOrdner("XDG_STATE_HOME", ".local/state"), "/home/ute/.local/state");
    setenv("HOME", "", 1);
    EXPECT_EQ(XdgOrdner("XDG_STATE_HOME", ".local/state"), "");
    // The tilde is expanded by a shell, not by getenv: "~/heim" begins with no '/' and is relative
    // like the others.
    for (const char* relativ : {"heim", "./heim", "~/heim"}) {
        setenv("HOME", relativ, 1);
        EXPECT_EQ(XdgOrdner("XDG_STATE_HOME", ".local/state"), "") << relativ;
    }
    // HOME still holds the last relative value here: an absolute XDG folder is returned before
    // HOME is looked at.
    setenv("XDG_STATE_HOME", "/var/zustand", 1);
    EXPECT_EQ(XdgOrdner("XDG_STATE_HOME", ".local/state"), "/var/zustand");
    unsetenv("XDG_STATE_HOME");
    if (heim.empty()) unsetenv("HOME");
    else setenv("HOME", heim.c_str(), 1);
    if (!xdg.empty()) setenv("XDG_STATE_HOME", xdg.c_str(), 1);
}
