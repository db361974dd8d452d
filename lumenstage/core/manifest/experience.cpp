/*
 * Turns one JSON entry of a manifest into an Experience. All values are first read as text by
 * textAt(), which supplies the defaults, and are then converted where a number or truth value is
 * needed. Most odd input falls back to a default, but a bad truth value throws.
 */
#include "lumenstage/core/manifest/experience.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include <nlohmann/json.hpp>

#include "lumenstage/scene/errors.h"

namespace lumenstage {
namespace {

// The {surface} mark is kept as it stands here, and SurfaceType travels beside it.
constexpr char kDefaultAdvice[] =
    "To show the 3D, find a {surface} in your space for the camera to scan.";

std::string textAt(const nlohmann::json& entry, const char* key,
                   const std::string& whenEmpty = {}) {
    std::string text;
    if (const auto found = entry.find(key); found != entry.end()) {
        if (found->is_string()) {
            text = found->get<std::string>();
        } else if (found->is_number() || found->is_boolean()) {
            text = found->dump();
        }
    }
    // A missing key, a null, a list, an object and an empty string all give the default. The
    // number 1.5 gives "1.5".
    return text.empty() ? whenEmpty : text;
}

float numberAt(const nlohmann::json& entry, const char* key) {
    const std::string text = textAt(entry, key);
    float number = 0;
    // On failure from_chars leaves the number at 0. It reads as far as it can, so "1.5x" gives
    // 1.5, but it skips no leading space, so " 2" gives 0.
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

bool parseTruthValue(const std::string& text) {
    constexpr char kSpace[] = " \t\n\v\f\r";
    // Text of nothing but spaces becomes empty here, as npos + 1 wraps to 0, and is then refused
    // below. " True " ends up as "true".
    std::string word = text.substr(0, text.find_last_not_of(kSpace) + 1);
    word.erase(0, word.find_first_not_of(kSpace));
    // The letter is taken as unsigned because tolower() is undefined for negative values other
    // than EOF.
    std::ranges::transform(word, word.begin(),
                           [](unsigned char letter) { return std::tolower(letter); });
    if (word != "true" && word != "false") {
        throw SceneError("\"is_AR\" is not a truth value: " + text);
    }
    return word == "true";
}

}  // namespace

Experience Experience::fromJson(const nlohmann::json& entry, const std::string& repoUrl) {
    // No slash is added, so the repository's URL must end in one.
    const std::string folder = repoUrl + "android/";
    const std::string name = textAt(entry, "name");
    // The names build on each other: an entry with only the name "Lion" loads "Lion", with
    // "Lion_placeholder" as its placeholder.
    const std::string file = textAt(entry, "filename", name);
    return {
        .ExperienceName = name,
        .ExperienceURL = folder + file,
        .PlaceholderURL = folder + textAt(entry, "placeholder_filename", file + "_placeholder"),
        .ImageURL = textAt(entry, "image_URL"),
        .AdviceString = textAt(entry, "advice", kDefaultAdvice),
        .SurfaceType = textAt(entry, "surface_type", "surface"),
        .MinScale = numberAt(entry, "min_scale"),
        .MaxScale = numberAt(entry, "max_scale"),
        .Version = numberAt(entry, "version"),
        .IsAR = parseTruthValue(textAt(entry, "is_AR", "true")),
    };
}

}  // namespace lumenstage
