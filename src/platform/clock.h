#pragma once

#include <QDate>
#include <QTime>

namespace platform {

// Today's date and the time of day; tests put a fixed clock in its place.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDate today() const = 0;
    virtual QTime now() const = 0;
    // Seconds since midnight, as the seed of the random generator takes them.
    double secondsSinceMidnight() const { return now().msecsSinceStartOfDay() / 1000.0; }
};

class SystemClock final : public Clock {
public:
    QDate today() const override { return QDate::currentDate(); }
    QTime now() const override { return QTime::currentTime(); }
};

} // namespace platform
