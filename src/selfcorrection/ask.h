#pragma once

#include "selfcorrection/choosers.h"

namespace selfcorrection {

// Opens a book as text or as audio.
class Ask final : public Chooser {
    Q_OBJECT
public:
    explicit Ask(core::Runtime &runtime) : Chooser(runtime) { setObjectName(QStringLiteral("Ask")); }
};

} // namespace selfcorrection
