#pragma once

#include <QObject>
#include <QString>

namespace core { class Runtime; }
namespace platform { class RichTextBox; }

namespace goals {

class F02;

// Developing abilities: the menu (page 31), speed listening (page 32), speed
// reading (page 33), the accelerated audiobooks (page 34) and their chapters
// (page 35).
class Abilities : public QObject {
    Q_OBJECT
public:
    Abilities(core::Runtime &runtime, F02 &f02);

    // The two texts of the block, at start-up.
    void loadTexts(const QString &speedListeningFile, const QString &audiobooksFile);

    platform::RichTextBox *RTB1 = nullptr;   // speed listening
    platform::RichTextBox *RTB2 = nullptr;   // accelerated audiobooks

private:
    core::Runtime &runtime_;
    F02 &f02_;
};

} // namespace goals
