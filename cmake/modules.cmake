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
# The modules of one layer are gathered into one library per layer (host, library, game): shared
# libraries in the development build, static ones in the others (see mt_finish_layers). Programs
# and tests link the layers in the order game, library, host, and a shared layer must resolve each
# of its symbols in itself or below, so a call against the direction of the layers fails to link;
# mt_module also refuses such a DEPENDS outright.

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
# A precompiled header is built after its old copy is deleted (cmake/fresh_precompiled.sh): with
# the old copy beside the header list, the compiler cache keys the build by that copy alone and
# not by the headers it holds, and a checkout whose headers had changed otherwise got a header
# built from another text, so that every screen failed with a class defined twice.
function(mt_build_precompiled_fresh target)
  get_target_property(launcher ${target} CXX_COMPILER_LAUNCHER)
  if(launcher)
    set_target_properties(
      ${target} PROPERTIES CXX_COMPILER_LAUNCHER
                           "sh;${PROJECT_SOURCE_DIR}/cmake/fresh_precompiled.sh;${launcher}")
  endif()
endfunction()
mt_build_precompiled_fresh(mt_precompiled)
# The modules of shared layers are position-independent code, and each layer calls its own
# functions directly, as a program would, since nothing replaces them from outside; the programs
# and the tests keep the compiler's defaults.
if(MT_SHARED_LAYERS)
  set_target_properties(mt_precompiled PROPERTIES POSITION_INDEPENDENT_CODE ON)
  target_compile_options(mt_precompiled PRIVATE -fno-semantic-interposition)
endif()

# The screens' precompiled header: the standard headers, and the library's and the game's headers
# that nearly every screen reads (the sub-screen class's bases, the game object, the drawing and
# the keys), so that a screen's compile parses only its own headers and the sub-screen class's
# own part. It serves the screen modules: game_form and every module that reaches it through its
# DEPENDS. A change to one of these headers builds the header again and every screen module.
# The sanitizer build goes without it: there each file compiles with only the headers that it
# includes itself, so that a missing include, or one that reaches up the rank order and is hidden
# here by the precompiled header, fails in CI; so do the warnings of these headers, which the
# compiler keeps quiet inside a precompiled header.
if(MT_SCREEN_PRECOMPILED)
  add_library(mt_screen_precompiled OBJECT ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
  target_include_directories(mt_screen_precompiled PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(mt_screen_precompiled PRIVATE Threads::Threads)
  target_precompile_headers(mt_screen_precompiled PRIVATE ${MT_PRECOMPILED}
                            ${MT_SCREEN_PRECOMPILED_HEADERS})
  mt_build_precompiled_fresh(mt_screen_precompiled)
  get_target_property(pic mt_precompiled POSITION_INDEPENDENT_CODE)
  get_target_property(options mt_precompiled COMPILE_OPTIONS)
  if(pic)
    set_target_properties(mt_screen_precompiled PROPERTIES POSITION_INDEPENDENT_CODE ${pic})
  endif()
  if(options)
    target_compile_options(mt_screen_precompiled PRIVATE ${options})
  endif()
endif()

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
    if(MT_SHARED_LAYERS)
      set_target_properties(${name} PROPERTIES POSITION_INDEPENDENT_CODE ON)
      target_compile_options(${name} PRIVATE -fno-semantic-interposition)
    endif()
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
    elseif(layer STREQUAL "game" AND MT_SCREEN_PRECOMPILED)
      # Chosen once the whole layer is known (mt_choose_precompiled).
      set_property(GLOBAL APPEND PROPERTY MT_PRECOMPILE_LATER ${name})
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
  set_property(GLOBAL PROPERTY MT_DEPENDS_${name} ${M_DEPENDS})
endfunction()

# Whether module name is game_form or reaches it through its DEPENDS: one of the screen modules.
function(mt_is_screen_module out name)
  set(seen "")
  set(todo ${name})
  while(todo)
    list(POP_FRONT todo module)
    if(module STREQUAL "game_form")
      set(${out} ON PARENT_SCOPE)
      return()
    endif()
    if(NOT module IN_LIST seen)
      list(APPEND seen ${module})
      get_property(depends GLOBAL PROPERTY MT_DEPENDS_${module})
      list(APPEND todo ${depends})
    endif()
  endwhile()
  set(${out} OFF PARENT_SCOPE)
endfunction()

# Gives each module whose choice waited for its layer the screens' precompiled header or the
# standard one.
function(mt_choose_precompiled)
  get_property(modules GLOBAL PROPERTY MT_PRECOMPILE_LATER)
  foreach(module IN LISTS modules)
    mt_is_screen_module(screen ${module})
    if(screen)
      target_precompile_headers(${module} REUSE_FROM mt_screen_precompiled)
    else()
      target_precompile_headers(${module} REUSE_FROM mt_precompiled)
    endif()
  endforeach()
  set_property(GLOBAL PROPERTY MT_PRECOMPILE_LATER "")
endfunction()

# Adds every module folder of a layer.
function(mt_add_layer layer)
  file(GLOB_RECURSE lists CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${layer}/*/CMakeLists.txt)
  list(SORT lists)
  foreach(list IN LISTS lists)
    get_filename_component(dir ${list} DIRECTORY)
    add_subdirectory(${dir})
  endforeach()
  mt_choose_precompiled()
endfunction()

# Gathers each layer's modules into one library per layer: host, library, game. With
# MT_SHARED_LAYERS (the development build) they are shared libraries, so that a change to one
# file relinks its layer and no program: the programs keep their links to the layers
# (CMAKE_LINK_DEPENDS_NO_SHARED) and load the new code when they next start. Otherwise they are
# static libraries, as the sanitizer and fuzzing builds take them. Either way each layer also has
# a static form, <layer>_archive, for a program that must carry the code it runs (the packer, whose
# bytes decide whether the content is packed again).
function(mt_finish_layers)
  include(GNUInstallDirs)
  set(below "")
  set(below_archive "")
  foreach(layer host library game)
    get_property(modules GLOBAL PROPERTY MT_MODULES_${layer})
    if(modules)
      if(MT_SHARED_LAYERS)
        add_library(${layer} SHARED ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
        target_link_libraries(${layer} PUBLIC ${modules} ${below})
        # Every symbol of a layer resolves in it or below it, so a call against the direction of the
        # layers still fails to link.
        target_link_options(${layer} PRIVATE -Wl,-z,defs)
        # A call from one of the layer's files to a function of another is bound to it when the
        # layer is linked, as in a program, rather than going through the layer's procedure table
        # and a jump that the loader fills in: the late game's tick with 800 crew makes some ten
        # thousand such calls. Only functions are bound so: data, such as a class's statics and a
        # function's statics, stays one object shared by the layers and the programs.
        target_link_options(${layer} PRIVATE -Wl,-Bsymbolic-functions)
        set_target_properties(${layer} PROPERTIES INSTALL_RPATH "$ORIGIN")
        install(TARGETS ${layer} LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})
        add_library(${layer}_archive STATIC EXCLUDE_FROM_ALL ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
        target_link_libraries(${layer}_archive PUBLIC ${modules} ${below_archive})
      else()
        add_library(${layer} STATIC ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
        target_link_libraries(${layer} PUBLIC ${modules} ${below})
        add_library(${layer}_archive ALIAS ${layer})
      endif()
    else()
      add_library(${layer} INTERFACE)
      target_link_libraries(${layer} INTERFACE ${below})
      add_library(${layer}_archive INTERFACE)
      target_link_libraries(${layer}_archive INTERFACE ${below_archive})
    endif()
    set(below ${layer})
    set(below_archive ${layer}_archive)
  endforeach()
endfunction()

# A program: every .cpp of the folder, linked with the layers up to LAYER (all three unless it
# names host or library) and with LIBS; it lands in build/bin. A program that needs only the
# lower layers names them, so that a change to the game does not relink it; one that names ARCHIVE
# links the static form of the layers, so that it carries the code it runs.
function(mt_program name)
  cmake_parse_arguments(M "ARCHIVE" "LAYER" "LIBS" ${ARGN})
  if(NOT M_LAYER)
    set(M_LAYER game)
  endif()
  if(M_ARCHIVE)
    set(M_LAYER ${M_LAYER}_archive)
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${M_LAYER} ${M_LIBS})
endfunction()
