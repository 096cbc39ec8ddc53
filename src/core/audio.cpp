#include "core/audio.h"

namespace core {

void Find_Drives(Runtime &)
{
    // Stub: the disc search fills Places here.
}

void Play_Track(Runtime &, int)
{
    // Stub: the audio player plays the recording here.
}

} // namespace core
