/*
 * Reads a semicolon-separated table of measured spots into observations in metres.
 * LiesBeobachtungen loads the file and BeobachtungenAusText walks its lines: the first line that
 * is not blank goes to LiesKopf, which stores each column's position in TSpalten, and the later
 * ones go to LiesZeile, which looks its fields up through those positions. The helpers that check
 * input return an empty string for success or the reason as text; the line loop puts file name and
 * line number before it and stops at the first one.
 */
#include "fit/Messdatei.h"

#include <array>
#include <cerrno>
#include <cmath>
#include <string_view>
#include <sys/stat.h>
#include <tuple>
#include <utility>

#include "basis/Datei.h"
#include "fit/Flaechen.h"
#include "basis/Text.h"
#include "basis/Zahlen.h"
#include "room/Parameter.h"

namespace einmessen {

using namespace basis;
using namespace raum;

namespace {

constexpr long double Zentimeter = 0.01L;   // m

std::string Zitat(const std::string& wert) { return "\"" + Gekuerzt(wert, 40) + "\""; }

// Blanks go first, then one pair of quotes, then the same again on what was inside, so blanks
// within the quotes vanish too. Each round is two characters shorter, which ends the recursion; a
// single quote character alone is kept.
std::string Gestutzt(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') return Gestutzt(text.substr(1, text.size() - 2));
    return std::string(text);
}

// Empty fields are kept, because a field's position is what ties it to its column: "1;;3" gives
// three fields, and a semicolon at the end gives an empty last one. Even an empty line yields one
// field.
std::vector<std::string> Felder(const std::string& zeile) {
    std::vector<std::string> felder;
    std::size_t anfang = 0;
    for (;;) {
        const std::size_t ende = zeile.find(';', anfang);
        felder.push_back(Gestutzt(std::string_view(zeile).substr(anfang, ende == std::string::npos ? ende : ende - anfang)));
        if (ende == std::string::npos) return felder;
        anfang = ende + 1;
    }
}

// A row of nothing but separators counts as blank as well, so ";;;" is skipped instead of being
// read as a row without a date.
bool Leer(const std::string& zeile) { return zeile.find_first_not_of(" \t;") == std::string::npos; }

// TT.MM.JJJJ into datum; "" or the reason.
std::string LiesDatum(const std::string& text, TDatum& datum) {
    const std::size_t p1 = text.find('.');
    // A missing first dot is passed on as npos, so the one test of p2 below covers both dots.
    const std::size_t p2 = p1 == std::string::npos ? p1 : text.find('.', p1 + 1);
    TDatum d;
    if (p2 == std::string::npos || !WandleInteger(text.substr(0, p1), d.Tag) ||
        !WandleInteger(text.substr(p1 + 1, p2 - p1 - 1), d.Monat) || !WandleInteger(text.substr(p2 + 1), d.Jahr))
        return "das Datum " + Zitat(text) + " hat nicht die Form TT.MM.JJJJ.";
    // The arrangement is thrown away: NimmDatum is called for its verdict on the date alone. The
    // caller's datum is written only after it agrees.
    TAnordnung probe;
    if (const std::string grund = NimmDatum(d, probe); !grund.empty()) return grund;
    datum = d;
    return "";
}

// 13.34, 13,34, 13:34 or 13 into uhrzeit (hh.mm); "" or the reason.
std::string LiesUhrzeit(const std::string& text, long double& uhrzeit) {
    long double wert = 0.0L;
    if (!WandleUhrzeit(text, wert)) return "die Uhrzeit " + Zitat(text) + " ist keine Uhrzeit der Form 13.34 oder 13:34 (MEZ).";
    TAnordnung probe;
    // As with the date, a throwaway arrangement lends its check for the parameter UhrzeitF, and
    // uhrzeit changes only when the value passes.
    if (const std::string grund = NimmWert(TParam::UhrzeitF, wert, probe); !grund.empty()) return grund;
    uhrzeit = wert;
    return "";
}

// The texts continue the sentence that LiesBeobachtungen begins with the file's name and ends with
// a full stop.
std::string Lesegrund(const std::string& datei, int fehler) {
    struct stat info {};
    // EINVAL on a path that exists is taken to mean something other than a regular file, and stat
    // tells a FIFO from the rest. If stat fails too, the switch words the plain error.
    if (fehler == EINVAL && ::stat(datei.c_str(), &info) == 0) {
        if (S_ISFIFO(info.st_mode)) return "ist eine FIFO (benannte Pipe), keine Messdatei";
        return "ist ein Ger\xE4t, keine Messdatei";
    }
    switch (fehler) {
        case ENOENT: return "gibt es nicht";
        case EISDIR: return "ist ein Ordner, keine Messdatei";
        case EACCES:
        case EPERM: return "darf nicht gelesen werden (keine Leseberechtigung)";
        // The size is spelled out here, while the limit applied is HoechstensBeobachtungsbytes;
        // the two have to change together.
        case EFBIG: return "ist gr\xF6\xDF" "er als 16 MB und damit keine Messdatei";
        default: return "kann nicht gelesen werden: " + Fehlergrund(fehler, TVorgang::Lesen);
    }
}

// A column of the header: its name and where the header puts it (-1: not there).
struct TSpalte {
    const char* Name;
    long long Index = -1;
    bool Da() const { return Index >= 0; }
};

// The columns a mode reads.
struct TSpalten {
    TModus Modus = TModus::Fenster;
    TSpalte Datum{"Datum"}, Uhrzeit{"Uhrzeit"};
    // The mode's own two: the spot on the pane (window mode), the floor (floor mode) or the
    // ceiling (mirror mode).
    TSpalte Eigen[2] = {{""}, {""}};
    TFlaeche EigeneFlaeche = TFlaeche::Scheibe;
    // Floor and mirror mode: the surface and the light's three lengths, as the table writes them.
    TSpalte Flaeche{"Flaeche"}, LichtRechts{"Licht_rechts_cm"}, LichtTief{"Licht_tief_cm"}, LichtHoch{"Licht_hoch_cm"};
    const char* Fremd = "";   // the other mode's column, named when a column is missing
    // The pointers lead into this object and must not outlive it. In window mode the surface and
    // light columns are left out, so their Index stays -1 even if the header has them, and their
    // fields read as empty.
    std::vector<TSpalte*> Alle() {
        std::vector<TSpalte*> alle = {&Datum, &Uhrzeit, &Eigen[0], &Eigen[1]};
        if (Modus != TModus::Fenster) alle.insert(alle.end(), {&Flaeche, &LichtRechts, &LichtTief, &LichtHoch});
        return alle;
    }
    // The light's column of a length.
    const TSpalte& Licht(TMass mass) const {
        // The height above the window's lower edge would end up at LichtHoch, but only the pane
        // has it, and the pane's lengths come from the mode's own columns.
        return mass == TMass::Rechts ? LichtRechts : mass == TMass::Tief ? LichtTief : LichtHoch;
    }
};

// Rechts_cm is a column of every mode, second in floor and mirror mode but first in window mode.
// Fremd therefore names the other column, the one that gives the wrong mode away.
TSpalten SpaltenDesModus(TModus modus) {
    TSpalten s;
    const bool fenster = modus == TModus::Fenster;
    s.Modus = modus;
    s.Eigen[0].Name = fenster ? "Rechts_cm" : "Abstand_cm";
    s.Eigen[1].Name = fenster ? "Hoch_cm" : "Rechts_cm";
    s.EigeneFlaeche = EigeneFlaeche(modus);
    s.Fremd = fenster ? "Abstand_cm" : "Hoch_cm";
    return s;
}

// The separator a line without semicolons has instead, told as the reason; "" for none.
std::string Trennzeichengrund(const std::string& zeile, const char* was) {
    if (zeile.find(';') != std::string::npos) return "";
    // Tabs are looked for before commas, since a line split by tabs may well hold decimal commas:
    // "12,5", tab, "30,2" is reported as tabs.
    const char* const zeichen = zeile.find('\t') != std::string::npos ? "Tabulatoren"
                                : zeile.find(',') != std::string::npos ? "Kommas" : nullptr;
    if (!zeichen) return "";
    return std::string(was) + " hat kein Semikolon, aber " + zeichen + ": das Trennzeichen der Spalten ist das "
           "Semikolon (;), wie in der Tabelle" + (zeichen[0] == 'K' ? "; das Komma ist das Dezimalzeichen." : ".");
}

// Why the header lacks a column the mode needs; "" when it has them.
std::string FehlendeSpalte(const std::string& zeile, const TSpalten& spalten, bool fremdeSpalte) {
    const bool fenster = spalten.Modus == TModus::Fenster;
    const TSpalte* fehlt = !spalten.Datum.Da() ? &spalten.Datum : nullptr;
    // One of the mode's own two columns without the other is an error in every mode, even when
    // Flaeche is there. Wertspalten relies on this and asks for the first one only.
    if (!fehlt && spalten.Eigen[0].Da() != spalten.Eigen[1].Da()) fehlt = spalten.Eigen[0].Da() ? &spalten.Eigen[1] : &spalten.Eigen[0];
    // Both may be missing outside window mode if Flaeche is there, because the light's columns can
    // then supply the own surface as well. A floor table with Datum, Flaeche and the three light
    // columns is complete without Abstand_cm.
    if (!fehlt && !spalten.Eigen[0].Da() && (fenster || !spalten.Flaeche.Da())) fehlt = &spalten.Eigen[0];
    if (fehlt)
        return std::string("die Spalte ") + fehlt->Name + " fehlt in der Kopfzeile " + Zitat(zeile) +
               "; gebraucht werden im " + Modusname(spalten.Modus) + " Datum, " + spalten.Eigen[0].Name +
               " und " + spalten.Eigen[1].Name + " (wahlweise Uhrzeit" +
               (fenster ? ""
                : spalten.Modus == TModus::Boden
                    ? "; f\xFCr Punkte an den W\xE4nden Flaeche, Licht_rechts_cm, Licht_tief_cm und Licht_hoch_cm"
                    : "; f\xFCr Punkte an den W\xE4nden und auf dem Boden Flaeche, Licht_rechts_cm, Licht_tief_cm und "
                      "Licht_hoch_cm") +
               ")." +
               (fremdeSpalte ? std::string(" Die Spalte ") + spalten.Fremd + " geh\xF6rt zum " +
                                   (fenster ? "Bodenmodus (--projektion b)." : "Fenstermodus (--projektion f).")
                             : "");
    if (!fenster && spalten.Flaeche.Da())
        for (const TSpalte* licht : {&spalten.LichtRechts, &spalten.LichtTief, &spalten.LichtHoch})
            if (!licht->Da())
                return std::string("die Spalte ") + licht->Name + " fehlt in der Kopfzeile " + Zitat(zeile) +
                       ": zur Spalte Flaeche geh\xF6ren Licht_rechts_cm, Licht_tief_cm und Licht_hoch_cm, wie in der "
                       "Tabelle.";
    return "";
}

// The header line zeile with its fields into spalten: "" or the reason.
std::string LiesKopf(const std::string& zeile, const std::vector<std::string>& felder, TSpalten& spalten) {
    // This comes first because a header split by commas or tabs is one single field, and would
    // otherwise be reported as lacking Datum.
    if (std::string grund = Trennzeichengrund(zeile, "die Kopfzeile"); !grund.empty()) return grund;
    bool fremdeSpalte = false;
    // Columns may stand in any order and unknown ones are passed over. Names have to match
    // exactly, and a second column of the same name is refused, since it would be unclear which
    // one counts.
    for (std::size_t i = 0; i < felder.size(); ++i) {
        for (TSpalte* spalte : spalten.Alle()) {
            if (felder[i] != spalte->Name) continue;
            if (spalte->Da()) return std::string("die Spalte ") + spalte->Name + " steht zweimal in der Kopfzeile.";
            spalte->Index = static_cast<long long>(i);
        }
        fremdeSpalte = fremdeSpalte || felder[i] == spalten.Fremd;
    }
    return FehlendeSpalte(zeile, spalten, fremdeSpalte);
}

// A measured value in centimetres into ziel (metres); "" or the reason.
std::string LiesWert(const std::string& wert, const char* spaltenname, long double& ziel) {
    long double zahl = 0.0L;
    // NaN has to be caught by isfinite, as it would pass the comparison with the bound. A value of
    // 250 ends up as 2.5 m; on refusal ziel is left alone.
    if (!WandleReal(wert, zahl) || !std::isfinite(zahl) || std::fabs(zahl) > 1e8L)
        return "der Wert " + Zitat(wert) + " in der Spalte " + spaltenname +
               " ist keine Zahl (Zentimeter mit Punkt oder Komma).";
    ziel = zahl * Zentimeter;
    return "";
}

// The two columns a row's spot on the surface is read from.
std::array<const TSpalte*, 2> Wertspalten(const TSpalten& spalten, TFlaeche flaeche) {
    // Own columns win for the own surface. Without them the floor, measured by Tief and Rechts, is
    // read from Licht_tief_cm and Licht_rechts_cm, the same order as Abstand_cm and Rechts_cm, so
    // Wert1 and Wert2 keep their meaning.
    if (flaeche == spalten.EigeneFlaeche && spalten.Eigen[0].Da()) return {&spalten.Eigen[0], &spalten.Eigen[1]};
    const TFlaechenart& art = Flaechenart(flaeche);
    return {&spalten.Licht(art.Mass[0]), &spalten.Licht(art.Mass[1])};
}

// The surface a row names (floor and mirror mode: its Flaeche; empty or "-" is the mode's own
// surface): "" or the reason.
std::string LiesFlaeche(const std::string& wort, const TSpalten& spalten, TFlaeche& flaeche) {
    flaeche = spalten.EigeneFlaeche;
    if (spalten.Modus == TModus::Fenster || wort.empty() || wort == "-") return "";
    if (FlaecheAusWort(wort, flaeche) && MessbarImModus(flaeche, spalten.Modus)) return "";
    // FlaecheAusWort has already written the surface when MessbarImModus refuses it, as for Decke
    // in floor mode. LiesZeile chooses the value columns before it looks at the reason, so it must
    // get a surface of this mode.
    flaeche = spalten.EigeneFlaeche;
    return "die Fl\xE4" "che " + Zitat(wort) + " gibt es f\xFC" "r eine Messung nicht: in der Spalte Flaeche stehen " +
           (spalten.Modus == TModus::Boden ? "Boden, Wand_links, Wand_rechts oder Rueckwand"
                                           : "im Spiegelmodus Decke, Wand_links, Wand_rechts, Rueckwand, Fensterwand oder Boden") +
           ", wie in der Tabelle.";
}

// A row below the header into b: "" with gemessen when it is a measurement, "" without when it
// holds none (no values: a cloudy day), else the reason.
std::string LiesZeile(const std::string& zeile, const std::vector<std::string>& felder, const TSpalten& spalten,
                      bool& gemessen, TBeobachtung& b) {
    // A column the header lacks and a row shorter than the header both read as an empty field,
    // never as an index out of range.
    const auto feld = [&](const TSpalte& s) {
        return s.Da() && static_cast<std::size_t>(s.Index) < felder.size() ? felder[static_cast<std::size_t>(s.Index)]
                                                                            : std::string();
    };
    gemessen = false;
    const std::string datum = feld(spalten.Datum), uhrzeit = feld(spalten.Uhrzeit);
    const std::string flaechengrund = LiesFlaeche(feld(spalten.Flaeche), spalten, b.Flaeche);
    const std::array<const TSpalte*, 2> quelle = Wertspalten(spalten, b.Flaeche);
    const std::string wert1 = feld(*quelle[0]), wert2 = feld(*quelle[1]);
    // A time alone does not make a row, but an unknown surface word does, so that a misspelling is
    // reported and not skipped.
    if (datum.empty() && wert1.empty() && wert2.empty() && flaechengrund.empty()) return "";
    // A line without semicolons sits whole in its first field; asked before the date, this names
    // the separator instead of complaining about the date.
    if (std::string grund = Trennzeichengrund(zeile, "die Zeile"); !grund.empty() && felder.size() == 1) return grund;
    if (!flaechengrund.empty()) return flaechengrund;
    if (datum.empty()) return "die Messung hat kein Datum.";
    // Date and time are checked before the empty lengths, so a typing error in them is reported
    // even for a day without a measurement.
    if (std::string grund = LiesDatum(datum, b.Datum); !grund.empty()) return grund;
    if (!uhrzeit.empty()) {
        if (std::string grund = LiesUhrzeit(uhrzeit, b.Uhrzeit); !grund.empty()) return grund;
        b.MitUhrzeit = true;
    }
    if (wert1.empty() || wert2.empty()) return "";   // not measured: a cloudy day
    // Each value travels with the column it came from, so that the reason names the column the
    // person has to correct.
    for (const auto& [spalte, wert, ziel] :
         {std::tuple{quelle[0], wert1, &b.Wert1}, std::tuple{quelle[1], wert2, &b.Wert2}})
        if (std::string grund = LiesWert(wert, spalte->Name, *ziel); !grund.empty()) return grund;
    gemessen = true;
    return "";
}

}  // namespace

// LiesZeile sets a surface on each row it reads; Keine is left for observations that carry none,
// and these lie on the mode's own surface.
TFlaeche FlaecheDer(const TBeobachtung& beobachtung, TModus modus) {
    if (beobachtung.Flaeche != TFlaeche::Keine) return beobachtung.Flaeche;
    return EigeneFlaeche(modus);
}

// Converting before shortening lets the cut count characters of one byte, and gives the name the
// same Latin-1 encoding as the texts around it.
std::string Dateiname(const std::string& datei) { return "\"" + Gekuerzt(Latin1AusUtf8(datei), 80) + "\""; }

bool BeobachtungenAusText(const std::string& text, const std::string& name, TModus modus,
                          std::vector<TBeobachtung>& beobachtungen, std::string& meldung) {
    const std::string datei = "Die Messdatei " + Dateiname(name);
    std::string_view rest(text);
    // A UTF-8 byte order mark would otherwise stick to the first column's name, and LiesKopf would
    // not recognise it.
    if (rest.substr(0, 3) == "\xEF\xBB\xBF") rest.remove_prefix(3);
    if (rest.find('\0') != std::string_view::npos) {
        meldung = datei + " enth\xE4lt ein Nullbyte und ist keine Textdatei.";
        return false;
    }
    TSpalten spalten = SpaltenDesModus(modus);
    bool kopf = false;
    // Rows are collected here and handed over at the end, so a failure in any line leaves the
    // caller's list as it was.
    std::vector<TBeobachtung> gelesen;
    // The number goes up for blank lines too, so it matches the line an editor shows.
    for (std::int32_t nummer = 1; !rest.empty(); ++nummer) {
        const std::size_t ende = std::min(rest.find('\n'), rest.size());
        std::string zeile(rest.substr(0, ende));
        // The last line may lack its newline: for "ab" ende is 2, and removing ende + 1 characters
        // would go past the end of the view.
        rest.remove_prefix(std::min(ende + 1, rest.size()));
        if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
        zeile = Latin1AusUtf8(zeile);
        if (Leer(zeile)) continue;
        const std::string ort = datei + ", Zeile " + std::to_string(nummer) + ": ";
        const std::vector<std::string> felder = Felder(zeile);
        std::string grund;
        bool gemessen = false;
        TBeobachtung b;
        b.Zeile = nummer;
        if (!kopf) {
            grund = LiesKopf(zeile, felder, spalten);
            kopf = grund.empty();
        } else if ((grund = LiesZeile(zeile, felder, spalten, gemessen, b)).empty() && gemessen &&
                   gelesen.size() == HoechstensBeobachtungen) {
            // Only measured rows count towards the limit. The row that would exceed it is refused
            // with its line number, and nothing is cut off silently.
            grund = "mehr als " + std::to_string(HoechstensBeobachtungen) +
                    " Messungen; eingemessen wird mit h\xF6" "chstens so vielen. Eine Auswahl (etwa jede zweite oder "
                    "nur die Wochen mit Sonne) gen\xFCgt.";
        }
        if (!grund.empty()) {
            meldung = ort + grund;
            return false;
        }
        if (gemessen) gelesen.push_back(b);
    }
    // Only a text without any line to read gets here. A header with no rows below it is accepted
    // and gives an empty list.
    if (!kopf) {
        meldung = datei + " ist leer: es fehlt die Kopfzeile mit Datum, " + spalten.Eigen[0].Name + " und " +
                  spalten.Eigen[1].Name + ".";
        return false;
    }
    beobachtungen = std::move(gelesen);
    return true;
}

bool LiesBeobachtungen(const std::string& datei, TModus modus, std::vector<TBeobachtung>& beobachtungen,
                       std::string& meldung) {
    std::string inhalt;
    int fehler = 0;
    if (!LiesGanzeDatei(datei, inhalt, fehler, HoechstensBeobachtungsbytes)) {
        meldung = "Die Messdatei " + Dateiname(datei) + " " + Lesegrund(datei, fehler) + ".";
        return false;
    }
    return BeobachtungenAusText(inhalt, datei, modus, beobachtungen, meldung);
}

// An empty result means success or that no file was named; both can leave the list empty. It is
// cleared first, so observations from an earlier call do not survive a failed read.
std::string BeobachtungenDerAntworten(const TAntworten& antworten, TModus modus,
                                      std::vector<TBeobachtung>& beobachtungen) {
    beobachtungen.clear();
    const std::string& datei = antworten[TParam::Einmessen];
    std::string meldung;
    if (datei.empty() || LiesBeobachtungen(datei, modus, beobachtungen, meldung)) return "";
    return meldung;
}

// This overload cannot ask for mirror mode; a caller that may have a mirror has to pass a TModus.
std::string BeobachtungenDerAntworten(const TAntworten& antworten, bool aufsFenster,
                                      std::vector<TBeobachtung>& beobachtungen) {
    return BeobachtungenDerAntworten(antworten, ModusDer(aufsFenster), beobachtungen);
}

}  // namespace einmessen
