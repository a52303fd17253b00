#pragma once

/// What zones recognise a character by.
namespace fairgrove::tags {
inline constexpr char player[] = "Player";
inline constexpr char helper[] = "Helper";
inline constexpr char visitor[] = "Visitor";
}  // namespace fairgrove::tags

/// Values for Node::layer.
namespace fairgrove::layers {
inline constexpr int ground = 1;         ///< Takes footprints.
inline constexpr int obstruction = 2;    ///< Fades when it hides the player.
inline constexpr int playerBarrier = 3;  ///< Stops the player, while paths lead through it.
}  // namespace fairgrove::layers
