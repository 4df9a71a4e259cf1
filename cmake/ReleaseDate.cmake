# The release date as the Debian changelog writes it (RFC 5322) and as seconds since 1970, the
# time stamp of a package built where git cannot tell the last commit's time.
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C date -u -d "${FORMULA_RELEASE_DATE}" "+%s|%a, %d %b %Y %T +0000"
    OUTPUT_VARIABLE release OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
string(REPLACE "|" ";" release "${release}")
list(GET release 0 FORMULA_RELEASE_EPOCH)
list(GET release 1 FORMULA_RELEASE_CHANGELOG_DATE)
