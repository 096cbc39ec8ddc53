#pragma once

#include <QWidget>

class QVBoxLayout;

namespace core { class Runtime; }
namespace platform { class ClickableLabel; }

namespace kit {

// The start window and the two workspaces: borderless, maximised windows whose
// close box (in windowed mode) ends the program, and whose resize handling
// follows the window mode.
class LargeWindow : public QWidget {
    Q_OBJECT
public:
    explicit LargeWindow(core::Runtime &runtime);

    // Puts the window at the windowed size of 12000 x 9500 twips.
    void setWindowedSize();
    // The re-placing of full-screen mode: a normal window of 12000 x 9000 twips.
    void placeAt(int left, int top);
    // Puts the window into the minimised state, as its minimise picture does.
    void minimise();
    // The window covers the screen: maximised with a frame, full screen without one.
    void coverTheScreen();
    // Where the window stands: while it covers the screen, the screen's area,
    // which the windowing system may not have given it yet.
    QRect coveredArea() const;
    // The minimise picture at the top right; the start-up hides it in windowed mode.
    void setMinimisePictureShown(bool shown);

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    // Showing a window counts as its first resize.
    void showEvent(QShowEvent *event) override;
    // The resize handling of the window mode, run once per resize event.
    virtual void Form_Resize() = 0;

    // The window set-up of a workspace's load handler: in windowed mode a normal
    // window with a caption bar; in both modes no sizing border.
    void workspaceWindowSetUp();
    // A workspace's resize handling in full-screen mode.
    void workspaceResize();
    // The window's outer layout with the minimise picture at its top right,
    // named as the window names it.
    QVBoxLayout *buildFrame(const QString &pictureName);
    platform::ClickableLabel *minimisePicture() const { return minimisePicture_; }

    core::Runtime &runtime_;

private:
    void runResizeHandling();
    platform::ClickableLabel *minimisePicture_ = nullptr;
    bool resizing_ = false;
};

} // namespace kit
