/*
 * Turns an input's bytes into a command line and gives the process a private folder and usable
 * standard channels to run it in. The file functions build their paths on Arbeitsordner, whose
 * first call makes the folder. A folder or file that cannot be made ends the run through Pruefe.
 */
#include "fuzz/Fuzzhilfe.h"

#include <algorithm>
#include <fcntl.h>
#include <sys/mman.h>
#include <filesystem>
#include <unistd.h>
#include <vector>

namespace fuzz {

namespace fs = std::filesystem;

std::vector<std::string> Argumente(const std::uint8_t* daten, std::size_t laenge) {
    std::vector<std::string> argumente;
    std::string teil;
    for (std::size_t i = 0; i < laenge; ++i) {
        if (daten[i] == 0) {
            argumente.push_back(teil);
            teil.clear();
        } else {
            teil.push_back(static_cast<char>(daten[i]));
        }
    }
    // The last piece has no NUL after it; "a" followed by a NUL gives two arguments, "a" and an
    // empty one.
    if (laenge > 0) argumente.push_back(teil);
    return argumente;
}

std::vector<std::string> Werte(const std::vector<std::string>& argumente, const std::string& name) {
    std::vector<std::string> werte;
    for (std::size_t i = 0; i < argumente.size(); ++i) {
        // The value is not skipped: "--tage --tage 5" yields "--tage" and "5".
        if (argumente[i] == name && i + 1 < argumente.size()) werte.push_back(argumente[i + 1]);
        if (argumente[i].rfind(name + "=", 0) == 0) werte.push_back(argumente[i].substr(name.size() + 1));
    }
    return werte;
}

std::vector<const char*> Argumentvektor(const char* programm, const std::vector<std::string>& argumente) {
    std::vector<const char*> argv = {programm};
    // Borrowed pointers: argumente must outlive the vector and stay unchanged.
    for (const std::string& a : argumente) argv.push_back(a.c_str());
    argv.push_back(nullptr);
    return argv;
}

const std::string& Arbeitsordner() {
    static const std::string ordner = [] {
        std::string muster = (fs::is_directory("/dev/shm") ? "/dev/shm" : "/tmp") + std::string("/analemma-fuzz-XXXXXX");
        Pruefe(mkdtemp(muster.data()) != nullptr, "no scratch folder");
        // A static copy, because the handler passed to atexit can capture nothing.
        static const std::string entfernen = muster;
        std::atexit([] {
            std::error_code f;
            fs::remove_all(entfernen, f);
        });
        return muster + "/";
    }();
    return ordner;
}

std::string LegeDateiAn(const std::string& name, const std::uint8_t* daten, std::size_t laenge) {
    const std::string pfad = Arbeitsordner() + name;
    const int fd = open(pfad.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    Pruefe(fd >= 0, "cannot create " + pfad);
    // write may take fewer bytes than asked, so the loop goes on from where it stopped.
    for (std::size_t geschrieben = 0; geschrieben < laenge;) {
        const ssize_t n = write(fd, daten + geschrieben, laenge - geschrieben);
        Pruefe(n > 0, "cannot write " + pfad);
        geschrieben += static_cast<std::size_t>(n);
    }
    close(fd);
    return pfad;
}

std::string LeereArbeitsordner() {
    std::vector<std::string> namen;
    // Names are collected before anything is removed, so the folder does not change under the
    // iterator; sorting makes the list independent of directory order.
    for (const auto& e : fs::directory_iterator(Arbeitsordner())) namen.push_back(e.path().filename());
    std::sort(namen.begin(), namen.end());
    std::string liste;
    for (const std::string& n : namen) {
        liste += (liste.empty() ? "" : "/") + n;
        std::error_code f;
        fs::remove_all(Arbeitsordner() + n, f);
    }
    return liste;
}

void SichereStandardkanaele() {
    for (int fd = 0; fd <= 2; ++fd) {
        if (fcntl(fd, F_GETFD) != -1) continue;
        const int null = open("/dev/null", O_RDWR);
        // open returns the lowest free number, normally fd itself, which then has to stay open.
        if (null >= 0 && null != fd) {
            dup2(null, fd);
            close(null);
        }
    }
}

void ArbeiteImOrdner() {
    static const bool bereit = [] {
        SichereStandardkanaele();
        const int fd = memfd_create("standardausgabe", 0);
        Pruefe(fd >= 0 && dup2(fd, STDOUT_FILENO) == STDOUT_FILENO, "no memory file for standard output");
        // Relative file names in the arguments now land in the scratch folder.
        Pruefe(chdir(Arbeitsordner().c_str()) == 0, "cannot enter the scratch folder");
        return true;
    }();
    (void)bereit;
}

}  // namespace fuzz
