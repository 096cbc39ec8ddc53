#pragma once

#include <QString>

class QWidget;

namespace platform {

enum class MessageIcon { None, Critical, Information };
enum class MessageButtons { Ok, YesNo };
enum class MessageAnswer { Ok, Yes, No };

// The title every box shows when its caller gives none.
inline const QString DefaultDialogTitle = QStringLiteral("Lumiket");

// Message, input and file boxes. The program asks through this interface only,
// so that tests can answer every box from a script.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    virtual MessageAnswer message(const QString &text, MessageButtons buttons = MessageButtons::Ok,
                                  MessageIcon icon = MessageIcon::None,
                                  const QString &title = QString()) = 0;
    // The typed text; Cancel gives the empty text.
    virtual QString input(const QString &prompt, const QString &title = QString(),
                          const QString &defaultText = QString()) = 0;
    // Like input, with every typed character shown masked.
    virtual QString password(const QString &prompt, const QString &title = QString()) = 0;
    // The chosen file's full path; Cancel gives the empty text.
    // The filter is in Qt's form, e.g. "Pictures (*.jpg *.bmp)".
    virtual QString openFile(const QString &title, const QString &filter,
                             const QString &startFolder = QString()) = 0;
};

// Real modal boxes with Russian button texts; every text is shown as plain text.
class QtDialogs final : public Dialogs {
public:
    explicit QtDialogs(QWidget *parent = nullptr) : parent_(parent) {}
    void setParent(QWidget *parent) { parent_ = parent; }

    MessageAnswer message(const QString &text, MessageButtons buttons, MessageIcon icon,
                          const QString &title) override;
    QString input(const QString &prompt, const QString &title, const QString &defaultText) override;
    QString password(const QString &prompt, const QString &title) override;
    QString openFile(const QString &title, const QString &filter, const QString &startFolder) override;

private:
    QString askText(const QString &prompt, const QString &title, const QString &defaultText, bool masked);
    QWidget *parent_;
};

} // namespace platform
