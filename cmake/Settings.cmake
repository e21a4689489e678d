# Build-time settings that must not live as literals in the code.
# Each is a cache variable, so a build can override it with -D.

# Cipher of the save store. Changing any of these after data was stored makes that data unreadable
# (it then loads as defaults), so a shipped build keeps them fixed.
set(LANESPLIT_CIPHER_KEY "TrvKeqOpl" CACHE STRING "Primary cipher key of the save store (9 ASCII letters)")
set(LANESPLIT_CIPHER_CONTROL_KEY "mWzaHuQsd" CACHE STRING "Control cipher key of the save store (9 ASCII letters)")
set(LANESPLIT_CIPHER_ALPHABET "Qw3rTy_uIoP1aSdFgH.jKlZx5cVbNm-7eE0RtYUi2OpAs4DfGhJ8kLzX9CvBnM6Wq"
    CACHE STRING "Cipher alphabet of the save store (65 distinct letters, digits or - _ .)")

foreach(key_var LANESPLIT_CIPHER_KEY LANESPLIT_CIPHER_CONTROL_KEY)
  if(NOT ${key_var} MATCHES "^[A-Za-z][A-Za-z][A-Za-z][A-Za-z][A-Za-z][A-Za-z][A-Za-z][A-Za-z][A-Za-z]$")
    message(FATAL_ERROR "${key_var} must be exactly 9 ASCII letters")
  endif()
endforeach()
if(LANESPLIT_CIPHER_KEY STREQUAL LANESPLIT_CIPHER_CONTROL_KEY)
  message(FATAL_ERROR "LANESPLIT_CIPHER_KEY and LANESPLIT_CIPHER_CONTROL_KEY must differ")
endif()
string(LENGTH "${LANESPLIT_CIPHER_ALPHABET}" alphabet_length)
if(NOT alphabet_length EQUAL 65 OR NOT LANESPLIT_CIPHER_ALPHABET MATCHES "^[A-Za-z0-9_.-]+$")
  message(FATAL_ERROR "LANESPLIT_CIPHER_ALPHABET must be 65 letters, digits or - _ .")
endif()
foreach(i RANGE 64)
  string(SUBSTRING "${LANESPLIT_CIPHER_ALPHABET}" ${i} 1 letter)
  string(REPLACE "${letter}" "" without_letter "${LANESPLIT_CIPHER_ALPHABET}")
  string(LENGTH "${without_letter}" without_length)
  if(NOT without_length EQUAL 64)
    message(FATAL_ERROR "LANESPLIT_CIPHER_ALPHABET repeats '${letter}'")
  endif()
endforeach()

configure_file(${CMAKE_SOURCE_DIR}/cmake/BuildSettings.h.in ${CMAKE_BINARY_DIR}/generated/BuildSettings.h @ONLY)
