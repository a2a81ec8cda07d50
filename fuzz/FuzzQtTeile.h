#pragma once
// For the table tool's targets: the plan files and the template as analemma-tabelle-qt has them,
// the picture not (drawing is another target's matter, and it would take a screen's worth of
// time per input).

namespace fuzz {

// Sets QtTeile's plan, remembered-arrangement and template procedures to the real ones.
void SetzePlanUndVorlage();

}  // namespace fuzz
