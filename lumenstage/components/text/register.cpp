/*
 * Puts the text components into the registry under their text names. StringFormatter and iamge are
 * empty classes, yet they are added like the rest so that their names are known.
 */
#include "lumenstage/components/text/register.h"

#include "lumenstage/components/text/text_helpers.h"
#include "lumenstage/components/text/text_transition.h"
#include "lumenstage/components/text/text_transition_v2.h"
#include "lumenstage/scene/types/registry.h"

namespace lumenstage {

void registerText(Registry& registry) {
    registry.add<SimpleTextSwap>("SimpleTextSwap")
        .add<StringFormatter>("StringFormatter")
        .add<TextLerper>("TextLerper")
        .add<TextTransition>("TextTransition")
        .add<TextTransitionV2>("TextTransitionV2")
        .add<iamge>("iamge");
}

}  // namespace lumenstage
