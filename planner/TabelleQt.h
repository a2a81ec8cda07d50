#pragma once
// The table tool's parts that need Qt, for the programs that link them (analemma-tabelle-qt, the
// fuzz targets): the plan files, the template and the picture.

namespace planer {

// Sets every procedure of QtTeile (Tabelle.h) to the real one.
void SetzeQtTeile();

}  // namespace planer
