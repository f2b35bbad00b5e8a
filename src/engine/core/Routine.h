#pragma once
// Timed sequences as C++20 coroutines. A routine runs on a component: it starts at once, runs to
// its first wait, and is resumed between frames once that much game time has passed. It ends
// when its body returns, when it is stopped, or when its component's object is deactivated.
//
//   eng::Routine Bloques::ActivarComponentes(bool frozen) {
//       co_await eng::WaitSeconds{1.5f};
//       ...
//   }
//   StartRoutine(ActivarComponentes(true));

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace eng {

class Component;
class RoutineRunner;

// Waits this many seconds of game time (time scale applies; at 0 the wait never ends).
struct WaitSeconds {
    float seconds;
};
// Waits until the next frame.
struct NextFrame {};

class Routine {
public:
    struct promise_type {
        double resumeAt = 0;
        RoutineRunner* runner = nullptr;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        struct Awaiter {
            bool await_ready() const noexcept { return false; }
            void await_suspend(std::coroutine_handle<>) const noexcept {}
            void await_resume() const noexcept {}
        };
        Awaiter await_transform(WaitSeconds w);
        Awaiter await_transform(NextFrame);

        // Coroutine frames come from a pool so that starting a routine in play allocates nothing.
        static void* operator new(std::size_t size);
        static void operator delete(void* p, std::size_t size) noexcept;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : m_handle(h) {}
    Routine(Routine&& o) noexcept : m_handle(o.m_handle) { o.m_handle = {}; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    Handle Release() {
        Handle h = m_handle;
        m_handle = {};
        return h;
    }

private:
    Handle m_handle{};
};

// Identifies one started routine; stays safe to use after the routine has ended.
struct RoutineId {
    uint32_t slot = 0;
    uint32_t generation = 0;
    bool valid() const { return generation != 0; }
};

class RoutineRunner {
public:
    RoutineRunner();
    ~RoutineRunner();
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;

    // Runs the routine at once up to its first wait; it belongs to `owner`.
    RoutineId Start(Component* owner, Routine routine);
    void Stop(RoutineId id);
    void StopAll(const Component* owner);
    bool IsRunning(RoutineId id) const;
    int CountFor(const Component* owner) const;
    int runningCount() const { return m_running; }

    // Resumes every routine whose wait has ended by game time `now`.
    void Advance(double now);
    // Ends every routine and forgets the slots, so that routines started next take their slots
    // (and so their order of resumption) as in a runner just made; the clock goes back to 0.
    // Not from inside a routine.
    void Reset();
    double now() const { return m_now; }

private:
    struct Slot {
        Routine::Handle handle{};
        const Component* owner = nullptr;
        uint32_t generation = 0;
        bool busy = false;      // resumed right now
        bool stopped = false;   // stopped while busy: freed once it suspends
    };
    void Resume(uint32_t index);
    void Free(uint32_t index);

    std::vector<Slot> m_slots;
    std::vector<uint32_t> m_freeSlots;
    double m_now = 0;
    int m_running = 0;
    uint32_t m_nextGeneration = 1;
};

}  // namespace eng
