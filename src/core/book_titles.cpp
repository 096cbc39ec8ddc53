#include "core/book_titles.h"

#include <array>

namespace core {

const QString &BookTitle(int book)
{
    static const std::array<QString, BookCount + 1> titles = {
        QString(),
        QStringLiteral("Жизнь без обид"),
        QStringLiteral("Перемены начинаются с себя"),
        QStringLiteral("Гармония в отношениях"),
        QStringLiteral("Уроки трудных ситуаций"),
        QStringLiteral("Дорога к желанной цели"),
        QStringLiteral("Ловушки завышенных ожиданий"),
    };
    return book >= 1 && book <= BookCount ? titles[book] : titles[0];
}

} // namespace core
