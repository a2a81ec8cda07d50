// The main window TGrundfenster, its handlers and the framework's functions on it.
#include "graphics/FensterGraf.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMetaObject>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <clocale>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <thread>
#include <utility>
#include <vector>

#include <pthread.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include "basis/Numerik.h"
#include "basis/Plattform.h"
#include "basis/Text.h"
#include "graphics/Welt.h"
#include "intern/Grundfenster.h"
#include "intern/Zeichenflaeche.h"

namespace grafik {

using namespace basis;

namespace {

// The German text of an error that reached the framework: the program's own errors carry it;
// the standard library's out-of-memory error speaks English.
std::string Fehlertext(const std::exception& fehler) {
    if (dynamic_cast<const std::bad_alloc*>(&fehler)) return "Der Arbeitsspeicher reicht nicht aus.";
    return fehler.what();
}

constexpr std::size_t Puffergroesse = 255;

// The signals SignaleImFenster turns into events of the window's loop.
constexpr int Fenstersignale[] = {SIGINT, SIGTERM, SIGHUP};

// Those of them that SignaleImFenster blocked: each one blocked in this thread. A signal the
// program ignores (SIGINT for a background job, SIGHUP under nohup) is not among them.
sigset_t GesperrteSignale() {
    sigset_t jetzt, menge;
    sigemptyset(&menge);
    if (pthread_sigmask(SIG_BLOCK, nullptr, &jetzt) != 0) return menge;
    for (int s : Fenstersignale)
        if (sigismember(&jetzt, s) == 1) sigaddset(&menge, s);
    return menge;
}

bool Leer(const sigset_t& menge) {
    for (int s : Fenstersignale)
        if (sigismember(&menge, s) == 1) return false;
    return true;
}

// The screen's density in dots per inch, as the desktop or the X server reports it: Qt's logical
// DPI (the desktop's scale setting, Xft.dpi; the offscreen platform's configured one), or where
// the X server's own screen reports a clearly higher density (120 DPI or more; Xvfb -dpi 192),
// that. Qt takes its X screen sizes from RandR, which an X server without monitors reports as
// 0 mm, and then assumes 96 DPI.
long double Bildschirmdichte(QScreen* schirm) {
    long double dichte = schirm ? schirm->logicalDotsPerInchY() : 96.0L;
    if (!(dichte >= 96.0L && dichte <= 960.0L)) dichte = 96.0L;
    if (auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr) {
        if (xcb_connection_t* verbindung = x11->connection()) {
            const xcb_screen_t* x = xcb_setup_roots_iterator(xcb_get_setup(verbindung)).data;
            if (x && x->width_in_millimeters > 0) {
                const long double xdichte = x->width_in_pixels * 25.4L / x->width_in_millimeters;
                if (xdichte >= 120.0L && xdichte <= 960.0L && xdichte > dichte) dichte = xdichte;
            }
        }
    }
    return dichte;
}

void HaengeAn(TZeichenkontext& k, unsigned char code) {
    if (k.Tastenpuffer.size() < Puffergroesse) k.Tastenpuffer.push_back(static_cast<char>(code));
}

void EntferneTextseite(TZeichenkontext& k) {
    if (k.TextseiteAngezeigt) {
        k.LoescheBild();
        k.TextseiteAngezeigt = false;
    }
}

// The X atom of name, 0 where it cannot be had.
std::uint32_t Atom(xcb_connection_t* verbindung, const char* name) {
    const xcb_intern_atom_cookie_t frage =
        xcb_intern_atom(verbindung, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* antwort = xcb_intern_atom_reply(verbindung, frage, nullptr);
    if (!antwort) return 0;
    const std::uint32_t atom = antwort->atom;
    std::free(antwort);
    return atom;
}

}  // namespace

std::int32_t LiesTaste() {
    TZeichenkontext* k = AktuellerKontext();
    if (!k || k->Tastenpuffer.empty()) return 0;
    const auto code = static_cast<unsigned char>(k->Tastenpuffer.front());
    k->Tastenpuffer.erase(0, 1);
    return code;
}

bool TasteGedrueckt() {
    const TZeichenkontext* k = AktuellerKontext();
    return k && !k->Tastenpuffer.empty();
}

long double TZeichenkontext::Massstab() const { return Flaeche_->Massstab; }

std::int32_t TZeichenkontext::Skaliert(std::int32_t pixel) const {
    const long double wert = pixel * Massstab();
    if (!(std::fabs(wert) < 1e9L)) return pixel;
    const std::int32_t gerundet = static_cast<std::int32_t>(Ganzzahl(Gerundet(wert)));
    return pixel > 0 && gerundet < 1 ? 1 : gerundet;
}

long double Massstab() {
    const TZeichenkontext* k = AktuellerKontext();
    return k ? k->Massstab() : 1.0L;
}

std::int32_t Skaliert(std::int32_t pixel) {
    const TZeichenkontext* k = AktuellerKontext();
    return k ? k->Skaliert(pixel) : pixel;
}

void RuheBisTaste() {
    if (TGrundfenster* f = Hauptfenster()) f->RuheBisTaste();
}

void RuheBis(std::chrono::steady_clock::time_point zeitpunkt) {
    if (TGrundfenster* f = Hauptfenster()) f->RuheBis(zeitpunkt);
}

void Warte(std::int32_t ms) {
    using namespace std::chrono;
    const auto millisekunden = [] { return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count(); };
    const std::int64_t anfang = millisekunden();
    // Sleep until the millisecond count first exceeds anfang + ms; a wake-up before it sleeps again.
    while (millisekunden() - anfang <= ms)
        std::this_thread::sleep_until(steady_clock::time_point(milliseconds(anfang + ms + 1)));
}

namespace {

// The program's file name for messages on standard error (before Programmstart has run).
std::string Meldungsname() {
    const std::string name = NameOhneEndung(ProgrammPfad());
    return name.empty() ? std::string("analemma") : name;
}

void Fehlerzeile(const std::string& latin1) {
    std::fprintf(stderr, "%s: %s\n", Meldungsname().c_str(), Utf8AusLatin1(latin1).c_str());
}

// A Wayland session without XWayland, as WaehleFenstersystem finds it (which chooses a platform
// only where none is set): Qt's own Wayland platform is the only way left there.
bool WaylandOhneX() {
    const bool wayland = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") || qgetenv("XDG_SESSION_TYPE") == "wayland";
    return !qEnvironmentVariableIsSet("QT_QPA_PLATFORM") && wayland && qEnvironmentVariableIsEmpty("DISPLAY");
}

[[noreturn]] void OhneBildschirm() {
    Fehlerzeile("Dieses Programm braucht eine grafische Oberfl\xE4" "che (X11 oder Wayland), hier ist keine erreichbar.");
    if (WaylandOhneX())
        Fehlerzeile("In dieser Wayland-Sitzung fehlt XWayland (Paket xwayland); ohne es braucht das Programm die "
                    "Wayland-Anbindung von Qt (Paket qt6-wayland).");
    else
        Fehlerzeile("Starten Sie es in einer Desktop-Sitzung aus dem Startmen\xFC oder einem Terminalfenster darin, "
                    "\xFC" "ber SSH mit \"ssh -X\"; ohne Bildschirm zeichnet \"analemma-tabelle --bild DATEI.png\" das Bild.");
    std::fflush(stderr);
    std::_Exit(1);
}

// Qt's messages. They are English and meant for Qt's developers (a missing XDG_RUNTIME_DIR, a
// font substituted): a person at the window is not shown them. A fatal one while the application
// object is created (no window system could be reached) ends the program with the German message
// instead of Qt's English abort (QtMeldungBeimStart, replaced by QtMeldung once the object
// exists); a fatal one later with one German line.
void QtMeldungBeimStart(QtMsgType art, const QMessageLogContext&, const QString&) {
    if (art == QtFatalMsg) OhneBildschirm();
}

void QtMeldung(QtMsgType art, const QMessageLogContext&, const QString&) {
    if (art != QtFatalMsg) return;
    Fehlerzeile("Der Grafikrahmen kann nicht weiterarbeiten; das Programm endet.");
    std::fflush(stderr);
    std::_Exit(1);
}

// Chooses the window system before the application object exists (see ErzeugeAnwendung).
void WaehleFenstersystem() {
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) return;
    const bool wayland = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") || qgetenv("XDG_SESSION_TYPE") == "wayland";
    const bool x = !qEnvironmentVariableIsEmpty("DISPLAY");
    if (!wayland && !x) OhneBildschirm();
    if (wayland && x) {
        qputenv("QT_QPA_PLATFORM", "xcb");
        Fehlerzeile("Wayland-Sitzung: das Programm l\xE4uft \xFC" "ber XWayland, weil Wayland keinem Fenster erlaubt, "
                    "sich selbst zu platzieren (QT_QPA_PLATFORM=wayland w\xE4hlt Wayland).");
    }
}

// The application object with a command line of its own (the program's name), for a program
// without one to give: the command line lives in a base constructed before the application,
// which keeps references to it for its whole life.
struct TEigeneBefehlszeile {
    explicit TEigeneBefehlszeile(const std::string& name) : Name(name) {}
    std::string Name;
    int Anzahl = 1;
    char* Argumente[2] = {Name.data(), nullptr};
};

class TAnwendungOhneBefehlszeile : private TEigeneBefehlszeile, public QApplication {
public:
    explicit TAnwendungOhneBefehlszeile(const std::string& name)
        : TEigeneBefehlszeile(name), QApplication(Anzahl, Argumente) {}
};

// Creates the application object once per process, as ErzeugeAnwendung says; erzeuge makes it.
template <class F> void Anwendung(F&& erzeuge) {
    if (QCoreApplication::instance()) return;
    WaehleFenstersystem();
    // Device pixels: one pixel drawn is one pixel of the screen, whatever the desktop scales.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    qInstallMessageHandler(QtMeldungBeimStart);
    // Kept for the life of the process: Qt finds it through qApp, and it ends with the process.
    erzeuge();
    qInstallMessageHandler(QtMeldung);
    // QApplication takes the user's locale; numbers are read and written with a point.
    std::setlocale(LC_NUMERIC, "C");
    QFont::insertSubstitution("Courier", "Liberation Mono");
    QFont::insertSubstitution("MS Sans Serif", "DejaVu Sans");
    QFont::insertSubstitution("System", "DejaVu Sans");
}

}  // namespace

void ErzeugeAnwendung(int& argc, char** argv) {
    Anwendung([&] { new QApplication(argc, argv); });
}

void ErzeugeAnwendungOhneBildschirm(const std::string& programmname, std::int32_t breite, std::int32_t hoehe,
                                    std::int32_t dpi) {
    if (QCoreApplication::instance()) return;
    // The offscreen platform takes its screens from a file, read while the application starts.
    const QByteArray ordner = qEnvironmentVariableIsEmpty("TMPDIR") ? QByteArray("/tmp") : qgetenv("TMPDIR");
    std::string name = ordner.toStdString() + "/analemma-bildschirm-XXXXXX";
    const int fd = ::mkstemp(name.data());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (fd >= 0) {
        const std::string inhalt = "{\"screens\":[{\"name\":\"s\",\"x\":0,\"y\":0,\"width\":" + std::to_string(breite) +
                                   ",\"height\":" + std::to_string(hoehe) +
                                   ",\"logicalDpi\":" + std::to_string(dpi) + ",\"logicalBpi\":" + std::to_string(dpi) +
                                   ",\"dpr\":1}]}\n";
        const bool geschrieben = ::write(fd, inhalt.data(), inhalt.size()) == static_cast<ssize_t>(inhalt.size());
        ::close(fd);
        if (geschrieben) qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + name.c_str());
    }
    Anwendung([&] { new TAnwendungOhneBefehlszeile(programmname); });
    if (fd >= 0) std::remove(name.c_str());
}

void Programmstart() {
    delete Hauptfenster();
    SetzeAktuellenKontext(nullptr);
}

void ErzeugeGrundfenster(bool farbmodus) {
    delete Hauptfenster();
    auto* fenster = new TGrundfenster(farbmodus);
    QScreen* schirm = fenster->screen();
    // Without a window manager showFullScreen alone leaves the window small.
    fenster->setGeometry(schirm->geometry());
    fenster->showFullScreen();
    fenster->activateWindow();
}

TGrundfenster* Hauptfenster() {
    TZeichenkontext* k = AktuellerKontext();
    return k ? k->Flaeche().Fenster : nullptr;
}

bool HauptfensterAktiv() {
    // The very first tick after a dialog opened can still report the main window active; the
    // modal widget tells the truth then.
    const TGrundfenster* f = Hauptfenster();
    return f && f->isActiveWindow() && !QApplication::activeModalWidget();
}

bool HauptfensterFrei() { return Hauptfenster() && !QApplication::activeModalWidget(); }

int Ereignisschleife() { return QApplication::exec(); }

void ProgrammEnde() { std::exit(0); }

void ProgrammEnde(const std::exception& fehler) {
    if (TGrundfenster* f = Hauptfenster()) f->ZeigeFehler(Fehlertext(fehler));
    else std::fprintf(stderr, "%s: %s\n", Meldungsname().c_str(), Utf8AusLatin1(Fehlertext(fehler)).c_str());
    std::exit(1);
}

void AktiviereHauptfenster() {
    if (TGrundfenster* f = Hauptfenster()) f->activateWindow();
}

void SignaleImFenster() {
    sigset_t menge;
    sigemptyset(&menge);
    for (int s : Fenstersignale) {
        // A signal the program was told to ignore stays ignored: blocked, it would be kept for the
        // window instead of being dropped.
        struct sigaction alt {};
        if (sigaction(s, nullptr, &alt) == 0 && !(alt.sa_flags & SA_SIGINFO) && alt.sa_handler == SIG_IGN) continue;
        sigaddset(&menge, s);
    }
    pthread_sigmask(SIG_BLOCK, &menge, nullptr);
}

void EndeDurchSignal(int signal) {
    std::fflush(stderr);
    // The signal's default end, delivered as soon as it is no longer blocked.
    struct sigaction standard {};
    standard.sa_handler = SIG_DFL;
    sigemptyset(&standard.sa_mask);
    sigaction(signal, &standard, nullptr);
    sigset_t menge;
    sigemptyset(&menge);
    sigaddset(&menge, signal);
    raise(signal);
    pthread_sigmask(SIG_UNBLOCK, &menge, nullptr);
    // Only reached for a signal whose default is not to end (none of the three).
    std::_Exit(128 + signal);
}

bool IstSchliessbitte(const void* ereignis, std::uint32_t fenster, std::uint32_t protokolle, std::uint32_t schliessen) {
    const auto* e = static_cast<const xcb_generic_event_t*>(ereignis);
    if (!e || protokolle == 0 || (e->response_type & 0x7F) != XCB_CLIENT_MESSAGE) return false;
    const auto* nachricht = static_cast<const xcb_client_message_event_t*>(ereignis);
    return nachricht->window == fenster && nachricht->type == protokolle && nachricht->format == 32 &&
           nachricht->data.data32[0] == schliessen;
}

TGrundfenster::TGrundfenster(bool farbmodus) : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint) {
    const QRect schirm = screen()->geometry();
    Kontext_ = std::make_unique<TZeichenkontext>(schirm.width(), schirm.height(), Bildschirmdichte(screen()) / 96.0L,
                                                 farbmodus);
    Kontext_->Flaeche().Fenster = this;
    SetzeAktuellenKontext(Kontext_.get());
    OnCreate();
}

TGrundfenster::~TGrundfenster() {
    if (Signalleser >= 0) ::close(Signalleser);
    // The context goes with the window, and with it the module's state; it is no longer current.
    Kontext_->Flaeche().Fenster = nullptr;
    Kontext_.reset();
}

QImage& TGrundfenster::Bild() { return Kontext_->Flaeche().GanzesBild(); }

void TGrundfenster::OnCreate() {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    QPalette farben = palette();
    farben.setColor(QPalette::Window, Qt::white);
    setPalette(farben);
    setCursor(Qt::CrossCursor);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    Titel = Kontext_->Programmname;
    setWindowTitle(QString::fromLatin1(Titel.c_str()));
    HoereSignale();
    MerkeSchliessbitte();

    Takt.start(1, Qt::PreciseTimer, this);
    TaktMs = 1;
    // The first step runs as soon as the event loop starts, ahead of the window system's first
    // paint of the window (about 10 ms for a full screen, most of it the kernel providing the
    // window's fresh backing store), so that a prompt that step opens is on the screen at once.
    PosteSchritt();
}

void TGrundfenster::HoereSignale() {
    const sigset_t menge = GesperrteSignale();
    if (Leer(menge)) return;
    Signalleser = signalfd(-1, &menge, SFD_NONBLOCK | SFD_CLOEXEC);
    if (Signalleser < 0) return;
    Signalmelder = new QSocketNotifier(Signalleser, QSocketNotifier::Read, this);
    connect(Signalmelder, &QSocketNotifier::activated, this, [this] { LiesSignal(); });
}

void TGrundfenster::LiesSignal() {
    signalfd_siginfo info {};
    if (::read(Signalleser, &info, sizeof info) != static_cast<ssize_t>(sizeof info)) return;
    const int signal = static_cast<int>(info.ssi_signo);
    ImRahmen([this, signal] { Kontext_->SignalProc(signal); });
}

void TGrundfenster::MerkeSchliessbitte() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* verbindung = x11 ? x11->connection() : nullptr;
    if (!verbindung) return;
    AtomProtokolle = Atom(verbindung, "WM_PROTOCOLS");
    AtomSchliessen = Atom(verbindung, "WM_DELETE_WINDOW");
    qApp->installNativeEventFilter(this);
}

bool TGrundfenster::nativeEventFilter(const QByteArray& art, void* ereignis, qintptr*) {
    if (art != "xcb_generic_event_t" || !testAttribute(Qt::WA_WState_Created)) return false;
    if (IstSchliessbitte(ereignis, static_cast<std::uint32_t>(winId()), AtomProtokolle, AtomSchliessen)) ProgrammEnde();
    return false;
}

void TGrundfenster::closeEvent(QCloseEvent*) { ProgrammEnde(); }

void TGrundfenster::OnTimer() {
    const std::string& status = Kontext_->Statustext;
    const std::string titel = status.empty() ? Kontext_->Programmname : Kontext_->Programmname + ": " + status;
    if (titel != Titel) {
        Titel = titel;
        setWindowTitle(QString::fromLatin1(Titel.c_str()));
    }
    Kontext_->SchrittProc();
}

void TGrundfenster::timerEvent(QTimerEvent* e) {
    if (e->timerId() != Takt.timerId()) {
        QWidget::timerEvent(e);
        return;
    }
    // Qt does not deliver this timer again while its handler runs, and a step may run a modal
    // prompt for a long time. So the tick only posts the step: the posted calls are handled by
    // whichever event loop runs, the prompt's nested one included, and SchrittProc is re-entered
    // there as the module expects. One posted step at a time is enough.
    ImRahmen([this] { PosteSchritt(); });
}

void TGrundfenster::PosteSchritt() {
    if (SchrittGepostet) return;
    SchrittGepostet = true;
    QMetaObject::invokeMethod(this, [this] { Schritt(); }, Qt::QueuedConnection);
}

void TGrundfenster::Schritt() {
    SchrittGepostet = false;
    if (FehlerWirdGezeigt) return;
    // A step that runs inside another one's prompt rests on its own: the outer step's rest is
    // put back when it returns to it.
    const TRuhe aussen = Ruhe;
    const auto aussenZeit = Ruhezeit;
    Ruhe = TRuhe::Keine;
    ImRahmen([this] { OnTimer(); });
    StelleTakt();
    Ruhe = aussen;
    Ruhezeit = aussenZeit;
}

void TGrundfenster::StelleTakt() {
    using namespace std::chrono;
    std::int64_t ms = 1;
    if (Ruhe == TRuhe::Taste) {
        Takt.stop();
        TaktMs = 0;
        return;
    }
    // A rest until an instant always starts the timer afresh: a running timer keeps the phase of
    // its start, so the same interval left running would wake a step that came late, or that
    // computed before it asked for its rest, that much too early.
    if (Ruhe == TRuhe::Zeit) ms = std::max<std::int64_t>(1, ceil<milliseconds>(Ruhezeit - steady_clock::now()).count());
    if (!Takt.isActive() || TaktMs != ms || Ruhe == TRuhe::Zeit) {
        Takt.start(static_cast<int>(std::min<std::int64_t>(ms, 1 << 30)), Qt::PreciseTimer, this);
        TaktMs = ms;
    }
}

void TGrundfenster::RuheBisTaste() {
    if (Ruhe != TRuhe::Zeit) Ruhe = TRuhe::Taste;
}

void TGrundfenster::RuheBis(std::chrono::steady_clock::time_point zeitpunkt) {
    Ruhe = TRuhe::Zeit;
    Ruhezeit = zeitpunkt;
}

void TGrundfenster::Wecke() {
    if (TaktMs != 1) PosteSchritt();
}

template <class F> void TGrundfenster::ImRahmen(F&& handler) {
    try {
        handler();
    } catch (const std::exception& fehler) {
        ZeigeFehler(Fehlertext(fehler));
    } catch (...) {
        ZeigeFehler("Unbekannter Fehler.");
    }
}

void TGrundfenster::ZeigeFehler(const std::string& meldung) {
    FehlerWirdGezeigt = true;
    QMessageBox box(QMessageBox::Critical, QString::fromLatin1("Fehler"), QString::fromLatin1(meldung.c_str()),
                    QMessageBox::Ok, this);
    box.exec();
    FehlerWirdGezeigt = false;
    Takt.start(1, Qt::PreciseTimer, this);   // the ticks go on as after any step
    TaktMs = 1;
    AktiviereHauptfenster();
}

void TGrundfenster::paintEvent(QPaintEvent* e) {
    // Only the changed parts: the bounding rectangle of a few small changes far apart (a dot
    // and a line of text, say) can be most of the screen.
    ImRahmen([this, e] {
        QPainter maler(this);
        // What lies outside the part drawn on is white, and filled rather than read: the same
        // pixels for half the memory traffic (the first paint of the window, behind the first
        // prompt, shows the few lines of the information page and a screen of white).
        const TZeichenflaeche& flaeche = Kontext_->Flaeche();
        for (const QRect& r : e->region()) {
            const QRect bemalt = r.intersected(flaeche.Bemalt);
            if (!bemalt.isEmpty()) maler.drawImage(bemalt, flaeche.Bild, bemalt);
            if (bemalt != r)
                for (const QRect& weiss : QRegion(r).subtracted(bemalt)) maler.fillRect(weiss, Qt::white);
        }
    });
}

bool TGrundfenster::event(QEvent* e) {
    // Tab would move the focus: it is a character key here like any other.
    if (e->type() == QEvent::KeyPress) {
        auto* taste = static_cast<QKeyEvent*>(e);
        if (taste->key() == Qt::Key_Tab || taste->key() == Qt::Key_Backtab) {
            keyPressEvent(taste);
            return true;
        }
    }
    return QWidget::event(e);
}

void TGrundfenster::keyPressEvent(QKeyEvent* e) {
    ImRahmen([this, e] { Taste(e); });
}

void TGrundfenster::Taste(QKeyEvent* e) {
    const Qt::KeyboardModifiers umschalter =
        e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (e->key() == Qt::Key_C && umschalter == Qt::ControlModifier) ProgrammEnde();
    // A key held down repeats faster than a step draws: a repetition waits only while nothing else
    // does, so that stepping stops at once when the key is let go.
    if (e->isAutoRepeat() && !Kontext_->Tastenpuffer.empty()) return;
    // One event carries the key and its character. A key with a character takes the character
    // route; Delete carries the character 127 but belongs to the key table.
    const QString text = e->text();
    if (!text.isEmpty() && e->key() != Qt::Key_Delete) {
        // Alt with a letter produces no character on the classic desktop.
        if (umschalter & Qt::AltModifier) return;
        const char16_t zeichen = text.at(0).unicode();
        if (zeichen > 0xFF) return;   // no Latin-1 code
        OnKeyPressed(static_cast<unsigned char>(zeichen));
        return;
    }
    OnKeyDown(e->key(), umschalter, QGuiApplication::mouseButtons());
}

void TGrundfenster::OnKeyDown(int taste, Qt::KeyboardModifiers umschalter, Qt::MouseButtons maustasten) {
    if (taste >= Qt::Key_F1 && taste <= Qt::Key_F12) {
        const int nummer = taste - Qt::Key_F1 + 1;
        if (maustasten != Qt::NoButton) return;
        if (umschalter == Qt::NoModifier) HaengeAn(*Kontext_, static_cast<unsigned char>(nummer));
        if (umschalter == Qt::ShiftModifier) HaengeAn(*Kontext_, static_cast<unsigned char>(27 + nummer));
        Wecke();
        return;
    }
    switch (taste) {
        case Qt::Key_Left: HaengeAn(*Kontext_, 13); break;
        case Qt::Key_Right: HaengeAn(*Kontext_, 14); break;
        case Qt::Key_Up: HaengeAn(*Kontext_, 15); break;
        case Qt::Key_Down: HaengeAn(*Kontext_, 16); break;
        case Qt::Key_Home: HaengeAn(*Kontext_, 17); break;
        case Qt::Key_End: HaengeAn(*Kontext_, 18); break;
        case Qt::Key_PageUp: HaengeAn(*Kontext_, 19); break;
        case Qt::Key_PageDown: HaengeAn(*Kontext_, 20); break;
        case Qt::Key_Insert: HaengeAn(*Kontext_, 21); break;
        case Qt::Key_Delete: HaengeAn(*Kontext_, 22); break;
        default: return;   // modifier keys alone and every other key: no code
    }
    Wecke();
}

void TGrundfenster::OnKeyPressed(unsigned char zeichen) {
    if (zeichen == 13) zeichen = 23;
    HaengeAn(*Kontext_, zeichen);
    EntferneTextseite(*Kontext_);
    Wecke();
}

void TGrundfenster::Maus(QMouseEvent* e) {
    const QPoint p = e->position().toPoint();
    Kontext_->MausX = p.x();
    Kontext_->MausY = p.y();
    const bool links = e->buttons() & Qt::LeftButton, rechts = e->buttons() & Qt::RightButton;
    Kontext_->MausTasten = links && rechts ? 3 : links ? 1 : rechts ? 2 : 0;
}

void TGrundfenster::focusInEvent(QFocusEvent*) {}

void TGrundfenster::focusOutEvent(QFocusEvent*) {}

void TGrundfenster::mouseMoveEvent(QMouseEvent* e) {
    ImRahmen([this, e] { Maus(e); });
}

void TGrundfenster::mouseReleaseEvent(QMouseEvent* e) {
    ImRahmen([this, e] {
        Maus(e);
        EntferneTextseite(*Kontext_);
        Wecke();
    });
}

}  // namespace grafik
