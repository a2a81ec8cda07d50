#pragma once
// A pseudo-terminal for the tests of what a program shows only on a terminal: the side a program
// writes to (Seite, a terminal for isatty), and what arrived there, read from the other side.

#include <poll.h>
#include <pty.h>
#include <string>
#include <unistd.h>

namespace basis {

class TTestterminal {
  public:
    TTestterminal() { Offen = ::openpty(&meister_, &seite_, nullptr, nullptr, nullptr) == 0; }
    ~TTestterminal() {
        if (!Offen) return;
        ::close(meister_);
        ::close(seite_);
    }
    TTestterminal(const TTestterminal&) = delete;
    TTestterminal& operator=(const TTestterminal&) = delete;

    int Seite() const { return seite_; }

    // Everything written to the terminal so far that was not read before, once nothing more
    // arrives for a tenth of a second (the terminal passes what is written on a moment later).
    // The terminal turns a line break into "\r\n".
    std::string Gelesen() {
        std::string text;
        char puffer[4096];
        pollfd warte{meister_, POLLIN, 0};
        while (Offen && ::poll(&warte, 1, 100) > 0 && (warte.revents & POLLIN) != 0) {
            const ssize_t n = ::read(meister_, puffer, sizeof puffer);
            if (n <= 0) break;
            text.append(puffer, static_cast<std::size_t>(n));
        }
        return text;
    }

    bool Offen = false;

  private:
    int meister_ = -1, seite_ = -1;
};

}  // namespace basis
