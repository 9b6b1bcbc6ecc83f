list(APPEND APP_SOURCES
    gadgets/layout/BroltButtonLayoutGroup.h gadgets/layout/BroltButtonLayoutGroup.cpp
    gadgets/layout/BroltCropAndBlurHeader.h gadgets/layout/BroltCropAndBlurHeader.cpp
    gadgets/layout/DateBox.h gadgets/layout/DateBox.cpp
    gadgets/layout/BuiltOnDisplay.h gadgets/layout/BuiltOnDisplay.cpp
    gadgets/layout/LayoutPlacement.h
)
