/*
 * Lets the user read or listen to e-book 1 or 5. showFor keeps the book number and puts the title
 * in the window; both button handlers act on that number, so showFor has to come first. With
 * another number a click merely hides the chooser.
 */
#include "selfcorrection/ask.h"

#include "core/audio.h"
#include "core/book_titles.h"
#include "core/ebooks.h"
#include "platform/caption_button.h"

#include <QLabel>

namespace selfcorrection {

Ask::Ask(core::Runtime &runtime) : Chooser(runtime)
{
    setObjectName(QStringLiteral("Ask"));
    Label1->setText(QStringLiteral("Сейчас вы имеете возможность прослушать и почитать книгу:"));
    Label3->setText(QStringLiteral("Укажите, что вы предпочитаете: "));
    connect(XpB2, &QPushButton::clicked, this, &Ask::XpB2_Click);
    connect(Command1, &QPushButton::clicked, this, &Ask::Command1_Click);
}

void Ask::showFor(int book)
{
    book_ = book;
    Label2->setText(QString(core::BookTitle(book)).remove(QLatin1Char('?')));
    showOverOwner();
}

void Ask::XpB2_Click()
{
    hide();
    // "0" is not a page number here but the place where the reader stopped.
    if (book_ == 1 || book_ == 5)
        core::Open_Book(runtime_, QString::number(book_), QStringLiteral("0"));
}

void Ask::Command1_Click()
{
    hide();
    // The audiobook of e-book 5 lives in the disc folder Book1, that of e-book 1 in Book4.
    if (book_ == 5)
        core::Play_Book1(runtime_);
    else if (book_ == 1)
        core::Play_Book4(runtime_);
}

} // namespace selfcorrection
