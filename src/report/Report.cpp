#include "report/Report.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace report {

std::string Cell::text() const {
    std::string joined;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) {
            joined += '\n';
        }
        joined += lines[i];
    }
    return joined;
}

Cell& Report::add(Cell cell) {
    cells.push_back(std::move(cell));
    return cells.back();
}

namespace {
template <typename Cells> auto* findCell(Cells& cells, std::string_view name) {
    auto it =
        std::find_if(cells.begin(), cells.end(), [&](const auto& c) { return c.name == name; });
    return it == cells.end() ? nullptr : &*it;
}
} // namespace

Cell& Report::cell(std::string_view cellName) {
    if (auto* found = findCell(cells, cellName)) {
        return *found;
    }
    throw std::out_of_range("no cell " + std::string(cellName) + " in " + name);
}

const Cell& Report::cell(std::string_view cellName) const {
    if (const auto* found = findCell(cells, cellName)) {
        return *found;
    }
    throw std::out_of_range("no cell " + std::string(cellName) + " in " + name);
}

bool Report::has(std::string_view cellName) const {
    return findCell(cells, cellName) != nullptr;
}

} // namespace report
