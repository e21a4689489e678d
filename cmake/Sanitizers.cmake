# LANESPLIT_SANITIZE builds everything instrumented: "address,undefined" or "thread" (make check).
set(LANESPLIT_SANITIZE "" CACHE STRING "Sanitizers to build with: address,undefined or thread; empty for none")

if(LANESPLIT_SANITIZE)
  if(NOT LANESPLIT_SANITIZE MATCHES "^(address,undefined|address|undefined|thread)$")
    message(FATAL_ERROR "LANESPLIT_SANITIZE must be address,undefined, address, undefined or thread")
  endif()
  set(sanitizers ${LANESPLIT_SANITIZE})
  if(sanitizers MATCHES "undefined")
    # Not part of GCC's "undefined": a float too large for the int it is converted to.
    string(APPEND sanitizers ",float-cast-overflow")
  endif()
  # Any finding fails the run instead of scrolling past.
  add_compile_options(-fsanitize=${sanitizers} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${sanitizers})
  # The instrumentation makes GCC 12 see uninitialised reads in std::function and <regex> that
  # cannot happen; the plain build keeps this warning an error.
  list(APPEND LANESPLIT_WARNINGS -Wno-maybe-uninitialized)
endif()

# LANESPLIT_FUZZ instruments everything for libFuzzer (clang only); cmake/Fuzz.cmake adds the targets.
option(LANESPLIT_FUZZ "Build the libFuzzer targets of fuzz/ (needs clang)" OFF)
if(LANESPLIT_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "LANESPLIT_FUZZ needs clang: configure with -DCMAKE_CXX_COMPILER=clang++")
  endif()
  # Clang 14 cannot emit its indirect-call check for coroutines built with fuzzer coverage
  # ("Cannot represent a difference across sections"), so that one check is left out.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=function -fno-sanitize-recover=all
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
