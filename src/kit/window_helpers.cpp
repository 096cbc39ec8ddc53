/*
 * Keeps a Win32-like style word in a dynamic property of each widget and derives Qt window flags
 * and size limits from it. Style changes store the new word first and then apply it, because the
 * sizing rule reads the word back from the property. A separate lookup searches list boxes for a
 * text.
 */
#include "kit/window_helpers.h"

#include <QListWidget>
#include <QVariant>
#include <QWidget>

namespace kit {

namespace {

constexpr char StyleProperty[] = "lumiketWindowStyle";

void applyStyle(QWidget *window, std::uint32_t style)
{
    Qt::WindowFlags flags = Qt::Window;
    // WS_CAPTION is two bits, so both must be set; one alone still gives a frameless window.
    if ((style & WS_CAPTION) != WS_CAPTION) {
        flags |= Qt::FramelessWindowHint;
    } else {
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        // Without WS_SYSMENU the minimise and maximise bits have no effect.
        if (style & WS_SYSMENU) {
            flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
            if (style & WS_MINIMIZEBOX)
                flags |= Qt::WindowMinimizeButtonHint;
            if (style & WS_MAXIMIZEBOX)
                flags |= Qt::WindowMaximizeButtonHint;
        }
    }
    const bool wasVisible = window->isVisible();
    // setWindowFlags hides the window, so it is skipped when nothing changes and a visible window
    // is shown again.
    if (window->windowFlags() != flags) {
        window->setWindowFlags(flags);
        if (wasVisible)
            window->show();
    }
    applySizingBorder(window);
}

} // namespace

void applySizingBorder(QWidget *window)
{
    const bool sizable = windowStyle(window) & WS_THICKFRAME;
    // The state is read only at this call, so it must be called again after the window is
    // maximised or restored.
    if (sizable || (window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) {
        window->setMinimumSize(0, 0);
        window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    } else {
        window->setFixedSize(window->size());
    }
}

void setInitialStyle(QWidget *window, std::uint32_t bits)
{
    window->setProperty(StyleProperty, QVariant::fromValue<quint32>(bits));
    applyStyle(window, bits);
}

std::uint32_t windowStyle(const QWidget *window)
{
    // A widget without the property yields 0: no caption and a fixed size.
    return window->property(StyleProperty).value<quint32>();
}

void Set_Style(QWidget *window, bool extended, std::uint32_t bits, bool hideWhileChanging, bool clear)
{
    if (!window || extended)   // no extended style bits are used
        return;
    const std::uint32_t old = windowStyle(window);
    const std::uint32_t style = clear ? (old & ~bits) : (old | bits);
    const bool wasVisible = window->isVisible();
    // Hiding first makes applyStyle see an invisible window, which leaves the showing to the end.
    if (hideWhileChanging)
        window->hide();
    window->setProperty(StyleProperty, QVariant::fromValue<quint32>(style));
    applyStyle(window, style);
    if (hideWhileChanging && wasVisible)
        window->show();
}

void giveCaptionBar(QWidget *window)
{
    // Starting from 0 the word goes 0x80000, 0xC80000, unchanged, 0xCA0000; other bits, such as
    // WS_THICKFRAME, are kept.
    Set_Style(window, false, WS_SYSMENU, false, false);
    Set_Style(window, false, WS_CAPTION, false, false);
    Set_Style(window, false, WS_MAXIMIZEBOX, false, true);
    Set_Style(window, false, WS_MINIMIZEBOX, false, false);
}

bool Find_Item(const QWidget *control, const QString &text)
{
    const auto *list = qobject_cast<const QListWidget *>(control);
    // An empty text is never found, even if an item is empty.
    if (text.isEmpty() || !list)
        return false;
    for (int i = 0; i < list->count(); ++i) {
        if (list->item(i)->text().compare(text, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

} // namespace kit
