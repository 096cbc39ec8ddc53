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

void Play_Book1(Runtime &)
{
    // Stub: the audiobook player of e-book 5 starts here.
}

void Play_Book4(Runtime &)
{
    // Stub: the audiobook player of e-book 1 starts here.
}

bool Test_File(Runtime &, const QString &)
{
    // Stub: the file test of the disc search answers here.
    return false;
}

void Run_Audio(Runtime &, const QString &)
{
    // Stub: the audio player plays the file here.
}

} // namespace core
