/*
 * Keeps one queue of toasts for the scene and shows them in the order they were raised.
 * DisplayToast() takes a share of the holding, cuts the text and queues both together; the task of
 * each display polls the queue, switches the animator's bool and waits out the times. Because the
 * share travels inside the message, a toast's place is freed when its message is destroyed.
 */
#include "lumenstage/components/toast/scenic_toast.h"

#include <deque>
#include <utility>

#include "lumenstage/scene/letters.h"
#include "lumenstage/scene/scene.h"
#include "lumenstage/scene/types/component_type.h"

namespace lumenstage {
namespace {

constexpr float kDefaultDuration = 4;
constexpr double kTimeToHide = 1;
constexpr double kToastPulse = 0.3;
constexpr char kDisplaying[] = "Displaying";

struct SharedToasts {
    std::deque<ScenicToast::ToastMessage> messageQueue;
};

}  // namespace

void ScenicToast::describe(ComponentType<ScenicToast>& type) {
    type.operation("Display", &ScenicToast::Display)
        .operation("KillAllToast", +[](ScenicToast& self) { KillAllToast(self.scene()); });
}

void ScenicToast::DisplayToast(const Component& raiser, std::string message, float duration) {
    Scene& scene = raiser.scene();
    Share share = scene.shared<Holdings>().share(Holding::Toasts, raiser);
    if (!share.grow(1)) {
        return;
    }
    // Equal sizes below mean that nothing was cut, so the string itself can be moved.
    const std::string_view shown = firstLetters(message, kLongestToast);
    // A copy, which does not keep the room of a longer text.
    scene.shared<SharedToasts>().messageQueue.push_back(
        {shown.size() < message.size() ? std::string(shown) : std::move(message), duration,
         std::move(share)});
}

void ScenicToast::KillAllToast(Scene& scene) {
    // Destroying the waiting messages gives back their shares too. A toast on show has already
    // been moved out of the queue, so this does not reach it.
    scene.shared<SharedToasts>().messageQueue.clear();
}

void ScenicToast::Display(const std::string& message) {
    DisplayToast(*this, message, kDefaultDuration);
}

void ScenicToast::start() {
    anim_ = object().find<Animator>();
    textDisplay_ = object().findInChildren<Text>();
    startTask(showToasts());
}

Task ScenicToast::showToasts() {
    // The reference is used across all the waits below, so the queue must be changed in place and
    // not replaced.
    std::deque<ToastMessage>& queue = scene().shared<SharedToasts>().messageQueue;
    for (;;) {
        if (!queue.empty()) {
            // Held until it has been hidden.
            const ToastMessage toast = std::move(queue.front());
            // Popped before the first wait, or another display could take the same, already
            // emptied entry.
            queue.pop_front();
            required(textDisplay_, "the toast's text").text = toast.message;
            required(anim_, "the toast's animator").setBool(kDisplaying, true);
            co_await waitSeconds(toast.duration);
            anim_->setBool(kDisplaying, false);
            co_await waitSeconds(kTimeToHide);
        }
        // Also runs after a toast: one of 4 seconds keeps this display busy for 4 + 1 + 0.3 = 5.3
        // seconds before it looks for the next.
        co_await waitSeconds(kToastPulse);
    }
}

void ToastMedium::describe(ComponentType<ToastMedium>& type) {
    type.field("toastDuration", &ToastMedium::toastDuration)
        .operation("SetDuration", &ToastMedium::SetDuration)
        .operation("SummonToast", &ToastMedium::SummonToast);
}

void ToastMedium::SummonToast(const std::string& s) {
    ScenicToast::DisplayToast(*this, s, static_cast<float>(toastDuration));
}

}  // namespace lumenstage
