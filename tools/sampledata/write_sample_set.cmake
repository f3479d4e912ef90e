# cmake -DPROGRAM=<sampledata> -DSET=<folder> -P write_sample_set.cmake
# Writes the sample data set into SET with PROGRAM, unless SET already holds
# what this PROGRAM writes: its stamp SET.written is newer than the program.
# The stamp is made last, so a set cut short by an interruption is written
# again.
set(stamp "${SET}.written")
if(EXISTS "${stamp}" AND EXISTS "${PROGRAM}" AND "${stamp}" IS_NEWER_THAN "${PROGRAM}")
  message(STATUS "The sample data set in ${SET} is up to date")
  return()
endif()
file(REMOVE "${stamp}")
file(REMOVE_RECURSE "${SET}")
execute_process(COMMAND "${PROGRAM}" "${SET}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} ended with ${result}")
endif()
file(TOUCH "${stamp}")
