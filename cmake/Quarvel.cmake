# quarvel_library(<folder> [DEPS targets...])
# One static library per source folder, from every .cpp in it (not below it).
function(quarvel_library folder)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(quarvel_${folder} STATIC ${sources})
  target_include_directories(quarvel_${folder} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(quarvel_${folder} PUBLIC ${ARG_DEPS})
endfunction()

# quarvel_test(<name> [DEPS targets...] [LABELS label])
# One GoogleTest executable from every .cpp of the current folder.
function(quarvel_test name)
  cmake_parse_arguments(ARG "" "" "DEPS;LABELS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(test_${name} ${sources})
  target_link_libraries(test_${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  # support/build_paths.h is written into the build folder (tests/CMakeLists.txt).
  target_include_directories(test_${name} PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tests
                             ${CMAKE_BINARY_DIR}/tests/generated)
  # The tests may read the sample data set, which ctest has the generator
  # write before them (fixture SampleDataSet).
  add_dependencies(test_${name} sampledata)
  if("tsan" IN_LIST ARG_LABELS)
    add_dependencies(tsan_tests test_${name})
  endif()
  # Discovered tests take one label (a list does not survive discovery):
  # the one given, else the folder's name.
  set(label ${name})
  if(ARG_LABELS)
    list(GET ARG_LABELS 0 label)
  endif()
  # Under ThreadSanitizer the first report ends the test with a failure, so a
  # race can never pass as a warning in a green run.
  set(environment "")
  if(QUARVEL_SANITIZE STREQUAL "thread")
    set(environment ENVIRONMENT
        "TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1:suppressions=${CMAKE_SOURCE_DIR}/tests/tsan.supp")
  endif()
  gtest_discover_tests(test_${name} DISCOVERY_TIMEOUT 60
    PROPERTIES LABELS ${label} FIXTURES_REQUIRED SampleDataSet ${environment})
endfunction()

# quarvel_fuzzer(<name> <source> [SAMPLE_SET] [DEPS targets...] [ARGS options...])
# A libFuzzer target, run by ctest for QUARVEL_FUZZ_SECONDS (label "fuzz")
# with its options; the inputs in seeds/<name>/ beside the source, when there
# are any, start its corpus. With SAMPLE_SET it reads the build's sample data
# set (QUARVEL_SAMPLE_SET), which ctest writes first.
set(QUARVEL_FUZZ_SECONDS 30 CACHE STRING "How long ctest runs each fuzz target")
function(quarvel_fuzzer name source)
  cmake_parse_arguments(ARG "SAMPLE_SET" "" "DEPS;ARGS" ${ARGN})
  add_executable(fuzz_${name} ${source})
  target_link_libraries(fuzz_${name} PRIVATE ${ARG_DEPS})
  target_include_directories(fuzz_${name} PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tests)
  target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
  set(corpus ${CMAKE_CURRENT_BINARY_DIR}/corpus_${name})
  file(MAKE_DIRECTORY ${corpus})
  set(seeds "")
  if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/seeds/${name})
    set(seeds ${CMAKE_CURRENT_SOURCE_DIR}/seeds/${name})
  endif()
  # A failing input is written beside the corpus: a target may work in a
  # folder of its own, removed when it ends.
  add_test(NAME fuzz_${name}
    COMMAND fuzz_${name} -max_total_time=${QUARVEL_FUZZ_SECONDS} -rss_limit_mb=2048
            -artifact_prefix=${CMAKE_CURRENT_BINARY_DIR}/fuzz_${name}- ${ARG_ARGS} ${corpus} ${seeds})
  set_tests_properties(fuzz_${name} PROPERTIES LABELS fuzz)
  if(ARG_SAMPLE_SET)
    target_compile_definitions(fuzz_${name} PRIVATE QUARVEL_SAMPLE_SET="${QUARVEL_SAMPLE_SET}")
    set_tests_properties(fuzz_${name} PROPERTIES FIXTURES_REQUIRED SampleDataSet)
  endif()
endfunction()
