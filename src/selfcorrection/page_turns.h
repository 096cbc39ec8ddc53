#pragma once

#include <QObject>

#include <array>

class QBoxLayout;

namespace core { class Runtime; }
namespace platform { class CaptionButton; }

namespace selfcorrection {

class F01;

// The page-turning buttons of the pages that come in pairs (XpB72): on the
// first page of a pair "Следующая страница", on the second "Предыдущая
// страница". One handler acts by the member number. The room of each page
// places the members standing there (placeMembers).
class PageTurns : public QObject {
    Q_OBJECT
public:
    static constexpr int XpB72Count = 18;
    struct Member {
        int sitsOn;
        int goesTo;
    };
    static const std::array<Member, XpB72Count> XpB72Members;

    explicit PageTurns(F01 &f01);

    // Makes the members standing on the page and adds them to the layout.
    void placeMembers(int page, QBoxLayout *layout);
    void XpB72_Click(int index);

    std::array<platform::CaptionButton *, XpB72Count> XpB72{};

private:
    F01 &f01_;
};

} // namespace selfcorrection
