/*
 * Builds and drives three pages of the workspace: a list of idealisations, the card of the row
 * picked in it, and a viewer for one document of that card. Picking a row stores its number as
 * text in Text42, and the card's buttons build their file names from it, so the list handler has
 * to run before them. The return button works through the shared Return_Tab: a jump from this
 * workspace records the page it leaves and shows the button, and a press uses that number up.
 */
#include "selfcorrection/encyclopedia.h"

#include "core/ebooks.h"
#include "core/runtime.h"
#include "core/windows.h"
#include "kit/page_kit.h"
#include "platform/caption_button.h"
#include "platform/clickable_label.h"
#include "platform/launcher.h"
#include "platform/page_control.h"
#include "platform/windows1251.h"
#include "selfcorrection/dispatchers.h"
#include "selfcorrection/f01.h"
#include "selfcorrection/idealisations.h"

#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace selfcorrection {

namespace {

const std::array<const char16_t *, 3> DocumentCaptions = {
    u"Описание идеализации",
    u"Позитивные утверждения для самопрограммирования",
    u"Перечень позитивных утверждений",
};

// The document view: it shows the text of a shipped document and fetches
// nothing, neither a linked page nor a picture, from anywhere.
class DocumentView final : public QTextBrowser {
public:
    explicit DocumentView(QWidget *parent) : QTextBrowser(parent)
    {
        // With openLinks off, a click on a link only emits anchorClicked, which nothing here is
        // connected to, so the document stays in view.
        setOpenLinks(false);
        setOpenExternalLinks(false);
        // A word longer than the line is broken anywhere, not run off the side.
        setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    }
    // The browser asks here for what a document refers to, such as pictures and style sheets; an
    // invalid QVariant reports that nothing was found.
    QVariant loadResource(int, const QUrl &) override { return QVariant(); }
};

} // namespace

// There is no separator, yet the names stay distinct because k is a single digit and always comes
// last: idealisation 12 with k = 1 gives "121.htm", and 1 with k = 2 gives "12.htm".
QString Encyclopedia::fileName(int idealisation, int k)
{
    return QString::number(idealisation) + QString::number(k) + (k == 3 ? QStringLiteral(".exe") : QStringLiteral(".htm"));
}

Encyclopedia::Encyclopedia(core::Runtime &runtime, F01 &f01) : runtime_(runtime), f01_(f01)
{
    buildListPage();
    buildCard();
    buildDocumentPage();
}

QString Encyclopedia::idPath(const QString &name) const
{
    return runtime_.path(QStringLiteral("Data/Id/") + name);
}

void Encyclopedia::buildListPage()
{
    const auto [page, layout] = f01_.pageToFill(Page::Encyclopedia);
    kit::addHeading(layout, QStringLiteral("Label11_2"), QStringLiteral("Энциклопедия идеализаций"));
    kit::addText(layout, QStringLiteral("Идеализацией мы называем избыточно значимое ожидание: представление о "
                                        "том, какой должна быть жизнь, без исполнения которого человек не "
                                        "может быть спокоен. Подробнее об этом понятии рассказано в главе книги:"))
        ->setObjectName(QStringLiteral("Label6_2"));
    Label34_26 = kit::makeLinkLabel(page, QStringLiteral("Label34_26"),
                                    QStringLiteral("Что такое идеализации и откуда они берутся"));
    connect(Label34_26, &platform::ClickableLabel::clicked, this,
            [this] { core::Open_Book(runtime_, QStringLiteral("6"), QStringLiteral("194")); });
    layout->addWidget(Label34_26);
    kit::addText(layout, QStringLiteral("Если вы выбрали нужную вам идеализацию, то смело нажимайте на ее название."))
        ->setObjectName(QStringLiteral("Label6_3"));

    List1 = new QListWidget(page);
    List1->setObjectName(QStringLiteral("List1"));
    connect(List1, &QListWidget::itemClicked, this, &Encyclopedia::List1_Click);
    // Activation adds the keyboard, such as Enter on the current row. Where the style activates on
    // a single click, one click sends both signals, and the second call only repeats the first
    // with the same item.
    connect(List1, &QListWidget::itemActivated, this, &Encyclopedia::List1_Click);
    layout->addWidget(List1, 1);

    Command1 = kit::makeButton(page, QStringLiteral("Command1"),
                               QStringLiteral("Нажмите здесь, чтобы вернуться в предыдущий раздел"));
    kit::fitButton(Command1, 360);
    connect(Command1, &QPushButton::clicked, this, &Encyclopedia::Command1_Click);
    Command1->hide();
    layout->addWidget(Command1, 0, Qt::AlignRight);
    // Uses the dispatchers while this object is still being constructed, so F01 must have made
    // them before the encyclopedia.
    f01_.dispatchers().placeMembers(Page::Encyclopedia, layout);
}

// The heading stays blank here; List1_Click fills it and enables or disables the four buttons each
// time a card opens.
void Encyclopedia::buildCard()
{
    const auto [page, layout] = f01_.pageToFill(Page::IdealisationCard);
    Label11_1 = kit::addHeading(layout, QStringLiteral("Label11_1"), QString());
    Label11_1->setWordWrap(true);
    layout->addSpacing(12);
    for (int k = 0; k < 3; ++k) {
        XpB29[std::size_t(k)] = kit::makeButton(page, QStringLiteral("XpB29_%1").arg(k),
                                                QString::fromUtf16(DocumentCaptions[std::size_t(k)]));
        kit::fitButton(XpB29[std::size_t(k)], 400, 32);
        // k is captured by value, so each button keeps its own document number after the loop has
        // ended.
        connect(XpB29[std::size_t(k)], &QPushButton::clicked, this, [this, k] { XpB29_Click(k); });
        layout->addWidget(XpB29[std::size_t(k)], 0, Qt::AlignHCenter);
    }
    XpB30 = kit::makeButton(page, QStringLiteral("XpB30"), QStringLiteral("Обучающий мультфильм"));
    kit::fitButton(XpB30, 400, 32);
    connect(XpB30, &QPushButton::clicked, this, &Encyclopedia::XpB30_Click);
    layout->addWidget(XpB30, 0, Qt::AlignHCenter);
    layout->addStretch();
    f01_.dispatchers().placeMembers(Page::IdealisationCard, layout);
}

void Encyclopedia::buildDocumentPage()
{
    const auto [page, layout] = f01_.pageToFill(Page::IdealisationDocument);
    Label11_3 = kit::addHeading(layout, QStringLiteral("Label11_3"), QString());
    Label11_3->setWordWrap(true);
    // The name and, below it, the kind of document: room for both lines.
    Label11_3->setMinimumHeight(Label11_3->fontMetrics().lineSpacing() * 2 + 6);
    Web1 = new DocumentView(page);
    Web1->setObjectName(QStringLiteral("Web1"));
    layout->addWidget(Web1, 1);
    f01_.dispatchers().placeMembers(Page::IdealisationDocument, layout);
}

// Appends to the list, and the row number picks the files, so this is to run once: after a second
// fill the rows from 23 on would look for files such as "230.htm".
void Encyclopedia::fillIdealisations()
{
    List1->addItems(IdealisationNames());
}

// Leaves Return_Tab alone, so the caller has to record where to return to. If it is still 0 when
// the button is pressed, the button just disappears and the page stays.
void Encyclopedia::openWithReturn()
{
    Command1->show();
    f01_.ATab->setTab(Page::Encyclopedia);
}

void Encyclopedia::hideReturnButton()
{
    Command1->hide();
}

void Encyclopedia::Label30_Click(int)
{
    // The page must be read before openWithReturn switches it; afterwards the encyclopedia's own
    // page would be recorded as the one to return to.
    runtime_.state().Return_Tab = f01_.ATab->Tab();
    f01_.Image11->show();
    openWithReturn();
}

void Encyclopedia::Command1_Click()
{
    Command1->hide();
    int &returnTab = runtime_.state().Return_Tab;
    // returnTab refers to the shared state, so the number is copied before it is cleared. For
    // example, 112 leads to page 12 of the goals workspace and 46 to page 46 here; 0, 99 or a
    // negative number leads nowhere, but the return is used up all the same.
    const int target = returnTab;
    returnTab = 0;
    // 100 plus p is page p of the goals workspace; 1 to 98 a page of this one.
    if (target >= 100)
        runtime_.windows().returnToGoalsPage(target - 100);
    else if (target > 0 && target < Page::Count)
        f01_.ATab->setTab(target);
}

void Encyclopedia::List1_Click(QListWidgetItem *item)
{
    if (!item)
        return;
    // The row itself is the idealisation's number, so the order of IdealisationNames must match
    // the file names. Row 4 stands for 40.htm, 41.htm, 42.htm and 43.exe.
    const int i = List1->row(item);
    if (i < 0)
        return;
    Text42 = QString::number(i);
    Label11_1->setText(item->text());
    for (int k = 0; k < 3; ++k)
        XpB29[std::size_t(k)]->setEnabled(QFileInfo(idPath(fileName(i, k))).isFile());
    XpB30->setEnabled(QFileInfo(idPath(fileName(i, 3))).isFile());
    f01_.ATab->setTab(Page::IdealisationCard);
    // Done last, so that the list shows no row left over from the previous card when the user
    // comes back to it.
    List1->clearSelection();
    List1->setCurrentItem(nullptr);
}

void Encyclopedia::XpB29_Click(int index)
{
    if (index < 0 || index > 2)
        return;
    // The old document is taken away before the new one is read, so it can't remain under the new
    // heading if the file does not open.
    Web1->hide();
    Web1->clear();
    // A document that went missing, or a folder in its place, leaves the view empty.
    QFile file(idPath(Text42 + QString::number(index) + QStringLiteral(".htm")));
    // Windows-1251 has one byte to a character, so cutting the file at the limit can't split a
    // character, though it may cut through a tag.
    if (file.open(QIODevice::ReadOnly))
        Web1->setHtml(platform::fromWindows1251(file.read(MaxDocumentBytes)));
    Web1->show();
    Label11_3->setText(Label11_1->text() + QLatin1Char('\n') + XpB29[std::size_t(index)]->caption());
    f01_.ATab->setTab(Page::IdealisationDocument);
}

void Encyclopedia::XpB30_Click()
{
    // The same name as fileName gives for k = 3: with "7" in Text42 it is 73.exe.
    runtime_.launcher().startProgram(idPath(Text42 + QStringLiteral("3.exe")), {});
}

} // namespace selfcorrection
