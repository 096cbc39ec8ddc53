#pragma once

#include <QObject>
#include <QString>

#include <array>
#include <functional>

class QLabel;
class QListWidget;
class QListWidgetItem;

namespace core { class Runtime; }
namespace platform {
class CaptionButton;
class RichTextBox;
}

namespace goals {

class F02;

// Developing abilities: the menu (page 31), speed listening (page 32), speed
// reading (page 33), the accelerated audiobooks (page 34) and their chapters
// (page 35).
class Abilities : public QObject {
    Q_OBJECT
public:
    // What a link of the speed-listening text opens: the caret strictly
    // between the bounds opens the e-book where the reader stopped.
    struct TextLink {
        int after;
        int before;
        int book;
    };
    static const std::array<TextLink, 3> SpeedListeningLinks;
    static const QString AudiobookLabel;

    Abilities(core::Runtime &runtime, F02 &f02);

    // The two texts of the block, at start-up.
    void loadTexts(const QString &speedListeningFile, const QString &audiobooksFile);

    void XpB96_Click(int member);
    void RTB1_Click();
    void Command2_Click(int member);
    void List15_Click(QListWidgetItem *item);

    // Plays a chapter: the folder (List15's Tag) and the file.
    std::function<void(const QString &folder, const QString &file)> playChapter;

    platform::RichTextBox *RTB1 = nullptr;   // speed listening
    platform::RichTextBox *RTB2 = nullptr;   // accelerated audiobooks
    std::array<platform::CaptionButton *, 3> XpB96{};
    std::array<platform::CaptionButton *, 3> Command2{};
    platform::CaptionButton *XpB91_8 = nullptr;          // member 8 of the "next" buttons
    std::array<platform::CaptionButton *, 11> XpB92{};   // members 7 to 10 of the "back" buttons
    QLabel *Label9 = nullptr;
    QListWidget *List15 = nullptr;
    QString List15_Tag;   // the disc folder of the chapters shown

private:
    void buildMenuPage();
    void buildSpeedListeningPage();
    void buildSpeedReadingPage();
    void buildAudiobooksPage();
    void buildChaptersPage();
    platform::CaptionButton *makeBackButton(int member, int page);

    core::Runtime &runtime_;
    F02 &f02_;
};

} // namespace goals
