#pragma once
// Pictures: a rectangle of a context's picture saved as a BMP file, and a BMP file drawn into it.
// Both work on the picture itself: for the main window's context on exactly what is shown. Each
// has a form for a context it is given and one for the current context.

#include <cstdint>
#include <string>

#include "graphics/Grafik.h"

namespace grafik {

// Largest picture read or written: 2^25 pixels (8192 x 4096), 128 MiB at 32 bits per pixel.
// Qt's image reader counts 32 bits for every pixel whatever the file's depth and refuses more
// than 128 MiB (QImageReader::allocationLimit), so a larger picture would fail inside it as if
// it were damaged.
inline constexpr std::int64_t HoechstePixelzahl = std::int64_t{1} << 25;

// Saves columns x1 ... x2 and rows y1 ... y2 of the context's picture (bounds included, parts
// outside it black) as the BMP file name: 24 bits per pixel, or 1 bit per pixel when the
// context's Farbmodus is false. A name ending in ".png" (in any case) is written as PNG instead,
// with the same pixels. The monochrome reduction is a threshold on brightness: a pixel becomes white when
// 299 R + 587 G + 114 B >= 128 000 (Rec. 601 luma of at least 128 of 255), black otherwise.
// The picture is written whole or not at all (basis::TGanzeDatei): an existing file is replaced
// whole, keeping its mode, or left as it was, and no temporary file remains, not even after a
// signal in the middle of the save.
// Throws std::runtime_error (German, with the reason) when the file cannot be written (no
// permission, no space, a directory of that name, an empty rectangle, more than HoechstePixelzahl,
// no picture: no current context).
void SpeichereBild(TZeichenkontext& kontext, const std::string& name, std::int32_t x1, std::int32_t y1, std::int32_t x2,
                   std::int32_t y2);
void SpeichereBild(const std::string& name, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);

// The same, but never replacing a file: false, and nothing written, when anything has the name
// already (decided in one step as the file is put in place, so that two programs saving into one
// folder never replace each other's pictures). Throws as SpeichereBild for every other failure.
bool SpeichereNeuesBild(TZeichenkontext& kontext, const std::string& name, std::int32_t x1, std::int32_t y1,
                        std::int32_t x2, std::int32_t y2);
bool SpeichereNeuesBild(const std::string& name, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);

// Draws the BMP file name unscaled with its top left corner at (x, y), or centred at
// ((MaxX - width) div 2, (MaxY - height) div 2) when name is character for character equal to
// the context's Bilddatei (div truncating toward zero: a larger picture is cut on both sides).
// Pixels outside the picture are clipped. Reads 1, 4, 8, 16, 24 and 32-bit files, RLE4 and RLE8, OS/2 and
// version 4 and 5 headers, top-down files; 16-bit channels are scaled to the full 0 ... 255.
// A file that does not exist, cannot be opened or is no regular file draws nothing. Throws
// std::runtime_error (German, with the reason in German) for a file that cannot be read (an
// input/output error) or is no readable BMP: another format, a damaged header, pixel data cut
// short. A picture of more than 33 554 432 pixels (2^25, 8192 x 4096: 128 MiB at 32 bits per
// pixel, the most the image reader decodes) or a file larger than such a picture can be
// (129 MiB; it is not read into memory) is refused as too large ("das Bild ist zu groß"), and a
// run-length file that claims more than 256 pixels per byte of its data plus 2^20 pixels as too
// short for its size, before anything is decoded. Without a current context the second form
// draws nothing.
void LadeBild(TZeichenkontext& kontext, const std::string& name, std::int32_t x, std::int32_t y);
void LadeBild(const std::string& name, std::int32_t x, std::int32_t y);

}  // namespace grafik
