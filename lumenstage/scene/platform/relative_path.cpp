#include "lumenstage/scene/platform/relative_path.h"

#include <string>

namespace lumenstage {

bool staysInsideFolder(std::string_view path) {
    using namespace std::string_view_literals;
    if (path.empty() || path.front() == '/' || path.find_first_of("\\:\0"sv) != path.npos) {
        return false;
    }
    return ('/' + std::string(path) + '/').find("/../") == std::string::npos;
}

}  // namespace lumenstage
