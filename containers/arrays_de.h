/* SPDX-License-Identifier: MIT */
// The inner arrays of the containers whose records are their modules' own,
// for the library's tests alone (nothing here is exported): a test of what a
// container does at vecbase's largest count makes its arrays look full
// through vecbase's layout, without the memory that a full array takes.
#pragma once

#include "adouorid.h"
#include "apunorid.h"
#include "aulonord.h"
#include "auloorid.h"
#include "vecbase.h"

namespace arrays_de {

arr_ulong_t *valores(aulonord_t *aulonord);

arr_ulong_t *ids(auloorid_t *array);
arr_ulong_t *valores(auloorid_t *array);
arr_ulong_t *ids(adouorid_t *array);
arr_double_t *valores(adouorid_t *array);

// An apunorid container's records, its user order, and the ids and elements
// kept beside the records.
struct Apunorid {
    arr_puntero_t *registros;
    arr_ulong_t *orden;
    arr_ulong_t *ids_registros;
    arr_puntero_t *elementos;
};
Apunorid de(apunorid_t *array);

}  // namespace arrays_de
