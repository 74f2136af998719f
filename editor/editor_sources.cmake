list(APPEND EDITOR_SOURCES
  EditorWindow.h EditorWindow.cpp
)
