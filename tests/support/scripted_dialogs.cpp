/*
 * Stands in for the program's dialogs: each call records a Box first, then asks take() for the
 * answer at the front of the queue. The queue is strict in order and kind, so a test queues its
 * answers in the order the boxes will come. Where take() gives no answer the test has already
 * failed, and the call returns a harmless reply so that the program can run on.
 */
#include "support/scripted_dialogs.h"

#include <gtest/gtest.h>

namespace {

const char *kindName(ScriptedDialogs::Kind kind)
{
    switch (kind) {
    case ScriptedDialogs::Kind::Message: return "message box";
    case ScriptedDialogs::Kind::Input: return "input box";
    case ScriptedDialogs::Kind::Password: return "password box";
    case ScriptedDialogs::Kind::OpenFile: return "file-open dialog";
    }
    return "box";
}

} // namespace

void ScriptedDialogs::answerMessage(platform::MessageAnswer answer)
{
    answers_.push_back({Kind::Message, answer, {}});
}

void ScriptedDialogs::answerText(const QString &text)
{
    // Queued as Input for password boxes too; take() maps Password to Input to match.
    answers_.push_back({Kind::Input, platform::MessageAnswer::Ok, text});
}

void ScriptedDialogs::answerFile(const QString &path)
{
    answers_.push_back({Kind::OpenFile, platform::MessageAnswer::Ok, path});
}

QStringList ScriptedDialogs::texts() const
{
    QStringList list;
    for (const Box &box : boxes_)
        list << box.text;
    return list;
}

// The result points to current_, which the next take() overwrites, so callers read it at once.
// Null means that the failure has been reported.
const ScriptedDialogs::Answer *ScriptedDialogs::take(Kind kind, const QString &text)
{
    const Kind wanted = kind == Kind::Password ? Kind::Input : kind;
    // An answer of another kind stays at the front of the queue, so it is not lost, but it also
    // blocks the answers behind it.
    if (answers_.empty() || answers_.front().kind != wanted) {
        if (answerEverything_) {
            // Yes serves message boxes, where message() turns it into OK if there is no Yes
            // button. The empty text serves as an empty input or as no file chosen.
            current_ = {wanted, platform::MessageAnswer::Yes, QString()};
            return &current_;
        }
        // Marks the test as failed without stopping it.
        ADD_FAILURE() << "unexpected " << kindName(kind) << ": \"" << text.toStdString() << "\"";
        return nullptr;
    }
    current_ = answers_.front();
    answers_.pop_front();
    return &current_;
}

platform::MessageAnswer ScriptedDialogs::message(const QString &text, platform::MessageButtons buttons,
                                                 platform::MessageIcon icon, const QString &title)
{
    boxes_.push_back({Kind::Message, text, title, icon, buttons});
    const Answer *answer = take(Kind::Message, text);
    // The failure is already noted; No is the answer that declines where there is a choice.
    if (!answer)
        return buttons == platform::MessageButtons::YesNo ? platform::MessageAnswer::No
                                                          : platform::MessageAnswer::Ok;
    // Applies to a queued Yes as well as to the one from answerEverything().
    if (answer->message == platform::MessageAnswer::Yes && buttons == platform::MessageButtons::Ok)
        return platform::MessageAnswer::Ok;
    return answer->message;
}

QString ScriptedDialogs::input(const QString &prompt, const QString &title, const QString &)
{
    boxes_.push_back({Kind::Input, prompt, title});
    const Answer *answer = take(Kind::Input, prompt);
    return answer ? answer->text : QString();
}

QString ScriptedDialogs::password(const QString &prompt, const QString &title)
{
    boxes_.push_back({Kind::Password, prompt, title});
    const Answer *answer = take(Kind::Password, prompt);
    return answer ? answer->text : QString();
}

QString ScriptedDialogs::openFile(const QString &title, const QString &, const QString &)
{
    // The dialog has no prompt, so its title is recorded as the text too, and texts() has an entry
    // for it.
    boxes_.push_back({Kind::OpenFile, title, title});
    const Answer *answer = take(Kind::OpenFile, title);
    return answer ? answer->text : QString();
}
