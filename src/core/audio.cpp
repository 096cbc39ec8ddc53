#include "core/audio.h"

#include "core/runtime.h"
#include "platform/text_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace core {

namespace {

using platform::MessageButtons;
using platform::MessageIcon;

// The program's own executable at the root of its own disc.
const QString OwnExecutable = QStringLiteral("lumiket.exe");

const QString Disc1Text = QStringLiteral("Вставьте DVD или CD диск №1 с программой и повторите попытку!");
const QString Disc2Text = QStringLiteral("Вставьте DVD или CD диск №2 с программой и повторите попытку!");
const QString Disc3Text = QStringLiteral("Вставьте DVD диск с программой или CD диск №3 и повторите попытку!");
const QString Disc4Text = QStringLiteral("Вставьте DVD или CD диск №4 с программой и повторите попытку!");
const QString NoPlayerText = QStringLiteral("Не найден вспомогательный файл для запуска аудио файлов. "
                                            "Попробуйте проинсталлировать программу ещё раз.");
const QString CopyQuestion = QStringLiteral("Хотите ли Вы скопировать аудиокнигу на жесткий диск, "
                                            "чтобы в дальнейшем не зависеть от компакт диска?");

// What the copy offer says of each audiobook folder: the space it needs and its disc.
struct CopyOffer {
    const char16_t *folder;
    const char16_t *space;
    const char16_t *disc;
};

constexpr CopyOffer CopyOffers[] = {
    {u"Book1", u"Для этого потребуется 355 Мб на жестком диске.", u"№2"},
    {u"Book2", u"Для этого потребуется 230 Мб на жестком диске.", u"№3"},
    {u"Book3", u"Для этого потребуется 360 Мб на жестком диске.", u"№3"},
    {u"Book4", u"Для этого потребуется 660 Мб на жестком диске.", u"№4"},
};

const CopyOffer *copyOffer(const QString &folder)
{
    for (const CopyOffer &offer : CopyOffers) {
        if (folder == QStringView(offer.folder))
            return &offer;
    }
    return nullptr;
}

void critical(Runtime &program, const QString &text)
{
    program.dialogs().message(text, MessageButtons::Ok, MessageIcon::Critical);
}

// Starts the program; a start that fails is reported. True when it started.
bool start(Runtime &program, const QString &path, const QStringList &arguments = {})
{
    if (program.launcher().startProgram(path, arguments))
        return true;
    critical(program, QStringLiteral("Не удаётся запустить файл ") + path
                          + QStringLiteral(". Возможно, он повреждён или не может работать в этой системе."));
    return false;
}

// The program folder is always the program's own; a disc is when it holds the
// program's executable at its root.
bool isOwnPlace(const Runtime &program, int index)
{
    return index == 0 || Test_File(Place_Path(program.state().Places[index], OwnExecutable));
}

// The first place that holds the file, -1 when none does; its path in `found`.
int findOnPlaces(Runtime &program, const QString &relative, QString &found)
{
    Find_Drives(program);
    const RunState &state = program.state();
    for (int i = 0; i < RunState::PlaceCount; ++i) {
        const QString path = Place_Path(state.Places[i], relative);
        if (Test_File(path)) {
            found = path;
            return i;
        }
    }
    return -1;
}

// The octal escapes of a mount table's field ("\040" a blank) decoded.
QString decodeMountField(const QByteArray &field)
{
    const auto isOctal = [](char c) { return c >= '0' && c <= '7'; };
    QByteArray bytes;
    bytes.reserve(field.size());
    for (qsizetype i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 3 < field.size() && isOctal(field[i + 1]) && isOctal(field[i + 2])
            && isOctal(field[i + 3])) {
            bytes += char(((field[i + 1] - '0') << 6) | ((field[i + 2] - '0') << 3) | (field[i + 3] - '0'));
            i += 3;
        } else {
            bytes += field[i];
        }
    }
    return QFile::decodeName(bytes);
}

void playBook(Runtime &program, const QString &folder, const QString &discText)
{
    QString player;
    const int place = findOnPlaces(program, folder + QStringLiteral("/mp3book.exe"), player);
    if (place < 0) {
        critical(program, discText);
        return;
    }
    if (!isOwnPlace(program, place) && Ask_Copy(program, folder, program.state().Places[place]))
        return;
    start(program, player);
}

} // namespace

QStringList opticalMountPoints(const QByteArray &mountTable)
{
    QStringList points;
    for (const QByteArray &line : mountTable.split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 3)
            continue;
        if (fields[2] != "iso9660" && fields[2] != "udf")
            continue;
        const QString point = decodeMountField(fields[1]);
        if (point.isEmpty())
            continue;
        points << point;
        if (points.size() == RunState::PlaceCount - 1)
            break;
    }
    return points;
}

void Find_Drives(Runtime &program)
{
    RunState &state = program.state();
    state.Places.fill(QString());
    state.Places[0] = program.programDir() + QLatin1Char('/');
    const std::optional<QByteArray> table = program.mounts().read();
    if (!table)
        return;
    const QStringList points = opticalMountPoints(*table);
    for (qsizetype i = 0; i < points.size(); ++i) {
        const QString &point = points[i];
        state.Places[i + 1] = point.endsWith(QLatin1Char('/')) ? point : point + QLatin1Char('/');
    }
}

QString Place_Path(const QString &place, const QString &relative)
{
    if (place.isEmpty())
        return QString();
    QString path = place.endsWith(QLatin1Char('/')) ? place : place + QLatin1Char('/');
    const QStringList names = relative.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < names.size(); ++i) {
        QString name = names[i];
        if (!QFileInfo::exists(path + name)) {
            // A disc's names may stand in another case than the program asks for.
            const QStringList entries =
                QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
            for (const QString &entry : entries) {
                if (entry.compare(name, Qt::CaseInsensitive) == 0) {
                    name = entry;
                    break;
                }
            }
        }
        path += name;
        if (i + 1 < names.size())
            path += QLatin1Char('/');
    }
    return path;
}

bool Test_File(const QString &path)
{
    return !path.isEmpty() && QFileInfo(path).isFile();
}

void Play_Track(Runtime &program, int track)
{
    QString recording;
    if (findOnPlaces(program, QStringLiteral("Audio/%1.mp3").arg(track), recording) < 0) {
        critical(program, Disc1Text);
        return;
    }
    Run_Audio(program, recording);
}

void Play_Book1(Runtime &program)
{
    playBook(program, QStringLiteral("Book1"), Disc2Text);
}

void Play_Book4(Runtime &program)
{
    playBook(program, QStringLiteral("Book4"), Disc4Text);
}

void Play_Chapter(Runtime &program, const QString &folder, const QString &file)
{
    QString recording;
    const int place = findOnPlaces(program, folder + QLatin1Char('/') + file, recording);
    if (place < 0) {
        if (folder == QLatin1String("Book2") || folder == QLatin1String("Book3"))
            critical(program, Disc3Text);
        return;
    }
    if (!isOwnPlace(program, place) && Ask_Copy(program, folder, program.state().Places[place]))
        return;
    Run_Audio(program, recording);
}

bool Ask_Copy(Runtime &program, const QString &folder, const QString &place)
{
    const QString marker = program.path(folder + QStringLiteral(".ini"));
    if (QFileInfo::exists(marker))
        return false;
    if (!platform::writeLines(marker, {QStringLiteral("YES")})) {
        critical(program, QStringLiteral("Не удаётся записать файл ") + marker
                              + QStringLiteral(". Проверьте, разрешена ли запись в папку программы."));
        return false;   // no offer that could not be remembered
    }
    const CopyOffer *offer = copyOffer(folder);
    const QString space = offer ? QString::fromUtf16(offer->space) : QString();
    const QString disc = offer ? QString::fromUtf16(offer->disc) : QString();
    if (program.dialogs().message(CopyQuestion + QStringLiteral("\r\n") + space, MessageButtons::YesNo)
        == platform::MessageAnswer::Yes)
        return start(program, Place_Path(place, folder + QStringLiteral("/setup.exe")));
    program.dialogs().message(
        QStringLiteral("Если в дальнейшем Вы захотите скопировать аудиокнигу на жесткий диск, то для этого Вам "
                       "необходимо сделать следующее: открыть в проводнике DVD или CD диск ")
            + disc + QStringLiteral(", зайти в папку '") + folder + QStringLiteral("' и запустить файл setup.exe"),
        MessageButtons::Ok, MessageIcon::Information);
    return false;
}

void Run_Audio(Runtime &program, const QString &path)
{
    const QString player = program.path(QStringLiteral("audio"));
    if (!Test_File(player)) {
        critical(program, NoPlayerText);
        return;
    }
    if (path.isEmpty())
        return;
    start(program, player, {path});
}

} // namespace core
