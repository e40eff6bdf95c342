# Runs one automation script in the headless game, in a fresh work folder:
#   cmake -DHALVANE=<game> -DSCRIPT=<file.script> -DWORK=<folder> -P RunScript.cmake
# The work folder holds the game's data folder (XDG_DATA_HOME) and the script's screenshots.
#
# Leading comment lines of the script may say what the run must show instead of passing:
#   # expect-fail-at-line: N        the script fails, and its message names line N
#   # expect-output: TEXT           the game's output contains TEXT
#   # expect-file: NAME             the run leaves NAME in the work folder (a screenshot)
# what the embedded backend plays with:
#   # server-content: NAME          the game's content/server with the files of content/NAME (beside
#                                   the script) laid over it, for every start of the script
#   # env: NAME=VALUE               the game runs with that environment variable (a backend
#                                   setting, HALVANE_LEADERBOARD_PERIOD_SECONDS=30)
# and what follows it:
#   # then-run: FILE                after it, the game starts again on FILE (beside the script;
#                                   not a .script, so it is no test of its own) with the same
#                                   data folder, and must pass: a second start of the same player.
#                                   FILE's own "# expect-output:" lines are checked on its output.
#   # then-remove: PATH             before the next start, PATH (under the work folder) is removed:
#                                   data/halvane/preferences.json is a reinstall's loss of the
#                                   game's local preferences (the device and the account stay)
#   # then-set-preference: KEY TEXT before the next start, the text preference KEY is TEXT in the
#                                   data folder's preferences file, as a hand edit would leave it
# The then- lines are carried out in the order they are written.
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
foreach(line ${header})
  if(line MATCHES "^# expect-fail-at-line: *([0-9]+)")
    set(fail_line ${CMAKE_MATCH_1})
  elseif(line MATCHES "^# expect-output: *(.+)$")
    list(APPEND outputs "${CMAKE_MATCH_1}")
  elseif(line MATCHES "^# expect-file: *(.+)$")
    list(APPEND files "${CMAKE_MATCH_1}")
  endif()
endforeach()
get_filename_component(script_folder ${SCRIPT} DIRECTORY)
set(content_args "")
file(STRINGS ${SCRIPT} content_header REGEX "^# server-content: ")
foreach(line ${content_header})
  if(line MATCHES "^# server-content: *(.+)$")
    file(COPY ${script_folder}/../../content/server/ DESTINATION ${WORK}/content)
    file(GLOB overlay ${script_folder}/content/${CMAKE_MATCH_1}/*.json)
    # Not file(COPY): it skips a file whose copy has the same time, and a fresh checkout gives the
    # content and its overlay the same time, so the overlay would silently not apply.
    foreach(file ${overlay})
      get_filename_component(name ${file} NAME)
      file(COPY_FILE ${file} ${WORK}/content/${name})
    endforeach()
    set(content_args --server-content ${WORK}/content)
  endif()
endforeach()
file(STRINGS ${SCRIPT} then_steps REGEX "^# then-(run|remove|set-preference): ")

execute_process(COMMAND ${HALVANE} --headless --seed 1 --script ${SCRIPT} --screenshot-dir ${WORK} ${content_args}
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
set(preferences ${WORK}/data/halvane/preferences.json)
foreach(step ${then_steps})
  if(step MATCHES "^# then-remove: *(.+)$")
    file(REMOVE_RECURSE ${WORK}/${CMAKE_MATCH_1})
    continue()
  endif()
  if(step MATCHES "^# then-set-preference: *([^ ]+) +(.*)$")
    set(key ${CMAKE_MATCH_1})
    set(value ${CMAKE_MATCH_2})
    file(READ ${preferences} doc)
    string(JSON doc SET "${doc}" values ${key} "{\"text\": \"${value}\"}")
    file(WRITE ${preferences} "${doc}")
    continue()
  endif()
  string(REGEX REPLACE "^# then-run: *" "" next "${step}")
  execute_process(COMMAND ${HALVANE} --headless --seed 1 --script ${script_folder}/${next} --screenshot-dir ${WORK}
                          ${content_args}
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
