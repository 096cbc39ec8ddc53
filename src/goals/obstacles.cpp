/*
 * Lays out a page of advice on goals that do not come true, mixing plain paragraphs with clickable
 * links and ending in a button back. All the work happens once, in the constructor: three small
 * local functions create the links and place them, and the order of the calls is the order on the
 * page. What a click on a link does is settled by makeReadingLink, so nothing here reacts to one.
 */
#include "goals/obstacles.h"

#include "core/runtime.h"
#include "goals/f02.h"
#include "kit/page_kit.h"
#include "goals/reading_links.h"
#include "platform/caption_button.h"
#include "platform/clickable_label.h"
#include "platform/page_control.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace goals {

// The object becomes a child of f02 and is deleted with it.
Obstacles::Obstacles(core::Runtime &program, F02 &f02) : QObject(&f02)
{
    const auto [page, layout] = f02.pageToFill(Page::Obstacles);
    // Creates a link without placing it, so that link and inlineLink can each put it where they
    // need it. These functions refer to locals of the constructor and must not be kept after it
    // returns.
    auto linkLabel = [&](const char *label, const QString &caption) {
        return makeReadingLink(program, f02, page, QLatin1String(label), -1, caption);
    };
    auto link = [&](const char *label, const QString &caption) { layout->addWidget(linkLabel(label, caption)); };
    // A few words and the link that goes on from them, on one line.
    auto inlineLink = [&](const QString &words, const char *label, const QString &caption) {
        auto *row = new QHBoxLayout;
        auto *text = new QLabel(words, page);
        // Shows the words literally; by default a QLabel guesses from its text whether to treat it
        // as markup.
        text->setTextFormat(Qt::PlainText);
        row->addWidget(text);
        row->addWidget(linkLabel(label, caption));
        // Takes up the spare width, so the link stays right next to its words.
        row->addStretch();
        layout->addLayout(row);
    };

    kit::addHeading(layout, QStringLiteral("Label80"), QStringLiteral("Убираем препятствия на пути к своим целям  "));

    kit::addText(layout, QStringLiteral("1. Если вы работаете с программой меньше трёх месяцев, не торопите события: "
                                   "цели сбываются не сразу. Пока они зреют, прочитайте две главы книги "
                                   "«Перемены начинаются с себя»:"));
    link("Label81", QStringLiteral("«Почему желания не исполняются сразу»"));
    link("Label82", QStringLiteral("«Терпение как часть пути к цели»"));

    kit::addText(layout, QStringLiteral("2. Если ближняя цель давно должна была исполниться, а её всё нет, прочитайте главу "
                                   "книги «Ловушки завышенных ожиданий»"));
    link("Label84", QStringLiteral("«Когда цель не приходит в срок»"));
    inlineLink(QStringLiteral("и пересмотрите свои"), "Label87", QStringLiteral("Ближние цели"));
    kit::addText(layout, QStringLiteral("Полезно также послушать аудиолекцию"));
    link("Label88", QStringLiteral("«Как мы сами мешаем своим желаниям»"));
    inlineLink(QStringLiteral("и ещё раз"), "Label90", QStringLiteral("пройти самоанализ причин возникновения"));
    link("Label91", QStringLiteral("ваших переживаний"));

    kit::addText(layout, QStringLiteral("3. Если никак не удаётся пройти этап дальней цели, прочитайте главу книги "
                                   "«Ловушки завышенных ожиданий»"));
    // One title spread over two links, one below the other; a change of wording has to keep the
    // halves reading as one sentence.
    link("Label93", QStringLiteral("«Что делать, если этап дальней цели"));
    link("Label94", QStringLiteral("не удаётся пройти в срок»"));

    kit::addText(layout, QStringLiteral("4. Ответы на другие вопросы о работе с целями вы найдёте на сайте автора:"));
    // The caption is the site address as the runtime supplies it, so the page has no copy of its
    // own.
    link("Label12", program.endpoints().authorSite);

    layout->addStretch();
    XpB76 = kit::makeButton(page, QStringLiteral("XpB76"), QStringLiteral("Назад"));
    kit::fitButton(XpB76, 230);
    layout->addWidget(XpB76);
    // Connected straight to f02, so this class needs no handler for going back.
    connect(XpB76, &platform::CaptionButton::clicked, &f02, &F02::XpB15_Click);
}

} // namespace goals
