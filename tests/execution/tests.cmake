find_package(Qt6 REQUIRED COMPONENTS Test)

pemo_add_test(execution_tests
  execution/ExecutionFixture.h
  execution/ExecutionWindowTest.cpp
  execution/LineStepTest.cpp
  execution/InstructionsTest.cpp
  LIBS pemo_execution Qt6::Test)

pemo_add_screen_test(execution_screens
  execution/ExecutionScreensTest.cpp
  LIBS pemo_execution Qt6::Test)
