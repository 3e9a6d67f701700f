/*
 * Looks baked data up in memory first and then on disk, and stores it in both. Each file carries a
 * header that readFile() checks field by field before it accepts the payload, so a bad file counts
 * as a miss and the caller can bake again. Disk write errors are logged and counted but not
 * reported to the caller, since the memory copy still serves.
 */
#include "platform/nav/NavBakeCache.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/base/LogSink.h"
#include "platform/nav/detail/ContentHash.h"

namespace ws {
namespace {
constexpr char kMagic[8] = {'W', 'S', 'N', 'A', 'V', 'C', '0', '1'};

// File layout: magic, key, payload size, payload checksum, payload.
struct FileHeader {
    // The struct is written and read as raw bytes, so its field order and sizes are the file
    // format. Change them together with kMagic so that older files are rejected.
    char magic[8];
    uint64_t key;
    uint64_t size;
    uint64_t checksum;
};
}  // namespace

NavBakeCache::NavBakeCache(std::string directory) : directory_(std::move(directory)) {}

std::string NavBakeCache::filePath(uint64_t key) const {
    if (directory_.empty()) return {};
    char name[32];
    // Zero-padded to a fixed width: key 255 gives "00000000000000ff.wsnav", 22 characters plus the
    // terminator.
    std::snprintf(name, sizeof(name), "%016llx.wsnav", static_cast<unsigned long long>(key));
    return (std::filesystem::path(directory_) / name).string();
}

std::shared_ptr<const std::vector<uint8_t>> NavBakeCache::find(uint64_t key) {
    if (auto it = memory_.find(key); it != memory_.end()) {
        ++stats_.memoryHits;
        return it->second;
    }
    if (auto data = readFile(key)) {
        ++stats_.diskHits;
        memory_[key] = data;
        return data;
    }
    // A damaged file is counted here as well as in damagedFiles.
    ++stats_.misses;
    return nullptr;
}

void NavBakeCache::store(uint64_t key, std::shared_ptr<const std::vector<uint8_t>> data) {
    if (!data) return;
    // Must come before the move below, which empties `data`.
    if (!directory_.empty()) writeFile(key, *data);
    memory_[key] = std::move(data);
}

std::shared_ptr<const std::vector<uint8_t>> NavBakeCache::readFile(uint64_t key) {
    const std::string path = filePath(key);
    if (path.empty()) return nullptr;
    std::error_code ec;
    // An absent file is an ordinary miss, neither logged nor counted as damaged.
    if (!std::filesystem::exists(path, ec)) return nullptr;

    auto damaged = [&](const char* why) -> std::shared_ptr<const std::vector<uint8_t>> {
        ++stats_.damagedFiles;
        log(std::string("nav cache: ignoring ") + path + ": " + why);
        return nullptr;
    };
    std::ifstream in(path, std::ios::binary);
    if (!in) return damaged("cannot be read");
    FileHeader header;
    if (!in.read(reinterpret_cast<char*>(&header), sizeof(header))) return damaged("too short");
    if (std::memcmp(header.magic, kMagic, sizeof(kMagic)) != 0) return damaged("not a navigation cache file");
    if (header.key != key) return damaged("holds another scene's mesh");
    const uint64_t fileSize = std::filesystem::file_size(path, ec);
    // Checked before the buffer is allocated, so a corrupt size field cannot request a huge block.
    // With the 32-byte header, a 100-byte payload needs a file of exactly 132 bytes.
    if (ec || fileSize != sizeof(header) + header.size) return damaged("truncated or padded");
    auto data = std::make_shared<std::vector<uint8_t>>(header.size);
    if (!in.read(reinterpret_cast<char*>(data->data()), std::streamsize(header.size))) return damaged("truncated");
    if (navdetail::checksum(data->data(), data->size()) != header.checksum) return damaged("checksum mismatch");
    return data;
}

void NavBakeCache::writeFile(uint64_t key, const std::vector<uint8_t>& data) {
    const std::string path = filePath(key);
    std::error_code ec;
    // The error is not examined here; if the directory is unusable, opening the temporary file
    // fails and is handled below.
    std::filesystem::create_directories(directory_, ec);
    const std::string temp = path + ".tmp";
    FileHeader header;
    std::memcpy(header.magic, kMagic, sizeof(kMagic));
    header.key = key;
    header.size = data.size();
    header.checksum = navdetail::checksum(data.data(), data.size());
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(&header), sizeof(header));
        out.write(reinterpret_cast<const char*>(data.data()), std::streamsize(data.size()));
        // A failed open or write leaves the stream in a failed state, so this one test covers the
        // earlier steps too.
        if (!out.flush()) {
            ++stats_.writeFailures;
            log("nav cache: cannot write " + temp);
            std::filesystem::remove(temp, ec);
            return;
        }
    }
    // The inner scope has closed the stream by now, which some platforms require before a rename.
    // Data reaches the final name only after a complete write, so an interrupted store leaves any
    // earlier file in place.
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        ++stats_.writeFailures;
        log("nav cache: cannot rename " + temp + ": " + ec.message());
        std::filesystem::remove(temp, ec);
    }
}

}  // namespace ws
