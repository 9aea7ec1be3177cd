# Tests of damaged application files and of a read-only application folder.
# File permissions bind only for a user other than root.
foreach(test tst_damaged_files tst_readonly_folder)
  talv_add_test_program(${test} SOURCES ${test}.cpp DamagedFolder.h ../support/ModalDriver.h AppFolderFixture.h
    LIBS talv_app)
  target_compile_definitions(${test} PRIVATE TALV_APPDATA_DIR="${TALV_APPDATA_DIR}")
  add_dependencies(${test} appdata)
  talv_add_unprivileged_test(${test})
endforeach()
