#pragma once
// The table tool's parts that need Qt's settings class and its PDF writer, for the programs that
// link them (analemma-tabelle-qt, the fuzz targets of the table and its outputs).

namespace planer {

// Sets QtTeile's plan-file, remembered-arrangement and template procedures (Tabelle.h) to the real
// ones. The picture's procedure needs the window framework besides: analemma-tabelle-qt sets it.
void SetzePlanUndVorlage();

}  // namespace planer
