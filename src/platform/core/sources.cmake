# The plain code under the windows: Qt Core only, no widgets. Shared by the
# program's build and the fuzz targets' own build.
set(MORVALEN_PLATFORM_CORE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/conversions.h ${CMAKE_CURRENT_LIST_DIR}/conversions.cpp
  ${CMAKE_CURRENT_LIST_DIR}/datemask.h ${CMAKE_CURRENT_LIST_DIR}/datemask.cpp
  ${CMAKE_CURRENT_LIST_DIR}/errors.h
  ${CMAKE_CURRENT_LIST_DIR}/regionalsettings.h ${CMAKE_CURRENT_LIST_DIR}/regionalsettings.cpp
  ${CMAKE_CURRENT_LIST_DIR}/textfadecycle.h ${CMAKE_CURRENT_LIST_DIR}/textfadecycle.cpp)
