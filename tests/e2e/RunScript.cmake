# Runs one automation script in the headless game, in a fresh work folder:
#   cmake -DHALVANE=<game> -DSCRIPT=<file.script> -DWORK=<folder> -P RunScript.cmake
# The work folder holds the game's data folder (XDG_DATA_HOME) and the script's screenshots.
#
# Leading comment lines of the script may say what the run must show instead of passing:
#   # expect-fail-at-line: N        the script fails, and its message names line N
#   # expect-output: TEXT           the game's output contains TEXT
#   # expect-file: NAME             the run leaves NAME in the work folder (a screenshot)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/data)
set(ENV{XDG_DATA_HOME} ${WORK}/data)

file(STRINGS ${SCRIPT} header REGEX "^# expect-")
set(fail_line "")
set(outputs "")
set(files "")
foreach(line ${header})
  if(line MATCHES "^# expect-fail-at-line: *([0-9]+)")
    set(fail_line ${CMAKE_MATCH_1})
  elseif(line MATCHES "^# expect-output: *(.+)$")
    list(APPEND outputs "${CMAKE_MATCH_1}")
  elseif(line MATCHES "^# expect-file: *(.+)$")
    list(APPEND files "${CMAKE_MATCH_1}")
  endif()
endforeach()

execute_process(COMMAND ${HALVANE} --headless --seed 1 --script ${SCRIPT} --screenshot-dir ${WORK}
                WORKING_DIRECTORY ${WORK}
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 100)
set(log "${out}${err}")
message("${log}")

get_filename_component(script_name ${SCRIPT} NAME)
if(fail_line STREQUAL "")
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${script_name} failed (exit ${result})")
  endif()
else()
  if(result EQUAL 0)
    message(FATAL_ERROR "${script_name} passed, but it must fail at line ${fail_line}")
  endif()
  string(FIND "${log}" "${script_name}:${fail_line}:" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${script_name} failed, but its message does not name line ${fail_line}")
  endif()
endif()
foreach(text ${outputs})
  string(FIND "${log}" "${text}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${script_name}: the output lacks \"${text}\"")
  endif()
endforeach()
foreach(name ${files})
  if(NOT EXISTS ${WORK}/${name})
    message(FATAL_ERROR "${script_name}: the run left no ${name}")
  endif()
endforeach()
