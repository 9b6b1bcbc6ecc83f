import QtQuick
import QtWebEngine
import Athletics

// The desktop web view of a WebSurface: it carries out the surface's requests
// and reports navigations and finished loads back to it. The engine view is
// made once the surface is on a window, and then tells the surface it is ready.
Item {
    id: body
    property WebSurface surface: null
    anchors.fill: parent

    Loader {
        anchors.fill: parent
        active: body.surface !== null && body.Window.window !== null
        sourceComponent: WebEngineView {
            id: view
            backgroundColor: "black"
            profile: WebEngineProfile { offTheRecord: true }
            // Links of other schemes (mail, phone) never go straight to the system.
            settings.unknownUrlSchemePolicy: WebEngineSettings.DisallowUnknownUrlSchemes

            onNavigationRequested: function(request) {
                if (!body.surface.allowNavigation(request.url,
                        request.navigationType === WebEngineNavigationRequest.TypedNavigation, request.isMainFrame))
                    request.reject()
            }
            onLoadingChanged: function(info) {
                if (info.status === WebEngineView.LoadSucceededStatus)
                    body.surface.reportLoad(true, info.url)
                else if (info.status === WebEngineView.LoadFailedStatus)
                    body.surface.reportLoad(false, info.url)
            }
            // A player going full screen fills this view; the window keeps its state.
            onFullScreenRequested: function(request) { request.accept() }

            Connections {
                target: body.surface
                function onLoadUrlRequested(url) { view.url = url }
                function onLoadHtmlRequested(html, baseUrl) { view.loadHtml(html, baseUrl) }
                function onRunJavaScriptRequested(script, id) {
                    view.runJavaScript(script, function(result) { if (body.surface) body.surface.reportScriptResult(id, result) })
                }
            }
            Component.onCompleted: body.surface.viewReady()
        }
    }
}
