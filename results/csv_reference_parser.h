#pragma once
// The first CSV reader, kept as the reference that the product's reader must match bit for bit:
// the whole text in memory, a count pass, then each line found with memchr and its first field
// read with ReadFirstField. The tests and the differential fuzz target compare the two; the
// product never calls it.
#include <string_view>

#include "results/map_result.h"

namespace tarvik::reference {

// As tarvik::ParseCsvText.
MapResult ParseCsvText(std::string_view text, const ResultSettings& settings);

}  // namespace tarvik::reference
