# The spinner selector and the sport level selector built on it.
list(APPEND APP_SOURCES
    gadgets/selectors/CustomSpinnerList.h gadgets/selectors/CustomSpinnerList.cpp
    gadgets/selectors/SpinnerGadget.h gadgets/selectors/SpinnerGadget.cpp
    gadgets/selectors/SpinnerGadgetItemRenderer.h gadgets/selectors/SpinnerGadgetItemRenderer.cpp
    gadgets/selectors/SportsLevelsGadget.h gadgets/selectors/SportsLevelsGadget.cpp
)
list(APPEND APP_QML_FILES
    gadgets/selectors/CustomSpinnerListView.qml
    gadgets/selectors/SpinnerListTouchArea.qml
    gadgets/selectors/SpinnerListView.qml
)
