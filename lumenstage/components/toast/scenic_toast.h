#pragma once

#include <string>

#include "lumenstage/scene/animation/animator.h"
#include "lumenstage/scene/bundles/holdings.h"
#include "lumenstage/scene/canvas/graphics.h"

namespace lumenstage {

/// Shows the toasts of the whole scene one at a time, through its animator's bool "Displaying".
///
/// A toast counts against `Holding::Toasts` from when it is raised until it has been hidden. Past
/// that limit a new toast is dropped: those waiting were raised first and are shown first, and a
/// flood of toasts is nearly always the same toast again.
class ScenicToast : public Component {
public:
    /// What a toast's text is cut to: what the display's Text can show.
    static constexpr std::size_t kLongestToast = Text::kLongestText;

    struct ToastMessage {
        std::string message;
        /// In seconds of game time.
        float duration = 0;
        /// Of the reader's toasts, this one.
        Share share;
    };

    static void describe(ComponentType<ScenicToast>& type);

    /// Queues a toast, whether or not there is a display yet. The raiser is named in the log when
    /// there are too many toasts already.
    static void DisplayToast(const Component& raiser, std::string message, float duration);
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
