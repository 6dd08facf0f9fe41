# Read by ctest before the tests of a sanitized build, with LEAK_PROBE set to a sanitized program that does nothing.
#
# The leak checker stops every other thread of a process at its exit, as a debugger does, so it cannot run in a process
# that is traced (strace, gdb) or emulated. There each sanitized program would fail at its end, also one that only lists
# its tests. So the probe finds out once, and where the checker cannot run the tests run without it, as one line says.
execute_process(COMMAND ${LEAK_PROBE} RESULT_VARIABLE failed OUTPUT_QUIET ERROR_VARIABLE said)
if(failed AND said MATCHES "LeakSanitizer has encountered a fatal error")
  if(DEFINED ENV{ASAN_OPTIONS} AND NOT "$ENV{ASAN_OPTIONS}" STREQUAL "")
    set(ENV{ASAN_OPTIONS} "$ENV{ASAN_OPTIONS}:detect_leaks=0")
  else()
    set(ENV{ASAN_OPTIONS} "detect_leaks=0")
  endif()
  message("The leak checker cannot run here, under a tracer or an emulator: the sanitized tests run without it.")
endif()
