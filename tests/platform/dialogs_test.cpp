/*
 * Checks the two kinds of dialogs: the scripted ones, which answer from a queue and record what
 * was asked, and the Qt ones, which open a real message box. The scripted ones must also fail a
 * test when a box comes without a fitting answer.
 */
#include "support/scripted_dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

using platform::MessageAnswer;
using platform::MessageButtons;
using platform::MessageIcon;

TEST(ScriptedDialogs, RecordsBoxesAndReturnsQueuedAnswers)
{
    ScriptedDialogs dialogs;
    // Answers are taken in the order they were queued, so they must match the order of the boxes
    // below.
    dialogs.answerYes();
    dialogs.answerText("Анна");
    dialogs.answerText("secret");
    EXPECT_EQ(dialogs.message("Продолжить?", MessageButtons::YesNo, MessageIcon::None, {}), MessageAnswer::Yes);
    EXPECT_EQ(dialogs.input("Имя", "Регистрация", {}), "Анна");
    EXPECT_EQ(dialogs.password("Пароль", {}), "secret");
    // An assertion that stops the test, because the lines after it index into the list.
    ASSERT_EQ(dialogs.boxes().size(), 3u);
    EXPECT_EQ(dialogs.boxes()[0].buttons, MessageButtons::YesNo);
    EXPECT_EQ(dialogs.boxes()[1].title, "Регистрация");
    EXPECT_EQ(dialogs.boxes()[2].kind, ScriptedDialogs::Kind::Password);
    EXPECT_TRUE(dialogs.allAnswersUsed());
}

TEST(ScriptedDialogs, UnexpectedBoxFailsTheTestWithItsText)
{
    // The macro passes only if its block gives exactly one non-fatal failure containing the given
    // text. The dialogs live inside the block, so what their destructor reports counts too: in the
    // second case the unused text may not add another failure.
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedDialogs dialogs;
            dialogs.message("Неожиданное сообщение", MessageButtons::Ok, MessageIcon::Critical, {});
        },
        "Неожиданное сообщение");
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedDialogs dialogs;
            dialogs.answerText("x");  // a text queued, a message box comes
            dialogs.message("Вопрос", MessageButtons::YesNo, MessageIcon::None, {});
        },
        "Вопрос");
}

TEST(QtDialogs, AMessageShowsMarkupAsPlainText)
{
    platform::QtDialogs dialogs;
    QString shown;
    Qt::TextFormat format = Qt::AutoText;
    // The call to message() further down blocks until the box is closed. The timer is set first
    // and fires inside the box's own event loop, where it reads the text and format and then
    // clicks the button; without that click the test would hang.
    QTimer::singleShot(0, [&] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (auto *box = qobject_cast<QMessageBox *>(widget); box && box->isVisible()) {
                shown = box->text();
                format = box->textFormat();
                box->buttons().first()->click();
            }
        }
    });
    dialogs.message("<b>Новости</b> &amp; <a href=\"http://x\">ссылка</a>", MessageButtons::Ok,
                    MessageIcon::Information, {});
    EXPECT_EQ(shown, "<b>Новости</b> &amp; <a href=\"http://x\">ссылка</a>");
    EXPECT_EQ(format, Qt::PlainText);
}
