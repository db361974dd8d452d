import GamesHost
import QtQuick
import QtWebEngine

FocusScope {
    id: root

    required property WebPage page
    readonly property var creation: page.creation

    Accessible.role: Accessible.Pane
    Accessible.name: "Web page"

    WebEngineView {
        id: view

        anchors.fill: parent
        focus: true
        profile: root.page.profile as WebEngineProfile
        url: root.creation.url
        settings.javascriptEnabled: root.creation.javaScript
        settings.playbackRequiresUserGesture: root.creation.mediaRequiresUserAction

        onNavigationRequested: request => {
            // A form cannot be sent a second time, so it is not held back for the module's answer.
            const isForm = request.navigationType === WebEngineNavigationRequest.FormSubmittedNavigation;
            if (request.isMainFrame && !isForm && !root.page.mayNavigate(request.url)) {
                request.reject();
            }
        }
        onLoadingChanged: load => {
            if (load.status !== WebEngineView.LoadStartedStatus) {
                root.page.finishLoading(load.url, load.status === WebEngineView.LoadSucceededStatus);
            }
        }
        onContextMenuRequested: request => request.accepted = true
    }

    Connections {
        target: root.page
        function onLoadWanted(url: url) { view.url = url; }
        function onScriptWanted(script: string) { view.runJavaScript(script); }
    }
}
