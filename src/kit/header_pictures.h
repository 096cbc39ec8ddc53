#pragma once

#include <QPixmap>

namespace kit {

// The header pictures that name a block at the top of its pages.
enum class HeaderPicture {
    GoalWork,      // the goal work's pages
    GoalSpheres,   // spheres, wishes, main goals, near and far goals, declaring, pictures
    SelfEsteem,
    Abilities,
    // The self-correction workspace's blocks.
    Library,
    Lectures,
    Meditations,
    Encyclopedia,
    Questions,
    Relaxation,
    ProblemTables,   // the problems and benefits tables of the self-analysis
    SelfAnalysis,    // the rest of the self-analysis, the diagnosis, the diary and the working off
};

// The block's header picture, drawn once and shared.
QPixmap headerPicture(HeaderPicture which);

} // namespace kit
