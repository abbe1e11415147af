#pragma once

#include "platform/ui/LayoutGroup.h"

namespace Engine {

// Children in cells of cellSize, `spacing` apart, filled row by row (or column by column) from the
// start corner. The number of columns is fixed, or follows from the number of rows, or (flexible) is as
// many as fit the inner width. The block of used cells is placed by childAlignment. Children are always
// sized to the cell.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 cellSize{100.0f, 100.0f};
    Vector2 spacing;
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    // Wide enough for the columns (flexible: the current width) and tall enough for the rows they give.
    Vector2 preferredSize() const override;

protected:
    void layOut(const std::vector<RectTransform*>& children) override;
    void appendSettings(std::vector<float>& out) const override;

private:
    struct Cells {
        int columns, rows;
    };
    // Columns and rows the constraint and the current size allow, before they are cut to the children.
    Cells cellCounts(int children) const;
};

}  // namespace Engine
