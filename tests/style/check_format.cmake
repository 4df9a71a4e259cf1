# cmake -DCLANG_FORMAT=... -DGIT=... -DSOURCE_DIR=... -P check_format.cmake
# Fails, naming the files, when clang-format would change a tracked C++ file of SOURCE_DIR.
execute_process(COMMAND ${CLANG_FORMAT} --version OUTPUT_VARIABLE version COMMAND_ERROR_IS_FATAL ANY)
if(NOT version MATCHES "version 14\\.")
  message(FATAL_ERROR "The style is that of clang-format 14, which formats otherwise than ${version}")
endif()

execute_process(COMMAND ${GIT} ls-files -- "*.cpp" "*.h" WORKING_DIRECTORY ${SOURCE_DIR}
                OUTPUT_VARIABLE files RESULT_VARIABLE listed)
if(NOT listed EQUAL 0 OR files STREQUAL "")
  message(FATAL_ERROR "git lists no C++ files in ${SOURCE_DIR}: the check needs the git checkout")
endif()
string(STRIP "${files}" files)
string(REPLACE "\n" ";" files "${files}")

execute_process(COMMAND ${CLANG_FORMAT} --dry-run --Werror ${files} WORKING_DIRECTORY ${SOURCE_DIR}
                RESULT_VARIABLE result ERROR_VARIABLE report)
if(NOT result EQUAL 0)
  string(REGEX MATCHALL "[^\n]+:[0-9]+:[0-9]+: error: code should be clang-formatted" places "${report}")
  set(unformatted "")
  foreach(place IN LISTS places)
    string(REGEX REPLACE ":[0-9]+:[0-9]+: error: .*" "" file "${place}")
    list(APPEND unformatted "${file}")
  endforeach()
  list(REMOVE_DUPLICATES unformatted)
  list(JOIN unformatted "\n  " named)
  message(FATAL_ERROR "Not formatted as .clang-format says:\n  ${named}\n"
                      "Format a file with: clang-format-14 -i FILE")
endif()
