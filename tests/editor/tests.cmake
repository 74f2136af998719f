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
