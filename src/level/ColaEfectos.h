#pragma once
// A first-in first-out queue of effect objects kept in one ring of slots, so that taking the
// head and putting it back at the end, as every spawn does, never allocates. It only allocates
// when it grows past the objects it has held before.

#include <cstddef>
#include <iterator>
#include <vector>

#include "engine/EngineTypes.h"

class ColaEfectos {
public:
    class Iterador {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = eng::GameObject*;
        using difference_type = std::ptrdiff_t;
        using pointer = eng::GameObject* const*;
        using reference = eng::GameObject*;

        Iterador() = default;
        Iterador(const ColaEfectos* cola, size_t i) : m_cola(cola), m_i(i) {}
        eng::GameObject* operator*() const { return (*m_cola)[m_i]; }
        Iterador& operator++() {
            ++m_i;
            return *this;
        }
        Iterador operator++(int) {
            Iterador antes = *this;
            ++m_i;
            return antes;
        }
        bool operator!=(const Iterador& o) const { return m_i != o.m_i; }
        bool operator==(const Iterador& o) const { return m_i == o.m_i; }

    private:
        const ColaEfectos* m_cola = nullptr;
        size_t m_i = 0;
    };

    size_t size() const { return m_count; }
    bool empty() const { return m_count == 0; }
    // Position i counted from the head: 0 is the object used longest ago.
    eng::GameObject* operator[](size_t i) const { return m_slots[(m_head + i) % m_slots.size()]; }
    eng::GameObject* front() const { return m_slots[m_head]; }
    eng::GameObject* back() const { return (*this)[m_count - 1]; }
    Iterador begin() const { return {this, 0}; }
    Iterador end() const { return {this, m_count}; }

    // Room for n objects, so that growing to n later allocates nothing.
    void reserve(size_t n) {
        if (n > m_slots.size()) Crecer(n);
    }

    void pop_front() {
        m_head = (m_head + 1) % m_slots.size();
        --m_count;
    }
    void push_back(eng::GameObject* object) {
        if (m_count == m_slots.size()) Crecer(m_slots.empty() ? 4 : m_slots.size() * 2);
        m_slots[(m_head + m_count) % m_slots.size()] = object;
        ++m_count;
    }

private:
    // Lays the queue out from slot 0 in a ring of `size` slots.
    void Crecer(size_t size) {
        std::vector<eng::GameObject*> slots(size, nullptr);
        for (size_t i = 0; i < m_count; ++i) slots[i] = (*this)[i];
        m_slots.swap(slots);
        m_head = 0;
    }

    std::vector<eng::GameObject*> m_slots;
    size_t m_head = 0;
    size_t m_count = 0;
};
