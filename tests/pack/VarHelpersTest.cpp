// Integer lists: order kept, repeats allowed, removal of a first occurrence.

#include "pack/VarHelpers.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Ferrow;

// Each add appends, duplicates and negative values included, and returns the index the new value
// took, which is the old length.
TEST(IntList, AddReturnsTheOldLength)
{
    TIntList list;
    EXPECT_EQ(IntListAdd(list, 4), 0);
    EXPECT_EQ(IntListAdd(list, 7), 1);
    EXPECT_EQ(IntListAdd(list, 4), 2);
    EXPECT_EQ(IntListAdd(list, -3), 3);
    EXPECT_EQ(list, (TIntList{4, 7, 4, -3}));
}

// Growing fills the new slots with 0, shrinking keeps the front, and setting the same length
// changes nothing.
TEST(IntList, SetLengthKeepsThePrefixAndZeroFills)
{
    struct Case {
        TIntList before;
        std::size_t length;
        TIntList after;
    };
    for (const Case &c : {Case{{}, 3, {0, 0, 0}}, Case{{5, 6, 7}, 2, {5, 6}}, Case{{5, 6}, 4, {5, 6, 0, 0}},
                          Case{{5, 6}, 0, {}}, Case{{5, 6}, 2, {5, 6}}}) {
        TIntList list = c.before;
        IntListSetLength(list, c.length);
        EXPECT_EQ(list, c.after) << "length " << c.length;
    }
}

// Only the first match counts; an absent value or an empty list gives -1.
TEST(IntList, IndexOfFindsTheFirstOccurrence)
{
    struct Case {
        TIntList list;
        int32_t value;
        int32_t index;
    };
    for (const Case &c : {Case{{4, 7, 4}, 4, 0}, Case{{4, 7, 4}, 7, 1}, Case{{4, 7, 4}, 5, -1}, Case{{}, 0, -1},
                          Case{{0, 0}, 0, 0}, Case{{1, 2, -1}, -1, 2}}) {
        EXPECT_EQ(IntListIndexOf(c.list, c.value), c.index) << "value " << c.value;
    }
}

// Later items shift down one place. Index -1 is a no-op even on an empty list, so IndexOf's -1 for
// a missing value can be passed straight in.
TEST(IntList, DeleteMovesTheTailForward)
{
    struct Case {
        TIntList before;
        int32_t index;
        TIntList after;
    };
    for (const Case &c : {Case{{4, 7, 4}, 0, {7, 4}}, Case{{4, 7, 4}, 2, {4, 7}}, Case{{4, 7, 4}, 1, {4, 4}},
                          Case{{9}, 0, {}}, Case{{4, 7, 4}, -1, {4, 7, 4}}, Case{{}, -1, {}}}) {
        TIntList list = c.before;
        IntListDelete(list, c.index);
        EXPECT_EQ(list, c.after) << "index " << c.index;
    }
}

// Only the first 2, at index 4, goes; 8 is absent, so its -1 removes nothing.
TEST(IntList, RemovingAFirstOccurrenceOnlyWhenPresent)
{
    TIntList list{3, 5, 1, 7, 2, 6, 2};
    IntListDelete(list, IntListIndexOf(list, 2));
    IntListDelete(list, IntListIndexOf(list, 8));
    EXPECT_EQ(list, (TIntList{3, 5, 1, 7, 6, 2}));
}

// Any other index outside the list, -2 included, throws std::out_of_range and leaves the list
// unchanged.
TEST(IntList, DeleteOutsideTheListThrowsAndKeepsTheList)
{
    for (const int32_t index : {3, 100, -2}) {
        TIntList list{4, 7, 4};
        EXPECT_THROW(IntListDelete(list, index), std::out_of_range) << "index " << index;
        EXPECT_EQ(list, (TIntList{4, 7, 4}));
    }
}
