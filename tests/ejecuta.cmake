# SPDX-License-Identifier: MIT
# ejecuta(command...): runs a command, stops the script with its output when
# it fails, and leaves what it printed in SALIDA.
function(ejecuta)
  execute_process(COMMAND ${ARGV} RESULT_VARIABLE rc OUTPUT_VARIABLE salida ERROR_VARIABLE salida)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "failed (${rc}): ${ARGV}\n${salida}")
  endif()
  set(SALIDA "${salida}" PARENT_SCOPE)
endfunction()
