#pragma once

#include <QByteArray>

// Every test program runs in the same locale and time zone, whatever the
// machine's: set before the application object reads them.
inline void useTheTestsLocaleAndTimeZone()
{
    qputenv("LC_ALL", "C.UTF-8");
    qputenv("TZ", "UTC");
}
