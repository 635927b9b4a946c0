// Panes of glass laid over a scene where the screens after a battle, the forces screen, the hall of
// fame and the tutorial write their texts: smoked glass (the scene faint behind it, dark enough for
// pure red to read 4.5 : 1) under red and yellow texts, frosted glass (the scene pale behind it) under
// navy ones. Each has a hairline rim, a lit top edge and a soft shadow, so it reads as part of the
// picture. Every screen gets panes only where its own texts lie.
#pragma once

#include <vector>

#include "raster.h"
#include "text_plates.h"

namespace artgen {

// Lays the panes over `img`; what shows through them is `under` (the same size as `img`).
void PaintGlass(Image& img, const Image& under, const std::vector<Plate>& panes);
void PaintGlass(Image& img, const std::vector<Plate>& panes);

// The end of a mission won or lost: a smoked band under the red result, under the rank and the
// scores a pane of smoked glass for the yellow lines (`yellow_lines`) or frosted for the navy ones,
// a smoked pane under the red OK at the top right and a smoked strip along the foot, where the loss
// tables write their red headings.
std::vector<Plate> EndOfMissionPanes(bool yellow_lines);
// After the hall of fame only the OK is left.
std::vector<Plate> AfterHallOfFamePanes();
// An aborted mission writes only its result and OK.
std::vector<Plate> AbortedPanes();
// The forces screen's order of battle writes its headings on navy itself: only its OK.
std::vector<Plate> ForcesPanes();
// Its destroyed units: the navy title at the top left, the OK and the loss tables' foot.
std::vector<Plate> LossesPanes();
// The hall of fame: frosted glass under its navy title and the name of the table.
std::vector<Plate> HallOfFamePanes();

// The about box: smoked glass under its red second line (the maker's address, centred in 330 x 17
// from (9, 60)), across the box's width, as a setting may be as long as the line.
std::vector<Plate> AboutBoxPanes();

// A tutorial page's picture: `scene` printed pale as the page shows it (screens::PalePrint), with a
// band of smoked glass under each red text written straight on the page.
Image TutorialPage(const Image& scene, int page);

}  // namespace artgen
