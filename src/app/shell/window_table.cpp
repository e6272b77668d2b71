/*
 * Keeps the open tool windows in a flat array of slots, addressed by kind and copy number, along
 * with the shared latest calculations.
 */
#include "app/shell/window_table.h"

WindowSlot& WindowTable::slot(ToolKind kind, int copy) {
    // For example, kind 0 copy 1 is slot number 1, which is array index 0.
    return m_slots[static_cast<std::size_t>(slotNumber(kind, copy) - 1)];
}

const WindowSlot& WindowTable::slot(ToolKind kind, int copy) const {
    return m_slots[static_cast<std::size_t>(slotNumber(kind, copy) - 1)];
}

int WindowTable::firstFreeCopy(ToolKind kind) const {
    for (int copy = 1; copy <= kCopiesPerKind; ++copy)
        if (slot(kind, copy).window.isNull())
            return copy;
    return 0;
}

int WindowTable::openCount() const {
    int open = 0;
    for (const WindowSlot& each : m_slots)
        open += each.window.isNull() ? 0 : 1;
    return open;
}
