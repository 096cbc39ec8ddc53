/*
 * Hands out references to titles held in function-local statics, each built on the first call and
 * valid until the program ends.
 */
#include "core/book_titles.h"

#include <array>

namespace core {

const QString &BookTitle(int book)
{
    // Slot 0 holds the empty text for numbers without a book: BookTitle(0) and BookTitle(7) both
    // return it.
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

const QString &Book5Chapter17Title()
{
    static const QString title = QStringLiteral("Как цель становится источником переживаний");
    return title;
}

const QString &Book5Chapter25Title()
{
    static const QString title = QStringLiteral("Путь к цели без напряжения и страха");
    return title;
}

} // namespace core
