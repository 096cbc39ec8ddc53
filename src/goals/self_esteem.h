#pragma once

#include "core/coded_lines.h"
#include "goals/scrol_journal.h"

#include <QObject>
#include <QString>

#include <array>
#include <vector>

class QLabel;
class QVBoxLayout;

namespace core { class Runtime; }
namespace platform { class CaptionButton; }

namespace goals {

class F02;
class TextCell;

// What a button of the self-esteem pages saves before it leaves its page, or
// loads before it shows the next one.
enum class EsteemData {
    Nothing,
    Traits,     // 131.dat, cells 2 to 23
    Motto,      // 132.dat, cell 24
    Roles,      // 133.dat, cells 27 to 32
    Journal1,   // 134.dat to 138.dat
    Journal2,
    Journal3,
    Journal4,
    Journal5,
};

// A button of the arrays XpB90 (the menu), XpB91 ("next") and XpB92 ("back"):
// where it stands, what it saves, what it loads and the page it shows.
struct EsteemButton {
    int member;
    int onPage;
    QString caption;
    EsteemData saves;
    EsteemData loads;
    int shows;
};
const std::vector<EsteemButton> &menuButtons();   // XpB90
const std::vector<EsteemButton> &nextButtons();   // XpB91
const std::vector<EsteemButton> &backButtons();   // XpB92
const EsteemButton *findButton(const std::vector<EsteemButton> &buttons, int member);
// The page a back button shows, by its member alone.
int backPage(int member);

// The self-esteem block, pages 20 to 30, and its techniques: the menu (page
// 20), the traits, the motto and the roles (pages 21 to 23, 131.dat to
// 133.dat) and the recording of page 30. The journals' pages are the
// journals' room (SelfEsteemJournals).
//
// The menu, "next" and "back" buttons (XpB90 to XpB92) lead through the whole
// block: each saves what its page holds and loads what the page it shows
// holds, a journal's rows as well as a technique's cells. The ones standing
// on a journal page are made as that room lays the page out (placePageButtons).
class SelfEsteem final : public QObject {
    Q_OBJECT
public:
    // The techniques' cells, Text6(0) to Text6(32); the journals' follow.
    static constexpr int CellCount = 33;
    // The texts the cells show before anything is stored.
    static QString initialText(int cell);

    SelfEsteem(core::Runtime &runtime, F02 &f02);
    ~SelfEsteem() override;

    void XpB90_Click(int member);
    void XpB91_Click(int member);
    void XpB92_Click(int member);
    void XpB95_Click();

    // The techniques' pages: their file into their cells, and back.
    void readPage(EsteemData page);
    Scrol_Journal::SaveResult savePage(EsteemData page);

    // Makes the "back" and "next" buttons that stand on the page and lays them
    // out in a row at the foot of its layout.
    void placePageButtons(QVBoxLayout *layout, int page);

    // A change of user: every cell shows its initial text and no file counts
    // as read for the new user.
    void currentUserChanged();

    std::array<TextCell *, CellCount> Text6{};
    std::array<platform::CaptionButton *, 9> XpB90{};    // 1 to 8
    std::array<platform::CaptionButton *, 8> XpB91{};    // 0 to 7; 8 stands on the abilities menu
    std::array<platform::CaptionButton *, 7> XpB92{};    // 0 to 6; 7 to 10 stand on the abilities pages
    platform::CaptionButton *XpB95 = nullptr;

private:
    struct FixedPage {
        core::CodedLinesFile *file;
        int firstCell;
        int cellCount;
    };
    FixedPage fixedPage(EsteemData page);
    Scrol_Journal::SaveResult save(EsteemData data);
    void load(EsteemData data);

    TextCell *makeCell(int cell, QWidget *page);
    static QLabel *addPageHeading(QVBoxLayout *layout, int page);
    void buildMenuPage();
    void buildTraitsPage();
    void buildMottoPage();
    void buildRolesPage();
    void buildEnergyPage();

    core::Runtime &runtime_;
    F02 &f02_;
    core::CodedLinesFile traits_;
    core::CodedLinesFile motto_;
    core::CodedLinesFile roles_;
};

} // namespace goals
