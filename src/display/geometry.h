#pragma once

namespace quipola::display {

// One screen cell.
struct Place {
    int column = 0;
    int row = 0;

    friend bool operator==(const Place&, const Place&) = default;
};

// A rectangle of screen cells.
struct Rect {
    int column = 0;
    int row = 0;
    int columns = 0;
    int rows = 0;

    bool contains(int atColumn, int atRow) const {
        return atColumn >= column && atColumn < column + columns && atRow >= row &&
               atRow < row + rows;
    }
    int right() const { return column + columns; }  // one past the last column
    int bottom() const { return row + rows; }       // one past the last row

    friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace quipola::display
