#include "platform/font_warm_up.h"

#include <QApplication>
#include <QFont>
#include <QFontInfo>

#include <gtest/gtest.h>

namespace {

// Puts the application's font back as it was when the test ends.
class ApplicationFontKept {
public:
    ApplicationFontKept() : font_(QApplication::font()) {}
    ~ApplicationFontKept() { QApplication::setFont(font_); }

private:
    QFont font_;
};

} // namespace

TEST(FontConfigurationLoad, TheDefaultAliasIsNamedByTheFamilyItIsDrawnWith)
{
    // Made before the first setFont(), so the old font comes back even when the ASSERT below
    // leaves the test early.
    const ApplicationFontKept kept;
    QApplication::setFont(QFont(QStringLiteral("Sans Serif"), 9));
    const QFontInfo before(QApplication::font());
    // Where the alias is itself an installed family, the comparison of families below would hold
    // without any renaming.
    ASSERT_NE(before.family(), "Sans Serif") << "this machine has a font called so";

    platform::FontConfigurationLoad fonts;
    fonts.nameTheInstalledFamily();

    const QFont font = QApplication::font();
    EXPECT_EQ(font.family(), before.family());
    EXPECT_EQ(font.pointSize(), 9);
    const QFontInfo after(font);
    EXPECT_EQ(after.family(), before.family());
    EXPECT_EQ(after.styleName(), before.styleName());
}

TEST(FontConfigurationLoad, AnyOtherFamilyIsLeftAsItIs)
{
    const ApplicationFontKept kept;
    const QString drawnForTheAlias = QFontInfo(QFont(QStringLiteral("Sans Serif"))).family();
    // The family drawn for the alias is among these: a name that is already the real one stays
    // too.
    for (const QString &family : {drawnForTheAlias, QStringLiteral("Serif"), QStringLiteral("No Such Family At All")}) {
        QApplication::setFont(QFont(family, 11));
        platform::FontConfigurationLoad fonts;
        fonts.nameTheInstalledFamily();
        EXPECT_EQ(QApplication::font().family(), family);
        EXPECT_EQ(QApplication::font().pointSize(), 11);
    }
}

TEST(FontConfigurationLoad, GoesWithoutBeingAsked)
{
    // Made and dropped before any application font is looked at: the thread is joined.
    for (int i = 0; i < 3; ++i)
        const platform::FontConfigurationLoad fonts;
    SUCCEED();
}
