/*
 * Offers one chapter of the fifth e-book as text or as sound. Prep sets the two things the buttons
 * use: tag_, the page to read at, and Label2, whose text also names the recording. Reading hands
 * the page over through the registry before the e-book's program starts; listening searches the
 * places in the run state for the file.
 */
#include "selfcorrection/book5.h"

#include "core/audio.h"
#include "core/book_titles.h"
#include "core/ebooks.h"
#include "core/registry.h"
#include "core/runtime.h"
#include "platform/caption_button.h"
#include "platform/registry_store.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>

namespace selfcorrection {

namespace {

const QString DiscMessage = QStringLiteral("Вставьте DVD или CD диск №2 с программой и повторите попытку!");

} // namespace

Book5::Book5(core::Runtime &runtime) : Chooser(runtime)
{
    setObjectName(QStringLiteral("Book5"));
    Label1->setText(QStringLiteral("Сейчас вы имеете возможность прослушать или почитать главу:"));
    Label3->setText(QStringLiteral("из книги \"%1\"").arg(core::BookTitle(5)));
    connect(XpB2, &QPushButton::clicked, this, &Book5::XpB2_Click);
    connect(Command1, &QPushButton::clicked, this, &Book5::Command1_Click);
}

void Book5::Prep(const QString &page)
{
    // Kept even for a page without a chapter title, since reading needs the page alone.
    tag_ = page;
    if (page == QLatin1String("141"))
        Label2->setText(QStringLiteral("1.7 ") + core::Book5Chapter17Title());
    else if (page == QLatin1String("299"))
        Label2->setText(QStringLiteral("2.5 ") + core::Book5Chapter25Title());
    else
        Label2->clear();
    // With an empty title there is no file name to look for.
    Command1->setEnabled(!Label2->text().isEmpty());
    showOverOwner();
}

void Book5::XpB2_Click()
{
    // The same key and value as the e-book opener's: written whether or not
    // the e-book's program is there.
    const QString key = core::bookKey(5);
    core::Create_Key(runtime_.registry(), key);
    // The page has to be stored before the start below, because the program gets no arguments.
    core::Write_Value(runtime_.registry(), key, QStringLiteral("LastViewedPage"), tag_);

    const QString file = runtime_.path(QStringLiteral("Data/book5.exe"));
    if (!QFileInfo(file).isFile() || !runtime_.launcher().startProgram(file, {}))
        runtime_.dialogs().message(MissingBookFileMessage, platform::MessageButtons::Ok,
                                   platform::MessageIcon::Critical);
    hide();
}

void Book5::Command1_Click()
{
    const QString chapter = Label2->text();
    if (!chapter.isEmpty()) {
        // The label's text is the file name: for page 141 it is "1.7 ", the chapter's title and
        // ".mp3", under Book1/Book.
        const QString below = QStringLiteral("Book1/Book/") + chapter + QStringLiteral(".mp3");
        core::Find_Drives(runtime_);   // a disc inserted meanwhile is found
        for (const QString &place : runtime_.state().Places) {
            const QString path = core::Place_Path(place, below);
            if (!path.isEmpty() && core::Test_File(path)) {
                core::Run_Audio(runtime_, path);
                hide();
                return;
            }
        }
    }
    // Reached when there is no title or no place holds the file.
    hide();
    runtime_.dialogs().message(DiscMessage, platform::MessageButtons::Ok, platform::MessageIcon::Critical);
}

} // namespace selfcorrection
