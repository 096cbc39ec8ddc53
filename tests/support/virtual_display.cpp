#include "support/virtual_display.h"

#include <QStandardPaths>

VirtualDisplay::VirtualDisplay(const char *screen)
{
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (xvfb.isEmpty())
        return;
    // The display takes a free number and says which once it takes connections.
    // It is not reset when its last connection closes: during a reset it
    // would refuse the next test's connection.
    process_.start(xvfb, {"-displayfd", "1", "-noreset", "-screen", "0", screen, "-nolisten", "tcp"});
    if (!process_.waitForStarted(5000))
        return;
    QByteArray number;
    while (!number.endsWith('\n') && process_.waitForReadyRead(10000))
        number += process_.readAllStandardOutput();
    if (number.trimmed().isEmpty())
        return;
    name_ = ":" + number.trimmed();
}

VirtualDisplay::~VirtualDisplay()
{
    process_.kill();
    process_.waitForFinished(5000);
}
