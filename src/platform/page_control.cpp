/*
 * Builds a fixed set of pages in a stacked widget. pages_ and the stack are filled together, so a
 * page number is also its stack index.
 */
#include "platform/page_control.h"

namespace platform {

PageControl::PageControl(int pageCount, QWidget *parent) : QStackedWidget(parent)
{
    pages_.reserve(pageCount);
    for (int i = 0; i < pageCount; ++i) {
        auto *page = new QWidget(this);
        page->setObjectName(QStringLiteral("page%1").arg(i));
        // Without this a child widget does not paint the Window colour that setPageBackground()
        // sets.
        page->setAutoFillBackground(true);
        addWidget(page);
        pages_.push_back(page);
    }
}

QWidget *PageControl::page(int number) const
{
    if (number < 0 || number >= pageCount())
        return nullptr;
    return pages_[number];
}

void PageControl::setPageBackground(const QColor &colour)
{
    for (QWidget *page : pages_) {
        QPalette palette = page->palette();
        palette.setColor(QPalette::Window, colour);
        page->setPalette(palette);
    }
}

// A number out of range leaves the current page showing.
void PageControl::setTab(int number)
{
    if (number >= 0 && number < pageCount())
        setCurrentIndex(number);
}

} // namespace platform
