#pragma once
// Which run a private folder belongs to: the folder is marked as in use for as long as its
// run lives, so that a later run can tell a folder left by a run killed outright.

#include <QString>

#include <memory>

namespace brantel {

class FolderOwner {
public:
    // Marks `folder` as this run's.
    explicit FolderOwner(const QString& folder);
    ~FolderOwner();
    FolderOwner(const FolderOwner&) = delete;
    FolderOwner& operator=(const FolderOwner&) = delete;

    // Whether the run that marked `folder` has ended; false for a folder not (yet) marked.
    static bool hasEnded(const QString& folder);

private:
    struct Mark;
    std::unique_ptr<Mark> m_mark;
};

} // namespace brantel
