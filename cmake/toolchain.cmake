# Compiler, linker and cache settings shared by every target.

find_program(MT_CCACHE ccache)
if(MT_CCACHE)
  # Precompiled headers need these two: the cache cannot see the macros a precompiled header
  # brings, nor whether it reads the clock. The cache keeps its check of headers written while a
  # compile runs (a checkout or a rebase during a build): without it, a result compiled from the
  # old text is kept under the new text's key, and every later build of that text, in any
  # checkout sharing the cache, gets the stale object or precompiled header.
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env "CCACHE_SLOPPINESS=pch_defines,time_macros"
                                  ${MT_CCACHE})
  set(CMAKE_C_COMPILER_LAUNCHER ${CMAKE_CXX_COMPILER_LAUNCHER})
endif()

find_program(MT_MOLD mold)
if(MT_MOLD)
  add_link_options(-fuse-ld=mold)
endif()

# Symbols as line tables: enough for backtraces, profilers and debuggers to name every frame, at a
# third of the size of full debug information.
set(CMAKE_CXX_FLAGS_RELWITHDEBINFO "-O2 -g1 -DNDEBUG")
set(CMAKE_C_FLAGS_RELWITHDEBINFO "-O2 -g1 -DNDEBUG")
# The sanitizer build too: its reports name file and line, and full debug information would make
# its test programs several times larger on disk and slower to link.
set(CMAKE_CXX_FLAGS_DEBUG "-g1")
set(CMAKE_C_FLAGS_DEBUG "-g1")

# Integer overflow wraps and floating point is evaluated as written: the game's numbers must come
# out the same on every machine.
add_compile_options(-fwrapv -ffp-contract=off -Wall -Wextra -Wshadow)

# CI fails on any warning. A local build only shows them, so that the new warnings of a newer
# compiler do not stop work; ./test passes the MT_WERROR environment variable on.
option(MT_WERROR "Treat compiler warnings as errors" OFF)
if(MT_WERROR)
  add_compile_options(-Werror)
endif()

if(MT_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  # Each test program links the whole library, and the undefined-behaviour checks leave a record
  # with pointers at every checked site: as a position-independent program each pointer is also a
  # relocation for the loader, which doubled every test program's size. Fixed addresses need none.
  add_link_options(-fsanitize=address,undefined -no-pie)
endif()

if(MT_SHARED_LAYERS)
  # A program keeps its link to a shared layer that changed: only the layer is linked again.
  set(CMAKE_LINK_DEPENDS_NO_SHARED ON)
endif()

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

# The standard headers that nearly every file includes; each module precompiles them. The list
# is of those that the library's and the game's common headers bring in (maths, maps, optionals,
# threads and paths among them): parsed once here, they no longer cost each screen's compile about
# a third of its time.
set(MT_PRECOMPILED
    <algorithm> <array> <atomic> <cmath> <cstdint> <cstring> <filesystem> <functional> <limits>
    <map> <memory> <mutex> <optional> <span> <stdexcept> <string> <string_view> <thread>
    <utility> <vector>)

# The library's and the game's headers that nearly every screen reads, precompiled on top of the
# standard ones for the screen modules (see cmake/modules.cmake): the sub-screen class's bases,
# the game object and what it brings (the game's tables, settings and save records), the object
# lists, the drawing, the keys and the sprite sheets. They change seldom; the sub-screen class
# itself, which changes most days, stays out.
if(MT_SANITIZE)
  set(screen_precompiled_default OFF)
else()
  set(screen_precompiled_default ON)
endif()
option(MT_SCREEN_PRECOMPILED "Precompile the headers that nearly every screen reads"
       ${screen_precompiled_default})
set(MT_SCREEN_PRECOMPILED_HEADERS
    <game/form/my_form_base.h> <game/form/sub_form_screens.h> <game/ids/screen_types.h>
    <game/state/sub_screen.h> <game/state/app_data.h> <library/core/java/util/vector.h>
    <library/core/scope_guard.h> <library/input/canvas.h> <library/input/keys.h>
    <library/io/resource_manager.h> <library/media/seb.h> <library/render/graphics/graphics.h>)
