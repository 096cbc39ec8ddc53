#pragma once

#include "goals/scrol_journal.h"

#include <QObject>
#include <QString>

#include <array>
#include <memory>
#include <vector>

class QDate;
class QLabel;
class QScrollBar;
class QVBoxLayout;

namespace core { class Runtime; }
namespace platform { class CaptionButton; }

namespace goals {

class F02;
class TextCell;

// The five journals, 1 to 5 at 0 to 4.
const std::array<JournalDescription, 5> &journalDescriptions();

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

// The journals of the self-esteem block, pages 24 to 29: the negative
// thoughts and positive statements (134.dat), the joy diary (135.dat), the
// needs (136.dat) on the second of their two pages, the spending (137.dat)
// and the achievements (138.dat). Each journal shows one row at a time
// (Scrol_Journal); the date picker fills the date of the row shown. The
// "next" and "back" buttons on these pages are the block's (SelfEsteem).
class SelfEsteemJournals final : public QObject {
    Q_OBJECT
public:
    // The journals' cells are Text6(33) to Text6(62); the ones before stand
    // on the techniques' pages.
    static constexpr int FirstCell = 33;
    static constexpr int CellCount = 63;
    // What a cell shows before its journal was ever kept: the header's title
    // or the column's example.
    static QString initialText(int cell);

    SelfEsteemJournals(core::Runtime &runtime, F02 &f02);
    ~SelfEsteemJournals() override;

    void XpB93_Click(int member);
    void XpB94_Click(int member);
    void Text6_Click(int cell);
    // The exports of journals 1, 2 and 5 (members 7, 8 and 9), each saving its journal first.
    void SD1_Click(int member);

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
    // The journal numbered 1 to 5; any other number is a fault of the caller.
    Scrol_Journal &journal(int number) { return *journals_.at(number - 1); }

    // The date picker's choice for codes 3 to 6: the date of the row that the
    // journal shows now. Other codes are not the journals'.
    void journalDatePicked(int kalTarget, const QDate &date);

    // A change of user: the journals are empty, show their initial texts, and
    // no file counts as read for the new user.
    void currentUserChanged();

    std::array<TextCell *, CellCount> Text6{};            // 33 to 62
    std::array<platform::CaptionButton *, 7> XpB93{};
    std::array<platform::CaptionButton *, 4> XpB94{};
    std::array<platform::CaptionButton *, 10> SD1{};     // 7 to 9: the exports of journals 1, 2 and 5
    std::array<QScrollBar *, 5> Scrol{};                  // Scrol1 to Scrol5

private:
    TextCell *makeCell(int cell, QWidget *page);
    static QLabel *addPageHeading(QVBoxLayout *layout, int page);
    void buildJournalPage(const JournalDescription &description, const QString &subHeading,
                          const QString &guidance, int link, const QString &linkCaption);
    void buildJournalPages();
    void buildNeedsIntroPage();

    core::Runtime &runtime_;
    F02 &f02_;
    std::array<std::unique_ptr<Scrol_Journal>, 5> journals_;
};

} // namespace goals
