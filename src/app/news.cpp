#include "app/news.h"

#include "app/program.h"
#include "app/server_text.h"
#include "app/update_notice.h"
#include "platform/launcher.h"
#include "platform/text_file.h"
#include "platform/web_client.h"
#include "platform/windows1251.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <utility>

namespace app {

namespace {

using platform::MessageAnswer;
using platform::MessageButtons;
using platform::MessageIcon;

// Seconds a wait lasts at most: it ends once Net_Wait passes this.
constexpr int MaxWait = 4;

const QString NewsTag = QStringLiteral("[News]");
const QString VersionTag = QStringLiteral("[Ver]");

const QString NoConnectionText = QStringLiteral("Неудается подключиться к серверу, проверьте соединение с Internet.");
const QString NoNewVersionText = QStringLiteral("Сообщений о выходе новых версий нет.");

// The length of the text as its copy holds it: one byte a character, a
// character beyond the 16-bit range one "?".
qsizetype heldLength(const QString &text)
{
    return platform::toWindows1251(text).size();
}

void writeTextCopy(const QString &path, const QString &text)
{
    platform::writeBytes(path, platform::toWindows1251(text + QStringLiteral("\r\n")));   // unwritten: shown again next time
}

QUrl onServer(const QString &server, const QString &path)
{
    QString base = server.trimmed();
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return QUrl(base + path);
}

} // namespace

QString readTextCopy(const QString &path)
{
    bool cut = false;
    const std::optional<QByteArray> bytes = platform::readBytes(path, platform::MaxFetchedBytes + 2, &cut);
    if (!bytes || cut)
        return QString();
    QString text = platform::fromWindows1251(*bytes);
    if (text.endsWith(QLatin1String("\r\n")))
        text.chop(2);
    return text;
}

NewsCheck::NewsCheck(Program &program, QTimer &timer5)
    : program_(program), timer5_(timer5)
{
}

NewsCheck::~NewsCheck() = default;

void NewsCheck::Timer5_Timer()
{
    ++program_.state().Net_Wait;
}

void NewsCheck::Get_Mes(bool automatic, std::function<void()> meanwhile)
{
    if (running_ || (automatic && !program_.state().Read_News))
        return;
    running_ = true;
    meanwhile_ = std::move(meanwhile);
    timer5_.start();
    run(automatic);
    timer5_.stop();
    meanwhile_ = {};
    running_ = false;
}

NewsCheck::Fetched NewsCheck::fetch(const QUrl &url)
{
    core::RunState &state = program_.state();
    state.Net_Wait = 0;
    const std::unique_ptr<platform::WebTransfer> transfer = program_.web().get(url);
    if (meanwhile_)
        std::exchange(meanwhile_, {})();
    // The windows and the timers run meanwhile; each tick of Timer5 wakes the wait.
    while (!transfer->isFinished() && state.Net_Wait <= MaxWait && !program_.isExiting())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    if (!transfer->isFinished()) {
        transfer->abort();
        return {true, std::nullopt};
    }
    const std::optional<platform::WebAnswer> answer = transfer->answer();
    if (!answer)
        return {false, std::nullopt};
    // An empty page is the blank page: nothing has come.
    if (answer->body.isEmpty())
        return {true, std::nullopt};
    return {false, decodeServerText(answer->body, answer->contentType)};
}

void NewsCheck::run(bool automatic)
{
    const QString storedNews = readTextCopy(program_.path(QStringLiteral("mes.txt")));
    const QString storedNotice = readTextCopy(program_.path(QStringLiteral("update.txt")));
    const QString server = program_.endpoints().updateServer;
    bool received = false;

    if (platform::isWebAddress(QUrl(server.trimmed()))) {
        const Fetched notice = fetch(onServer(server, QStringLiteral("/info/update.txt")));
        if (program_.isExiting())
            return;
        // A notice that did not come in time, or came as an empty page, ends the check without the news.
        if (!notice.blank) {
            const Fetched news = fetch(onServer(server, QStringLiteral("/info/mes.txt")));
            if (program_.isExiting())
                return;
            if (news.text && news.text->startsWith(NewsTag)) {
                received = true;
                if (!showNews(*news.text, storedNews))
                    return;
            }
            if (notice.text && notice.text->startsWith(VersionTag)) {
                received = true;
                if (!offerUpdate(*notice.text, storedNotice, automatic))
                    return;
            }
        }
    }
    if (!automatic && !received && !program_.isExiting())
        program_.dialogs().message(NoConnectionText, MessageButtons::Ok, MessageIcon::Information);
}

// Shows the news when its length differs from the copy's; false when the program ends meanwhile.
bool NewsCheck::showNews(const QString &news, const QString &stored)
{
    if (heldLength(news) == stored.size())
        return true;
    writeTextCopy(program_.path(QStringLiteral("mes.txt")), news);
    program_.dialogs().message(news.mid(NewsTag.size()), MessageButtons::Ok, MessageIcon::Information);
    return !program_.isExiting();
}

// Offers a notice whose length differs from the copy's; false when the program ends meanwhile.
bool NewsCheck::offerUpdate(const QString &notice, const QString &stored, bool automatic)
{
    if (heldLength(notice) == stored.size()) {
        if (!automatic)
            program_.dialogs().message(NoNewVersionText, MessageButtons::Ok, MessageIcon::Information);
        return !program_.isExiting();
    }
    // Written before the question: a declined notice is not offered again until it changes.
    writeTextCopy(program_.path(QStringLiteral("update.txt")), notice);
    const UpdateNotice parsed = parseUpdateNotice(notice);
    const MessageAnswer answer = program_.dialogs().message(
        QStringLiteral("Появилась новая версия программы: ") + parsed.version + QStringLiteral("\r\n\r\n")
            + QStringLiteral("Скачать новую версию?"),
        MessageButtons::YesNo);
    if (program_.isExiting())
        return false;
    const QUrl url(parsed.address);
    if (answer == MessageAnswer::Yes && platform::isWebAddress(url))
        program_.launcher().openUrl(url);
    return true;
}

} // namespace app
