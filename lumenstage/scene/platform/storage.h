#pragma once

#include <string>
#include <string_view>

namespace lumenstage {

/// What outlives the process.
class Storage {
public:
    virtual ~Storage() = default;

    /// The text stored under the key; empty if there is none.
    virtual std::string text(const std::string& key) const = 0;
    virtual void setText(const std::string& key, const std::string& text) = 0;

    /// Writes a file into the export folder under the app's data, replacing one of that name.
    /// Throws std::runtime_error if the name leads out of the folder or the file cannot be written.
    virtual void exportFile(const std::string& name, std::string_view contents) = 0;
};

}  // namespace lumenstage
