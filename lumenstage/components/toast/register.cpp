/*
 * Enters the toast display and the component that raises toasts in the registry, under their class
 * names.
 */
#include "lumenstage/components/toast/register.h"

#include "lumenstage/components/toast/scenic_toast.h"
#include "lumenstage/scene/types/registry.h"

namespace lumenstage {

void registerToast(Registry& registry) {
    registry.add<ScenicToast>("ScenicToast").add<ToastMedium>("ToastMedium");
}

}  // namespace lumenstage
