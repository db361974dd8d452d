#pragma once

#include <QObject>

#include "toolkit/async/subscription.h"
#include "toolkit/host/messenger.h"

namespace toolkit {

/// The host's maker of native views.
class NativeViewFactory {
public:
    virtual ~NativeViewFactory() = default;

    /// The host's item for a new view, or null when it has none of that type.
    virtual QObject* create(qint64 viewId, const QString& viewType, const Value& creationMap) = 0;
    virtual void release(qint64 viewId) = 0;
};

/// Describes a view that the host draws. Each time QML embeds it, the host makes a new one.
class NativeView : public QObject {
    Q_OBJECT

public:
    /// A view of the host's, which is released with this.
    struct Embedding {
        QObject* item = nullptr;
        Subscription lease;
    };

    /// `creationMap` is asked at the moment a view is made.
    NativeView(QString viewType, std::function<Value()> creationMap);

    Embedding embed(const std::shared_ptr<NativeViewFactory>& factory,
                    const std::shared_ptr<Messenger>& messenger);

protected:
    /// A call from the host on the view's own channel. The result is the answer.
    virtual Value receive(const MethodCall& /*call*/) { return nullptr; }

    /// The channel of the view made last; none before the first and once that is released.
    const std::optional<MethodChannel>& channel() const { return channel_; }

private:
    QString viewType_;
    std::function<Value()> creationMap_;
    qint64 viewId_ = 0;
    std::optional<MethodChannel> channel_;
};

}  // namespace toolkit
