# Compiler settings shared by every target of ours.

if(CG_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# Warnings as errors apply to our own code only; call this on each target we define.
function(cg_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror)
endfunction()

# The engine and game modules are static libraries, or shared ones with CG_SHARED_LIBS: the
# sanitizer build links every module into each of its test programs, and as shared libraries
# they sit on disk once instead of once per program. Test support stays static: it carries
# GoogleTest, which must exist once per program.
if(CG_SHARED_LIBS)
  set(CG_LIBRARY_KIND SHARED)
else()
  set(CG_LIBRARY_KIND STATIC)
endif()

# A library of one engine or game module. Sources are listed by the caller;
# headers are included from the repository root ("engine/core/GameObject.h").
function(cg_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} ${CG_LIBRARY_KIND} ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  cg_warnings(${name})
endfunction()
