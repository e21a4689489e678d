# One libFuzzer executable per input of fuzz/FuzzInputs.h: fuzz_PrefFile, fuzz_Cipher, ...
# (`make fuzz SECONDS=N` builds and runs them; see scripts/fuzz.sh).
set(LANESPLIT_FUZZ_INPUTS PrefFile Cipher DataAsset Script CommandLine)
if(LANESPLIT_FUZZ)
  add_library(lanesplit_fuzz_inputs STATIC fuzz/FuzzInputs.cpp)
  target_link_libraries(lanesplit_fuzz_inputs PUBLIC lanesplit_app)
  foreach(input ${LANESPLIT_FUZZ_INPUTS})
    add_executable(fuzz_${input} fuzz/FuzzMain.cpp)
    target_compile_definitions(fuzz_${input} PRIVATE FUZZ_INPUT=${input})
    target_link_libraries(fuzz_${input} PRIVATE lanesplit_fuzz_inputs)
    target_link_options(fuzz_${input} PRIVATE -fsanitize=fuzzer)
  endforeach()
endif()
