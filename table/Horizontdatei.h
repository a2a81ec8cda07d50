#pragma once
// The table tool's horizon profile: the file that --horizont or the answer Horizont of a plan file
// names, read and handed to the computing core as the arrangement's points.

#include <string>

#include "room/Anordnung.h"
#include "room/Optionen.h"

namespace tabelle {

using raum::TAnordnung;
using raum::TAntworten;
using raum::TAufruf;

// Takes the horizon of a run into the arrangement, whose answers the table's options have been
// put over and turned (the answers' Horizont from a plan file, if any):
//   --horizont DATEI replaces the answer Horizont by the file's absolute name (so that a plan
//   written from the answers names the same file), marked as given by the option;
//   the file the answer names, when there is one, is read (at most raum::HoechstensHorizontbytes,
//   a regular file: raum::LiesHorizontdatei) and its profile becomes anordnung.Horizont, its name
//   anordnung.Horizontdatei; without an answer the arrangement has no horizon.
// False, with a German message (Latin-1) that names the file, where it was named (an option or a
// plan file's line) and why it is refused: an empty name, a file that cannot be read (it does not
// exist, is a folder, a FIFO or a device, may not be read, is larger than 1 MB) or that is no
// profile (with its line). Nothing is changed then that matters, as the run ends.
bool NimmHorizont(const TAufruf& aufruf, TAntworten& antworten, TAnordnung& anordnung, std::string& meldung);

}  // namespace tabelle
