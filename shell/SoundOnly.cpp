/*
 * Plays one cue row at its own volume rate and pitch.
 */
#include "shell/SoundOnly.h"

#include "platform/AudioManager.h"

namespace ff {

void SoundOnly::play(const Cue& cue) {
  audio().playSE(cue.key, cue.volumeRate, 0.0f, cue.pitch);
}

}  // namespace ff
