#pragma once

#include <string_view>

namespace lumenstage {

enum class LogLevel { Information, Warning, Error };

class Log {
public:
    virtual ~Log() = default;

    virtual void write(LogLevel level, std::string_view text) = 0;

    void info(std::string_view text) { write(LogLevel::Information, text); }
    void warning(std::string_view text) { write(LogLevel::Warning, text); }
    void error(std::string_view text) { write(LogLevel::Error, text); }
};

}  // namespace lumenstage
