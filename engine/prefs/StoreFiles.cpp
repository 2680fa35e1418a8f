/*
 * Judges from raw bytes whether a SQLite store and the write-ahead log beside it look whole, and
 * copies or removes them as plain files without going through SQLite. The damage checks answer an
 * empty string when they find nothing to report, else a phrase that fits into an error line. Store
 * and log travel together, because the log can hold commits that have not reached the store file
 * yet. Nothing is remembered between calls, so the caller keeps the order: judge before a
 * connection opens the path, and keep a copy aside before removing anything.
 */
#include "engine/prefs/StoreFiles.h"

#include <stdlib.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <system_error>

namespace engine::StoreFiles {
namespace fs = std::filesystem;
namespace {

constexpr std::uintmax_t kHeaderBytes = 100;  // the header every store file starts with
constexpr char kStoreMagic[] = "SQLite format 3";  // with its terminating zero: 16 bytes
constexpr std::uintmax_t kJournalHeaderBytes = 32;
constexpr std::uintmax_t kFrameHeaderBytes = 24;
constexpr std::uint32_t kJournalMagic = 0x377f0682;  // the low bit chooses the checksum's byte order
constexpr std::uint32_t kJournalVersion = 3007000;

std::string Journal(const std::string& path) { return path + "-wal"; }

// A missing file and one whose size cannot be read both count as 0 bytes, so callers need no
// separate error path.
std::uintmax_t SizeOf(const std::string& path) {
    std::error_code ec;
    const std::uintmax_t size = fs::file_size(path, ec);
    return ec ? 0 : size;
}

// Fails unless all N bytes were read, so a shorter file never passes with a half-filled array.
template <std::size_t N>
bool ReadStart(const std::string& path, std::array<unsigned char, N>& bytes) {
    std::ifstream in(path, std::ios::binary);
    return in.read(reinterpret_cast<char*>(bytes.data()), N) && in.gcount() == static_cast<std::streamsize>(N);
}

std::uint32_t BigEndian(const unsigned char* p) {
    return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | p[3];
}

std::uint32_t LittleEndian(const unsigned char* p) {
    return std::uint32_t{p[3]} << 24 | std::uint32_t{p[2]} << 16 | std::uint32_t{p[1]} << 8 | p[0];
}

// A power of two shares no bit with the number below it: 4096 & 4095 is 0, while 1000 & 999 is
// 992.
bool ValidPageSize(std::uint32_t size) { return size >= 512 && size <= 65536 && (size & (size - 1)) == 0; }

std::string FileDamage(const std::string& path) {
    const std::uintmax_t size = SizeOf(path);
    if (size < kHeaderBytes) return "the file is cut short (" + std::to_string(size) + " bytes)";
    std::array<unsigned char, kHeaderBytes> header{};
    if (!ReadStart(path, header)) return "";  // unreadable: opening it says why
    if (std::memcmp(header.data(), kStoreMagic, sizeof kStoreMagic) != 0) return "the file is not a preference store";
    // Two big-endian bytes cannot hold 65536, so the format writes it as 0, 1; the bytes 16, 0
    // give 4096.
    const std::uint32_t pageSize = header[16] == 0 && header[17] == 1 ? 65536 : (std::uint32_t{header[16]} << 8 | header[17]);
    if (!ValidPageSize(pageSize)) return "the file's header is damaged";
    // A store is made of whole pages: 10000 bytes with pages of 4096 leave 1808 over, so the end
    // is missing.
    if (size % pageSize != 0) return "the file is cut short (" + std::to_string(size) + " bytes, pages of " + std::to_string(pageSize) + ")";
    return "";
}

bool CopyIfThere(const std::string& from, const std::string& to, std::string& error) {
    std::error_code ec;
    // A missing source counts as success, since a store may have no journal, or a journal may have
    // lost its store.
    if (!fs::exists(from, ec)) return true;
    if (fs::copy_file(from, to, fs::copy_options::none, ec)) return true;
    error = "cannot copy \"" + from + "\" to \"" + to + "\": " + ec.message();
    return false;
}

bool CopyPair(const std::string& from, const std::string& to, std::string& error) {
    return CopyIfThere(from, to, error) && CopyIfThere(Journal(from), Journal(to), error);
}

}  // namespace

std::string StoreDamage(const std::string& path) {
    std::error_code ec;
    // Neither file present is just a store not made yet; a journal alone would otherwise be met by
    // a new, unrelated store.
    if (!fs::exists(path, ec)) return SizeOf(Journal(path)) > 0 ? "the file is missing beside its journal" : "";
    return FileDamage(path);
}

// A journal is its header and then whole frames; the header checks itself with a checksum.
std::string JournalDamage(const std::string& path) {
    const std::string journal = Journal(path);
    const std::uintmax_t size = SizeOf(journal);
    if (size == 0) return "";
    std::array<unsigned char, kJournalHeaderBytes> header{};
    if (size < kJournalHeaderBytes || !ReadStart(journal, header))
        return "its journal is cut short (" + std::to_string(size) + " bytes)";
    const std::uint32_t magic = BigEndian(header.data());
    const std::uint32_t pageSize = BigEndian(header.data() + 8);
    if ((magic & ~1u) != kJournalMagic || BigEndian(header.data() + 4) != kJournalVersion || !ValidPageSize(pageSize))
        return "its journal's header is garbled";
    // Two running sums over the first 24 bytes, taken as three pairs of words, each sum feeding
    // the other. They rely on unsigned wrap-around. The magic's low bit picks the byte order of
    // the words, but the stored sums are big-endian either way.
    std::uint32_t s0 = 0, s1 = 0;
    auto word = (magic & 1u) ? BigEndian : LittleEndian;
    for (std::size_t i = 0; i < 24; i += 8) {
        s0 += word(header.data() + i) + s1;
        s1 += word(header.data() + i + 4) + s0;
    }
    if (s0 != BigEndian(header.data() + 24) || s1 != BigEndian(header.data() + 28)) return "its journal's header is garbled";
    // A crash in the middle of a write leaves a partial frame after whole ones, which held
    // nothing committed; bytes after the header without one whole frame were cut off.
    if (size > kJournalHeaderBytes && size < kJournalHeaderBytes + kFrameHeaderBytes + pageSize)
        return "its journal is cut short (" + std::to_string(size) + " bytes)";
    return "";
}

std::optional<std::string> KeepAside(const std::string& path, std::string& error) {
    std::error_code ec;
    for (int n = 1; n < 1000; ++n) {
        const std::string copy = path + ".unreadable-" + std::to_string(n);
        // The journal's name must be free too, or an older journal would end up paired with this
        // copy.
        if (fs::exists(copy, ec) || fs::exists(Journal(copy), ec)) continue;
        if (CopyPair(path, copy, error)) return copy;
        return std::nullopt;
    }
    error = "a thousand copies of \"" + path + "\" are kept already";
    return std::nullopt;
}

bool Remove(const std::string& path, std::string& error) {
    // The journal and the shared-memory index must go as well, so that a new store at this path
    // does not meet them. A file that is already missing is no error here.
    for (const std::string& file : {path, Journal(path), path + "-shm"}) {
        std::error_code ec;
        fs::remove(file, ec);
        if (ec) {
            error = "cannot remove \"" + file + "\": " + ec.message();
            return false;
        }
    }
    return true;
}

std::optional<std::string> CopyToPrivateFolder(const std::string& path, std::string& error) {
    std::error_code ec;
    std::string pattern = (fs::temp_directory_path(ec) / "deckfront-store-XXXXXX").string();
    // mkdtemp replaces the X's in place, so pattern holds the real folder name from here on.
    if (ec || !mkdtemp(pattern.data())) {
        error = "no private folder to read it in (" + (ec ? ec.message() : std::string(std::strerror(errno))) + ")";
        return std::nullopt;
    }
    // The copy sits directly in the new folder: PreferenceStore later deletes the copy's parent
    // directory with everything in it.
    const std::string copy = (fs::path(pattern) / fs::path(path).filename()).string();
    if (CopyPair(path, copy, error)) {
        // The copy keeps the original's rights, which may be read-only; SQLite must open it for writing.
        for (const std::string& file : {copy, Journal(copy)})
            if (fs::exists(file, ec)) fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write, ec);
        return copy;
    }
    // The caller gets no path on failure, so the folder has to be removed here.
    fs::remove_all(pattern, ec);
    return std::nullopt;
}

}  // namespace engine::StoreFiles
