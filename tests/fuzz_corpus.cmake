# SPDX-License-Identifier: MIT
# Runs a libFuzzer target for a bounded time over a copy of its seed corpus,
# so that what the run adds to the corpus stays in the build tree.
# Arguments: -DFUZZER=<program> -DCORPUS=<seed folder> -DTRABAJO=<scratch folder>
#            -DSEGUNDOS=<run time>
file(REMOVE_RECURSE ${TRABAJO})
file(COPY ${CORPUS}/ DESTINATION ${TRABAJO})
execute_process(COMMAND ${FUZZER} ${TRABAJO} -max_total_time=${SEGUNDOS} -seed=1 -max_len=4096
                RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${FUZZER} failed (${rc})")
endif()
