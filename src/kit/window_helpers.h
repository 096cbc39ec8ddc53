#pragma once

#include <QString>

#include <cstdint>

class QWidget;

namespace kit {

// Window style bits, as the window set-up names them.
constexpr std::uint32_t WS_SYSMENU = 0x80000;
constexpr std::uint32_t WS_CAPTION = 0xC00000;
constexpr std::uint32_t WS_MAXIMIZEBOX = 0x10000;
constexpr std::uint32_t WS_MINIMIZEBOX = 0x20000;
constexpr std::uint32_t WS_THICKFRAME = 0x40000;

// The style word a window starts with (kept as a property of the widget).
void setInitialStyle(QWidget *window, std::uint32_t bits);
std::uint32_t windowStyle(const QWidget *window);

// Sets (clear false) or clears (clear true) style bits and applies them as
// window flags: a caption bar with system menu, close, minimise and maximise
// boxes as the bits say; without a thick frame the window cannot be resized.
void Set_Style(QWidget *window, bool extended, std::uint32_t bits, bool hideWhileChanging, bool clear);

// The size rule of the window's style: without a sizing border the window
// keeps the size it has now; with one, or while it is maximised or full
// screen, it takes whatever size it is given (the screen gives it then).
void applySizingBorder(QWidget *window);

// The caption bar of windowed mode: system menu, caption, minimise, no maximise.
void giveCaptionBar(QWidget *window);

// True when the widget is a list box holding an item equal to the text, case ignored.
bool Find_Item(const QWidget *control, const QString &text);

} // namespace kit
