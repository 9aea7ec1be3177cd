# The map from the keyboard and for a screen reader: the keys of the map
# control and what the control says it shows.
target_sources(talv_map PRIVATE
  MapKeys.cpp MapKeys.h
  MapDescription.cpp MapDescription.h
  MapViewKeys.cpp
)
