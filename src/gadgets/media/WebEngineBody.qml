import QtQuick
import QtWebEngine
import Athletics

// The desktop web view of a WebSurface: it carries out the surface's requests
// and reports navigations and finished loads back to it. The engine view is
// made once the surface is on a window, and then tells the surface it is ready;
// off the window it goes, and the surface hears that too.
Item {
    id: body
    property WebSurface surface: null
    anchors.fill: parent

    Loader {
        anchors.fill: parent
        active: body.surface !== null && body.surface.engineAvailable && body.Window.window !== null
        sourceComponent: WebEngineView {
            id: view
            // Ids outside a component are out of qmllint's sight: the body, the loader's
            // parent, is taken once the view is made and kept while the view lives.
            property WebEngineBody host: null
            backgroundColor: "black"
            profile: WebEngineProfile { offTheRecord: true }
            // Links of other schemes (mail, phone) never go straight to the system.
            settings.unknownUrlSchemePolicy: WebEngineSettings.DisallowUnknownUrlSchemes

            onNavigationRequested: function(request) {
                if (!view.host.surface.allowNavigation(request.url,
                        request.navigationType === WebEngineNavigationRequest.TypedNavigation, request.isMainFrame))
                    request.reject()
            }
            onLoadingChanged: function(info) {
                if (info.status === WebEngineView.LoadSucceededStatus)
                    view.host.surface.reportLoad(true, info.url)
                else if (info.status === WebEngineView.LoadFailedStatus)
                    view.host.surface.reportLoad(false, info.url)
            }
            // A player going full screen fills this view; the window keeps its state.
            onFullScreenRequested: function(request) { request.accept() }

            Connections {
                target: view.host ? view.host.surface : null
                function onLoadUrlRequested(url) { view.url = url }
                function onLoadHtmlRequested(html, baseUrl) { view.loadHtml(html, baseUrl) }
                function onRunJavaScriptRequested(script, id) {
                    const host = view.host
                    view.runJavaScript(script, function(result) { if (host.surface) host.surface.reportScriptResult(id, result) })
                }
            }
            Component.onCompleted: {
                host = parent.parent as WebEngineBody
                host.surface.viewReady()
            }
            Component.onDestruction: if (view.host && view.host.surface) view.host.surface.viewGone()
        }
    }
}
