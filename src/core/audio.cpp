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

ChapterList Fill_Chapters(Runtime &, int list)
{
    // Stub: the chapter names of the two lists come here.
    if (list == 1)
        return {{}, QStringLiteral("Book2")};
    if (list == 2)
        return {{}, QStringLiteral("Book3")};
    return {};
}

void Play_Chapter(Runtime &, const QString &, const QString &)
{
    // Stub: the chapter is looked for over the search places and played here.
}

} // namespace core
