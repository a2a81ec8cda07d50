// analemma-handbuch: makes a manual page from a program's --hilfe text and a page template, so
// that the page lists every option exactly as the help does and the two cannot drift apart.
//   analemma-handbuch PROGRAMM VORLAGE DATUM AUSGABE
// PROGRAMM is "analemma" or "analemma-tabelle". VORLAGE is a roff page (UTF-8) whose lines
// @AUFRUF@, @BESCHREIBUNG@ and @LISTEN@ receive the help's usage line, its paragraphs and its
// lists (options, keys) as sections; @VERSION@ and @DATUM@ anywhere become the version and DATUM.
// The page written is plain ASCII: every character beyond it becomes a groff escape \[uXXXX].
// Exit status 0, or 1 with a message on standard error.

#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "basis/Datei.h"
#include "basis/Text.h"
#include "basis/Version.h"
#include "room/Optionen.h"

namespace {

using namespace basis;

// A character beyond ASCII as the groff escape of its code point.
std::string Unicode(unsigned char z) {
    char code[16];
    std::snprintf(code, sizeof code, "\\[u%04X]", z);
    return code;
}

// Latin-1 text as roff text: backslashes escaped, characters beyond ASCII as \[uXXXX], and in
// every word that begins with '-' (an option) each '-' as the minus \- that copies as '-'.
std::string Roff(const std::string& latin1) {
    std::string aus;
    bool wortanfang = true, option = false;
    for (const char c : latin1) {
        const auto z = static_cast<unsigned char>(c);
        if (wortanfang) option = c == '-';
        wortanfang = c == ' ' || c == '(' || c == '\t';
        if (c == '\\') aus += "\\e";
        else if (c == '-' && option) aus += "\\-";
        else if (z >= 0x80) aus += Unicode(z);
        else aus += c;
    }
    // A line that begins with a control character would be read as a request.
    if (!aus.empty() && (aus[0] == '.' || aus[0] == '\'')) aus = "\\&" + aus;
    return aus;
}

// The head of a list entry: options bold and their values italic ("--tage N"), a key or a
// plain head bold as a whole ("Strg-C", "beliebige Taste").
std::string Kopf(const std::string& kopf) {
    if (kopf.empty() || kopf[0] != '-') return "\\fB" + Roff(kopf) + "\\fR";
    std::string aus;
    std::istringstream woerter(kopf);
    std::string wort;
    while (woerter >> wort) {
        if (!aus.empty()) aus += ' ';
        std::string ende;
        if (wort.back() == ',') ende = ",", wort.pop_back();
        aus += (wort[0] == '-' ? "\\fB" : "\\fI") + Roff(wort) + "\\fR" + ende;
    }
    return aus;
}

std::vector<std::string> Zeilen(const std::string& text) {
    std::vector<std::string> zeilen;
    std::istringstream ein(text);
    std::string zeile;
    while (std::getline(ein, zeile)) zeilen.push_back(zeile);
    return zeilen;
}

bool Beginnt(const std::string& text, const std::string& anfang) { return text.rfind(anfang, 0) == 0; }

// The help in roff: usage line, description paragraphs, list sections.
struct THilfe {
    std::string Aufruf, Beschreibung, Listen;
};

bool Zerlege(const std::string& hilfe, THilfe& teile, std::string& fehler) {
    const std::vector<std::string> zeilen = Zeilen(hilfe);
    if (zeilen.empty() || !Beginnt(zeilen[0], "Aufruf: ")) {
        fehler = "die Hilfe beginnt nicht mit \"Aufruf: \"";
        return false;
    }
    const std::string aufruf = zeilen[0].substr(8);
    const std::size_t leer = aufruf.find(' ');
    teile.Aufruf = "\\fB" + Roff(aufruf.substr(0, leer)) + "\\fR" +
                   (leer == std::string::npos ? "" : " " + Roff(aufruf.substr(leer + 1))) + "\n";
    // Paragraphs, separated by empty lines.
    std::vector<std::vector<std::string>> absaetze(1);
    for (std::size_t i = 1; i < zeilen.size(); ++i) {
        if (zeilen[i].empty()) absaetze.emplace_back();
        else absaetze.back().push_back(zeilen[i]);
    }
    for (const auto& absatz : absaetze) {
        if (absatz.empty()) continue;
        const bool liste = absatz.size() > 1 && absatz[0].back() == ':' && Beginnt(absatz[1], "  ");
        if (!liste) {
            std::string text;
            for (const std::string& z : absatz) text += (text.empty() ? "" : " ") + z;
            teile.Beschreibung += ".PP\n" + Roff(text) + "\n";
            continue;
        }
        // "Optionen (alle frei; ...):" is the section OPTIONEN with the rest as its first paragraph.
        const std::string kopf = absatz[0].substr(0, absatz[0].size() - 1);
        const std::size_t ende = kopf.find(' ');
        std::string name = kopf.substr(0, ende);
        for (char& c : name) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
        teile.Listen += ".SH " + Roff(name) + "\n";
        if (ende != std::string::npos) teile.Listen += Roff(kopf.substr(ende + 1)) + "\n";
        std::string text;
        auto schliesse = [&] {
            if (!text.empty()) teile.Listen += Roff(text) + "\n";
            text.clear();
        };
        for (std::size_t i = 1; i < absatz.size(); ++i) {
            const std::string& z = absatz[i];
            if (Beginnt(z, "      ")) {
                text += (text.empty() ? "" : " ") + z.substr(6);
            } else if (Beginnt(z, "  ") && z[2] != ' ') {
                schliesse();
                teile.Listen += ".TP\n" + Kopf(z.substr(2)) + "\n";
            } else {
                fehler = "unerwartete Zeile in der Liste: \"" + z + "\"";
                return false;
            }
        }
        schliesse();
    }
    return true;
}

std::string Ersetze(std::string text, const std::string& was, const std::string& womit) {
    for (std::size_t i = 0; (i = text.find(was, i)) != std::string::npos; i += womit.size()) text.replace(i, was.size(), womit);
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fputs("Aufruf: analemma-handbuch PROGRAMM VORLAGE DATUM AUSGABE\n", stderr);
        return 1;
    }
    const std::string programm = argv[1];
    auto scheitere = [&](const std::string& grund) {
        std::fprintf(stderr, "analemma-handbuch: %s\n", Utf8AusLatin1(grund).c_str());
        return 1;
    };
    std::string hilfe;
    if (programm == "analemma") hilfe = raum::PlanerHilfetext();
    else if (programm == "analemma-tabelle") hilfe = raum::Hilfetext();
    else return scheitere("unbekanntes Programm \"" + programm + "\"");

    std::ifstream datei(argv[2], std::ios::binary);
    if (!datei) return scheitere(std::string("die Vorlage \"") + argv[2] + "\" kann nicht gelesen werden");
    const std::string vorlage = Latin1AusUtf8(std::string(std::istreambuf_iterator<char>(datei), {}));

    THilfe teile;
    std::string fehler;
    if (!Zerlege(hilfe, teile, fehler)) return scheitere(fehler);
    std::string seite;
    for (const std::string& zeile : Zeilen(vorlage)) {
        if (zeile == "@AUFRUF@") seite += teile.Aufruf;
        else if (zeile == "@BESCHREIBUNG@") seite += teile.Beschreibung;
        else if (zeile == "@LISTEN@") seite += teile.Listen;
        else {
            // The template's own text is roff already: only its characters beyond ASCII change.
            std::string roh;
            for (const char c : zeile) {
                const auto z = static_cast<unsigned char>(c);
                roh += z >= 0x80 ? Unicode(z) : std::string(1, c);
            }
            seite += Ersetze(Ersetze(roh, "@VERSION@", Programmversion()), "@DATUM@", argv[3]) + "\n";
        }
    }
    int grund = 0;
    if (!SchreibeGanzeDatei(argv[4], seite, grund))
        return scheitere(std::string("die Seite \"") + argv[4] + "\" kann nicht geschrieben werden: " + Fehlergrund(grund));
    return 0;
}
