/*
 * Carries calls both ways between Qt code and the C interface of puzzlehall.h. Calls from the
 * module enter through the callbacks set in `start`, go to `dispatch`, and are answered by the
 * handler stored under their channel and method. Calls to the module leave through `call`, which
 * keeps each callback in a list until its reply comes. `module_` tells whether a module runs, and
 * without one both calls and late answers are dropped.
 */
#include "examples/games-host/app/module_link.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>

namespace games_host {
namespace {

constexpr QLatin1String kChannelPrefix("com.brenlow.puzzlehall/");

// Qt reads and writes only arrays and objects as documents, so a value travels inside an array.

QJsonValue fromJson(const QByteArray& json) {
    // The text `5` is parsed as `[5]` and its first element taken. Empty or malformed text gives
    // undefined, which becomes null.
    const QJsonValue value = QJsonDocument::fromJson('[' + json + ']')[0];
    return value.isUndefined() ? QJsonValue() : value;
}

QByteArray toJson(const QJsonValue& value) {
    QJsonArray wrapper;
    wrapper.append(value);
    // Cuts the brackets off again: `[5]` becomes `5`.
    return QJsonDocument(wrapper).toJson(QJsonDocument::Compact).mid(1).chopped(1);
}

QString shortName(const QString& channel) {
    return channel.startsWith(kChannelPrefix) ? channel.mid(kChannelPrefix.size()) : channel;
}

QString fullName(const QString& channel) {
    // "system" gets the prefix, while a name that already starts with "com." goes out unchanged.
    return channel.startsWith("com.") ? channel : kChannelPrefix + channel;
}

ModuleLink& linkOf(void* context) {
    return *static_cast<ModuleLink*>(context);
}

}  // namespace

Answer Answer::error(const QString& code, const QString& message) {
    return {QJsonObject{{"code", code}, {"message", message}}, PUZZLEHALL_ERROR};
}

bool ModuleLink::start(const Options& options, QQuickItem& item, ViewProvider& views) {
    // Set before the module starts, because the view callbacks below go through it.
    views_ = &views;
    // Named variables, so that the pointers in `host` stay valid during the call below; those of
    // temporaries would dangle at once.
    const QByteArray platform = options.platform.toUtf8();
    const QByteArray documents = options.dataDirectory.toUtf8();
    const puzzlehall_host host{
        .context = this,
        .item = &item,
        .platform = platform.constData(),
        .settings = options.settings.isEmpty() ? nullptr : options.settings.constData(),
        .documents_dir = documents.constData(),
        .assets_dir = ":/games-host",
        .on_call =
            [](void* link, uint64_t id, const char* channel, const char* method, const char* json) {
                linkOf(link).dispatch(id, {shortName(channel), method, fromJson(json), json});
            },
        .create_view = [](void* link, int64_t id, const char* type, const char* json) -> void* {
            return linkOf(link).views_->create(id, type, fromJson(json).toObject());
        },
        .release_view =
            [](void* link, int64_t id) {
                emit linkOf(link).released(id);
                linkOf(link).views_->release(id);
            },
        .on_started = [](void* link, const char* error) { emit linkOf(link).started(error); },
    };
    // The route plays no part when the topics are shown.
    module_ = options.topics ? puzzlehall_show_module(&host)
                             : puzzlehall_main(&host, qUtf8Printable(options.route));
    return module_ != nullptr;
}

void ModuleLink::stop() {
    if (module_) {
        // `module_` is null before the stop begins, so a handler that runs during it can neither
        // call the module nor answer it. A second `stop` does nothing.
        puzzlehall_stop(std::exchange(module_, nullptr));
        // Cleared only after the stop, since a reply that comes during it still points into this
        // list. The callbacks of calls left unanswered never run.
        pendingCalls_.clear();
    }
}

void ModuleLink::on(const QString& channel, const QString& method, Handler handler) {
    onLater(channel, method,
            [handler = std::move(handler)](const QJsonValue& arguments, const Respond& respond) {
                respond({handler(arguments)});
            });
}

void ModuleLink::onLater(const QString& channel, const QString& method, LateHandler handler) {
    // Handlers are found by the short channel name, so they must be registered under it.
    handlers_[{channel, method}] = std::move(handler);
}

void ModuleLink::answer(const QString& channel, const QString& method, Answer fixed) {
    onLater(channel, method,
            [fixed](const QJsonValue&, const Respond& respond) { respond(fixed); });
}

void ModuleLink::accept(const QString& channel, const QStringList& methods) {
    for (const QString& method : methods) {
        answer(channel, method, {});
    }
}

void ModuleLink::forget(const QString& channel) {
    std::erase_if(handlers_, [&](const auto& entry) { return entry.first.first == channel; });
}

void ModuleLink::call(const QString& channel, const QString& method, const QJsonValue& arguments,
                      Respond onAnswer) {
    // The call is dropped and `onAnswer` never runs.
    if (!module_) {
        return;
    }
    // A C function pointer cannot capture anything, so the list entry travels as the context.
    const puzzlehall_reply reply = [](void* context, puzzlehall_answer_kind kind,
                                      const char* json) {
        auto* pending = static_cast<PendingCall*>(context);
        // Moved out first, because the next line destroys the entry. The callback runs last and
        // may then make new calls or stop the link.
        const Respond respond = std::move(pending->onAnswer);
        pending->link->pendingCalls_.remove_if([&](auto& each) { return &each == pending; });
        if (respond) {
            respond({fromJson(json), kind});
        }
    };
    // The module gets the address of this entry, which a list keeps in place while others come and
    // go; a vector could move it.
    pendingCalls_.push_back({this, std::move(onAnswer)});
    puzzlehall_call(module_, qUtf8Printable(fullName(channel)), qUtf8Printable(method),
                    toJson(arguments).constData(), reply, &pendingCalls_.back());
}

void ModuleLink::dispatch(uint64_t callId, const Message& message) {
    emit received(message);
    // A handler may keep this and answer later, so it checks that the link still exists and its
    // module still runs.
    const Respond respond = [link = QPointer(this), callId](const Answer& answer) {
        if (link && link->module_) {
            puzzlehall_answer(link->module_, callId, answer.kind, toJson(answer.value).constData());
        }
    };
    const auto found = handlers_.find({message.channel, message.method});
    if (found == handlers_.end()) {
        respond(Answer::noHandler());
    } else {
        // A copy, since a handler may replace itself.
        LateHandler(found->second)(message.arguments, respond);
    }
}

}  // namespace games_host
