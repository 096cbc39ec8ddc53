#pragma once

#include "selfcorrection/choosers.h"

namespace selfcorrection {

// Opens a book as text or as audio.
class Ask final : public Chooser {
    Q_OBJECT
public:
    explicit Ask(frame::Program &program) : Chooser(program) { setObjectName(QStringLiteral("Ask")); }
};

} // namespace selfcorrection
