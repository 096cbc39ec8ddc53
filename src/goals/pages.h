#pragma once

// The pages of the goals workspace's page control, each number named once.
// Pages 0 to 35 carry content, 36 to 68 are never shown, and 69 is the start
// page holding a picture.
namespace goals::Page {

inline constexpr int Count = 70;
inline constexpr int ContentCount = 36;   // pages 0 to 35

inline constexpr int GoalsMenu = 0;
inline constexpr int Registration = 1;
inline constexpr int Spheres = 2;
inline constexpr int Wishes = 3;
inline constexpr int WishList = 4;
inline constexpr int MainGoals = 5;
inline constexpr int NearAndFarGoals = 6;
inline constexpr int Declaring = 7;
inline constexpr int EditGoals = 8;
inline constexpr int Stages = 9;
inline constexpr int Visualisation = 10;
inline constexpr int PictureGallery = 11;
inline constexpr int ChosenPicture = 12;
inline constexpr int WeekPlan = 13;
inline constexpr int WeekResults = 14;
inline constexpr int Obstacles = 15;
inline constexpr int InnerBlocks = 16;
inline constexpr int GoalBenefits = 17;
inline constexpr int BenefitsDecision = 18;
inline constexpr int WeekIntro = 19;
inline constexpr int SelfEsteemMenu = 20;
inline constexpr int Traits = 21;
inline constexpr int Motto = 22;
inline constexpr int Roles = 23;
inline constexpr int ThoughtsJournal = 24;        // negative thoughts and positive statements
inline constexpr int JoyDiary = 25;
inline constexpr int NeedsIntro = 26;
inline constexpr int NeedsJournal = 27;
inline constexpr int SpendingJournal = 28;
inline constexpr int AchievementsJournal = 29;
inline constexpr int Energy = 30;
inline constexpr int AbilitiesMenu = 31;
inline constexpr int SpeedListening = 32;
inline constexpr int SpeedReading = 33;
inline constexpr int Audiobooks = 34;
inline constexpr int Chapters = 35;
inline constexpr int Start = 69;

} // namespace goals::Page
