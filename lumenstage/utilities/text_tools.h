#pragma once

#include <string>
#include <string_view>

namespace lumenstage {

/// `text` with every `from` replaced by `to`. Throws std::invalid_argument for an empty `from`.
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);

namespace HTMLTools {

/// Both deal with the entities for & < > " and ' only.
std::string HtmlEncode(std::string value);
std::string HtmlDecode(std::string value);

/// What follows the first quotation mark after `tag`, up to the next; empty if there is none.
std::string GrabHTMLTagValue(std::string_view url, std::string_view tag);

/// Removes everything from a "<" to the next ">" on the same line.
std::string StripHTML(std::string_view input);

}  // namespace HTMLTools
}  // namespace lumenstage
