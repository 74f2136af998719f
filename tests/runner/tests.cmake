pemo_add_test(runner_tests
  runner/RunnerLoaderTest.cpp
  LIBS pemo_runner)

pemo_add_screen_test(runner_process
  runner/RunnerProcessTest.cpp
  LIBS pemo_editor)
add_dependencies(runner_process pemorun)
target_compile_definitions(runner_process PRIVATE PEMORUN="$<TARGET_FILE:pemorun>")
