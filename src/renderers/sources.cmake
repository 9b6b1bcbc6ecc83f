# List item renderers and their models.
list(APPEND APP_SOURCES
    renderers/ExtendedListModel.h renderers/ExtendedListModel.cpp
    renderers/ExtendedListRenderer.h renderers/ExtendedListRenderer.cpp
    renderers/RowText.h renderers/RowText.cpp
)
list(APPEND APP_QML_FILES
    renderers/ExtendedList.qml
    renderers/ExtendedListRendererView.qml
)
