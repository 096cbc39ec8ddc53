/*
 * Builds the pages of audio lectures, meditations, relaxation and jokes, and handles moving
 * between them. Each listening button finds its track by its own name in the Recordings table
 * while it is built, and a click then plays that track. The relaxation pages are made in two
 * passes: one adds texts and listening buttons, and buildJokes later closes them with the back
 * buttons, so the order of the builder calls matters. Jokes come from the shared run state; they
 * are drawn at random, and Anekdot_Shown keeps those already seen from coming back too soon.
 */
#include "selfcorrection/listening.h"

#include "core/audio.h"
#include "core/runtime.h"
#include "kit/page_kit.h"
#include "platform/caption_button.h"
#include "platform/page_control.h"
#include "platform/random.h"
#include "platform/rich_text_box.h"
#include "selfcorrection/dispatchers.h"
#include "selfcorrection/f01.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

namespace selfcorrection {

namespace {

// Passed to fitButton for each listening button, so lectures, meditations and relaxation
// recordings look alike.
constexpr int ButtonWidth = 440;
// Upper limit on the draws for one joke. It guarantees that Anekdots ends even when each joke has
// been shown.
constexpr int MaxDraws = 1000;

// Shared by the relaxation menu, its sub-pages and the joke page, which appear as one block under
// the same heading.
const QString RelaxationHeading = QStringLiteral("Расслабиться, отдохнуть, улыбнуться");

// The eight lectures, XpB21(1) to XpB21(8).
const std::array<const char16_t *, 8> LectureTitles = {
    u"Откуда берутся наши переживания",
    u"Идеализации и почему жизнь их разрушает",
    u"Как перестать обижаться на близких людей",
    u"Деньги без страха и зависти",
    u"Отношения без ревности и претензий",
    u"Как принять себя со своими ошибками",
    u"Цели, которые достигаются легко",
    u"Спокойствие в трудной ситуации",
};

// The meditation buttons play what the cleansing page plays: the same five
// recordings under the same captions.
constexpr int FirstCleansingMeditation = 35;   // XpB74(35) to XpB74(39)

// k runs from 0 to 4 and is not checked; k = 2 reads member 37. The captions are read from the
// dispatchers' table, so a change there shows on both pages.
QString meditationCaption(int k)
{
    return QString::fromUtf16(Dispatchers::XpB74Members[std::size_t(FirstCleansingMeditation + k)].caption);
}

// Indexed like the buttons XpB43_0 to XpB43_4. These numbers do not match the menu below: its
// entry 1 opens the page with recordings 1 and 2, and its entry 2 leads to the jokes, which have
// no recording.
const std::array<const char16_t *, 5> XpB43Captions = {
    u"Прослушать тренинг расслабления мышц тела",
    u"Медитация-фантазия \"Прогулка к морю\"",
    u"Медитация-фантазия \"Дом в горах\"",
    u"Посмеяться от души в хорошей компании",
    u"Прослушать настрой на удачный день",
};

// The order must match the cases of XpB78_Click, because the position of a caption is the index
// its button sends.
const std::array<const char16_t *, 5> XpB78Captions = {
    u"Расслабить мышцы тела ",
    u"Отвлечься и пофантазировать",
    u"Улыбнуться над анекдотами",
    u"Посмеяться от души в хорошей компании",
    u"Зарядиться на удачный день",
};

// The two captions differ only in the number of leading spaces, 8 and 7; buildJokes chooses
// between them.
const QString BackCaption8 = QStringLiteral("        Возврат к списку возможностей для отдыха   ");
const QString BackCaption7 = QStringLiteral("       Возврат к списку возможностей для отдыха   ");

} // namespace

// Links the object name of a button to its track number. The names must equal those passed to
// listenButton letter for letter. Tracks do not follow the button numbers throughout: XpB43_0 has
// track 10, while XpB43_1 to XpB43_4 have 6 to 9.
const std::array<Listening::Recording, 18> Listening::Recordings = {{
    {"XpB21_1", 12}, {"XpB21_2", 13}, {"XpB21_3", 14}, {"XpB21_4", 15},
    {"XpB21_5", 16}, {"XpB21_6", 17}, {"XpB21_7", 18}, {"XpB21_8", 19},
    {"Command4_0", 1}, {"Command4_1", 2}, {"Command4_2", 3}, {"Command4_3", 4}, {"Command4_4", 5},
    {"XpB43_0", 10}, {"XpB43_1", 6}, {"XpB43_2", 7}, {"XpB43_3", 8}, {"XpB43_4", 9},
}};

// Jokes are numbered from 1, so Anekdot_Shown has one slot more than MaxJokes and slot 0 stays
// unused.
Listening::Listening(core::Runtime &runtime, F01 &f01)
    : Anekdot_Shown(core::RunState::MaxJokes + 1, false), runtime_(runtime), f01_(f01)
{
    buildLectures();
    buildMeditations();
    buildRelaxationMenu();
    buildRelaxationPages();
    // Must come after buildRelaxationPages: it appends the back buttons to those pages, and in the
    // reverse order they would stand above the texts.
    buildJokes();
}

// Adds the button at the end of the page's layout as it is at that moment. Callers therefore mix
// these calls with kit::addText in reading order, which relies on pageToFill giving the same
// layout for the same page each time.
platform::CaptionButton *Listening::listenButton(int page, const QString &name, const QString &caption)
{
    const auto [widget, layout] = f01_.pageToFill(page);
    platform::CaptionButton *button = kit::makeButton(widget, name, caption);
    kit::fitButton(button, ButtonWidth, 30);
    // Stays 0 when the name has no row in Recordings, and the click then passes 0 to Play_Track. A
    // new listening button therefore needs a row of its own.
    int track = 0;
    for (const Recording &recording : Recordings) {
        if (name == QLatin1String(recording.button))
            track = recording.track;
    }
    // The track is captured by value, so the table is searched once per button and not at each
    // click.
    connect(button, &QPushButton::clicked, this, [this, track] { core::Play_Track(runtime_, track); });
    layout->addWidget(button, 0, Qt::AlignHCenter);
    return button;
}

void Listening::buildLectures()
{
    QVBoxLayout *layout = f01_.pageLayout(Page::Lectures);
    kit::addHeading(layout, QStringLiteral("Label11_5"), QStringLiteral("Аудиолекции"));
    kit::addText(layout, QStringLiteral("Здесь собраны записи выступлений автора методики на разные темы. "
                                        "Их можно слушать в любом порядке, в дороге или дома, когда есть "
                                        "полчаса свободного времени."))
        ->setObjectName(QStringLiteral("Label4"));
    kit::addText(layout, QStringLiteral("Выберите тему, которая вам сейчас ближе всего, и нажмите на ее название:"))
        ->setObjectName(QStringLiteral("Label5"));
    // The name counts from 1 and the title array from 0: k = 1 makes XpB21_1 with
    // LectureTitles[0], which Recordings links to track 12.
    for (int k = 1; k <= 8; ++k)
        listenButton(Page::Lectures, QStringLiteral("XpB21_%1").arg(k), QString::fromUtf16(LectureTitles[k - 1]));
    layout->addStretch();
    f01_.dispatchers().placeMembers(Page::Lectures, layout);
}

void Listening::buildMeditations()
{
    const auto [firstPage, first] = f01_.pageToFill(Page::Meditations);
    kit::addHeading(first, QStringLiteral("Label67_0"),
                    QStringLiteral("Аудиозаписи специальных медитаций и настроев (стр. 1 из 2)"));
    kit::addText(first, QStringLiteral("Медитации помогают отпустить старые обиды и освободиться от груза "
                                       "переживаний. Слушайте их в тихом месте, где вас никто не потревожит."))
        ->setObjectName(QStringLiteral("Label67_1"));
    kit::addText(first, QStringLiteral("Первая медитация учит прощать других людей: тех, кто, как нам кажется, "
                                       "поступил с нами несправедливо."));
    // The digit in the name and the argument of meditationCaption must agree. Command4_0 plays
    // track 1 and takes its caption from member 35.
    listenButton(Page::Meditations, QStringLiteral("Command4_0"), meditationCaption(0));
    kit::addText(first, QStringLiteral("Вторая медитация помогает попросить прощения у тех, кого обидели мы "
                                       "сами. Ее можно слушать в женском или в мужском исполнении."));
    listenButton(Page::Meditations, QStringLiteral("Command4_1"), meditationCaption(1));
    // The stretch takes up the spare height, so the page button added after it sits at the bottom.
    first->addStretch();
    platform::CaptionButton *next =
        kit::makeButton(firstPage, QStringLiteral("XpB93_0"), QStringLiteral("      Следующая страница"));
    kit::fitButton(next, 230);
    // The index names the page the button stands on, not its target: 0 is sent from the first page
    // and leads to the second, 1 leads back.
    connect(next, &QPushButton::clicked, this, [this] { XpB93_Click(0); });
    first->addWidget(next, 0, Qt::AlignRight);
    f01_.dispatchers().placeMembers(Page::Meditations, first);

    const auto [secondPage, second] = f01_.pageToFill(Page::MeditationsSecond);
    kit::addHeading(second, QStringLiteral("Label67_4"),
                    QStringLiteral("Аудиозаписи специальных медитаций и настроев (стр. 2 из 2)"));
    kit::addText(second, QStringLiteral("Вторая медитация в мужском исполнении:"));
    listenButton(Page::MeditationsSecond, QStringLiteral("Command4_2"), meditationCaption(2));
    kit::addText(second, QStringLiteral("Третья медитация обращена к собственному телу: мы просим у него "
                                        "прощения за то, что не берегли его и были им недовольны."));
    listenButton(Page::MeditationsSecond, QStringLiteral("Command4_3"), meditationCaption(3));
    kit::addText(second, QStringLiteral("Та же медитация в мужском исполнении:"));
    listenButton(Page::MeditationsSecond, QStringLiteral("Command4_4"), meditationCaption(4));
    second->addStretch();
    platform::CaptionButton *previous =
        kit::makeButton(secondPage, QStringLiteral("XpB93_1"), QStringLiteral("      Предыдущая страница"));
    kit::fitButton(previous, 230);
    connect(previous, &QPushButton::clicked, this, [this] { XpB93_Click(1); });
    second->addWidget(previous, 0, Qt::AlignLeft);
    f01_.dispatchers().placeMembers(Page::MeditationsSecond, second);
}

void Listening::buildRelaxationMenu()
{
    const auto [page, layout] = f01_.pageToFill(Page::Relaxation);
    kit::addHeading(layout, QStringLiteral("Label11_6"), RelaxationHeading);
    kit::addText(layout, QStringLiteral("Здравствуйте!  Здесь вы можете отдохнуть  и немного повеселиться.  "
                                        "Для этого у меня имеются  некоторые возможности.  "
                                        "Я могу помочь вам сделать следующее:"));
    for (int k = 0; k < 5; ++k) {
        XpB78[std::size_t(k)] = kit::makeButton(page, QStringLiteral("XpB78_%1").arg(k),
                                                QString::fromUtf16(XpB78Captions[std::size_t(k)]));
        kit::fitButton(XpB78[std::size_t(k)], 360, 32);
        // k is captured by value because the loop variable is gone by the time of the click.
        connect(XpB78[std::size_t(k)], &QPushButton::clicked, this, [this, k] { XpB78_Click(k); });
        layout->addWidget(XpB78[std::size_t(k)], 0, Qt::AlignHCenter);
    }
    kit::addText(layout, QStringLiteral("Выбирайте то,  что подойдет вам больше всего именно сейчас."));
    layout->addStretch();
    f01_.dispatchers().placeMembers(Page::Relaxation, layout);
}

// Leaves the pages open at the bottom, without a stretch, back button or dispatcher members.
// buildJokes adds these for the four pages filled here.
void Listening::buildRelaxationPages()
{
    // Each sub-page repeats the block's heading above its texts and buttons.
    auto page = [this](int number) {
        QVBoxLayout *layout = f01_.pageLayout(number);
        kit::addHeading(layout, QStringLiteral("Heading%1").arg(number), RelaxationHeading);
        return layout;
    };

    QVBoxLayout *muscles = page(Page::MuscleRelaxation);
    kit::addText(muscles, QStringLiteral("Когда тело напряжено, трудно успокоить и мысли. Тренинг расслабления "
                                         "помогает снять напряжение мышц одну за другой, от макушки до кончиков "
                                         "пальцев ног."));
    kit::addText(muscles, QStringLiteral("Сядьте или лягте удобно, закройте глаза и просто следуйте за голосом. "
                                         "Тренинг длится около двадцати минут."));
    // The number occurs twice, in the name that selects the track and in the caption index. Both
    // must be the same, or the button would play something other than it says.
    listenButton(Page::MuscleRelaxation, QStringLiteral("XpB43_0"), QString::fromUtf16(XpB43Captions[0]));

    QVBoxLayout *fantasy = page(Page::GuidedMeditations);
    kit::addText(fantasy, QStringLiteral("Иногда лучший отдых - ненадолго отвлечься от забот и отправиться "
                                         "в воображаемое путешествие."));
    kit::addText(fantasy, QStringLiteral("Первая фантазия приведет вас на берег теплого моря, где слышен только "
                                         "шум волн."));
    listenButton(Page::GuidedMeditations, QStringLiteral("XpB43_1"), QString::fromUtf16(XpB43Captions[1]));
    kit::addText(fantasy, QStringLiteral("Вторая - в тихий дом в горах, где можно посидеть у огня и ни о чем "
                                         "не думать."));
    listenButton(Page::GuidedMeditations, QStringLiteral("XpB43_2"), QString::fromUtf16(XpB43Captions[2]));

    QVBoxLayout *laughter = page(Page::Laughter);
    kit::addText(laughter, QStringLiteral("Смех заразителен: стоит услышать, как от души смеется компания "
                                          "друзей, и улыбка появляется сама собой. Включите запись и "
                                          "посмейтесь вместе с ними."));
    listenButton(Page::Laughter, QStringLiteral("XpB43_3"), QString::fromUtf16(XpB43Captions[3]));

    QVBoxLayout *goodDay = page(Page::GoodDayMood);
    kit::addText(goodDay, QStringLiteral("Утро задает тон всему дню. Короткий настрой поможет начать его "
                                         "бодро, спокойно и с верой в удачу."));
    kit::addText(goodDay, QStringLiteral("Слушайте его утром, пока собираетесь, или перед важной встречей."));
    listenButton(Page::GoodDayMood, QStringLiteral("XpB43_4"), QString::fromUtf16(XpB43Captions[4]));
}

void Listening::buildJokes()
{
    const auto [jokesPage, jokes] = f01_.pageToFill(Page::Joke);
    kit::addHeading(jokes, QStringLiteral("Heading9"), RelaxationHeading);
    kit::addText(jokes, QStringLiteral("Улыбка - лучшее лекарство от переживаний. Вот анекдот для вас:"));
    TextBox9 = new platform::RichTextBox(jokesPage);
    TextBox9->setObjectName(QStringLiteral("TextBox9"));
    // The stretch factor gives the joke box the spare height of its page.
    jokes->addWidget(TextBox9, 1);
    platform::CaptionButton *next = kit::makeButton(jokesPage, QStringLiteral("XpB49"), QStringLiteral("Следующий анекдот"));
    kit::fitButton(next, 230);
    connect(next, &QPushButton::clicked, this, &Listening::XpB49_Click);
    jokes->addWidget(next, 0, Qt::AlignHCenter);

    // The back buttons close each sub-page: members 0 to 4 on pages 8, 67, 9, 68 and 69.
    const std::array<int, 5> backPages = {Page::MuscleRelaxation, Page::GuidedMeditations, Page::Joke,
                                          Page::Laughter, Page::GoodDayMood};
    // k is the back button's index and the position in backPages, so k = 2 closes the joke page.
    for (int k = 0; k < 5; ++k) {
        const int number = backPages[std::size_t(k)];
        const auto [page, layout] = f01_.pageToFill(number);
        // The joke page needs no stretch, as its text box already fills the height. On the others
        // it pushes the back button to the bottom.
        if (number != Page::Joke)
            layout->addStretch();
        XpB44[std::size_t(k)] = kit::makeButton(page, QStringLiteral("XpB44_%1").arg(k),
                                                k == 1 || k == 2 ? BackCaption7 : BackCaption8);
        kit::fitButton(XpB44[std::size_t(k)], 300);
        connect(XpB44[std::size_t(k)], &QPushButton::clicked, this, [this, k] { XpB44_Click(k); });
        layout->addWidget(XpB44[std::size_t(k)], 0, Qt::AlignRight);
        // Comes after the back button, so the dispatchers get a layout that already holds the
        // page's own widgets.
        f01_.dispatchers().placeMembers(number, layout);
    }
}

// Indexes follow XpB78Captions; others are ignored.
void Listening::XpB78_Click(int index)
{
    switch (index) {
    case 0: f01_.ATab->setTab(Page::MuscleRelaxation); break;
    case 1: f01_.ATab->setTab(Page::GuidedMeditations); break;
    case 2:
        // The joke is drawn before the tab changes, so the page opens with a text already in the
        // box.
        Anekdots();
        f01_.ATab->setTab(Page::Joke);
        break;
    case 3: f01_.ATab->setTab(Page::Laughter); break;
    case 4: f01_.ATab->setTab(Page::GoodDayMood); break;
    default: break;
    }
}

// The index is not used, since all five sub-pages return to the same menu.
void Listening::XpB44_Click(int)
{
    f01_.ATab->setTab(Page::Relaxation);
}

void Listening::XpB93_Click(int index)
{
    f01_.ATab->setTab(index == 0 ? Page::MeditationsSecond : Page::Meditations);
}

// Draws a new joke on the page that is already open, by the same path as the menu entry.
void Listening::XpB49_Click()
{
    Anekdots();
}

// Shows one random joke, preferring those not yet shown. Flags are set here but not cleared, so
// once all jokes have been seen, 999 draws are skipped and the thousandth brings a repeat. A
// repeat can also come earlier, if the draws happen to miss the few jokes still unseen.
void Listening::Anekdots()
{
    // Clearing first means that with no jokes loaded the box stays empty and does not keep an old
    // text.
    TextBox9->clear();
    platform::Random &random = runtime_.random();
    // Seeded anew on each call. Two calls within the same second start from the same seed, and the
    // flags then make the second one pass over the joke just shown.
    random.seed(runtime_.clock().secondsSinceMidnight());
    const core::RunState &state = runtime_.state();
    // Limits the count to the number of slots, so that k below cannot run past the end of
    // Anekdot_Shown.
    const int count = std::clamp(state.Anekdot_Count, 0, core::RunState::MaxJokes);
    if (count == 0)
        return;
    // The draws run straight through: no events are let in between, so a
    // second click cannot start a draw inside this one.
    for (int draw = 1; draw <= MaxDraws; ++draw) {
        // Turns a fraction into a joke number from 1 to count: with 50 jokes, 0.43 gives int(21.5)
        // + 1 = 22. The clamp keeps the result in range even if the fraction were exactly 1, which
        // would otherwise give 51.
        const int k = std::clamp(int(random.next() * count) + 1, 1, count);
        // The last draw skips this test and accepts its joke whether or not it was shown, so with
        // at least one joke the loop ends with a text in the box.
        if (draw < MaxDraws) {
            if (Anekdot_Shown[std::size_t(k)])
                continue;
            Anekdot_Shown[std::size_t(k)] = true;
        }
        // A copy, so converting the line ends leaves the joke in the run state as it was loaded.
        QString joke = state.Anekdot[std::size_t(k)];
        joke.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        TextBox9->setPlainText(joke);
        return;
    }
}

} // namespace selfcorrection
