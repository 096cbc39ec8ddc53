#pragma once

#include "core/coded_lines.h"
#include "core/user_file.h"

#include <QObject>
#include <QString>

#include <array>

class QLabel;
class QListWidget;
class QPlainTextEdit;

namespace core { class Runtime; }
namespace platform { class CaptionButton; }

namespace goals {

class F02;

// Checking the goals for inner blocks (page 16), the hidden benefits of each
// goal in turn (page 17, kept per goal in a file of five coded lines) and the
// decision about them, goal by goal (page 18).
class GoalBenefits : public QObject {
    Q_OBJECT
public:
    static constexpr int BenefitCount = 5;
    static constexpr int FirstBox = 100;   // Text23(100) to Text23(104)
    static const QString NoGoalsCaption;
    static const QString SaveFailedText;

    GoalBenefits(core::Runtime &runtime, F02 &f02);

    void XpB79_Click();   // from the goals menu, after the check
    void XpB80_Click();   // page 18 from its first goal
    void XpB81_Click();   // page 17 from its first goal
    void XpB82_Click();   // page 17: store, on to page 18
    void XpB83_Click();   // page 17: store, back to the goals menu
    void XpB84_Click();   // page 17: store, the next goal
    void XpB88_Click();   // page 18: the next goal
    // The export of page 17, of every goal's benefits. It first stores the
    // five boxes as the benefits of the goal shown, as Save_15d does, but
    // leaves them filled.
    void SD1_Click();

    // Stores the five boxes as the benefits of the caption's goal ("Цель: "
    // and the goal's item), then empties them. Nothing is stored while no
    // goal is current. False when the write failed: that has been reported
    // and the boxes keep what was typed.
    bool Save_15d(const QString &caption);
    // Reads the benefits of the caption's goal into the boxes.
    void Load_15d(const QString &caption);

    // A change of the current user: the walks, the captions and the boxes
    // are emptied; nothing typed is stored for the next user.
    void currentUserChanged();

    QListWidget *List13 = nullptr;   // never shown: the goals of page 17, the current one selected
    QListWidget *List14 = nullptr;   // never shown: the goals of page 18
    QLabel *Label102 = nullptr;
    QLabel *Label108 = nullptr;
    std::array<QPlainTextEdit *, BenefitCount> Text23{};   // Text23(100) to Text23(104)
    platform::CaptionButton *XpB81 = nullptr;
    platform::CaptionButton *XpB82 = nullptr;
    platform::CaptionButton *XpB83 = nullptr;
    platform::CaptionButton *XpB84 = nullptr;
    platform::CaptionButton *SD1 = nullptr;   // member 6
    platform::CaptionButton *XpB85 = nullptr;
    platform::CaptionButton *XpB86 = nullptr;
    platform::CaptionButton *XpB87 = nullptr;
    platform::CaptionButton *XpB88 = nullptr;

private:
    bool storeBoxes(const QString &caption);
    void buildInnerBlocks();
    void buildBenefits();
    void buildDecision();
    // The goals of both walks: every line of the main goals that is not empty, decoded.
    QStringList readGoals();
    // Fills a walk's list and caption from its first goal; the button goes on
    // to the next goal when there is one.
    void startWalk(QListWidget *list, QLabel *caption, platform::CaptionButton *next);
    // Moves a walk to its next goal, if any.
    void stepWalk(QListWidget *list, QLabel *caption, platform::CaptionButton *next);
    void emptyBoxes();
    // The file name of the caption's goal while page 17's walk is at a goal; "" else.
    QString benefitsFileName(const QString &caption) const;

    core::Runtime &runtime_;
    F02 &f02_;
    core::UserFile goalsFile_;
    core::CodedLinesFile benefitsFile_;
};

} // namespace goals
