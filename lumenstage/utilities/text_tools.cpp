#include "lumenstage/utilities/text_tools.h"

#include <stdexcept>
#include <utility>

namespace lumenstage {

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    if (from.empty()) {
        // It would be found at every place, without end.
        throw std::invalid_argument("replaceAll needs a text to replace");
    }
    std::string result;
    for (std::size_t found = 0; (found = text.find(from)) != text.npos;) {
        result.append(text.substr(0, found)).append(to);
        text.remove_prefix(found + from.size());
    }
    return result.append(text);
}

namespace HTMLTools {
namespace {

/// The ampersand is not among them: it is encoded first and decoded last.
constexpr std::pair<std::string_view, std::string_view> kEntities[] = {
    {"<", "&lt;"}, {">", "&gt;"}, {"\"", "&quot;"}, {"'", "&apos;"}};

}  // namespace

std::string HtmlEncode(std::string value) {
    value = replaceAll(value, "&", "&amp;");
    for (const auto& [letter, entity] : kEntities) {
        value = replaceAll(value, letter, entity);
    }
    return value;
}

std::string HtmlDecode(std::string value) {
    for (const auto& [letter, entity] : kEntities) {
        value = replaceAll(value, entity, letter);
    }
    return replaceAll(value, "&amp;", "&");
}

std::string GrabHTMLTagValue(std::string_view url, std::string_view tag) {
    constexpr std::string_view kQuotes = "\"'";
    const std::size_t found = url.find(tag);
    const std::size_t opening =
        found == url.npos ? found : url.find_first_of(kQuotes, found + tag.size());
    if (opening == url.npos) {
        return {};
    }
    const std::string_view rest = url.substr(opening + 1);
    return std::string(rest.substr(0, rest.find_first_of(kQuotes)));
}

std::string StripHTML(std::string_view input) {
    std::string result;
    std::size_t openTag = std::string::npos;
    for (const char letter : input) {
        if (letter == '<' && openTag == std::string::npos) {
            openTag = result.size();
        }
        result += letter;
        if (letter == '>' && openTag != std::string::npos) {
            result.resize(openTag);
        }
        if (letter == '>' || letter == '\n') {
            openTag = std::string::npos;
        }
    }
    return result;
}

}  // namespace HTMLTools
}  // namespace lumenstage
