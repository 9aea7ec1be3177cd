# The town model's reading, shared by the renderer of the town's pictures
# (tools/town) and by the map, which reads the street centre lines from it.
add_library(talv_town_model STATIC TownModel.cpp TownModel.h ModelPoint.h)
target_link_libraries(talv_town_model PUBLIC talv_base Qt6::Core)

# What the map names under the mouse: the street at a map point, the texts of
# the map's tool tips, the map point under a point of the whole-map picture,
# and the control's tool tips and double clicks on streets.
target_sources(talv_map PRIVATE
  MapPointNames.cpp MapPointNames.h
  MapToolTip.cpp MapToolTip.h
  StreetAtPoint.cpp StreetAtPoint.h
  WholeMapPoint.cpp WholeMapPoint.h
)
target_link_libraries(talv_map PUBLIC talv_town_model)
