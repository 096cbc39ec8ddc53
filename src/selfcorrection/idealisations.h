#pragma once

#include <QStringList>

namespace selfcorrection {

// The 23 idealisations in the encyclopedia's order; the index is the
// idealisation's number in the names of its documents.
const QStringList &IdealisationNames();

} // namespace selfcorrection
