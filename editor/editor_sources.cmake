list(APPEND EDITOR_SOURCES
  CommandControls.h CommandControls.cpp
  ConfirmExitDialog.h ConfirmExitDialog.cpp
  ConfirmNewDialog.h ConfirmNewDialog.cpp
  ConfirmOpenDialog.h ConfirmOpenDialog.cpp
  DialogParts.h DialogParts.cpp
  EditorCommands.h EditorCommands.cpp
  EditorWindow.h EditorWindow.cpp
  EncodeTable.h
  FileRequests.h FileRequests.cpp
  LastWindowQuits.h LastWindowQuits.cpp
  LineEncodeStep.h LineEncodeStep.cpp
  ProgramCanvas.h ProgramCanvas.cpp
  ProgramOpener.h ProgramOpener.cpp
  ProgramSlot.h
  Rule.h Rule.cpp
  SaveChainEnd.h SaveChainEnd.cpp
  SaveFinisher.h SaveFinisher.cpp
  ToolbarPictures.h ToolbarPictures.cpp
  WindowSizeDialog.h WindowSizeDialog.cpp
)
