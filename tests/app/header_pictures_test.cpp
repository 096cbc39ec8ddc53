// The header pictures of the goals workspace's pages, dressed when the
// workspace is prepared.
#include "app/icons.h"
#include "goals/f02.h"
#include "platform/page_control.h"
#include "selfcorrection/f01.h"
#include "selfcorrection/pages.h"
#include "kit/header_pictures.h"
#include "support/test_program.h"

#include <QLabel>
#include <gtest/gtest.h>

// One table drives two checks for each page: that goalsHeader names the block's picture, and that
// the page's Image1 label holds the same pixels. The labels are read only after start() has
// succeeded.
TEST(HeaderPictures, EveryContentPageOfTheGoalsWorkspaceShowsItsBlocksPicture)
{
    TestProgram test;
    ASSERT_TRUE(test.program().start());
    goals::F02 &f02 = test.program().f02();

    using kit::HeaderPicture;
    const struct {
        HeaderPicture picture;
        std::vector<int> pages;
    } table[] = {
        {HeaderPicture::GoalWork, {0, 1, 3, 8, 9, 12, 13, 14, 15, 16, 17, 18, 19}},
        {HeaderPicture::GoalSpheres, {2, 4, 5, 6, 7, 10, 11}},
        {HeaderPicture::SelfEsteem, {20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30}},
        {HeaderPicture::Abilities, {31, 32, 33, 34, 35}},
    };
    int covered = 0;
    for (const auto &row : table) {
        // Compared as images, since equal pixels in separate pixmaps count as a match here;
        // whether one pixmap is shared is a different question, asked through cacheKey further
        // down.
        const QImage expected = kit::headerPicture(row.picture).toImage();
        for (int page : row.pages) {
            SCOPED_TRACE(page);
            ++covered;
            EXPECT_EQ(app::goalsHeader(page), row.picture);
            EXPECT_EQ(f02.Image1[page]->pixmap().toImage(), expected);
        }
    }
    // 13 + 7 + 11 + 5 pages make 36, the numbers 0 to 35, so a page dropped from a row shows up
    // here although the loop would pass without it.
    EXPECT_EQ(covered, 36);
    // The start page's picture box gets nothing.
    EXPECT_EQ(app::goalsHeader(goals::Page::Start), std::nullopt);
    EXPECT_TRUE(f02.Image1[36]->pixmap().isNull());
    // Each block is drawn once: the pages share one picture.
    EXPECT_EQ(f02.Image1[20]->pixmap().cacheKey(), f02.Image1[30]->pixmap().cacheKey());
}

TEST(HeaderPictures, EveryContentPageOfTheSelfCorrectionWorkspaceShowsItsBlocksPicture)
{
    TestProgram test;
    ASSERT_TRUE(test.program().start());
    selfcorrection::F01 &f01 = test.program().f01();

    using kit::HeaderPicture;
    // Page 14 belongs to the problem tables, so the run starts again at 15; 3 pages here and 50
    // from the loop give this block 53.
    std::vector<int> selfAnalysis = {10, 11, 13};
    for (int page = 15; page <= 64; ++page)
        selfAnalysis.push_back(page);
    const struct {
        HeaderPicture picture;
        std::vector<int> pages;
    } table[] = {
        {HeaderPicture::Library, {0, 1, 2}},
        {HeaderPicture::Lectures, {3}},
        {HeaderPicture::Meditations, {4, 71}},
        {HeaderPicture::Encyclopedia, {5, 6, 65}},
        {HeaderPicture::Questions, {7, 70}},
        {HeaderPicture::Relaxation, {8, 9, 66, 67, 68, 69}},
        {HeaderPicture::ProblemTables, {12, 14}},
        {HeaderPicture::SelfAnalysis, selfAnalysis},
    };
    int covered = 0;
    for (const auto &row : table) {
        const QImage expected = kit::headerPicture(row.picture).toImage();
        for (int page : row.pages) {
            SCOPED_TRACE(page);
            ++covered;
            EXPECT_EQ(app::selfCorrectionHeader(page), row.picture);
            auto *header = f01.ATab->page(page)->findChild<QLabel *>(selfcorrection::F01::headerName(page));
            // ASSERT leaves the test when no label has the expected name, because the next line
            // dereferences the pointer.
            ASSERT_NE(header, nullptr);
            EXPECT_EQ(header->pixmap().toImage(), expected);
        }
    }
    // 53 self-analysis pages and 19 in the other rows make 72, the numbers 0 to 71.
    EXPECT_EQ(covered, 72);
    // The names the pages' pictures go by.
    EXPECT_EQ(selfcorrection::F01::headerName(0), "Image12(50)");
    // Label numbers do not simply follow page numbers: page 2 has 0 and page 14 has 12, two
    // behind, while page 71 has 71.
    EXPECT_EQ(selfcorrection::F01::headerName(1), "Im2");
    EXPECT_EQ(selfcorrection::F01::headerName(2), "Image12(0)");
    EXPECT_EQ(selfcorrection::F01::headerName(14), "Image12(12)");
    EXPECT_EQ(selfcorrection::F01::headerName(71), "Image12(71)");
    EXPECT_EQ(app::selfCorrectionHeader(selfcorrection::Page::Start), std::nullopt);
}
