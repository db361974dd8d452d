#include "mastrail/topic.h"

#include "toolkit/io/http.h"
#include "toolkit/value/json.h"

namespace mastrail {

QList<Topic> Topic::listFromJson(const QString& json) {
    QList<Topic> topics;
    for (const toolkit::Value& topic : toolkit::parseJson(json.toUtf8()).asList()) {
        topics.append(Topic{topic["id"].asText(), topic["logoUrl"].asText(),
                            topic["abbreviatedName"].asText()});
    }
    return topics;
}

QUrl Topic::logo() const {
    const QUrl address(logoUrl);
    return toolkit::isPermittedAddress(address) ? address : QUrl();
}

}  // namespace mastrail
