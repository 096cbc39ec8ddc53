/*
 * Splits a stream of fields into numbered jokes, joining the fields of each into one text with
 * blanks or line breaks. Fields before the first marker collect in slot 0, which is not counted.
 */
#include "core/jokes.h"

#include "platform/text_file.h"

#include <algorithm>

namespace core {

namespace {

bool startsLowerCase(const QString &field)
{
    // The field must not be empty. Digits and punctuation have no other upper case, so they count
    // as not lower case.
    const QChar first = field.at(0);
    return first.toUpper() != first;
}

} // namespace

int readJokes(platform::FieldReader &reader, std::vector<QString> &jokes, int maxJokes,
              const std::function<void()> &afterField)
{
    // The slots the vector has: never more jokes than it holds.
    const int available = static_cast<int>(jokes.size()) - 1;
    // Slot 0 takes no joke: a vector of 10 slots holds at most 9, whatever maxJokes says.
    const int most = std::max(0, std::min(maxJokes, available));
    if (jokes.empty())
        return 0;
    int count = 0;
    bool full = false;
    while (!reader.atEnd()) {
        QString field = reader.nextField();
        if (afterField)
            afterField();
        // Once full, reading still goes on to the end, so afterField runs for the dropped fields
        // too.
        if (full || field.isEmpty())
            continue;
        if (field.startsWith(QLatin1Char('&'))) {
            if (count == most) {
                full = true;   // the marker past the last slot: the rest is dropped
                continue;
            }
            ++count;
            jokes[count].clear();
            continue;
        }
        field.replace(QLatin1Char('#'), QLatin1Char(','));
        QString &joke = jokes[count];
        if (joke.isEmpty())
            joke = field;
        else if (startsLowerCase(field))
            joke += QLatin1Char(' ') + field;
        else
            joke += QStringLiteral("\r\n") + field;
    }
    return count;
}

} // namespace core
