/*
 * Joins the problem lines into one message; the base class is built first, so Join reads them
 * before the move.
 */
#include "data/AssetError.h"

namespace {

std::string Join(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        if (!text.empty()) text += '\n';
        text += line;
    }
    return text;
}

}  // namespace

AssetError::AssetError(std::vector<std::string> lines) : std::runtime_error(Join(lines)), lines_(std::move(lines)) {}
