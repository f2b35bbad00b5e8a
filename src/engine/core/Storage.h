#pragma once
// The stored files of the data folder: the settings store and the files the game saves beside it.
//
// - One copy of the program owns the folder at a time ("storage.lock", held while it runs and
//   let go by the system however the program ends). Another copy reads the files but writes,
//   moves and mends none of them, and says so.
// - Files that change together are written together: a commit of more than one file first
//   writes them all into "storage.commit", then each in its place, then removes it; a commit that
//   a kill cut short is finished when the folder is next opened.
// - A commit that fails keeps what it could not write and tries again with the next commit; the
//   commits at the end of frames wait longer after each failure, so a full disk is not written to
//   every frame. Why nothing could be saved is told once on stderr and kept for the screen.

#include <map>
#include <string>

namespace eng {

class Settings;

class Storage {
public:
    static constexpr const char* kLockName = "storage.lock";
    static constexpr const char* kCommitName = "storage.commit";
    // The longest wait between the retries of a failing commit, in frames.
    static constexpr int kLongestWait = 512;

    enum class State {
        Fine,        // everything asked to be saved is on disk, or there is nothing to write
        OtherCopy,   // another copy of the program owns the folder: nothing is written here
        CannotSave,  // something could not be written (or there is no folder to write into)
    };

    explicit Storage(Settings& settings) : m_settings(settings) {}
    ~Storage();
    Storage(const Storage&) = delete;
    Storage& operator=(const Storage&) = delete;

    // Nothing is kept on disk and nothing is told: tests and tools that want no files.
    void OpenInMemory();
    // The folder (made when missing): takes its lock, finishes a commit a killed copy left, and
    // opens the settings store in it.
    void Open(const std::string& folder);
    // There is no folder to keep files in (the platform gave none): every save fails with `why`.
    void OpenUnavailable(const std::string& why);

    bool inMemory() const { return m_folder.empty() && m_unavailable.empty(); }
    const std::string& folder() const { return m_folder; }
    // This copy may move, mend or write the folder's files (no other copy owns it).
    bool mayChangeFiles() const { return !m_otherCopy; }

    // Writes `bytes` as the folder's file `name`, in one commit with the settings' pending
    // changes. True when the file is on disk; otherwise it stays pending.
    bool Save(const std::string& name, std::string bytes);
    // A file that must not be written this run (it could not be read, so it may still hold the
    // player's progress): saving it fails with `why` until Allow.
    void Refuse(const std::string& name, const std::string& why);
    void Allow(const std::string& name);
    // While held (a demonstration plays with a copy of the settings in memory), nothing is
    // written and the settings' changes are not the player's; what was pending waits.
    void Hold(bool held) { m_held = held; }
    // Writes everything pending now; true when nothing is left pending.
    bool Commit();
    // Puts `files` (names in the folder, and their bytes) in place together, as a joint save is
    // written: for a copy of the progress brought in from outside. Only a copy that owns the
    // folder may; what was pending for those files gives way to them, and the caller reads the
    // settings store again afterwards. False, with `error`, when nothing was replaced or the
    // commit was cut short (the next start finishes it).
    bool Replace(const std::map<std::string, std::string>& files, std::string* error);
    // The end of a frame: commits what is pending, unless a failure asks to wait a while yet.
    void CommitIfDue();

    State state() const;
    // Something the game asked to save is not on disk (a failed or refused save, changes kept
    // from another copy's files).
    bool unsaved() const;
    // Why it is not: the latest failure, in a sentence for stderr; empty when all is stored.
    const std::string& problem() const { return m_problem; }

private:
    bool TakeLock();
    void FinishLeftCommit();
    bool Write(const std::map<std::string, std::string>& files, std::string* error);
    bool WriteTogether(const std::map<std::string, std::string>& files, std::string* error);
    void Fail(const std::string& why);
    std::string PathOf(const std::string& name) const { return m_folder + "/" + name; }

    Settings& m_settings;
    std::string m_folder;
    std::string m_unavailable;
    int m_lock = -1;
    bool m_otherCopy = false;
    bool m_commitLeft = false;  // a commit file this copy could not remove
    bool m_held = false;
    std::map<std::string, std::string> m_pending;
    std::map<std::string, std::string> m_refused;
    bool m_refusedTried = false;  // a refused file was asked to be saved
    std::string m_problem;
    std::string m_told;  // the last problem said on stderr
    int m_wait = 0;      // frames until the next retry
    int m_backoff = 0;   // the wait after the next failure
};

}  // namespace eng
