// The sprite file's structure checked on its bytes alone, as ASprite::load reads it, for the
// start check of the game data (which runs before the runtime that a load needs).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace game::sprites {

// What a sprite file holds for the screens to draw.
struct SpriteCounts {
    int modules = 0;
    int frames = 0;
    int animations = 0;
};

// Why ASprite::load would refuse the sprite file of size bytes at bytes (the content of a pack
// entry after its lead byte): a section cut short, a reference outside its table, frames nesting
// in a loop or too deep, a palette or pixel format the loader does not read, a PNG sheet without
// its chunks in order. The empty text when its structure loads, with its counts in counts when
// given. A sheet's PNG is not decoded.
std::string findSpriteProblem(const std::uint8_t* bytes, std::size_t size, SpriteCounts* counts = nullptr);

} // namespace game::sprites
