#pragma once

#include "selfcorrection/choosers.h"

namespace selfcorrection {

// Offers to read e-book 1 or 5 or to listen to its audiobook.
class Ask final : public Chooser {
    Q_OBJECT
public:
    explicit Ask(core::Runtime &runtime);

    // Shows the chooser for e-book 1 or 5 with its title.
    void showFor(int book);
    // The e-book the chooser was last shown for (0 before the first show).
    int book() const { return book_; }

    void XpB2_Click();       // read: the e-book where the reader stopped
    void Command1_Click();   // listen: the e-book's audiobook

private:
    int book_ = 0;
};

} // namespace selfcorrection
