#pragma once

#include <functional>
#include <memory>
#include <string>

#include "lumenstage/components/base/nc_stage_behaviour.h"
#include "lumenstage/components/feeds/feed_node.h"

namespace lumenstage {

/// Downloads a JSON feed each time it is enabled, parses it on a worker thread and answers lookups.
///
/// A lookup is answered at once when there is a document, and otherwise when the first arrives. One
/// that is still waiting when the object is deactivated is dropped.
class GenericJSONParser : public NCStageBehaviour {
public:
    using TextCallback = std::function<void(const std::string&)>;
    using DocumentCallback = std::function<void(const FeedNode&)>;

    static void describe(ComponentType<GenericJSONParser>& type);
    std::string GetComments() const override;

    /// A download that fails is tried once more; if that fails too, the document becomes empty.
    void UpdateData() { startTask(downloadAndParse()); }
    /// Takes effect with the next download.
    void ChangeURL(const std::string& newURL) { fileURL = newURL; }
    /// Does not call back for a path that has no text; see FeedNode::textAt.
    void GetJSONString(std::string path, TextCallback callback);
    void GetFormattedData(DocumentCallback callback);

    /// Null until the first parse has finished.
    const std::shared_ptr<const FeedNode>& FormattedData() const { return document_; }

    /// A whole address, or a path on the content delivery host that begins with a slash.
    std::string fileURL;

private:
    void onEnable() override { UpdateData(); }
    Task downloadAndParse();
    Task parse(std::string address, std::string json);
    Task answerWithText(std::string path, TextCallback callback);
    Task answerWithDocument(DocumentCallback callback);

    std::shared_ptr<const FeedNode> document_;
    bool failedOnce_ = false;
};

}  // namespace lumenstage
