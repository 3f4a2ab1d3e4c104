// The squad settings section of the club plan (selectionTable): two flags, three settings for
// each squad slot and a value for each squad player, taken into the tables that the squad and
// tactics screens use.
#pragma once

namespace game::menus {

// Fills settingsFlagA/B, slotSettings (with slotSettingsCounter) and squadPlayerValues from
// selectionTable bytes 16..107 and the squad entries at 108..587. A table never filled (bytes
// 18..107 and 803 all 0) first gets the defaults: flag A off, flag B on, every setting 11. A
// setting outside 0..13 is logged and repaired to 11 in the table as well.
void loadSquadSettings();
// The other way: bytes 16 and 17 from the flags, 18..107 from slotSettings in slot order, byte 15
// of the entry holding each squad slot's player from squadPlayerValues (nothing for a player
// without an entry), and byte 803 := 1 when every setting is 11, else 0.
void saveSquadSettings();

} // namespace game::menus
