#include "kit/header_pictures.h"

#include "kit/page_kit.h"

namespace kit {

QPixmap headerPicture(HeaderPicture which)
{
    switch (which) {
    case HeaderPicture::GoalWork:
        return calmPicture(360, 40, QStringLiteral("Работа с целями"));
    case HeaderPicture::SelfEsteem:
        return calmPicture(360, 40, QStringLiteral("Самооценка"));
    }
    return {};
}

} // namespace kit
