find_package(Qt6 REQUIRED COMPONENTS Test)

pemo_add_test(editor_tests
  editor/EditorFixture.h editor/EditorFixture.cpp
  editor/EditorWindowTest.cpp
  editor/CommandsTest.cpp
  editor/DialogsTest.cpp
  editor/SaveChainTest.cpp
  editor/ProgramFileTest.cpp
  LIBS pemo_editor Qt6::Test)

pemo_add_screen_test(editor_screens
  editor/EditorFixture.h editor/EditorFixture.cpp
  editor/EditorScreensTest.cpp
  LIBS pemo_editor Qt6::Test)

# The real pemo2.0 driven with the keyboard on a display of its own.
add_test(NAME editor_keyboard
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/support/run-under-xvfb.sh
          ${CMAKE_CURRENT_SOURCE_DIR}/editor/keyboard-test.sh $<TARGET_FILE:pemo2.0>)
set_tests_properties(editor_keyboard PROPERTIES TIMEOUT 180)
