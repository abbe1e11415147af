/*
 * Turns the child count, the constraint and the group's size into a grid of equal cells and puts
 * each child in one. cellCounts gives the raw columns and rows, which preferredSize and layOut
 * then fit to the children in their own ways. layOut finds where the block of cells starts and
 * works out each child's cell from its index alone, so the order of the children decides their
 * places.
 */
#include "platform/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/ui/RectTransform.h"

namespace Engine {
namespace {

// Rounds up: 5 children in lines of 2 give (5 + 2 - 1) / 2 = 3 lines.
int ceilDiv(int a, int b) {
    return b <= 0 ? 0 : (a + b - 1) / b;
}

// How many cells of `cell` with `gap` between them fit in `length`.
int fitting(float length, float cell, float gap) {
    if (cell + gap <= 0) return std::numeric_limits<int>::max();
    // A run of n cells has only n - 1 gaps, so one gap is added to the length before dividing: 320
    // with cells of 100 and gaps of 10 gives 330 / 110 = 3. The 0.001 keeps a rounding error from
    // losing a cell that fits exactly.
    return std::max(1, static_cast<int>(std::floor((length + gap + 0.001f) / (cell + gap))));
}

}  // namespace

GridLayoutGroup::Cells GridLayoutGroup::cellCounts(int children) const {
    const int count = std::max(1, constraintCount);
    switch (constraint) {
        case Constraint::FixedColumnCount:
            return {count, ceilDiv(children, count)};
        case Constraint::FixedRowCount:
            return {ceilDiv(children, count), count};
        case Constraint::Flexible:
            break;
    }
    const Vector2 size = rectTransform().size();
    return {fitting(size.x - padding.horizontal(), cellSize.x, spacing.x),
            fitting(size.y - padding.vertical(), cellSize.y, spacing.y)};
}

Vector2 GridLayoutGroup::preferredSize() const {
    const int n = static_cast<int>(layoutChildren().size());
    const Cells cells = cellCounts(n);
    int columns =
        constraint == Constraint::Flexible ? std::min(cells.columns, std::max(1, n)) : cells.columns;
    columns = std::max(1, columns);
    // A fixed row count keeps its full height even when fewer rows are filled: 2 children with 3
    // rows give 1 column, and max(3, 2) = 3 rows.
    const int rows = std::max(constraint == Constraint::FixedRowCount ? cells.rows : 0, ceilDiv(n, columns));
    const float width = constraint == Constraint::Flexible
                            ? rectTransform().size().x
                            : padding.horizontal() + static_cast<float>(columns) * cellSize.x +
                                  static_cast<float>(columns - 1) * spacing.x;
    const float height = padding.vertical() + static_cast<float>(rows) * cellSize.y +
                         static_cast<float>(std::max(0, rows - 1)) * spacing.y;
    return {width, height};
}

void GridLayoutGroup::layOut(const std::vector<RectTransform*>& children) {
    const int n = static_cast<int>(children.size());
    if (n == 0) return;
    const Cells cells = cellCounts(n);
    const bool byRow = startAxis == Axis::Horizontal;
    const int perLine = std::max(1, byRow ? cells.columns : cells.rows);
    const int lines = ceilDiv(n, perLine);
    // Counts are cut to what the children can fill, so that alignment does not reserve room for
    // empty columns or rows: 3 children filled by row with 5 columns allowed give 3 columns and 1
    // row.
    const int columns = byRow ? std::clamp(cells.columns, 1, n) : std::clamp(cells.columns, 1, lines);
    const int rows = byRow ? std::clamp(cells.rows, 1, lines) : std::clamp(cells.rows, 1, n);
    const float requiredX =
        static_cast<float>(columns) * cellSize.x + static_cast<float>(columns - 1) * spacing.x;
    const float requiredY = static_cast<float>(rows) * cellSize.y + static_cast<float>(rows - 1) * spacing.y;
    const float startX = startOffset(0, requiredX);
    const float startY = startOffset(1, requiredY);
    const bool fromRight = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
    const bool fromBottom = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;
    for (int i = 0; i < n; ++i) {
        int x = byRow ? i % perLine : i / perLine;
        int y = byRow ? i / perLine : i % perLine;
        // Mirrors the index within the block, so the fill starts at the far edge: of 3 columns, 0
        // becomes 2 and 2 becomes 0.
        if (fromRight) x = columns - 1 - x;
        if (fromBottom) y = rows - 1 - y;
        place(*children[static_cast<std::size_t>(i)], 0,
              startX + static_cast<float>(x) * (cellSize.x + spacing.x), cellSize.x);
        place(*children[static_cast<std::size_t>(i)], 1,
              startY + static_cast<float>(y) * (cellSize.y + spacing.y), cellSize.y);
    }
}

// The base class compares these numbers to notice changes; a setting left out would not by itself
// cause a new layout.
void GridLayoutGroup::appendSettings(std::vector<float>& out) const {
    out.insert(out.end(), {cellSize.x, cellSize.y, spacing.x, spacing.y, static_cast<float>(startCorner),
                           static_cast<float>(startAxis), static_cast<float>(constraint),
                           static_cast<float>(constraintCount)});
}

}  // namespace Engine
