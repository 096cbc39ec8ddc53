#pragma once

#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

class QTimer;

namespace app {

class Program;

// The check for news and new versions on the update server: a news text is
// shown once when it changes, a newer version is offered for download. The
// copies of the last texts received, mes.txt and update.txt in the program
// folder, carry what was seen from one check to the next.
class NewsCheck final {
public:
    // timer5 counts the seconds of each wait (Net_Wait); the check runs it.
    // The texts come through the program's web client.
    NewsCheck(Program &program, QTimer &timer5);
    ~NewsCheck();

    // The check; automatic (at start-up) only when Read_News is on, and then
    // silent unless there is something new. Returns at once while a check runs.
    // meanwhile, when given, runs once as soon as the first request is on its
    // way, before its answer is awaited.
    void Get_Mes(bool automatic, std::function<void()> meanwhile = {});
    bool isRunning() const { return running_; }

    // One second of a wait.
    void Timer5_Timer();

private:
    // What a wait brought: the blank text (nothing in time, or an empty page),
    // no text (no answer in full), or the text of the answer.
    struct Fetched {
        bool blank = false;
        std::optional<QString> text;
    };
    Fetched fetch(const QUrl &url);
    void run(bool automatic);
    bool showNews(const QString &news, const QString &stored);
    bool offerUpdate(const QString &notice, const QString &stored, bool automatic);

    Program &program_;
    QTimer &timer5_;
    bool running_ = false;
    std::function<void()> meanwhile_;
};

// A copy of a text, mes.txt or update.txt: the text as written, without its
// last CR LF; empty when missing, unreadable or larger than any text received.
QString readTextCopy(const QString &path);

} // namespace app
