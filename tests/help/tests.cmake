find_package(Qt6 REQUIRED COMPONENTS Test)

pemo_add_test(help_tests
  help/HelpTestSupport.h
  help/InstructionListTest.cpp
  help/ColourModeTest.cpp
  help/StartupTest.cpp
  help/HelpWindowsTest.cpp
  LIBS pemo_editor Qt6::Test)

pemo_add_screen_test(help_screens
  help/HelpTestSupport.h
  help/HelpScreensTest.cpp
  LIBS pemo_editor Qt6::Test)
