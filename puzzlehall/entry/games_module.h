#pragma once

#include "puzzlehall/entry/module.h"
#include "toolkit/navigation/navigator.h"

namespace puzzlehall {

/// The whole games module: start-up, then the navigator in the guarded zone.
class GamesModule final : public puzzlehall_module {
public:
    /// Throws `Error` for settings that cannot be used, and while another one runs.
    GamesModule(const puzzlehall_host& host, QString initialRoute);

private:
    Future<void> main() override;
    void shutDown() override;
    void releaseServices() override;

    void openNavigator();
    Value receiveFromSystem(const toolkit::MethodCall& call);

    QString initialRoute_;
    std::shared_ptr<toolkit::Navigator> navigator_;
};

}  // namespace puzzlehall
