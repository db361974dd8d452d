/*
 * Builds ZIP archives in memory. One pass over the files grows the local entries and the central
 * directory side by side, and the end record closes the archive. A bundle is such an archive with
 * its manifest added.
 */
#include "tests/lumenstage/support/zip_file.h"

#include <zlib.h>

namespace lumenstage {

std::string zipOf(const std::vector<std::pair<std::string, std::string>>& files,
                  std::uint32_t claimedSize) {
    using U16 = std::uint16_t;
    using U32 = std::uint32_t;
    std::string entries;
    std::string directory;
    for (const auto& [path, content] : files) {
        const auto size = static_cast<U32>(content.size());
        const auto checksum =
            static_cast<U32>(crc32(0, reinterpret_cast<const Bytef*>(content.data()), size));
        // Both headers hold these fields in the same order. The claim replaces the uncompressed
        // size alone; the stored size stays true.
        const std::string facts =
            bytesOf(U16{10}, U16{0}, U16{0}, U32{0x00210000}, checksum, size,
                    claimedSize ? claimedSize : size, static_cast<U16>(path.size()), U16{0});
        directory += bytesOf(U32{0x02014b50}, U16{10}) + facts;
        // The last number is the offset of this file's local header. It is taken before the entry
        // is appended, so it is 0 for the first file.
        directory +=
            bytesOf(U16{0}, U16{0}, U16{0}, U32{0}, static_cast<U32>(entries.size())) + path;
        entries += bytesOf(U32{0x04034b50}) + facts;
        entries += path + content;
    }
    const auto count = static_cast<U16>(files.size());
    return entries + directory +
           bytesOf(U32{0x06054b50}, U16{0}, U16{0}, count, count,
                   static_cast<U32>(directory.size()), static_cast<U32>(entries.size()), U16{0});
}

std::string bundleOf(const std::string& templates, std::map<std::string, std::string> files) {
    files["bundle.json"] = R"({"format": 1, "templates": [)" + templates + "]}";
    return zipOf({files.begin(), files.end()});
}

}  // namespace lumenstage
