#pragma once

#include "core/coded_lines.h"
#include "goals/journals.h"

#include <QObject>
#include <QString>

#include <array>
#include <memory>
#include <vector>

class QDate;
class QGridLayout;
class QLabel;
class QScrollBar;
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

// The journal buttons XpB93.
enum class JournalStep { AddRow, NextPage, PreviousPage };
struct JournalButton {
    int member;
    int onPage;
    QString caption;
    JournalStep step;
    int journal;   // 1 to 5
};
const std::vector<JournalButton> &journalButtons();

// The self-esteem techniques and journals, pages 20 to 30: the menu, the
// traits, the motto and the roles (131.dat to 133.dat), the five journals
// (134.dat to 138.dat) and the recording of page 30.
class SelfEsteem final : public QObject {
    Q_OBJECT
public:
    static constexpr int CellCount = 63;
    // The texts the cells of the fixed pages show before anything is stored.
    static QString initialText(int cell);

    SelfEsteem(core::Runtime &runtime, F02 &f02);
    ~SelfEsteem() override;

    void XpB90_Click(int member);
    void XpB91_Click(int member);
    void XpB92_Click(int member);
    void XpB93_Click(int member);
    void XpB94_Click(int member);
    void Text6_Click(int cell);
    void XpB95_Click();
    // The exports of journals 1, 2 and 5 (members 7, 8 and 9), each saving its journal first.
    void SD1_Click(int member);

    // The fixed pages: their file into their cells, and back.
    void readPage(EsteemData page);
    Scrol_Journal::SaveResult savePage(EsteemData page);

    void Load_Scrol1() { journal(1).load(); }
    void Load_Scrol2() { journal(2).load(); }
    void Load_Scrol3() { journal(3).load(); }
    void Load_Scrol4() { journal(4).load(); }
    void Load_Scrol5() { journal(5).load(); }
    Scrol_Journal::SaveResult Save_Scrol1() { return journal(1).save(); }
    Scrol_Journal::SaveResult Save_Scrol2() { return journal(2).save(); }
    Scrol_Journal::SaveResult Save_Scrol3() { return journal(3).save(); }
    Scrol_Journal::SaveResult Save_Scrol4() { return journal(4).save(); }
    Scrol_Journal::SaveResult Save_Scrol5() { return journal(5).save(); }
    Scrol_Journal &journal(int number) { return *journals_[number - 1]; }

    // The date picker's choice for codes 3 to 6: the date of the row that the
    // journal shows now. Other codes are not the journals'.
    void journalDatePicked(int kalTarget, const QDate &date);

    // A change of user: every cell shows its initial text, the journals are
    // empty and no file counts as read for the new user.
    void currentUserChanged();

    std::array<TextCell *, CellCount> Text6{};
    std::array<platform::CaptionButton *, 9> XpB90{};    // 1 to 8
    std::array<platform::CaptionButton *, 8> XpB91{};    // 0 to 7; 8 stands on the abilities menu
    std::array<platform::CaptionButton *, 7> XpB92{};    // 0 to 6; 7 to 10 stand on the abilities pages
    std::array<platform::CaptionButton *, 7> XpB93{};
    std::array<platform::CaptionButton *, 4> XpB94{};
    std::array<platform::CaptionButton *, 10> SD1{};     // 7 to 9: the exports of journals 1, 2 and 5
    platform::CaptionButton *XpB95 = nullptr;
    std::array<QScrollBar *, 5> Scrol{};                  // Scrol1 to Scrol5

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
    void placePageButtons(QVBoxLayout *layout, int page);
    void buildMenuPage();
    void buildTraitsPage();
    void buildMottoPage();
    void buildRolesPage();
    void buildNeedsIntroPage();
    void buildEnergyPage();
    // The journal pages 24, 25, 27, 28 and 29 (self_esteem_journals.cpp).
    void buildJournalPage(const JournalDescription &description, const QString &subHeading,
                          const QString &guidance, int link, const QString &linkCaption);
    void buildJournalPages();

    core::Runtime &runtime_;
    F02 &f02_;
    core::CodedLinesFile traits_;
    core::CodedLinesFile motto_;
    core::CodedLinesFile roles_;
    std::array<std::unique_ptr<Scrol_Journal>, 5> journals_;
};

} // namespace goals
