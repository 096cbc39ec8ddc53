#include "selfcorrection/library.h"

#include "core/book_titles.h"
#include "core/runtime.h"
#include "kit/page_kit.h"
#include "platform/page_control.h"
#include "platform/rich_text_box.h"
#include "selfcorrection/dispatchers.h"
#include "selfcorrection/f01.h"
#include "selfcorrection/reading_order_texts.h"

#include <QVBoxLayout>

namespace selfcorrection {

void markTitle(core::RunState &state, platform::RichTextBox &box, const QString &title)
{
    const QString text = box.Text();
    state.Find_Pos = 1;
    while (state.Find_Pos != 0) {
        const qsizetype found = title.isEmpty() ? -1 : text.indexOf(title, state.Find_Pos - 1, Qt::CaseInsensitive);
        state.Find_Pos = found < 0 ? 0 : int(found) + 1;
        if (state.Find_Pos == 0)
            break;
        box.setSelStart(state.Find_Pos - 1);
        box.setSelLength(int(title.size()));
        box.setSelColor(Qt::black);
        box.setSelFontSize(9);
        box.setSelBold(true);
        box.setSelItalic(false);
        state.Find_Pos += int(title.size());
    }
}

Library::Library(core::Runtime &runtime, F01 &f01) : runtime_(runtime), f01_(f01)
{
    for (int box = 1; box <= 7; ++box) {
        const int page = box <= 6 ? Page::ReadingOrder : Page::MethodSummary;
        TextBox[box] = new platform::RichTextBox(f01.ATab->page(page));
        TextBox[box]->setObjectName(QStringLiteral("TextBox%1").arg(box));
        TextBox[box]->hide();
        if (box <= 6)
            TextBox[box]->setPlainText(ReadingOrderText(box));
    }
    for (int page : {Page::Books, Page::ReadingOrder, Page::MethodSummary}) {
        QVBoxLayout *layout = f01.pageLayout(page);
        kit::addPagePlaceholder(layout, page);
        for (int box = 1; box <= 7; ++box) {
            if (TextBox[box]->parentWidget() == f01.ATab->page(page))
                layout->addWidget(TextBox[box]);
        }
        layout->addStretch();
        f01.dispatchers().placeMembers(page, layout);
    }
}

void Library::XpB4_Click()
{
    // Stub: the e-book 1 chooser opens here.
}

void Library::hideBookHighlights()
{
    // Stub: the hover pictures of the e-book buttons are hidden here.
}

void Library::markReadingOrderTitles()
{
    for (int box = 1; box <= 6; ++box) {
        platform::RichTextBox &textBox = *TextBox[box];
        markTitle(runtime_.state(), textBox, core::BookTitle(ReadingOrderBook(box)));
        if (box > 1)
            textBox.setSelStart(1);
    }
}

void Library::loadSummary(const QString &file)
{
    TextBox[7]->LoadFile(file);
}

} // namespace selfcorrection
