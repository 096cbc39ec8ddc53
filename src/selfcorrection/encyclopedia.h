#pragma once

#include <QObject>
#include <QString>

#include <array>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QTextBrowser;

namespace core { class Runtime; }
namespace platform {
class CaptionButton;
class ClickableLabel;
}

namespace selfcorrection {

class F01;

// The idealisations encyclopedia: the list of the 23 idealisations with the
// return button (page 65), the card of one idealisation (page 5) and one of
// its documents (page 6). Idealisation i's documents are Data/Id/<i><k>.htm
// (k = 0 to 2) and its cartoon Data/Id/<i>3.exe, the two numbers simply
// written one after the other.
class Encyclopedia : public QObject {
    Q_OBJECT
public:
    Encyclopedia(core::Runtime &runtime, F01 &f01);

    // The largest document the card shows; the rest of a larger file is left
    // out. The shipped documents take a few kilobytes; a megabyte of text is
    // laid out in well under a second.
    static constexpr qint64 MaxDocumentBytes = 1024 * 1024;

    // The list of idealisations, filled at start-up.
    void fillIdealisations();
    // The list page with the return button, after a jump from the goals workspace.
    void openWithReturn();
    // A pending return can no longer be taken.
    void hideReturnButton();

    // The jump from a page of this workspace; the return comes back to it.
    void Label30_Click(int index);
    // Back to where the jump came from.
    void Command1_Click();
    // The card of the item's idealisation; no item, no card.
    void List1_Click(QListWidgetItem *item);
    void XpB29_Click(int index);   // document k of the card
    void XpB30_Click();            // the cartoon, started without waiting

    // The name of a document or the cartoon of idealisation i (k = 3: the cartoon).
    static QString fileName(int idealisation, int k);

    QListWidget *List1 = nullptr;   // the idealisations
    // The return button on page 65, shown while a return is pending.
    platform::CaptionButton *Command1 = nullptr;
    platform::ClickableLabel *Label34_26 = nullptr;   // the chapter of e-book 6 on idealisations
    QLabel *Label11_1 = nullptr;   // the card's name
    QLabel *Label11_3 = nullptr;   // the document's name and kind
    std::array<platform::CaptionButton *, 3> XpB29{};
    platform::CaptionButton *XpB30 = nullptr;
    QTextBrowser *Web1 = nullptr;
    // The number of the idealisation on the card, as text: the card's only state.
    QString Text42;

private:
    void buildListPage();
    void buildCard();
    void buildDocumentPage();
    QString idPath(const QString &name) const;

    core::Runtime &runtime_;
    F01 &f01_;
};

} // namespace selfcorrection
