#include "app/program.h"

#include <QApplication>
#include <QStringList>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("lumiket"));
    // The whole command line after the program's name, as one text.
    const QString commandLine = QCoreApplication::arguments().mid(1).join(QLatin1Char(' '));
    app::Program program(QCoreApplication::applicationDirPath(), commandLine, core::Services::system());
    program.endpoints() = core::WebEndpoints::fromEnvironment();
    if (!program.start())
        return 0;
    return app.exec();
}
