/*
 * Assembles the workspace window and passes calls on to the objects that do its work. The
 * constructor lays out the menu column and the page control, gives the pages their layouts, and
 * then makes the rooms, which take those layouts through pageToFill. Rooms reach one another
 * through the references handed out here, and the page in view is held by ATab, which handlers
 * read and set. A change of user comes in as a signal and moves the window off the pages that
 * belong to a user.
 */
#include "selfcorrection/f01.h"

#include "core/runtime.h"
#include "kit/calm_picture.h"
#include "kit/page_kit.h"
#include "kit/page_pane.h"
#include "platform/clickable_label.h"
#include "platform/page_control.h"
#include "selfcorrection/block_menu.h"
#include "selfcorrection/chapter_links.h"
#include "selfcorrection/diagnosis.h"
#include "selfcorrection/diary.h"
#include "selfcorrection/dispatchers.h"
#include "selfcorrection/encyclopedia.h"
#include "selfcorrection/library.h"
#include "selfcorrection/listening.h"
#include "selfcorrection/page_turns.h"
#include "selfcorrection/problems.h"
#include "selfcorrection/questions.h"
#include "selfcorrection/start_pages.h"
#include "selfcorrection/working_off.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

namespace selfcorrection {

F01::F01(core::Runtime &runtime) : LargeWindow(runtime)
{
    setObjectName(QStringLiteral("F01"));
    QVBoxLayout *outer = buildFrame(QStringLiteral("Picture19"));
    Picture19 = minimisePicture();

    auto *body = new QHBoxLayout;
    outer->addLayout(body, 1);
    auto *column = new QVBoxLayout;
    column->setSpacing(3);
    body->addLayout(column);

    pane_ = new kit::PagePane(Page::Count, QStringLiteral("Image13"), this);
    // Only a pointer to the pane's own page control, kept for the rooms and handlers that switch
    // pages; the pane goes on managing it.
    ATab = pane_->pages();
    // The pages keep the plain colour of the desktop, not the window's.
    ATab->setPageBackground(QGuiApplication::palette().color(QPalette::Window));
    body->addWidget(pane_, 1);

    // The menu receives the column before the picture and the stretch are added, so whatever it
    // places there while being made stands above them.
    menu_ = std::make_unique<BlockMenu>(runtime, *this, *column);
    Image11 = new QLabel(this);
    Image11->setObjectName(QStringLiteral("Image11"));
    Image11->setPixmap(kit::calmPicture(260, 48));
    Image11->hide();
    column->addSpacing(8);
    column->addWidget(Image11);
    column->addStretch();

    // Every page gets its column here; the rooms fill the pages they own,
    // their dispatcher members included, in any order.
    for (int page = 0; page < Page::ContentCount; ++page) {
        const kit::PageFrame frame = kit::framePage(ATab->page(page), headerName(page));
        pageLayouts_[page] = frame.column;
        headers_[page] = frame.header;
    }
    // The start page is framed without a header name and only its column is kept, so
    // setHeaderPicture has no entry for it.
    pageLayouts_[Page::Start] = kit::framePage(ATab->page(Page::Start)).column;

    // The dispatchers come before the rooms because a room places its members while it is being
    // constructed, as the encyclopedia does, and dispatchers() dereferences this pointer. The
    // layouts above must be ready for the same reason. A room's constructor must not use a room
    // made further down, whose pointer is still null.
    dispatchers_ = std::make_unique<Dispatchers>(runtime, *this);
    chapterLinks_ = std::make_unique<ChapterLinks>(runtime, *this);
    pageTurns_ = std::make_unique<PageTurns>(*this);
    startPages_ = std::make_unique<StartPages>(runtime, *this);
    library_ = std::make_unique<Library>(runtime, *this);
    listening_ = std::make_unique<Listening>(runtime, *this);
    encyclopedia_ = std::make_unique<Encyclopedia>(runtime, *this);
    questions_ = std::make_unique<Questions>(runtime, *this);
    problems_ = std::make_unique<Problems>(runtime, *this);
    diagnosis_ = std::make_unique<Diagnosis>(runtime, *this);
    diary_ = std::make_unique<Diary>(runtime, *this);
    workingOff_ = std::make_unique<WorkingOff>(runtime, *this);

    // Connected after the rooms exist, since the handler goes through encyclopedia_. Qt drops the
    // connection when the window is destroyed.
    connect(&runtime.userEvents(), &core::UserEvents::currentUserChanged, this, &F01::currentUserChanged);
}

// Defined here, where the room types are complete: the header only declares them, and unique_ptr
// can't delete an incomplete type. The rooms are destroyed before the base class deletes the
// remaining child widgets, so a room's destructor still finds those widgets.
F01::~F01() = default;

QString F01::headerName(int page)
{
    if (page == 1)
        return QStringLiteral("Im2");
    // Image12 member 50 stands on page 0, members 0 to 49 on pages 2 to 51,
    // and from page 52 on each member on the page of its own number.
    const int member = page == 0 ? 50 : page <= 51 ? page - 2 : page;
    return QStringLiteral("Image12(%1)").arg(member);
}

// A page without a header picture is passed over silently, so the caller needs no range check of
// its own.
void F01::setHeaderPicture(int page, const QPixmap &picture)
{
    if (page >= 0 && page < Page::ContentCount)
        headers_[page]->setPixmap(picture);
}

// Null for a number outside the page control and also for a page the constructor did not frame,
// because the array starts out zeroed.
QVBoxLayout *F01::pageLayout(int page) const
{
    return page >= 0 && page < Page::Count ? pageLayouts_[page] : nullptr;
}

// Meant for framed pages only: the builders add to the column at once, without checking it for
// null.
kit::PageToFill F01::pageToFill(int page) const
{
    return {ATab->page(page), pageLayout(page)};
}

void F01::Form_Load()
{
    workspaceWindowSetUp();
}

void F01::Form_Resize()
{
    workspaceResize();
}

void F01::Picture19_Click()
{
    minimise();
}

void F01::Clear_All()
{
    encyclopedia_->hideReturnButton();
}

void F01::currentUserChanged()
{
    // The pages that hold entries reload or empty themselves on the same
    // notification; here the window leaves them, and a pending return into
    // them is withdrawn.
    Clear_All();
    // Both ends of the range count as user pages. On a page outside it the user stays put, and
    // only the return button goes.
    if (ATab->Tab() >= Page::FirstUserPage && ATab->Tab() <= Page::LastUserPage)
        ATab->setTab(Page::Start);
}

void F01::XpB1_Click() { menu_->XpB1_Click(); }
void F01::XpB12_Click() { menu_->XpB12_Click(); }
void F01::XpB13_Click() { menu_->XpB13_Click(); }
void F01::XpB14_Click() { menu_->XpB14_Click(); }
void F01::XpB15_Click() { menu_->XpB15_Click(); }
void F01::XpB16_Click() { menu_->XpB16_Click(); }
void F01::XpB17_Click() { menu_->XpB17_Click(); }
void F01::XpB18_Click() { menu_->XpB18_Click(); }
void F01::XpB19_Click() { menu_->XpB19_Click(); }
void F01::XpB67_Click() { menu_->XpB67_Click(); }
void F01::pressBlock(core::Block block) { menu_->press(block); }

void F01::XpB4_Click() { library_->XpB4_Click(); }
void F01::Anekdots() { listening_->Anekdots(); }

// The dispatchers' member table holds pointers to functions of this class that take and return
// nothing, and uses them to press start page buttons. A handler named in that table must keep this
// signature.
void F01::XpB51_Click() { startPages_->XpB51_Click(); }
void F01::XpB52_Click() { startPages_->XpB52_Click(); }
void F01::XpB53_Click() { startPages_->XpB53_Click(); }
void F01::XpB54_Click() { startPages_->XpB54_Click(); }
void F01::XpB55_Click() { startPages_->XpB55_Click(); }
void F01::XpB56_Click() { startPages_->XpB56_Click(); }
void F01::XpB57_Click() { startPages_->XpB57_Click(); }
void F01::XpB58_Click() { startPages_->XpB58_Click(); }
void F01::XpB68_Click() { startPages_->XpB68_Click(); }

// The result is passed through unchanged; a caller about to leave the page needs it to know
// whether the entries were stored.
bool F01::Save143(const QString &problem) { return problems_->Save143(problem); }
void F01::Load143(const QString &problem) { problems_->Load143(problem); }

void F01::markReadingOrderTitles() { library_->markReadingOrderTitles(); }

// The two files go to different rooms, the summary to the library and the introduction to the
// diary. Both are plain strings, so swapped arguments would still compile.
void F01::loadStartTexts(const QString &summaryFile, const QString &diaryIntroFile)
{
    library_->loadSummary(summaryFile);
    diary_->loadIntroduction(diaryIntroFile);
}

void F01::fillIdealisations() { encyclopedia_->fillIdealisations(); }
void F01::showStartPage() { ATab->setTab(Page::Start); }
void F01::hideMenuPicture() { Image11->hide(); }
void F01::openEncyclopediaWithReturn() { encyclopedia_->openWithReturn(); }
void F01::Label30_Click(int index) { encyclopedia_->Label30_Click(index); }

// The reminder belongs to the pane around the pages, so these calls go straight there and involve
// no room.
void F01::showReminderText(const QString &text) { pane_->showReminderText(text); }
void F01::setReminderColour(const QColor &colour) { pane_->setReminderColour(colour); }
void F01::showReminderPicture(const QPixmap &picture) { pane_->showReminderPicture(picture); }
void F01::closeReminder() { pane_->closeReminder(); }

} // namespace selfcorrection
