#include "Datei.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace basis {

namespace {
constexpr std::size_t Puffergroesse = 1 << 16;
}  // namespace

std::string Fehlergrund(int fehler) {
    switch (fehler) {
        case EACCES:
        case EPERM: return "keine Berechtigung zum Schreiben in diesem Ordner";
        case ENOSPC: return "kein Platz mehr auf dem Datentr\xE4ger";
        case EDQUOT: return "das Speicherkontingent ist ersch\xF6pft";
        case EFBIG: return "die Datei w\xFCrde zu gro\xDF";
        case EISDIR: return "es gibt dort einen Ordner dieses Namens";
        case ENOENT: return "der Ordner existiert nicht";
        case ENOTDIR: return "ein Teil des Pfades ist kein Ordner";
        case EROFS: return "der Datentr\xE4ger ist schreibgesch\xFCtzt";
        case ENAMETOOLONG: return "der Name ist zu lang";
        case EIO: return "Ein-/Ausgabefehler";
        default: return std::string("Systemfehler ") + std::to_string(fehler) + " (" + std::strerror(fehler) + ")";
    }
}

TGanzeDatei::~TGanzeDatei() { Verwirf(); }

bool TGanzeDatei::Oeffne(const std::string& name, bool ersetzen) {
    Verwirf();
    fehler_ = 0;
    ziel_ = name;
    ersetzen_ = ersetzen;
    for (int versuch = 0; fd_ < 0; ++versuch) {
        vorlaeufig_ = name + ".tmp" + std::to_string(getpid()) + "-" + std::to_string(versuch);
        fd_ = open(vorlaeufig_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd_ < 0 && (errno != EEXIST || versuch >= 100)) {
            fehler_ = errno;
            vorlaeufig_.clear();
            return false;
        }
    }
    return true;
}

void TGanzeDatei::OeffneStandardausgabe() {
    Verwirf();
    fehler_ = 0;
    fd_ = STDOUT_FILENO;
    standardausgabe_ = true;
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
    if (fd_ < 0 && fehler_ == 0) fehler_ = EBADF;
    if (fehler_ != 0) return false;
    puffer_.append(daten, laenge);
    return puffer_.size() < Puffergroesse || Leere();
}

bool TGanzeDatei::Schliesse() {
    if (fd_ < 0 && fehler_ == 0) fehler_ = EBADF;
    if (fehler_ == 0) Leere();
    if (standardausgabe_) {
        fd_ = -1;
        standardausgabe_ = false;
        return fehler_ == 0;
    }
    if (fehler_ == 0 && fsync(fd_) != 0) fehler_ = errno;
    if (fd_ >= 0 && close(fd_) != 0 && fehler_ == 0) fehler_ = errno;
    fd_ = -1;
    if (fehler_ == 0) {
        // rename replaces an existing target atomically; link refuses one (EEXIST).
        const bool gesetzt = ersetzen_ ? std::rename(vorlaeufig_.c_str(), ziel_.c_str()) == 0
                                       : link(vorlaeufig_.c_str(), ziel_.c_str()) == 0;
        if (!gesetzt) fehler_ = errno;
        if (gesetzt && !ersetzen_) unlink(vorlaeufig_.c_str());
    }
    if (fehler_ != 0) {
        unlink(vorlaeufig_.c_str());
        vorlaeufig_.clear();
        return false;
    }
    vorlaeufig_.clear();
    return true;
}

void TGanzeDatei::Verwirf() {
    puffer_.clear();
    if (standardausgabe_) {
        fd_ = -1;
        standardausgabe_ = false;
        return;
    }
    if (fd_ >= 0) close(fd_);
    fd_ = -1;
    if (!vorlaeufig_.empty()) unlink(vorlaeufig_.c_str());
    vorlaeufig_.clear();
}

bool SchreibeGanzeDatei(const std::string& name, const std::string& inhalt, int& fehler, bool ersetzen) {
    TGanzeDatei datei;
    const bool gut = datei.Oeffne(name, ersetzen) && datei.Schreibe(inhalt) && datei.Schliesse();
    fehler = datei.Fehler();
    return gut;
}

}  // namespace basis
