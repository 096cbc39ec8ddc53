#pragma once

#include <array>

namespace selfcorrection { class F01; }

namespace app {

// A link of the recommendations text: the caret positions it covers (both
// ends included) and the block button of the self-correction workspace it
// presses. The link to e-book 1 presses its button without opening the workspace.
struct RecommendationLink {
    int first;
    int last;
    void (selfcorrection::F01::*press)();
    bool opensWorkspace;
};

extern const std::array<RecommendationLink, 11> RecommendationLinks;

// The link of the help text to the update server's start page.
inline constexpr int HelpLinkFirst = 188;
inline constexpr int HelpLinkLast = 211;

} // namespace app
