#include "puzzlehall/presentation/framework/base_view_model.h"

#include <QQmlEngine>

namespace puzzlehall {
namespace {

class Provider final : public QObject {
public:
    Provider(std::shared_ptr<BaseViewModel> viewModel, QObject* owner)
        : QObject(owner), viewModel_(std::move(viewModel)) {}

    ~Provider() override { viewModel_->dispose(); }

private:
    std::shared_ptr<BaseViewModel> viewModel_;
};

}  // namespace

void BaseViewModel::setState(ViewState state) {
    state_ = state;
    notifyListeners();
}

void BaseViewModel::dispose() {
    blockSignals(true);
}

void provide(std::shared_ptr<BaseViewModel> viewModel, QObject* owner) {
    // QML would otherwise take over an object that an invokable method hands it.
    QQmlEngine::setObjectOwnership(viewModel.get(), QQmlEngine::CppOwnership);
    new Provider(std::move(viewModel), owner);
}

}  // namespace puzzlehall
