/*
 * Holds the values in a vector whose back is the top; since an empty stack yields false, a caller
 * storing Booleans needs isEmpty to tell them apart.
 */
#include "foundation/stack.h"

void Stack::push(const StackValue& s)
{
    data.push_back(s);
}

StackValue Stack::pop()
{
    if (data.empty())
        return false;
    StackValue top = std::move(data.back());
    data.pop_back();
    return top;
}

StackValue Stack::peek() const
{
    if (data.empty())
        return false;
    return data.back();
}

int Stack::size() const
{
    return static_cast<int>(data.size());
}

bool Stack::isEmpty() const
{
    return data.empty();
}

void Stack::free()
{
    data.clear();
}
