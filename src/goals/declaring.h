#pragma once

#include "core/user_file.h"

#include <QObject>
#include <QString>
#include <QStringList>

class QLabel;
class QListWidget;

namespace core { class Runtime; }
namespace platform {
class CaptionButton;
class ClickableLabel;
}

namespace goals {

class F02;
class Gallery;
class PictureBox;

// Declaring the main goals three ways: repeating them (page 7, with the
// consent to text reminders), visualising them (page 10), and a picture for
// each goal from the gallery (pages 11 and 12, with the consent to picture
// reminders). The picture walk goes over the goals one at a time.
class Declaring : public QObject {
    Q_OBJECT
public:
    static const QString PictureSaveFailedText;
    static const QString UnstorablePictureText;

    Declaring(core::Runtime &runtime, F02 &f02);
    ~Declaring() override;

    void XpB8_Click();   // the first way, after the check
    void Tab_157();      // the second way
    void Tab_158();      // the walk's current goal: its picture (page 12), else the gallery (page 11)

    void Label28_Click();   // consent to the text reminders
    void Label50_Click();   // consent to the picture reminders
    void XpB58_Click();     // page 10 on: the picture walk from the first goal
    void XpB64_Click();     // the shown picture for the goal, then the next goal
    void XpB67_Click();     // page 12: the next goal
    void XpB68_Click();     // page 12: choose the picture again

    // A change of the current user: the lists, the goal shown and the walk
    // are forgotten; the consent texts are decided anew.
    void currentUserChanged();

    Gallery &gallery() { return *gallery_; }

    // Page 7.
    QListWidget *List6 = nullptr;
    QLabel *Label27 = nullptr;
    platform::ClickableLabel *Label28 = nullptr;
    QLabel *Label29 = nullptr;   // the hint, member 0
    platform::CaptionButton *XpB48 = nullptr;
    platform::CaptionButton *XpB49 = nullptr;
    platform::CaptionButton *XpB50 = nullptr;
    // Page 10.
    QListWidget *List8 = nullptr;
    platform::CaptionButton *XpB57 = nullptr;
    platform::CaptionButton *XpB58 = nullptr;
    platform::CaptionButton *XpB59 = nullptr;
    // Page 11.
    QListWidget *List9 = nullptr;
    QLabel *Label49 = nullptr;
    platform::ClickableLabel *Label50 = nullptr;
    QLabel *Label51 = nullptr;
    platform::CaptionButton *XpB60 = nullptr;
    platform::CaptionButton *XpB61 = nullptr;
    platform::CaptionButton *XpB62 = nullptr;
    // Page 12.
    QLabel *Label55 = nullptr;
    PictureBox *Image17 = nullptr;
    platform::CaptionButton *XpB65 = nullptr;
    platform::CaptionButton *XpB66 = nullptr;
    platform::CaptionButton *XpB67 = nullptr;
    platform::CaptionButton *XpB68 = nullptr;

    // The walk: the index in List9 of its goal, and that goal's picture file
    // once it was found.
    int Pic_Goal_Index = 0;
    QString Pic_File;

private:
    void buildFirstWay();
    void buildSecondWay();
    void buildGallery();
    void buildChosenPicture();
    // The current user's main goals, every line decoded.
    QStringList readGoals();
    // On from the walk's goal: the next goal, or the week after the last.
    void nextGoal();

    core::Runtime &runtime_;
    F02 &f02_;
    core::UserFile goalsFile_;
    core::UserFile pictureFile_;
    Gallery *gallery_ = nullptr;
};

} // namespace goals
