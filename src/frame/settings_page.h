#pragma once

#include <QObject>

class QCheckBox;

namespace platform { class CaptionButton; }

namespace frame {

class F00;
class Program;

// The settings page of the start window (page 3): the reminder and news
// options, the export folder and the buttons beside them.
class SettingsPage : public QObject {
    Q_OBJECT
public:
    SettingsPage(Program &program, F00 &f00);

    void XpB5_Click();    // fill and show the page
    void XpB86_Click();   // test the chosen folder and save
    void Ask_Nastr();     // offer to save changed settings
    void Command2_Click();   // start the media player installer

    QCheckBox *Check1 = nullptr;
    QCheckBox *Check2 = nullptr;
    QCheckBox *Check3 = nullptr;
    platform::CaptionButton *Command1 = nullptr;
    platform::CaptionButton *Command2 = nullptr;

private:
    Program &program_;
    F00 &f00_;
};

} // namespace frame
