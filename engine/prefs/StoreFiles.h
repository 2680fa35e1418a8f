#pragma once
// The files of a store on disk, looked at before SQLite opens them: the store file and its
// write-ahead journal ("-wal"). SQLite reads a store that is cut short as a new, empty one and
// drops a journal whose header or frames are broken without a word, so the progress they held
// would be overwritten by the next write; these checks catch that first. A damaged store is
// copied aside, never moved or overwritten.
#include <filesystem>
#include <optional>
#include <string>

namespace engine::StoreFiles {

// Why the store file at path cannot be read (cut short, not a store); empty when nothing is
// wrong that can be seen without opening it (a missing file is not wrong).
std::string StoreDamage(const std::string& path);
// Why the journal beside it cannot be read (a garbled header, cut off before its first whole
// frame); empty when it is fine or absent.
std::string JournalDamage(const std::string& path);

// Copies the store and its journal to "path.unreadable-N" (and "-wal"), N the first free
// number. Answers the copy's path, or nothing with the reason in error.
std::optional<std::string> KeepAside(const std::string& path, std::string& error);

// Removes the store and the journal files beside it.
bool Remove(const std::string& path, std::string& error);

// Copies the store and its journal into a new private folder, for reading a store whose own
// folder cannot be written. Answers the copy's path, or nothing with the reason in error.
std::optional<std::string> CopyToPrivateFolder(const std::string& path, std::string& error);

}  // namespace engine::StoreFiles
