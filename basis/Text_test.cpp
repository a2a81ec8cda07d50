/*
 * Checks the Latin-1 and UTF-8 conversions on literal bytes, then the two ways of breaking lines.
 * Latin1AusUtf8 and IstUtf8MitUmlauten share one decoder, whose rules for ill-formed bytes are
 * seen here through their results. Umbruch is first held to lines written out by hand and then
 * serves as the reference for UmbruchNachMass. An error common to both breakers can therefore show
 * only in the table for Umbruch.
 */
#include "basis/Text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

using namespace basis;

namespace {

TEST(Utf8AusLatin1, UmlauteWerdenZweiBytes) {
    // The literals are split before the "e" because a hex escape takes in every hex digit that
    // follows. The byte F6 becomes C3 B6: C0 with its top two bits (3), then 80 with its low six
    // (36).
    EXPECT_EQ(Utf8AusLatin1("Gr\xF6\xDF" "e 52\xB0"), "Gr\xC3\xB6\xC3\x9F" "e 52\xC2\xB0");
    EXPECT_EQ(Utf8AusLatin1("\xFF"), "\xC3\xBF");
    EXPECT_EQ(Utf8AusLatin1("ASCII bleibt"), "ASCII bleibt");
}

TEST(Latin1AusUtf8, ZeichenFuerZeichen) {
    struct Fall { const char* was; std::string utf8, latin1; };
    // The ill-formed rows stay as they are because the decoder refuses the first byte, copies it
    // and tries again at the next. E0 80 AF would decode to 2F, which needs one byte only, ED A0
    // 80 to the surrogate D800, and F4 90 80 80 to 110000, just past the end of Unicode.
    const Fall faelle[] = {
        {"umlauts", "Gr\xC3\xB6\xC3\x9F" "e", "Gr\xF6\xDF" "e"},
        {"degree sign", "52\xC2\xB0", "52\xB0"},
        {"Latin-1 already", "Gr\xF6\xDF" "e", "Gr\xF6\xDF" "e"},
        {"euro sign beyond Latin-1", "\xE2\x82\xAC", "?"},
        {"four-byte character", "\xF0\x9F\x98\x80", "?"},
        {"overlong slash", "\xC0\xAF", "\xC0\xAF"},
        {"overlong three bytes", "\xE0\x80\xAF", "\xE0\x80\xAF"},
        {"surrogate", "\xED\xA0\x80", "\xED\xA0\x80"},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", "\xF4\x90\x80\x80"},
        {"cut short", "a\xC3", "a\xC3"},
        {"lone continuation byte", "\x80x", "\x80x"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        EXPECT_EQ(Latin1AusUtf8(f.utf8), f.latin1);
    }
}

TEST(IstUtf8MitUmlauten, NurWohlgeformteTexteMitUmlauten) {
    EXPECT_TRUE(IstUtf8MitUmlauten("Gr\xC3\xB6\xC3\x9F" "e"));
    // The mark decodes to U+FEFF, a character beyond ASCII, so it alone makes a text of plain
    // ASCII count as UTF-8.
    EXPECT_TRUE(IstUtf8MitUmlauten("\xEF\xBB\xBFText"));   // byte-order mark
    EXPECT_FALSE(IstUtf8MitUmlauten("nur ASCII"));
    EXPECT_FALSE(IstUtf8MitUmlauten("Gr\xF6\xDF" "e"));    // Latin-1
    // One ill-formed byte anywhere outweighs the good sequence before it.
    EXPECT_FALSE(IstUtf8MitUmlauten("\xC3\xB6 und \xC0\xAF"));
    EXPECT_FALSE(IstUtf8MitUmlauten("\xED\xA0\x80"));
    EXPECT_FALSE(IstUtf8MitUmlauten(""));
}

}  // namespace

namespace {

TEST(Umbruch, WortFuerWortInDieBreite) {
    // Lines of at most 10 characters, counted here.
    const auto zehn = [](const std::string& zeile) { return zeile.size() <= 10; };
    struct Fall { const char* was; std::string text; std::vector<std::string> zeilen; };
    // "eins zwei" has 9 characters and "eins zwei drei" 14, so the break comes before "drei". The
    // long word has 16 and is taken without asking the predicate, since its line is still empty.
    const Fall faelle[] = {
        {"nothing", "", {}},
        {"one line", "kurz", {"kurz"}},
        {"exactly full", "1234 67890", {"1234 67890"}},
        {"broken before the word that does not fit", "eins zwei drei vier", {"eins zwei", "drei vier"}},
        {"a word wider than a line stands alone", "a Donaudampfschiff b", {"a", "Donaudampfschiff", "b"}},
        {"paragraphs", "Warum\nTaste v: jetzt", {"Warum", "Taste v:", "jetzt"}},
        {"an empty paragraph gives no line", "a\n\nb\n", {"a", "b"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        EXPECT_EQ(basis::Umbruch(f.text, zehn), f.zeilen);
    }
}

TEST(UmbruchNachMass, DieselbenZeilenWieUmbruch) {
    // Widths in units of a proportional font with kerning: each character its own advance, less
    // a little for some pairs of neighbours (as "AV" or "r." have it), so that a line is not the
    // sum of its words. The lines compared with the plain Umbruch, which measures every line it
    // tries, for texts of words, double, leading and trailing blanks, long words and paragraphs,
    // at many widths.
    const auto mass = [](const std::string& z) {
        // The smallest advance, 0.22, is more than the 0.07 a pair takes off, so the width grows
        // with every character, as UmbruchNachMass requires. The pair of blank and 'A' spans two
        // words: "A A" measures 1.33 where its parts add up to 1.40. At a limit of 1.35 the guess
        // stops after the first word and the measured line must bring in the second.
        long double b = 0.0L;
        for (std::size_t i = 0; i < z.size(); ++i) {
            const unsigned char c = static_cast<unsigned char>(z[i]);
            b += c == ' ' ? 0.28L : c == 'i' || c == 'l' || c == '.' ? 0.22L : c == 'm' || c == 'W' ? 0.83L : 0.56L;
            if (i > 0 && ((z[i - 1] == 'A' && c == 'V') || (z[i - 1] == 'r' && c == '.') || (z[i - 1] == ' ' && c == 'A')))
                b -= 0.07L;
        }
        return b;
    };
    std::vector<std::string> texte = {
        "",
        " ",
        "  ",
        "a",
        "AV AV AV r. r. A A",
        "Pr\xFC" "fen: der Balken muss genau 10 cm lang sein. Sonst mit \xBBTats\xE4" "chliche Gr\xF6\xDF" "e\xAB (100 %) neu",
        "  zwei  Blanks  zwischen   den Worten ",
        "ein Donaudampfschifffahrtsgesellschaftskapit\xE4n steht allein",
        "Absatz eins\n\nAbsatz drei mit mehr Worten als eine Zeile fasst\n",
        " \n  \na b c d e f g h i j k l m n o p q r s t u v w x y z",
    };
    // And texts of random words (a fixed seed): lengths 0 to 14, blanks single and double.
    std::uint32_t zufall = 12345u;
    // The product wraps at 32 bits, which unsigned arithmetic defines, so each run and platform
    // gets the same texts. The low 8 bits are dropped because they repeat after short periods in
    // such a generator. n must not be 0.
    const auto naechste = [&zufall](std::uint32_t n) {
        zufall = zufall * 1664525u + 1013904223u;
        return (zufall >> 8) % n;
    };
    for (int t = 0; t < 200; ++t) {
        std::string text;
        for (std::uint32_t w = 0, n = naechste(40); w < n; ++w) {
            // A length of 0 adds no letter, so the separators on both sides meet and give empty
            // words or paragraphs.
            for (std::uint32_t c = 0, l = naechste(15); c < l; ++c) text += "aimWAVr."[naechste(8)];
            // The line break is drawn only where the double blank was not. Each word is followed
            // by a separator, so a text that is not empty ends in a blank or a line break.
            text += naechste(9) == 0 ? "  " : naechste(25) == 0 ? "\n" : " ";
        }
        texte.push_back(text);
    }
    int verglichen = 0;
    for (const std::string& text : texte)
        for (long double grenze = 0.0L; grenze <= 40.0L; grenze += 0.71L) {
            const auto passt = [&](const std::string& z) { return mass(z) <= grenze; };
            const std::vector<std::string> plain = basis::Umbruch(text, passt);
            // ASSERT ends the test at the first difference, so a single fault does not print
            // thousands of texts.
            ASSERT_EQ(basis::UmbruchNachMass(text, mass, grenze), plain)
                << "text \"" << text << "\", width " << static_cast<double>(grenze);
            ++verglichen;
        }
    // Guards against loops that compare next to nothing: 210 texts at 57 widths make 11970
    // comparisons.
    EXPECT_GT(verglichen, 10000);
}

}  // namespace
