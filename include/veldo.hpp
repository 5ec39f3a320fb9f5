// SPDX-License-Identifier: MIT
/**
 * @file veldo.hpp
 * @brief The containers of veldo as standard-library citizens, for C++17 and later.
 *
 * Header-only, over the exported C calls alone: every element lives in the
 * library and every search is the library's own. Each class owns its C
 * handle and destroys it; copying it makes a deep copy (also spelled
 * copy()) through the family's copy call where the family has one. A
 * moved-from or released object holds no handle: it reads as empty, and its
 * next change makes a new empty container first.
 *
 * The classes take the members of std::flat_set / std::flat_map with their
 * standard names, signatures and meaning. Where they must differ: the
 * number sets and the maps read their elements by value from the library,
 * so `reference` is a value type and `for (auto &x : s)` does not bind
 * (`for (auto x : s)` and `for (const auto &x : s)` do); every iterator is
 * const; a hint is taken and not needed. Bulk inserts, erase(first, last),
 * erase_if and merge rebuild the container once, in O(n log n) C calls.
 * Where the standard refuses (a present key given to insert, an
 * absent id given to at), the layer asks the library first, so that no
 * report reaches the host; what the standard leaves undefined (a position
 * at or above size() given to operator[], erase(end())) goes to the C call,
 * which reports it and stays safe. Reports are collected with
 * veldo::report_capture or turned into exceptions with
 * veldo::throw_on_reports; outside those scopes they reach the host's
 * handler as before. No exception ever crosses the C interface: the
 * callbacks the layer hands to the library catch what the caller's code
 * throws and the layer throws it again once the C call has returned.
 *
 * The save and load members take the caller's std::ostream / std::istream:
 * the code that calls them includes the standard headers of those streams
 * (a caller holding a stream has them); the rest of the layer needs
 * neither.
 *
 * Iterators are random-access const iterators over positions
 * (it - begin() is the position). Dereferencing one reads the library: the
 * number sets and maps give their values by value, the string sets a view
 * of the stored string (valid until that string is removed), sorted_items
 * and id_list a reference to the stored element. An iterator stays valid
 * while no element is inserted or removed.
 */
#ifndef VELDO_HPP
#define VELDO_HPP

#if !defined(__cplusplus) || __cplusplus < 201703L
#error "veldo.hpp needs C++17 or later"
#endif

#include "veldo_detail/informes.hpp"
#include "veldo_detail/comun.hpp"
#include "veldo_detail/u32_set.hpp"
#include "veldo_detail/string_set.hpp"
#include "veldo_detail/sorted_items.hpp"
#include "veldo_detail/id_list.hpp"
#include "veldo_detail/id_map.hpp"

#endif  // VELDO_HPP
