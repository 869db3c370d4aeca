# Compiler settings shared by every target of ours.

if(CG_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# Debug info stays complete (gdb and the sanitizers' backtraces read it as usual) but its sections
# are compressed, in objects, archives, libraries and programs alike: about a third of the disk.
add_compile_options(-gz)
add_link_options(-gz)

# Warnings as errors apply to our own code only; call this on each target we define.
function(cg_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror)
endfunction()

# How the engine and game modules are linked.
#
# - Default: each module is a static library, which the game and the benchmarks link, so the
#   benchmarks measure the code the game runs. Each module also has a shared twin,
#   `<module>_shared`, made from the same objects (they are compiled position-independent; without
#   semantic interposition the code is as the static build's), which the test programs link: a
#   test program then carries only its own objects, instead of a full copy of every module.
# - CG_SHARED_LIBS (the sanitizer build): every module is a shared library, and `<module>_shared`
#   is another name for it.
#
# A program links either the static modules or the shared twins, never both: two copies of a
# module would mean two copies of its static state. Test programs (cg_test, and the support
# libraries made with cg_test_support_library) are given the shared twins by name mapping.
if(CG_SHARED_LIBS)
  set(CG_LIBRARY_KIND SHARED)
else()
  set(CG_LIBRARY_KIND STATIC)
  # Thin archives: a module's archive lists its objects instead of holding a second copy of them.
  foreach(lang C CXX)
    set(CMAKE_${lang}_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
    set(CMAKE_${lang}_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <LINK_FLAGS> <OBJECTS>")
  endforeach()
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
  add_compile_options(-fno-semantic-interposition)
  file(WRITE ${CMAKE_BINARY_DIR}/cg_shared_twin.cpp "// The shared twin of a static module holds the module's archive only.\n")
endif()

# `out`: the list `items` with each of our modules replaced by its shared twin.
function(cg_shared_names out)
  set(result)
  foreach(item IN LISTS ARGN)
    if(TARGET ${item}_shared)
      list(APPEND result ${item}_shared)
    else()
      list(APPEND result ${item})
    endif()
  endforeach()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

# Makes `<name>_shared`, the shared twin of the module `name`, whose dependencies are `DEPS` (as
# the module lists them; ours are mapped to their twins, so they must be defined first). Call it
# once a module's library is defined; sources added to the module later are in the twin too.
function(cg_shared_twin name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  if(CG_SHARED_LIBS)
    add_library(${name}_shared ALIAS ${name})
    return()
  endif()
  cg_shared_names(deps ${ARG_DEPS})
  get_target_property(type ${name} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    add_library(${name}_shared INTERFACE)
    target_link_libraries(${name}_shared INTERFACE ${deps})
    return()
  endif()
  add_library(${name}_shared SHARED ${CMAKE_BINARY_DIR}/cg_shared_twin.cpp)
  target_include_directories(${name}_shared PUBLIC ${PROJECT_SOURCE_DIR})
  # The archive by file, not by target: the target would bring the static modules it links.
  target_link_libraries(${name}_shared
    PRIVATE -Wl,--whole-archive $<TARGET_FILE:${name}> -Wl,--no-whole-archive
    PUBLIC ${deps})
  add_dependencies(${name}_shared ${name})
endfunction()

# A library of one engine or game module. Sources are listed by the caller;
# headers are included from the repository root ("engine/core/GameObject.h").
function(cg_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} ${CG_LIBRARY_KIND} ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  cg_warnings(${name})
  cg_shared_twin(${name} DEPS ${ARG_DEPS})
endfunction()
