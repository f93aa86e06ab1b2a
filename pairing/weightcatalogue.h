#pragma once

// The distinct weights of a large table of pair weights, each kept once.
// A bracket of thousands of players has millions of pairs but only a few
// dozen distinct weights, each of several 64-bit words: the table
// names a pair's weight by its 32-bit number here instead of holding it,
// which takes a fraction of the memory and reads the weights from a few
// cache lines.
//
// Number 0 is the weight 0 (no edge) for good. intern gives a weight's
// number, adding it when it is new; numbers stay valid until clear or
// keepOnly. W is long or a WideInt (pairing/wideint.h).

#include "pairing/wideint.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <new>
#include <vector>

namespace weightcatalogue {

inline uint64_t mix(uint64_t h)
{
    h ^= h >> 33;
    h *= 0xFF51AFD7ED558CCDull;
    h ^= h >> 33;
    h *= 0xC4CEB9FE1A85EC53ull;
    h ^= h >> 33;
    return h;
}

inline uint64_t hashOf(long v)
{
    return mix(uint64_t(v));
}

template <int N> uint64_t hashOf(const WideInt<N>& v)
{
    uint64_t h = 0;
    for (int i = 0; i < N; ++i)
        h = mix(h ^ v.word(i)) + uint64_t(i);
    return h;
}

} // namespace weightcatalogue

template <class W> class WeightCatalogue
{
public:
    WeightCatalogue()
    {
        clear();
    }
    // Only the weight 0 is left (number 0).
    void clear()
    {
        m_values.assign(1, W(0));
        m_slots.assign(16, 0);
    }
    // The number of weight w, added when new. Throws std::bad_alloc past
    // 2^32 - 1 distinct weights.
    uint32_t intern(const W& w)
    {
        if (w == W(0))
            return 0;
        const size_t mask = m_slots.size() - 1;
        for (size_t s = size_t(weightcatalogue::hashOf(w)) & mask;; s = (s + 1) & mask) {
            const uint32_t at = m_slots[s];
            if (at == 0)
                break;
            if (m_values[at] == w)
                return at;
        }
        if (m_values.size() >= std::numeric_limits<uint32_t>::max())
            throw std::bad_alloc();
        m_values.push_back(w);
        const uint32_t number = uint32_t(m_values.size() - 1);
        if (2 * m_values.size() > m_slots.size())
            rehash(2 * m_slots.size());
        else
            place(number);
        return number;
    }
    const W& operator[](uint32_t number) const
    {
        return m_values[number];
    }
    // Distinct weights held, 0 among them.
    size_t size() const
    {
        return m_values.size();
    }
    // Keeps the weights whose number `used` marks (by number; 0 is always
    // kept), numbered anew in their order; renumber[old] is then the new
    // number of a kept weight.
    void keepOnly(const std::vector<char>& used, std::vector<uint32_t>& renumber)
    {
        renumber.assign(m_values.size(), 0);
        size_t kept = 1;
        for (size_t i = 1; i < m_values.size(); ++i)
            if (used[i]) {
                renumber[i] = uint32_t(kept);
                m_values[kept++] = m_values[i];
            }
        m_values.resize(kept);
        m_values.shrink_to_fit();
        size_t slots = 16;
        while (slots < 2 * kept)
            slots *= 2;
        rehash(slots);
    }

private:
    void place(uint32_t number)
    {
        const size_t mask = m_slots.size() - 1;
        size_t s = size_t(weightcatalogue::hashOf(m_values[number])) & mask;
        while (m_slots[s] != 0)
            s = (s + 1) & mask;
        m_slots[s] = number;
    }
    void rehash(size_t slots)
    {
        m_slots.assign(slots, 0);
        for (size_t i = 1; i < m_values.size(); ++i)
            place(uint32_t(i));
    }

    std::vector<W> m_values; // [number]
    std::vector<uint32_t> m_slots; // open addressing: a number, 0 empty
};
