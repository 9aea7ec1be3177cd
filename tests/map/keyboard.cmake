# The map's keys and what the map control says it shows.
talv_add_test(tst_map_keys SOURCES tst_map_keys.cpp LIBS talv_map)
