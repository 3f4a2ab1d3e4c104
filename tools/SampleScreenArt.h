// The drawings of the menu frames a player sees on the screens (row frames, page buttons, list
// markers, flags and trophies, the training cells, the touch animations), so that no screen shows
// a placeholder box. The universal menu sprite (SampleMenuSprites.cpp) asks here first.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/SampleSprites.h"
#include "tools/SpriteCanvas.h"

namespace tools {

// Rectangles made of filled-rectangle modules (a module is at most 240 pixels a side), a 2-pixel
// edge round a rectangle, and a frame of a panel (fill 0: the edge alone).
void addRect(SpriteBuilder& b, std::vector<PlacedModule>& placed, int x, int y, int w, int h,
             std::uint32_t colour);
void addEdge(SpriteBuilder& b, std::vector<PlacedModule>& placed, int x, int y, int w, int h,
             std::uint32_t colour);
int panelFrame(SpriteBuilder& b, int x, int y, int w, int h, std::uint32_t fill, std::uint32_t edge);
// The full-screen backdrop of the menus (480 x 800 in four bands).
int backdropFrame(SpriteBuilder& b);

// The country of sample league l (0-7, the order of the competition browser's flags), its flag
// (46 x 30) added to a frame at (x, y), and its division label ("DIV 1", "DIV 2").
int leagueCountry(int league);
void addCountryFlag(SpriteBuilder& b, std::vector<PlacedModule>& placed, int country, int x, int y);
SpriteCanvas divisionCanvas(int league);

// Adds frame f of a menu sprite of the given role when it has a drawing here (true); false leaves
// the frame to the universal sprite.
bool screenArtFrame(SpriteBuilder& b, MenuSpriteRole role, int f);
// Makes a universal menu sprite the category icon sprite (menu pack entry 8): its modules 0-14
// become the categories' pictograms (60 x 76, the pictogram inside at (12, 20)), module 15 the
// cross over a category not held. No reader draws that entry's frames.
constexpr int kCategoryCrossModule = 15;
void setCategoryIcons(SpriteBuilder& b);
// Makes module 0 of the day-advance sprite (menu pack entry 11) the calendar's week marker: a
// small calendar page (24 x 18) that the fixture calendar draws at (30, 174 + 108 r), just above
// each week's number centred at x 42. No frame a reader draws from that entry holds module 0.
void setWeekMarker(SpriteBuilder& b);
// Adds animation a of the menu animations sprite when it is drawn here (true): 15 the menu
// pointer, 18 the touched row's flash, and 0, 8 and 14 (screen changes) which draw nothing.
bool screenArtAnimation(SpriteBuilder& b, int a);

} // namespace tools
