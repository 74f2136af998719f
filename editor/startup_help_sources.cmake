list(APPEND STARTUP_HELP_SOURCES
  EditorHooks.cpp
)
