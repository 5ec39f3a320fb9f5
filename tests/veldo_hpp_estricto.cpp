// SPDX-License-Identifier: MIT
// Every member of the C++ layer's classes, compiled under the strictest
// warnings of the library's own code (conversions, signs, shadowing): a
// user's build with them must stay quiet. Explicit instantiations, no tests.
#include <istream>
#include <ostream>
#include <string>

#include "veldo.hpp"

template class veldo::basic_string_set<veldo::detail::familia_estrecha>;
template class veldo::basic_string_set<veldo::detail::familia_ancha>;
template class veldo::sorted_items<int>;
template class veldo::sorted_items<std::string, std::greater<>>;
template class veldo::id_list<std::string>;
template class veldo::id_map<uint32_t>;
template class veldo::id_map<double>;
