# Media widgets: the media card and the news article view.
list(APPEND APP_SOURCES
    gadgets/media/MediaComponentGadget.h gadgets/media/MediaComponentGadget.cpp
)
