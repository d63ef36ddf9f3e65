# How every target is compiled and linked.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# Records are filled with designated initialisers that leave most fields at their defaults.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers)
# GCC 12 reports overlaps and uninitialised reads inside std::string and std::optional that are not there.
add_compile_options($<$<CXX_COMPILER_ID:GNU>:-Wno-restrict> $<$<CXX_COMPILER_ID:GNU>:-Wno-maybe-uninitialized>)
if(VERDAN_WARNINGS_AS_ERRORS)
  add_compile_options(-Werror)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER
      env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_PCH_EXTSUM=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

# ccache reads this checksum of a target's precompiled headers in place of the precompiled file, which is large
# and never the same twice. Whatever uses those headers must depend on <target>_checksum.
function(add_precompiled_checksum target)
  set(header ${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/${target}.dir/cmake_pch.hxx)
  add_custom_command(OUTPUT ${header}.gch.sum DEPFILE ${header}.sum.d
    COMMAND ${CMAKE_CXX_COMPILER} -std=c++20 -I${PROJECT_SOURCE_DIR}/src -w -E -P -dD -x c++ ${header}
            -MD -MF ${header}.sum.d -MT ${header}.gch.sum | md5sum > ${header}.gch.sum)
  add_custom_target(${target}_checksum DEPENDS ${header}.gch.sum)
endfunction()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()
add_link_options(-Wl,--as-needed)
