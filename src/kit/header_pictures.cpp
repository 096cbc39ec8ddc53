/*
 * Each header is a calm picture of 360 x 40 pixels bearing a block's title, painted on first
 * request and then taken from the pixmap cache. headerPicture builds the cache key from the
 * enumerator's number and hands draw over as the way to make a picture the cache lacks.
 */
#include "kit/header_pictures.h"

#include "kit/calm_picture.h"
#include "kit/page_kit.h"

namespace kit {

namespace {

QPixmap draw(HeaderPicture which)
{
    // A new enumerator needs its own case here, or its header falls through to the null pixmap at
    // the end. All cases share one size, so headers look alike from page to page.
    switch (which) {
    case HeaderPicture::GoalWork:
        return calmPicture(360, 40, QStringLiteral("Работа с целями"));
    case HeaderPicture::GoalSpheres:
        return calmPicture(360, 40, QStringLiteral("Выбираем цели"));
    case HeaderPicture::SelfEsteem:
        return calmPicture(360, 40, QStringLiteral("Самооценка"));
    case HeaderPicture::Abilities:
        return calmPicture(360, 40, QStringLiteral("Развитие способностей"));
    case HeaderPicture::Library:
        return calmPicture(360, 40, QStringLiteral("Библиотека"));
    case HeaderPicture::Lectures:
        return calmPicture(360, 40, QStringLiteral("Лекции"));
    case HeaderPicture::Meditations:
        return calmPicture(360, 40, QStringLiteral("Медитации и настрои"));
    case HeaderPicture::Encyclopedia:
        return calmPicture(360, 40, QStringLiteral("Энциклопедия идеализаций"));
    case HeaderPicture::Questions:
        return calmPicture(360, 40, QStringLiteral("Вопросы и ответы"));
    case HeaderPicture::Relaxation:
        return calmPicture(360, 40, QStringLiteral("Отдых и юмор"));
    case HeaderPicture::ProblemTables:
        return calmPicture(360, 40, QStringLiteral("Проблемные ситуации"));
    case HeaderPicture::SelfAnalysis:
        return calmPicture(360, 40, QStringLiteral("Самоанализ"));
    }
    return {};
}

} // namespace

QPixmap headerPicture(HeaderPicture which)
{
    // The prefix keeps these keys apart from the button icons, which number their keys from zero
    // as well.
    return sharedPicture(QStringLiteral("lumiket-header-%1").arg(static_cast<int>(which)),
                         [which] { return draw(which); });
}

} // namespace kit
