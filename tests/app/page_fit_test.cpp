// Every page of the three large windows shows all of its text, at the 800 x 600
// of full-screen mode as at the 800 x 633 of windowed mode: no wrapped label
// is shorter than its lines.
#include "app/f00.h"
#include "goals/f02.h"
#include "platform/page_control.h"
#include "selfcorrection/f01.h"
#include "support/test_program.h"

#include <QCoreApplication>
#include <QLabel>

#include <gtest/gtest.h>

namespace {

// The labels of the page shown now whose wrapped text does not fit their height.
QStringList clippedLabels(platform::PageControl &pages, int page)
{
    QStringList clipped;
    for (QLabel *label : pages.page(page)->findChildren<QLabel *>()) {
        if (!label->isVisibleTo(pages.page(page)) || !label->wordWrap() || label->text().isEmpty())
            continue;
        if (label->height() < label->heightForWidth(label->width()))
            clipped << QStringLiteral("page %1: %2").arg(page).arg(label->text().left(40));
    }
    return clipped;
}

void checkEveryPage(QWidget &window, platform::PageControl &pages, QSize size)
{
    window.show();
    window.setMinimumSize(0, 0);
    window.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    window.setWindowState(Qt::WindowNoState);
    window.setGeometry(0, 0, size.width(), size.height());
    pages.show();
    QStringList clipped;
    for (int page = 0; page < pages.pageCount(); ++page) {
        pages.setTab(page);
        QCoreApplication::processEvents();
        clipped << clippedLabels(pages, page);
    }
    EXPECT_TRUE(clipped.isEmpty()) << window.objectName().toStdString() << " at " << size.width() << " x "
                                   << size.height() << ": " << clipped.join(QStringLiteral("; ")).toStdString();
}

} // namespace

TEST(PageFit, EveryPageShowsAllItsTextAtBothWindowSizes)
{
    for (const QString &commandLine : {QStringLiteral("/full"), QString()}) {
        TestProgram test(commandLine);
        ASSERT_TRUE(test.program().start());
        const QSize size = commandLine.isEmpty() ? QSize(800, 633) : QSize(800, 600);
        SCOPED_TRACE(size.height());
        checkEveryPage(test.program().f00(), *test.program().f00().ATab, size);
        checkEveryPage(test.program().f01(), *test.program().f01().ATab, size);
        checkEveryPage(test.program().f02(), *test.program().f02().ATab, size);
    }
}
