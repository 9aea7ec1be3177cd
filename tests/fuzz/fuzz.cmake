# libFuzzer targets for the loaders of files the user can damage (the marker
# sheet, the photos, the map) and of the embedded tables. Built only by clang in
# the build `make fuzz` configures. The libraries that hold the loaders are
# instrumented for coverage and the sanitizers; the tools that make the embedded
# data at build time are left plain, so that they run at full speed.
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "TALV_FUZZ needs clang (libFuzzer): configure with CC=clang CXX=clang++")
endif()
set(TALV_FUZZ_SANITIZERS -fsanitize=address,undefined -fno-sanitize-recover=undefined)
foreach(library talv_map talv_reference)
  target_compile_options(${library} PRIVATE -fsanitize=fuzzer-no-link ${TALV_FUZZ_SANITIZERS})
endforeach()
set(TALV_FUZZ_TARGETS
  sheet_bmp jpeg map_bmp
  street_labels street_catalogue markers landmarks
  postal_outline enterprise_outline
  houses address_reader typed_query search_words)
foreach(target ${TALV_FUZZ_TARGETS})
  add_executable(fuzz_${target} ${CMAKE_CURRENT_LIST_DIR}/fuzz_${target}.cpp)
  target_compile_options(fuzz_${target} PRIVATE -fsanitize=fuzzer ${TALV_FUZZ_SANITIZERS})
  target_link_options(fuzz_${target} PRIVATE -fsanitize=fuzzer ${TALV_FUZZ_SANITIZERS})
endforeach()
foreach(target sheet_bmp jpeg map_bmp street_labels street_catalogue markers landmarks)
  target_link_libraries(fuzz_${target} PRIVATE talv_map)
endforeach()
foreach(target postal_outline enterprise_outline)
  target_link_libraries(fuzz_${target} PRIVATE talv_reference)
endforeach()
# The houses table, the address reader and the landmark table live in the base
# layer, which the tools share and which stays plain: their sources, and the
# table reader's, are compiled into their targets, instrumented. The reader
# looks the streets up in the catalogue embedded with the town's data.
foreach(target houses address_reader)
  target_sources(fuzz_${target} PRIVATE
    ${CMAKE_SOURCE_DIR}/base/HouseTable.cpp ${CMAKE_SOURCE_DIR}/base/TsvTable.cpp)
  target_link_libraries(fuzz_${target} PRIVATE talv_base)
endforeach()
target_sources(fuzz_address_reader PRIVATE
  ${CMAKE_SOURCE_DIR}/base/AddressReader.cpp ${CMAKE_SOURCE_DIR}/base/AddressWords.cpp
  ${CMAKE_SOURCE_DIR}/base/StreetCatalogue.cpp)
target_link_libraries(fuzz_address_reader PRIVATE talv_town_data)
target_sources(fuzz_landmarks PRIVATE
  ${CMAKE_SOURCE_DIR}/base/LandmarkTable.cpp ${CMAKE_SOURCE_DIR}/base/TsvTable.cpp)
# The search's reading of a typed text, its words' table and its index of
# names, instrumented the same way.
foreach(target typed_query search_words)
  target_sources(fuzz_${target} PRIVATE
    ${CMAKE_SOURCE_DIR}/base/SearchWords.cpp ${CMAKE_SOURCE_DIR}/base/TsvTable.cpp)
  target_link_libraries(fuzz_${target} PRIVATE talv_base)
endforeach()
target_sources(fuzz_typed_query PRIVATE
  ${CMAKE_SOURCE_DIR}/base/TypedQuery.cpp ${CMAKE_SOURCE_DIR}/base/AddressWords.cpp
  ${CMAKE_SOURCE_DIR}/base/WordIndex.cpp ${CMAKE_SOURCE_DIR}/base/WordTrie.cpp)
