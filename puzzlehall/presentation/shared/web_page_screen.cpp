#include "puzzlehall/presentation/shared/web_page_screen.h"

#include "puzzlehall/locator.h"
#include "puzzlehall/presentation/framework/generic_vm.h"

namespace puzzlehall {

WebPageScreen::WebPageScreen() : BaseView("WebPage", locate<GenericVM>()) {}

}  // namespace puzzlehall
