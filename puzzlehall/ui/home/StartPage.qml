import QtQuick
import PuzzleHall.Presentation

HostedPage {
    id: root

    required property StartScreen screen

    view: screen
    body: Scroller {
        contentHeight: layout.height

        // By address, so that the layouts which this window does not use are never read.
        Loader {
            id: layout

            readonly property string file: {
                const viewModel = root.screen.viewModel;
                if (viewModel.loadFailed)
                    return "HomeFailure.qml";
                return viewModel.usesTabletLayout(root.width) ? "HomeTabletLayout.qml"
                                                              : "HomePhoneLayout.qml";
            }

            width: root.width
            onFileChanged: setSource(file, { screen: root.screen })
        }
    }
}
