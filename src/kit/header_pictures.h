#pragma once

#include <QPixmap>

namespace kit {

// The header pictures that name a block at the top of its pages.
enum class HeaderPicture {
    GoalWork,
    SelfEsteem,
};

// The block's header picture, drawn once and shared.
QPixmap headerPicture(HeaderPicture which);

} // namespace kit
