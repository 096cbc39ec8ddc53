#pragma once

#include <QString>

#include <array>

// The texts of the self-analysis pages (problems, hidden benefits and the
// diagnosis), apart from the logic that shows them.
namespace selfcorrection::texts {

extern const QString ProblemsIntro;        // page 12
extern const QString ProblemsLimit;
extern const QString BenefitsIdea;         // page 13
extern const QString BenefitsIdeaLinkIntro;
extern const QString BenefitsAsk;          // page 14
extern const QString WorkingOffBenefits;   // page 15
extern const QString WorkingOffLinkIntro;
extern const QString DiagnosisCorrect;     // page 16
extern const QString DiagnosisExplained;
extern const QString SpheresIntro;         // page 17
extern const QString SphereHint;           // every sphere page, at its foot
extern const QString ReadMore;             // above the chapter links of a result page
extern const QString NextSteps;            // every result page, at its foot

// The introduction of a sphere page.
QString sphereIntro(int page);

// A result page: what the experience says, and the idealisations behind it,
// as numbers in IdealisationNames() (-1: none).
struct ResultText {
    int page;
    const char16_t *text;
    std::array<int, 2> idealisations;
};
const ResultText *resultText(int page);

} // namespace selfcorrection::texts
