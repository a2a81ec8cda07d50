#pragma once
// Text pages and the program information page: plain text files drawn line by line into the
// main window. Files are Latin-1 with CR LF or LF line ends; a file that is valid UTF-8 and holds
// non-ASCII characters is read as UTF-8 (Linux editors write that), its characters beyond
// Latin-1 becoming '?' and a leading byte-order mark dropped.

#include <cstdint>
#include <string>
#include <vector>

#include "graphics/Grafik.h"

namespace grafik {

// Whether name is not empty and names a regular file (not a directory, FIFO or device) that can
// be opened for reading. The file is opened read-only and closed again at once.
bool DateiVorhanden(const std::string& name);

// The lines of the text file name, without their line ends, as Latin-1; a last line without
// line end counts, an empty file has none. Throws std::runtime_error (German, with the reason in
// German: "Die Datei \"info.txt\" kann nicht gelesen werden: Ein-/Ausgabefehler.") when the file
// cannot be read or is no regular file.
std::vector<std::string> LiesTextzeilen(const std::string& name);

// Shows the file as a text page on the context's surface: the window white except its last
// column and row (fill colour left white without outline), then from the text cursor one empty
// line and each line of the file through SchreibeZeile in "Courier" of groesse points. Font name and size are restored
// afterwards; Zeilenhoehe and Zeichenbreite keep the page font's values. Sets
// TextseiteAngezeigt and returns at once; the next character key or mouse-button release clears
// the window. A missing file draws nothing and changes nothing.
void ZeigeTextdatei(TZeichenkontext& kontext, const std::string& name, std::int32_t groesse);
// The same on the current context; nothing without one.
void ZeigeTextdatei(const std::string& name, std::int32_t groesse);

// Shows the program information page from datei in colour Farbtabelle[farbe]: line 1 centred
// on column MaxX div 2 in schrift 16 points bold with its bottom at 2 line heights, line 2 centred
// one line below, then "(Version: " + version + ")" centred in schrift 12 points regular, every
// further line flush left at x = 0 one line lower each. A line wider than the window is broken
// between words onto as many lines as it needs, each keeping the line's indent. The text cursor ends at x = 0 one line
// below the last line drawn (0, 2 * Zeilenhoehe for an empty file). The window is not cleared.
// A missing file draws nothing and changes nothing.
void Infoseite(TZeichenkontext& kontext, const std::string& datei, const std::string& schrift,
               const std::string& version, std::int32_t farbe);
// The same on the current context; nothing without one.
void Infoseite(const std::string& datei, const std::string& schrift, const std::string& version, std::int32_t farbe);

}  // namespace grafik
