#include "records/absboard.h"
#include "records/absence.h"
#include "records/absence_rows.h"
#include "records/board.h"
#include "records/game.h"
#include "records/game_rows.h"
#include "records/individual.h"
#include "records/participant_rows.h"
#include "records/player.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace {

std::string lowered(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

// The walker takes the first row that names a child, letter case ignored: a
// second row of the same name (or older name) would never be read. A row
// that reads must know how, and one that writes must write something.
template <class T> void expectSound(const std::vector<RecordRow<T>>& rows)
{
    ASSERT_FALSE(rows.empty());
    std::set<std::string> names;
    for (const RecordRow<T>& row : rows) {
        SCOPED_TRACE(row.name ? row.name : "(lines)");
        if (!row.name) {
            EXPECT_TRUE(row.taker);
            EXPECT_TRUE(row.writer);
            continue;
        }
        EXPECT_TRUE(names.insert(lowered(row.name)).second);
        if (row.olderName) {
            EXPECT_TRUE(names.insert(lowered(row.olderName)).second) << row.olderName;
        }
        const bool hasField = !std::holds_alternative<std::monostate>(row.field);
        EXPECT_TRUE(!row.read || hasField || row.reader);
        EXPECT_TRUE(!row.written || hasField || row.writer);
        EXPECT_EQ(row.kind == RowKind::Element, !hasField);
    }
}

TEST(RecordRows, EveryTableNamesEachChildOnceAndCanReadAndWriteIt)
{
    {
        SCOPED_TRACE("Player");
        expectSound(playerRows());
    }
    {
        SCOPED_TRACE("Individual");
        expectSound(individualRows());
    }
    {
        SCOPED_TRACE("Game");
        expectSound(gameRows());
    }
    {
        SCOPED_TRACE("Board");
        expectSound(boardRows());
    }
    {
        SCOPED_TRACE("Abs");
        expectSound(absenceRows());
    }
    {
        SCOPED_TRACE("AbsBoard");
        expectSound(absBoardRows());
    }
}

} // namespace
