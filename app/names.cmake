# The names under the mouse in the main window: the map's tool tips, a double
# click on a street that lists its people, a double click on a grid row.
target_sources(talv_app PRIVATE TForm1MapNames.cpp)
