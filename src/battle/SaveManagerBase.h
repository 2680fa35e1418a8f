#pragma once
// Owner of the save record, and the only writer of its stored form. Loads it from the preference
// store at set-up (after wiping the whole store when deleteAtStart is set) and writes it back
// whenever the application is paused and when another scene is about to replace this one (that
// scene's manager loads what this one had); between those moments the record changes only in
// memory, unless a caller saves at once. T is the concrete manager, for THIS().
#include <string>

#include "data/SaveData.h"
#include "core/Singleton.h"
#include "engine/Log.h"
#include "engine/prefs/Prefs.h"

inline constexpr const char* kSaveDataKey = "SaveData";
// Where a stored text that is not a readable record is kept, so the player's progress is never
// silently destroyed.
inline constexpr const char* kUnreadableSaveDataKey = "SaveData.unreadable";

template <class T>
class SaveManagerBase : public Internal::Core::Singleton<T> {
public:
    SaveData saveData;
    bool deleteAtStart = false;  // scene-set: every start is a first run

    void Save() {
        std::string text;
        try {
            text = saveData.ToJson();
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("SaveData: the record cannot be written as JSON (") + e.what() +
                               "); the stored record is kept");
        }
        engine::Log::Info(text);
        // A store that cannot be written has said so once, at opening; every pause would
        // otherwise repeat it.
        if (!text.empty() && engine::Prefs::Store().isWritable() && !guardingStored_) engine::Prefs::SetString(kSaveDataKey, text);
    }

    void Load() {
        saveData = SaveData();
        std::optional<std::string> stored = engine::Prefs::FindString(kSaveDataKey);
        if (!stored) {
            // A value of another kind (a blob, a number) is not a record, but it is the player's.
            if (engine::Prefs::HasKey(kSaveDataKey))
                KeepUnreadable("it is not text", [] { return engine::Prefs::CopyKey(kSaveDataKey, kUnreadableSaveDataKey); });
            return;
        }
        // An empty text holds no progress: a first run.
        const std::string& text = *stored;
        if (text.empty()) return;
        engine::Log::Info(text);
        std::string error;
        if (std::optional<SaveData> loaded = SaveData::FromJson(text, error)) {
            saveData = std::move(*loaded);
            return;
        }
        KeepUnreadable(error, [&] { return engine::Prefs::SetString(kUnreadableSaveDataKey, text); });
    }

    void OnApplicationPause(bool paused) override {
        if (paused) Save();
    }
    void OnSceneLeft() override { Save(); }

private:
    // The stored record cannot be read: it goes under the backup key and play starts fresh. When
    // even that write fails it stays where it is, and this run saves nothing over it.
    template <class Copy>
    void KeepUnreadable(const std::string& why, Copy copy) {
        if (copy()) {
            engine::Log::Error("SaveData: the stored record is unreadable (" + why + "); it is kept under \"" + kUnreadableSaveDataKey +
                               "\" and play starts from a fresh record");
            return;
        }
        guardingStored_ = true;
        engine::Log::Error("SaveData: the stored record is unreadable (" + why + ") and could not be kept under \"" +
                           kUnreadableSaveDataKey + "\"; it is left in place, and this run saves nothing");
    }

    bool guardingStored_ = false;  // the unreadable stored record could not be kept aside

protected:
    void Awake() override {
        if (deleteAtStart) engine::Prefs::DeleteAll();
        Load();
    }
};
