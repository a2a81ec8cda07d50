#pragma once
// The template's pages drawn onto any Qt painter. SchreibeVorlage (Vorlage.h) draws them onto its
// PDF writer; the yardstick of ./bench.sh vorlage draws them onto a device that records what is
// drawn, to write the same content again without any of this program's logic. The one header of
// outputs/ that names Qt's types.

#include <QPaintDevice>
#include <QPainter>

#include <cstdint>
#include <functional>
#include <vector>

#include "outputs/Zeichnung.h"
#include "room/Messtag.h"

namespace ausgaben {

using raum::TMesstag;
using raum::TSzene;

// Draws every page of the template of the series tage of the scene (as SchreibeVorlage describes
// them) onto maler, which is begun on a device of A4 pages at 1200 dots per inch, its coordinates
// the device's units from the page's top left corner.
//   messgeraet   the device whose metrics the fonts are measured in: the PDF writer
//   zeichnungen  the drawings VorlagePruefen handed over for the same series and hole
//   seiten       receives the number of pages before the first is drawn
//   vorher       called once seiten is known, before anything is drawn
//   neueSeite    called between two pages: it turns the device to a new page
void ZeichneVorlagenseiten(QPainter& maler, QPaintDevice& messgeraet, const TSzene& szene, const std::vector<TMesstag>& tage,
                           long double loch, const std::vector<TZeichnung>& zeichnungen, std::int32_t& seiten,
                           const std::function<void()>& vorher, const std::function<void()>& neueSeite);

}  // namespace ausgaben
