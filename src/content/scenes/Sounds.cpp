/*
 * Sets up the sound manager with its mixer, music and effects on one node, and the interface's
 * click sounds on another.
 */
#include "content/scenes/Sounds.h"

#include "content/scenes/Park.h"
#include "content/sounds/Effects.h"
#include "content/sounds/Music.h"
#include "game/foundation/sound/GlobalUIButtonSfx.h"

namespace fairgrove {

void AddSounds(Park& park) {
    Node& node = park.managers.AddChild("SoundManager");
    auto& sound = node.Add<SoundManager>();
    // Comes before the groups, since both are built from this pointer.
    sound.audioMixer = &node.Add<AudioMixer>();
    sound.musicGroup = {sound.audioMixer, sound.musicVolParam};
    sound.sfxGroup = {sound.audioMixer, sound.sfxVolParam};
    sound.musicClip = Music();
    sound.musicVolume = 0.28f;
    sound.sfxList = Effects();
    park.managers.AddChild("ClickSounds").Add<GlobalUIButtonSfx>();
}

}  // namespace fairgrove
