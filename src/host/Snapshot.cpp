/*
 * Writes the rendered frame as a PNG, flipping it first because GL's rows start at the bottom and
 * a PNG's at the top.
 */
#include "host/Snapshot.h"

#include <SDL_image.h>
#include <stdexcept>

#include "engine/core/Input.h"

namespace fairgrove {

void Snapshot::Save(const std::filesystem::path& file) {
    std::vector<std::uint8_t> pixels = Take();
    const glm::ivec2 size(Screen::Get().size);
    const int pitch = 4 * size.x;
    // Swaps rows from both ends inward; with an odd height the middle row stays put.
    for (int y = 0; y < size.y / 2; ++y)
        std::swap_ranges(&pixels[y * pitch], &pixels[(y + 1) * pitch], &pixels[(size.y - 1 - y) * pitch]);

    // The surface borrows the pixels, so the vector must outlive it.
    SDL_Surface* image =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), size.x, size.y, 32, pitch, SDL_PIXELFORMAT_RGBA32);
    const int result = IMG_SavePNG(image, file.c_str());
    SDL_FreeSurface(image);
    if (result != 0) throw std::runtime_error("The picture " + file.string() + " cannot be written.");
}

}  // namespace fairgrove
