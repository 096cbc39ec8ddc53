#pragma once

#include <QPixmap>

namespace kit {

// The header pictures that name a block at the top of its pages.
enum class HeaderPicture {
    GoalWork,      // the goal work's pages
    GoalSpheres,   // spheres, wishes, main goals, near and far goals, declaring, pictures
    SelfEsteem,
    Abilities,
};

// The block's header picture, drawn once and shared.
QPixmap headerPicture(HeaderPicture which);

} // namespace kit
