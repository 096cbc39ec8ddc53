#pragma once

// The pages of the start window's page control, each number named once.
// Pages 5 to 8 are never shown.
namespace app::Page {

inline constexpr int Count = 10;

inline constexpr int Greeting = 0;          // the greeting after a user is registered or chosen
inline constexpr int Users = 1;
inline constexpr int Recommendations = 2;
inline constexpr int Settings = 3;
inline constexpr int Help = 4;
inline constexpr int Start = 9;             // the empty start page

} // namespace app::Page
