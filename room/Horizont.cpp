#include "room/Horizont.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <string_view>
#include <sys/stat.h>
#include <vector>

#include "basis/Datei.h"
#include "basis/Numerik.h"
#include "basis/Text.h"
#include "basis/Zahlen.h"
#include "room/Format.h"

namespace raum {

using namespace basis;

namespace {

// A point as the file gives it, in degrees, with its line.
struct TRohpunkt {
    long double Azimut = 0.0L, Hoehe = 0.0L;
    std::size_t Zeile = 0;
};

std::string_view Gestutzt(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
    return text;
}

bool Buchstabe(char c) {
    const unsigned char b = static_cast<unsigned char>(c);
    return (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || b >= 0x80;
}

std::string Zitat(std::string_view zeile) { return "\"" + Gekuerzt(Latin1AusUtf8(std::string(zeile)), 40) + "\""; }

// Why the file could not be read, as words after its name.
std::string Lesegrund(const std::string& datei, int fehler) {
    struct stat info {};
    if (fehler == EINVAL && ::stat(datei.c_str(), &info) == 0) {
        if (S_ISFIFO(info.st_mode)) return "ist eine FIFO (benannte Pipe), keine Horizontdatei";
        return "ist ein Ger\xE4t, keine Horizontdatei";
    }
    switch (fehler) {
        case ENOENT: return "gibt es nicht";
        case EISDIR: return "ist ein Ordner, keine Horizontdatei";
        case ELOOP: return "ist eine Schleife symbolischer Verkn\xFCpfungen";
        case EACCES:
        case EPERM: return "darf nicht gelesen werden (keine Leseberechtigung)";
        case EFBIG: return "ist gr\xF6\xDF" "er als 1 MB und damit keine Horizontdatei";
        default: return "kann nicht gelesen werden: " + Fehlergrund(fehler, TVorgang::Lesen);
    }
}

}  // namespace

namespace {

// The fields of a line split at ';', blanks around each removed; empty ones behind the second (a
// spreadsheet's export) do not count.
std::vector<std::string_view> Felder(std::string_view zeile) {
    std::vector<std::string_view> felder;
    for (std::size_t a = 0;;) {
        const std::size_t b = zeile.find(';', a);
        felder.push_back(Gestutzt(zeile.substr(a, b == std::string_view::npos ? std::string_view::npos : b - a)));
        if (b == std::string_view::npos) break;
        a = b + 1;
    }
    while (felder.size() > 2 && felder.back().empty()) felder.pop_back();
    return felder;
}

// The point of one line's fields into p; false with the reason (ort names the file and the line).
bool Punkt(std::string_view zeile, const std::vector<std::string_view>& felder, const std::string& ort, TRohpunkt& p,
           std::string& meldung) {
    if (felder.size() != 2 || !WandleReal(std::string(felder[0]), p.Azimut) || !WandleReal(std::string(felder[1]), p.Hoehe)) {
        meldung = ort + Zitat(zeile) +
                  " ist keine Zeile Azimut;Hoehe (zwei Zahlen in Grad mit einem Semikolon dazwischen, etwa -45;12,5).";
        return false;
    }
    if (!(p.Azimut >= -180.0L && p.Azimut <= 180.0L)) {
        meldung = ort + "der Azimut " + Zitat(felder[0]) +
                  " liegt nicht zwischen -180 und 180 Grad (von S\xFC" "den, nach Westen positiv, wie die Spalte "
                  "Azimut der Tabelle).";
        return false;
    }
    if (!(p.Hoehe >= TiefsteHorizonthoehe && p.Hoehe <= HoechsteHorizonthoehe)) {
        meldung = ort + "die H\xF6he " + Zitat(felder[1]) + " liegt nicht zwischen " + Zahltext(TiefsteHorizonthoehe) +
                  " und " + Zahltext(HoechsteHorizonthoehe) + " Grad.";
        return false;
    }
    return true;
}

// The points of the text's lines, in their order: comment lines (#), empty lines and a header line
// before the first point are skipped. False with the reason of the first line that is none.
bool Punkte(const std::string& text, const std::string& name, std::vector<TRohpunkt>& punkte, std::string& meldung) {
    std::size_t nummer = 0;
    for (std::size_t anfang = 0; anfang < text.size();) {
        const std::size_t ende = std::min(text.find('\n', anfang), text.size());
        std::string_view zeile(text.data() + anfang, ende - anfang);
        anfang = ende + 1;
        ++nummer;
        if (zeile.find('\0') != std::string_view::npos) {
            meldung = name + " enth\xE4lt ein Nullbyte (Zeile " + std::to_string(nummer) + ") und ist keine Textdatei.";
            return false;
        }
        if (nummer == 1 && zeile.substr(0, 3) == "\xEF\xBB\xBF") zeile.remove_prefix(3);
        zeile = Gestutzt(zeile);
        if (zeile.empty() || zeile.front() == '#') continue;
        const std::vector<std::string_view> felder = Felder(zeile);
        if (punkte.empty() && felder.size() == 2 && !felder[0].empty() && !felder[1].empty() &&
            Buchstabe(felder[0].front()) && Buchstabe(felder[1].front()))
            continue;   // the header line
        TRohpunkt p;
        p.Zeile = nummer;
        if (!Punkt(zeile, felder, name + ", Zeile " + std::to_string(nummer) + ": ", p, meldung)) return false;
        punkte.push_back(p);
    }
    if (punkte.size() < 2) {
        meldung = name + (punkte.empty() ? " enth\xE4lt keinen Punkt" : " enth\xE4lt nur einen Punkt") +
                  "; ein Horizont braucht mindestens zwei Zeilen Azimut;Hoehe.";
        return false;
    }
    return true;
}

// The points' azimuths unrolled round the circle into rund (degrees): each step the shorter way,
// all steps in one direction, together at most one turn; the points then in rising azimuth (the
// order reversed where they fell). False with the reason.
bool Abgerollt(const std::string& name, std::vector<TRohpunkt>& punkte, std::vector<long double>& rund,
               std::string& meldung) {
    rund.assign(punkte.size(), 0.0L);
    rund[0] = punkte[0].Azimut;
    int richtung = 0;
    for (std::size_t i = 1; i < punkte.size(); ++i) {
        long double schritt = punkte[i].Azimut - punkte[i - 1].Azimut;
        if (schritt > 180.0L) schritt -= 360.0L;
        else if (schritt < -180.0L) schritt += 360.0L;
        const std::string ort = name + ", Zeile " + std::to_string(punkte[i].Zeile) + ": ";
        if (schritt != 0.0L) {
            const int r = schritt > 0.0L ? 1 : -1;
            if (richtung == 0) richtung = r;
            if (r != richtung) {
                meldung = ort + "der Azimut " + Zahltext(punkte[i].Azimut) + " geht gegen die Richtung der Punkte davor "
                          "zur\xFC" "ck; die Punkte stehen der Reihe nach um den Horizont, ihr Azimut steigt durchweg "
                          "oder f\xE4llt durchweg.";
                return false;
            }
        }
        rund[i] = rund[i - 1] + schritt;
        if (std::fabs(rund[i] - rund[0]) > 360.0L) {
            meldung = ort + "mit dem Azimut " + Zahltext(punkte[i].Azimut) +
                      " liefe der Horizont mehr als einmal um den Kreis.";
            return false;
        }
    }
    if (richtung < 0) {
        std::reverse(punkte.begin(), punkte.end());
        std::reverse(rund.begin(), rund.end());
    }
    return true;
}

}  // namespace

bool LiesHorizont(const std::string& text, const std::string& name, THorizont& profil, std::string& meldung) {
    std::vector<TRohpunkt> punkte;
    std::vector<long double> rund;
    if (!Punkte(text, name, punkte, meldung) || !Abgerollt(name, punkte, rund, meldung)) return false;
    // The first point in (-180, 180], the others after it.
    long double verschiebung = 0.0L;
    if (rund[0] <= -180.0L) verschiebung = 360.0L;
    else if (rund[0] > 180.0L) verschiebung = -360.0L;
    THorizont neu(punkte.size());
    for (std::size_t i = 0; i < punkte.size(); ++i) {
        neu[i].Azimut = GradZuBogen(rund[i] + verschiebung);
        neu[i].Hoehe = GradZuBogen(punkte[i].Hoehe);
    }
    profil = std::move(neu);
    return true;
}

bool LiesHorizontdatei(const std::string& datei, const std::string& name, THorizont& profil, std::string& meldung) {
    std::string inhalt;
    int fehler = 0;
    if (!LiesGanzeDatei(datei, inhalt, fehler, HoechstensHorizontbytes)) {
        meldung = name + " " + Lesegrund(datei, fehler) + ".";
        return false;
    }
    return LiesHorizont(inhalt, name, profil, meldung);
}

long double Horizonthoehe(const THorizont& profil, long double azimut) {
    if (profil.size() < 2) return 0.0L;
    // Into the turn that begins at the first point: both lie in (-pi, pi]. The turn added rounds
    // otherwise than the last point's azimuth did: within Spiel of it counts as on it.
    constexpr long double Spiel = 1e-15L;   // radians, some 2e-14 degrees
    long double x = azimut;
    if (x < profil.front().Azimut) x += ZweiPi;
    if (x > profil.back().Azimut + Spiel) return 0.0L;
    x = std::min(x, profil.back().Azimut);
    const auto vorher = [](const THorizontpunkt& p, long double a) { return p.Azimut < a; };
    const auto nachher = [](long double a, const THorizontpunkt& p) { return a < p.Azimut; };
    const auto von = std::lower_bound(profil.begin(), profil.end(), x, vorher);
    const auto bis = std::upper_bound(von, profil.end(), x, nachher);
    if (von != bis) {
        long double hoehe = von->Hoehe;
        for (auto p = von; p != bis; ++p) hoehe = std::max(hoehe, p->Hoehe);
        return hoehe;
    }
    // Between two points of different azimuths: bis is after the first point and not past the last.
    const THorizontpunkt& a = *(bis - 1);
    const THorizontpunkt& b = *bis;
    return a.Hoehe + (b.Hoehe - a.Hoehe) * ((x - a.Azimut) / (b.Azimut - a.Azimut));
}

bool UeberDerWaagrechten(const THorizont& profil) {
    return std::any_of(profil.begin(), profil.end(), [](const THorizontpunkt& p) { return p.Hoehe > 0.0L; });
}

}  // namespace raum
