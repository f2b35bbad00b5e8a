#pragma once
// A move-only callable wrapper that keeps its callable inside itself, never on the heap, so that
// tweens can hold setters and completion actions without allocating. A callable that does not
// fit is a compile error, not a silent allocation.

#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

namespace eng {

template <class Signature, std::size_t Capacity = 64>
class InplaceFunction;

template <class R, class... Args, std::size_t Capacity>
class InplaceFunction<R(Args...), Capacity> {
public:
    InplaceFunction() = default;
    InplaceFunction(std::nullptr_t) {}  // NOLINT: reads as "no function"

    template <class F, class D = std::decay_t<F>,
              class = std::enable_if_t<!std::is_same_v<D, InplaceFunction> &&
                                       std::is_invocable_r_v<R, D&, Args...>>>
    InplaceFunction(F&& f) {  // NOLINT: implicit, as std::function
        static_assert(sizeof(D) <= Capacity,
                      "callable too large for its inplace function: capture less (pointers, ids)");
        static_assert(alignof(D) <= alignof(std::max_align_t), "callable over-aligned");
        static_assert(std::is_nothrow_move_constructible_v<D>,
                      "callable must move without throwing");
        ::new (static_cast<void*>(m_storage)) D(std::forward<F>(f));
        m_invoke = [](void* s, Args... args) -> R {
            return (*std::launder(static_cast<D*>(s)))(std::forward<Args>(args)...);
        };
        m_manage = [](void* dst, void* src) noexcept {
            D* from = std::launder(static_cast<D*>(src));
            if (dst) ::new (dst) D(std::move(*from));
            from->~D();
        };
    }

    InplaceFunction(InplaceFunction&& o) noexcept { MoveFrom(o); }
    InplaceFunction& operator=(InplaceFunction&& o) noexcept {
        if (this != &o) {
            Reset();
            MoveFrom(o);
        }
        return *this;
    }
    InplaceFunction(const InplaceFunction&) = delete;
    InplaceFunction& operator=(const InplaceFunction&) = delete;
    ~InplaceFunction() { Reset(); }

    explicit operator bool() const { return m_invoke != nullptr; }
    R operator()(Args... args) const {
        return m_invoke(const_cast<std::byte*>(m_storage), std::forward<Args>(args)...);
    }

    void Reset() noexcept {
        if (m_manage) m_manage(nullptr, m_storage);
        m_invoke = nullptr;
        m_manage = nullptr;
    }

private:
    void MoveFrom(InplaceFunction& o) noexcept {
        if (!o.m_invoke) return;
        o.m_manage(m_storage, o.m_storage);
        m_invoke = o.m_invoke;
        m_manage = o.m_manage;
        o.m_invoke = nullptr;
        o.m_manage = nullptr;
    }

    using Invoke = R (*)(void*, Args...);
    using Manage = void (*)(void*, void*) noexcept;  // move into dst (if any), destroy src
    alignas(std::max_align_t) std::byte m_storage[Capacity];
    Invoke m_invoke = nullptr;
    Manage m_manage = nullptr;
};

}  // namespace eng
