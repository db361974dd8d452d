/*
 * Opens a ZIP held in memory, lists its files and unpacks them on request. The constructor
 * examines each directory entry and limits the number and the total size before anything is
 * unpacked. unpack() then holds an entry to the size that was counted, so it must be given an
 * entry of the same archive.
 */
#include "lumenstage/scene/bundles/archive.h"

#include <set>

#include <zip.h>

#include "lumenstage/scene/errors.h"
#include "lumenstage/scene/platform/relative_path.h"

namespace lumenstage {
namespace {

zip_t* openArchive(std::string_view bytes) {
    zip_error_t error;
    zip_error_init(&error);
    // The 0 leaves the buffer with the caller: libzip neither copies nor frees it, which is why
    // the bytes must outlive the archive.
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    zip_t* archive = source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
    // The text belongs to the error and has to be copied before zip_error_fini() releases it.
    const std::string problem = zip_error_strerror(&error);
    zip_error_fini(&error);
    if (!archive) {
        // An opened archive owns its source, but after a failure it is still ours to free. A null
        // source is accepted.
        zip_source_free(source);
        throw BundleError("The archive cannot be read: " + problem);
    }
    return archive;
}

}  // namespace

Archive::Archive(std::string_view bytes) : zip_(openArchive(bytes), zip_discard) {
    const zip_int64_t count = zip_get_num_entries(zip_.get(), 0);
    if (count > kMostEntries) {
        throw BundleError("The archive has too many entries");
    }
    std::uint64_t room = kMostUnpackedBytes;
    // Readers that took the first or the last of two such entries would see different bundles.
    std::set<std::string, std::less<>> paths;
    for (zip_int64_t index = 0; index < count; ++index) {
        zip_stat_t facts;
        if (zip_stat_index(zip_.get(), index, 0, &facts) != 0) {
            throw BundleError("Entry " + std::to_string(index) + " of the archive cannot be read");
        }
        std::string path = facts.name;
        if (!staysInsideFolder(path)) {
            throw BundleError(path + ": the entry points outside the bundle");
        }
        // Comparing with the room that is left avoids a sum that could overflow. With 10 bytes of
        // room, entries of 8 and 3 fail at the second, as 3 is more than the remaining 2.
        if (facts.size > room) {
            throw BundleError(path + ": the bundle is too large when unpacked");
        }
        room -= facts.size;
        if (!path.ends_with('/')) {
            // Dropping the prefix makes "./a.txt" and "a.txt" the same name, so together they
            // count as a duplicate.
            std::string inside = path.substr(path.starts_with("./") ? 2 : 0);
            if (!paths.insert(inside).second) {
                throw BundleError(path + ": the archive holds two entries of this name");
            }
            entries_.push_back({std::move(inside), facts.size, facts.index});
        }
    }
}

std::string Archive::unpack(const Entry& entry) const {
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(
        zip_fopen_index(zip_.get(), entry.index, 0), zip_fclose);
    if (!file) {
        throw BundleError(entry.path + ": " + zip_strerror(zip_.get()));
    }
    std::string content(entry.size, '\0');
    // Reading past the end is what has the checksum verified.
    char surplus = 0;
    // A short entry fails the first read. In the second, a surplus byte gives 1 and a wrong
    // checksum gives -1, and both count as damage.
    if (zip_fread(file.get(), content.data(), content.size()) != std::ssize(content) ||
        zip_fread(file.get(), &surplus, 1) != 0) {
        throw BundleError(entry.path + ": the entry is damaged");
    }
    return content;
}

}  // namespace lumenstage
