#pragma once

#include <functional>
#include <utility>

// The installed data files are read when a run first needs them, not at
// start-up: a script that pairs a round never parses the country list. The
// object a file fills keeps the read it was given and makes it, once, the
// first time it is reached through its process-wide ReadOnUse pointer.
class PendingRead
{
public:
    // `read` fills the object when readPending() is first called; it replaces
    // a read still pending.
    void readLater(std::function<void()> read)
    {
        pending = std::move(read);
    }
    // `more` runs right after the pending read when one is pending, else at
    // once: work on the file's contents (a translation of its names) that
    // must follow the read without forcing it.
    void afterRead(std::function<void()> more)
    {
        if (!pending) {
            more();
            return;
        }
        pending = [first = std::move(pending), more = std::move(more)] {
            first();
            more();
        };
    }
    // Makes the pending read, if any. The read is dropped before it runs: an
    // exception from it (a damaged file ending the program) leaves none.
    void readPending()
    {
        if (pending)
            std::exchange(pending, nullptr)();
    }
    bool readIsPending() const
    {
        return bool(pending);
    }

private:
    std::function<void()> pending;
};

// A process-wide pointer to an object with a PendingRead (theCountryList,
// theLanguageList, theRatingTable): reaching the object through it (-> or *)
// makes the read first. The plain pointer (to test, compare, save or put
// back) reads nothing.
template <class T> class ReadOnUse
{
public:
    ReadOnUse(T* p = nullptr)
        : ptr(p)
    {
    }
    ReadOnUse& operator=(T* p)
    {
        ptr = p;
        return *this;
    }
    T& operator*() const
    {
        ptr->readPending();
        return *ptr;
    }
    T* operator->() const
    {
        return &**this;
    }
    operator T*() const
    {
        return ptr;
    }

private:
    T* ptr;
};
