// Observation files and fits: the input is one byte that picks an arrangement and the unknowns
// (eight kinds: the window and the floor room of the defaults, a floor room whose winter light
// falls on a wall, one under an overhang and in a reveal, and the default room's mirror on the
// sill, level or tilted), followed by the bytes of an observation file.
// Checked, reading: read, every observation has a date of the years -4712 to 9999, finite values
// within 10 km, rising lines, a surface of its mode, at most HoechstensBeobachtungen of them, and
// the same bytes read from a file give the same observations; refused, the observations are as
// they were and the message is one line that names the file, without control characters and in
// German. Fitting (at most 60 observations, so that a run stays short): refused, one German line
// without NaN or infinity; fitted, every value and uncertainty finite (an uncertainty not
// negative) and taken by the arrangement as the plan file writes it, the root mean square within
// GroesstesMittel (for the result), one residual per observation counted, every observation counted, repeated
// or shaded by the given arrangement exactly once, those named as standing out among the counted
// ones, and a report of printable Latin-1 lines.

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "basis/Numerik.h"
#include "basis/Zahlen.h"
#include "fit/Einmessen.h"
#include "fit/Flaechen.h"
#include "fuzz/Fuzzhilfe.h"
#include "room/Testhilfen.h"

using fuzz::Pruefe;
using namespace einmessen;
using namespace raum;

namespace {

// Fits of more observations only cost time: the reading takes every row, the fit the first ones.
constexpr std::size_t HoechstensAngepasst = 60;

struct TFall {
    TAnordnung Anordnung;
    std::vector<TGroesse> Groessen;
};

// The arrangement and the unknowns of a selector byte.
TFall Fall(std::uint8_t wahl) {
    using enum TGroesse;
    TFall art;
    TAnordnung& a = art.Anordnung;
    switch (wahl % 8) {
        case 0: a = Vorgabezimmer(true, {1, 12, 2026}), art.Groessen = {Abweichung}; break;
        case 1:
            a = Vorgabezimmer(true, {1, 12, 2026});
            a.ZentrumHoehe = 0.9L;
            art.Groessen = {Abweichung, ZentrumHoehe, ZentrumRechts, ZentrumAbstand};
            break;
        case 2: a = Vorgabezimmer(false, {1, 12, 2026}), art.Groessen = {Abweichung}; break;
        case 3: a = Vorgabezimmer(false, {1, 12, 2026}), art.Groessen = {Abweichung, ZentrumHoehe, ZentrumRechts}; break;
        case 4:
            // Munich at 9:00 CET, the wall 10 degrees west of south: winter light on the right wall.
            a = Vorgabezimmer(false, {1, 11, 2026});
            a.GeoBreite = basis::GradZuBogen(48.14L);
            a.GeoLaenge = basis::GradZuBogen(11.58L);
            a.Abweichung = basis::GradZuBogen(10.0L);
            a.ZentrumHoehe = 0.6L;
            a.Uhrzeit = 9.00L;
            art.Groessen = {Abweichung, ZentrumHoehe};
            break;
        case 6: a = Spiegelzimmer({1, 3, 2027}), art.Groessen = {Abweichung}; break;
        case 7:
            a = Spiegelzimmer({1, 11, 2026});
            a.SpiegelNeigung = basis::GradZuBogen(5.0L);
            art.Groessen = {Abweichung, ZentrumAbstand, ZentrumRechts, SpiegelNeigung};
            break;
        default:
            a = Vorgabezimmer(false, {1, 4, 2027});
            a.Uhrzeit = 12.00L;
            a.Laibung = 0.3L;
            a.VordachTiefe = 1.0L;
            a.VordachAbstand = 0.1L;
            art.Groessen = {Abweichung};
            break;
    }
    return art;
}

std::string Klein(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// A message a person reads: one line of printable Latin-1, German: no English word of a library
// and no word nan or inf (a number that is none), unless the file itself has it (a message
// quotes what it refuses).
void PruefeMeldung(const std::string& meldung, const std::string& eingabe, const std::string& was) {
    Pruefe(!meldung.empty() && meldung.size() < 2000, was + ": a message of " + std::to_string(meldung.size()) + " bytes");
    for (const char c : meldung)
        Pruefe(static_cast<unsigned char>(c) >= 32 && c != 127, was + ": a control character in " + meldung);
    const std::string klein = Klein(meldung), zitiert = Klein(eingabe);
    for (const char* englisch : {"exceeded", "iteration", "failed", "error", "invalid", "singular", "matrix", "the "})
        Pruefe(klein.find(englisch) == std::string::npos || zitiert.find(englisch) != std::string::npos,
               was + ": English in " + meldung);
    std::string wort;
    for (const char c : klein + " ") {
        if (std::isalpha(static_cast<unsigned char>(c))) {
            wort += c;
            continue;
        }
        Pruefe((wort != "nan" && wort != "inf" && wort != "infinity") || zitiert.find(wort) != std::string::npos,
               was + ": " + wort + " in " + meldung);
        wort.clear();
    }
}

void PruefeGelesen(const std::vector<TBeobachtung>& b, TModus modus) {
    Pruefe(b.size() <= HoechstensBeobachtungen, "more than the most observations");
    std::int32_t zeile = 0;
    for (const TBeobachtung& x : b) {
        Pruefe(x.Zeile > zeile, "the lines do not rise");
        zeile = x.Zeile;
        TAnordnung probe;
        Pruefe(NimmDatum(x.Datum, probe).empty(), "a date that is none");
        Pruefe(std::isfinite(x.Wert1) && std::isfinite(x.Wert2) && std::fabs(x.Wert1) <= 1e6L && std::fabs(x.Wert2) <= 1e6L,
               "a value out of bounds");
        Pruefe(MessbarImModus(FlaecheDer(x, modus), modus), "a surface of another mode");
        Pruefe(!x.MitUhrzeit || (x.Uhrzeit >= 0.0L && x.Uhrzeit <= 24.0L), "a clock time out of the day");
    }
}

bool Gleich(const std::vector<TBeobachtung>& a, const std::vector<TBeobachtung>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].Zeile != b[i].Zeile || a[i].Wert1 != b[i].Wert1 || a[i].Wert2 != b[i].Wert2 || a[i].Flaeche != b[i].Flaeche ||
            a[i].MitUhrzeit != b[i].MitUhrzeit || a[i].Datum.Tag != b[i].Datum.Tag || a[i].Datum.Monat != b[i].Datum.Monat ||
            a[i].Datum.Jahr != b[i].Datum.Jahr)
            return false;
    return true;
}

void PruefeAnpassung(const TAnpassung& a, const TAnordnung& gegeben, std::size_t anzahl, bool ergebnis) {
    for (const TAngepasst& w : a.Werte) {
        Pruefe(std::isfinite(w.Nachher) && std::isfinite(w.Unsicherheit) && w.Unsicherheit >= 0.0L, "a value not finite");
        // As the plan file writes it, the arrangement takes it.
        long double zahl = 0.0L;
        Pruefe(basis::WandleReal(Antworttext(w.Groesse, w.Nachher), zahl), "a fitted value's text is no number");
        TAnordnung probe = gegeben;
        const std::string grund = NimmWert(Antwortzeile(w.Groesse, ModusDer(gegeben)), zahl, probe);
        Pruefe(grund.empty(), "the arrangement refuses a fitted value: " + grund);
    }
    Pruefe(a.Reste.size() == a.Auswahl.size(), "not one residual per observation counted");
    Pruefe(std::isfinite(a.Mittel) && (!ergebnis || a.Mittel <= GroesstesMittel),
           "a root mean square beyond the bound was accepted");
    for (const std::size_t k : a.Auswahl) Pruefe(k < anzahl, "an observation counted that is not there");
}

void PruefeEinmessung(const TEinmessung& e, const std::vector<TBeobachtung>& b, const TAnordnung& a,
                      const std::string& eingabe) {
    if (!e.Grund.empty()) {
        PruefeMeldung(e.Grund, eingabe, "a refused fit");
        return;
    }
    PruefeAnpassung(e.Alle, a, b.size(), !e.OhneAuffaellige);
    if (e.OhneAuffaellige) PruefeAnpassung(e.Ohne, a, b.size(), true);
    // Each observation counted, repeated or left out in the shade, once.
    std::vector<int> mal(b.size(), 0);
    for (const std::size_t k : e.Alle.Auswahl) ++mal[k];
    for (const TDoppelt& d : e.Doppelt) {
        Pruefe(d.Nummer < b.size() && d.Wie < d.Nummer, "a repetition of no earlier observation");
        ++mal[d.Nummer];
    }
    for (const TBeschattet& s : e.Beschattet) {
        Pruefe(s.Nummer < b.size() && s.Schatten != TSchatten::Keiner, "a shade of nothing");
        if (!s.Angepasst) ++mal[s.Nummer];
    }
    for (const int m : mal) Pruefe(m == 1, "an observation counted " + std::to_string(m) + " times");
    for (const TAuffaellig& x : e.Auffaellig)
        Pruefe(std::find(e.Alle.Auswahl.begin(), e.Alle.Auswahl.end(), x.Nummer) != e.Alle.Auswahl.end() &&
                   x.Verhaeltnis > x.Schwelle && std::isfinite(x.Abstand) && std::isfinite(x.Streuung),
               "an observation standing out that is not counted");
    const std::string bericht = Einmessbericht(e, b, "messung.csv");
    std::size_t anfang = 0;
    while (anfang < bericht.size()) {
        const std::size_t ende = std::min(bericht.find('\n', anfang), bericht.size());
        const std::string zeile = bericht.substr(anfang, ende - anfang);
        if (!zeile.empty()) PruefeMeldung(zeile, eingabe, "the report");
        anfang = ende + 1;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t laenge) {
    if (laenge == 0 || laenge > HoechstensBeobachtungsbytes) return -1;
    const TFall art = Fall(daten[0]);
    const TModus modus = ModusDer(art.Anordnung);
    const std::string text(reinterpret_cast<const char*>(daten + 1), laenge - 1);
    std::vector<TBeobachtung> b = {TBeobachtung{}};
    std::string meldung;
    if (!BeobachtungenAusText(text, "messung.csv", modus, b, meldung)) {
        Pruefe(b.size() == 1 && b[0].Zeile == 0, "a refused file changed the observations");
        Pruefe(meldung.rfind("Die Messdatei \"messung.csv\"", 0) == 0, "the message does not name the file: " + meldung);
        PruefeMeldung(meldung, text, "a refused file");
        return 0;
    }
    PruefeGelesen(b, modus);
    // The same bytes from a file.
    const std::string datei = fuzz::LegeDateiAn("messung.csv", daten + 1, laenge - 1);
    std::vector<TBeobachtung> ausDatei;
    Pruefe(LiesBeobachtungen(datei, modus, ausDatei, meldung), "the file is refused: " + meldung);
    Pruefe(Gleich(b, ausDatei), "the file reads otherwise than its bytes");
    fuzz::LeereArbeitsordner();
    if (b.size() > HoechstensAngepasst) b.resize(HoechstensAngepasst);
    PruefeEinmessung(Einmessen(art.Anordnung, b, art.Groessen), b, art.Anordnung, text);
    return 0;
}
