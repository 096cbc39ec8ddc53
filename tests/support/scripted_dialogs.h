#pragma once

#include "platform/dialogs.h"
#include "support/qt_printers.h"

#include <QString>
#include <QStringList>

#include <deque>
#include <vector>

// Records every box the program shows and answers it from a queue.
// A box for which no answer was queued fails the running test, naming its text.
class ScriptedDialogs final : public platform::Dialogs {
public:
    enum class Kind { Message, Input, Password, OpenFile };

    struct Box {
        Kind kind;
        QString text;   // the message or the prompt
        QString title;  // as the program passed it (empty: the default title)
        platform::MessageIcon icon = platform::MessageIcon::None;
        platform::MessageButtons buttons = platform::MessageButtons::Ok;
    };

    // Queue the answers, in the order the boxes will come.
    void answerMessage(platform::MessageAnswer answer);
    void answerOk() { answerMessage(platform::MessageAnswer::Ok); }
    void answerYes() { answerMessage(platform::MessageAnswer::Yes); }
    void answerNo() { answerMessage(platform::MessageAnswer::No); }
    void answerText(const QString &text);       // an input or password box
    void answerFile(const QString &path);       // a file-open dialog

    const std::vector<Box> &boxes() const { return boxes_; }
    QStringList texts() const;
    bool allAnswersUsed() const { return answers_.empty(); }
    void clear() { boxes_.clear(); answers_.clear(); }
    // From now on a box without a queued answer is answered, not failed:
    // Yes or OK for a message, an empty text for an input, no file.
    void answerEverything() { answerEverything_ = true; }

    platform::MessageAnswer message(const QString &text, platform::MessageButtons buttons,
                                    platform::MessageIcon icon, const QString &title) override;
    QString input(const QString &prompt, const QString &title, const QString &defaultText) override;
    QString password(const QString &prompt, const QString &title) override;
    QString openFile(const QString &title, const QString &filter, const QString &startFolder) override;

private:
    struct Answer {
        Kind kind;
        platform::MessageAnswer message = platform::MessageAnswer::Ok;
        QString text;
    };
    const Answer *take(Kind kind, const QString &text);

    std::vector<Box> boxes_;
    std::deque<Answer> answers_;
    Answer current_;
    bool answerEverything_ = false;
};
