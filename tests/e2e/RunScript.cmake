# Runs one automation script in the headless game, in a fresh work folder:
#   cmake -DHALVANE=<game> -DSCRIPT=<file.script> -DWORK=<folder> -P RunScript.cmake
# The work folder holds the game's data folder (XDG_DATA_HOME) and the script's screenshots.
#
# Leading comment lines of the script may say what the run must show instead of passing:
#   # expect-fail-at-line: N        the script fails, and its message names line N
#   # expect-output: TEXT           the game's output contains TEXT
#   # expect-file: NAME             the run leaves NAME in the work folder (a screenshot)
#   # env: NAME=VALUE               the game runs with that environment variable (a backend
#                                   setting, HALVANE_LEADERBOARD_PERIOD_SECONDS=30)
# and what follows it:
#   # then-run: FILE                after it, the game starts again on FILE (beside the script;
#                                   not a .script, so it is no test of its own) with the same
#                                   data folder, and must pass: a second start of the same player.
#                                   FILE's own "# expect-output:" lines are checked on its output.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/data)
set(ENV{XDG_DATA_HOME} ${WORK}/data)
# The texts the scripts expect are the English ones, whatever the machine's language.
set(ENV{LC_ALL} C.UTF-8)

file(STRINGS ${SCRIPT} env_header REGEX "^# env: ")
foreach(line ${env_header})
  if(line MATCHES "^# env: *([A-Za-z_][A-Za-z0-9_]*)=(.*)$")
    set(ENV{${CMAKE_MATCH_1}} "${CMAKE_MATCH_2}")
  endif()
endforeach()
file(STRINGS ${SCRIPT} header REGEX "^# expect-")
set(fail_line "")
set(outputs "")
set(files "")
set(then_runs "")
foreach(line ${header})
  if(line MATCHES "^# expect-fail-at-line: *([0-9]+)")
    set(fail_line ${CMAKE_MATCH_1})
  elseif(line MATCHES "^# expect-output: *(.+)$")
    list(APPEND outputs "${CMAKE_MATCH_1}")
  elseif(line MATCHES "^# expect-file: *(.+)$")
    list(APPEND files "${CMAKE_MATCH_1}")
  endif()
endforeach()
file(STRINGS ${SCRIPT} then_header REGEX "^# then-run: ")
foreach(line ${then_header})
  if(line MATCHES "^# then-run: *(.+)$")
    list(APPEND then_runs "${CMAKE_MATCH_1}")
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
get_filename_component(script_folder ${SCRIPT} DIRECTORY)
foreach(next ${then_runs})
  execute_process(COMMAND ${HALVANE} --headless --seed 1 --script ${script_folder}/${next} --screenshot-dir ${WORK}
                  WORKING_DIRECTORY ${WORK}
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 100)
  message("${out}${err}")
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${script_name}: the next start, ${next}, failed (exit ${result})")
  endif()
  file(STRINGS ${script_folder}/${next} next_outputs REGEX "^# expect-output: ")
  foreach(line ${next_outputs})
    string(REGEX REPLACE "^# expect-output: *" "" text "${line}")
    string(FIND "${out}${err}" "${text}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "${next}: the output lacks \"${text}\"")
    endif()
  endforeach()
endforeach()
