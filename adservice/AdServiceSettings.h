#pragma once
// How the house-ad service behaves, as authored. All durations are real seconds.
#include <string>
#include <vector>

namespace adservice {

struct AdServiceSettings {
    float fillSeconds = 2;         // from a load (at start and after each close) until the kind can show
    float bannerLoadSeconds = 1;   // from LoadBanner until the banner-loaded event
    float closeAfterSeconds = 5;   // a full-screen ad stays this long before its close button appears
    std::vector<std::string> messages{"Have a great game!"};  // full-screen house messages, shown in turn
    std::string bannerText = "Have a great game!";              // the banner's one line
};

}  // namespace adservice
