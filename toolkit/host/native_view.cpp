#include "toolkit/host/native_view.h"

#include <QPointer>

namespace toolkit {

NativeView::NativeView(QString viewType, std::function<Value()> creationMap)
    : viewType_(std::move(viewType)), creationMap_(std::move(creationMap)) {}

NativeView::Embedding NativeView::embed(const std::shared_ptr<NativeViewFactory>& factory,
                                        const std::shared_ptr<Messenger>& messenger) {
    static qint64 lastViewId = 0;
    const qint64 id = viewId_ = ++lastViewId;
    const QPointer self = this;

    const MethodChannel channel(messenger, QString("com.brenlow.puzzlehall/view/%1").arg(id));
    channel.setHandler(
        [self](const MethodCall& call) { return resolved(self ? self->receive(call) : Value()); });
    channel_ = channel;

    Subscription lease([factory, channel, self, id] {
        channel.setHandler(nullptr);
        if (self && self->viewId_ == id) {
            self->channel_.reset();
        }
        factory->release(id);
    });
    return {factory->create(id, viewType_, creationMap_()), std::move(lease)};
}

}  // namespace toolkit
