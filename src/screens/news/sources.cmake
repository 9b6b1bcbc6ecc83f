# The news list and the article page, and the sport-section page layout the media pages share.
list(APPEND APP_SOURCES
    screens/news/NewsDetailScreen.h screens/news/NewsDetailScreen.cpp
    screens/news/NewsHomeContentView.h screens/news/NewsHomeContentView.cpp
    screens/news/SportContentPage.h screens/news/SportContentPage.cpp
)
list(APPEND APP_QML_FILES
    screens/news/NewsDetailScreenView.qml
    screens/news/NewsHomeContentViewView.qml
)
