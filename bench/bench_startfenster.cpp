// The start to the first prompt as the X server sees it, from outside the program (./bench.sh
// start): runs two commands under $DISPLAY in turn, one run each, and notes for every run when a
// window named "Eingabe" is mapped and when that window first shows what it draws (more than 50
// pixels unlike its first one). The program is ended once its prompt is drawn. Prints the medians
// of both times for each command and their ratios.
//   bench_startfenster RUNDEN NAME PROGRAMM ARGUMENTE... -- NAME PROGRAMM ARGUMENTE...

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct TBefehl {
    std::string Name;
    std::vector<char*> Argumente;   // ends with nullptr
    std::vector<long double> Frage, Gezeichnet;   // ms after the start, one per run
};

long double Millisekunden(std::chrono::steady_clock::time_point seit) {
    return std::chrono::duration<long double, std::milli>(std::chrono::steady_clock::now() - seit).count();
}

bool HeisstEingabe(Display* anzeige, Window fenster) {
    char* name = nullptr;
    const bool ja = XFetchName(anzeige, fenster, &name) && name && std::strcmp(name, "Eingabe") == 0;
    if (name) XFree(name);
    return ja;
}

// Whether the window shows more than 50 pixels unlike its top left one (every second pixel of
// every second row is looked at).
bool Gezeichnet(Display* anzeige, Window fenster) {
    XWindowAttributes lage;
    if (!XGetWindowAttributes(anzeige, fenster, &lage) || lage.map_state != IsViewable) return false;
    XImage* bild = XGetImage(anzeige, fenster, 0, 0, static_cast<unsigned>(lage.width),
                             static_cast<unsigned>(lage.height), AllPlanes, ZPixmap);
    if (!bild) return false;
    const unsigned long erstes = XGetPixel(bild, 0, 0);
    int andere = 0;
    for (int y = 0; y < lage.height && andere <= 50; y += 2)
        for (int x = 0; x < lage.width; x += 2) andere += XGetPixel(bild, x, y) != erstes;
    XDestroyImage(bild);
    return andere > 50;
}

// One run: the times to the mapped prompt and to its drawn content; nothing after 5 s.
void Lauf(Display* anzeige, TBefehl& befehl) {
    while (XPending(anzeige)) {
        XEvent alt;
        XNextEvent(anzeige, &alt);
    }
    const auto start = std::chrono::steady_clock::now();
    const pid_t kind = fork();
    if (kind == 0) {
        execvp(befehl.Argumente[0], befehl.Argumente.data());
        _exit(127);
    }
    Window frage = 0;
    std::optional<long double> da, fertig;
    while (!fertig && Millisekunden(start) < 5000.0L) {
        while (XPending(anzeige)) {
            XEvent e;
            XNextEvent(anzeige, &e);
            if (e.type == MapNotify && !frage && HeisstEingabe(anzeige, e.xmap.window)) {
                frage = e.xmap.window;
                da = Millisekunden(start);
            }
        }
        if (frage && Gezeichnet(anzeige, frage)) fertig = Millisekunden(start);
        if (!frage) {
            pollfd warten{ConnectionNumber(anzeige), POLLIN, 0};
            poll(&warten, 1, 1);
        } else {
            usleep(200);
        }
    }
    kill(kind, SIGKILL);
    waitpid(kind, nullptr, 0);
    XSync(anzeige, False);
    if (da && fertig) {
        befehl.Frage.push_back(*da);
        befehl.Gezeichnet.push_back(*fertig);
    }
    usleep(100000);   // the server forgets the windows before the next start
}

long double Median(std::vector<long double> werte) {
    if (werte.empty()) return 0.0L;
    std::sort(werte.begin(), werte.end());
    return werte[werte.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<TBefehl> befehle(1);
    for (int i = 2; i < argc; ++i) {
        if (std::strcmp(argv[i], "--") == 0) {
            befehle.emplace_back();
        } else if (befehle.back().Name.empty()) {
            befehle.back().Name = argv[i];
        } else {
            befehle.back().Argumente.push_back(argv[i]);
        }
    }
    const int runden = argc > 1 ? std::atoi(argv[1]) : 0;
    if (runden < 1 || befehle.size() != 2 || befehle[0].Argumente.empty() || befehle[1].Argumente.empty()) {
        std::fprintf(stderr, "Aufruf: bench_startfenster RUNDEN NAME PROGRAMM... -- NAME PROGRAMM...\n");
        return 2;
    }
    for (TBefehl& befehl : befehle) befehl.Argumente.push_back(nullptr);
    Display* anzeige = XOpenDisplay(nullptr);
    if (!anzeige) {
        std::fprintf(stderr, "bench_startfenster: keine Anzeige (DISPLAY)\n");
        return 1;
    }
    XSelectInput(anzeige, DefaultRootWindow(anzeige), SubstructureNotifyMask);
    XSync(anzeige, False);
    for (int runde = 0; runde < runden; ++runde)
        for (TBefehl& befehl : befehle) Lauf(anzeige, befehl);
    const TBefehl &a = befehle[0], &b = befehle[1];
    if (a.Frage.empty() || b.Frage.empty()) {
        std::fprintf(stderr, "bench_startfenster: keine Frage erschienen\n");
        return 1;
    }
    std::printf("Frage erscheint: %s %.1Lf ms, %s %.1Lf ms: %.2Lf ×\n", a.Name.c_str(), Median(a.Frage), b.Name.c_str(),
                Median(b.Frage), Median(a.Frage) / Median(b.Frage));
    std::printf("Frage gezeichnet: %s %.1Lf ms, %s %.1Lf ms: %.2Lf ×\n", a.Name.c_str(), Median(a.Gezeichnet),
                b.Name.c_str(), Median(b.Gezeichnet), Median(a.Gezeichnet) / Median(b.Gezeichnet));
    XCloseDisplay(anzeige);
    return 0;
}
