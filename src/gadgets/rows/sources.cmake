# Cells of the list rows.
list(APPEND APP_SOURCES
    gadgets/rows/ListRowCells.h gadgets/rows/ListRowCells.cpp
)
