// The club overview family's two text pages: the profile (labelled rows, the date row and the
// crawling notes) and the two-page club information (a first row, a heading and a text grid).
// Both only draw; the profile's notes crawl by themselves.
#pragma once

namespace game::info {

// Menu state 4097: the profile rows of profileLabelIds from pageScrollY down, the date row fixed
// at y 188, and the notes box of row 7; moves the crawl one pixel up while infoPageOverflow is set.
void paintClubProfilePage();
// Menu state 4100: the hint, page screenCounter (0 or 1) of the club information, and the page
// number.
void paintClubInfoPage();

} // namespace game::info
