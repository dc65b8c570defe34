#pragma once

#include <functional>
#include <iterator>
#include <optional>

namespace orm {

/// The rows of a query, read from the database only as the caller walks them. It can be walked once, with `next` or a
/// range-based `for`, and may be kept over several frames.
template <class T>
class Sequence {
public:
    /// Stands on the row that the walk has reached.
    class Iterator {
    public:
        explicit Iterator(Sequence& sequence) : _sequence(&sequence), _current(sequence.next()) {}

        T& operator*() { return *_current; }
        void operator++() { _current = _sequence->next(); }
        bool operator==(std::default_sentinel_t) const { return !_current; }

    private:
        Sequence* _sequence;
        std::optional<T> _current;
    };

    Sequence() = default;
    explicit Sequence(std::function<std::optional<T>()> source) : _source(std::move(source)) {}

    /// The next row, or nothing after the last one.
    std::optional<T> next()
    {
        std::optional<T> row = _source ? _source() : std::nullopt;
        if (!row)
            _source = nullptr;
        return row;
    }

    Iterator begin() { return Iterator(*this); }
    std::default_sentinel_t end() const { return {}; }

private:
    std::function<std::optional<T>()> _source;
};

} // namespace orm
