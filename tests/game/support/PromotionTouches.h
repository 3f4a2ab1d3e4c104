// Where a player touches to reach and page through the promotion screen: its row on the main
// menu's first page, the screen's next-page arrow and its back button.
#pragma once

namespace game::testing::promotion_touches {

inline constexpr int kPromotionMenu = 38;
inline constexpr int kRowCentreX = 240;
inline constexpr int kPromotionRowY = 425; // the third row of the main menu's first page
inline constexpr int kNextArrowX = 470;
inline constexpr int kArrowY = 400;
inline constexpr int kBackX = 470;
inline constexpr int kBackY = 790;

} // namespace game::testing::promotion_touches
