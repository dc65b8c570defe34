#pragma once

namespace orm {

template <class Record>
class Table;

} // namespace orm
