# The editor's save: from the command to the file on disk, against its floor.
add_executable(editor_save_bench editor/SaveBench.cpp)
target_link_libraries(editor_save_bench PRIVATE pemo_editor benchmark::benchmark)
