#pragma once

#include <exception>
#include <source_location>
#include <stdexcept>

#include <QString>

namespace toolkit {

/// Base of the games module's failures. It remembers where it was raised, for crash reports.
class Error : public std::runtime_error {
public:
    explicit Error(const QString& message,
                   std::source_location origin = std::source_location::current())
        : std::runtime_error(message.toStdString()), origin_(origin) {}

    QString message() const { return QString::fromUtf8(what()); }
    const std::source_location& origin() const { return origin_; }

private:
    std::source_location origin_;
};

/// A value is not of the type that its reader needs.
class TypeError : public Error {
    using Error::Error;
};

/// A text or a run of bytes does not follow its format.
class FormatError : public Error {
    using Error::Error;
};

/// A file or the network failed.
class IoError : public Error {
    using Error::Error;
};

/// The message of any exception.
QString messageOf(const std::exception_ptr& error);

/// The function, file and line that raised an `Error`; empty for other exceptions.
QString originOf(const std::exception_ptr& error);

}  // namespace toolkit
