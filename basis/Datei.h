#pragma once
// Files written whole or not at all, files read whole, and the German reason of a failed system
// call.

#include <cstddef>
#include <string>

namespace basis {

// What a failed system call was doing: the same errno value reads differently for both
// (ENOENT: the folder of a new file is missing, or the file to be read is).
enum class TVorgang { Lesen, Schreiben };

// The failure of an output whose name is a symbolic link that TAnlegen::OhneVerknuepfung does not
// write through: no errno value (those are small positive numbers), so that its reason is its own.
inline constexpr int FehlerVerknuepfung = 1 << 20;

// The reason of a failed system call (an errno value, or FehlerVerknuepfung) as a German phrase
// that fits behind a colon: "kein Platz mehr auf dem Datentr\xE4ger". Latin-1. Every errno value
// gives a German text; the rare ones without a phrase of their own give "Systemfehler 61
// (ENODATA)".
std::string Fehlergrund(int fehler, TVorgang vorgang = TVorgang::Schreiben);

// How a file is put in place when it is complete.
enum class TAnlegen {
    Ersetzen,           // an existing file of that name is replaced; a symbolic link of that name
                        // stays, and the file it names gets the content (a file of the user's own
                        // configuration that a link keeps elsewhere)
    NurNeu,             // the name must be free: EEXIST when anything (a file, a link, a folder)
                        // has it, decided in one step at the end, so that two writers never
                        // replace each other
    OhneVerknuepfung,   // as Ersetzen, but never through a symbolic link of that name: a link to a
                        // FIFO, a character device or a socket (/dev/stdout) is written directly
                        // like them, one to the file of standard output (/dev/stdout after the
                        // shell's "> datei") as standard output, and any other (to a file, a
                        // folder or nowhere) is refused with
                        // FehlerVerknuepfung, its target untouched and a dangling link's never
                        // created. For the outputs a person names, which may lie in a folder
                        // received from anyone.
};

// Whether TAnlegen::OhneVerknuepfung refuses the name: it is a symbolic link that leads to no FIFO,
// character device, socket or the file of standard output (to a file, a folder, a block device,
// nowhere or into a loop). ziel receives the link's text then.
bool VerknuepfungImWeg(const std::string& name, std::string& ziel);

// Makes the folder ordner and the folders above it that are missing (0777 less the umask), as
// mkdir -p does. "" when it is there afterwards (also "" for an empty name: the current folder);
// otherwise the German reason (Latin-1), a phrase that fits behind a colon and names the folder
// where it failed and the cause: "der Ordner \"/media/stick/plaene\" kann nicht angelegt werden:
// der Datentr\xE4ger ist schreibgesch\xFCtzt"; a missing permission, no space, or a part of the
// path that is no folder ("\"/home/ute/plaene\" ist kein Ordner, sondern eine Datei"; the folder
// itself a file: "es gibt dort eine Datei dieses Namens").
std::string LegeOrdnerAn(const std::string& ordner);

// A file that is written whole or not at all.
//
// A regular file (with Ersetzen also one a symbolic link names: the link stays a link and the file
// it names gets the content) is written as a file without a name in the target's folder, which appears
// under its name only when every byte has been written and flushed to the disk (fsync); an
// existing file is replaced in one step (rename) and keeps its permission bits and, where the
// process may set them, its owner and group. A new file gets the mode 0666 less the umask. A file
// the writer may not write (mode 0444, for another than root) is not replaced (EACCES), as a
// shell's '>' would not write it either. So at every moment, also after SIGKILL or a power cut,
// the name holds the old content or the new, and no temporary file is left: the kernel removes a
// file without a name with its last descriptor. Only where the filesystem has no files without a
// name, and for the instant between giving the finished file a temporary name and renaming it,
// is there a named temporary file (NAME.tmpPID-N); SIGINT, SIGTERM and SIGHUP remove it and then
// end the program as the signal does by default (where the program has not set a handler of its
// own for that signal). Hard links to a replaced file keep the old content.
//
// A file-size limit (ulimit -f) shows as EFBIG: the first Oeffne sets SIGXFSZ to be ignored where
// it has its default action, which would end the program in the middle of a write.
//
// A FIFO or a device (and standard output) is no file to replace: it is written directly, in
// order, and its errors are reported like those of a file; written bytes cannot be taken back.
//
//     TGanzeDatei datei;
//     if (!datei.Oeffne(name) || !datei.Schreibe(text) || !datei.Schliesse())
//         melde(name, Fehlergrund(datei.Fehler()));
class TGanzeDatei {
public:
    TGanzeDatei() = default;
    TGanzeDatei(const TGanzeDatei&) = delete;
    TGanzeDatei& operator=(const TGanzeDatei&) = delete;
    // An unfinished file is discarded: the new content goes, the target stays as it was.
    ~TGanzeDatei();

    // Starts the file name. False (with Fehler) when it cannot be written at all: a missing
    // folder, no permission, a folder of that name (EISDIR), an empty name (ENOENT), with
    // NurNeu a name that is taken (EEXIST), with OhneVerknuepfung a link in the way
    // (FehlerVerknuepfung). Opening a FIFO waits for its reader.
    bool Oeffne(const std::string& name, TAnlegen anlegen = TAnlegen::Ersetzen);
    // Starts writing to standard output.
    void OeffneStandardausgabe();

    // Appends bytes (buffered). False once anything has failed; the failure is kept.
    bool Schreibe(const char* daten, std::size_t laenge);
    bool Schreibe(const std::string& text) { return Schreibe(text.data(), text.size()); }

    // Writes what is buffered and puts the file in place. False (and the target untouched) when
    // anything failed, now or before; with NurNeu EEXIST when the name was taken meanwhile.
    bool Schliesse();

    // The errno value of the first failure, 0 while there was none.
    int Fehler() const { return fehler_; }

private:
    enum class TArt { Keine, Standardausgabe, Direkt, Unbenannt, Benannt };
    bool Leere();   // writes the buffer out
    bool OeffneOhneVerknuepfung(const std::string& name);
    bool OeffneRegulaer(const std::string& ziel, bool ersetzt, unsigned modus, unsigned besitzer, unsigned gruppe);
    bool StelleHin();   // gives the finished file its name
    void Verwirf();

    TArt art_ = TArt::Keine;
    TAnlegen anlegen_ = TAnlegen::Ersetzen;
    int fd_ = -1;
    int ordner_ = -1;              // the target's folder (O_PATH)
    std::string grundname_;        // the target's name inside it
    int platz_ = -1;               // the slot of the named temporary file in the signal cleanup
    bool gezaehlt_ = false;        // counted among the unfinished files the signal line names
    std::string puffer_;
    int fehler_ = 0;
};

// The whole content at once: Oeffne, Schreibe, Schliesse. fehler receives the errno value of a
// failure.
bool SchreibeGanzeDatei(const std::string& name, const std::string& inhalt, int& fehler,
                        TAnlegen anlegen = TAnlegen::Ersetzen);

// Reads the whole regular file name into inhalt. False with fehler set when it cannot be
// opened or read (EIO and the like, from the system call: no stream library between), when it
// is no regular file (EISDIR for a folder, EINVAL for a FIFO or device, which could block or
// never end), or when it holds more than hoechstens bytes (EFBIG; 0: no limit).
bool LiesGanzeDatei(const std::string& name, std::string& inhalt, int& fehler, std::size_t hoechstens = 0);

// What a file name stands for, to tell whether two names are the same file: for a name that leads
// to a file (links followed), its device and inode; for one that leads to nothing yet, the absolute
// path it would be created at, with the links of its folders (and a dangling link of its own)
// resolved. So "a.csv", "./a.csv", a link to it and a hard link all give the same identity.
struct TDateiKennung {
    bool Vorhanden = false;
    unsigned long long Geraet = 0, Knoten = 0;   // when Vorhanden
    std::string Pfad;                            // otherwise
};
TDateiKennung Dateikennung(const std::string& name);
bool GleicheDatei(const TDateiKennung& a, const TDateiKennung& b);

// Installs at once what SIGINT, SIGTERM and SIGHUP do while a file is written (removing a named
// temporary file, then the signal's default end, for each signal that still has its default
// action), and has it first write one line to standard error: the signal's meldung, then, while
// a TGanzeDatei to a file is open and not yet in place, unfertig, then ".\n". The texts are
// copied; the call is for a program's start, before the first file is opened.
void MeldeAbbruch(const char* meldungInt, const char* meldungTerm, const char* meldungHup, const char* unfertig);

// For tests of the path taken on filesystems without files without a name (tmpfs and ext4 have
// them): with an true, TGanzeDatei uses named temporary files everywhere.
void NurBenannteVorlaeufigeDateien(bool an);

}  // namespace basis
