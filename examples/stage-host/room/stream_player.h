#pragma once

#include <map>

#include <QMatrix4x4>
#include <QTimer>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace stage_host {

/// Stands in for a volumetric video player. It fetches nothing: any http or https address opens
/// after a moment and plays for a few seconds as a figure of light.
class StreamPlayer : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The host owns it")
    /// For each stream in sight, the `position` of its feet and its `scale`.
    Q_PROPERTY(QVariantList figures READ figures NOTIFY figuresChanged)

public:
    StreamPlayer();

    void open(quint64 id, const QUrl& url, bool autoPlay);
    void place(quint64 id, const QMatrix4x4& toWorld, bool visible);
    void close(quint64 id);
    void closeAll();

    QVariantList figures() const;

signals:
    void figuresChanged();
    void noticed(quint64 id, int notice, int reason);
    void progressed(quint64 id, float downloaded, float buffered);

private:
    struct Stream {
        bool valid = false;
        bool plays = false;
        bool visible = false;
        int ticks = 0;
        QMatrix4x4 toWorld;
    };

    void tick();

    QTimer timer_;
    std::map<quint64, Stream> streams_;
};

}  // namespace stage_host
