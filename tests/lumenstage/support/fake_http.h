/*
 * Lets a test act as the web server and supplies a picture format simple enough to write by hand.
 * Each `get` creates an Exchange that the list and the returned request share; the test changes it
 * through `open`, `answer` or `fail`, and the request's owner sees the change at its next poll.
 * The decoder is independent of this: `file` encodes only a size, and `decode` turns that into
 * white pixels.
 */
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "lumenstage/scene/platform/http.h"
#include "lumenstage/scene/platform/picture_decoder.h"

namespace lumenstage {

/// Requests stay open until the test ends them.
class FakeHttp final : public Http {
public:
    // Shared ownership lets the record outlive its request, so a test can still read `released`
    // after the scene has dropped the request.
    struct Exchange {
        std::string url;
        float progress = 0;
        bool done = false;
        bool released = false;
        std::string error;
        std::string body;
    };

    std::unique_ptr<HttpRequest> get(const std::string& url, std::size_t /*byteLimit*/) override {
        exchanges.push_back(std::make_shared<Exchange>(Exchange{.url = url}));
        return std::make_unique<Request>(exchanges.back());
    }

    /// The oldest open request for the address. Throws if there is none.
    Exchange& open(const std::string& url) {
        for (const auto& exchange : exchanges) {
            // Finished and dropped requests are passed over, so two requests for one address are
            // answered in the order they were made.
            if (exchange->url == url && !exchange->done && !exchange->released) {
                return *exchange;
            }
        }
        throw std::logic_error("No open request for " + url);
    }

    void answer(const std::string& url, std::string body) {
        // Replaces the whole record in one go, so fields not named here return to their defaults:
        // `error` becomes empty.
        open(url) = {.url = url, .progress = 1, .done = true, .body = std::move(body)};
    }

    void fail(const std::string& url, std::string error = "HTTP 404 Not Found") {
        // The body is emptied and the progress returns to 0, even if the test had raised it
        // before.
        open(url) = {.url = url, .done = true, .error = std::move(error)};
    }

    std::vector<std::string> requestedUrls() const {
        std::vector<std::string> urls;
        urls.reserve(exchanges.size());
        for (const auto& exchange : exchanges) {
            urls.push_back(exchange->url);
        }
        return urls;
    }

    std::vector<std::shared_ptr<Exchange>> exchanges;

private:
    class Request final : public HttpRequest {
    public:
        explicit Request(std::shared_ptr<Exchange> exchange) : exchange_(std::move(exchange)) {}
        // The exchange stays in the list, so `requestedUrls` still reports it, but `open` no
        // longer finds it.
        ~Request() override { exchange_->released = true; }

        bool isDone() const override { return exchange_->done; }
        float progress() const override { return exchange_->progress; }
        const std::string& error() const override { return exchange_->error; }
        const std::string& body() const override { return exchange_->body; }

    private:
        std::shared_ptr<Exchange> exchange_;
    };
};

/// Reads what `file` makes as a white picture, and refuses everything else.
class FakePictureDecoder final : public PictureDecoder {
public:
    static std::string file(std::uint16_t width, std::uint16_t height) {
        std::string file(kMark);
        for (const std::uint16_t side : {width, height}) {
            // The high byte goes first, as `sizeOf` expects: a side of 300 is written as 1 and 44,
            // and read back as 1 * 256 + 44.
            file += static_cast<char>(side >> 8);
            file += static_cast<char>(side & 0xff);
        }
        return file;
    }

    Bitmap decode(std::string_view file) const override {
        const auto [width, height] = sizeOf(file);
        // Four bytes for each pixel, all 255, so a 2 by 3 picture takes 24 bytes, the same figure
        // `decodedSize` gives.
        return {width, height, std::vector<std::uint8_t>(4UL * width * height, 255)};
    }

    std::size_t decodedSize(std::string_view file) const override {
        const auto [width, height] = sizeOf(file);
        return 4UL * width * height;
    }

private:
    static constexpr std::string_view kMark = "picture";

    static std::pair<int, int> sizeOf(std::string_view file) {
        // The length must match exactly: seven bytes of mark and four of size. This check also
        // keeps the reads below within the file.
        if (!file.starts_with(kMark) || file.size() != kMark.size() + 4) {
            throw std::runtime_error("Not a picture");
        }
        const auto side = [&](std::size_t at) {
            // Without the cast, a platform with signed `char` would read a byte of 200 as -56 and
            // spoil the sum.
            return static_cast<std::uint8_t>(file[at]) << 8 |
                   static_cast<std::uint8_t>(file[at + 1]);
        };
        return {side(kMark.size()), side(kMark.size() + 2)};
    }
};

}  // namespace lumenstage
