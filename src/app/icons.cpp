/*
 * Chooses the header picture for a page of either workspace from the page number alone, keeping no
 * state. Numbers outside a workspace's content pages give no picture, and content pages without a
 * case of their own get the workspace's general one.
 */
#include "app/icons.h"

#include "goals/pages.h"
#include "selfcorrection/pages.h"

namespace app {

std::optional<kit::HeaderPicture> goalsHeader(int page)
{
    using kit::HeaderPicture;
    if (page < 0 || page >= goals::Page::ContentCount)
        return std::nullopt;
    using namespace goals::Page;
    // The higher group is tested first: pages from AbilitiesMenu on would also pass the
    // SelfEsteemMenu test below and get its picture if the two were swapped.
    if (page >= AbilitiesMenu)
        return HeaderPicture::Abilities;
    if (page >= SelfEsteemMenu)
        return HeaderPicture::SelfEsteem;
    switch (page) {
    case Spheres: case WishList: case MainGoals: case NearAndFarGoals: case Declaring: case Visualisation:
    case PictureGallery:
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
    using namespace selfcorrection::Page;
    switch (page) {
    case Books: case ReadingOrder: case MethodSummary: return HeaderPicture::Library;
    case Lectures: return HeaderPicture::Lectures;
    case Meditations: case MeditationsSecond: return HeaderPicture::Meditations;
    case IdealisationCard: case IdealisationDocument: case Encyclopedia: return HeaderPicture::Encyclopedia;
    case Questions: case Answers: return HeaderPicture::Questions;
    case MuscleRelaxation: case Joke: case Relaxation: case GuidedMeditations: case Laughter: case GoodDayMood:
        return HeaderPicture::Relaxation;
    case Problems: case Benefits: return HeaderPicture::ProblemTables;
    // A content page added without a case lands here and shows the self-analysis picture, with
    // nothing to signal the omission.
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
