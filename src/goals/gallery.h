#pragma once

#include <QObject>
#include <QSize>
#include <QString>

#include <array>

class QGroupBox;
class QLabel;
class QScrollBar;

namespace core { class Runtime; }
namespace platform { class CaptionButton; }

namespace goals {

class PictureBox;

// The picture gallery of page 11 over the program's Pictures folder, shared
// by all users: the thumbnail with its scroll bar, the large view, deleting
// the shown picture and adding one of the user's own.
class Gallery : public QObject {
    Q_OBJECT
public:
    static const QString DeleteQuestion;
    static const QString CopyFailedText;
    static const QString NotAPictureText;
    static const QString UnstorableNameText;
    // The file dialog of the add.
    static const QString AddTitle;
    static const QString AddFilter;
    // The large view's picture is decoded at most this large.
    static const QSize LargeSize;

    // Builds the frame and the large view on the page; the caller places them.
    Gallery(core::Runtime &runtime, QWidget *page, QObject *parent);

    // Rebuilds the index of the Pictures folder and the scroll bar's range.
    void Load_Pictures();
    // The scroll bar's range for the pictures held (its minimum stays 1);
    // with none, both boxes are blank. It shows no picture itself: the
    // caller runs HScroll1_Change once the range is set.
    void refreshRange();
    // Shows the picture at the scroll bar's value in both boxes; one that is
    // gone or cannot be read leaves both boxes blank.
    void HScroll1_Change();
    // The magnifier (0) and the delete (1).
    void XpB63_Click(int index);
    void Image15_Click();
    // Copies a picture file of the user's into the gallery and shows it. A
    // file of the gallery's folder or of a folder below it is left alone; a
    // copy the gallery would not show (a full gallery) is not made, and says so.
    void Command1_Click();

    // The name of the picture at the scroll bar's value; "" with none.
    QString shownName() const;
    bool largeViewShown() const;
    void hideLargeView();

    QGroupBox *Frame2 = nullptr;
    QLabel *Label8 = nullptr;   // the goal being given a picture
    PictureBox *Image14 = nullptr;
    PictureBox *Image15 = nullptr;
    QScrollBar *HScroll1 = nullptr;
    std::array<platform::CaptionButton *, 2> XpB63{};
    platform::CaptionButton *Command1 = nullptr;
    platform::CaptionButton *XpB64 = nullptr;   // the choice; the walk answers it

signals:
    // The large view was shown or hidden: it stands in the place of the goals
    // list and its edit button.
    void largeViewChanged(bool shown);

private:
    void clearBoxes();
    void selectName(const QString &name);

    core::Runtime &runtime_;
};

} // namespace goals
