/*
 * Builds the logo bar's module, starts it without waiting for the outcome, and shows the QML view
 * that is given it as its `module` property.
 */
#include "puzzlehall/entry/topics_module.h"

#include <QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(MastrailPlugin)

namespace puzzlehall {

TopicsModule::TopicsModule(const puzzlehall_host& host)
    : puzzlehall_module(host),
      bar_(make<mastrail::NavLogoModule>(messenger(), platform(), host.assets_dir)) {}

Future<void> TopicsModule::main() {
    unawaited(bar_->start());
    show(QUrl("qrc:/qt/qml/Mastrail/NavLogoBar.qml"),
         {{"module", QVariant::fromValue(bar_.get())}});
    co_return;
}

}  // namespace puzzlehall
