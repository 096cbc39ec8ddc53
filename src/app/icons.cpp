#include "app/icons.h"

#include "goals/pages.h"

namespace app {

std::optional<kit::HeaderPicture> goalsHeader(int page)
{
    using kit::HeaderPicture;
    if (page < 0 || page >= goals::Page::ContentCount)
        return std::nullopt;
    if (page >= 31)
        return HeaderPicture::Abilities;
    if (page >= 20)
        return HeaderPicture::SelfEsteem;
    switch (page) {
    case 2: case 4: case 5: case 6: case 7: case 10: case 11:
        return HeaderPicture::GoalSpheres;
    default:
        return HeaderPicture::GoalWork;
    }
}

void Copy_Header_Pictures(Program &)
{
    // The workspaces get their header pictures when they are prepared.
}

void Set_Icons(Program &)
{
    // The icons come with the buttons that show them.
}

} // namespace app
