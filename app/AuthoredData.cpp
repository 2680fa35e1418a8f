/*
 * Loads all authored data from one asset folder through a list of readers, each filling its own
 * part of a shared AuthoredData. Load runs every reader even after one has failed, so a single
 * AssetError can report the problems of all parts together.
 */
#include "AuthoredData.h"

#include "SceneSetup.h"
#include "data/AssetError.h"
#include "data/AssetLoader.h"

const std::vector<AuthoredData::Reader>& AuthoredData::Readers() {
    static const std::vector<Reader> readers = {
        [](const std::filesystem::path& folder, AuthoredData& data) { data.game = AssetLoader::Load(folder); },
        [](const std::filesystem::path& folder, AuthoredData& data) {
            data.shell = ShellData::Load((folder / "shell").generic_string(), LevelSceneNames());
        },
        [](const std::filesystem::path& folder, AuthoredData& data) { data.ads = AdsAsset::Load(folder); },
    };
    return readers;
}

std::unique_ptr<AuthoredData> AuthoredData::Load(const std::filesystem::path& folder) {
    // With an error code the check doesn't throw: a path that can't be examined counts as missing.
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) throw AssetError(folder.generic_string() + ": no such asset folder");
    auto data = std::make_unique<AuthoredData>();
    std::vector<std::string> errors;
    for (Reader read : Readers()) {
        try {
            read(folder, *data);
        } catch (const AssetError& e) {
            // Two readers failing with 2 and 3 lines give one error of 5 lines. Other exception
            // types aren't caught and end the load at once.
            errors.insert(errors.end(), e.lines().begin(), e.lines().end());
        }
    }
    if (!errors.empty()) throw AssetError(errors);
    return data;
}
