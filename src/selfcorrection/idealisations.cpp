/*
 * Holds the fixed list of idealisation names that other code looks up by position.
 */
#include "selfcorrection/idealisations.h"

namespace selfcorrection {

// Returns a reference to one shared list, built on the first call and kept until the program ends,
// so callers need not copy it.
const QStringList &IdealisationNames()
{
    // Positions count from 0: money is 0 and the goal, the last entry, is 22. Inserting or moving
    // an entry renumbers those after it and breaks their match with the numbered documents, so the
    // order must stay.
    static const QStringList names = {
        QStringLiteral("Идеализация денег и материальных благ"),
        QStringLiteral("Идеализация доверия"),
        QStringLiteral("Идеализация жизни, судьбы"),
        QStringLiteral("Идеализация духовности (или религиозности)"),
        QStringLiteral("Идеализация красоты и внешнего вида"),
        QStringLiteral("Идеализация контроля окружающего мира"),
        QStringLiteral("Идеализация национальности (рода, цвета кожи)"),
        QStringLiteral("Идеализация независимости"),
        QStringLiteral("Идеализация нормы морали (нравственности)"),
        QStringLiteral("Идеализация общественного мнения"),
        QStringLiteral("Идеализация образа жизни"),
        QStringLiteral("Идеализация отношений"),
        QStringLiteral("Идеализация разумности"),
        QStringLiteral("Идеализация работы"),
        QStringLiteral("Идеализация своих  способностей"),
        QStringLiteral("Идеализация своего несовершенства"),
        QStringLiteral("Идеализация семьи"),
        QStringLiteral("Идеализация секса"),
        QStringLiteral("Идеализация  собственной исключительности (гордыня)"),
        QStringLiteral("Идеализация увлечений (хобби, устремлений)"),
        QStringLiteral("Идеализация  уровня развития (образования, интеллекта)"),
        QStringLiteral("Идеализация физического здоровья"),
        QStringLiteral("Идеализация цели"),
    };
    return names;
}

} // namespace selfcorrection
