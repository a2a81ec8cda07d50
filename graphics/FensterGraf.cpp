// The main window TGrundfenster, its handlers and the framework variables.
#include "graphics/FensterGraf.h"

#include <QApplication>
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
#include <chrono>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

#include "basis/Numerik.h"
#include "basis/Plattform.h"
#include "basis/Text.h"
#include "graphics/Welt.h"
#include "intern/Grundfenster.h"
#include "intern/Zeichenflaeche.h"

namespace grafik {

using namespace basis;


namespace {

void LeereProzedur() {}

// The German text of an error that reached the framework: the program's own errors carry it;
// the standard library's out-of-memory error speaks English.
std::string Fehlertext(const std::exception& fehler) {
    if (dynamic_cast<const std::bad_alloc*>(&fehler)) return "Der Arbeitsspeicher reicht nicht aus.";
    return fehler.what();
}

constexpr std::size_t Puffergroesse = 255;

QApplication* Anwendung = nullptr;

// How many pixels of this screen make one at 96 DPI (Massstab).
long double Dichtemassstab = 1.0L;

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

// What the step that runs now asked for its rest (RuheBisTaste, RuheBis).
enum class TRuhe { Keine, Taste, Zeit };
TRuhe Ruhe = TRuhe::Keine;
std::chrono::steady_clock::time_point Ruhezeit;

void HaengeAn(unsigned char code) {
    if (Tastenpuffer.size() < Puffergroesse) Tastenpuffer.push_back(static_cast<char>(code));
}

void EntferneTextseite() {
    if (TextseiteAngezeigt) {
        LoescheBild();
        TextseiteAngezeigt = false;
    }
}

}  // namespace

TProzedur EingabeProc = LeereProzedur, SchrittProc = LeereProzedur;
bool EingabeFertig = false;
std::string Tastenpuffer;
std::string Programmname, Textdatei, Bilddatei;
bool TextseiteAngezeigt = false;
std::int32_t MausX = 0, MausY = 0, MausTasten = 0;
TGrundfenster* Hauptfenster = nullptr;

std::int32_t LiesTaste() {
    if (Tastenpuffer.empty()) return 0;
    const auto code = static_cast<unsigned char>(Tastenpuffer.front());
    Tastenpuffer.erase(0, 1);
    return code;
}

bool TasteGedrueckt() { return !Tastenpuffer.empty(); }

long double Massstab() { return Dichtemassstab; }

std::int32_t Skaliert(std::int32_t pixel) {
    const long double wert = pixel * Dichtemassstab;
    if (!(std::fabs(wert) < 1e9L)) return pixel;
    const std::int32_t gerundet = static_cast<std::int32_t>(Ganzzahl(Gerundet(wert)));
    return pixel > 0 && gerundet < 1 ? 1 : gerundet;
}

void RuheBisTaste() {
    if (Ruhe != TRuhe::Zeit) Ruhe = TRuhe::Taste;
}

void RuheBis(std::chrono::steady_clock::time_point zeitpunkt) {
    Ruhe = TRuhe::Zeit;
    Ruhezeit = zeitpunkt;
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

// A Wayland session without XWayland: Qt's own Wayland platform is the only way left there.
bool WaylandOhneX = false;

[[noreturn]] void OhneBildschirm() {
    Fehlerzeile("Dieses Programm braucht eine grafische Oberfl\xE4" "che (X11 oder Wayland), hier ist keine erreichbar.");
    if (WaylandOhneX)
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
// instead of Qt's English abort; a fatal one later with one German line.
void QtMeldung(QtMsgType art, const QMessageLogContext&, const QString&) {
    if (art != QtFatalMsg) return;
    if (!Anwendung) OhneBildschirm();
    Fehlerzeile("Der Grafikrahmen kann nicht weiterarbeiten; das Programm endet.");
    std::fflush(stderr);
    std::_Exit(1);
}

// Chooses the window system before the application object exists (see ErzeugeAnwendung).
void WaehleFenstersystem() {
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) return;
    const bool wayland = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") || qgetenv("XDG_SESSION_TYPE") == "wayland";
    const bool x = !qEnvironmentVariableIsEmpty("DISPLAY");
    WaylandOhneX = wayland && !x;
    if (!wayland && !x) OhneBildschirm();
    if (wayland && x) {
        qputenv("QT_QPA_PLATFORM", "xcb");
        Fehlerzeile("Wayland-Sitzung: das Programm l\xE4uft \xFC" "ber XWayland, weil Wayland keinem Fenster erlaubt, "
                    "sich selbst zu platzieren (QT_QPA_PLATFORM=wayland w\xE4hlt Wayland).");
    }
}

}  // namespace

void ErzeugeAnwendung(int& argc, char** argv) {
    if (Anwendung) return;
    WaehleFenstersystem();
    // Device pixels: one pixel drawn is one pixel of the screen, whatever the desktop scales.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    qInstallMessageHandler(QtMeldung);
    Anwendung = new QApplication(argc, argv);
    // QApplication takes the user's locale; numbers are read and written with a point.
    std::setlocale(LC_NUMERIC, "C");
    QFont::insertSubstitution("Courier", "Liberation Mono");
    QFont::insertSubstitution("MS Sans Serif", "DejaVu Sans");
    QFont::insertSubstitution("System", "DejaVu Sans");
}

void ErzeugeAnwendungOhneBildschirm(int& argc, char** argv, std::int32_t breite, std::int32_t hoehe, std::int32_t dpi) {
    if (Anwendung) return;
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
    ErzeugeAnwendung(argc, argv);
    if (fd >= 0) std::remove(name.c_str());
}

void Programmstart() {
    GrafikVoreinstellung();
    WeltVoreinstellung();
    const std::string pfad = ProgrammPfad();
    Programmname = NameOhneEndung(pfad);
    EingabeProc = LeereProzedur;
    SchrittProc = LeereProzedur;
    Tastenpuffer.clear();
    Textdatei = MitEndung(pfad, "txt");
    Bilddatei = MitEndung(pfad, "bmp");
    EingabeFertig = false;
    TextseiteAngezeigt = false;
    MausX = MausY = MausTasten = 0;
}

void ErzeugeGrundfenster() {
    delete Hauptfenster;
    Hauptfenster = new TGrundfenster;
    QScreen* schirm = Hauptfenster->screen();
    // Without a window manager showFullScreen alone leaves the window small.
    Hauptfenster->setGeometry(schirm->geometry());
    Hauptfenster->showFullScreen();
    Hauptfenster->activateWindow();
}

bool HauptfensterAktiv() {
    // The very first tick after a dialog opened can still report the main window active; the
    // modal widget tells the truth then.
    return Hauptfenster && Hauptfenster->isActiveWindow() && !QApplication::activeModalWidget();
}

bool HauptfensterFrei() { return Hauptfenster && !QApplication::activeModalWidget(); }

int Ereignisschleife() { return QApplication::exec(); }

void ProgrammEnde() { std::exit(0); }

void ProgrammEnde(const std::exception& fehler) {
    if (Hauptfenster) Hauptfenster->ZeigeFehler(Fehlertext(fehler));
    else std::fprintf(stderr, "%s: %s\n", Programmname.c_str(), Utf8AusLatin1(Fehlertext(fehler)).c_str());
    std::exit(1);
}

void AktiviereHauptfenster() {
    if (Hauptfenster) Hauptfenster->activateWindow();
}

TGrundfenster::TGrundfenster() : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint) {
    OnCreate();
}

TGrundfenster::~TGrundfenster() {
    if (Zeichenflaeche.Fenster == this) TrenneZeichenflaeche();
    if (Hauptfenster == this) Hauptfenster = nullptr;
}

QImage& TGrundfenster::Bild() {
    if (Zeichenflaeche.Bild == &Zeichnung) FuelleZeilen(Zeichnung.rect());
    return Zeichnung;
}

void TGrundfenster::OnCreate() {
    const QRect schirm = screen()->geometry();
    Bildschirmbreite = schirm.width();
    Bildschirmhoehe = schirm.height();
    Dichtemassstab = Bildschirmdichte(screen()) / 96.0L;
    // Its rows are filled as they are first drawn on (Zeichenflaeche.GefuellteZeilen).
    Zeichnung = QImage(schirm.size(), QImage::Format_RGB32);
    // Point sizes of fonts drawn into the image follow the screen's density, as on the screen.
    const int punkteJeMeter = static_cast<int>(Ganzzahl(Gerundet(96.0L * Dichtemassstab / 0.0254L)));
    Zeichnung.setDotsPerMeterX(punkteJeMeter);
    Zeichnung.setDotsPerMeterY(punkteJeMeter);
    VerbindeZeichenflaeche(&Zeichnung, this);
    Zeichenflaeche.Bemalt = QRect();
    Zeichenflaeche.GefuellteZeilen = 0;

    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    QPalette farben = palette();
    farben.setColor(QPalette::Window, Qt::white);
    setPalette(farben);
    setCursor(Qt::CrossCursor);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    Titel = Programmname;
    setWindowTitle(QString::fromLatin1(Titel.c_str()));
    Schreibposition(Zeichenbreite, Zeilenhoehe);

    // The colour variables get their indices first, so that the colours written through them
    // land in entries of their own and a text page shown before StandardPalette is black on
    // white (with every variable still 0 all colours would go to entry 0).
    Weiss = 15, Schwarz = 0, Blau = 1, Gruen = 2, Cyan = 3, Rot = 4, Magenta = 5, Braun = 6, Hellgrau = 7,
    Dunkelgrau = 8, Hellblau = 9, Hellgruen = 10, Hellcyan = 11, Hellrot = 12, Hellmagenta = 13, Gelb = 14;
    Farbtabelle = TFarbtabelle{};
    if (!Farbmodus) {
        for (std::int32_t i = 0; i <= 14; ++i) Farbtabelle[i] = RGBFarbe(0, 0, 0);
        Farbtabelle[15] = RGBFarbe(255, 255, 255);
    } else {
        // The sixteen standard colours of the window system.
        Farbtabelle[Weiss] = RGBFarbe(255, 255, 255);
        Farbtabelle[Schwarz] = RGBFarbe(0, 0, 0);
        Farbtabelle[Blau] = RGBFarbe(0, 0, 255);
        Farbtabelle[Gruen] = RGBFarbe(0, 128, 0);
        Farbtabelle[Rot] = RGBFarbe(255, 0, 0);
        Farbtabelle[Braun] = RGBFarbe(128, 0, 0);
        Farbtabelle[Hellblau] = RGBFarbe(0, 255, 255);
        Farbtabelle[Hellgruen] = RGBFarbe(0, 255, 0);
        Farbtabelle[Dunkelgrau] = RGBFarbe(128, 128, 128);
        Farbtabelle[Gelb] = RGBFarbe(255, 255, 0);
        Farbtabelle[Hellmagenta] = RGBFarbe(255, 0, 255);
        Farbtabelle[Magenta] = RGBFarbe(128, 0, 128);
        Farbtabelle[Hellgrau] = RGBFarbe(192, 192, 192);
        Farbtabelle[Cyan] = RGBFarbe(0, 0, 128);
        Farbtabelle[Hellcyan] = RGBFarbe(128, 128, 0);
        Farbtabelle[Hellrot] = RGBFarbe(0, 128, 128);
    }
    Texthintergrund = Weiss;

    Takt.start(1, Qt::PreciseTimer, this);
    TaktMs = 1;
    // The first step runs as soon as the event loop starts, ahead of the window system's first
    // paint of the window (about 10 ms for a full screen, most of it the kernel providing the
    // window's fresh backing store), so that a prompt that step opens is on the screen at once.
    PosteSchritt();
}

void TGrundfenster::OnTimer() {
    const std::string titel = Statustext.empty() ? Programmname : Programmname + ": " + Statustext;
    if (titel != Titel) {
        Titel = titel;
        setWindowTitle(QString::fromLatin1(Titel.c_str()));
    }
    SchrittProc();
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
        const bool verbunden = Zeichenflaeche.Fenster == this;
        for (const QRect& r : e->region()) {
            const QRect bemalt = verbunden ? r.intersected(Zeichenflaeche.Bemalt) : r;
            if (!bemalt.isEmpty()) maler.drawImage(bemalt, Zeichnung, bemalt);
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
    if (e->isAutoRepeat() && !Tastenpuffer.empty()) return;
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
        if (umschalter == Qt::NoModifier) HaengeAn(static_cast<unsigned char>(nummer));
        if (umschalter == Qt::ShiftModifier) HaengeAn(static_cast<unsigned char>(27 + nummer));
        Wecke();
        return;
    }
    switch (taste) {
        case Qt::Key_Left: HaengeAn(13); break;
        case Qt::Key_Right: HaengeAn(14); break;
        case Qt::Key_Up: HaengeAn(15); break;
        case Qt::Key_Down: HaengeAn(16); break;
        case Qt::Key_Home: HaengeAn(17); break;
        case Qt::Key_End: HaengeAn(18); break;
        case Qt::Key_PageUp: HaengeAn(19); break;
        case Qt::Key_PageDown: HaengeAn(20); break;
        case Qt::Key_Insert: HaengeAn(21); break;
        case Qt::Key_Delete: HaengeAn(22); break;
        default: return;   // modifier keys alone and every other key: no code
    }
    Wecke();
}

void TGrundfenster::OnKeyPressed(unsigned char zeichen) {
    if (zeichen == 13) zeichen = 23;
    HaengeAn(zeichen);
    EntferneTextseite();
    Wecke();
}

void TGrundfenster::Maus(QMouseEvent* e) {
    const QPoint p = e->position().toPoint();
    MausX = p.x();
    MausY = p.y();
    const bool links = e->buttons() & Qt::LeftButton, rechts = e->buttons() & Qt::RightButton;
    MausTasten = links && rechts ? 3 : links ? 1 : rechts ? 2 : 0;
}

void TGrundfenster::focusInEvent(QFocusEvent*) {}

void TGrundfenster::focusOutEvent(QFocusEvent*) {}

void TGrundfenster::mouseMoveEvent(QMouseEvent* e) {
    ImRahmen([this, e] { Maus(e); });
}

void TGrundfenster::mouseReleaseEvent(QMouseEvent* e) {
    ImRahmen([this, e] {
        Maus(e);
        EntferneTextseite();
        Wecke();
    });
}

}  // namespace grafik
