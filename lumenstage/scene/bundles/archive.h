#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct zip;

namespace lumenstage {

/// Reads an untrusted ZIP from memory. Nothing is written to disk. Throws BundleError.
class Archive {
public:
    static constexpr std::uint64_t kMostUnpackedBytes = 512 << 20;
    static constexpr std::int64_t kMostEntries = 10'000;

    struct Entry {
        std::string path;
        std::uint64_t size = 0;
        std::uint64_t index = 0;
    };

    /// Checks the archive's directory. `bytes` must outlive this.
    explicit Archive(std::string_view bytes);

    /// The files, without the folders.
    const std::vector<Entry>& entries() const { return entries_; }
    /// Never unpacks more than the size that the directory gave.
    std::string unpack(const Entry& entry) const;

private:
    std::unique_ptr<zip, void (*)(zip*)> zip_;
    std::vector<Entry> entries_;
};

}  // namespace lumenstage
