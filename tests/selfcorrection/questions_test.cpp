// Questions and answers: the eight sections and their reader.
#include "workspace_fixture.h"

#include "platform/clickable_label.h"
#include "platform/rich_text_box.h"
#include "selfcorrection/questions.h"
#include "support/file_bytes.h"

#include <QCoreApplication>
#include <QScrollBar>

#include <set>

namespace {

// Opens sections from page 7 and checks the reader on page 70. One text box and one caption label
// serve all eight sections, numbered 0 to 7 by their buttons in XpB34, so a section must replace
// what the previous one left there.
class Questions : public Workspace {
protected:
    selfcorrection::Questions &questions() { return f01().questions(); }
    QString shown() { return questions().RichTextBox1->Text(); }
    QString title() { return questions().Label11_4->text(); }
    void openSection(int i)
    {
        openWorkspace();
        menu().XpB[17]->click();
        questions().XpB34[std::size_t(i)]->click();
    }
};

TEST_F(Questions, EachSectionShowsItsOwnDocumentUnderItsCaption)
{
    openWorkspace();
    // Collects the first line of each document. A set drops duplicates, so eight entries prove
    // that no two sections show the same text.
    std::set<QString> headings;
    for (int i = 0; i < 8; ++i) {
        menu().XpB[17]->click();
        EXPECT_EQ(page(), 7);
        questions().XpB34[std::size_t(i)]->click();
        EXPECT_EQ(page(), 70);
        EXPECT_EQ(title(), questions().XpB34[std::size_t(i)]->caption());
        EXPECT_NE(shown(), selfcorrection::Questions::Placeholder) << i;
        headings.insert(shown().section('\n', 0, 0));
    }
    EXPECT_EQ(headings.size(), 8u);
    EXPECT_EQ(title(), QStringLiteral("Непонятные моменты методики Велиорного пути"));

    // Section 0 after section 4: only section 0's document.
    questions().XpB34[4]->click();
    const QString fourth = shown();
    questions().XpB34[0]->click();
    EXPECT_TRUE(shown().startsWith(QStringLiteral("Проблемы с самим собой")));
    // The box was not emptied by the test, so section 4's heading would still be found if the new
    // text were appended.
    EXPECT_FALSE(shown().contains(fourth.section('\n', 0, 0)));
}

TEST_F(Questions, AMissingEmptyOrForeignDocumentShowsThePlaceholder)
{
    // A null bytes means that no file is made, while "" is not null and gives a file of length
    // zero.
    struct Case {
        const char *name;
        QByteArray bytes;
        bool folder;
    };
    for (const Case &c : std::vector<Case>{{"missing", {}, false}, {"empty", "", false},
                                           {"not rtf", "Просто текст", false}, {"folder", {}, true}}) {
        const QString file = test().path("Data/11.res");
        QFile::remove(file);
        if (c.folder)
            QDir().mkpath(file);
        else if (!c.bytes.isNull())
            putBytes(file, c.bytes);
        openSection(2);
        // The page opens and the caption is set in every case; only the document gives way to the
        // placeholder.
        EXPECT_EQ(page(), 70) << c.name;
        EXPECT_EQ(title(), QStringLiteral("Дети и родители. Кто прав, кто виноват?"));
        EXPECT_EQ(shown(), selfcorrection::Questions::Placeholder) << c.name;
        QDir(file).removeRecursively();
    }
}

TEST_F(Questions, AClickPutsTheCaretAtTheStartAndKeepsTheView)
{
    openSection(3);
    f01().resize(800, 600);
    f01().show();
    platform::RichTextBox *box = questions().RichTextBox1;
    box->setMaximumHeight(120);   // a long answer: more than the box shows
    // The scroll bar gets its range only once the shown window has been laid out.
    QCoreApplication::processEvents();
    QScrollBar *bar = box->verticalScrollBar();
    // Without a range the last check would compare zero with zero.
    ASSERT_GT(bar->maximum(), 0);
    // The caret goes first, because moving it can scroll the box; the bar is set to the end
    // afterwards.
    box->setSelStart(40);
    bar->setValue(bar->maximum());
    emit box->clicked();
    EXPECT_EQ(box->SelStart(), 0);
    EXPECT_EQ(bar->value(), bar->maximum());
}

TEST_F(Questions, TheSiteLinkNamesAndOpensTheAuthorsSite)
{
    EXPECT_TRUE(questions().Label8->text().contains(program().endpoints().authorSite));
    emit questions().Label8->clicked();
    // The test launcher records the address, so it can be compared here.
    ASSERT_EQ(test().launcher().urls.size(), 1u);
    EXPECT_EQ(test().launcher().urls[0], QUrl(program().endpoints().authorSite));
}

} // namespace
