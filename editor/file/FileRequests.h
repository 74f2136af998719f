#pragma once

#include <deque>

namespace pemo::editor {

class EditorWindow;

// Saves and opens of one editor window. A save or a confirmed open is started
// at once when the window is not busy with its file; otherwise it is held and
// started, in the order asked, as soon as the work before it has finished:
// right after the SaveFinisher has written the file, or right after the
// ProgramOpener has run. So every saved file holds line k at (k, 1), each
// save writes once and shows one message, and the program saved is the one
// the user saved. A request is dropped only when an equal one is already on
// its way with nothing after it that could change what it gives: an equal
// request is held, or is an open still waiting for its tick, and every request
// held after it is a save of the other slot. A held save reads the line
// fields only when it runs and a held open reads its file only then, so the
// second would write or read the same again; a save of the other slot changes
// neither the fields nor the slot's file. An open held after a save does:
// [save 1, open 2] and another save 1 holds that save, and the opened program
// reaches slot 1. A save that runs never stands for a new one: it has already
// read the lines before its step, and they may have been typed over since.
// A request already held keeps its place. Whether the window is busy is read
// from its timers; only the held requests are kept here, and they go with the
// window.
class FileRequests final
{
public:
    explicit FileRequests(EditorWindow& window) : m_window(window) {}

    enum class Kind
    {
        Save, // SaveCommand: arms Form2.Timer1
        Open, // the open confirmation: arms Form2.Timer43
    };

    // A save or an open of slot 1 or 2: arms its timer, then sets the program
    // path to the slot's path, at once or when its turn comes.
    void ask(Kind kind, int slot);

    // Starts the first held request, if the window is free for it. The
    // SaveFinisher and the ProgramOpener call it when they end.
    void startHeld();

    // A save runs from the arming of its first chain timer until the
    // SaveFinisher has disarmed Form2.Timer42.
    bool saveRuns() const;

    int heldCount() const { return int(m_held.size()); }

private:
    struct Request
    {
        Kind kind;
        int slot;
        bool operator==(const Request&) const = default;
    };

    bool busy() const;
    bool onItsWay(const Request& request) const;
    void start(const Request& request);

    EditorWindow& m_window;
    std::deque<Request> m_held;
};

} // namespace pemo::editor
