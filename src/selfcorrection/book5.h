#pragma once

#include "selfcorrection/choosers.h"

#include <QString>

namespace selfcorrection {

// Opens the fifth e-book at a page, as text or as audio.
class Book5 final : public Chooser {
    Q_OBJECT
public:
    explicit Book5(core::Runtime &runtime);

    // Offers to read the chapter at the page in the e-book or to listen to it.
    // Pages 141 and 299 are chapters 1.7 and 2.5; any other page is kept for
    // reading but shows no chapter and cannot be listened to.
    void Prep(const QString &page);

    // Read: the page becomes the e-book's reading position, then it starts.
    void XpB2_Click();
    // Listen: the chapter's recording from the first search place that holds it.
    void Command1_Click();

private:
    QString tag_;
};


} // namespace selfcorrection
