#pragma once

// The pages of the self-correction workspace's page control, each number
// named once. Pages 0 to 71 carry content, 72 to 97 are never shown, and 98
// is the start page.
namespace selfcorrection::Page {

inline constexpr int Count = 99;
inline constexpr int ContentCount = 72;   // pages 0 to 71

inline constexpr int Books = 0;
inline constexpr int ReadingOrder = 1;
inline constexpr int MethodSummary = 2;
inline constexpr int Lectures = 3;
inline constexpr int Meditations = 4;
inline constexpr int IdealisationCard = 5;
inline constexpr int IdealisationDocument = 6;
inline constexpr int Questions = 7;
inline constexpr int MuscleRelaxation = 8;
inline constexpr int Joke = 9;
inline constexpr int Registration = 10;
inline constexpr int SelfAnalysis = 11;
inline constexpr int Problems = 12;
inline constexpr int BenefitsIntro = 13;
inline constexpr int Benefits = 14;
inline constexpr int WorkingOffBenefits = 15;
inline constexpr int Diagnosis = 16;
inline constexpr int LifeSpheres = 17;
inline constexpr int LastDiagnosis = 44;          // 17 to 44: the spheres and the situations
inline constexpr int DiaryIntro = 45;
inline constexpr int TableDiary = 46;
inline constexpr int ExpandedDiary = 47;
inline constexpr int WorkingOff = 48;
inline constexpr int WorkingOffSecond = 49;
inline constexpr int Cleansing = 50;
inline constexpr int ForgivenessTable = 51;
inline constexpr int MoreDiagnosis = 52;          // 52 to 64: more spheres and situations
inline constexpr int LastMoreDiagnosis = 64;
inline constexpr int Encyclopedia = 65;
inline constexpr int Relaxation = 66;
inline constexpr int GuidedMeditations = 67;
inline constexpr int Laughter = 68;
inline constexpr int GoodDayMood = 69;
inline constexpr int Answers = 70;
inline constexpr int MeditationsSecond = 71;
inline constexpr int Start = 98;

// The pages that show one user's entries or lead into them: the registration
// prompt and the self-analysis.
inline constexpr int FirstUserPage = Registration;
inline constexpr int LastUserPage = LastMoreDiagnosis;

} // namespace selfcorrection::Page
