#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <array>

#include "core/user_file.h"

class QGroupBox;
class QLabel;
class QLineEdit;

namespace core { class Runtime; }
namespace platform { class CaptionButton; }

namespace goals {

class F02;

inline constexpr int SphereCount = 11;   // life spheres 1 to 11
inline constexpr int SlotCount = 4;      // wishes 1 to 4 of a sphere

// The wishes grid: sphere 0 to 11 by slot 0 to 4; spheres 1 to 11 and slots
// 1 to 4 are used. An empty text is no wish.
using WishGrid = std::array<std::array<QString, SlotCount + 1>, SphereCount + 1>;

// celi.ini in a user folder: one line per wish that is not empty, spheres and
// slots in order, each "sphere,slot,coded wish".

// The grid the lines of a celi.ini hold. A record is one line; a line with
// other than three fields, an empty field, or a sphere or slot that is not a
// number within the grid is skipped and the lines after it are read as they are.
WishGrid wishesFromLines(const QStringList &lines);
// The lines of a celi.ini for the grid's wishes of spheres 1 to 11, slots 1 to 4.
QStringList wishLines(const WishGrid &grid);
// The wishes that are not empty, numbered from 1 in sphere and slot order.
QStringList numberedWishes(const WishGrid &grid);
// The heading of a sphere's page from its button's caption: every two
// consecutive blanks go, ten times over.
QString sphereHeading(const QString &caption);

// Pages 2 and 3: the choice of a life sphere and the four wishes of one sphere.
class Wishes : public QObject {
    Q_OBJECT
public:

    Wishes(core::Runtime &runtime, F02 &f02);

    WishGrid Sphere_Wishes;
    int Cur_Sphere = 0;   // the sphere shown on page 3

    // Reads the current user's celi.ini into the grid (an empty grid without one).
    void Load_Celi();
    // Writes the grid into celi.ini of the current user; false when nothing
    // was written (a failed write has been reported).
    bool Save_Celi();
    // Shows page 3 for the sphere, headed from the button's caption.
    void cel(int sphere, const QString &caption);

    void XpB5_Click();    // from the goals menu: the stored wishes, page 2
    void sphere_Click(int sphere);   // the eleven sphere buttons
    void XpB28_Click();   // save and go on to the numbered list, page 4
    void XpB29_Click();   // back to the goals menu, after a question
    void XpB30_Click();   // keep the sphere's wishes, back to page 2
    void XpB34_Click();   // keep the sphere's wishes, the next sphere

    // A change of the current user: the grid and page 3 are read anew from
    // the new user's celi.ini.
    void currentUserChanged();

    std::array<platform::CaptionButton *, SphereCount + 1> sphereButtons{};   // 1 to 11
    QLabel *Label333 = nullptr;
    QGroupBox *Frame1 = nullptr;
    std::array<QLineEdit *, SlotCount + 1> Text{};   // Text1 to Text4
    platform::CaptionButton *XpB28 = nullptr;
    platform::CaptionButton *XpB29 = nullptr;
    platform::CaptionButton *XpB30 = nullptr;
    platform::CaptionButton *XpB34 = nullptr;

private:
    void buildSpheresPage();
    void buildWishesPage();
    void keepPageWishes();

    core::Runtime &program_;
    F02 &f02_;
    core::UserFile file_;
};

} // namespace goals
