#pragma once

#include <cstddef>
#include <memory>
#include <string>

namespace lumenstage {

/// A GET request that its owner polls. It changes only between frames, is never done when it is
/// handed out, and is cancelled by being destroyed.
class HttpRequest {
public:
    virtual ~HttpRequest() = default;

    virtual bool isDone() const = 0;
    /// The share of the body that has arrived, from 0 to 1.
    virtual float progress() const = 0;
    /// Why the request failed (address, connection, error status, size); empty if it has not.
    virtual const std::string& error() const = 0;
    /// The bytes of the answer; empty unless the request is done and has succeeded.
    virtual const std::string& body() const = 0;

    bool hasFailed() const { return !error().empty(); }
};

/// The largest bodies that are accepted, in bytes.
inline constexpr std::size_t kTextDownloadLimit = 8 << 20;
inline constexpr std::size_t kPictureDownloadLimit = 32 << 20;
inline constexpr std::size_t kBundleDownloadLimit = 256 << 20;

class Http {
public:
    virtual ~Http() = default;

    /// Never throws: an address that is not http or https gives a request that fails.
    virtual std::unique_ptr<HttpRequest> get(const std::string& url, std::size_t byteLimit) = 0;
};

}  // namespace lumenstage
