// Rewriting a file in place (when its folder refuses the staged file) with
// the promise of a replacement kept: the file is the old one or the new one,
// never a part. Before the rewrite the old bytes go to a journal in a folder
// that the program may write (its data folder, else its state folder), and
// reach the disk; the journal goes once the new bytes are on the disk. A
// journal that a dead writer left puts the old bytes back, before anything
// reads the file again.
//
// A journal ".rewrite-<device>-<inode>.journal" names the file it keeps, by
// path and by identity, and the length and a checksum of the old bytes; one
// that is not complete was cut short before the rewrite began, and is
// dropped. A writer holds a lock on its journal for as long as it works, so a
// journal that nobody holds belongs to a writer that died.
#pragma once

#include <string>

namespace win16 {

class RewriteJournal {
  public:
    RewriteJournal() = default;
    ~RewriteJournal();
    RewriteJournal(const RewriteJournal&) = delete;
    RewriteJournal& operator=(const RewriteJournal&) = delete;

    // Keeps the content of the file at path (the descriptor is open on it for
    // writing) in a journal on the disk. False, with the reason noted for
    // GetLastFileError, when no journal could be made: the file must then
    // not be rewritten.
    bool begin(const std::string& path, int fd);
    // The new content is on the disk: the journal goes. False (noted) when
    // it could not be removed; the old content is then put back.
    bool finish();
    // The rewrite failed: the old content goes back, and the journal with it.
    void rollBack();

  private:
    bool restore();
    void remove();

    std::string path_;
    int target_ = -1; // not owned
    std::string old_;
    std::string name_;
    std::string folder_;
    int fd_ = -1; // the journal, locked
};

// Puts back the old content of the file at path when a writer died while
// rewriting it in place; waits for a writer that is still at it. False, with
// errno set, when a journal could not be put back (it stays for later).
bool RecoverRewrite(const std::string& path);
// The same for every journal in the program's folders, at the start.
void RecoverRewrites();

} // namespace win16
