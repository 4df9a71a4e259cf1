/*
 * Bytes are gathered into pieces of 256 KiB, and each full one goes through queued_ to a writing
 * thread, which passes it to file_ and gives its memory back through spare_. While that thread
 * runs, mutex_ guards queued_, spare_ and closing_; the pieces being filled are touched without
 * it. Commit queues the unfinished piece and joins the thread before it commits, so that file_ has
 * one user at a time.
 */
#include "platform/write_behind_file.h"

#include <algorithm>
#include <new>

WriteBehindFile::~WriteBehindFile()
{
    // Both threads are joined, since destroying a std::thread that is still joinable ends the
    // program.
    StopWriting();
    if (releasing_.joinable())
        releasing_.join();
}

void WriteBehindFile::Part::Take(std::string_view bytes)
{
    // Apart from the part's own members only the spare pieces are used, and those under the lock,
    // so another thread can fill the part.
    file_.Fill(bytes, piece_, [this](std::string& piece) { whole_.push_back(std::move(piece)); });
}

bool WriteBehindFile::Open(const std::filesystem::path& path, std::error_code& error)
{
    StopWriting();
    piece_.clear();
    if (!file_.Open(path, error))
        return false;
    closing_ = false;
    writer_ = std::thread(&WriteBehindFile::WriteQueued, this);
    return true;
}

void WriteBehindFile::Take(std::string_view bytes)
{
    Fill(bytes, piece_, [this](std::string& piece) { Queue(piece); });
}

void WriteBehindFile::Take(Part& part)
{
    // The file's unfinished piece goes first, short as it is, so that the part's bytes follow it
    // in order.
    Queue(piece_);
    for (std::string& piece : part.whole_)
        Queue(piece);
    part.whole_.clear();
    Queue(part.piece_);
}

bool WriteBehindFile::Commit(std::error_code& error)
{
    Queue(piece_);
    StopWriting();
    if (!file_.Commit(error))
        return false;
    ReleaseInBackground(file_.TakeReplaced());
    return true;
}

void WriteBehindFile::Discard()
{
    {
        const std::lock_guard lock(mutex_);
        queued_.clear();
    }
    StopWriting();
    piece_.clear();
    file_.Discard();
}

// One release at a time: by the next commit the last one is long done.
void WriteBehindFile::ReleaseInBackground(FileDescriptor replaced)
{
    if (releasing_.joinable())
        releasing_.join();
    releasing_ = std::thread([replaced = std::move(replaced)]() mutable { replaced = FileDescriptor(); });
}

template <typename Whole>
void WriteBehindFile::Fill(std::string_view bytes, std::string& piece, Whole whole)
{
    while (!bytes.empty()) {
        if (piece.capacity() < kPieceBytes)
            piece = SparePiece();
        // 300 KiB given to an empty piece fill it with 256 and leave 44 for the next.
        const size_t part = std::min(bytes.size(), kPieceBytes - piece.size());
        piece.append(bytes.substr(0, part));
        bytes.remove_prefix(part);
        if (piece.size() == kPieceBytes)
            whole(piece);
    }
}

std::string WriteBehindFile::SparePiece()
{
    std::string piece;
    {
        const std::lock_guard lock(mutex_);
        if (!spare_.empty()) {
            piece = std::move(spare_.back());
            spare_.pop_back();
        }
    }
    piece.reserve(kPieceBytes);
    return piece;
}

// A piece that finds no room among the spares is let go: the next is made afresh.
void WriteBehindFile::KeepSpare(std::string& piece)
{
    // This runs on the writing thread, where an exception that got out would end the program.
    try {
        spare_.push_back(std::move(piece));
    } catch (const std::bad_alloc&) {
        piece = std::string();
    }
}

// Leaves piece empty.
void WriteBehindFile::Queue(std::string& piece)
{
    if (piece.empty())
        return;
    {
        const std::lock_guard lock(mutex_);
        queued_.push_back(std::move(piece));
    }
    changed_.notify_one();
    piece = std::string();
}

void WriteBehindFile::WriteQueued()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return !queued_.empty() || closing_; });
        // An empty queue here means that closing_ is set, so the thread ends only once the queue
        // is drained.
        if (queued_.empty())
            return;
        std::string piece = std::move(queued_.front());
        queued_.pop_front();
        // The lock is let go for the write, so that Take can queue further pieces meanwhile.
        lock.unlock();
        file_.Write(piece);
        piece.clear();
        lock.lock();
        KeepSpare(piece);
    }
}

// Everything queued is written before the thread ends.
void WriteBehindFile::StopWriting()
{
    if (!writer_.joinable())
        return;
    {
        const std::lock_guard lock(mutex_);
        closing_ = true;
    }
    changed_.notify_one();
    writer_.join();
}
