import QtQuick
import QtWebEngine
import Athletics

// The desktop web view of a WebSurface: it carries out the surface's requests
// and reports navigations and finished loads back to it.
WebEngineView {
    id: view
    property WebSurface surface: null

    anchors.fill: parent
    backgroundColor: "black"
    profile: WebEngineProfile { offTheRecord: true }
    // Links of other schemes (mail, phone) come to the surface like any other, never straight to the system.
    settings.unknownUrlSchemePolicy: WebEngineSettings.DisallowUnknownUrlSchemes

    onNavigationRequested: function(request) {
        if (view.surface && !view.surface.allowNavigation(request.url,
                request.navigationType === WebEngineNavigationRequest.TypedNavigation, request.isMainFrame))
            request.reject()
    }
    onLoadingChanged: function(info) {
        if (!view.surface)
            return
        if (info.status === WebEngineView.LoadSucceededStatus)
            view.surface.reportLoad(true, info.url)
        else if (info.status === WebEngineView.LoadFailedStatus)
            view.surface.reportLoad(false, info.url)
    }
    // A player going full screen fills this view; the window keeps its state.
    onFullScreenRequested: function(request) { request.accept() }

    Connections {
        target: view.surface
        function onLoadUrlRequested(url) { view.url = url }
        function onLoadHtmlRequested(html, baseUrl) { view.loadHtml(html, baseUrl) }
        function onRunJavaScriptRequested(script, id) {
            view.runJavaScript(script, function(result) { if (view.surface) view.surface.reportScriptResult(id, result) })
        }
    }
}
