# A package build takes Debian's compiler and linker flags: the hardening (stack protector,
# fortified functions, read-only relocations bound at start) and the reproducible file names.
# Every hardening feature is asked for unless the packager chose through DEB_BUILD_MAINT_OPTIONS.

find_program(DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)
if(DEFINED ENV{DEB_BUILD_MAINT_OPTIONS})
  set(maint_options "$ENV{DEB_BUILD_MAINT_OPTIONS}")
else()
  set(maint_options "hardening=+all")
endif()

function(debian_build_flags name result)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env "DEB_BUILD_MAINT_OPTIONS=${maint_options}" ${DPKG_BUILDFLAGS} --get ${name}
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  separate_arguments(flags UNIX_COMMAND "${flags}")
  set(${result} ${flags} PARENT_SCOPE)
endfunction()

debian_build_flags(CPPFLAGS preprocessor_flags)
debian_build_flags(CXXFLAGS compiler_flags)
debian_build_flags(LDFLAGS linker_flags)
add_compile_options(${preprocessor_flags} ${compiler_flags})
add_link_options(${linker_flags})
# Debian's flags map the source folder to "."; the build folder is mapped too (the last map that
# fits wins), so that the programs and their build ids hold no path of the machine that built them.
add_compile_options(-ffile-prefix-map=${CMAKE_BINARY_DIR}=.)
# ccache hands the compiler the sources under its base folder (CCACHE_BASEDIR) by relative paths,
# which no map fits; a package build asks it for absolute ones.
if(CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache")
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env CCACHE_BASEDIR= ${CMAKE_CXX_COMPILER_LAUNCHER})
endif()
