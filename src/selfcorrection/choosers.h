#pragma once

#include <QWidget>

class QLabel;

namespace core { class Runtime; }
namespace platform { class CaptionButton; }

namespace selfcorrection {

// The small chooser windows that open a book as text or as audio: a window of
// its own (no widget parent), shown without being modal over the large window
// in sight; its close box only hides it.
class Chooser : public QWidget {
    Q_OBJECT
public:
    explicit Chooser(core::Runtime &runtime);
    // The load handler: no sizing border.
    void Form_Load();

    // The large window the chooser is shown over next time (none: on its own).
    void setOwner(QWidget *owner) { owner_ = owner; }

    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;   // the book's or the chapter's title
    QLabel *Label3 = nullptr;
    platform::CaptionButton *XpB2 = nullptr;       // read
    platform::CaptionButton *Command1 = nullptr;   // listen

protected:
    // Centred on the screen, above the owner; shown, raised and activated.
    void showOverOwner();
    void closeEvent(QCloseEvent *event) override;

    core::Runtime &runtime_;

private:
    QWidget *owner_ = nullptr;
};

// The message for an e-book program that is missing or cannot be started.
extern const QString MissingBookFileMessage;

} // namespace selfcorrection
