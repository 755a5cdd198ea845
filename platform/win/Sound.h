#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

// Sound goes to the desktop's own player. On a machine without one, all is silent. Main thread only.

/// Plays a tone, and returns when it is over.
void Beep(std::uint32_t frequency, std::uint32_t milliseconds);

/// Starts to play a wave file's bytes, in place of whatever is playing. No bytes just stop the sound.
void PlaySound(std::string_view wave, bool loop);

namespace platform {

/// Takes the place of the loudspeaker for `Beep`.
using Beeper = std::function<void(std::uint32_t frequency, std::uint32_t milliseconds)>;

/// An empty one stands for the real loudspeaker.
void SetBeeper(Beeper beeper);

}  // namespace platform
