#include "basis/Datei.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <filesystem>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "basis/Text.h"

namespace basis {

namespace {

constexpr std::size_t Puffergroesse = 1 << 16;

bool NurBenannte = false;

// ---- Named temporary files that SIGINT, SIGTERM and SIGHUP remove ------------------------------
//
// The handler may only use async-signal-safe calls: it reads fixed slots (folder descriptor and
// name, no allocation) and unlinks what they name. A slot is filled before its flag is set and
// freed (flag first) before its folder is closed. The flag is a lock-free atomic because the
// signal may arrive on any thread of the process (Qt has several).

struct TPlatz {
    std::atomic<int> Belegt = 0;
    int Ordner = -1;
    char Name[NAME_MAX + 1] = {};
};
static_assert(std::atomic<int>::is_always_lock_free);
constexpr int Plaetze = 8;
TPlatz Vorlaeufige[Plaetze];
constexpr int Aufraeumsignale[] = {SIGINT, SIGTERM, SIGHUP};
// The line written to standard error when each of them ends the program (MeldeAbbruch); empty for
// none. The note on an unfinished file is added while one is being written: Unfertige counts the
// files opened and neither put in place nor discarded yet.
constexpr std::size_t Meldungslaenge = 256;
char Abbruchmeldung[3][Meldungslaenge] = {};
char Unfertigmeldung[Meldungslaenge] = {};
std::atomic<int> Unfertige = 0;

extern "C" void RaeumeAuf(int signal) {
    const int alterFehler = errno;
    for (TPlatz& p : Vorlaeufige)
        if (p.Belegt.load(std::memory_order_acquire)) unlinkat(p.Ordner, p.Name, 0);
    for (int i = 0; i < 3; ++i)
        if (Aufraeumsignale[i] == signal && Abbruchmeldung[i][0] != '\0') {
            // Nothing to be done about a closed standard error here.
            [[maybe_unused]] ssize_t geschrieben = write(STDERR_FILENO, Abbruchmeldung[i], strlen(Abbruchmeldung[i]));
            if (Unfertige.load(std::memory_order_acquire) > 0)
                geschrieben = write(STDERR_FILENO, Unfertigmeldung, strlen(Unfertigmeldung));
            geschrieben = write(STDERR_FILENO, ".\n", 2);
        }
    // Then the signal's own end: its default action, delivered once this handler returns.
    struct sigaction standard {};
    standard.sa_handler = SIG_DFL;
    sigemptyset(&standard.sa_mask);
    sigaction(signal, &standard, nullptr);
    raise(signal);
    errno = alterFehler;
}

// Installs the handler once, for each signal that still has its default action: a signal the
// program ignores (nohup, a background job) or handles itself stays as it is.
void InstalliereAufraeumen() {
    static bool installiert = false;
    if (installiert) return;
    installiert = true;
    for (int signal : Aufraeumsignale) {
        struct sigaction alt {};
        if (sigaction(signal, nullptr, &alt) != 0) continue;
        if ((alt.sa_flags & SA_SIGINFO) || alt.sa_handler != SIG_DFL) continue;
        struct sigaction neu {};
        neu.sa_handler = RaeumeAuf;
        sigemptyset(&neu.sa_mask);
        for (int s : Aufraeumsignale) sigaddset(&neu.sa_mask, s);   // one cleanup at a time
        sigaction(signal, &neu, nullptr);
    }
}

// Takes a slot for the name in the folder; -1 when all are taken or the name is too long.
int Registriere(int ordner, const std::string& name) {
    if (name.size() > NAME_MAX) return -1;
    InstalliereAufraeumen();
    for (int i = 0; i < Plaetze; ++i) {
        TPlatz& p = Vorlaeufige[i];
        if (p.Belegt.load(std::memory_order_relaxed)) continue;
        p.Ordner = ordner;
        std::memcpy(p.Name, name.c_str(), name.size() + 1);
        p.Belegt.store(1, std::memory_order_release);
        return i;
    }
    return -1;
}

void GibFrei(int& platz) {
    if (platz < 0) return;
    Vorlaeufige[platz].Belegt.store(0, std::memory_order_release);
    platz = -1;
}

// A file-size limit (ulimit -f) would end the program by SIGXFSZ in the middle of a write;
// ignored, the write fails with EFBIG and is reported like a full disk.
void MeldeDateigrenze() {
    static bool erledigt = false;
    if (erledigt) return;
    erledigt = true;
    struct sigaction alt {};
    if (sigaction(SIGXFSZ, nullptr, &alt) == 0 && !(alt.sa_flags & SA_SIGINFO) && alt.sa_handler == SIG_DFL)
        std::signal(SIGXFSZ, SIG_IGN);
}

// ---- Names ------------------------------------------------------------------------------------

// The folder part of a name ("." for a bare name) and the name inside it.
std::string Ordnerteil(const std::string& name) {
    const std::size_t schraeg = name.rfind('/');
    if (schraeg == std::string::npos) return ".";
    return schraeg == 0 ? "/" : name.substr(0, schraeg);
}
std::string Namensteil(const std::string& name) {
    const std::size_t schraeg = name.rfind('/');
    return schraeg == std::string::npos ? name : name.substr(schraeg + 1);
}

// Follows name through symbolic links to the name that is no link (or does not exist: a link
// that points nowhere yet names the file to create). Relative link texts count from the link's
// own folder. False with fehler (ELOOP, ...) when the chain cannot be followed.
bool FolgeVerknuepfungen(std::string& name, int& fehler) {
    for (int schritt = 0; schritt < 40; ++schritt) {
        struct stat info {};
        if (lstat(name.c_str(), &info) != 0) {
            if (errno == ENOENT) return true;
            fehler = errno;
            return false;
        }
        if (!S_ISLNK(info.st_mode)) return true;
        char ziel[PATH_MAX];
        const ssize_t laenge = readlink(name.c_str(), ziel, sizeof ziel);
        if (laenge < 0 || laenge == static_cast<ssize_t>(sizeof ziel)) {
            fehler = laenge < 0 ? errno : ENAMETOOLONG;
            return false;
        }
        const std::string text(ziel, static_cast<std::size_t>(laenge));
        name = (text.front() == '/' || name.find('/') == std::string::npos) ? text : Ordnerteil(name) + "/" + text;
    }
    fehler = ELOOP;
    return false;
}

// Whether info is the file standard output writes to (a regular file: "> datei" of the shell).
bool IstStandardausgabe(const struct stat& info) {
    struct stat aus {};
    return S_ISREG(info.st_mode) && fstat(STDOUT_FILENO, &aus) == 0 && aus.st_dev == info.st_dev && aus.st_ino == info.st_ino;
}

// Gives the open file without a name the name grundname in ordner. Without /proc (where a
// descriptor can be named) only a privileged process can do that (AT_EMPTY_PATH).
int VerlinkeUnbenannte(int fd, int ordner, const std::string& grundname) {
    const std::string pfad = "/proc/self/fd/" + std::to_string(fd);
    if (linkat(AT_FDCWD, pfad.c_str(), ordner, grundname.c_str(), AT_SYMLINK_FOLLOW) == 0) return 0;
    if (errno != ENOENT || access("/proc/self/fd", F_OK) == 0) return errno;
    return linkat(fd, "", ordner, grundname.c_str(), AT_EMPTY_PATH) == 0 ? 0 : errno;
}

// Takes a free temporary name beside grundname in ordner (NAME.tmpPID-N), registered for the
// signal cleanup before the file exists under it: erzeuge(name) makes the file and returns 0 or
// an errno value (EEXIST tries the next N). Returns 0 with platz set, or the errno value.
template <class F> int NimmVorlaeufigenNamen(int ordner, const std::string& grundname, int& platz, F erzeuge) {
    for (unsigned versuch = 0;; ++versuch) {
        const std::string name = grundname + ".tmp" + std::to_string(getpid()) + "-" + std::to_string(versuch);
        platz = Registriere(ordner, name);
        if (platz < 0) return name.size() > NAME_MAX ? ENAMETOOLONG : EMFILE;
        const int grund = erzeuge(name);
        if (grund == 0) return 0;
        GibFrei(platz);
        if (grund != EEXIST || versuch >= 100) return grund;
    }
}

}  // namespace

std::string Fehlergrund(int fehler, TVorgang vorgang) {
    const bool lesen = vorgang == TVorgang::Lesen;
    switch (fehler) {
        case FehlerVerknuepfung:
            return "der Name ist eine symbolische Verkn\xFCpfung, durch die das Programm nicht schreibt";
        case EACCES:
        case EPERM: return lesen ? "keine Berechtigung zum Lesen" : "keine Berechtigung zum Schreiben";
        case ENOENT: return lesen ? "die Datei existiert nicht" : "der Ordner existiert nicht";
        case ENOTDIR: return "ein Teil des Pfades ist kein Ordner";
        case EISDIR: return lesen ? "es ist ein Ordner" : "es gibt dort einen Ordner dieses Namens";
        case EEXIST: return "es gibt schon eine Datei dieses Namens";
        case ENOSPC: return "kein Platz mehr auf dem Datentr\xE4ger";
        case EDQUOT: return "das Speicherkontingent ist ersch\xF6pft";
        case EFBIG:
        case EOVERFLOW: return lesen ? "die Datei ist zu gro\xDF" : "die Datei w\xFCrde zu gro\xDF werden";
        case EROFS: return "der Datentr\xE4ger ist schreibgesch\xFCtzt";
        case ENAMETOOLONG: return "der Name ist zu lang";
        case ELOOP: return "zu viele symbolische Verkn\xFCpfungen hintereinander";
        case EIO: return "Ein-/Ausgabefehler";
        case EINVAL:
            return lesen ? "es ist keine gew\xF6hnliche Datei" : "der Name ist auf diesem Datentr\xE4ger nicht erlaubt";
        case EBADF: return lesen ? "die Eingabe ist geschlossen" : "die Ausgabe ist geschlossen";
        case EPIPE: return "der Empf\xE4nger hat die Verbindung geschlossen";
        case ENXIO:
        case ENODEV: return "es gibt kein Ger\xE4t dazu";
        case ETXTBSY: return "die Datei wird gerade als Programm ausgef\xFChrt";
        case EBUSY: return "die Datei ist belegt";
        case EMFILE:
        case ENFILE: return "zu viele offene Dateien";
        case ENOMEM: return "zu wenig Arbeitsspeicher";
        case EAGAIN: return "die Datei ist im Moment nicht verf\xFCgbar";
        case EXDEV: return "die Namen liegen auf verschiedenen Datentr\xE4gern";
        case EOPNOTSUPP: return "der Datentr\xE4ger kann das nicht";
        default: {
            const char* name = strerrorname_np(fehler);   // "ENODATA": the symbol, no English sentence
            return "Systemfehler " + std::to_string(fehler) + (name ? std::string(" (") + name + ")" : std::string());
        }
    }
}

TGanzeDatei::~TGanzeDatei() { Verwirf(); }

bool VerknuepfungImWeg(const std::string& name, std::string& ziel) {
    struct stat eigen {};
    if (name.empty() || lstat(name.c_str(), &eigen) != 0 || !S_ISLNK(eigen.st_mode)) return false;
    char text[PATH_MAX];
    const ssize_t laenge = readlink(name.c_str(), text, sizeof text);
    ziel = laenge > 0 ? std::string(text, static_cast<std::size_t>(laenge)) : std::string();
    struct stat info {};
    if (stat(name.c_str(), &info) != 0) return true;   // nowhere, or a loop
    return !S_ISFIFO(info.st_mode) && !S_ISCHR(info.st_mode) && !S_ISSOCK(info.st_mode) && !IstStandardausgabe(info);
}

std::string LegeOrdnerAn(const std::string& ordner) {
    const std::string zitat = "der Ordner " + Namenszitat(ordner) + " kann nicht angelegt werden: ";
    // Every folder of the path from the top, made where it is missing.
    std::string pfad;
    for (std::size_t anfang = 0; anfang <= ordner.size();) {
        const std::size_t ende = std::min(ordner.find('/', anfang), ordner.size());
        pfad = ordner.substr(0, ende);
        anfang = ende + 1;
        if (pfad.empty() || pfad.back() == '/' || pfad == "." || pfad.ends_with("/.")) continue;
        struct stat info {};
        bool da = stat(pfad.c_str(), &info) == 0;
        if (!da && errno == ENOENT) {
            if (mkdir(pfad.c_str(), 0777) == 0) continue;
            if (errno != EEXIST) return zitat + Fehlergrund(errno);
            da = stat(pfad.c_str(), &info) == 0;   // made meanwhile, or a dangling link
        } else if (!da) {
            return zitat + Fehlergrund(errno);
        }
        if (!da) return zitat + Namenszitat(pfad) + " ist eine symbolische Verkn\xFCpfung, die ins Leere zeigt";
        if (S_ISDIR(info.st_mode)) continue;
        // The folder itself, or one above it.
        if (pfad.size() >= ordner.size() || ordner.find_first_not_of('/', pfad.size()) == std::string::npos)
            return zitat + (S_ISREG(info.st_mode) ? "es gibt dort eine Datei dieses Namens" : "es gibt dort schon etwas dieses Namens");
        return zitat + Namenszitat(pfad) + (S_ISREG(info.st_mode) ? " ist kein Ordner, sondern eine Datei" : " ist kein Ordner");
    }
    return "";
}

bool TGanzeDatei::Oeffne(const std::string& name, TAnlegen anlegen) {
    Verwirf();
    fehler_ = 0;
    MeldeDateigrenze();
    anlegen_ = anlegen == TAnlegen::NurNeu ? TAnlegen::NurNeu : TAnlegen::Ersetzen;
    if (name.empty()) {
        fehler_ = ENOENT;
        return false;
    }
    if (anlegen == TAnlegen::OhneVerknuepfung) return OeffneOhneVerknuepfung(name);
    struct stat info {};
    if (anlegen == TAnlegen::NurNeu) {
        // Anything of that name counts, a link that points nowhere too; the final step (link or
        // rename without replacing) decides again.
        if (lstat(name.c_str(), &info) == 0) {
            fehler_ = EEXIST;
            return false;
        }
        if (errno != ENOENT) {
            fehler_ = errno;
            return false;
        }
        return OeffneRegulaer(name, false, 0, 0, 0);
    }
    if (stat(name.c_str(), &info) != 0) {
        if (errno != ENOENT) {
            fehler_ = errno;
            return false;
        }
        // A new file, perhaps where a link points that names no file yet.
        std::string ziel = name;
        if (!FolgeVerknuepfungen(ziel, fehler_)) return false;
        return OeffneRegulaer(ziel, false, 0, 0, 0);
    }
    if (S_ISDIR(info.st_mode)) {
        fehler_ = EISDIR;
        return false;
    }
    if (S_ISREG(info.st_mode)) {
        std::string ziel = name;
        if (!FolgeVerknuepfungen(ziel, fehler_)) return false;
        // A link into /proc can name a file by a text that is no path to it (a deleted file):
        // then the file is written through the name as given.
        struct stat zielinfo {};
        if (stat(ziel.c_str(), &zielinfo) == 0 && zielinfo.st_dev == info.st_dev && zielinfo.st_ino == info.st_ino) {
            // A file the writer may not write stays, as it would for a shell's '>'.
            if (faccessat(AT_FDCWD, ziel.c_str(), W_OK, AT_EACCESS) != 0) {
                fehler_ = errno;
                return false;
            }
            return OeffneRegulaer(ziel, true, info.st_mode & 07777, info.st_uid, info.st_gid);
        }
    }
    // A FIFO, a device, a socket: written directly, nothing is replaced.
    fd_ = open(name.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC | (S_ISREG(info.st_mode) ? O_TRUNC : 0));
    if (fd_ < 0) {
        fehler_ = errno;
        return false;
    }
    art_ = TArt::Direkt;
    return true;
}

bool TGanzeDatei::OeffneOhneVerknuepfung(const std::string& name) {
    std::string ziel;
    if (VerknuepfungImWeg(name, ziel)) {
        fehler_ = FehlerVerknuepfung;
        return false;
    }
    struct stat info {};
    if (lstat(name.c_str(), &info) != 0) {
        if (errno != ENOENT) {
            fehler_ = errno;
            return false;
        }
        return OeffneRegulaer(name, false, 0, 0, 0);
    }
    if (S_ISDIR(info.st_mode)) {
        fehler_ = EISDIR;
        return false;
    }
    if (S_ISREG(info.st_mode)) {
        if (faccessat(AT_FDCWD, name.c_str(), W_OK, AT_EACCESS) != 0) {
            fehler_ = errno;
            return false;
        }
        return OeffneRegulaer(name, true, info.st_mode & 07777, info.st_uid, info.st_gid);
    }
    // A link to the file of standard output (/dev/stdout with "> datei"): standard output, at its
    // place in the file, as the shell opened it.
    struct stat zielinfo {};
    if (S_ISLNK(info.st_mode) && stat(name.c_str(), &zielinfo) == 0 && IstStandardausgabe(zielinfo)) {
        OeffneStandardausgabe();
        return true;
    }
    // A FIFO, a device, a socket, also through a link (/dev/stdout): written directly. Should the
    // name have become a link to a file meanwhile, it is refused, not written into.
    fd_ = open(name.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC | (S_ISLNK(info.st_mode) ? 0 : O_NOFOLLOW));
    if (fd_ < 0) {
        fehler_ = errno == ELOOP ? FehlerVerknuepfung : errno;
        return false;
    }
    struct stat offen {};
    if (fstat(fd_, &offen) != 0 || S_ISREG(offen.st_mode) || S_ISDIR(offen.st_mode) ||
        (S_ISLNK(info.st_mode) && S_ISBLK(offen.st_mode))) {
        close(fd_);
        fd_ = -1;
        fehler_ = FehlerVerknuepfung;
        return false;
    }
    art_ = TArt::Direkt;
    return true;
}

bool TGanzeDatei::OeffneRegulaer(const std::string& ziel, bool ersetzt, unsigned modus, unsigned besitzer,
                                 unsigned gruppe) {
    grundname_ = Namensteil(ziel);
    if (grundname_.empty() || grundname_ == "." || grundname_ == "..") {
        fehler_ = EISDIR;
        return false;
    }
    ordner_ = open(Ordnerteil(ziel).c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (ordner_ < 0) {
        fehler_ = errno;
        return false;
    }
    if (!NurBenannte) {
        fd_ = openat(ordner_, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
        // Filesystems without files without a name say EOPNOTSUPP, kernels before 3.11 EISDIR.
        if (fd_ < 0 && errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) {
            fehler_ = errno;
            Verwirf();
            return false;
        }
    }
    if (fd_ >= 0) {
        art_ = TArt::Unbenannt;
    } else {
        fehler_ = NimmVorlaeufigenNamen(ordner_, grundname_, platz_, [this](const std::string& name) {
            fd_ = openat(ordner_, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            return fd_ < 0 ? errno : 0;
        });
        if (fehler_ != 0) {
            Verwirf();
            return false;
        }
        art_ = TArt::Benannt;
    }
    if (ersetzt) {
        // Owner first: a change of owner clears the set-user-ID bits that the mode then restores.
        // Only a privileged process may give a file away; otherwise the writer owns it.
        [[maybe_unused]] const int eigentum = fchown(fd_, besitzer, gruppe);
        [[maybe_unused]] const int rechte = fchmod(fd_, modus);
    }
    gezaehlt_ = true;
    Unfertige.fetch_add(1, std::memory_order_release);
    return true;
}

void TGanzeDatei::OeffneStandardausgabe() {
    Verwirf();
    fehler_ = 0;
    MeldeDateigrenze();
    fd_ = STDOUT_FILENO;
    art_ = TArt::Standardausgabe;
}

bool TGanzeDatei::Leere() {
    const char* p = puffer_.data();
    std::size_t rest = puffer_.size();
    while (rest > 0 && fehler_ == 0) {
        const ssize_t geschrieben = write(fd_, p, rest);
        if (geschrieben < 0) {
            if (errno != EINTR) fehler_ = errno;
            continue;
        }
        p += geschrieben;
        rest -= static_cast<std::size_t>(geschrieben);
    }
    puffer_.clear();
    return fehler_ == 0;
}

bool TGanzeDatei::Schreibe(const char* daten, std::size_t laenge) {
    if (art_ == TArt::Keine && fehler_ == 0) fehler_ = EBADF;
    if (fehler_ != 0) return false;
    puffer_.append(daten, laenge);
    return puffer_.size() < Puffergroesse || Leere();
}

bool TGanzeDatei::Schliesse() {
    if (art_ == TArt::Keine && fehler_ == 0) fehler_ = EBADF;
    if (fehler_ == 0) Leere();
    if (art_ == TArt::Standardausgabe || art_ == TArt::Direkt) {
        if (art_ == TArt::Direkt && close(fd_) != 0 && fehler_ == 0) fehler_ = errno;
        fd_ = -1;
        art_ = TArt::Keine;
        return fehler_ == 0;
    }
    if (fehler_ == 0 && fsync(fd_) != 0) fehler_ = errno;
    if (fehler_ == 0) StelleHin();
    Verwirf();
    return fehler_ == 0;
}

bool TGanzeDatei::StelleHin() {
    const bool ersetzen = anlegen_ == TAnlegen::Ersetzen;
    if (art_ == TArt::Unbenannt) {
        // A free name takes the file in one step, as a new file and without replacing anything.
        const int grund = VerlinkeUnbenannte(fd_, ordner_, grundname_);
        if (grund == 0) return true;
        if (grund != EEXIST || !ersetzen) {
            fehler_ = grund;
            return false;
        }
        // Replacing needs a name to rename from: the file gets a temporary one first.
        fehler_ = NimmVorlaeufigenNamen(ordner_, grundname_, platz_,
                                        [this](const std::string& name) { return VerlinkeUnbenannte(fd_, ordner_, name); });
        if (fehler_ != 0) return false;
        art_ = TArt::Benannt;
    }
    const std::string vorlaeufig = Vorlaeufige[platz_].Name;
    int ergebnis = 0;
    if (ersetzen) {
        ergebnis = renameat(ordner_, vorlaeufig.c_str(), ordner_, grundname_.c_str()) == 0 ? 0 : errno;
    } else {
        ergebnis = renameat2(ordner_, vorlaeufig.c_str(), ordner_, grundname_.c_str(), RENAME_NOREPLACE) == 0 ? 0 : errno;
        // A filesystem that cannot rename without replacing can still link without replacing.
        if (ergebnis == EINVAL || ergebnis == ENOSYS) {
            ergebnis = linkat(ordner_, vorlaeufig.c_str(), ordner_, grundname_.c_str(), 0) == 0 ? 0 : errno;
            if (ergebnis == 0) unlinkat(ordner_, vorlaeufig.c_str(), 0);
        }
    }
    if (ergebnis != 0) {
        fehler_ = ergebnis;
        return false;
    }
    GibFrei(platz_);
    return true;
}

void TGanzeDatei::Verwirf() {
    if (gezaehlt_) Unfertige.fetch_sub(1, std::memory_order_release);
    gezaehlt_ = false;
    puffer_.clear();
    if (art_ != TArt::Standardausgabe && fd_ >= 0) close(fd_);
    fd_ = -1;
    if (platz_ >= 0) {
        unlinkat(ordner_, Vorlaeufige[platz_].Name, 0);
        GibFrei(platz_);
    }
    if (ordner_ >= 0) close(ordner_);
    ordner_ = -1;
    art_ = TArt::Keine;
}

bool SchreibeGanzeDatei(const std::string& name, const std::string& inhalt, int& fehler, TAnlegen anlegen) {
    TGanzeDatei datei;
    const bool gut = datei.Oeffne(name, anlegen) && datei.Schreibe(inhalt) && datei.Schliesse();
    fehler = datei.Fehler();
    return gut;
}

bool LiesGanzeDatei(const std::string& name, std::string& inhalt, int& fehler, std::size_t hoechstens) {
    inhalt.clear();
    fehler = 0;
    // O_NONBLOCK: opening a FIFO must not wait for a writer before the check below refuses it.
    const int fd = open(name.c_str(), O_RDONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        fehler = errno;
        return false;
    }
    struct stat info {};
    if (fstat(fd, &info) != 0) {
        fehler = errno;
    } else if (S_ISDIR(info.st_mode)) {
        fehler = EISDIR;
    } else if (!S_ISREG(info.st_mode)) {
        fehler = EINVAL;
    } else if (hoechstens > 0 && static_cast<std::uintmax_t>(info.st_size) > hoechstens) {
        fehler = EFBIG;
    }
    char block[1 << 16];
    while (fehler == 0) {
        const ssize_t gelesen = read(fd, block, sizeof block);
        if (gelesen < 0) {
            if (errno != EINTR) fehler = errno;
            continue;
        }
        if (gelesen == 0) break;
        // Files in /proc and growing files can hold more than their size said.
        if (hoechstens > 0 && inhalt.size() + static_cast<std::size_t>(gelesen) > hoechstens) fehler = EFBIG;
        else inhalt.append(block, static_cast<std::size_t>(gelesen));
    }
    close(fd);
    if (fehler != 0) inhalt.clear();
    return fehler == 0;
}

void MeldeAbbruch(const char* meldungInt, const char* meldungTerm, const char* meldungHup, const char* unfertig) {
    const char* meldungen[3] = {meldungInt, meldungTerm, meldungHup};
    for (int i = 0; i < 3; ++i) {
        std::strncpy(Abbruchmeldung[i], meldungen[i], Meldungslaenge - 1);
        Abbruchmeldung[i][Meldungslaenge - 1] = '\0';
    }
    std::strncpy(Unfertigmeldung, unfertig, Meldungslaenge - 1);
    Unfertigmeldung[Meldungslaenge - 1] = '\0';
    InstalliereAufraeumen();
}

TDateiKennung Dateikennung(const std::string& name) {
    TDateiKennung kennung;
    struct stat info {};
    if (!name.empty() && ::stat(name.c_str(), &info) == 0) {
        kennung.Vorhanden = true;
        kennung.Geraet = info.st_dev;
        kennung.Knoten = info.st_ino;
        return kennung;
    }
    // A dangling link is followed by hand to where a writer would create the file.
    namespace fs = std::filesystem;
    std::error_code fehler;
    fs::path pfad = fs::absolute(name, fehler);
    for (int tiefe = 0; tiefe < 40 && !fehler && fs::is_symlink(fs::symlink_status(pfad, fehler)); ++tiefe) {
        const fs::path ziel = fs::read_symlink(pfad, fehler);
        pfad = ziel.is_absolute() ? ziel : pfad.parent_path() / ziel;
    }
    kennung.Pfad = fs::weakly_canonical(pfad, fehler).string();
    if (fehler) kennung.Pfad = pfad.lexically_normal().string();
    return kennung;
}

bool GleicheDatei(const TDateiKennung& a, const TDateiKennung& b) {
    if (a.Vorhanden != b.Vorhanden) return false;
    return a.Vorhanden ? a.Geraet == b.Geraet && a.Knoten == b.Knoten : a.Pfad == b.Pfad;
}

void NurBenannteVorlaeufigeDateien(bool an) { NurBenannte = an; }

}  // namespace basis
