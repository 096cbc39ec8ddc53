#include "goals/gallery.h"

#include "core/runtime.h"
#include "goals/picture_box.h"
#include "goals/pictures.h"
#include "kit/page_kit.h"
#include "platform/caption_button.h"
#include "platform/text_file.h"

#include <QBuffer>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>

namespace goals {

const QString Gallery::DeleteQuestion = QStringLiteral("Удалить текущую картинку?");
const QString Gallery::CopyFailedText = QStringLiteral("Неудалось скопировать картинку!");
const QString Gallery::NotAPictureText =
    QStringLiteral("Эту картинку программа показать не может. Выберите, пожалуйста, рисунок в формате JPG, BMP "
                   "или GIF.");
const QString Gallery::UnstorableNameText =
    QStringLiteral("В имени этого файла есть знаки, которые программа не может сохранить. Переименуйте, "
                   "пожалуйста, файл и добавьте рисунок ещё раз.");
const QString Gallery::AddTitle = QStringLiteral("Добавление картинки:");
// The filter only narrows what the dialog lists. Whether a chosen file is accepted is decided
// later by decoding it, so a listed ending is no promise.
const QString Gallery::AddFilter =
    QStringLiteral("Картинки (*.jpg *.bmp *.gif *.wmf *.emf);;Bitmap (*.bmp);;JPEG Images (*.jpg);;"
                   "Gif Images (*.gif);;Metafiles (*.wmf *.emf)");
const QSize Gallery::LargeSize(640, 480);

namespace {

// A picture of more bytes is not taken into the gallery.
constexpr qint64 MaxPictureBytes = qint64(128) * 1024 * 1024;
// Serves both as the fixed size of the thumbnail box and as the size of the trial decoding in
// readablePicture().
const QSize ThumbnailSize(160, 120);
constexpr int FrameWidth = 250;
const QString FrameCaption = QStringLiteral("Выбирайте рисунок для визуализации своей цели:");

// The magnifier and the waste-bin of the two picture buttons.
QIcon drawnIcon(bool magnifier)
{
    QPixmap pixmap(24, 24);
    // A new pixmap has undefined content, so it must be cleared before drawing.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x1f, 0x3f, 0x7a), 2.5));
    if (magnifier) {
        painter.drawEllipse(QRectF(3, 3, 12, 12));
        painter.drawLine(QPointF(14, 14), QPointF(21, 21));
    } else {
        painter.drawLine(QPointF(4, 6), QPointF(20, 6));
        painter.drawLine(QPointF(9, 3), QPointF(15, 3));
        painter.drawRect(QRectF(6, 8, 12, 13));
        painter.drawLine(QPointF(10, 11), QPointF(10, 18));
        painter.drawLine(QPointF(14, 11), QPointF(14, 18));
    }
    return QIcon(pixmap);
}

// Whether the bytes hold a picture that can be shown.
bool readablePicture(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // The picture is really decoded, not just recognised by its header, so damaged data is refused
    // too. Scaling keeps the trial small: 4000 by 3000 is read as 160 by 120, and 1000 by 500 as
    // 160 by 80. When the format does not tell its size beforehand, the picture is read at full
    // size.
    const QSize size = reader.size();
    if (size.isValid())
        reader.setScaledSize(size.scaled(ThumbnailSize, Qt::KeepAspectRatio));
    return !reader.read().isNull();
}

// Whether the path lies inside the folder, at any depth; both are canonical,
// so their folders are compared name by name.
bool liesInside(const QString &path, const QString &folder)
{
    if (path.isEmpty() || folder.isEmpty())
        return false;
    const QStringList outer = folder.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    const QStringList inner = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    return inner.size() > outer.size() && std::equal(outer.begin(), outer.end(), inner.begin());
}

// Whether the chosen file is one of the gallery's folder or of a folder below
// it: the file itself, or the picture it links to.
bool liesInGallery(const QFileInfo &file, const QString &gallery)
{
    const QString folder = QFileInfo(file.absolutePath()).canonicalFilePath();
    const QString entry = folder.isEmpty() ? QString() : folder + QLatin1Char('/') + file.fileName();
    return liesInside(entry, gallery) || liesInside(file.canonicalFilePath(), gallery);
}

// Whether a picture of that name copied into the folder makes the gallery's
// index hold one more than it does without an old picture of that name: a
// name the index holds (its picture is replaced in its place), or a new name
// the index lists while it holds fewer than the most. Any other copy would not
// be seen: a new name in a full index, a name past the most held, a hidden one.
bool copyAddsToIndex(const QString &folder, const QString &name)
{
    const QStringList held = pictureNames(folder, core::RunState::MaxPictures);
    if (held.contains(name))
        return true;
    const QFileInfo target(folder + QLatin1Char('/') + name);
    if (target.exists() || target.isSymLink() || target.isHidden())
        return false;
    return held.size() < core::RunState::MaxPictures;
}

} // namespace

Gallery::Gallery(core::Runtime &runtime, QWidget *page, QObject *parent) : QObject(parent), runtime_(runtime)
{
    // The frame's caption is too long for a frame title on the narrow page:
    // it stands wrapped at the frame's top.
    Frame2 = new QGroupBox(page);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Frame2->setFixedWidth(FrameWidth);
    auto *frame = new QVBoxLayout(Frame2);
    frame->setSpacing(4);
    QLabel *caption = kit::pageText(FrameCaption, Frame2);
    kit::setTextColour(caption, QColor(0x1f, 0x3f, 0x7a));
    frame->addWidget(caption);

    Label8 = kit::pageText(QString(), Frame2);
    Label8->setObjectName(QStringLiteral("Label8"));
    QFont bold = Label8->font();
    bold.setBold(true);
    Label8->setFont(bold);
    frame->addWidget(Label8);
    frame->addWidget(kit::pageText(QStringLiteral("Выберете рисунок из коллекции  нажмите на кнопку 'Выбрать'        "
                                                  "(для увеличения нажмите на лупу)"),
                                   Frame2));

    Image14 = new PictureBox(Frame2);
    Image14->setObjectName(QStringLiteral("Image14"));
    Image14->setFixedSize(ThumbnailSize);
    frame->addWidget(Image14, 0, Qt::AlignHCenter);

    // The scroll bar under the thumbnail, the magnifier and the delete beside it.
    auto *tools = new QHBoxLayout;
    HScroll1 = new QScrollBar(Qt::Horizontal, Frame2);
    HScroll1->setObjectName(QStringLiteral("HScroll1"));
    // Until the first Load_Pictures() the bar rests at 1 and cannot be moved.
    HScroll1->setRange(1, 1);
    HScroll1->setEnabled(false);
    tools->addWidget(HScroll1, 1, Qt::AlignVCenter);
    const char *toolTips[] = {"Увеличить", "Удалить картинку"};
    for (int i = 0; i < 2; ++i) {
        XpB63[i] = kit::makeButton(Frame2, QStringLiteral("XpB63_%1").arg(i), QString());
        XpB63[i]->setIcon(drawnIcon(i == 0));
        XpB63[i]->setIconSize(QSize(20, 20));
        XpB63[i]->setFixedSize(34, 28);
        XpB63[i]->setToolTip(QString::fromUtf8(toolTips[i]));
        tools->addWidget(XpB63[i]);
        // The index is captured by value, as the loop variable is gone by the time of a click. It
        // is 0 for the magnifier and 1 for the delete, which XpB63_Click() relies on.
        connect(XpB63[i], &platform::CaptionButton::clicked, this, [this, i] { XpB63_Click(i); });
    }
    frame->addLayout(tools);

    Command1 = kit::makeButton(Frame2, QStringLiteral("Command1"), QStringLiteral("      Добавить свой рисунок"));
    XpB64 = kit::makeButton(Frame2, QStringLiteral("XpB64"), QStringLiteral("Выбрать и перейти к следующей цели"));
    for (platform::CaptionButton *button : {Command1, XpB64}) {
        kit::fitButton(button, FrameWidth - 24);
        frame->addWidget(button, 0, Qt::AlignHCenter);
    }

    // A child of the page and not of the frame, so it can be placed outside the frame's narrow
    // column.
    Image15 = new PictureBox(page);
    Image15->setObjectName(QStringLiteral("Image15"));
    Image15->setMinimumSize(200, 150);
    Image15->setCursor(Qt::PointingHandCursor);
    Image15->setToolTip(QStringLiteral("Нажмите, чтобы закрыть"));
    // Hidden explicitly because largeViewShown() reads this very flag.
    Image15->hide();

    connect(HScroll1, &QScrollBar::valueChanged, this, &Gallery::HScroll1_Change);
    connect(Image15, &PictureBox::clicked, this, &Gallery::Image15_Click);
    connect(Command1, &platform::CaptionButton::clicked, this, &Gallery::Command1_Click);
}

void Gallery::Load_Pictures()
{
    // The qualifier is needed: inside the class the plain name means this method, which takes no
    // argument. The index must be rebuilt before refreshRange() reads its count.
    goals::Load_Pictures(runtime_);
    refreshRange();
}

void Gallery::refreshRange()
{
    const int count = runtime_.state().Pic_Count;
    // A maximum of 0 would pull the minimum to 0 too: entry 0 is no picture.
    // The caller shows the picture at the value once the range is set.
    const QSignalBlocker quiet(HScroll1);
    // Shrinking the range can move the value: with five pictures and the bar at 5, losing one
    // gives the range 1 to 4 and the value 4. The blocked signals keep that from loading a picture
    // halfway through.
    HScroll1->setRange(1, std::max(count, 1));
    HScroll1->setEnabled(count > 0);
    if (count == 0)
        clearBoxes();
}

QString Gallery::shownName() const
{
    const core::RunState &state = runtime_.state();
    const int value = HScroll1->value();
    // In an empty gallery the bar still stands at 1, and 1 > 0 leads to the empty name. The test
    // also keeps the value from reaching past the names held.
    if (value < 1 || value > state.Pic_Count)
        return QString();
    return state.Pic_Names[value];
}

void Gallery::clearBoxes()
{
    Image14->clearPicture();
    Image15->clearPicture();
}

void Gallery::HScroll1_Change()
{
    const QString name = shownName();
    // One decoding at the large size serves both boxes. A file that cannot be read blanks them,
    // yet shownName() still gives its name, so such an entry can be deleted.
    const QImage picture = name.isEmpty() ? QImage() : PictureBox::load(picturePath(runtime_, name), LargeSize);
    if (picture.isNull()) {
        // Nothing is shown that the choice would not store.
        clearBoxes();
        return;
    }
    Image14->setPicture(picture);
    Image15->setPicture(picture);
}

bool Gallery::largeViewShown() const
{
    // isHidden() tells whether the view itself was hidden. isVisible() would also be false
    // whenever its page is not the current one, and the state would seem to change with the page.
    return !Image15->isHidden();
}

void Gallery::hideLargeView()
{
    // The early return keeps the signal to real changes, so listeners do not bring back the goals
    // list twice.
    if (!largeViewShown())
        return;
    Image15->hide();
    emit largeViewChanged(false);
}

void Gallery::XpB63_Click(int index)
{
    if (index == 0) {
        // The magnifier works as a switch: a second click closes the view.
        if (largeViewShown()) {
            hideLargeView();
            return;
        }
        const QString name = shownName();
        // A file that has vanished since the index was built must not open the view, which would
        // cover the goals list with an empty box.
        if (name.isEmpty() || !QFileInfo(picturePath(runtime_, name)).isFile())
            return;
        Image15->show();
        emit largeViewChanged(true);
        return;
    }
    const QString name = shownName();
    if (name.isEmpty())
        return;   // an empty gallery: nothing to delete
    if (runtime_.dialogs().message(DeleteQuestion, platform::MessageButtons::YesNo) != platform::MessageAnswer::Yes)
        return;
    // The name was taken before the question and the path is built from it, so the rebuilt index
    // below cannot change which file goes.
    QFile::remove(picturePath(runtime_, name));
    Load_Pictures();
    if (runtime_.state().Pic_Count >= 1) {
        const QSignalBlocker quiet(HScroll1);
        // Going back to the first picture sends no signal here, and would send none anyway if the
        // bar already stood at 1. The direct call below therefore shows the new picture in either
        // case, or blanks the boxes when none is left.
        HScroll1->setValue(1);
    }
    HScroll1_Change();
}

void Gallery::Image15_Click()
{
    hideLargeView();
}

void Gallery::selectName(const QString &name)
{
    const core::RunState &state = runtime_.state();
    {
        // Signals stay blocked while the bar moves, so the picture is loaded once, by the call
        // after the block. A name that is not found leaves the value as it was.
        const QSignalBlocker quiet(HScroll1);
        for (int i = 1; i <= state.Pic_Count; ++i) {
            if (state.Pic_Names[i] == name)
                HScroll1->setValue(i);
        }
    }
    HScroll1_Change();   // also a replaced picture at the same place shows anew
}

void Gallery::Command1_Click()
{
    platform::Dialogs &dialogs = runtime_.dialogs();
    const QString path = dialogs.openFile(AddTitle, AddFilter);
    if (path.isEmpty())
        return;
    const QString folder = picturesFolder(runtime_);
    const QFileInfo source(path);
    if (liesInGallery(source, QFileInfo(folder).canonicalFilePath()))
        return;   // the picture lies in the gallery already
    const QString name = source.fileName();
    if (!isStorablePictureName(name)) {
        dialogs.message(UnstorableNameText, platform::MessageButtons::Ok, platform::MessageIcon::Critical);
        return;
    }
    bool cut = false;
    const std::optional<QByteArray> bytes = platform::readBytes(path, MaxPictureBytes, &cut);
    if (!bytes || cut) {
        dialogs.message(CopyFailedText, platform::MessageButtons::Ok, platform::MessageIcon::Critical);
        return;
    }
    if (!readablePicture(*bytes)) {
        dialogs.message(NotAPictureText, platform::MessageButtons::Ok, platform::MessageIcon::Critical);
        return;
    }
    // Nothing is copied that the gallery would not show, and the old picture
    // of that name goes only when the new one is whole.
    if (!copyAddsToIndex(folder, name) || !platform::writeBytes(picturePath(runtime_, name), *bytes)) {
        dialogs.message(CopyFailedText, platform::MessageButtons::Ok, platform::MessageIcon::Critical);
        return;
    }
    Load_Pictures();
    selectName(name);
}

} // namespace goals
