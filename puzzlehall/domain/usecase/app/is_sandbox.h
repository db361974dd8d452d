#pragma once

#include "puzzlehall/domain/services/in_app_store.h"
#include "puzzlehall/locator.h"

namespace puzzlehall {

/// Whether the host says that the app is a test build. Any failure means no.
class IsSandbox : public SharedObject {
public:
    explicit IsSandbox(std::shared_ptr<InAppStore> store = locate<InAppStore>())
        : store_(std::move(store)) {}

    Future<bool> execute() const {
        try {
            co_return co_await store_->isSandbox();
        } catch (const Error&) {
            co_return false;
        }
    }

private:
    std::shared_ptr<InAppStore> store_;
};

}  // namespace puzzlehall
