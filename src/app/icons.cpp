#include "app/icons.h"

#include "goals/pages.h"
#include "selfcorrection/pages.h"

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

std::optional<kit::HeaderPicture> selfCorrectionHeader(int page)
{
    using kit::HeaderPicture;
    if (page < 0 || page >= selfcorrection::Page::ContentCount)
        return std::nullopt;
    switch (page) {
    case 0: case 1: case 2: return HeaderPicture::Library;
    case 3: return HeaderPicture::Lectures;
    case 4: case 71: return HeaderPicture::Meditations;
    case 5: case 6: case 65: return HeaderPicture::Encyclopedia;
    case 7: case 70: return HeaderPicture::Questions;
    case 8: case 9: case 66: case 67: case 68: case 69: return HeaderPicture::Relaxation;
    case 12: case 14: return HeaderPicture::ProblemTables;
    default: return HeaderPicture::SelfAnalysis;
    }
}

void Copy_Header_Pictures(Program &)
{
    // The workspaces get their header pictures when they are prepared.
}

void Set_Icons(Program &)
{
    // The workspaces' buttons and side menus get their icons when the
    // workspaces are prepared (kit::dressButtons, kit::buildSideMenu).
}

} // namespace app
