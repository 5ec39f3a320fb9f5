# Runs a libFuzzer target for a bounded time over a copy of its seed corpus,
# so that the inputs it finds land in the build tree and not in the sources.
# Fails on any crash, leak or sanitizer report (the fuzzer's exit status).
#   -DFUZZER=program -DCORPUS=seed dir -DTRABAJO=scratch dir -DSEGUNDOS=n
file(REMOVE_RECURSE ${TRABAJO})
file(MAKE_DIRECTORY ${TRABAJO})
file(GLOB semillas ${CORPUS}/*)
file(COPY ${semillas} DESTINATION ${TRABAJO})
execute_process(COMMAND ${FUZZER} -max_total_time=${SEGUNDOS} -max_len=4096 -seed=1 -print_final_stats=1 ${TRABAJO}
  RESULT_VARIABLE resultado)
if(NOT resultado EQUAL 0)
  message(FATAL_ERROR "${FUZZER} failed: ${resultado}")
endif()
