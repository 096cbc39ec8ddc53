#pragma once

#include <QObject>
#include <QString>
#include <QWidget>

#include <array>

class QCheckBox;
class QComboBox;
class QFileSystemModel;
class QGroupBox;
class QLabel;
class QTreeView;

namespace platform { class CaptionButton; }

namespace app {

class F00;
class Program;

// The export folder chooser: the mounted volumes (Drive1) above a tree of all
// folders from "/" (Dir2). Choosing a volume moves the tree to its top folder;
// choosing a folder shows its volume. Every change of the chosen folder is
// announced, whether the user or the program made it.
class FolderChooser : public QWidget {
    Q_OBJECT
public:
    explicit FolderChooser(QWidget *parent = nullptr);

    // Chooses the folder (with or without a trailing "/"); false, and the choice
    // unchanged, when it is not an absolute path of an existing folder.
    bool setFolder(const QString &path);
    // Chooses the folder, or when it is gone its nearest existing parent.
    void setFolderOrParent(const QString &path);
    // The chosen folder without a trailing "/" ("/" for the root); "" for none.
    QString folder() const;

    // Scrolls the tree to the chosen folder, unless the user has moved about since.
    void keepChosenInSight();
    // Lists the volumes mounted now (the page does so each time it opens).
    void refreshVolumes();
    // The volume chosen when a chosen volume cannot be shown: the one holding this folder.
    void setHomeFolder(const QString &path) { homeFolder_ = path; }

    QComboBox *Drive1 = nullptr;
    QTreeView *Dir2 = nullptr;

signals:
    void folderChanged();

private:
    void Drive1_Change(int index);
    void showVolumeOf(const QString &path);

    QFileSystemModel *model_ = nullptr;
    QString homeFolder_ = QStringLiteral("/");
    bool followChosen_ = false;
    bool scrolling_ = false;
};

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

    // The folder chosen on the page; tests choose through it too.
    FolderChooser &folderChooser() { return *chooser_; }

    QLabel *Label9 = nullptr;
    QGroupBox *Frame1 = nullptr;
    QGroupBox *Frame2 = nullptr;
    QCheckBox *Check1 = nullptr;
    QCheckBox *Check2 = nullptr;
    QCheckBox *Check3 = nullptr;
    std::array<QLabel *, 7> Label11{};                  // the hints, members 0 to 6
    std::array<platform::CaptionButton *, 15> XpB86{};   // member 14: save the settings
    platform::CaptionButton *Command1 = nullptr;
    platform::CaptionButton *Command2 = nullptr;

private:
    void build();
    void changed();
    // The settings in force, as a change of user leaves them.
    void showSettingsInForce();

    Program &program_;
    F00 &f00_;
    FolderChooser *chooser_ = nullptr;
};

} // namespace app
