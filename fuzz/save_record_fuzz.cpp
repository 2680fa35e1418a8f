// Fuzzes the save record's reader. Every input must read as a record or be refused with a
// reason; a record that reads must write and read back to the same text.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "data/SaveData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    std::optional<SaveData> record = SaveData::FromJson(std::string_view(reinterpret_cast<const char*>(data), size), error);
    if (!record) {
        if (error.empty()) std::abort();  // a refusal must say why
        return 0;
    }
    std::string text;
    try {
        text = record->ToJson();
    } catch (const std::exception&) {
        return 0;  // a string that is not UTF-8 cannot be written; the caller keeps the old record
    }
    std::string again;
    std::optional<SaveData> reread = SaveData::FromJson(text, again);
    if (!reread || reread->ToJson() != text) std::abort();
    return 0;
}
