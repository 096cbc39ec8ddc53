#include "support/virtual_display.h"

#include <QProcessEnvironment>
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
    windowManager_.kill();
    windowManager_.waitForFinished(5000);
    process_.kill();
    process_.waitForFinished(5000);
}

bool VirtualDisplay::startWindowManager(const QString &program)
{
    const QString path = QStandardPaths::findExecutable(program);
    if (!isUp() || path.isEmpty())
        return false;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(name_));
    windowManager_.setProcessEnvironment(environment);
    // Its notes (a missing menu file and the like) are no concern of the tests.
    windowManager_.setStandardOutputFile(QProcess::nullDevice());
    windowManager_.setStandardErrorFile(QProcess::nullDevice());
    windowManager_.start(path, {});
    return windowManager_.waitForStarted(5000);
}
