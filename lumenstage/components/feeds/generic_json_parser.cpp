/*
 * Fetches a feed, parses it away from the main thread and answers lookups through tasks that wait
 * for the first document. A download leads into a parse, which publishes its result by replacing
 * `document_`, and the waiting lookups go on once that pointer is set. During a later update the
 * old document stays in place and keeps answering.
 */
#include "lumenstage/components/feeds/generic_json_parser.h"

#include <utility>

#include "lumenstage/components/toast/scenic_toast.h"
#include "lumenstage/scene/platform/application.h"
#include "lumenstage/scene/platform/http.h"
#include "lumenstage/scene/types/component_type.h"
#include "lumenstage/utilities/thread_tools.h"

namespace lumenstage {
namespace {

constexpr char kTryingAgain[] = "There was an issue retrieving realtime data. Trying again...";
constexpr char kGivingUp[] =
    "We couldn't retrieve realtime data. Check your connection or try again later.";
constexpr float kToastSeconds = 4;
constexpr float kSecondsBeforeRetry = 10;
constexpr float kSecondsBetweenLooks = 0.1F;

}  // namespace

void GenericJSONParser::describe(ComponentType<GenericJSONParser>& type) {
    type.field("fileURL", &GenericJSONParser::fileURL)
        .operation("UpdateData", &GenericJSONParser::UpdateData)
        .operation("ChangeURL", &GenericJSONParser::ChangeURL);
}

std::string GenericJSONParser::GetComments() const {
    return "Warning: Caches! References a path through a GenericJSONParser to determine what link "
           "to open or Assetbundle to spawn.";
}

void GenericJSONParser::GetJSONString(std::string path, TextCallback callback) {
    startTask(answerWithText(std::move(path), std::move(callback)));
}

void GenericJSONParser::GetFormattedData(DocumentCallback callback) {
    startTask(answerWithDocument(std::move(callback)));
}

Task GenericJSONParser::downloadAndParse() {
    const std::string& contentHost = platform().application.facts().contentHost;
    // A `fileURL` of "/a.json" is appended to the content host; anything without a leading slash
    // is used as it stands.
    const std::string address = fileURL.starts_with('/') ? contentHost + fileURL : fileURL;
    auto request = platform().http.get(address, kTextDownloadLimit);
    co_await waitUntil([&] { return request->isDone(); });

    if (!request->hasFailed()) {
        failedOnce_ = false;
        // Lets go of the request here instead of holding it throughout the parse.
        std::string json = std::exchange(request, nullptr)->body();
        co_await parse(address, std::move(json));
        co_return;
    }
    scene().warn(*this, "cannot download the feed at " + address + ": " + request->error());
    if (!failedOnce_) {
        failedOnce_ = true;
        ScenicToast::DisplayToast(*this, kTryingAgain, kToastSeconds);
        co_await waitSeconds(kSecondsBeforeRetry);
        // Starts a fresh download that reads `fileURL` again, so a ChangeURL during the wait takes
        // effect.
        UpdateData();
    } else {
        // Cleared so that the next update has a retry of its own. The empty document ends the
        // waiting lookups: those for the document get an empty node, and those for text end
        // without a callback, since no path leads on from a plain value.
        failedOnce_ = false;
        ScenicToast::DisplayToast(*this, kGivingUp, kToastSeconds);
        document_ = std::make_shared<FeedNode>();
    }
}

// The worker fills a node of its own, which becomes the document only here on the main thread.
Task GenericJSONParser::parse(std::string address, std::string json) {
    // Owned jointly by this task and the worker's function, so it lasts as long as either needs
    // it.
    const auto parsed = std::make_shared<std::optional<FeedNode>>();
    const ThreadTools::WaitForThreadedTask work(
        scene(), [parsed, json = std::move(json)] { *parsed = FeedNode::parse(json); });
    co_await waitFor(work);

    if (const std::string failure = work.failure(); !failure.empty()) {
        scene().warn(*this, "cannot read the feed at " + address + ": " + failure);
    }
    // A failed parse leaves an earlier document alone. An empty one is stored only when there is
    // none yet, so that lookups do not wait forever.
    if (*parsed || !document_) {
        document_ = std::make_shared<FeedNode>(std::move(*parsed).value_or(FeedNode()));
    }
}

// Path and callback are taken by value because the caller's own may be gone by the time the wait
// ends.
Task GenericJSONParser::answerWithText(std::string path, TextCallback callback) {
    co_await waitUntil([this] { return document_ != nullptr; });
    if (const std::optional<std::string> text = document_->textAt(path)) {
        callback(*text);
    }
}

Task GenericJSONParser::answerWithDocument(DocumentCallback callback) {
    while (!document_) {
        co_await waitSeconds(kSecondsBetweenLooks);
    }
    // The reference is into the current document, which a later update may release, so a callback
    // must copy what it wants to keep.
    callback(*document_);
}

}  // namespace lumenstage
