#include "basis/Datei.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace basis;

namespace {

namespace fs = std::filesystem;

std::string Lies(const fs::path& p) {
    std::ifstream ein(p, std::ios::binary);
    std::ostringstream s;
    s << ein.rdbuf();
    return s.str();
}

// Runs arbeit in a child process (which ends with _exit(arbeit())) and returns its wait status.
template <class F> int ImKind(F arbeit) {
    const pid_t kind = fork();
    if (kind == 0) _exit(arbeit());
    int status = 0;
    waitpid(kind, &status, 0);
    return status;
}

// Runs arbeit in a child without privileges (as user nobody where the test runs as root, for
// whom permission bits stop nothing) and returns its exit code; -1 when it could not drop them.
template <class F> int OhneVorrechte(F arbeit) {
    const int status = ImKind([&] { return geteuid() == 0 && setuid(65534) != 0 ? 99 : arbeit(); });
    return WIFEXITED(status) && WEXITSTATUS(status) != 99 ? WEXITSTATUS(status) : -1;
}

bool DurchSignal(int status, int signal) { return WIFSIGNALED(status) && WTERMSIG(status) == signal; }

mode_t Rechte(const fs::path& p) {
    struct stat info {};
    stat(p.c_str(), &info);
    return info.st_mode & 07777;
}

// A folder of its own per test. The parameter: false writes through files without a name (ext4,
// tmpfs), true through named temporary files (the path of filesystems without them).
class GanzeDatei : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        char muster[] = "/tmp/analemma-datei-XXXXXX";
        ordner = mkdtemp(muster);
        NurBenannteVorlaeufigeDateien(GetParam());
    }
    void TearDown() override {
        NurBenannteVorlaeufigeDateien(false);
        fs::permissions(ordner, fs::perms::owner_all);
        fs::remove_all(ordner);
    }
    std::set<std::string> Namen() const {
        std::set<std::string> namen;
        for (const auto& e : fs::directory_iterator(ordner)) namen.insert(e.path().filename());
        return namen;
    }
    fs::path ordner;
};

INSTANTIATE_TEST_SUITE_P(Vorlaeufig, GanzeDatei, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Benannt" : "Unbenannt"; });

TEST_P(GanzeDatei, SchreibtAllesUndErsetztDasAlte) {
    const fs::path ziel = ordner / "tabelle.csv";
    std::ofstream(ziel) << "alt\n";
    TGanzeDatei datei;
    ASSERT_TRUE(datei.Oeffne(ziel));
    std::string gross(200000, 'x');   // more than the buffer
    EXPECT_TRUE(datei.Schreibe("Kopf\n"));
    EXPECT_TRUE(datei.Schreibe(gross));
    // Until it is closed the old file stands as it was.
    EXPECT_EQ(Lies(ziel), "alt\n");
    EXPECT_TRUE(datei.Schliesse());
    EXPECT_EQ(Lies(ziel), "Kopf\n" + gross);
    EXPECT_EQ(Namen(), std::set<std::string>{"tabelle.csv"});
}

TEST_P(GanzeDatei, AbgebrochenBleibtDasAlte) {
    const fs::path ziel = ordner / "bild.bmp";
    std::ofstream(ziel) << "alt";
    {
        TGanzeDatei datei;
        ASSERT_TRUE(datei.Oeffne(ziel));
        datei.Schreibe("halb");
    }   // discarded without Schliesse
    EXPECT_EQ(Lies(ziel), "alt");
    EXPECT_EQ(Namen(), std::set<std::string>{"bild.bmp"});
}

TEST_P(GanzeDatei, FehlerNennenIhrenGrund) {
    int fehler = 0;
    EXPECT_FALSE(SchreibeGanzeDatei(ordner / "fehlt" / "x.csv", "inhalt", fehler));
    EXPECT_EQ(fehler, ENOENT);
    EXPECT_EQ(Fehlergrund(fehler), "der Ordner existiert nicht");
    fs::create_directory(ordner / "ordner");
    for (const fs::path& name : {ordner / "ordner", ordner / "ordner/", ordner / "neu/"}) {
        EXPECT_FALSE(SchreibeGanzeDatei(name, "inhalt", fehler)) << name;
        EXPECT_TRUE(fehler == EISDIR || fehler == ENOENT) << name << ": " << fehler;
    }
    EXPECT_FALSE(SchreibeGanzeDatei(ordner / "ordner", "inhalt", fehler));
    EXPECT_EQ(Fehlergrund(fehler), "es gibt dort einen Ordner dieses Namens");
    EXPECT_FALSE(SchreibeGanzeDatei("", "inhalt", fehler));
    EXPECT_EQ(fehler, ENOENT);
    EXPECT_FALSE(SchreibeGanzeDatei(ordner / std::string(300, 'n'), "inhalt", fehler));
    EXPECT_EQ(Fehlergrund(fehler), "der Name ist zu lang");
    EXPECT_TRUE(fs::is_directory(ordner / "ordner"));
    EXPECT_EQ(Namen(), std::set<std::string>{"ordner"});   // no temporary file left behind
}

TEST_P(GanzeDatei, NeueDateiNachUmaskErsetzteBehaeltRechteUndBesitzer) {
    const mode_t alt = umask(027);
    int fehler = 0;
    EXPECT_TRUE(SchreibeGanzeDatei(ordner / "neu.csv", "a", fehler));
    EXPECT_EQ(Rechte(ordner / "neu.csv"), 0640u);
    umask(0);
    EXPECT_TRUE(SchreibeGanzeDatei(ordner / "offen.csv", "a", fehler));
    EXPECT_EQ(Rechte(ordner / "offen.csv"), 0666u);
    umask(alt);
    // A replaced file keeps its mode (set-group-ID bit included) and, for a privileged writer,
    // its owner and group.
    const fs::path ziel = ordner / "alt.csv";
    std::ofstream(ziel) << "alt";
    chmod(ziel.c_str(), 02604);
    const bool privilegiert = geteuid() == 0 && chown(ziel.c_str(), 4321, 8765) == 0;
    EXPECT_TRUE(SchreibeGanzeDatei(ziel, "neu", fehler));
    EXPECT_EQ(Lies(ziel), "neu");
    EXPECT_EQ(Rechte(ziel), 02604u);
    if (privilegiert) {
        struct stat info {};
        stat(ziel.c_str(), &info);
        EXPECT_EQ(info.st_uid, 4321u);
        EXPECT_EQ(info.st_gid, 8765u);
    }
}

TEST_P(GanzeDatei, VerknuepfungBleibtUndIhrZielBekommtDenInhalt) {
    fs::create_directory(ordner / "daten");
    fs::create_directory(ordner / "verweise");
    std::ofstream(ordner / "daten/ziel.csv") << "alt";
    // A chain: an absolute link to a relative one in another folder.
    fs::create_symlink("../daten/ziel.csv", ordner / "verweise/zwischen.csv");
    fs::create_symlink(ordner / "verweise/zwischen.csv", ordner / "link.csv");
    int fehler = 0;
    ASSERT_TRUE(SchreibeGanzeDatei(ordner / "link.csv", "neu", fehler)) << Fehlergrund(fehler);
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(ordner / "link.csv")));
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(ordner / "verweise/zwischen.csv")));
    EXPECT_EQ(Lies(ordner / "daten/ziel.csv"), "neu");
    // A link that points nowhere yet names the file to create.
    fs::create_symlink("daten/spaeter.csv", ordner / "offen.csv");
    ASSERT_TRUE(SchreibeGanzeDatei(ordner / "offen.csv", "spaeter", fehler)) << Fehlergrund(fehler);
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(ordner / "offen.csv")));
    EXPECT_EQ(Lies(ordner / "daten/spaeter.csv"), "spaeter");
    // A loop cannot be followed.
    fs::create_symlink("kreis2", ordner / "kreis1");
    fs::create_symlink("kreis1", ordner / "kreis2");
    EXPECT_FALSE(SchreibeGanzeDatei(ordner / "kreis1", "x", fehler));
    EXPECT_EQ(fehler, ELOOP);
    EXPECT_EQ(Namen(), (std::set<std::string>{"daten", "verweise", "link.csv", "offen.csv", "kreis1", "kreis2"}));
    std::size_t inDaten = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(ordner / "daten")) ++inDaten;
    EXPECT_EQ(inDaten, 2u);
}

TEST_P(GanzeDatei, OhneVerknuepfungSchreibtNieHindurch) {
    // The outputs a person names: a link to a file, to a folder, to nowhere, into a loop is refused
    // with its own reason; the link stays, its target as it was, a dangling link's target is not
    // made. A link to a FIFO or a character device (as /dev/stdout is) is written directly; a
    // plain name is written as with Ersetzen.
    fs::create_directory(ordner / "heim");
    std::ofstream(ordner / "heim/.bashrc") << "alias ll='ls -l'\n";
    fs::create_symlink("heim/.bashrc", ordner / "vorlage.pdf");
    fs::create_symlink(ordner / "heim/neu.ics", ordner / "kalender.ics");
    fs::create_symlink("heim", ordner / "ordner.csv");
    fs::create_symlink("kreis2", ordner / "kreis1");
    fs::create_symlink("kreis1", ordner / "kreis2");
    struct Fall { const char* name; const char* ziel; };
    const Fall faelle[] = {
        {"vorlage.pdf", "heim/.bashrc"}, {"kalender.ics", nullptr}, {"ordner.csv", "heim"}, {"kreis1", "kreis2"}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        std::string ziel;
        EXPECT_TRUE(VerknuepfungImWeg((ordner / f.name).string(), ziel));
        EXPECT_EQ(ziel, f.ziel ? std::string(f.ziel) : (ordner / "heim/neu.ics").string());
        int fehler = 0;
        EXPECT_FALSE(SchreibeGanzeDatei(ordner / f.name, "neu", fehler, TAnlegen::OhneVerknuepfung));
        EXPECT_EQ(fehler, FehlerVerknuepfung);
        EXPECT_TRUE(fs::is_symlink(fs::symlink_status(ordner / f.name)));
    }
    EXPECT_EQ(Fehlergrund(FehlerVerknuepfung),
              "der Name ist eine symbolische Verkn\xFCpfung, durch die das Programm nicht schreibt");
    EXPECT_EQ(Lies(ordner / "heim/.bashrc"), "alias ll='ls -l'\n");
    EXPECT_FALSE(fs::exists(fs::symlink_status(ordner / "heim/neu.ics")));
    // A plain file is replaced, a new one made; neither is a link.
    std::string ziel;
    std::ofstream(ordner / "alt.csv") << "alt";
    EXPECT_FALSE(VerknuepfungImWeg((ordner / "alt.csv").string(), ziel));
    EXPECT_FALSE(VerknuepfungImWeg((ordner / "fehlt.csv").string(), ziel));
    int fehler = 0;
    EXPECT_TRUE(SchreibeGanzeDatei(ordner / "alt.csv", "neu", fehler, TAnlegen::OhneVerknuepfung)) << fehler;
    EXPECT_TRUE(SchreibeGanzeDatei(ordner / "neu.csv", "neu", fehler, TAnlegen::OhneVerknuepfung)) << fehler;
    EXPECT_EQ(Lies(ordner / "alt.csv"), "neu");
    EXPECT_EQ(Lies(ordner / "neu.csv"), "neu");
    // Through a link to a FIFO, and to /dev/null where it is a device.
    ASSERT_EQ(mkfifo((ordner / "rohr").c_str(), 0600), 0);
    fs::create_symlink("rohr", ordner / "zum-rohr");
    EXPECT_FALSE(VerknuepfungImWeg((ordner / "zum-rohr").string(), ziel));
    std::string angekommen;
    std::thread leser([&] { angekommen = Lies(ordner / "rohr"); });
    EXPECT_TRUE(SchreibeGanzeDatei(ordner / "zum-rohr", "durch", fehler, TAnlegen::OhneVerknuepfung)) << fehler;
    leser.join();
    EXPECT_EQ(angekommen, "durch");
    if (fs::is_character_file("/dev/null")) {
        fs::create_symlink("/dev/null", ordner / "nichts");
        EXPECT_TRUE(SchreibeGanzeDatei(ordner / "nichts", "x", fehler, TAnlegen::OhneVerknuepfung)) << fehler;
        EXPECT_TRUE(fs::is_character_file("/dev/null"));
        fs::remove(ordner / "nichts");
    }
    // A link to the file standard output writes to (/dev/stdout after the shell's ">>"): written
    // as standard output, after what is there, not refused and not replaced.
    std::ofstream(ordner / "aus.txt") << "vorher\n";
    fs::create_symlink("aus.txt", ordner / "zur-ausgabe");
    const int status = ImKind([&] {
        const int fd = open((ordner / "aus.txt").c_str(), O_WRONLY | O_APPEND);
        if (fd < 0 || dup2(fd, STDOUT_FILENO) < 0) return 1;
        std::string z;
        if (VerknuepfungImWeg((ordner / "zur-ausgabe").string(), z)) return 2;
        int f = 0;
        return SchreibeGanzeDatei(ordner / "zur-ausgabe", "dazu\n", f, TAnlegen::OhneVerknuepfung) ? 0 : 3;
    });
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(Lies(ordner / "aus.txt"), "vorher\ndazu\n");
    // The same link without standard output there is a link to a file.
    EXPECT_TRUE(VerknuepfungImWeg((ordner / "zur-ausgabe").string(), ziel));
    EXPECT_EQ(Namen(), (std::set<std::string>{"heim", "vorlage.pdf", "kalender.ics", "ordner.csv", "kreis1", "kreis2",
                                              "alt.csv", "neu.csv", "rohr", "zum-rohr", "aus.txt", "zur-ausgabe"}));
    std::size_t imHeim = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(ordner / "heim")) ++imHeim;
    EXPECT_EQ(imHeim, 1u);
}

TEST_P(GanzeDatei, FifoWirdDirektBeschriebenUndBleibtFifo) {
    const fs::path fifo = ordner / "rohr";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    std::string angekommen;
    std::thread leser([&] { angekommen = Lies(fifo); });
    int fehler = 0;
    const std::string inhalt(300000, 'r');   // more than a pipe holds at once
    EXPECT_TRUE(SchreibeGanzeDatei(fifo, inhalt, fehler)) << Fehlergrund(fehler);
    leser.join();
    EXPECT_EQ(angekommen, inhalt);
    EXPECT_TRUE(fs::is_fifo(fs::symlink_status(fifo)));
    EXPECT_EQ(Namen(), std::set<std::string>{"rohr"});
    // A reader that goes away: the writer learns it (EPIPE), it does not die of SIGPIPE here.
    std::thread kurz([&] { std::ifstream(fifo).get(); });
    const auto alt = std::signal(SIGPIPE, SIG_IGN);
    TGanzeDatei datei;
    ASSERT_TRUE(datei.Oeffne(fifo));
    datei.Schreibe(inhalt);
    EXPECT_FALSE(datei.Schliesse());
    kurz.join();
    EXPECT_EQ(Fehlergrund(datei.Fehler()), "der Empf\xE4nger hat die Verbindung geschlossen");
    std::signal(SIGPIPE, alt);
}

TEST_P(GanzeDatei, GeraeteWerdenDirektBeschrieben) {
    // /dev/full refuses every byte: the error arrives, and the device stays a device. (Only
    // where they are devices: a broken system's regular /dev/null is not this test's to touch.)
    int fehler = 0;
    if (fs::is_character_file("/dev/full") && fs::is_character_file("/dev/null")) {
        EXPECT_FALSE(SchreibeGanzeDatei("/dev/full", "x", fehler));
        EXPECT_EQ(Fehlergrund(fehler), "kein Platz mehr auf dem Datentr\xE4ger");
        EXPECT_TRUE(fs::is_character_file("/dev/full"));
        fs::create_symlink("/dev/null", ordner / "nichts");
        EXPECT_TRUE(SchreibeGanzeDatei(ordner / "nichts", "x", fehler));
        EXPECT_TRUE(fs::is_symlink(fs::symlink_status(ordner / "nichts")));
        EXPECT_TRUE(fs::is_character_file("/dev/null"));
        fs::remove(ordner / "nichts");
    }
    // Device nodes of its own in the test folder, where the process may make them.
    if (mknod((ordner / "null").c_str(), S_IFCHR | 0600, makedev(1, 3)) != 0 ||
        mknod((ordner / "voll").c_str(), S_IFCHR | 0600, makedev(1, 7)) != 0)
        GTEST_SKIP() << "no mknod here";
    EXPECT_TRUE(SchreibeGanzeDatei(ordner / "null", "x", fehler));
    EXPECT_FALSE(SchreibeGanzeDatei(ordner / "voll", "x", fehler));
    EXPECT_EQ(fehler, ENOSPC);
    EXPECT_TRUE(fs::is_character_file(ordner / "null"));
    EXPECT_TRUE(fs::is_character_file(ordner / "voll"));
    EXPECT_EQ(Namen(), (std::set<std::string>{"null", "voll"}));
}

TEST_P(GanzeDatei, DateigrenzeLaesstDasAlte) {
    const fs::path ziel = ordner / "tabelle.csv";
    std::ofstream(ziel) << "alt";
    // A file-size limit stands in for a full disk: the write fails with EFBIG (and SIGXFSZ does
    // not end the program).
    const int status = ImKind([&] {
        const rlimit grenze{1000, 1000};
        setrlimit(RLIMIT_FSIZE, &grenze);
        int fehler = 0;
        return SchreibeGanzeDatei(ziel, std::string(5000, 'x'), fehler) ? 0 : fehler;
    });
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), EFBIG);
    EXPECT_EQ(Lies(ziel), "alt");
    EXPECT_EQ(Namen(), std::set<std::string>{"tabelle.csv"});
}

TEST_P(GanzeDatei, SchreibgeschuetzterOrdnerLaesstDasAlte) {
    const fs::path ziel = ordner / "tabelle.csv";
    std::ofstream(ziel) << "alt";
    fs::permissions(ordner, fs::perms(0555));
    const int ergebnis = OhneVorrechte([&] {
        int fehler = 0;
        if (SchreibeGanzeDatei(ziel, "neu", fehler)) return 0;
        return Fehlergrund(fehler) == "keine Berechtigung zum Schreiben" ? 1 : 2;
    });
    fs::permissions(ordner, fs::perms::owner_all);
    if (ergebnis < 0) GTEST_SKIP() << "cannot become another user";
    EXPECT_EQ(ergebnis, 1);
    EXPECT_EQ(Lies(ziel), "alt");
    EXPECT_EQ(Namen(), std::set<std::string>{"tabelle.csv"});
}

TEST_P(GanzeDatei, SchreibgeschuetzteDateiBleibt) {
    // A file of mode 0444 in a folder open to everyone: replacing it would be allowed by the
    // folder, but the file says no (root may write it, as with '>').
    fs::permissions(ordner, fs::perms(0777));
    const fs::path ziel = ordner / "fest.csv";
    std::ofstream(ziel) << "alt";
    fs::permissions(ziel, fs::perms(0444));
    const int ergebnis = OhneVorrechte([&] {
        int fehler = 0;
        return SchreibeGanzeDatei(ziel, "neu", fehler) ? 0 : fehler == EACCES ? 1 : 2;
    });
    if (ergebnis < 0) GTEST_SKIP() << "cannot become another user";
    EXPECT_EQ(ergebnis, 1);
    EXPECT_EQ(Lies(ziel), "alt");
    EXPECT_EQ(Namen(), std::set<std::string>{"fest.csv"});
}

TEST_P(GanzeDatei, NurNeuErsetztNie) {
    int fehler = 0;
    const fs::path name = ordner / "bild01.bmp";
    EXPECT_TRUE(SchreibeGanzeDatei(name, "erstes", fehler, TAnlegen::NurNeu)) << Fehlergrund(fehler);
    EXPECT_EQ(Rechte(name) & 0600, 0600u);
    EXPECT_FALSE(SchreibeGanzeDatei(name, "zweites", fehler, TAnlegen::NurNeu));
    EXPECT_EQ(fehler, EEXIST);
    EXPECT_EQ(Fehlergrund(fehler), "es gibt schon eine Datei dieses Namens");
    EXPECT_EQ(Lies(name), "erstes");
    // Taken while the file was being written: the other file stays.
    TGanzeDatei datei;
    const fs::path spaet = ordner / "bild02.bmp";
    ASSERT_TRUE(datei.Oeffne(spaet, TAnlegen::NurNeu));
    datei.Schreibe("meins");
    std::ofstream(spaet) << "fremd";
    EXPECT_FALSE(datei.Schliesse());
    EXPECT_EQ(datei.Fehler(), EEXIST);
    EXPECT_EQ(Lies(spaet), "fremd");
    // A link counts as taken, also one that points nowhere.
    fs::create_symlink("nirgends.bmp", ordner / "bild03.bmp");
    EXPECT_FALSE(SchreibeGanzeDatei(ordner / "bild03.bmp", "x", fehler, TAnlegen::NurNeu));
    EXPECT_EQ(fehler, EEXIST);
    EXPECT_EQ(Namen(), (std::set<std::string>{"bild01.bmp", "bild02.bmp", "bild03.bmp"}));
}

TEST_P(GanzeDatei, ZweiSchreiberNehmenSichKeinenNamen) {
    // Two processes number their files in one folder as two planners number their pictures:
    // the next free number, never replacing one.
    constexpr int JeSchreiber = 40;
    auto schreiber = [&](char wer) {
        int geschrieben = 0;
        for (int nummer = 1; geschrieben < JeSchreiber && nummer < 1000; ++nummer) {
            int fehler = 0;
            const fs::path name = ordner / ("bild" + std::to_string(nummer) + ".bmp");
            if (SchreibeGanzeDatei(name, std::string(1000, wer) + std::to_string(nummer), fehler, TAnlegen::NurNeu))
                ++geschrieben;
            else if (fehler != EEXIST)
                return 1;
        }
        return geschrieben == JeSchreiber ? 0 : 2;
    };
    pid_t kinder[2];
    for (int k = 0; k < 2; ++k)
        if ((kinder[k] = fork()) == 0) _exit(schreiber(static_cast<char>('a' + k)));
    for (pid_t kind : kinder) {
        int status = 0;
        waitpid(kind, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    }
    int von[2] = {0, 0};
    for (int nummer = 1; nummer <= 2 * JeSchreiber; ++nummer) {
        const std::string inhalt = Lies(ordner / ("bild" + std::to_string(nummer) + ".bmp"));
        ASSERT_EQ(inhalt.size(), 1000 + std::to_string(nummer).size()) << nummer;
        EXPECT_EQ(inhalt, std::string(1000, inhalt[0]) + std::to_string(nummer));
        ++von[inhalt[0] - 'a'];
    }
    EXPECT_EQ(von[0], JeSchreiber);
    EXPECT_EQ(von[1], JeSchreiber);
    EXPECT_EQ(Namen().size(), 2u * JeSchreiber);
}

TEST_P(GanzeDatei, SignalMittenImSchreibenLaesstNichtsZurueck) {
    const fs::path ziel = ordner / "tabelle.csv";
    std::ofstream(ziel) << "alt";
    std::vector<int> signale = {SIGINT, SIGTERM, SIGHUP};
    if (!GetParam()) signale.push_back(SIGKILL);   // nothing can remove a named file after SIGKILL
    for (int signal : signale) {
        SCOPED_TRACE(strsignal(signal));
        const int status = ImKind([&] {
            TGanzeDatei datei;
            if (!datei.Oeffne(ziel)) return 1;
            datei.Schreibe(std::string(1 << 20, 'x'));
            raise(signal);
            return 2;
        });
        EXPECT_TRUE(DurchSignal(status, signal)) << status;
        EXPECT_EQ(Lies(ziel), "alt");
        EXPECT_EQ(Namen(), std::set<std::string>{"tabelle.csv"});
    }
    // A program that ignores SIGINT (a background job) keeps ignoring it and finishes the file.
    const int status = ImKind([&] {
        std::signal(SIGINT, SIG_IGN);
        TGanzeDatei datei;
        if (!datei.Oeffne(ziel)) return 1;
        datei.Schreibe("neu");
        raise(SIGINT);
        return datei.Schliesse() ? 0 : 3;
    });
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(Lies(ziel), "neu");
    EXPECT_EQ(Namen(), std::set<std::string>{"tabelle.csv"});
}

TEST(Fehlergrund, DeutschFuerJedenWert) {
    struct Fall { int fehler; TVorgang vorgang; const char* grund; };
    const Fall faelle[] = {
        {ENOENT, TVorgang::Schreiben, "der Ordner existiert nicht"},
        {ENOENT, TVorgang::Lesen, "die Datei existiert nicht"},
        {EACCES, TVorgang::Schreiben, "keine Berechtigung zum Schreiben"},
        {EACCES, TVorgang::Lesen, "keine Berechtigung zum Lesen"},
        {ENOSPC, TVorgang::Schreiben, "kein Platz mehr auf dem Datentr\xE4ger"},
        {EROFS, TVorgang::Schreiben, "der Datentr\xE4ger ist schreibgesch\xFCtzt"},
        {ENAMETOOLONG, TVorgang::Lesen, "der Name ist zu lang"},
        {EISDIR, TVorgang::Lesen, "es ist ein Ordner"},
        {EIO, TVorgang::Lesen, "Ein-/Ausgabefehler"},
        {EBADF, TVorgang::Schreiben, "die Ausgabe ist geschlossen"},
        {ENODATA, TVorgang::Lesen, "Systemfehler 61 (ENODATA)"},
        {4711, TVorgang::Lesen, "Systemfehler 4711"},
    };
    for (const Fall& f : faelle) EXPECT_EQ(Fehlergrund(f.fehler, f.vorgang), f.grund) << f.fehler;
    // No errno value reaches the user as the C library's English sentence.
    for (int fehler = 1; fehler < 134; ++fehler)
        for (TVorgang vorgang : {TVorgang::Lesen, TVorgang::Schreiben}) {
            const std::string grund = Fehlergrund(fehler, vorgang);
            EXPECT_EQ(grund.find(std::strerror(fehler)), std::string::npos) << grund;
        }
}

// Runs arbeit in a child with a mount namespace of its own, where it may mount a tmpfs without
// changing the system's mounts; -1 where that is not allowed (not root, or no namespaces).
template <class F> int InEigenemNamensraum(F arbeit) {
    const int status = ImKind([&] {
        if (unshare(CLONE_NEWNS) != 0 || mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return 99;
        return arbeit();
    });
    return WIFEXITED(status) && WEXITSTATUS(status) != 99 ? WEXITSTATUS(status) : -1;
}

TEST(LegeOrdnerAn, MachtDenPfadOderNenntDenGrund) {
    char muster[] = "/tmp/analemma-ordner-XXXXXX";
    const fs::path ordner = mkdtemp(muster);
    // Made with every folder above it; there already; the current folder.
    EXPECT_EQ(LegeOrdnerAn((ordner / "a" / "b" / "c").string()), "");
    EXPECT_TRUE(fs::is_directory(ordner / "a" / "b" / "c"));
    EXPECT_EQ(LegeOrdnerAn((ordner / "a" / "b" / "c").string() + "/"), "");
    EXPECT_EQ(LegeOrdnerAn(""), "");
    // A file in the way.
    std::ofstream(ordner / "a" / "datei") << "x";
    EXPECT_EQ(LegeOrdnerAn((ordner / "a" / "datei" / "d").string()),
              "der Ordner \"" + (ordner / "a" / "datei" / "d").string() + "\" kann nicht angelegt werden: \"" +
                  (ordner / "a" / "datei").string() + "\" ist kein Ordner, sondern eine Datei");
    EXPECT_EQ(LegeOrdnerAn((ordner / "a" / "datei").string() + "/"),
              "der Ordner \"" + (ordner / "a" / "datei").string() + "/\" kann nicht angelegt werden: es gibt dort eine Datei "
              "dieses Namens");
    fs::create_symlink("nirgends", ordner / "leer");
    EXPECT_NE(LegeOrdnerAn((ordner / "leer" / "d").string()).find("\"" + (ordner / "leer").string() +
                                                                  "\" ist eine symbolische Verkn\xFCpfung, die ins Leere zeigt"),
              std::string::npos);
    // No permission (as another user than root).
    fs::create_directory(ordner / "gesperrt");
    fs::permissions(ordner / "gesperrt", fs::perms(0555));
    const std::string gesperrt = (ordner / "gesperrt" / "neu" / "d").string();
    const int ohne = OhneVorrechte([&] {
        return LegeOrdnerAn(gesperrt) == "der Ordner \"" + gesperrt + "\" kann nicht angelegt werden: keine Berechtigung zum Schreiben"
                   ? 0 : 1;
    });
    if (ohne >= 0) {
        EXPECT_EQ(ohne, 0);
    }
    EXPECT_FALSE(fs::exists(ordner / "gesperrt" / "neu"));
    // A read-only medium and a full one (a tmpfs without a free inode), where a namespace of its
    // own lets the test mount them.
    fs::create_directory(ordner / "ro");
    fs::create_directory(ordner / "voll");
    const std::string ro = (ordner / "ro" / "plaene").string(), voll = (ordner / "voll" / "plaene").string();
    const int medien = InEigenemNamensraum([&] {
        if (mount("tmpfs", (ordner / "ro").c_str(), "tmpfs", MS_RDONLY, "size=64k") != 0 ||
            mount("tmpfs", (ordner / "voll").c_str(), "tmpfs", 0, "size=64k,nr_inodes=1") != 0)
            return 98;
        const bool schreibgeschuetzt = LegeOrdnerAn(ro) ==
            "der Ordner \"" + ro + "\" kann nicht angelegt werden: der Datentr\xE4ger ist schreibgesch\xFCtzt";
        const bool ohnePlatz = LegeOrdnerAn(voll) ==
            "der Ordner \"" + voll + "\" kann nicht angelegt werden: kein Platz mehr auf dem Datentr\xE4ger";
        return (schreibgeschuetzt ? 0 : 1) + (ohnePlatz ? 0 : 2);
    });
    fs::permissions(ordner / "gesperrt", fs::perms::owner_all);
    fs::remove_all(ordner);
    if (medien < 0 || medien == 98) GTEST_SKIP() << "no tmpfs of its own to mount here";
    EXPECT_EQ(medien, 0) << "1: read-only not named, 2: no space not named";
}

class LiesDatei : public ::testing::Test {
protected:
    void SetUp() override {
        char muster[] = "/tmp/analemma-lies-XXXXXX";
        ordner = mkdtemp(muster);
    }
    void TearDown() override { fs::remove_all(ordner); }
    fs::path ordner;
};

TEST_F(LiesDatei, GanzOderMitGrund) {
    std::string inhalt;
    int fehler = 0;
    const std::string text(100000, 't');
    std::ofstream(ordner / "text.txt") << text;
    EXPECT_TRUE(LiesGanzeDatei(ordner / "text.txt", inhalt, fehler));
    EXPECT_EQ(inhalt, text);
    EXPECT_FALSE(LiesGanzeDatei(ordner / "text.txt", inhalt, fehler, 99999));
    EXPECT_EQ(Fehlergrund(fehler, TVorgang::Lesen), "die Datei ist zu gro\xDF");
    EXPECT_TRUE(LiesGanzeDatei(ordner / "text.txt", inhalt, fehler, 100000));
    struct Fall { fs::path name; int fehler; };
    ASSERT_EQ(mkfifo((ordner / "rohr").c_str(), 0600), 0);
    const Fall faelle[] = {
        {ordner / "fehlt.txt", ENOENT},
        {ordner, EISDIR},
        {ordner / "rohr", EINVAL},       // refused at once, without waiting for a writer
        {"/dev/zero", EINVAL},           // would never end
        {"/proc/self/mem", EIO},         // a regular file whose first page cannot be read
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        inhalt = "vorher";
        EXPECT_FALSE(LiesGanzeDatei(f.name, inhalt, fehler));
        EXPECT_EQ(fehler, f.fehler);
        EXPECT_EQ(inhalt, "");
    }
}

}  // namespace
