/*
 * Describes an exception by rethrowing it and catching it by type, since an `exception_ptr` cannot
 * be looked into directly. Both functions need a pointer that is not null.
 */
#include "toolkit/error.h"

#include <QFileInfo>

namespace toolkit {

QString messageOf(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        return QString::fromUtf8(exception.what());
    } catch (...) {
        return "unknown error";
    }
}

QString originOf(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const Error& known) {
        const std::source_location& origin = known.origin();
        // Only the file's name is kept, without its directories.
        return QString("%1 (%2:%3)")
            .arg(origin.function_name(), QFileInfo(origin.file_name()).fileName())
            .arg(origin.line());
    } catch (...) {
        return {};
    }
}

}  // namespace toolkit
