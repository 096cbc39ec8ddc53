/*
 * Leads the user through three ways of keeping the chosen goals in mind: repeating them,
 * visualising them and giving each a picture. The goals are read from the goals file again
 * whenever a page is opened, so the three lists follow edits made elsewhere. The third way is a
 * walk over the goals driven by Pic_Goal_Index: Tab_158 shows either the gallery or the stored
 * picture for the current goal, and nextGoal moves on or leaves the walk. One pictureFile_ object
 * serves all goals and must be given the goal's file name before it is read or saved. When the
 * user changes, currentUserChanged has to drop the lists, file contents and position of the
 * previous one.
 */
#include "goals/declaring.h"

#include "core/runtime.h"
#include "core/settings.h"
#include "goals/f02.h"
#include "goals/gallery.h"
#include "goals/main_goals.h"
#include "goals/main_goals_file.h"
#include "goals/pages.h"
#include "goals/picture_box.h"
#include "goals/pictures.h"
#include "goals/reading_links.h"
#include "kit/page_kit.h"
#include "platform/caption_button.h"
#include "platform/clickable_label.h"
#include "platform/page_control.h"

#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace goals {

// Handed to pictureFile_ in the constructor as its message for a failed save, which is why
// XpB64_Click shows nothing itself in that case.
const QString Declaring::PictureSaveFailedText =
    QStringLiteral("Не удалось запомнить рисунок этой цели: папка пользователя недоступна для записи. "
                   "Попробуйте выбрать рисунок ещё раз.");
// Shown by XpB64_Click before anything is written, so the goal's earlier picture file stays as it
// was.
const QString Declaring::UnstorablePictureText =
    QStringLiteral("Эту картинку выбрать нельзя: в имени её файла есть знаки, которые программа не может "
                   "сохранить. Выберите, пожалуйста, другую картинку.");

namespace {

const QString Title = QStringLiteral("Заявляем себе и Жизни о поставленных целях");
const QString ThirdWayTitle = QStringLiteral("Заявляем себе и Жизни о поставленных целях (3 способ)");
const QString EditGoalCaption = QStringLiteral("Убираем или изменяем цель");
const QString Hint = QStringLiteral("Подсказка: настройку напоминаний Вы можете поменять в любой момент в разделе "
                                    "'Настройки программы' на самой первой странице.");
const QString Agreed = QStringLiteral("Согласен");
constexpr int ButtonWidth = 230;

const QString FinalGoalsCaption = QStringLiteral("Мои окончательные цели:");

// The page owns the list as its Qt parent. Word wrap lets a long goal be read without scrolling
// sideways.
QListWidget *goalsList(QWidget *page, const QString &name)
{
    auto *list = new QListWidget(page);
    list->setObjectName(name);
    list->setWordWrap(true);
    return list;
}

// Replaces the contents; addItems alone would append the goals again at each visit to the page.
void fill(QListWidget *list, const QStringList &items)
{
    list->clear();
    list->addItems(items);
}

} // namespace

// The goals file has a fixed name, while pictureFile_ starts with an empty one, because its name
// depends on the goal being shown. A picture file is limited to one line. All four pages are built
// here, since Tab_158 touches widgets of both the gallery page and the chosen-picture page.
Declaring::Declaring(core::Runtime &runtime, F02 &f02)
    : QObject(&f02), runtime_(runtime), f02_(f02),
      goalsFile_(runtime, MainGoalsFileName, MaxMainGoalLines, MaxMainGoalBytes),
      pictureFile_(runtime, QString(), 1, MaxPictureFileBytes, PictureSaveFailedText)
{
    buildFirstWay();
    buildSecondWay();
    buildGallery();
    buildChosenPicture();
}

Declaring::~Declaring() = default;

// Builds the page of repeated reading. "Back" is handled by F02, "next" goes through Tab_157 so
// that the second list is filled before its page appears, and the edit button passes 7 to
// Udal_Izm, where the other two pages pass 8 and 9.
void Declaring::buildFirstWay()
{
    const auto [page, layout] = f02_.pageToFill(Page::Declaring);
    kit::addHeading(layout, QStringLiteral("Label24"), Title);
    kit::addNamedText(layout, QStringLiteral("Label23"),
              QStringLiteral("Цели выбраны и проверены. Теперь важно заявить о них себе и Жизни: чем чаще и "
                             "ярче вы о них помните, тем быстрее они исполняются. Мы предлагаем три способа."));
    layout->addWidget(kit::boldCaption(FinalGoalsCaption, page, QStringLiteral("Label22")));
    List6 = goalsList(page, QStringLiteral("List6"));
    List6->setMaximumHeight(110);
    layout->addWidget(List6);
    kit::addNamedText(layout, QStringLiteral("Label25"),
              QStringLiteral("Первый способ - это многократное и эмоциональное повторение ваших целей."));
    kit::addNamedText(layout, QStringLiteral("Label26"),
              QStringLiteral("Выучите свои цели наизусть и повторяйте их с чувством несколько раз в день. "
                             "Программа может время от времени напоминать вам о них, пока вы работаете с любым "
                             "её разделом."));
    // Kept in a field together with Label28, because both disappear once the reminder is agreed
    // to, while the hint below them stays.
    Label27 = kit::addNamedText(layout, QStringLiteral("Label27"),
                        QStringLiteral("Если вас это устраивает,  то нажмите  курсором на слово Согласен. Если вы не "
                                       "хотите использовать этот способ, то переходим дальше."));
    Label28 = kit::makeLinkLabel(page, QStringLiteral("Label28"), Agreed);
    layout->addWidget(Label28, 0, Qt::AlignLeft);
    Label29 = kit::addNamedText(layout, QStringLiteral("Label29(0)"), Hint);
    kit::addText(layout, QStringLiteral("Как сделать повторение целей действенным, рассказано в главе книги "
                                        "«Ловушки завышенных ожиданий»"));
    // One chapter title is split over two link labels, so the wording of both has to be changed
    // together.
    layout->addWidget(makeReadingLink(runtime_, f02_, page, QStringLiteral("Label98"), 4,
                                      QStringLiteral("«Как заявить о своих целях")));
    layout->addWidget(makeReadingLink(runtime_, f02_, page, QStringLiteral("Label98"), 5,
                                      QStringLiteral("себе и Жизни»")));
    layout->addStretch();

    XpB50 = kit::makeButton(page, QStringLiteral("XpB50"), EditGoalCaption);
    kit::fitButton(XpB50, ButtonWidth);
    layout->addWidget(XpB50, 0, Qt::AlignLeft);
    XpB48 = kit::makeButton(page, QStringLiteral("XpB48"), QStringLiteral("   Вернуться"));
    XpB49 = kit::makeButton(page, QStringLiteral("XpB49"), QStringLiteral("Идем дальше      "));
    kit::addButtonRow(layout, XpB48, XpB49);

    connect(Label28, &platform::ClickableLabel::clicked, this, &Declaring::Label28_Click);
    connect(XpB48, &platform::CaptionButton::clicked, &f02_, &F02::XpB15_Click);
    connect(XpB49, &platform::CaptionButton::clicked, this, &Declaring::Tab_157);
    connect(XpB50, &platform::CaptionButton::clicked, this, [this] { f02_.Udal_Izm(7); });
}

// Builds the visualisation page. Its "back" button runs XpB8_Click and not a plain tab switch, so
// the goals are checked and read anew on the way back as well.
void Declaring::buildSecondWay()
{
    const auto [page, layout] = f02_.pageToFill(Page::Visualisation);
    kit::addHeading(layout, QStringLiteral("Label42"), Title + QStringLiteral(" (2 способ)"));
    layout->addWidget(kit::boldCaption(FinalGoalsCaption, page, QStringLiteral("Label43")));
    List8 = goalsList(page, QStringLiteral("List8"));
    List8->setMaximumHeight(110);
    layout->addWidget(List8);
    kit::addText(layout, QStringLiteral("Здесь мы предлагаем вам использовать прием зрительной визуализации."));
    kit::addText(layout, QStringLiteral(
        "Сядьте удобно, закройте глаза и представьте, что ваша первая цель уже достигнута. Что вы видите вокруг, "
        "что слышите, что чувствуете? Побудьте в этом состоянии 5-10 минут, наслаждаясь исполнившимся, а затем "
        "так же представьте следующую цель. Повторяйте это упражнение каждый день."));
    kit::addText(layout, QStringLiteral("Подробнее о визуализации - в главе книги «Ловушки завышенных ожиданий»"));
    layout->addWidget(makeReadingLink(runtime_, f02_, page, QStringLiteral("Label7"), 3,
                                      QStringLiteral("«Как заявить о своих целях себе и Жизни»")));
    layout->addStretch();

    XpB59 = kit::makeButton(page, QStringLiteral("XpB59"), EditGoalCaption);
    kit::fitButton(XpB59, ButtonWidth);
    layout->addWidget(XpB59, 0, Qt::AlignLeft);
    XpB57 = kit::makeButton(page, QStringLiteral("XpB57"), QStringLiteral("Вернуться"));
    XpB58 = kit::makeButton(page, QStringLiteral("XpB58"), QStringLiteral("Идем дальше     "));
    kit::addButtonRow(layout, XpB57, XpB58);

    connect(XpB57, &platform::CaptionButton::clicked, this, &Declaring::XpB8_Click);
    // Goes through XpB58_Click, which starts the picture walk at the first goal; connecting
    // straight to Tab_158 would resume at an old position.
    connect(XpB58, &platform::CaptionButton::clicked, this, &Declaring::XpB58_Click);
    connect(XpB59, &platform::CaptionButton::clicked, this, [this] { f02_.Udal_Izm(8); });
}

// Builds the page where a picture is chosen for the current goal. The Gallery object brings its
// own widgets, which are placed here into two columns: the goals with the edit button and Image15
// on the left, Frame2 on the right.
void Declaring::buildGallery()
{
    const auto [page, layout] = f02_.pageToFill(Page::PictureGallery);
    layout->setSpacing(4);
    kit::addHeading(layout, QStringLiteral("Label46"), ThirdWayTitle);
    kit::addText(layout, QStringLiteral("Третий способ - подобрать к каждой цели картинку, которая о ней напоминает, "
                                        "и почаще на неё смотреть."));
    auto *consent = new QHBoxLayout;
    Label49 = kit::pageText(QStringLiteral("Выбранные картинки могут время от времени появляться на экране, чем бы вы "
                                           "ни занимались. Если вас это устраивает, нажмите на слово Согласен."),
                            page);
    Label49->setObjectName(QStringLiteral("Label49"));
    consent->addWidget(Label49, 1);
    Label50 = kit::makeLinkLabel(page, QStringLiteral("Label50"), Agreed);
    Label50->setWordWrap(false);
    consent->addWidget(Label50, 0, Qt::AlignBottom);
    layout->addLayout(consent);
    Label51 = kit::addNamedText(layout, QStringLiteral("Label51"), Hint);
    // Starts hidden because it takes the place of the offer in Label49 and Label50; XpB58_Click
    // and Label50_Click show one or the other.
    Label51->hide();

    // Must exist before the rows below are laid out, since they take Image15 and Frame2 from it.
    // This object is passed as its owner, the page as the place for its widgets.
    gallery_ = new Gallery(runtime_, page, this);
    auto *row = new QHBoxLayout;
    auto *goalsColumn = new QVBoxLayout;
    goalsColumn->addWidget(kit::boldCaption(FinalGoalsCaption, page, QStringLiteral("Label45")));
    List9 = goalsList(page, QStringLiteral("List9"));
    List9->setMinimumWidth(180);
    goalsColumn->addWidget(List9, 1);
    XpB62 = kit::makeButton(page, QStringLiteral("XpB62"), EditGoalCaption);
    kit::fitButton(XpB62, 200);
    goalsColumn->addWidget(XpB62);
    goalsColumn->addWidget(gallery_->Image15, 1);
    row->addLayout(goalsColumn, 1);
    row->addWidget(gallery_->Frame2, 0, Qt::AlignTop);
    layout->addLayout(row, 1);

    layout->addWidget(makeReadingLink(runtime_, f02_, page, QStringLiteral("Label7"), 4,
                                      QStringLiteral("Глава «Как заявить о своих целях себе и Жизни»")));

    XpB60 = kit::makeButton(page, QStringLiteral("XpB60"), QStringLiteral("  Вернуться"));
    XpB61 = kit::makeButton(page, QStringLiteral("XpB61"), QStringLiteral("Идем дальше      "));
    kit::addButtonRow(layout, XpB60, XpB61);

    connect(Label50, &platform::ClickableLabel::clicked, this, &Declaring::Label50_Click);
    // The goals list and the edit button give way while the large view is shown and return when it
    // closes.
    connect(gallery_, &Gallery::largeViewChanged, this, [this](bool shown) {
        List9->setVisible(!shown);
        XpB62->setVisible(!shown);
    });
    connect(gallery_->XpB64, &platform::CaptionButton::clicked, this, &Declaring::XpB64_Click);
    connect(XpB60, &platform::CaptionButton::clicked, this, &Declaring::Tab_157);
    connect(XpB61, &platform::CaptionButton::clicked, &f02_, &F02::XpB31_Click);
    connect(XpB62, &platform::CaptionButton::clicked, this, [this] { f02_.Udal_Izm(9); });
}

// Builds the page that shows a goal with its stored picture. Label55 and Image17 stay empty here;
// Tab_158 fills them before it opens the page.
void Declaring::buildChosenPicture()
{
    const auto [page, layout] = f02_.pageToFill(Page::ChosenPicture);
    kit::addHeading(layout, QStringLiteral("Label52"), ThirdWayTitle);
    kit::addNamedText(layout, QStringLiteral("Label53"),
              QStringLiteral("Это одна из ваших целей. Помните об этом? Ощутите удовольствия от ее реализации."));
    Label55 = kit::addNamedText(layout, QStringLiteral("Label55"), QString());
    QFont bold = Label55->font();
    bold.setBold(true);
    Label55->setFont(bold);
    Image17 = new PictureBox(page);
    Image17->setObjectName(QStringLiteral("Image17"));
    Image17->setMinimumSize(320, 240);
    layout->addWidget(Image17, 1);

    XpB67 = kit::makeButton(page, QStringLiteral("XpB67"), QStringLiteral("Перейти к следующей цели?"));
    XpB68 = kit::makeButton(page, QStringLiteral("XpB68"), QStringLiteral("Изменить рисунок"));
    kit::addButtonRow(layout, XpB68, XpB67);
    XpB65 = kit::makeButton(page, QStringLiteral("XpB65"), QStringLiteral("Вернуться"));
    XpB66 = kit::makeButton(page, QStringLiteral("XpB66"), QStringLiteral("Идем дальше      "));
    kit::addButtonRow(layout, XpB65, XpB66);

    connect(XpB65, &platform::CaptionButton::clicked, this, &Declaring::Tab_157);
    connect(XpB66, &platform::CaptionButton::clicked, &f02_, &F02::XpB31_Click);
    connect(XpB67, &platform::CaptionButton::clicked, this, &Declaring::XpB67_Click);
    connect(XpB68, &platform::CaptionButton::clicked, this, &Declaring::XpB68_Click);
}

// Reads the file at each call instead of keeping a copy, so a goal edited or removed on another
// page shows up at the next visit.
QStringList Declaring::readGoals()
{
    return mainGoalsFromLines(goalsFile_.read().lines);
}

// Opens the first way, but only if the main goals pass their check; otherwise the current page
// stays.
void Declaring::XpB8_Click()
{
    if (!f02_.mainGoals().checkMainGoals())
        return;
    fill(List6, readGoals());
    // Hides the offer when the reminder is already on, and does not show it again otherwise: that
    // is left to currentUserChanged.
    if (runtime_.state().Remind_Text) {
        Label27->hide();
        Label28->hide();
    }
    f02_.ATab->setTab(Page::Declaring);
}

// Accepts the text reminder. The flag is set before saving because Save_Nastr is handed just the
// runtime and so has to find the new value in its state; on failure it is taken back, so that the
// running program and the stored settings agree.
void Declaring::Label28_Click()
{
    core::RunState &state = runtime_.state();
    state.Remind_Text = true;
    if (!core::Save_Nastr(runtime_)) {
        // Not stored (a failed write has been reported): the offer stays.
        state.Remind_Text = false;
        return;
    }
    Label27->hide();
    Label28->hide();
}

// Accepts the picture reminder in the same set, save, undo order as Label28_Click. On success the
// hint replaces the offer.
void Declaring::Label50_Click()
{
    core::RunState &state = runtime_.state();
    state.Remind_Pic = true;
    if (!core::Save_Nastr(runtime_)) {
        state.Remind_Pic = false;
        return;
    }
    Label49->hide();
    Label50->hide();
    Label51->show();
}

// Serves as "next" from the first way and as "back" from both picture pages, so it must not rely
// on where the user came from.
void Declaring::Tab_157()
{
    fill(List8, readGoals());
    f02_.ATab->setTab(Page::Visualisation);
}

// Enters the third way. The labels are set in both directions here, so the page is right even if
// the flag was changed elsewhere or belongs to another user.
void Declaring::XpB58_Click()
{
    const bool on = runtime_.state().Remind_Pic;
    Label49->setVisible(!on);
    Label50->setVisible(!on);
    Label51->setVisible(on);
    // Each entry from the second way begins with the first goal again.
    Pic_Goal_Index = 0;
    Tab_158();
}

// Shows the current goal of the walk. The gallery is prepared first in every case, since it is the
// fallback: it opens when there are no goals, when the goal has no usable file name, when its file
// cannot be read or when its picture cannot be loaded. Otherwise the chosen-picture page opens.
void Declaring::Tab_158()
{
    gallery_->hideLargeView();
    List9->show();
    XpB62->show();
    fill(List9, readGoals());
    gallery_->refreshRange();
    // Called directly, as no scrolling has happened: the gallery should show the pictures of the
    // range just refreshed.
    gallery_->HScroll1_Change();

    const int count = List9->count();
    // Has to come before the clamp below: with no goals its upper bound would be -1, under the
    // lower bound 0, which std::clamp does not allow.
    if (count == 0) {
        gallery_->XpB64->setEnabled(false);
        gallery_->Label8->clear();
        f02_.ATab->setTab(Page::PictureGallery);
        return;
    }
    // Goals removed on the goal-edit page may leave the walk past the last one.
    Pic_Goal_Index = std::clamp(Pic_Goal_Index, 0, count - 1);
    // At this point the index is valid: if it was 3 and two goals are left, the clamp has made it
    // 1, the last row.
    gallery_->XpB64->setEnabled(true);
    const QString goal = List9->item(Pic_Goal_Index)->text();
    gallery_->Label8->setText(goal);
    // The chosen-picture page gets its caption here already, though the steps below may still
    // settle on the gallery.
    Label55->setText(goal);

    // The name is made from the goal's text, not its position, so reordering goals keeps their
    // pictures, and two goals with the same text share one file.
    const QString fileName = pictureFileName(goal);
    if (fileName.isEmpty()) {
        f02_.ATab->setTab(Page::PictureGallery);   // a goal without text has no picture file
        return;
    }
    pictureFile_.setFileName(fileName);
    const core::UserFileLines file = pictureFile_.read();
    // These states mean there is no content to use, so the user is asked to choose a picture. A
    // file that was read goes on to the checks of its name and image.
    if (file.state == core::UserFileState::Missing || file.state == core::UserFileState::NotRead
        || file.state == core::UserFileState::Unreadable) {
        f02_.ATab->setTab(Page::PictureGallery);
        return;
    }
    // Off at the last goal: with three goals it is enabled at index 0 and 1 and disabled at 2.
    XpB67->setEnabled(Pic_Goal_Index != count - 1);
    // Remembers which file XpB68_Click has to delete; it is the small file naming the picture, not
    // the image in the gallery.
    Pic_File = pictureFile_.currentPath();
    const QString name = pictureNameFrom(file);
    // An empty name skips the loading and gives a null image, so a missing name and an unloadable
    // picture end in the same branch.
    const QImage picture = name.isEmpty() ? QImage() : PictureBox::load(picturePath(runtime_, name), Gallery::LargeSize);
    if (picture.isNull()) {
        // A damaged file, or a picture gone from the gallery: the goal gets one anew.
        f02_.ATab->setTab(Page::PictureGallery);
        return;
    }
    Image17->setPicture(picture);
    f02_.ATab->setTab(Page::ChosenPicture);
}

// Stores the picture shown in the gallery for the current goal, then moves on. The order matters:
// the picture name is checked before the file is touched, and the walk advances after a successful
// save or when there is nothing to save.
void Declaring::XpB64_Click()
{
    const int count = List9->count();
    if (count == 0 || Pic_Goal_Index >= count)
        return;
    // Taken from the same row text Tab_158 used, so the file written here is the one it looks for
    // at the next visit.
    const QString fileName = pictureFileName(List9->item(Pic_Goal_Index)->text());
    const QString name = gallery_->shownName();
    // With no picture to choose, or a goal that can have no picture file,
    // nothing is written and the walk goes on.
    if (!fileName.isEmpty() && !name.isEmpty()) {
        if (!isStorablePictureName(name)) {
            runtime_.dialogs().message(UnstorablePictureText, platform::MessageButtons::Ok,
                                       platform::MessageIcon::Critical);
            return;
        }
        // Repeated here although Tab_158 sets it too, because Tab_158 returns early in some cases
        // and the object could still carry another goal's name.
        pictureFile_.setFileName(fileName);
        // Makes sure a read precedes the save; it is skipped when readForCurrentUser() says one
        // has been done.
        if (!pictureFile_.readForCurrentUser())
            pictureFile_.read();
        if (!pictureFile_.save(pictureFileLines(name)))
            return;   // reported; the walk stays on the goal
    }
    nextGoal();
}

// Moves on without writing anything: the goal on show has its picture already.
void Declaring::XpB67_Click()
{
    nextGoal();
}

// Advances the walk shared by both picture pages. With three goals, index 2 becomes 3 and the walk
// ends in F02::XpB31_Click. The index then stays past the end, which the reset in XpB58_Click and
// the clamp in Tab_158 put right.
void Declaring::nextGoal()
{
    ++Pic_Goal_Index;
    if (Pic_Goal_Index >= List9->count())
        f02_.XpB31_Click();
    else
        Tab_158();
}

// Forgets the goal's choice by deleting its file and shows the same goal again. With the file
// gone, Tab_158 finds it missing and opens the gallery. The result of the removal is not looked
// at; what Tab_158 can read decides the page.
void Declaring::XpB68_Click()
{
    if (!Pic_File.isEmpty())
        QFile::remove(Pic_File);
    Tab_158();
}

// Clears what belongs to the previous user: cached file contents, lists, captions, picture and
// walk position. Nothing is read for the new user here; that happens when a page is opened.
void Declaring::currentUserChanged()
{
    goalsFile_.forget();
    pictureFile_.forget();
    List6->clear();
    List8->clear();
    List9->clear();
    gallery_->Label8->clear();
    gallery_->hideLargeView();
    Label55->clear();
    Image17->clearPicture();
    // Without this, the path of the previous user's picture file would remain the target for
    // deletion in XpB68_Click.
    Pic_File.clear();
    Pic_Goal_Index = 0;
    // Both buttons act on a current goal, and there is none until Tab_158 runs and enables them
    // again.
    gallery_->XpB64->setEnabled(false);
    XpB67->setEnabled(false);
    // The first way's offer is decided by the next user's settings.
    Label27->show();
    Label28->show();
}

} // namespace goals
