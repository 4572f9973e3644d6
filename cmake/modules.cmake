# Modules: one folder, one target.
#
# A folder such as library/core holds a CMakeLists.txt with one call:
#
#   mt_module(DEPENDS library_core host_clock  LIBS PkgConfig::SDL2)
#
# Its target is named after its path (library_core) and compiles every .cpp below the folder,
# found by glob, so adding a file edits no list. DEPENDS names other modules; LIBS names outside
# libraries. Includes are written from the repository's root ("library/core/ref.h").
#
# The modules of one layer are gathered into one static library per layer (host, library, game).
# Programs and tests link the layers in the order game, library, host, so a call against the
# direction of the layers fails to link; mt_module also refuses such a DEPENDS outright.

set(MT_LAYER_RANK_host 0)
set(MT_LAYER_RANK_library 1)
set(MT_LAYER_RANK_game 2)
set(MT_LAYER_RANK_tools 3)

# The standard headers that nearly every file includes, precompiled once for the modules: those
# without outside libraries compile with the same flags, so one copy serves them all, where a copy
# a module would take some 60 MB of every build folder each.
add_library(mt_precompiled OBJECT ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
target_link_libraries(mt_precompiled PRIVATE Threads::Threads)
target_precompile_headers(mt_precompiled PRIVATE ${MT_PRECOMPILED})

function(mt_module_name out dir)
  file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${dir})
  string(REPLACE "/" "_" name ${rel})
  set(${out} ${name} PARENT_SCOPE)
endfunction()

# The files of a module: those below its folder, less those of modules nested inside it
# (library/render/graphics is a module of its own even if library/render is one too).
function(mt_own_files out dir suffix)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${dir}/*.${suffix})
  file(GLOB_RECURSE nested CONFIGURE_DEPENDS ${dir}/*/CMakeLists.txt)
  foreach(list IN LISTS nested)
    get_filename_component(sub ${list} DIRECTORY)
    list(FILTER files EXCLUDE REGEX "^${sub}/")
  endforeach()
  set(${out} ${files} PARENT_SCOPE)
endfunction()

function(mt_module)
  cmake_parse_arguments(M "" "" "DEPENDS;LIBS" ${ARGN})
  mt_module_name(name ${CMAKE_CURRENT_SOURCE_DIR})
  string(REGEX MATCH "^[a-z]+" layer ${name})
  foreach(dep IN LISTS M_DEPENDS)
    string(REGEX MATCH "^[a-z]+" dep_layer ${dep})
    if(MT_LAYER_RANK_${dep_layer} GREATER MT_LAYER_RANK_${layer})
      message(FATAL_ERROR "${name} may not depend on ${dep}: ${layer} sits below ${dep_layer}")
    endif()
  endforeach()
  mt_own_files(sources ${CMAKE_CURRENT_SOURCE_DIR} cpp)
  mt_own_files(headers ${CMAKE_CURRENT_SOURCE_DIR} h)
  if(sources)
    add_library(${name} OBJECT ${sources} ${headers})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${M_DEPENDS} Threads::Threads PRIVATE ${M_LIBS})
    # The fuzz targets steer by the coverage of the readers in the library and the game. The host
    # stands in for the engine and runs uncounted, so that its pixel loops and text shaping do
    # not slow every input (the sanitizers still check it).
    set(uncounted OFF)
    if(layer STREQUAL "host" AND CMAKE_CXX_FLAGS MATCHES "-fsanitize=fuzzer-no-link")
      set(uncounted ON)
      target_compile_options(${name} PRIVATE -fno-sanitize=fuzzer-no-link)
    endif()
    if(M_LIBS OR uncounted)
      # An outside library may bring flags of its own (SDL's -D_REENTRANT), which the shared
      # header was not made with.
      target_precompile_headers(${name} PRIVATE ${MT_PRECOMPILED})
    else()
      target_precompile_headers(${name} REUSE_FROM mt_precompiled)
    endif()
    set_property(GLOBAL APPEND PROPERTY MT_MODULES_${layer} ${name})
  else()
    # A folder of headers only.
    add_library(${name} INTERFACE ${headers})
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${M_DEPENDS} ${M_LIBS})
  endif()
endfunction()

# Adds every module folder of a layer.
function(mt_add_layer layer)
  file(GLOB_RECURSE lists CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${layer}/*/CMakeLists.txt)
  list(SORT lists)
  foreach(list IN LISTS lists)
    get_filename_component(dir ${list} DIRECTORY)
    add_subdirectory(${dir})
  endforeach()
endfunction()

# Gathers each layer's modules into one static library: host, library, game.
function(mt_finish_layers)
  set(below "")
  foreach(layer host library game)
    get_property(modules GLOBAL PROPERTY MT_MODULES_${layer})
    if(modules)
      add_library(${layer} STATIC ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
      target_link_libraries(${layer} PUBLIC ${modules} ${below})
    else()
      add_library(${layer} INTERFACE)
      target_link_libraries(${layer} INTERFACE ${below})
    endif()
    set(below ${layer})
  endforeach()
endfunction()

# A program: every .cpp of the folder, linked with the layers up to LAYER (all three unless it
# names host or library) and with LIBS; it lands in build/bin. A program that needs only the
# lower layers names them, so that a change to the game does not relink it.
function(mt_program name)
  cmake_parse_arguments(M "" "LAYER" "LIBS" ${ARGN})
  if(NOT M_LAYER)
    set(M_LAYER game)
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${M_LAYER} ${M_LIBS})
endfunction()
