#pragma once
// Pictures: a rectangle of the main window saved as a BMP file, and a BMP file drawn into the
// window. Both work on the window's backing image, that is on exactly what is shown.

#include <cstdint>
#include <string>

namespace grafik {

// Saves columns x1 ... x2 and rows y1 ... y2 of the window (bounds included, parts outside the
// window black) as the BMP file name: 24 bits per pixel, or 1 bit per pixel when Farbmodus is
// false. A name ending in ".png" (in any case) is written as PNG instead, with the same pixels. The monochrome reduction is a threshold on brightness: a pixel becomes white when
// 299 R + 587 G + 114 B >= 128 000 (Rec. 601 luma of at least 128 of 255), black otherwise.
// The picture is written to a temporary file beside name and renamed to name only when it has
// been written completely, so an existing file is replaced whole or left as it was.
// Throws std::runtime_error (German, with the reason) when the file cannot be written (no
// permission, no space, a directory of that name, an empty rectangle).
void SpeichereBild(const std::string& name, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);

// The same, but an existing file of that name is never replaced: false when the name is taken
// (at the moment the file would be put in place), true when the picture was written.
bool SpeichereNeuesBild(const std::string& name, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);

// Draws the BMP file name unscaled with its top left corner at (x, y), or centred at
// ((MaxX - width) div 2, (MaxY - height) div 2) when name is character for character equal to
// Bilddatei (div truncating toward zero: a larger picture is cut on both sides). Pixels outside
// the window are clipped. Reads 1, 4, 8, 16, 24 and 32-bit files, RLE4 and RLE8, OS/2 and
// version 4 and 5 headers, top-down files; 16-bit channels are scaled to the full 0 ... 255.
// A file that does not exist or cannot be opened draws nothing. Throws std::runtime_error
// (German, with the reason) for a file that is no readable BMP: another format, a damaged
// header, pixel data cut short, more than 67 108 864 pixels, or a file larger than such a
// picture can be (257 MiB; it is not read into memory).
void LadeBild(const std::string& name, std::int32_t x, std::int32_t y);

}  // namespace grafik
