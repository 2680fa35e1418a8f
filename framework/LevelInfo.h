#pragma once
// One level as authored: its name and the scene that plays it. Games derive their own kinds.
#include <string>

namespace framework {

class LevelInfo {
public:
    LevelInfo(std::string name, std::string sceneName) : name_(std::move(name)), sceneName_(std::move(sceneName)) {}
    virtual ~LevelInfo() = default;

    const std::string& name() const { return name_; }
    const std::string& sceneName() const { return sceneName_; }

private:
    std::string name_;
    std::string sceneName_;
};

}  // namespace framework
