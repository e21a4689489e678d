# Build-time settings that must not live as literals in the code.
# Each is a cache variable, so a build can override it with -D.
configure_file(${CMAKE_SOURCE_DIR}/cmake/BuildSettings.h.in ${CMAKE_BINARY_DIR}/generated/BuildSettings.h @ONLY)
