#pragma once

#include "selfcorrection/choosers.h"

namespace selfcorrection {

// Opens the fifth e-book at a page, as text or as audio.
class Book5 final : public Chooser {
    Q_OBJECT
public:
    explicit Book5(core::Runtime &runtime) : Chooser(runtime) { setObjectName(QStringLiteral("Book5")); }

    // Offers to read the chapter at the page in the e-book or to listen to it.
    void Prep(const QString &page) { Q_UNUSED(page); }
};

} // namespace selfcorrection
