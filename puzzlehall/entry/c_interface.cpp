/*
 * Offers the modules to a host through plain C functions. The two starting functions share a
 * template that builds and launches a module and turns a standard exception into a logged warning
 * and a null result. The other functions take the pointer that was returned and first pass one
 * check of thread and state, so a refused call has no effect on the module.
 */
#include <QCoreApplication>
#include <QThread>

#include "puzzlehall/entry/games_module.h"
#include "puzzlehall/entry/topics_module.h"
#include "puzzlehall/router/routes.h"

namespace {

using toolkit::Answer;

// puzzlehall_answer casts the host's number straight to Answer::Kind, which is right only while
// both enumerations agree.
static_assert(static_cast<int>(Answer::Kind::Value) == PUZZLEHALL_VALUE &&
              static_cast<int>(Answer::Kind::Error) == PUZZLEHALL_ERROR &&
              static_cast<int>(Answer::Kind::NoHandler) == PUZZLEHALL_NO_HANDLER);

template <typename Module, typename... Arguments>
puzzlehall_module* launch(const char* function, const puzzlehall_host* host,
                          Arguments... arguments) noexcept {
    try {
        const QCoreApplication* application = QCoreApplication::instance();
        // Before an application object exists there is no thread to compare with, so this test
        // lets the call through.
        if (application != nullptr && QThread::currentThread() != application->thread()) {
            throw toolkit::Error(
                QString("%1 was called on another thread than the application's").arg(function));
        }
        if (host == nullptr) {
            throw toolkit::Error("The host is NULL");
        }
        const auto module = toolkit::make<Module>(*host, arguments...);
        module->launch();
        // The host receives a bare pointer without ownership: it must end the module with
        // puzzlehall_stop and not delete it.
        return module.get();
    } catch (const std::exception& error) {
        qWarning("puzzlehall cannot start: %s", error.what());
        return nullptr;
    }
}

/// Whether the module may be used here: on the thread that started it, to which all of it belongs.
bool mayUse(const puzzlehall_module* module, const char* function) {
    if (module == nullptr) {
        return false;
    }
    // The thread is checked before the stopping state is read, since that state belongs to the
    // module's thread.
    if (!module->isOnItsThread()) {
        qWarning(
            "%s was called on another thread than the one that started the module, and did "
            "nothing",
            function);
        return false;
    }
    return !module->isStopping();
}

}  // namespace

puzzlehall_module* puzzlehall_main(const puzzlehall_host* host, const char* route) {
    return launch<puzzlehall::GamesModule>(__func__, host,
                                           route != nullptr ? route : puzzlehall::routes::kHome);
}

puzzlehall_module* puzzlehall_show_module(const puzzlehall_host* host) {
    return launch<puzzlehall::TopicsModule>(__func__, host);
}

void puzzlehall_answer(puzzlehall_module* module, uint64_t call_id, puzzlehall_answer_kind kind,
                       const char* json) {
    if (mayUse(module, __func__)) {
        module->enter(
            [&] { module->messenger()->answer(call_id, {static_cast<Answer::Kind>(kind), json}); });
    }
}

void puzzlehall_call(puzzlehall_module* module, const char* channel, const char* method,
                     const char* json, puzzlehall_reply reply, void* reply_context) {
    // When the call is refused, reply is not invoked.
    if (mayUse(module, __func__)) {
        module->receive({channel, method, json}, reply, reply_context);
    }
}

void puzzlehall_stop(puzzlehall_module* module) {
    if (mayUse(module, __func__)) {
        module->stop();
    }
}
