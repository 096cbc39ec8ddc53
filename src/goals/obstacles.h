#pragma once

#include <QObject>

namespace core { class Runtime; }
namespace platform { class CaptionButton; }

namespace goals {

class F02;

// Page 15: advice on what stands in the way of one's goals, with reading
// links, and the way back to the goals menu.
class Obstacles : public QObject {
    Q_OBJECT
public:
    Obstacles(core::Runtime &program, F02 &f02);

    platform::CaptionButton *XpB76 = nullptr;   // "Назад"
};

} // namespace goals
