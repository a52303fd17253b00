/*
 * Compile-time colours that the model builders hand to Model::Add, shading them on the spot where
 * a variant is wanted. The constants are inline constexpr, so several sources can include them,
 * and a derived colour such as kCutWood can itself be worked out at compile time.
 */
#pragma once

#include <array>

#include "engine/core/Color.h"

/// The park's few strong colours. Shade them with Lighter and Darker rather than adding more.
namespace fairgrove::palette {

inline constexpr Color grass = Color::Hex(0x8FD35A);
inline constexpr Color grassLight = Color::Hex(0x99DA62);
inline constexpr Color grassDark = Color::Hex(0x87CC54);
inline constexpr Color path = Color::Hex(0xF3DCAE);
inline constexpr Color pad = Color::Hex(0xE6CFA3);

inline constexpr Color red = Color::Hex(0xF2545B);
inline constexpr Color yellow = Color::Hex(0xFFC93C);
inline constexpr Color teal = Color::Hex(0x2EC4B6);
inline constexpr Color blue = Color::Hex(0x3A86FF);
inline constexpr Color purple = Color::Hex(0x9B5DE5);
inline constexpr Color orange = Color::Hex(0xFF8C42);
// Order and length both matter here. IceCreamSprinkles turns each entry 60 degrees further, so six
// close the circle; the balloon stall's Bunch wraps round at the end, so a start at 3 gives blue,
// purple, orange, then red.
inline constexpr std::array fun{red, yellow, teal, blue, purple, orange};

inline constexpr Color cream = Color::Hex(0xFFF6E5);
inline constexpr Color ink = Color::Hex(0x2B2D52);
inline constexpr Color go = Color::Hex(0x4FD66B);
inline constexpr Color white = kWhite;
inline constexpr Color sky = Color::Hex(0xBFE3FF);
inline constexpr Color pink = Color::Hex(0xFF8FB8);
inline constexpr Color sand = Color::Hex(0xDDD0B4);
inline constexpr Color slate = Color::Hex(0x8E97C8);

inline constexpr Color wood = Color::Hex(0xC68A4E);
inline constexpr Color bark = Color::Hex(0x96603A);
inline constexpr Color leaf = Color::Hex(0x58BE48);
inline constexpr Color pine = Color::Hex(0x2FA866);
inline constexpr Color stone = Color::Hex(0xA5AFC8);
inline constexpr Color steel = Color::Hex(0xC3D0E6);
inline constexpr Color water = Color::Hex(0x5CC8F2);
inline constexpr Color lampGlow = Color::Hex(0xFFF1B0);

}  // namespace fairgrove::palette
