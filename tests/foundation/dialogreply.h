#pragma once

// An answer a test's message dialog gives through its window (showModal): an
// Answer or the answer of a question with buttons of its own, kept as the
// number the window hands back.

#include "foundation/dialogform.h"

#include <type_traits>

struct DialogReply
{
    template <class E, std::enable_if_t<isAnswerCode<E>, int> = 0>
    DialogReply(E answer)
        : code(int(answer))
    {
    }
    int code;
};
