# The names under the mouse. The street lookup is checked against the corridors
# the town's renderer paints, with the renderer's own canvas.
talv_add_test(tst_street_at_point
  SOURCES tst_street_at_point.cpp ${CMAKE_SOURCE_DIR}/tools/town/IndexedCanvas.cpp
  LIBS talv_map)
target_include_directories(tst_street_at_point PRIVATE ${CMAKE_SOURCE_DIR}/tools/town)
target_compile_definitions(tst_street_at_point PRIVATE TALV_DATA_DIR="${CMAKE_SOURCE_DIR}/data")
talv_add_test(tst_map_tool_tip SOURCES tst_map_tool_tip.cpp LIBS talv_map)
