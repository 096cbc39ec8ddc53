/*
 * Lets main goals be dragged from one list to another as row numbers instead of text. The source
 * list packs the dragged rows and a pointer to itself into one data object; the drop list checks
 * that pointer on enter, on move and again on the drop, then passes the rows on by a signal and
 * changes no items itself.
 */
#include "goals/goal_drag.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>

namespace goals {

const QString GoalDragData::MimeType = QStringLiteral("application/x-lumiket-goal-rows");

GoalDragData::GoalDragData(const QListWidget *source, const QString &rows) : source_(source)
{
    // Latin-1 loses nothing here, as the rows consist of digits and "|" only.
    setData(MimeType, rows.toLatin1());
}

QString GoalDragData::rows() const
{
    return QString::fromLatin1(data(MimeType));
}

GoalSourceList::GoalSourceList(QWidget *parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::DragOnly);
    setDefaultDropAction(Qt::CopyAction);
    setAcceptDrops(false);
}

QStringList GoalSourceList::mimeTypes() const
{
    return {GoalDragData::MimeType};
}

QMimeData *GoalSourceList::mimeData(const QList<QListWidgetItem *> &items) const
{
    QList<int> rows;
    for (QListWidgetItem *item : items)
        rows << row(item);
    // The rows go out in list order whatever order the items came in: 5 and 2 become "2|5".
    std::sort(rows.begin(), rows.end());
    QStringList parts;
    for (int r : rows)
        parts << QString::number(r);
    return new GoalDragData(this, parts.join(QLatin1Char('|')));
}

GoalDropList::GoalDropList(QWidget *parent, const QListWidget *source) : QListWidget(parent), source_(source)
{
    setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::DropOnly);
}

// The cast fails for data of another class, such as a drag from another program. The separate null
// test matters because the guarded pointer becomes null once its list is deleted.
bool GoalDropList::takes(const QMimeData *dropped) const
{
    const auto *goals = qobject_cast<const GoalDragData *>(dropped);
    return goals && goals->source() && goals->source() == source_;
}

void GoalDropList::dragEnterEvent(QDragEnterEvent *event)
{
    if (takes(event->mimeData())) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    } else {
        event->ignore();
    }
}

void GoalDropList::dragMoveEvent(QDragMoveEvent *event)
{
    if (takes(event->mimeData())) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    } else {
        event->ignore();
    }
}

void GoalDropList::dragLeaveEvent(QDragLeaveEvent *event)
{
    event->accept();
}

void GoalDropList::dropEvent(QDropEvent *event)
{
    if (!takes(event->mimeData())) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
    // The static cast is valid because takes() has already confirmed the class.
    emit rowsDropped(static_cast<const GoalDragData *>(event->mimeData())->rows());
}

} // namespace goals
