#pragma once

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace mastrail {

/// Something that the player follows in the host app.
struct Topic {
    Q_GADGET
    QML_VALUE_TYPE(topic)
    Q_PROPERTY(QString topicId MEMBER id)
    Q_PROPERTY(QUrl logo READ logo)
    Q_PROPERTY(QString abbreviatedName MEMBER abbreviatedName)

public:
    /// Reads a JSON array of topics. Throws `toolkit::Error` unless each has all three texts.
    static QList<Topic> listFromJson(const QString& json);

    /// The logo's address; empty when it is not one that the module may load.
    QUrl logo() const;

    QString id;
    QString logoUrl;
    QString abbreviatedName;
};

}  // namespace mastrail
