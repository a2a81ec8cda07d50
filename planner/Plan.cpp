// The remembered arrangement through Qt's settings class.
#include "Plan.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QString>

#include <cstdlib>
#include <utility>
#include <vector>

#include "Parameter.h"
#include "Text.h"

namespace planer {

namespace {

// Reading and writing share this section name; changing it would make existing plan files count as
// holding no arrangement.
const QString Gruppe = QStringLiteral("Anordnung");

// Each key of the file with the answer text it stands for.
std::vector<std::pair<const char*, std::string*>> Antworten() {
    // The pointers lead to the global texts themselves, so one table serves both loading and
    // saving. An answer text without an entry here is neither stored nor restored. The keys are
    // the file format: renaming one makes older files fall back to the default for it.
    return {
        {"GeoBreite", &GeoBreiteText},           {"GeoLaenge", &GeoLaengeText},
        {"ZimmerBreite", &ZimmerBreiteText},     {"ZimmerHoehe", &ZimmerHoeheText},
        {"ZimmerTiefe", &ZimmerTiefeText},       {"Abweichung", &AbweichungText},
        {"FensterBreite", &FensterBreiteText},   {"FensterHoehe", &FensterHoeheText},
        {"FensterLinks", &FensterLinksText},     {"FensterUnten", &FensterUntenText},
        {"ZentrumAbstand", &ZentrumAbstandText}, {"ZentrumRechtsFenster", &ZentrumRechtsTextF},
        {"ZentrumHoeheFenster", &ZentrumHoeheTextF}, {"ZentrumRechtsBoden", &ZentrumRechtsTextB},
        {"ZentrumHoeheBoden", &ZentrumHoeheTextB},   {"Tag", &TagText},
        {"Monat", &MonatText},                   {"Jahr", &JahrText},
        {"UhrzeitFenster", &UhrzeitTextF},       {"UhrzeitBoden", &UhrzeitTextB},
        {"Intervall", &IntervallText},           {"Brennweite", &BrennweiteText},
    };
}

// The three one-character answers.
std::vector<std::pair<const char*, char*>> Zeichen() {
    return {{"Projektion", &Projektion}, {"Strahlen", &Strahlen}, {"Sonne", &SonneAntwort}};
}

// Latin-1 maps each byte to the code point of the same number, so Nach followed by Von returns the
// same bytes.
QString Nach(const std::string& latin1) { return QString::fromLatin1(latin1.data(), static_cast<qsizetype>(latin1.size())); }
// A value as written in the file. INI reads an unquoted comma as a list separator; here it is the
// decimal comma of a hand-written number (Breite=52,25), so the parts are joined again.
QString Wert(const QSettings& plan, const char* schluessel) {
    const QVariant wert = plan.value(QString::fromLatin1(schluessel));
    // "52,25" arrives as the list "52", "25" and leaves as "52,25"; a value without a comma is
    // passed on as it is.
    return wert.typeId() == QMetaType::QStringList ? wert.toStringList().join(QLatin1Char(',')) : wert.toString();
}

std::string Von(const QString& text) {
    const QByteArray bytes = text.toLatin1();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

}  // namespace

std::string ZuletztDatei() {
    std::string ordner;
    // A relative or empty XDG_CONFIG_HOME is ignored and HOME is used; without HOME the path
    // starts in the working directory, "./.config".
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg == '/') {
        ordner = xdg;
    } else {
        const char* heim = std::getenv("HOME");
        ordner = std::string(heim && *heim ? heim : ".") + "/.config";
    }
    return ordner + "/analemma/zuletzt.ini";
}

bool LiesPlan(const std::string& datei, std::string& meldung) {
    const QString name = QString::fromLocal8Bit(datei.c_str());
    const QFileInfo info(name);
    // Asked before QSettings is opened, because QSettings treats a missing file as empty settings
    // and not as an error.
    if (!info.exists()) {
        meldung = "Die Datei \"" + basis::Latin1AusUtf8(datei) + "\" gibt es nicht.";
        return false;
    }
    // A folder of that name exists too, but fails here.
    if (!info.isFile() || !info.isReadable()) {
        meldung = "Die Datei \"" + basis::Latin1AusUtf8(datei) + "\" kann nicht gelesen werden.";
        return false;
    }
    QSettings plan(name, QSettings::IniFormat);
    plan.beginGroup(Gruppe);
    // Everything that can fail is checked before the first assignment below, which is what keeps
    // the parameter set unchanged on false.
    if (plan.status() != QSettings::NoError || plan.childKeys().isEmpty()) {
        meldung = "Die Datei \"" + basis::Latin1AusUtf8(datei) + "\" enth\xE4lt keine Anordnung (Abschnitt [Anordnung]).";
        return false;
    }
    for (const auto& [schluessel, text] : Antworten()) {
        // A key that is present but empty does replace the default with an empty text.
        if (plan.contains(QString::fromLatin1(schluessel))) *text = Von(Wert(plan, schluessel));
    }
    for (const auto& [schluessel, zeichen] : Zeichen()) {
        const std::string wert = Von(Wert(plan, schluessel));
        // A missing or empty value keeps the present character; of a longer one the last character
        // counts, so "bf" gives 'f'.
        if (!wert.empty()) *zeichen = wert.back();
    }
    return true;
}

bool SchreibePlan(const std::string& datei, std::string& meldung) {
    const QString name = QString::fromLocal8Bit(datei.c_str());
    // The result is not looked at here: if the folder cannot be made, writing fails and the status
    // after sync reports it.
    QDir().mkpath(QFileInfo(name).absolutePath());
    QSettings plan(name, QSettings::IniFormat);
    plan.beginGroup(Gruppe);
    for (const auto& [schluessel, text] : Antworten()) plan.setValue(QString::fromLatin1(schluessel), Nach(*text));
    for (const auto& [schluessel, zeichen] : Zeichen())
        plan.setValue(QString::fromLatin1(schluessel), Nach(std::string(1, *zeichen)));
    plan.endGroup();
    // setValue only changes the settings in memory. sync writes them out now, so the status tested
    // next covers the actual writing.
    plan.sync();
    if (plan.status() != QSettings::NoError) {
        meldung = "Die Anordnung kann nicht in \"" + basis::Latin1AusUtf8(datei) + "\" gespeichert werden.";
        return false;
    }
    return true;
}

}  // namespace planer
