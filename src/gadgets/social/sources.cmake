# The row of social-network buttons of the information pages and the Social tab.
list(APPEND APP_SOURCES
    gadgets/social/SocialButtonRow.h gadgets/social/SocialButtonRow.cpp
)
