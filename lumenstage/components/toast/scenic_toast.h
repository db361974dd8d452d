#pragma once

#include <string>

#include "lumenstage/scene/animation/animator.h"
#include "lumenstage/scene/canvas/graphics.h"

namespace lumenstage {

/// Shows the toasts of the whole scene one at a time, through its animator's bool "Displaying".
class ScenicToast : public Component {
public:
    struct ToastMessage {
        std::string message;
        /// In seconds of game time.
        float duration = 0;
    };

    static void describe(ComponentType<ScenicToast>& type);

    /// Queues a toast, whether or not there is a display yet.
    static void DisplayToast(Scene& scene, std::string message, float duration);
    /// Empties the queue. A toast that is on show runs its full time.
    static void KillAllToast(Scene& scene);
    void Display(const std::string& message);

private:
    void start() override;
    Task showToasts();

    Handle<Animator> anim_;
    Handle<Text> textDisplay_;
};

/// Lets events raise toasts.
class ToastMedium : public Component {
public:
    static void describe(ComponentType<ToastMedium>& type);

    void SetDuration(int duration) { toastDuration = duration; }
    void SummonToast(const std::string& s);

    int toastDuration = 0;
};

}  // namespace lumenstage
