/* The games module. docs/hosting.md lists every channel, method and view type.
 *
 * The app owns the QGuiApplication, its event loop and the window. Call everything here on the UI
 * thread; the callbacks come on it too. A call from another thread only says so in a Qt warning.
 * Texts are UTF-8 and are valid only during the call that carries them. No exception crosses this
 * header in either direction. */
#ifndef PUZZLEHALL_H
#define PUZZLEHALL_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define PUZZLEHALL_API __attribute__((visibility("default")))

typedef struct puzzlehall_module puzzlehall_module;

typedef enum puzzlehall_answer_kind {
    PUZZLEHALL_VALUE,     /* the JSON is the value */
    PUZZLEHALL_ERROR,     /* the JSON is {"code": text, "message": text} */
    PUZZLEHALL_NO_HANDLER /* the JSON means nothing */
} puzzlehall_answer_kind;

typedef struct puzzlehall_host {
    /* Passed back as the first argument of every callback. */
    void* context;

    /* The QQuickItem that the module fills. It must outlive the module. */
    void* item;

    /* "android" or "ios". Anything else is a platform without a crossword view. */
    const char* platform;

    /* A JSON object of addresses; NULL for the defaults. */
    const char* settings;

    /* Where the box files and "preferences.json" are kept. */
    const char* documents_dir;

    /* The folder that holds the app's own "assets" folder, with the secrets; may be NULL. */
    const char* assets_dir;

    /* A call on a channel. Answer each exactly once, with puzzlehall_answer. */
    void (*on_call)(void* context, uint64_t call_id, const char* channel, const char* method,
                    const char* json);

    /* Asks for a native view: give a QQuickItem, or NULL when there is none of that type. The
     * module places and sizes the item but never deletes it. */
    void* (*create_view)(void* context, int64_t view_id, const char* view_type,
                         const char* creation_json);

    /* The module has let go of a view. */
    void (*release_view)(void* context, int64_t view_id);

    /* Start-up has ended: `error` is NULL when the module now shows. May be NULL. */
    void (*on_started)(void* context, const char* error);
} puzzlehall_host;

/* Starts the games module at a route name (NULL for "/"). One runs at a time. No callback comes
 * before this returns. Gives NULL, and says why in a Qt warning, when `host` or its settings
 * cannot be used. */
PUZZLEHALL_API puzzlehall_module* puzzlehall_main(const puzzlehall_host* host, const char* route);

/* Shows the topic logo bar alone. It needs only `item`, `platform` and `on_call`, and may run
 * beside the games module. */
PUZZLEHALL_API puzzlehall_module* puzzlehall_show_module(const puzzlehall_host* host);

/* Answers a call of the module's, inside `on_call` or later, until puzzlehall_stop begins; a call
 * still open then is dropped. NULL stands for JSON null. */
PUZZLEHALL_API void puzzlehall_answer(puzzlehall_module* module, uint64_t call_id,
                                      puzzlehall_answer_kind kind, const char* json);

typedef void (*puzzlehall_reply)(void* context, puzzlehall_answer_kind kind, const char* json);

/* Calls the module on a channel, until puzzlehall_stop begins. `reply`, unless NULL, gets the
 * answer later, never inside this call, and not at all once the stop has begun. */
PUZZLEHALL_API void puzzlehall_call(puzzlehall_module* module, const char* channel,
                                    const char* method, const char* json, puzzlehall_reply reply,
                                    void* reply_context);

/* Removes the module from the item, releases its views, finishes the writes it has started and
 * frees it. From its start the host hears of nothing but `release_view`, and the calls still open,
 * either way, are dropped. `module` is gone when it returns. Inside one of the module's callbacks
 * it leaves the item and releases the views at once, and finishes once the callback is over.
 *
 * To keep the letters typed since the last save, first call "lifecycle" with "paused" on the
 * system channel and answer the "gameState" question that a started play asks before its reply. */
PUZZLEHALL_API void puzzlehall_stop(puzzlehall_module* module);

#ifdef __cplusplus
}
#endif

#endif
