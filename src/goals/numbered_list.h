#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class QAbstractButton;
class QListWidget;

namespace core { class Runtime; }

namespace goals {

// The goal lists hold numbered items: the item's position (1 for the first),
// ". " and the goal's text.
QString numberedItem(int number, const QString &text);
// The item under a new number: every leading digit of the old number goes and
// the new number comes in front of what remains. An item without a number, or
// shorter than one, simply gets the number in front.
QString renumberedItem(const QString &item, int number);
// The text an edit offers: the item without its first three characters.
QString itemEditText(const QString &item);

// A list box of numbered items and the buttons that act on its selected item
// (they are enabled by a click on an item and disabled by a fill or a delete).
// Several items may be selected for a delete; edits and moves act on the
// current item. The same rules serve the wishes, the main goals and the goal-edit lists.
class NumberedList : public QObject {
    Q_OBJECT
public:
    struct Buttons {
        QList<QAbstractButton *> onSelection;   // enabled by a click on an item
        QAbstractButton *up = nullptr;          // also disabled on the first item
        QAbstractButton *down = nullptr;        // also disabled on the last item
    };

    NumberedList(core::Runtime &program, QListWidget *list, Buttons buttons);

    QListWidget *list() const { return list_; }
    QStringList items() const;
    // Replaces the items as they are; nothing is selected and the buttons are disabled.
    void fill(const QStringList &items);

    // A click on the list: the buttons for the current item.
    void Click();
    // A double click: edits the current item after a question.
    void DblClick();

    // Asks for a text and appends it under the next number.
    void add();
    // Asks for the current item's new text; Cancel and an empty answer change nothing.
    void edit();
    void moveUp();
    void moveDown();
    // Removes every selected item and renumbers the rest 1, 2, 3 ...
    void deleteSelected();

private:
    // The current row when it is also selected, else -1.
    int selectedCurrentRow() const;
    void setButtonsEnabled(bool enabled);
    void selectOnly(int row);

    core::Runtime &program_;
    QListWidget *list_;
    Buttons buttons_;
};

} // namespace goals
