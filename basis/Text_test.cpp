#include "basis/Text.h"

#include <gtest/gtest.h>

#include <string>

using namespace basis;

namespace {

TEST(Utf8AusLatin1, UmlauteWerdenZweiBytes) {
    EXPECT_EQ(Utf8AusLatin1("Gr\xF6\xDF" "e 52\xB0"), "Gr\xC3\xB6\xC3\x9F" "e 52\xC2\xB0");
    EXPECT_EQ(Utf8AusLatin1("\xFF"), "\xC3\xBF");
    EXPECT_EQ(Utf8AusLatin1("ASCII bleibt"), "ASCII bleibt");
}

TEST(Latin1AusUtf8, ZeichenFuerZeichen) {
    struct Fall { const char* was; std::string utf8, latin1; };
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
    EXPECT_TRUE(IstUtf8MitUmlauten("\xEF\xBB\xBFText"));   // byte-order mark
    EXPECT_FALSE(IstUtf8MitUmlauten("nur ASCII"));
    EXPECT_FALSE(IstUtf8MitUmlauten("Gr\xF6\xDF" "e"));    // Latin-1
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

}  // namespace
