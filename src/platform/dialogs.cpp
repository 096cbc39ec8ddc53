/*
 * Shows modal message, text and file boxes and turns what the user did into plain return values.
 * Each call builds its box on the stack or uses Qt's static file dialog, and returns only after
 * the box closes, while a nested event loop keeps running. Text and password entry share one
 * routine that differs only in the echo mode and the starting text.
 */
#include "platform/dialogs.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace platform {

namespace {

QString titleOrDefault(const QString &title)
{
    return title.isEmpty() ? DefaultDialogTitle : title;
}

} // namespace

MessageAnswer QtDialogs::message(const QString &text, MessageButtons buttons, MessageIcon icon,
                                 const QString &title)
{
    QMessageBox box(parent_);
    box.setWindowTitle(titleOrDefault(title));
    // Without this Qt guesses the format, and a message that looks like HTML would be rendered as
    // markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    switch (icon) {
    case MessageIcon::None: box.setIcon(QMessageBox::NoIcon); break;
    case MessageIcon::Critical: box.setIcon(QMessageBox::Critical); break;
    case MessageIcon::Information: box.setIcon(QMessageBox::Information); break;
    }
    if (buttons == MessageButtons::YesNo) {
        QPushButton *yes = box.addButton(QStringLiteral("Да"), QMessageBox::YesRole);
        QPushButton *no = box.addButton(QStringLiteral("Нет"), QMessageBox::NoRole);
        box.setDefaultButton(yes);
        // Escape or closing the window counts as the No button, so leaving the box never gives
        // Yes.
        box.setEscapeButton(no);
        box.exec();
        // The buttons are custom ones, so the result of exec() does not identify them and the
        // clicked button is compared instead.
        return box.clickedButton() == yes ? MessageAnswer::Yes : MessageAnswer::No;
    }
    QPushButton *ok = box.addButton(QStringLiteral("ОК"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.exec();
    return MessageAnswer::Ok;
}

QString QtDialogs::askText(const QString &prompt, const QString &title, const QString &defaultText,
                           bool masked)
{
    QDialog dialog(parent_);
    dialog.setWindowTitle(titleOrDefault(title));
    auto *layout = new QVBoxLayout(&dialog);
    auto *label = new QLabel(&dialog);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setText(prompt);
    auto *edit = new QLineEdit(defaultText, &dialog);
    // Only the display is masked; text() still returns what was typed.
    if (masked)
        edit->setEchoMode(QLineEdit::Password);
    auto *buttons = new QDialogButtonBox(&dialog);
    buttons->addButton(QStringLiteral("ОК"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("Отмена"), QDialogButtonBox::RejectRole);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(label);
    layout->addWidget(edit);
    layout->addWidget(buttons);
    // A cancelled box and an accepted empty field both give text that isEmpty() reports as empty,
    // so callers cannot tell them apart that way.
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return edit->text();
}

QString QtDialogs::input(const QString &prompt, const QString &title, const QString &defaultText)
{
    return askText(prompt, title, defaultText, false);
}

QString QtDialogs::password(const QString &prompt, const QString &title)
{
    // No default text is passed, so the field starts empty.
    return askText(prompt, title, QString(), true);
}

QString QtDialogs::openFile(const QString &title, const QString &filter, const QString &startFolder)
{
    return QFileDialog::getOpenFileName(parent_, titleOrDefault(title), startFolder, filter);
}

} // namespace platform
