// The yardstick for the planner's start (./bench.sh start): the smallest Qt 6 program that shows
// what the planner shows before its first answer can be typed, a borderless full-screen window
// and one modal prompt ("Eingabe": a label, an edit field with its default selected, OK and
// Abbruch). It reports the time from its start until the prompt is ready for typing (the prompt
// is the active modal window and its edit field has the focus), then ends.
//   qt_minimal START_NS   START_NS: the wall clock (ns since the epoch) when the shell started it
//   qt_minimal --bleiben  reports nothing and stays, for a measurement from outside

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

long long Jetzt() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace

int main(int argc, char** argv) {
    const bool bleiben = argc > 1 && std::strcmp(argv[1], "--bleiben") == 0;
    const long long gestartet = argc > 1 && !bleiben ? std::atoll(argv[1]) : Jetzt();
    QApplication anwendung(argc, argv);

    QWidget fenster(nullptr, Qt::Window | Qt::FramelessWindowHint);
    fenster.setGeometry(fenster.screen()->geometry());
    fenster.showFullScreen();

    QDialog frage(&fenster);
    frage.setWindowTitle(QStringLiteral("Eingabe"));
    frage.setFixedSize(344, 167);
    auto* text = new QLabel(QStringLiteral("Geografische Breite:"), &frage);
    text->setGeometry(0, 24, 344, 16);
    text->setAlignment(Qt::AlignCenter);
    auto* feld = new QLineEdit(QStringLiteral("52,25"), &frage);
    feld->setGeometry(97, 65, 150, 21);
    feld->selectAll();
    auto* ok = new QPushButton(QStringLiteral("OK"), &frage);
    ok->setGeometry(58, 108, 81, 29);
    ok->setDefault(true);
    auto* abbruch = new QPushButton(QStringLiteral("Abbruch"), &frage);
    abbruch->setGeometry(197, 108, 89, 29);
    QObject::connect(ok, &QPushButton::clicked, &frage, &QDialog::accept);
    QObject::connect(abbruch, &QPushButton::clicked, &frage, &QDialog::reject);

    QTimer beobachter;
    QObject::connect(&beobachter, &QTimer::timeout, [&] {
        if (QApplication::activeModalWidget() != &frage || QApplication::activeWindow() != &frage ||
            QApplication::focusWidget() != feld)
            return;
        std::printf("Start bis zur ersten Eingabe:     %7.1f ms\n", (Jetzt() - gestartet) / 1e6);
        std::fflush(stdout);
        std::exit(0);
    });
    if (!bleiben) beobachter.start(1);
    frage.exec();
    return 0;
}
