#pragma once
// What loading the authored data found wrong: one line per problem, each naming the file and the
// field ("assets/cards/heavy.json: field \"damage\": expected an integer, got \"ten\"").
#include <stdexcept>
#include <string>
#include <vector>

class AssetError : public std::runtime_error {
public:
    explicit AssetError(std::vector<std::string> lines);
    explicit AssetError(const std::string& line) : AssetError(std::vector<std::string>{line}) {}

    const std::vector<std::string>& lines() const { return lines_; }

private:
    std::vector<std::string> lines_;
};
