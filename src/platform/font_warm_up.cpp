#include "platform/font_warm_up.h"

#include <QApplication>
#include <QFont>

#include <fontconfig/fontconfig.h>

namespace platform {

namespace {

// The family of the application's font when the desktop names none.
const char *const QtDefaultFamily = "Sans Serif";

// The family the font configuration draws the given one with: its best match,
// after the configuration's own substitutions; empty when it has none.
QString familyDrawnFor(const char *family)
{
    FcPattern *pattern = FcPatternCreate();
    if (!pattern)
        return {};
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8 *>(family));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern *match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    QString drawn;
    FcChar8 *matched = nullptr;
    if (match && FcPatternGetString(match, FC_FAMILY, 0, &matched) == FcResultMatch)
        drawn = QString::fromUtf8(reinterpret_cast<const char *>(matched));
    if (match)
        FcPatternDestroy(match);
    return drawn;
}

} // namespace

// The font configuration is the library's one current configuration: whoever
// asks for it first loads it, and a second caller at the same time loads its
// own and drops it, so the text set-up of the display never waits for this.
FontConfigurationLoad::FontConfigurationLoad()
    : thread_([this] {
          if (FcInit())
              defaultFamilyDrawn_ = familyDrawnFor(QtDefaultFamily);
      })
{
}

FontConfigurationLoad::~FontConfigurationLoad()
{
    if (thread_.joinable())
        thread_.join();
}

void FontConfigurationLoad::nameTheInstalledFamily()
{
    if (thread_.joinable())
        thread_.join();
    QFont font = QApplication::font();
    if (font.family() != QLatin1String(QtDefaultFamily) || defaultFamilyDrawn_.isEmpty()
        || defaultFamilyDrawn_.compare(font.family(), Qt::CaseInsensitive) == 0)
        return;
    font.setFamily(defaultFamilyDrawn_);
    QApplication::setFont(font);
}

} // namespace platform
