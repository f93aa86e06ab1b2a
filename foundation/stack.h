#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

// A value on the Stack; the program pushes integers.
using StackValue = std::variant<bool, int64_t, double, std::string>;

// A stack of variant values, bottom first. pop and peek on an empty stack
// return the Boolean false and change nothing.
class Stack
{
public:
    void push(const StackValue& s);
    StackValue pop(); // removes and returns the top
    StackValue peek() const; // the top
    int size() const;
    bool isEmpty() const;
    void free(); // empties the stack

private:
    std::vector<StackValue> data; // its size is the stack pointer
};
