/*
 * Closes a screen through its navigator with a result, which is null for a plain `close`.
 */
#include "toolkit/navigation/screen.h"

#include "toolkit/navigation/navigator.h"

namespace toolkit {

void Screen::close() {
    closeWith(nullptr);
}

void Screen::closeWith(const Value& result) {
    if (route_ != nullptr) {
        navigator_->close(*route_, result);
    }
}

}  // namespace toolkit
