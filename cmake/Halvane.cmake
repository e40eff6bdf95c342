# Project-wide compile settings and the helpers every folder uses.
add_library(halvane_options INTERFACE)
target_compile_options(halvane_options INTERFACE -Wall -Wextra -Wno-unused-parameter)
if(HALVANE_SANITIZE)
  target_compile_options(halvane_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(halvane_options INTERFACE -fsanitize=address,undefined)
endif()

# halvane_library(NAME SOURCES... [DEPS ...]) — a static library rooted at the source tree,
# so includes read "engine/core/Object.h", "game/board/DotsBoard.h".
function(halvane_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC halvane_options ${ARG_DEPS})
  set_property(GLOBAL APPEND PROPERTY HALVANE_LIBRARIES ${name})
endfunction()

# halvane_header_selfcheck(NAME FOLDERS...) — an object library that compiles every header under
# the folders alone, one generated source each, so a header that leans on what its includer
# happened to include first fails the build. Call it after every library is declared.
function(halvane_header_selfcheck name)
  set(patterns)
  foreach(folder ${ARGN})
    list(APPEND patterns ${CMAKE_SOURCE_DIR}/${folder}/*.h)
  endforeach()
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR} ${patterns})
  list(SORT headers)
  set(sources)
  foreach(header ${headers})
    set(source ${CMAKE_BINARY_DIR}/header-selfcheck/${header}.cpp)
    file(CONFIGURE OUTPUT ${source} CONTENT "#include \"${header}\"\n" @ONLY)
    list(APPEND sources ${source})
  endforeach()
  # A header that went leaves its generated source behind otherwise.
  file(GLOB_RECURSE generated ${CMAKE_BINARY_DIR}/header-selfcheck/*.cpp)
  foreach(stale ${generated})
    if(NOT stale IN_LIST sources)
      file(REMOVE ${stale})
    endif()
  endforeach()
  get_property(libraries GLOBAL PROPERTY HALVANE_LIBRARIES)
  add_library(${name} OBJECT ${sources})
  target_link_libraries(${name} PRIVATE halvane_options ${libraries})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  list(LENGTH headers count)
  message(STATUS "Header self-check: ${count} headers")
endfunction()

# halvane_test(NAME LABEL unit|integration|e2e SOURCES... DEPS...) — one GoogleTest program,
# each case registered with CTest under the label. Every test program links tests/support.
function(halvane_test name)
  cmake_parse_arguments(ARG "" "LABEL" "SOURCES;DEPS" ${ARGN})
  if(NOT ARG_LABEL)
    set(ARG_LABEL unit)
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE halvane_options ${ARG_DEPS} tests_support GTest::gtest GTest::gmock
                        GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  target_compile_definitions(${name} PRIVATE HALVANE_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  gtest_discover_tests(${name}
    PROPERTIES LABELS ${ARG_LABEL}
    DISCOVERY_TIMEOUT 120
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
endfunction()

# Adds every immediate subfolder that has a CMakeLists.txt, so a new folder needs no edit here.
function(halvane_add_subfolders)
  file(GLOB children RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT children)
  foreach(child ${children})
    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${child} AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()
