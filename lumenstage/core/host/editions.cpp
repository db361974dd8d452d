/*
 * Adapts the scene to the application that hosts it. On waking, one component picks an onboarding
 * and a back dialog by the application identifier and removes the other pair. The other component
 * writes versions and the experience's name into labels, and leaves alone what it has no label or
 * value for.
 */
#include "lumenstage/core/host/editions.h"

#include "lumenstage/core/host/native_os_bridge.h"
#include "lumenstage/core/manifest/masterlist.h"
#include "lumenstage/scene/platform/application.h"
#include "lumenstage/scene/types/component_type.h"
#include "lumenstage/utilities/number_text.h"

namespace lumenstage {
namespace {

void fill(const Handle<Text>& label, const std::string& text) {
    if (label) {
        label->text = text;
    }
}

}  // namespace

void BundleIDChecker::describe(ComponentType<BundleIDChecker>& type) {
    type.field("morvaneOnboarding", &BundleIDChecker::morvaneOnboarding)
        .field("plrgOnboarding", &BundleIDChecker::plrgOnboarding)
        .field("morvaneDialog", &BundleIDChecker::morvaneDialog)
        .field("plrgDialog", &BundleIDChecker::plrgDialog)
        .field("backButton", &BundleIDChecker::backButton)
        .ignored("useMorvaneUIEditor");
}

// All five handles are used here, whichever edition is chosen, so a scene has to set each of them.
void BundleIDChecker::wake() {
    // The text may stand anywhere in the identifier, but its case must match.
    const bool isMorvane =
        platform().application.facts().identifier.find("zenthra") != std::string::npos;
    (isMorvane ? morvaneOnboarding : plrgOnboarding)->setActive(true);
    // The listener holds its own copy of the chosen handle, so a later press does not read this
    // component's fields.
    backButton->onClick.addListener(*backButton, [dialog = isMorvane ? morvaneDialog : plrgDialog] {
        dialog->setActive(true);
    });
    (isMorvane ? plrgOnboarding : morvaneOnboarding)->destroy();
    (isMorvane ? plrgDialog : morvaneDialog)->destroy();
}

void VersionDisplay::describe(ComponentType<VersionDisplay>& type) {
    type.field("frameworkVersionText", &VersionDisplay::frameworkVersionText)
        .field("applicationVersionText", &VersionDisplay::applicationVersionText)
        .field("scenicVersionText", &VersionDisplay::scenicVersionText)
        .field("ExperienceNameText", &VersionDisplay::ExperienceNameText);
}

// The labels are filled on enabling only. An experience selected while this is enabled shows up
// the next time it is enabled.
void VersionDisplay::onEnable() {
    const ApplicationFacts& app = platform().application.facts();
    fill(frameworkVersionText,
         "PLRG AR Framework " + shortestText(CurrentFrameworkVersion::version));
    fill(applicationVersionText, app.version);
    fill(scenicVersionText, app.runtimeVersion);
    const auto* masterlist = scene().find<Masterlist>();
    // Without a masterlist or a current experience, the name's label keeps the text it had.
    if (masterlist && masterlist->CurrentExperience()) {
        fill(ExperienceNameText, masterlist->CurrentExperience()->ExperienceName);
    }
}

}  // namespace lumenstage
