#pragma once

#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

// Zeroed memory for large tables (the pairing's matching matrices and weight
// tables, tens of megabytes for a round of a thousand players). The system
// maps such a block page by page as it is first written, and on a virtual
// machine each of those faults costs microseconds: a large round spent a
// sixth of its time there. A block of largeTableBytes or more is therefore
// mapped on its own, aligned to the huge-page size, and the system is asked
// to back it with huge pages (one fault for 2 MB instead of 512) where it
// offers them; elsewhere, or when it does not, it is plain zeroed memory.
// Smaller blocks come from calloc.
//
// allocateLargeTable returns zeroed memory for bytes (nullptr when there is
// none, or for 0 bytes); freeLargeTable takes it back and must be given the
// same size. Neither throws.
namespace platform {

inline constexpr std::size_t largeTableBytes = std::size_t(4) << 20;

void* allocateLargeTable(std::size_t bytes) noexcept;
void freeLargeTable(void* p, std::size_t bytes) noexcept;

// Gives the system back the memory the process's heap holds free (with the
// GNU C library; elsewhere it does nothing), after work that made and
// dropped many blocks below largeTableBytes: the heap keeps such memory
// resident. Never throws.
void releaseFreedMemory() noexcept;

// A table of n zeroed elements in such a block, owning it: pages (huge
// ones where the system gives them) no element was written to are never
// mapped. For types whose zero bytes are a valid, empty value.
template <class T> class ZeroedTable
{
public:
    static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>);
    ZeroedTable() = default;
    // Throws std::bad_alloc when there is no memory.
    explicit ZeroedTable(std::size_t n)
        : m_n(n)
    {
        if (n > std::size_t(-1) / sizeof(T))
            throw std::bad_alloc();
        m_p = static_cast<T*>(allocateLargeTable(n * sizeof(T)));
        if (!m_p && n > 0)
            throw std::bad_alloc();
    }
    ZeroedTable(ZeroedTable&& o) noexcept
        : m_p(std::exchange(o.m_p, nullptr))
        , m_n(std::exchange(o.m_n, 0))
    {
    }
    ZeroedTable& operator=(ZeroedTable&& o) noexcept
    {
        if (this != &o) {
            freeLargeTable(m_p, m_n * sizeof(T));
            m_p = std::exchange(o.m_p, nullptr);
            m_n = std::exchange(o.m_n, 0);
        }
        return *this;
    }
    ~ZeroedTable()
    {
        freeLargeTable(m_p, m_n * sizeof(T));
    }
    T& operator[](std::size_t i)
    {
        return m_p[i];
    }
    const T& operator[](std::size_t i) const
    {
        return m_p[i];
    }
    std::size_t size() const
    {
        return m_n;
    }

private:
    T* m_p = nullptr;
    std::size_t m_n = 0;
};

// A standard allocator over them, for vectors of such tables. Its memory
// comes zeroed, but a vector still writes every element it makes.
template <class T> struct LargeTableAllocator
{
    using value_type = T;
    LargeTableAllocator() = default;
    template <class U> LargeTableAllocator(const LargeTableAllocator<U>&) noexcept
    {
    }
    T* allocate(std::size_t n)
    {
        if (n > std::size_t(-1) / sizeof(T))
            throw std::bad_array_new_length();
        void* p = allocateLargeTable(n * sizeof(T));
        if (!p)
            throw std::bad_alloc();
        return static_cast<T*>(p);
    }
    void deallocate(T* p, std::size_t n) noexcept
    {
        freeLargeTable(p, n * sizeof(T));
    }
    template <class U> bool operator==(const LargeTableAllocator<U>&) const noexcept
    {
        return true;
    }
};

} // namespace platform
