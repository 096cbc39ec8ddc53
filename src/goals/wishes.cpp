/*
 * Keeps a user's wishes, up to four in each of eleven life spheres, and drives the two pages on
 * which they are chosen and typed. The grid Sphere_Wishes sits between celi.ini and the edit
 * boxes: loading decodes the file's lines into it, opening a sphere copies its row into the boxes,
 * and leaving that page by its buttons copies the boxes back. Cur_Sphere ties the boxes to their
 * row, so the boxes must be kept before another sphere is opened. The file is written only when
 * the user leaves the sphere page forward, or goes back and answers Yes.
 */
#include "goals/wishes.h"

#include "core/runtime.h"
#include "core/text_coder.h"
#include "core/user_file.h"
#include "goals/f02.h"
#include "goals/main_goals.h"
#include "goals/numbered_list.h"
#include "kit/page_kit.h"
#include "goals/reading_links.h"
#include "platform/caption_button.h"
#include "platform/clickable_label.h"
#include "platform/page_control.h"
#include "platform/text_file.h"
#include "platform/windows1251.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace goals {

namespace {

// 44 wishes of the longest text the coder keeps take well under this.
constexpr qint64 MaxWishBytes = qint64(4) * 1024 * 1024;
// 44 records, and room for the lines a damaged file may hold besides.
constexpr int MaxWishLines = 10000;

struct Sphere {
    const char *button;
    const char16_t *caption;
    int blanks;   // the blanks that end the caption belong to it
};

// Entry 0 is a placeholder, so that a sphere number from 1 to 11 indexes the table directly. Its
// button name is null, and the loop that builds the buttons starts at 1.
const std::array<Sphere, SphereCount + 1> Spheres = {{
    {nullptr, u"", 0},
    {"XpB9", u"1. Получаю конкретные материальные объекты", 24},
    {"XpB10", u"2. Ищу новую работу или пути увеличения своих доходов", 9},
    {"XpB11", u"3. Ищу спутника жизни", 67},
    {"XpB20", u"4. Налаживаю отношения с другими людьми", 31},
    {"XpB21", u"5. Разбираюсь с собой или претензиями к себе", 25},
    {"XpB22", u"6. Ищу свою цель в жизни или духовно развиваюсь", 19},
    {"XpB23", u"7. Помогаю другим людям", 62},
    {"XpB24", u"8. Достигаю славы,  признания, власти", 39},
    {"XpB25", u"9. Улучшаю свое здоровье", 63},
    {"XpB26", u"10. Развиваю знания и способности", 50},
    {"XpB27", u"11. Что-то еще", 86},
}};

const QString NoWishesMessage = QStringLiteral("Невыбрано ни одной цели. Чтобы двигаться дальше Вам необходимо "
                                               "выбрать хотябы одну цель в любом из 11 пунктов");
const QString SaveQuestion = QStringLiteral("Сохранить изменения на данной странице?");

// A sphere or slot number of a record: plain decimal digits within the bound.
bool readNumber(const QString &field, int highest, int &number)
{
    // At most four digits, so toInt cannot overflow. Leading zeros count towards the length:
    // "0011" is read as 11, "00011" is refused.
    if (field.isEmpty() || field.size() > 4)
        return false;
    // toInt alone would also take a sign or surrounding blanks; the digit check refuses "-1",
    // which would otherwise pass the upper bound and index before the grid.
    for (QChar ch : field) {
        if (ch < QLatin1Char('0') || ch > QLatin1Char('9'))
            return false;
    }
    number = field.toInt();
    // Zero passes. Such a record lands in the unused row or column 0 of the grid, which wishLines
    // skips, so it is gone after the next save.
    return number <= highest;
}

} // namespace

WishGrid wishesFromLines(const QStringList &lines)
{
    WishGrid grid;
    for (const QString &line : lines) {
        platform::FieldReader record(platform::toWindows1251(line));
        QStringList fields;
        // Reads up to four fields although a record has three: a fourth one shows that the line is
        // too long, and the size check below then drops it.
        while (!record.atEnd() && fields.size() <= 3)
            fields << record.nextField();
        if (fields.size() != 3 || fields.at(2).isEmpty())
            continue;
        int sphere = 0;
        int slot = 0;
        if (!readNumber(fields.at(0), SphereCount, sphere) || !readNumber(fields.at(1), SlotCount, slot))
            continue;
        // Both numbers are within the array bounds here. When two lines name the same sphere and
        // slot, the later one wins.
        grid[sphere][slot] = core::Decode_Text(fields.at(2));
    }
    return grid;
}

// The inverse of wishesFromLines. A wish in sphere 3, slot 2 becomes "3,2," followed by its coded
// text. That text is added without quoting, so a separator inside it would make the reader count a
// fourth field and skip the line.
QStringList wishLines(const WishGrid &grid)
{
    QStringList lines;
    for (int sphere = 1; sphere <= SphereCount; ++sphere) {
        for (int slot = 1; slot <= SlotCount; ++slot) {
            const QString &wish = grid[sphere][slot];
            if (!wish.isEmpty())
                lines << QStringLiteral("%1,%2,").arg(sphere).arg(slot) + core::Encode_Text(wish);
        }
    }
    return lines;
}

QStringList numberedWishes(const WishGrid &grid)
{
    QStringList items;
    for (int sphere = 1; sphere <= SphereCount; ++sphere) {
        for (int slot = 1; slot <= SlotCount; ++slot) {
            // The number comes from the items gathered so far, not from the slot, so gaps leave no
            // holes: wishes in slots 1 and 3 of sphere 1 and slot 1 of sphere 2 are numbered 1, 2
            // and 3.
            if (!grid[sphere][slot].isEmpty())
                items << numberedItem(int(items.size()) + 1, grid[sphere][slot]);
        }
    }
    return items;
}

QString sphereHeading(const QString &caption)
{
    QString heading = caption;
    // Blanks go in pairs, so a run of even length vanishes and an odd one leaves a single blank:
    // the 24 blanks ending the first caption disappear, while the 67 of the third leave one.
    for (int pass = 0; pass < 10; ++pass)
        heading.replace(QLatin1String("  "), QString());
    return heading;
}

// f02 becomes the QObject parent and so owns this object. It must already be able to hand out both
// pages, since they are filled here. No wishes are read yet; the grid stays empty until Load_Celi
// runs.
Wishes::Wishes(core::Runtime &runtime, F02 &f02)
    : QObject(&f02), program_(runtime), f02_(f02),
      file_(runtime, QStringLiteral("celi.ini"), MaxWishLines, MaxWishBytes)
{
    buildSpheresPage();
    buildWishesPage();
}

void Wishes::buildSpheresPage()
{
    const auto [page, layout] = f02_.pageToFill(Page::Spheres);
    kit::addHeading(layout, QStringLiteral("Label3(0)"), QStringLiteral("Выбираем цели"));
    kit::addText(layout, QStringLiteral("Все цели, которые ставят перед собой люди, можно разделить на несколько  больших "
                                   "групп.  Выберите те цели,  которые интересует вас сегодня больше всего, и нажмите "
                                   "на соответствующую кнопку: "));
    for (int sphere = 1; sphere <= SphereCount; ++sphere) {
        const Sphere &item = Spheres[sphere];
        const QString caption = QString::fromUtf16(item.caption) + QString(item.blanks, QLatin1Char(' '));
        platform::CaptionButton *button = kit::makeButton(page, QLatin1String(item.button), caption);
        sphereButtons[sphere] = button;
        layout->addWidget(button);
        // The sphere number is captured by value, so each button keeps its own number after the
        // loop has moved on.
        connect(button, &platform::CaptionButton::clicked, this, [this, sphere] { sphere_Click(sphere); });
    }
    kit::addText(layout, QStringLiteral("Прежде чем выбирать, полезно прочитать главу книги «Ловушки завышенных "
                                   "ожиданий» о том, как отличить свои настоящие желания от навязанных:"));
    layout->addWidget(makeReadingLink(program_, f02_, page, QStringLiteral("Label7"), 1,
                                      QStringLiteral("«Чего я хочу на самом деле»")));
    XpB29 = kit::makeButton(page, QStringLiteral("XpB29"), QStringLiteral("Вернуться"));
    XpB28 = kit::makeButton(page, QStringLiteral("XpB28"), QStringLiteral("Идем дальше      "));
    kit::addButtonRow(layout, XpB29, XpB28);
    kit::addText(layout, QStringLiteral("Подсказка: в каждом из 11 разделов Вы можете выбрать не более 4 целей, после выбора "
                                   "всех целей в интересующих Вас разделах можете двигаться дальше, нажав на кнопку "
                                   "\"Идем дальше\""));
    layout->addStretch();
    connect(XpB28, &platform::CaptionButton::clicked, this, &Wishes::XpB28_Click);
    connect(XpB29, &platform::CaptionButton::clicked, this, &Wishes::XpB29_Click);
}

void Wishes::buildWishesPage()
{
    const auto [page, layout] = f02_.pageToFill(Page::Wishes);
    Label333 = kit::addHeading(layout, QStringLiteral("Label333"), QString());
    kit::addText(layout, QStringLiteral(
        "Запишите   все ваши желания. Откорректируйте текст. Затем расположите ваши желания по степени важности для "
        "вас. Сверху напишите самое важное желание,  на втором месте - чуть менее важное, и так далее. Количество "
        "ваших желаний не может быть более четырех. Чем их меньше, тем более осознанно вы подходите к вопросу выбора "
        "главной цели. Не спешите, обдумайте, к чему именно вы стремитесь и что для вас является действительно "
        "ценным и важным.  Вы можете сегодня начать работу, а закончить через день-два, которые вы посвятите "
        "обдумыванию важных для вас целей  в этой сфере жизни. "));
    Frame1 = new QGroupBox(QStringLiteral("Мои желания"), page);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto *boxes = new QVBoxLayout(Frame1);
    for (int slot = 1; slot <= SlotCount; ++slot) {
        Text[slot] = new QLineEdit(Frame1);
        Text[slot]->setObjectName(QStringLiteral("Text%1").arg(slot));
        boxes->addWidget(Text[slot]);
    }
    layout->addWidget(Frame1);
    XpB30 = kit::makeButton(page, QStringLiteral("XpB30"), QStringLiteral("      Возврат к перечню  желаний"));
    XpB34 = kit::makeButton(page, QStringLiteral("XpB34"), QStringLiteral("Переход к следующему  пункту         "));
    kit::addButtonRow(layout, XpB30, XpB34);
    layout->addStretch();
    connect(XpB30, &platform::CaptionButton::clicked, this, &Wishes::XpB30_Click);
    connect(XpB34, &platform::CaptionButton::clicked, this, &Wishes::XpB34_Click);
}

// Replaces the whole grid, so wishes kept in memory but not yet saved are lost. XpB29_Click uses
// this to undo changes.
void Wishes::Load_Celi()
{
    program_.dbg();
    Sphere_Wishes = WishGrid{};
    program_.dbg();
    Sphere_Wishes = wishesFromLines(file_.read().lines);
    program_.dbg();
}

bool Wishes::Save_Celi()
{
    return file_.save(wishLines(Sphere_Wishes));   // a failed write keeps the wishes in memory
}

void Wishes::cel(int sphere, const QString &caption)
{
    // From here on keepPageWishes writes to this sphere's row. The boxes are overwritten below, so
    // text typed for the previous sphere must have been kept before.
    Cur_Sphere = sphere;
    f02_.ATab->setTab(Page::Wishes);
    Label333->setText(sphereHeading(caption));
    for (int slot = 1; slot <= SlotCount; ++slot) {
        Text[slot]->clear();
        const QString &wish = Sphere_Wishes[sphere][slot];
        if (!wish.isEmpty())
            Text[slot]->setText(wish);
    }
}

void Wishes::XpB5_Click()
{
    Load_Celi();
    f02_.ATab->setTab(Page::Spheres);
}

void Wishes::sphere_Click(int sphere)
{
    // The check keeps out index 0, whose button pointer is null, and anything past the last
    // sphere.
    if (sphere >= 1 && sphere <= SphereCount)
        cel(sphere, sphereButtons[sphere]->caption());
}

// Changes the grid in memory only. The text is taken as typed: an emptied box removes the wish at
// the next save, while a box holding just blanks still counts as a wish.
void Wishes::keepPageWishes()
{
    for (int slot = 1; slot <= SlotCount; ++slot)
        Sphere_Wishes[Cur_Sphere][slot] = Text[slot]->text();
}

void Wishes::XpB30_Click()
{
    keepPageWishes();
    f02_.ATab->setTab(Page::Spheres);
}

void Wishes::XpB34_Click()
{
    // Must come before the next sphere is opened, because cel changes Cur_Sphere and refills the
    // boxes.
    keepPageWishes();
    // Spheres 1 to 10 lead to the one after them; after sphere 11 the user returns to the list of
    // spheres.
    if (Cur_Sphere < SphereCount)
        sphere_Click(Cur_Sphere + 1);
    else
        f02_.ATab->setTab(Page::Spheres);
}

void Wishes::XpB28_Click()
{
    // Saving comes before the check for an empty list, so a grid from which every wish was removed
    // is passed to the file as well.
    if (!Save_Celi())
        return;   // the page stays with what was chosen
    const QStringList items = numberedWishes(Sphere_Wishes);
    if (items.isEmpty()) {
        // Empties the list on the next page, so that it does not go on showing wishes that have
        // since been removed.
        f02_.mainGoals().List1->fill({});
        program_.dialogs().message(NoWishesMessage);
        return;
    }
    f02_.mainGoals().showWishList(items);
}

void Wishes::XpB29_Click()
{
    // Yes saves, and a failed save leaves the user on the page with the wishes still in memory.
    // Any other answer reads the file again, so the grid matches what is stored before the goals
    // menu opens.
    if (program_.dialogs().message(SaveQuestion, platform::MessageButtons::YesNo) == platform::MessageAnswer::Yes) {
        if (!Save_Celi())
            return;
    } else {
        Load_Celi();
    }
    f02_.XpB15_Click();
}

void Wishes::currentUserChanged()
{
    Load_Celi();
    // With no sphere open, a stray keepPageWishes would write to the unused row 0, which is never
    // saved. The heading and boxes are emptied too, so the previous user's text cannot enter the
    // new user's grid.
    Cur_Sphere = 0;
    Label333->clear();
    for (int slot = 1; slot <= SlotCount; ++slot)
        Text[slot]->clear();
}

} // namespace goals
