#include "lumenstage/components/ui/register.h"

#include "lumenstage/components/ui/carousels.h"
#include "lumenstage/components/ui/layout_helpers.h"
#include "lumenstage/components/ui/social_share.h"
#include "lumenstage/components/ui/url_openers.h"
#include "lumenstage/components/ui/url_sprite_loader.h"
#include "lumenstage/scene/types/registry.h"

namespace lumenstage {

void registerUi(Registry& registry) {
    registry.add<Carou>("Carou")
        .add<Carousel>("Carousel")
        .add<CarouselWidthSolver>("CarouselWidthSolver")
        .add<NCLayoutElement>("NCLayoutElement")
        .add<SocialShare>("SocialShare")
        .add<URLOpener>("URLOpener")
        .add<URLOpenerDialog>("URLOpenerDialog")
        .add<URLSpriteLoader>("URLSpriteLoader");
}

}  // namespace lumenstage
