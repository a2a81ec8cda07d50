#pragma once
// Conversion between the program's Latin-1 texts and the UTF-8 of terminals, command lines and
// text files. One decoder serves every boundary: a UTF-8 sequence counts only in its shortest
// form, without surrogates (U+D800 ... U+DFFF) and up to U+10FFFF.

#include <functional>
#include <string>
#include <vector>

namespace basis {

// Latin-1 text as UTF-8: every byte from 0x80 on becomes its two-byte sequence.
std::string Utf8AusLatin1(const std::string& latin1);

// UTF-8 text as Latin-1, one character at a time: a well-formed sequence becomes its character,
// or '?' beyond U+00FF; a byte that does not begin a well-formed sequence is taken as the Latin-1
// character it already is. So "Gr\xC3\xB6\xC3\x9F" and the Latin-1 "Gr\xF6\xDF" both give the
// Latin-1 text, and "\xE2\x82\xAC" (the euro sign) gives "?".
std::string Latin1AusUtf8(const std::string& utf8);

// Whether bytes are well-formed UTF-8 from end to end and hold at least one character beyond
// ASCII: a text file is read as UTF-8 then, and as Latin-1 otherwise.
bool IstUtf8MitUmlauten(const std::string& bytes);

// A text as a message quotes it: at most zeichen characters (then "..." behind them), and every
// control character (below 32, and 127) as '?', so that a value of a million digits or one with a
// NUL or an escape sequence neither floods a terminal nor cuts the message. Latin-1.
std::string Gekuerzt(const std::string& text, std::size_t zeichen);

// A file name (bytes as typed, UTF-8 or not) as a message names it: in quotation marks ("), Latin-1, cut
// like Gekuerzt to 80 characters.
std::string Namenszitat(const std::string& name);

// The lines of a text broken between words, as many words on each as passt(line) allows: one
// paragraph after the other, a paragraph ending at a '\n' (an empty one gives no line), its words
// separated by blanks. A word that fits no line stands on a line of its own.
std::vector<std::string> Umbruch(const std::string& text, const std::function<bool(const std::string&)>& passt);

// The same lines as Umbruch(text, passt) with passt(line) = mass(line) <= grenze, for a width mass
// that grows with every word added to a line (a line that does not fit does not fit with one more
// word), at a fraction of the measuring: mass is asked for each word once, and for a line only
// near its break, where the words' widths (with mass(" ") for each gap) put it. A measure whose
// cost grows with the text's length (a font's shaping) is asked for some two full lines a line
// instead of every line tried.
std::vector<std::string> UmbruchNachMass(const std::string& text, const std::function<long double(const std::string&)>& mass,
                                         long double grenze);

}  // namespace basis
