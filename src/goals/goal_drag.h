#pragma once

#include <QListWidget>
#include <QMimeData>
#include <QPointer>

namespace goals {

// The data of a drag of main goals: the rows of the goals dragged, joined by
// "|", in a type of the program's own, and the list they come from. Only a
// drop of this data from the program's own list of main goals adds anything:
// text dragged in from elsewhere, or this type from another source, adds nothing.
class GoalDragData final : public QMimeData {
    Q_OBJECT
public:
    static const QString MimeType;

    GoalDragData(const QListWidget *source, const QString &rows);

    const QListWidget *source() const { return source_; }
    QString rows() const;

private:
    QPointer<const QListWidget> source_;
};

// The list of main goals a drag starts from: one goal selected at a time,
// copied, never a drop target.
class GoalSourceList final : public QListWidget {
    Q_OBJECT
public:
    explicit GoalSourceList(QWidget *parent);

protected:
    QStringList mimeTypes() const override;
    QMimeData *mimeData(const QList<QListWidgetItem *> &items) const override;
};

// A list that takes main goals dropped from its source list. The list's own
// drop handling never runs; a drop of the source's data reports the rows.
class GoalDropList final : public QListWidget {
    Q_OBJECT
public:
    GoalDropList(QWidget *parent, const QListWidget *source);

signals:
    void rowsDropped(const QString &rows);

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    bool takes(const QMimeData *dropped) const;

    const QListWidget *source_;
};

} // namespace goals
