/*
 * Fills the pages of the abilities block once, in the constructor, and afterwards reacts to clicks
 * by switching tabs of f02_.ATab, opening an e-book or playing a chapter. The audiobook path runs
 * over two pages: Command2_Click fills List15 and remembers the folder in List15_Tag, and
 * List15_Click joins that folder with the clicked row to play a file. "Back" and "next" clicks are
 * passed on to the self-esteem room of F02, which shares its button tables with this block.
 * loadTexts must run after construction, since it loads into boxes the page builders create.
 */
#include "goals/abilities.h"

#include "core/audio.h"
#include "core/book_titles.h"
#include "core/chapter_lists.h"
#include "core/ebooks.h"
#include "core/runtime.h"
#include "goals/f02.h"
#include "goals/self_esteem.h"
#include "kit/page_kit.h"
#include "platform/caption_button.h"
#include "platform/page_control.h"
#include "platform/rich_text_box.h"

#include <QLabel>
#include <QListWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace goals {

// Caret positions in the text loaded into RTB1, both bounds excluded: position 2800 opens book 1,
// 2831 opens nothing, 2850 opens book 5. The numbers belong to the exact wording of that text, so
// an edit before or inside a link means shifting them here too.
const std::array<Abilities::TextLink, 3> Abilities::SpeedListeningLinks = {{
    {2792, 2831, 1},
    {2836, 2863, 5},
    {2867, 2938, 3},
}};

// The trailing space matters: the button caption is appended directly after it in Command2_Click.
const QString Abilities::AudiobookLabel = QStringLiteral("аудиокнига в ускоренном чтении: ");

namespace {

const QString SpeedListening = QStringLiteral("Развитие скорослушания");
const QString DevelopingAbilities = QStringLiteral("Развиваем свои способности");

// The e-books the three audiobook buttons read.
constexpr int AudiobookBooks[] = {1, 5, 2};

} // namespace

// The room is a QObject child of F02, so F02 deletes it. playChapter starts as a call to
// core::Play_Chapter but is a public, replaceable function; it captures the runtime by reference,
// so the runtime must outlive this object.
Abilities::Abilities(core::Runtime &runtime, F02 &f02)
    : QObject(&f02), playChapter([&runtime](const QString &folder, const QString &file) {
          core::Play_Chapter(runtime, folder, file);
      }),
      runtime_(runtime), f02_(f02)
{
    buildMenuPage();
    buildSpeedListeningPage();
    buildSpeedReadingPage();
    buildAudiobooksPage();
    buildChaptersPage();
}

// Makes one "back" button for the given page; the caller places it in the layout. The member
// number is the shared key: it selects the caption, names the object and indexes XpB92, whose 11
// slots allow 0 to 10. The builders here use 7 to 10, leaving the lower slots null.
platform::CaptionButton *Abilities::makeBackButton(int member, int page)
{
    const EsteemButton *back = findButton(backButtons(), member);
    // A member without an entry in the table gets an empty caption instead of a null dereference.
    auto *button = kit::makeButton(f02_.ATab->page(page), QStringLiteral("XpB92(%1)").arg(member),
                                   back ? back->caption : QString());
    kit::fitButton(button, 260);
    XpB92[member] = button;
    // The self-esteem room is looked up at the click, not here, so building this page does not
    // depend on that room existing yet.
    connect(button, &platform::CaptionButton::clicked, this, [this, member] { f02_.selfEsteem().XpB92_Click(member); });
    return button;
}

void Abilities::buildMenuPage()
{
    const auto [page, layout] = f02_.pageToFill(Page::AbilitiesMenu);
    kit::addHeading(layout, QStringLiteral("Title31"), DevelopingAbilities);
    kit::addText(layout, QStringLiteral(
        "Этот раздел будет расти постепенно: в нём шаг за шагом появятся новые блоки для развития ваших "
        "способностей. Пока в нём есть следующие:"));
    const QString captions[] = {SpeedListening, QStringLiteral("Развитие скорочтения")};
    // Fills slots 0 and 1 of XpB96; slot 2 is the site button made in buildSpeedReadingPage. The
    // member number is captured by value, because the loop variable is gone when the click comes.
    for (int member = 0; member < 2; ++member) {
        XpB96[member] = kit::makeButton(page, QStringLiteral("XpB96(%1)").arg(member), captions[member]);
        kit::fitButton(XpB96[member], 300, 34);
        layout->addWidget(XpB96[member], 0, Qt::AlignHCenter);
        connect(XpB96[member], &platform::CaptionButton::clicked, this, [this, member] { XpB96_Click(member); });
    }
    layout->addStretch();
    // The "next" button has a fixed number, 8, which must match in the caption lookup and in the
    // call to XpB91_Click.
    const EsteemButton *next = findButton(nextButtons(), 8);
    XpB91_8 = kit::makeButton(page, QStringLiteral("XpB91(8)"), next ? next->caption : QString());
    kit::fitButton(XpB91_8, 230);
    layout->addWidget(XpB91_8, 0, Qt::AlignRight);
    connect(XpB91_8, &platform::CaptionButton::clicked, this, [this] { f02_.selfEsteem().XpB91_Click(8); });
}

void Abilities::buildSpeedListeningPage()
{
    const auto [page, layout] = f02_.pageToFill(Page::SpeedListening);
    kit::addHeading(layout, QStringLiteral("Title32"), SpeedListening);
    RTB1 = new platform::RichTextBox(page);
    RTB1->setObjectName(QStringLiteral("RTB1"));
    layout->addWidget(RTB1, 1);
    // The links of the text are not widgets: a click anywhere in the box arrives here, and
    // RTB1_Click works out from the caret whether a link was hit.
    connect(RTB1, &platform::RichTextBox::clicked, this, &Abilities::RTB1_Click);
    layout->addWidget(makeBackButton(7, Page::SpeedListening), 0, Qt::AlignRight);
}

void Abilities::buildSpeedReadingPage()
{
    const auto [page, layout] = f02_.pageToFill(Page::SpeedReading);
    kit::addHeading(layout, QStringLiteral("Title33"), DevelopingAbilities);
    kit::addText(layout, QStringLiteral("Извините, этот блок находится в разработке. Если вы зарегистрируетесь на "
                                        "сайте, "));
    kit::addText(layout, QStringLiteral("то мы сообщим вам о его завершении."));
    XpB96[2] = kit::makeButton(page, QStringLiteral("XpB96(2)"), QStringLiteral("Зарегистрироваться на сайте"));
    kit::fitButton(XpB96[2], 300, 34);
    layout->addWidget(XpB96[2], 0, Qt::AlignHCenter);
    connect(XpB96[2], &platform::CaptionButton::clicked, this, [this] { XpB96_Click(2); });
    layout->addStretch();
    layout->addWidget(makeBackButton(8, Page::SpeedReading), 0, Qt::AlignLeft);
}

void Abilities::buildAudiobooksPage()
{
    const auto [page, layout] = f02_.pageToFill(Page::Audiobooks);
    kit::addHeading(layout, QStringLiteral("Title34"), SpeedListening);
    RTB2 = new platform::RichTextBox(page);
    RTB2->setObjectName(QStringLiteral("RTB2"));
    layout->addWidget(RTB2, 1);
    for (int member = 0; member < 3; ++member) {
        // The caption is the book's title, and Command2_Click reads it back for the heading of the
        // chapters page, so a changed caption changes that heading as well.
        Command2[member] = kit::makeButton(page, QStringLiteral("Command2(%1)").arg(member),
                                           core::BookTitle(AudiobookBooks[member]));
        kit::fitButton(Command2[member], 420);
        layout->addWidget(Command2[member], 0, Qt::AlignHCenter);
        connect(Command2[member], &platform::CaptionButton::clicked, this, [this, member] { Command2_Click(member); });
    }
    layout->addWidget(makeBackButton(9, Page::Audiobooks), 0, Qt::AlignLeft);
}

void Abilities::buildChaptersPage()
{
    const auto [page, layout] = f02_.pageToFill(Page::Chapters);
    kit::addHeading(layout, QStringLiteral("Title35"), SpeedListening);
    kit::addText(layout, QStringLiteral(
        "Здесь Вы можете прослушать аудиокнигу в ускоренном чтении. Для это выберите главу из списка нажмите на "
        "ней мышкой. Все главы содержат следующие данные: номер главы, название главы и ускорение в процентном "
        "соотношении."));
    Label9 = new QLabel(page);
    Label9->setObjectName(QStringLiteral("Label9"));
    // Plain text keeps a book title from being interpreted as markup.
    Label9->setTextFormat(Qt::PlainText);
    Label9->setWordWrap(true);
    QFont font = Label9->font();
    font.setBold(true);
    Label9->setFont(font);
    layout->addWidget(Label9);
    List15 = new QListWidget(page);
    List15->setObjectName(QStringLiteral("List15"));
    layout->addWidget(List15, 1);
    connect(List15, &QListWidget::itemClicked, this, &Abilities::List15_Click);
    layout->addWidget(makeBackButton(10, Page::Chapters), 0, Qt::AlignLeft);
}

// Both boxes must exist already, so this is for after the constructor. Another speed-listening
// text needs its own bounds in SpeedListeningLinks.
void Abilities::loadTexts(const QString &speedListeningFile, const QString &audiobooksFile)
{
    RTB1->LoadFile(speedListeningFile);
    RTB2->LoadFile(audiobooksFile);
}

// Members 0 and 1 switch pages, member 2 opens the site's index page in the browser, and other
// numbers do nothing.
void Abilities::XpB96_Click(int member)
{
    switch (member) {
    case 0: f02_.ATab->setTab(Page::SpeedListening); break;
    case 1: f02_.ATab->setTab(Page::SpeedReading); break;
    case 2:
        // The page stays; what the browser does is not looked at.
        runtime_.launcher().openUrl(QUrl(runtime_.endpoints().updateServer + QStringLiteral("/index.htm")));
        break;
    default: break;
    }
}

// Compares the caret with each link in turn and stops at the first hit; a click outside the links
// falls through without effect.
void Abilities::RTB1_Click()
{
    const int position = RTB1->SelStart();
    for (const TextLink &link : SpeedListeningLinks) {
        if (position > link.after && position < link.before) {
            core::Open_Book(runtime_, QString::number(link.book), QStringLiteral("0"));
            return;
        }
    }
}

// Prepares the chapters page completely before showing it. Numbers outside 0 to 2 are refused, as
// the number indexes Command2.
void Abilities::Command2_Click(int member)
{
    if (member < 0 || member >= int(Command2.size()))
        return;
    Label9->setText(AudiobookLabel + Command2[member]->caption());
    // The first audiobook has no chapter list: the list is emptied, so that
    // no other book's chapters stand under its name.
    core::ChapterList chapters;
    if (member > 0)
        chapters = core::Fill_Chapters(member);
    // Clearing first is needed because addItems appends; without it the chapters of the previously
    // chosen book would remain above the new ones.
    List15->clear();
    List15->addItems(chapters.chapters);
    // Must change together with the list: List15_Click combines this folder with a row's text. For
    // member 0 both are empty, so there is no row to click.
    List15_Tag = chapters.folder;
    f02_.ATab->setTab(Page::Chapters);
}

// The row text doubles as the file name without its extension, so a row "01" plays "01.mp3" from
// List15_Tag. A null item or an emptied playChapter is ignored.
void Abilities::List15_Click(QListWidgetItem *item)
{
    if (item && playChapter)
        playChapter(List15_Tag, item->text() + QStringLiteral(".mp3"));
}

} // namespace goals
