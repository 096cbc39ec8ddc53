#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace core {

// One display mode of the screen, as the mode list reports it.
struct DisplayMode {
    int width = 0;
    int height = 0;
    int bitsPerPixel = 0;
    int frequency = 0;
};

// The state every window shares for the whole run. Fields keep the names the
// rest of the program uses for them; start values are those of a fresh start.
struct RunState {
    static constexpr int PlaceCount = 31;
    static constexpr int MaxJokes = 10000;

    QString User_Name;          // "" nobody chosen, "Гость" the guest
    QString User_Dir;           // the current user's folder, no trailing slash
    bool Users_Exist = false;

    // The six settings of the current user's settings.ini.
    bool Remind_Text = false;
    bool Remind_Pic = false;
    QString Period_Start;       // "dd.MM.yyyy" or empty
    QString Period_End;
    QString Export_Dir;         // ends in "/"
    bool Read_News = false;

    bool Itogi_Due = false;
    bool Nastr_Changed = false;

    int Remind_Count = 0;       // reminder timer ticks
    int Remind_Delay = 0;       // ticks between reminders, 600 to 899

    bool Window_Mode = false;   // true windowed, false full screen
    bool Debug_Mode = false;
    bool Trace_On = false;
    int Trace_Count = 0;
    int Dbg_Count = 0;

    int Net_Wait = 0;           // seconds waited for the update server

    std::array<QString, PlaceCount> Places;     // search places for discs and audio

    std::vector<QString> Anekdot = std::vector<QString>(MaxJokes + 1);  // slots 0..10000
    int Anekdot_Count = 0;

    bool From_Start = false;
    // The page to return to after a jump into the encyclopedia; a page of the
    // goals workspace is kept as 100 plus its number.
    int Return_Tab = 0;

    std::vector<DisplayMode> Display_Modes;
    int Mode_Index = 0;

    int Find_Pos = 0;

    // The user's motto, the first line of 132.dat: set when the motto is saved
    // on the self-esteem pages, read again from the file by the week plan.
    QString User_Motto;

    // The pictures of the program's Pictures folder, shared by all users:
    // entries 1 to Pic_Count hold their names; entry 0 and the rest are empty.
    static constexpr int MaxPictures = 1000;
    std::vector<QString> Pic_Names = std::vector<QString>(MaxPictures + 1);
    int Pic_Count = 0;
};

} // namespace core
