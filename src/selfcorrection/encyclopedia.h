#pragma once

#include <QObject>

class QListWidget;

namespace core { class Runtime; }
namespace platform { class CaptionButton; }

namespace selfcorrection {

class F01;

// The idealisations encyclopedia: the list of the 23 idealisations with the
// return button (page 65), the card of one idealisation (page 5) and one of
// its documents (page 6).
class Encyclopedia : public QObject {
    Q_OBJECT
public:
    Encyclopedia(core::Runtime &runtime, F01 &f01);

    // The list of idealisations, filled at start-up.
    void fillIdealisations();
    // The list page with the return button, after a jump from the goals workspace.
    void openWithReturn();
    // The jump from a page of this workspace (its "Энциклопедия идеализаций"
    // links): the page is remembered for the return, then the list page with
    // the return button.
    void jumpFrom(int page);
    // A pending return can no longer be taken.
    void hideReturnButton();

    QListWidget *List1 = nullptr;   // the idealisations
    // The return button on page 65, shown while a return is pending.
    platform::CaptionButton *Command1 = nullptr;

private:
    core::Runtime &runtime_;
    F01 &f01_;
};

} // namespace selfcorrection
