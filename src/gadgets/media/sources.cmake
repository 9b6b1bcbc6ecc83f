# Media widgets: the media card and the news article view.
list(APPEND APP_SOURCES
    gadgets/media/MediaComponentGadget.h gadgets/media/MediaComponentGadget.cpp
)
list(APPEND APP_SOURCES
    gadgets/media/RichTextNewsGadget.h gadgets/media/RichTextNewsGadget.cpp
    gadgets/media/WebSurface.h gadgets/media/WebSurface.cpp
    gadgets/media/WebviewLocChangePrevented.h gadgets/media/WebviewLocChangePrevented.cpp
)
list(APPEND APP_QML_FILES
    gadgets/media/WebEngineBody.qml
    gadgets/media/WebSurfaceView.qml
    gadgets/media/WebviewLocChangePreventedView.qml
)
# Long lists of media cards, made only for the rows in view.
list(APPEND APP_SOURCES
    gadgets/media/MediaCardList.h gadgets/media/MediaCardList.cpp
)
list(APPEND APP_QML_FILES
    gadgets/media/MediaCardListView.qml
)
