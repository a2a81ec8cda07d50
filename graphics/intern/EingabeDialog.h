#pragma once
// Inside the framework only (includes Qt): the input dialog class. Modules use Eingabe.h.

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace grafik {

// The modal input dialog. Children at fixed pixel positions; only the horizontal layout and the
// texts change from prompt to prompt (EingabeFeld), tops and heights stay.
class TEingabeDialog : public QDialog {
public:
    explicit TEingabeDialog(QWidget* eltern);

    QPushButton* OKBtn;
    QLabel* Label1;
    QLineEdit* Edit;
    // Below the edit field: why the last answer was refused and what is wanted; empty otherwise.
    QLabel* Hinweis;
    QPushButton* EscBtn;

    // On activation: focus to Edit with all its text selected.
    void Naechster();
    // "Abbruch" (and Esc, and the window manager's close of the dialog): ends the program at
    // once, or while a TAbbrechbar lives, closes the prompt, which then throws TEingabeAbgebrochen.
    void EscBtnClick();
    bool Abgebrochen = false;   // closed by Esc or "Abbruch" under a TAbbrechbar

    static constexpr int Hoehe = 167;   // client height of the dialog in pixels

protected:
    // Ctrl+C, in the dialog and in its children, ends the program as it does in the main window.
    bool event(QEvent* e) override;
    bool eventFilter(QObject* ziel, QEvent* e) override;
    void reject() override;

private:
    static bool IstStrgC(const QEvent* e);
};

}  // namespace grafik
