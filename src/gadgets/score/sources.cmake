# The result box of the game pages and its team blocks.
list(APPEND APP_SOURCES
    gadgets/score/IconWithTextGadget.h gadgets/score/IconWithTextGadget.cpp
    gadgets/score/ScheduleResultBox.h gadgets/score/ScheduleResultBox.cpp
    gadgets/score/ShownSize.h
)
