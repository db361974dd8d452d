#pragma once

#include "mastrail/nav_logo_module.h"
#include "puzzlehall/entry/module.h"

namespace puzzlehall {

/// The topic logo bar alone. It uses neither start-up nor the locator.
class TopicsModule final : public puzzlehall_module {
public:
    explicit TopicsModule(const puzzlehall_host& host);

private:
    Future<void> main() override;

    std::shared_ptr<mastrail::NavLogoModule> bar_;
};

}  // namespace puzzlehall
