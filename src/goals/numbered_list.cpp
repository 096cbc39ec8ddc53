/*
 * Keeps a list box of numbered items in step with its buttons. The number in an item's text is
 * meant to equal its row plus one, so adding, editing, moving and deleting write that number anew.
 * Selection signals of the list lead to Click, which sets the buttons from the current row.
 * Methods that change many items or the selection at once block those signals and then set the
 * buttons themselves, so no handler sees a half-changed list.
 */
#include "goals/numbered_list.h"

#include "core/runtime.h"

#include <QAbstractButton>
#include <QListWidget>
#include <QSignalBlocker>

namespace goals {

namespace {

const QString EditQuestion = QStringLiteral("Редактировать запись?");
const QString AddPrompt = QStringLiteral("Введите текст:");
const QString EditPrompt = QStringLiteral("Отредактируйте текст цели:");

} // namespace

QString numberedItem(int number, const QString &text)
{
    return QString::number(number) + QStringLiteral(". ") + text;
}

// Counts the leading ASCII digits and keeps what follows, so the dot and space come from the old
// item: "12. Sea" under number 3 has two digits cut and becomes "3. Sea".
QString renumberedItem(const QString &item, int number)
{
    qsizetype digits = 0;
    while (digits < item.size() && item.at(digits) >= QLatin1Char('0') && item.at(digits) <= QLatin1Char('9'))
        ++digits;
    return QString::number(number) + item.mid(digits);
}

QString itemEditText(const QString &item)
{
    return item.mid(3);
}

// The list box is the QObject parent, so this object is destroyed together with it.
NumberedList::NumberedList(core::Runtime &program, QListWidget *list, Buttons buttons)
    : QObject(list), program_(program), list_(list), buttons_(std::move(buttons))
{
    list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // A click changes the current item, the selection or both.
    connect(list_, &QListWidget::itemSelectionChanged, this, &NumberedList::Click);
    connect(list_, &QListWidget::currentRowChanged, this, &NumberedList::Click);
    connect(list_, &QListWidget::itemDoubleClicked, this, &NumberedList::DblClick);
    setButtonsEnabled(false);
}

QStringList NumberedList::items() const
{
    QStringList texts;
    texts.reserve(list_->count());
    for (int row = 0; row < list_->count(); ++row)
        texts << list_->item(row)->text();
    return texts;
}

void NumberedList::fill(const QStringList &items)
{
    {
        const QSignalBlocker blocker(list_);
        list_->clear();
        list_->addItems(items);
        // Signals are blocked here, so Click does not run and the buttons have to be disabled by
        // hand below.
        list_->setCurrentRow(-1, QItemSelectionModel::Clear);
    }
    setButtonsEnabled(false);
}

void NumberedList::setButtonsEnabled(bool enabled)
{
    for (QAbstractButton *button : buttons_.onSelection)
        button->setEnabled(enabled);
}

// With extended selection a Ctrl+click can deselect an item that stays current, so being current
// is not enough to act on it.
int NumberedList::selectedCurrentRow() const
{
    const QListWidgetItem *current = list_->currentItem();
    return current && current->isSelected() ? list_->currentRow() : -1;
}

void NumberedList::Click()
{
    const int row = selectedCurrentRow();
    if (row < 0) {
        setButtonsEnabled(false);   // nothing chosen: nothing to move, edit or delete
        return;
    }
    // Everything is enabled first and the ends are taken back after. Up and down must therefore
    // also be in onSelection, as nothing else here enables them again. In a list of one item both
    // end up disabled.
    setButtonsEnabled(true);
    if (buttons_.up && row == 0)
        buttons_.up->setEnabled(false);
    if (buttons_.down && row == list_->count() - 1)
        buttons_.down->setEnabled(false);
}

void NumberedList::DblClick()
{
    if (selectedCurrentRow() < 0)
        return;
    if (program_.dialogs().message(EditQuestion, platform::MessageButtons::YesNo) != platform::MessageAnswer::Yes)
        return;
    edit();
}

void NumberedList::add()
{
    const QString answer = program_.dialogs().input(AddPrompt);
    if (answer.isEmpty())
        return;
    list_->addItem(numberedItem(list_->count() + 1, answer));
}

void NumberedList::edit()
{
    const int row = selectedCurrentRow();
    if (row < 0)
        return;
    const QString answer =
        program_.dialogs().input(EditPrompt, QString(), itemEditText(list_->item(row)->text()));
    if (answer.isEmpty())
        return;
    // The number is built from the row and not taken from the old text, so the answer should hold
    // the goal's text alone.
    list_->item(row)->setText(numberedItem(row + 1, answer));
}

// Blocking the signals and calling Click once updates the buttons a single time, after both the
// current row and the selection are final.
void NumberedList::selectOnly(int row)
{
    {
        const QSignalBlocker blocker(list_);
        list_->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
    }
    Click();
}

// Swaps texts, not items, while the numbers stay with their rows. With "2. B" above "3. C" and row
// 2 selected, row 2 becomes "3. B" and row 1 "2. C"; the selection then follows C to row 1.
void NumberedList::moveUp()
{
    const int row = selectedCurrentRow();
    if (row <= 0 || row >= list_->count())
        return;
    const QString above = list_->item(row - 1)->text();
    const QString moved = list_->item(row)->text();
    list_->item(row)->setText(renumberedItem(above, row + 1));
    list_->item(row - 1)->setText(renumberedItem(moved, row));
    selectOnly(row - 1);
}

void NumberedList::moveDown()
{
    const int row = selectedCurrentRow();
    if (row < 0 || row >= list_->count() - 1)
        return;
    const QString below = list_->item(row + 1)->text();
    const QString moved = list_->item(row)->text();
    list_->item(row)->setText(renumberedItem(below, row + 1));
    // The item lands on row + 1, whose number counted from 1 is row + 2.
    list_->item(row + 1)->setText(renumberedItem(moved, row + 2));
    selectOnly(row + 1);
}

void NumberedList::deleteSelected()
{
    {
        const QSignalBlocker blocker(list_);
        int row = 0;
        while (row < list_->count()) {
            QListWidgetItem *item = list_->item(row);
            if (item->isSelected()) {
                // takeItem hands over ownership, so the item must be deleted here. The next item
                // slides into this row, which is why row is not advanced.
                delete list_->takeItem(row);
                continue;
            }
            // By now row counts only the items kept, so deleting the second of three turns "3. C"
            // into "2. C".
            item->setText(renumberedItem(item->text(), row + 1));
            ++row;
        }
        list_->setCurrentRow(-1, QItemSelectionModel::Clear);
    }
    setButtonsEnabled(false);
}

} // namespace goals
