# Fails when a source of Kestrava differs from what clang-format 14 makes of it with the repository's
# .clang-format. Run by CTest as the test "format"; `clang-format-14 -i FILE` formats a file.
if(NOT CLANG_FORMAT)
  message(FATAL_ERROR "clang-format-14 is missing: scripts/install-deps --test installs it")
endif()
file(GLOB_RECURSE sources
  ${SOURCE_DIR}/src/*.cpp ${SOURCE_DIR}/src/*.h
  ${SOURCE_DIR}/tests/*.cpp ${SOURCE_DIR}/tests/*.h
  ${SOURCE_DIR}/bench/*.cpp ${SOURCE_DIR}/bench/*.h
  ${SOURCE_DIR}/tools/*.cpp ${SOURCE_DIR}/tools/*.h)
execute_process(COMMAND ${CLANG_FORMAT} --style=file --dry-run --Werror ${sources}
                WORKING_DIRECTORY ${SOURCE_DIR}
                RESULT_VARIABLE result ERROR_VARIABLE report OUTPUT_VARIABLE report)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "Files not formatted with .clang-format:\n${report}")
endif()
