#pragma once

#include <QString>

#include <functional>
#include <map>

namespace goals {

// A date field of the goals workspace that the date picker fills: the
// format of the date it takes (Qt's letters, "dd.MM.yyyy" or "dd.MM.yy") and
// what the field's room does with the text: fill its box, hide its button,
// keep the date where the room keeps it.
struct DateTarget {
    QString format;
    std::function<void(const QString &date)> fill;
};

// The date fields by their codes, and the code the next pick fills:
//   1, 2  the week's first and last day (page 13)
//   3-6   the date of the shown row of journals 2 to 5 (pages 25, 27, 28, 29)
//   7-9   the dates of the three stages of a far goal (page 9)
// Each room sets the codes of its own fields when it is built; a pick for a
// code without a field does only what every pick does.
class DateTargets {
public:
    // The code of the field the next pick fills; it keeps its value after the pick.
    int Kal_Target = 0;

    void set(int code, DateTarget target) { targets_[code] = std::move(target); }
    // The field of the code, or nullptr.
    const DateTarget *find(int code) const
    {
        const auto found = targets_.find(code);
        return found == targets_.end() ? nullptr : &found->second;
    }

private:
    std::map<int, DateTarget> targets_;
};

} // namespace goals
