#pragma once
// Files written whole or not at all, and the German reason of a failed system call.

#include <cstddef>
#include <string>

namespace basis {

// The reason of a failed system call (an errno value) as a German phrase that fits behind a
// colon: "kein Platz mehr auf dem Datentr\xE4ger". Latin-1.
std::string Fehlergrund(int fehler);

// A file that is written whole or not at all. The content goes to a temporary file beside the
// target, created anew (O_EXCL); only when every byte has been written and flushed to the disk
// (fsync) is it renamed to the target's name, so that an existing file is replaced whole or left
// as it was. On every failure the temporary file is removed again. Standard output can stand in
// for a file: it is written directly.
//
//     TGanzeDatei datei;
//     if (!datei.Oeffne(name) || !datei.Schreibe(text) || !datei.Schliesse())
//         melde(name, Fehlergrund(datei.Fehler()));
class TGanzeDatei {
public:
    TGanzeDatei() = default;
    TGanzeDatei(const TGanzeDatei&) = delete;
    TGanzeDatei& operator=(const TGanzeDatei&) = delete;
    // An unfinished file is discarded: the temporary file goes, the target stays as it was.
    ~TGanzeDatei();

    // Starts the file name. False when the temporary file cannot be created. With ersetzen
    // false, an existing file of that name is never replaced: Schliesse then fails with EEXIST
    // (decided at the moment the file is put in place, so two writers cannot both win).
    bool Oeffne(const std::string& name, bool ersetzen = true);
    // Starts writing to standard output.
    void OeffneStandardausgabe();

    // Appends bytes (buffered). False once anything has failed; the failure is kept.
    bool Schreibe(const char* daten, std::size_t laenge);
    bool Schreibe(const std::string& text) { return Schreibe(text.data(), text.size()); }

    // Writes what is buffered and puts the file in place. False (and the target untouched) when
    // anything failed, now or before.
    bool Schliesse();

    // The errno value of the first failure, 0 while there was none.
    int Fehler() const { return fehler_; }

private:
    bool Leere();   // writes the buffer out
    void Verwirf();

    int fd_ = -1;
    bool standardausgabe_ = false;
    bool ersetzen_ = true;
    std::string ziel_, vorlaeufig_;
    std::string puffer_;
    int fehler_ = 0;
};

// The whole content at once: Oeffne, Schreibe, Schliesse. fehler receives the errno value of a
// failure.
bool SchreibeGanzeDatei(const std::string& name, const std::string& inhalt, int& fehler, bool ersetzen = true);

}  // namespace basis
