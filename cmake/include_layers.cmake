# Every build checks that each include keeps to its layer (scripts/check_include_layers.sh, with
# the include directories of the build's compile commands). The check runs again only when a
# source of the layers, the script or the compile commands change, and costs a fraction of a
# second; an include that breaks the rule fails the build, naming its file and line.
find_program(SHELL_PROGRAM sh REQUIRED)
set(SCOREBOARD_LAYER_CHECK ${CMAKE_SOURCE_DIR}/scripts/check_include_layers.sh)
set(SCOREBOARD_COMPILE_COMMANDS ${CMAKE_BINARY_DIR}/compile_commands.json)
set(layered_patterns)
foreach(layer platform controls scoreboard dialogs launcher)
  list(APPEND layered_patterns ${CMAKE_SOURCE_DIR}/${layer}/*.h ${CMAKE_SOURCE_DIR}/${layer}/*.cpp)
endforeach()
file(GLOB_RECURSE layered_sources CONFIGURE_DEPENDS ${layered_patterns})
# The compile commands name the include directories; a generator that writes none leaves the
# source folder as the only one.
set(layers_inputs ${SCOREBOARD_LAYER_CHECK} ${layered_sources})
if(CMAKE_EXPORT_COMPILE_COMMANDS AND CMAKE_GENERATOR MATCHES "Ninja|Makefiles")
  list(APPEND layers_inputs ${SCOREBOARD_COMPILE_COMMANDS})
endif()
set(layers_stamp ${CMAKE_BINARY_DIR}/include_layers.stamp)
add_custom_command(OUTPUT ${layers_stamp}
  COMMAND ${SHELL_PROGRAM} ${SCOREBOARD_LAYER_CHECK} ${CMAKE_SOURCE_DIR} ${SCOREBOARD_COMPILE_COMMANDS}
  COMMAND ${CMAKE_COMMAND} -E touch ${layers_stamp}
  DEPENDS ${layers_inputs}
  COMMENT "Checking that every include keeps to its layer"
  VERBATIM)
add_custom_target(include_layers ALL DEPENDS ${layers_stamp})
