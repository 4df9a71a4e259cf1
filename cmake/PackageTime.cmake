# Read by cpack before it packs (CPACK_PROJECT_CONFIG_FILE). Every file and member of the package
# takes its time from SOURCE_DATE_EPOCH, so two builds of one commit make the same bytes; unset,
# it is the last commit's time, or the release day's where the sources are not a git checkout.
if("$ENV{SOURCE_DATE_EPOCH}" STREQUAL "")
  set(epoch "")
  if(CPACK_FORMULA_GIT)
    execute_process(COMMAND ${CPACK_FORMULA_GIT} -C ${CPACK_FORMULA_SOURCE_DIR} log -1 --format=%ct
                    OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  endif()
  if(NOT epoch MATCHES "^[0-9]+$")
    set(epoch ${CPACK_FORMULA_RELEASE_EPOCH})
  endif()
  set(ENV{SOURCE_DATE_EPOCH} ${epoch})
endif()
