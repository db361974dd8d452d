#pragma once

#include "puzzlehall/presentation/framework/user_management_mixin.h"

namespace puzzlehall {

/// The view model of screens that have no data of their own.
class GenericVM : public UserManagementMixin {
    Q_OBJECT
    QML_ANONYMOUS

public:
    Future<void> onCreateAccount() override;
    Future<void> onAuthenticationChanged(RegistrationStatus status) override;
};

}  // namespace puzzlehall
