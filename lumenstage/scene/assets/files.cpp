/*
 * Loads sounds and texts by path: a sound keeps the pointer to the encoded file, while a text
 * copies the content.
 */
#include "lumenstage/scene/assets/files.h"

#include "lumenstage/scene/types/reader.h"

namespace lumenstage {

std::shared_ptr<Sound> Sound::load(const Reader& path) {
    auto sound = std::make_shared<Sound>();
    sound->file = path.asFile();
    return sound;
}

std::shared_ptr<TextFile> TextFile::load(const Reader& path) {
    auto file = std::make_shared<TextFile>();
    file->text = *path.asFile();
    return file;
}

}  // namespace lumenstage
