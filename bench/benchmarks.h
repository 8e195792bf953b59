#pragma once

#include "catalogue.h"

// Each measures one kind of work beside its yardstick and prints its lines of the result.
namespace zar::bench {

void create_and_update(int serials);
void show_one_volume(const Catalogue& large, int volumes);
void update_in_test_mode(const Catalogue& large, int volumes);
void select_volumes(const Catalogue& large, int volumes);
void sort_records(int records);
void rotate_sets(int sets);

}  // namespace zar::bench
