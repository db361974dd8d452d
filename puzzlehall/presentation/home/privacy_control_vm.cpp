/*
 * Feeds the footer its version line and legal links: one table gives both the labels shown and the
 * pages opened, and a link is known between the two only by its index.
 */
#include "puzzlehall/presentation/home/privacy_control_vm.h"

#include <array>

#include "puzzlehall/domain/usecase/app/app_facts.h"
#include "puzzlehall/domain/usecase/app/open_external_browser.h"
#include "puzzlehall/domain/usecase/privacy/privacy.h"
#include "puzzlehall/platform.h"

namespace puzzlehall {
namespace {

struct PrivacyLinkOutItems {
    const char* label;
    const char* page;
};

// The order ties legalLinks() to openLegalLink(): index 1 is the second label and opens the second
// page.
constexpr std::array<PrivacyLinkOutItems, 4> kLegalLinks{{
    {"Privacy Policy", "/privacy/"},
    {"Pellridge Crossword Puzzle Terms & Conditions", "/crossword-terms/"},
    {"Your California Privacy Rights/Privacy Policy", "/privacy-policy/"},
    {"Brenlow Digital Products Terms of Use ", "/brenlow-digital-products"},
}};

}  // namespace

Future<void> PrivacyControlVM::readVersion() {
    const QString build = co_await make<GetAppDisplayBuildNumber>()->execute();
    versionLine_ = "Pellridge Crossword v. " + build;
    notifyListeners();
}

QStringList PrivacyControlVM::legalLinks() {
    QStringList labels;
    for (const PrivacyLinkOutItems& link : kLegalLinks) {
        labels.append(link.label);
    }
    return labels;
}

void PrivacyControlVM::openLegalLink(int index) {
    guarded([index] {
        // at() throws for an index outside 0 to 3, negative ones included, before anything is
        // opened.
        DangerouslyOpenExternalBrowser(pageOf(settings().legalSite, kLegalLinks.at(index).page))
            .execute();
    });
}

void PrivacyControlVM::showPrivacyPreferences() {
    guarded([] { ShowPrivacyPreferences().execute(); });
}

}  // namespace puzzlehall
