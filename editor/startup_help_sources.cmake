# The editor's start-up and help windows, their artwork and the hooks through
# which the editor window reaches them.
list(APPEND STARTUP_HELP_SOURCES
  EditorHooks.cpp
  ListLabel.h ListLabel.cpp
  Artwork.h Artwork.cpp
  SplashWindow.h SplashWindow.cpp
  DisplayFormat.h DisplayFormat.cpp
  ProbeCanvas.h ProbeCanvas.cpp
  ColourModeDialog.h ColourModeDialog.cpp
  InstructionList.h InstructionList.cpp
  InstructionListWindow.h InstructionListWindow.cpp
  HelpWindow.h HelpWindow.cpp
  VersionWindow.h VersionWindow.cpp
)
