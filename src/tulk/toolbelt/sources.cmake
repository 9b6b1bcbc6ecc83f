list(APPEND APP_SOURCES
    tulk/toolbelt/ToolbeltConstants.h
    tulk/toolbelt/Toolbelt.h tulk/toolbelt/Toolbelt.cpp
)
