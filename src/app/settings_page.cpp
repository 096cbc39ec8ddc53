/*
 * Builds the start window's settings page and its folder chooser, and carries values between their
 * controls and the run state. Build creates the controls and connects them; opening the page fills
 * them from the settings in force, and the save button writes them back and has them stored.
 * Nastr_Changed ties the parts together: a change in a check box or in the chosen folder sets it,
 * whoever made the change, so code that fills the controls has to clear it afterwards. Opening the
 * page with the flag on first offers to save, because filling would overwrite the pending choices.
 * Inside the chooser, volume list and tree each update the other, and signal blockers keep that
 * from going round in a circle.
 */
#include "app/settings_page.h"

#include "app/f00.h"
#include "app/pages.h"
#include "app/program.h"
#include "core/settings.h"
#include "kit/page_kit.h"
#include "platform/caption_button.h"
#include "platform/page_control.h"
#include "platform/windows1251.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStorageInfo>
#include <QTreeView>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace app {

namespace {

// Shown for both refusals in XpB86_Click: a folder that fails the write test and a folder whose
// name the settings cannot hold.
const QString UnwritableFolderText =
    QStringLiteral("В выбранную директорию или диск невозможно записать данные. "
                   "Выберите пожалуйста другую директорию или диск.");
const QString SavedText = QStringLiteral("Настройки успешно сохранены!");
const QString AskSaveText = QStringLiteral("Сохранить изменения в настройках программы? ");

// Makes an explanatory label. It wraps, so that a long text follows the width of the page instead
// of forcing it wider.
QLabel *hint(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setIndent(20);
    return label;
}

} // namespace

// ---- the folder chooser ----

FolderChooser::FolderChooser(QWidget *parent) : QWidget(parent)
{
    Drive1 = new QComboBox(this);
    Drive1->setObjectName(QStringLiteral("Drive1"));

    // The model reads folders in the background, so rows can still appear and be re-sorted after a
    // folder has been chosen.
    model_ = new QFileSystemModel(this);
    model_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    model_->setReadOnly(true);
    model_->setRootPath(QStringLiteral("/"));

    Dir2 = new QTreeView(this);
    Dir2->setObjectName(QStringLiteral("Dir2"));
    Dir2->setModel(model_);
    Dir2->setHeaderHidden(true);
    Dir2->setSelectionMode(QAbstractItemView::SingleSelection);
    // Column 0 holds the name; size, type and date are hidden.
    for (int column = 1; column < model_->columnCount(); ++column)
        Dir2->hideColumn(column);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Drive1);
    layout->addWidget(Dir2, 1);

    // A folder chosen by the program stays in sight while the tree fills in and
    // sorts itself in the background, until the user moves about in the tree.
    connect(model_, &QAbstractItemModel::layoutChanged, this, &FolderChooser::keepChosenInSight);
    connect(model_, &QFileSystemModel::directoryLoaded, this, &FolderChooser::keepChosenInSight);
    // Scrolling to a folder opens its parents, which raises expanded just as a click does. Without
    // the test of scrolling_, the first scroll by the program would already end the following.
    auto userMoves = [this] {
        if (!scrolling_)
            followChosen_ = false;
    };
    connect(Dir2, &QTreeView::pressed, this, userMoves);
    connect(Dir2, &QTreeView::expanded, this, userMoves);
    connect(Dir2, &QTreeView::collapsed, this, userMoves);
    // actionTriggered comes from steps and drags of the bar, not from a plain change of its value,
    // so scrollTo does not count as a move here.
    connect(Dir2->verticalScrollBar(), &QScrollBar::actionTriggered, this, userMoves);
    // Connected after setModel, which gives the view a new selection model. The current item is
    // the chosen folder, so choices by mouse, keyboard and setFolder all pass through here;
    // choosing the same folder again announces nothing.
    connect(Dir2->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &current) {
                showVolumeOf(model_->filePath(current));
                emit folderChanged();
            });
    connect(Drive1, &QComboBox::currentIndexChanged, this, &FolderChooser::Drive1_Change);
    // The volumes are listed when the page is opened.
}

// Rebuilds the list from the volumes that are ready, sorted by mount point, then selects the entry
// of the chosen folder, or of the home folder when none is chosen. The tree's choice is not
// touched.
void FolderChooser::refreshVolumes()
{
    QList<QStorageInfo> volumes = QStorageInfo::mountedVolumes();
    volumes.removeIf([](const QStorageInfo &volume) { return !volume.isValid() || !volume.isReady(); });
    std::sort(volumes.begin(), volumes.end(),
              [](const QStorageInfo &a, const QStorageInfo &b) { return a.rootPath() < b.rootPath(); });

    // Filling an empty combo box makes its first entry current. Unblocked, that would run
    // Drive1_Change and move the tree away from the chosen folder.
    const QSignalBlocker blocker(Drive1);
    Drive1->clear();
    for (const QStorageInfo &volume : volumes) {
        const QString root = volume.rootPath();
        const QString name = volume.name();
        // The item's data is the bare mount point, which lookups compare with; the text may carry
        // the volume's name, as in "/media/usb  [DATA]".
        Drive1->addItem(name.isEmpty() ? root : root + QStringLiteral("  [") + name + QLatin1Char(']'), root);
    }
    showVolumeOf(folder().isEmpty() ? homeFolder_ : folder());
}

bool FolderChooser::setFolder(const QString &path)
{
    // A relative path would be resolved against the process's working directory, so it is refused
    // before anything looks at the disk.
    if (!QDir::isAbsolutePath(path))
        return false;
    // Drops a trailing "/": "/home/u/" becomes "/home/u", while "/" stays as it is.
    const QString clean = QDir::cleanPath(path);
    if (!QFileInfo(clean).isDir())
        return false;
    const QModelIndex index = model_->index(clean);
    if (!index.isValid())
        return false;
    // Runs the currentChanged handler before returning, so the volume is shown and folderChanged
    // emitted by the time setFolder ends.
    Dir2->setCurrentIndex(index);
    // Set only after the selection: a visible tree scrolls to its new current item by itself and
    // may open folders on the way, which userMoves would take for the user's and clear the flag.
    followChosen_ = true;
    keepChosenInSight();
    return true;
}

void FolderChooser::keepChosenInSight()
{
    if (!followChosen_ || !Dir2->currentIndex().isValid())
        return;
    scrolling_ = true;   // the folders it opens on the way are no move of the user's
    Dir2->scrollTo(Dir2->currentIndex());
    scrolling_ = false;
}

// Climbs one level at a time: with "/home/u/a/b" where only "/home/u" exists, it tries b, then a,
// then chooses "/home/u". The climb stops at "/", which is its own parent, or when the parent is
// not absolute, as for an empty or relative path; the choice is then unchanged.
void FolderChooser::setFolderOrParent(const QString &path)
{
    QString folder = QDir::cleanPath(path);
    while (!setFolder(folder)) {
        const QString parentFolder = QFileInfo(folder).path();
        if (parentFolder == folder || !QDir::isAbsolutePath(parentFolder))
            return;
        folder = parentFolder;
    }
}

QString FolderChooser::folder() const
{
    const QModelIndex current = Dir2->currentIndex();
    return current.isValid() ? model_->filePath(current) : QString();
}

void FolderChooser::showVolumeOf(const QString &path)
{
    // Finds the mount point holding the path: "/media/usb/data" selects the entry "/media/usb"
    // when a volume is mounted there. A volume that is not in the list leaves the selection alone.
    const int index = Drive1->findData(QStorageInfo(path).rootPath());
    if (index < 0)
        return;
    // Unblocked, Drive1_Change would replace the folder just chosen with the top folder of its
    // volume.
    const QSignalBlocker blocker(Drive1);
    Drive1->setCurrentIndex(index);
}

void FolderChooser::Drive1_Change(int index)
{
    if (index < 0)
        return;
    const QString root = Drive1->itemData(index).toString();
    // Asked afresh, since the volume may have been unmounted after the list was filled.
    const QStorageInfo volume(root);
    if (volume.isValid() && volume.isReady() && setFolder(root))
        return;
    // A volume that cannot be shown (gone, not ready): back to the program's own.
    const QString home = QStorageInfo(homeFolder_).rootPath();
    const int homeIndex = Drive1->findData(home);
    // Selecting the home volume runs this method again. If that volume fails too, home equals root
    // and the other branch is taken, so the calls nest only one level deep.
    if (home != root && homeIndex >= 0)
        Drive1->setCurrentIndex(homeIndex);
    else
        setFolderOrParent(homeFolder_);
}

// ---- the settings page ----

SettingsPage::SettingsPage(Program &program, F00 &f00) : program_(program), f00_(f00)
{
    // Comes before the connection because showSettingsInForce uses the controls created here.
    build();
    // The page never keeps one user's choices for the next.
    connect(&program.userEvents(), &core::UserEvents::currentUserChanged, this, &SettingsPage::showSettingsInForce);
}

// Refills the page without asking, so unsaved choices of the previous user are dropped.
void SettingsPage::showSettingsInForce()
{
    const core::RunState &state = program_.state();
    Check1->setChecked(state.Remind_Text);
    Check2->setChecked(state.Remind_Pic);
    Check3->setChecked(state.Read_News);
    chooser_->setFolderOrParent(state.Export_Dir);
    // Has to come last: the calls above may have set the flag through changed().
    program_.state().Nastr_Changed = false;
}

void SettingsPage::build()
{
    // One column that scrolls when the window is too small for it.
    auto *pageLayout = new QVBoxLayout(f00_.ATab->page(Page::Settings));
    pageLayout->setContentsMargins(0, 0, 0, 0);
    auto *scroll = new QScrollArea(f00_.ATab->page(Page::Settings));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // The content takes the width of the view and the hints wrap within it, so only vertical
    // scrolling is needed.
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    pageLayout->addWidget(scroll);
    QWidget *page = new QWidget(scroll);
    scroll->setWidget(page);
    auto *layout = new QVBoxLayout(page);

    Label9 = new QLabel(QStringLiteral("Настройки программы "), page);
    Label9->setObjectName(QStringLiteral("Label9"));
    Label9->setTextFormat(Qt::PlainText);
    QFont headingFont = Label9->font();
    headingFont.setPointSize(headingFont.pointSize() + 4);
    headingFont.setBold(true);
    Label9->setFont(headingFont);
    layout->addWidget(Label9);

    QVBoxLayout *left = layout;

    Frame1 = new QGroupBox(QStringLiteral("Настройки напоминаний"), page);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto *reminders = new QVBoxLayout(Frame1);
    Check1 = new QCheckBox(QStringLiteral("Напоминать периодически о главных целях в текстовом виде"), Frame1);
    Check2 = new QCheckBox(QStringLiteral("Напоминать периодически о главных целях в графическом виде"), Frame1);
    Check3 = new QCheckBox(QStringLiteral("Считывать новости и уведомления о выходе новых версий программы"), Frame1);
    // The index in Label11 does not follow the order on the page: 2 to 4 explain the check boxes,
    // 1 the folder, 0 is the note on users, and 6 and 5 belong to the two lower buttons.
    Label11[2] = hint(QStringLiteral("При включении этой опции - раз в 10-15 минут в верхней части экрана будет "
                                     "появляться список Ваших основных целей"), Frame1);
    Label11[3] = hint(QStringLiteral("При включении этой опции - раз в 10-15 минут в большом окне будет появляться "
                                     "картинка одной из Ваших основных целей"), Frame1);
    Label11[4] = hint(QStringLiteral("При включении этой опции при запуске программы идет считывание новостей с "
                                     "сервера в сети Internet"), Frame1);
    reminders->addWidget(Check1);
    reminders->addWidget(Label11[2]);
    reminders->addWidget(Check2);
    reminders->addWidget(Label11[3]);
    reminders->addWidget(Check3);
    reminders->addWidget(Label11[4]);
    left->addWidget(Frame1);

    Frame2 = new QGroupBox(QStringLiteral("Выбор директории для сохранения данных"), page);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    auto *folders = new QVBoxLayout(Frame2);
    chooser_ = new FolderChooser(Frame2);
    // Gives the chooser its fallback for a volume that cannot be shown, and the volume to show
    // while no folder is chosen.
    chooser_->setHomeFolder(program_.programDir());
    chooser_->setFixedHeight(150);
    Label11[1] = hint(QStringLiteral("В эту директорию сохраняются данные при нажатии кнопок \"Сохранить данные\". "
                                     "Подробнее об этом рассказано в разделе \"Помощь\"."), Frame2);
    folders->addWidget(chooser_, 1);
    folders->addWidget(Label11[1]);
    left->addWidget(Frame2);

    Label11[0] = new QLabel(QStringLiteral("Обратите внимание: у каждого пользователя программы свои настройки. "
                                           "Здесь они меняются только для текущего пользователя."), page);
    Label11[0]->setTextFormat(Qt::PlainText);
    Label11[0]->setWordWrap(true);
    kit::setTextColour(Label11[0], QColor(0x80, 0x00, 0x00));
    left->addWidget(Label11[0]);

    // Only member 14 is created here; build leaves the others null, so a loop over XpB86 has to
    // test each pointer.
    XpB86[14] = new platform::CaptionButton(QStringLiteral("       Сохранить настройки"), page);
    XpB86[14]->setObjectName(QStringLiteral("XpB86_14"));
    XpB86[14]->setMinimumSize(220, 40);
    left->addWidget(XpB86[14], 0, Qt::AlignLeft);

    Command1 = new platform::CaptionButton(QStringLiteral("Проверить появление новой версии программы"), page);
    Command1->setObjectName(QStringLiteral("Command1"));
    Label11[6] = hint(QStringLiteral("Программа обратится к серверу в сети Internet и сообщит, "
                                     "вышла ли новая версия программы"), page);
    Command2 = new platform::CaptionButton(QStringLiteral("Установить проигрыватель Windows Media"), page);
    Command2->setObjectName(QStringLiteral("Command2"));
    Label11[5] = hint(QStringLiteral("При возникновении проблем с прослушиванием аудио файлов - рекомендуем "
                                     "установить проигрыватель Windows Media"), page);
    for (auto [button, label] : {std::pair{Command1, Label11[6]}, std::pair{Command2, Label11[5]}}) {
        auto *row = new QHBoxLayout;
        button->setMinimumWidth(220);
        row->addWidget(button);
        row->addWidget(label, 1);
        left->addLayout(row);
    }
    left->addStretch();

    // Dereferences all seven members, so each label must have been created above.
    for (std::size_t i = 0; i < Label11.size(); ++i)
        Label11[i]->setObjectName(QStringLiteral("Label11_%1").arg(i));

    for (QCheckBox *box : {Check1, Check2, Check3})
        connect(box, &QCheckBox::toggled, this, &SettingsPage::changed);
    connect(chooser_, &FolderChooser::folderChanged, this, &SettingsPage::changed);
    connect(XpB86[14], &QPushButton::clicked, this, &SettingsPage::XpB86_Click);
    connect(Command1, &QPushButton::clicked, &f00_, &F00::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &SettingsPage::Command2_Click);
}

// Nothing is compared with the settings in force: ticking a box and clearing it again still counts
// as a change.
void SettingsPage::changed()
{
    program_.state().Nastr_Changed = true;
}

void SettingsPage::XpB5_Click()
{
    core::RunState &state = program_.state();
    // Asked while the controls still hold the pending choices, since a Yes saves from them.
    if (state.Nastr_Changed)
        Ask_Nastr();
    f00_.dbg();
    state.From_Start = false;
    // Filling the controls raises their change events like the user's changes do.
    Check1->setChecked(state.Remind_Text);
    Check2->setChecked(state.Remind_Pic);
    Check3->setChecked(state.Read_News);
    f00_.dbg();
    // The list has to be current before the folder is chosen, or the folder's volume might not be
    // found in it.
    chooser_->refreshVolumes();
    chooser_->setFolderOrParent(state.Export_Dir);
    // Happens when Export_Dir is empty or not an absolute path and nothing was chosen before.
    if (chooser_->folder().isEmpty())
        chooser_->setFolderOrParent(program_.programDir());
    f00_.dbg();
    f00_.ATab->show();
    // Cleared after the last call that can change a control, so an untouched page does not ask to
    // be saved.
    state.Nastr_Changed = false;
    f00_.ATab->setTab(Page::Settings);
    chooser_->keepChosenInSight();
    f00_.dbg();
}

// Tests the folder first, then puts the choices in force and stores them. A refused folder leaves
// the run state as it was.
void SettingsPage::XpB86_Click()
{
    core::RunState &state = program_.state();
    QString folder = chooser_->folder();
    // "/home/u" becomes "/home/u/" and the root stays "/". An empty choice stays empty, as adding
    // the slash would turn it into the root.
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    // settings.ini holds the folder in Windows-1251 on one line: a folder name
    // it cannot hold would be lost at the next loading.
    // (The default folder is kept as the default, whatever its path.)
    const bool storable = core::storableInSettings(folder) || folder == core::defaultExportDir(program_);
    f00_.dbg();
    // The write test is run only for a folder that can be stored.
    if (!storable || !core::Test_Dir(folder)) {
        program_.dialogs().message(UnwritableFolderText, platform::MessageButtons::Ok,
                                   platform::MessageIcon::Critical);
        return;
    }
    f00_.dbg();
    // Save_Nastr is handed only the program, so the new values go into the run state before the
    // call and the old ones are kept here to be put back.
    const QString exportBefore = state.Export_Dir;
    const bool textBefore = state.Remind_Text, pictureBefore = state.Remind_Pic, newsBefore = state.Read_News;
    state.Export_Dir = folder;
    state.Remind_Text = Check1->isChecked();
    state.Remind_Pic = Check2->isChecked();
    state.Read_News = Check3->isChecked();
    f00_.dbg();
    if (!core::Save_Nastr(program_)) {
        // Nothing was written (a failed write has been reported): the
        // settings in force stay as they were, the page keeps its changes pending.
        state.Export_Dir = exportBefore;
        state.Remind_Text = textBefore;
        state.Remind_Pic = pictureBefore;
        state.Read_News = newsBefore;
        return;
    }
    f00_.dbg();
    // Reached only after a successful save.
    state.Nastr_Changed = false;
    program_.dialogs().message(SavedText, platform::MessageButtons::Ok, platform::MessageIcon::Information);
    f00_.dbg();
}

void SettingsPage::Ask_Nastr()
{
    // Cleared before the question, so after a No it is not asked again until a control changes.
    // The controls themselves are left as they are; XpB5_Click refills them afterwards.
    program_.state().Nastr_Changed = false;
    f00_.dbg();
    if (program_.dialogs().message(AskSaveText, platform::MessageButtons::YesNo) == platform::MessageAnswer::Yes)
        XpB86_Click();
    f00_.dbg();
}

void SettingsPage::Command2_Click()
{
    // A missing installer is no matter for a message.
    program_.launcher().startProgram(program_.path(QStringLiteral("Data/mpsetup.exe")));
}

} // namespace app
