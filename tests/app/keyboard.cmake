# The program from the keyboard and with a screen reader: the names a screen
# reader reads, the keys of every window, and the main path done with keys alone.
# They start the program as the user does, on a phone directory of their own.
foreach(name tst_accessibility tst_keyboard)
  talv_add_test(${name} SOURCES ${name}.cpp ../support/ModalDriver.h ${CMAKE_SOURCE_DIR}/tests/directory/NavigatorFixture.h
    LIBS talv_app SQLite::SQLite3)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests/directory)
  target_compile_definitions(${name} PRIVATE TALV_APPDATA_DIR="${TALV_APPDATA_DIR}")
  add_dependencies(${name} appdata)
endforeach()
