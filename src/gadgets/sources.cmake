# QML type registration includes the headers of QML types by file name.
list(APPEND APP_SOURCES
    gadgets/ViewsRotator.h gadgets/ViewsRotator.cpp
)
include_directories(${CMAKE_CURRENT_LIST_DIR})
