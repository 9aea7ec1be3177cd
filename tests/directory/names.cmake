# The names under the mouse in the running program: the map's tool tips, a
# double click on a street that lists its people, a double click on a grid row.
talv_add_test(tst_map_names_window SOURCES tst_map_names_window.cpp DirectoryFixture.h NavigatorFixture.h
  LIBS talv_app SQLite::SQLite3)
target_include_directories(tst_map_names_window PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_compile_definitions(tst_map_names_window PRIVATE TALV_APPDATA_DIR="${TALV_APPDATA_DIR}")
add_dependencies(tst_map_names_window appdata)
