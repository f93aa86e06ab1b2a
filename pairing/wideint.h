#pragma once

// A signed integer of N 64-bit words (two's complement, the lowest word
// first) for the weights of a maximum-weight matching whose criteria take
// more bits than a machine word holds: each criterion owns a field of bits,
// and a weight is the sum of its fields' values shifted to their places.
// Only what the matching needs: addition, subtraction, halving, ordering,
// and setting or shifting bits while a weight is built. Overflow wraps, as
// for the machine's unsigned words; the builder keeps every weight below
// the top bit.

#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>

template <int N> class WideInt
{
public:
    static constexpr int bits = 64 * N;

    constexpr WideInt() = default;
    constexpr WideInt(long v)
    {
        m_w[0] = uint64_t(v);
        for (int i = 1; i < N; ++i)
            m_w[size_t(i)] = v < 0 ? ~uint64_t(0) : 0;
    }
    // The lowest N words of a wider integer (its value when it fits).
    template <int M> static WideInt narrowed(const WideInt<M>& o)
    {
        WideInt r;
        for (int i = 0; i < N && i < M; ++i)
            r.m_w[size_t(i)] = o.word(i);
        return r;
    }

    uint64_t word(int i) const
    {
        return m_w[size_t(i)];
    }
    bool negative() const
    {
        return int64_t(m_w[N - 1]) < 0;
    }
    bool isZero() const
    {
        for (uint64_t x : m_w)
            if (x)
                return false;
        return true;
    }
    // The number of bits below the highest set bit and it (0 for zero); for
    // a value that is not negative.
    int width() const
    {
        for (int i = N - 1; i >= 0; --i)
            if (m_w[size_t(i)])
                return 64 * i + 64 - __builtin_clzll(m_w[size_t(i)]);
        return 0;
    }

    // The matching spends most of its time in these carry chains. On x86-64
    // they are the processor's add-with-carry and subtract-with-borrow
    // instructions, through the compilers' builtins (the intrinsics' header
    // is large; through 128-bit sums the compiler made three to four times
    // the instructions); elsewhere, 128-bit sums.
    WideInt& operator+=(const WideInt& o)
    {
#if defined(__x86_64__)
        unsigned char carry = 0;
        for (size_t i = 0; i < N; ++i) {
            unsigned long long r;
            carry = __builtin_ia32_addcarryx_u64(carry, m_w[i], o.m_w[i], &r);
            m_w[i] = r;
        }
#else
        unsigned __int128 acc = 0;
        for (size_t i = 0; i < N; ++i) {
            acc += static_cast<unsigned __int128>(m_w[i]) + o.m_w[i];
            m_w[i] = uint64_t(acc);
            acc >>= 64;
        }
#endif
        return *this;
    }
    WideInt& operator-=(const WideInt& o)
    {
#if defined(__x86_64__)
        unsigned char borrow = 0;
        for (size_t i = 0; i < N; ++i) {
            unsigned long long r;
#if defined(__clang__)
            borrow = __builtin_ia32_subborrow_u64(borrow, m_w[i], o.m_w[i], &r);
#else
            borrow = __builtin_ia32_sbb_u64(borrow, m_w[i], o.m_w[i], &r);
#endif
            m_w[i] = r;
        }
#else
        uint64_t borrow = 0;
        for (size_t i = 0; i < N; ++i) {
            const unsigned __int128 d = static_cast<unsigned __int128>(m_w[i]) - o.m_w[i] - borrow;
            m_w[i] = uint64_t(d);
            borrow = uint64_t(d >> 64) & 1;
        }
#endif
        return *this;
    }
    friend WideInt operator+(WideInt a, const WideInt& b)
    {
        return a += b;
    }
    friend WideInt operator-(WideInt a, const WideInt& b)
    {
        return a -= b;
    }
    friend WideInt operator*(WideInt a, int two)
    {
        // Only doubling is asked for (the matching's dual steps).
        return two == 2 ? a += a : a;
    }
    // Halving rounds toward zero, as the machine's division does.
    friend WideInt operator/(WideInt a, int two)
    {
        if (two != 2)
            return a;
        const bool neg = a.negative();
        if (neg)
            a = WideInt(0) - a;
        for (size_t i = 0; i < N; ++i)
            a.m_w[i] = (a.m_w[i] >> 1) | (i + 1 < N ? a.m_w[i + 1] << 63 : 0);
        return neg ? WideInt(0) - a : a;
    }
    // Adds (sign 1) or subtracts (-1) v * 2^pos, for v below 2^62 and pos
    // below bits (what goes past the top is lost, as in shiftLeft). The
    // carry runs only as far as it goes.
    WideInt& addAt(uint64_t v, int pos, int sign = 1)
    {
        const int s = pos % 64;
        uint64_t lo = v << s, hi = s ? v >> (64 - s) : 0;
        for (size_t i = size_t(pos / 64); i < N && (lo || hi); ++i) {
            const uint64_t was = m_w[i];
            m_w[i] = sign > 0 ? was + lo : was - lo;
            hi += sign > 0 ? m_w[i] < was : was < lo;
            lo = hi;
            hi = 0;
        }
        return *this;
    }
    WideInt& addBit(int pos, int sign = 1)
    {
        return addAt(1, pos, sign);
    }
    // Multiplies by 2^k (bits shifted past the top are lost).
    WideInt& shiftLeft(int k)
    {
        if (k <= 0)
            return *this;
        const int words = k / 64, rest = k % 64;
        for (int i = N - 1; i >= 0; --i) {
            const int from = i - words;
            uint64_t v = from >= 0 ? m_w[size_t(from)] << rest : 0;
            if (rest && from - 1 >= 0)
                v |= m_w[size_t(from - 1)] >> (64 - rest);
            m_w[size_t(i)] = v;
        }
        return *this;
    }

    // Word by word in line: the matchings compare in their innermost loops.
    friend bool operator==(const WideInt& a, const WideInt& b)
    {
        for (size_t i = 0; i < N; ++i)
            if (a.m_w[i] != b.m_w[i])
                return false;
        return true;
    }
    friend std::strong_ordering operator<=>(const WideInt& a, const WideInt& b)
    {
        const int64_t ha = int64_t(a.m_w[N - 1]), hb = int64_t(b.m_w[N - 1]);
        if (ha != hb)
            return ha <=> hb;
        for (int i = N - 2; i >= 0; --i)
            if (a.m_w[size_t(i)] != b.m_w[size_t(i)])
                return a.m_w[size_t(i)] <=> b.m_w[size_t(i)];
        return std::strong_ordering::equal;
    }

private:
    std::array<uint64_t, N> m_w {};
};
