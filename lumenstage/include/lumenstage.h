/* The AR experience runtime. docs/hosting-lumenstage.md tells the whole story.
 *
 * Call every function on the thread of the Qt application object; callbacks arrive there too, and
 * may call any function, lumenstage_stop included. A call from another thread only logs an error.
 * Texts are UTF-8, and every pointer that is passed either way is borrowed for the call unless its
 * comment says otherwise. A null runtime is ignored. The world is in metres, with x right, y up
 * and z forward. */

#ifndef LUMENSTAGE_H
#define LUMENSTAGE_H

#include <stdbool.h>
#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define LUMENSTAGE_API __attribute__((visibility("default")))

typedef struct lumenstage_runtime lumenstage_runtime;

enum { LUMENSTAGE_LOG_INFORMATION, LUMENSTAGE_LOG_WARNING, LUMENSTAGE_LOG_ERROR };
enum { LUMENSTAGE_GRANTED, LUMENSTAGE_DENIED, LUMENSTAGE_DENIED_FOR_GOOD };
enum { LUMENSTAGE_TOUCH_DOWN, LUMENSTAGE_TOUCH_MOVE, LUMENSTAGE_TOUCH_UP };
enum { LUMENSTAGE_TRACKING_NONE, LUMENSTAGE_TRACKING_LIMITED, LUMENSTAGE_TRACKING };
enum { LUMENSTAGE_STREAM_OPENED, LUMENSTAGE_STREAM_OPEN_FAILED, LUMENSTAGE_STREAM_ENDED };

typedef struct lumenstage_screen {
    bool keep_awake;
    /* 0 any, 1 portrait, 2 portrait upside down, 3 landscape left, 4 landscape right, 5 automatic
     */
    int orientation;
    bool rotates_to_portrait;
    bool rotates_to_landscape;
} lumenstage_screen;

typedef struct lumenstage_pose {
    float position[3];
    float rotation[4]; /* x, y, z, w */
} lumenstage_pose;

typedef struct lumenstage_plane {
    uint64_t id;
    lumenstage_pose pose;  /* the centre; its y axis is the normal */
    const float* boundary; /* a convex outline: x and z of each point, in the plane's own space */
    size_t point_count;
} lumenstage_plane;

typedef struct lumenstage_ar_frame {
    int tracking;            /* LUMENSTAGE_TRACKING... */
    int not_tracking_reason; /* 0 to 7 */
    lumenstage_pose camera;
    float field_of_view; /* vertical, in degrees, across the item that the runtime fills */
    const lumenstage_plane* planes;
    size_t plane_count;
} lumenstage_ar_frame;

/* What the app does for the runtime. Any member may be null. */
typedef struct lumenstage_host {
    void* context; /* the first argument of every callback */

    void (*log)(void* context, int level, const char* text);
    void (*quit)(void* context);
    void (*analytics_event)(void* context, const char* name, const char* parameters_json);
    void (*open_url)(void* context, const char* url);
    void (*vibrate)(void* context);
    void (*configure_screen)(void* context, const lumenstage_screen* screen);
    void (*configure_ar_session)(void* context, bool running, bool detect_planes);

    bool (*has_permission)(void* context, const char* permission);
    /* Answer with lumenstage_answer_permission. */
    void (*request_permission)(void* context, const char* permission);

    /* The app's JavaVM* and a global reference to its activity, valid until lumenstage_stop. */
    void* java_vm;
    void* java_activity;
    /* These two stand in for Java where there is no VM, and return whether they succeeded.
     * `argument` is null for a method that takes none. */
    bool (*call_class)(void* context, const char* name, const char* method, const char* argument);
    bool (*open_settings_page)(void* context);

    /* The volumetric player. `matrix` is 4 by 4, column after column, from stream to world. */
    void (*open_stream)(void* context, uint64_t stream, const char* url, bool auto_play);
    void (*place_stream)(void* context, uint64_t stream, const float* matrix, bool visible);
    void (*close_stream)(void* context, uint64_t stream);
} lumenstage_host;

/* Starts the runtime in `item`, a QQuickItem* that it fills. `host` is copied. Returns null, after
 * logging why, if the settings are bad or a runtime runs in `item` already. Of the callbacks only
 * `log` runs before this returns. */
LUMENSTAGE_API lumenstage_runtime* lumenstage_start(void* item, const char* settings_json,
                                                    const lumenstage_host* host);
/* Ends the runtime and gives the camera's item back. No callback comes from here on, so the host
 * ends its AR session and its streams by itself. The runtime is gone when this returns: never pass
 * it again, not even to lumenstage_stop. */
LUMENSTAGE_API void lumenstage_stop(lumenstage_runtime* runtime);

/* Says that the app has gone to the background, or has come back. */
LUMENSTAGE_API void lumenstage_set_paused(lumenstage_runtime* runtime, bool paused);
/* Calls an operation on the scene object of that name. `text` may be null. */
LUMENSTAGE_API void lumenstage_send_message(lumenstage_runtime* runtime, const char* object,
                                            const char* operation, const char* text);
LUMENSTAGE_API void lumenstage_answer_permission(lumenstage_runtime* runtime,
                                                 const char* permission, int answer);
/* The runtime takes touches from its item by itself; this is for fingers that the host comes by in
 * another way. `phase` is LUMENSTAGE_TOUCH_...; x and y count from the item's top left corner. */
LUMENSTAGE_API void lumenstage_send_touch(lumenstage_runtime* runtime, int finger, int phase,
                                          float x, float y);

/* Replaces what the runtime knows of the AR session, from its next frame on. */
LUMENSTAGE_API void lumenstage_submit_ar_frame(lumenstage_runtime* runtime,
                                               const lumenstage_ar_frame* frame);
/* Lends the runtime a QQuickItem* that shows the camera's image, to be placed behind the scene
 * while the session runs. Null takes it back. */
LUMENSTAGE_API void lumenstage_set_camera_image(lumenstage_runtime* runtime, void* item);

/* `notice` is LUMENSTAGE_STREAM_...; `reason` says why an open failed. */
LUMENSTAGE_API void lumenstage_notify_stream(lumenstage_runtime* runtime, uint64_t stream,
                                             int notice, int reason);
/* Shares from 0 to 1. */
LUMENSTAGE_API void lumenstage_set_stream_progress(lumenstage_runtime* runtime, uint64_t stream,
                                                   float downloaded, float buffered);

#ifdef __cplusplus
}
#endif

#endif
