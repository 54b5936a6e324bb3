#ifndef TESTS_DIMMEDTEXT_H
#define TESTS_DIMMEDTEXT_H

// The grey of dimmed text on a grey box, worked out apart from the program by
// searching all 256 greys: the one nearest the box, on the side of the full
// text colour, whose contrast with the box is at least half the full text's
// and at least 3:1. Half of white on a dark grey always lands on 184, half of
// black on a light grey on 63; near the middle the 3:1 floor decides.
struct DimmedTextRow {
    int box, text;
};

inline constexpr DimmedTextRow DimmedText[] = {
    {0, 184},  {20, 184}, {21, 184}, {64, 184}, {127, 223},
    {128, 55}, {200, 63}, {244, 63}, {255, 63},
};

// The row's text grey for a box grey of the table; -1 for another one.
inline int DimmedTextOn(int box) {
    for (const DimmedTextRow& row : DimmedText)
        if (row.box == box)
            return row.text;
    return -1;
}

#endif
