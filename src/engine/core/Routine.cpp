/*
 * Keeps coroutine frames in numbered slots and resumes each one when its wait has run out. A
 * co_await stores the due time in the promise, and Advance compares that time with the clock it is
 * given. Start and Advance both go through Resume, which frees the slot once the body has ended or
 * was stopped while running. The runner owns the frames it was handed and destroys them.
 */
#include "engine/core/Routine.h"

#include <cstdio>
#include <exception>
#include <new>

#include "engine/core/FixedBlockPool.h"

namespace eng {

namespace {
// Frames of the game's routines are a few hundred bytes; larger ones fall back to the heap.
constexpr std::size_t kFrameBlock = 768;
FixedBlockPool& FramePool() {
    static FixedBlockPool pool(kFrameBlock, 512);
    return pool;
}
}  // namespace

void Routine::promise_type::unhandled_exception() {
    std::fputs("fatal: an exception escaped a timed sequence\n", stderr);
    std::terminate();
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(WaitSeconds w) {
    resumeAt = runner->now() + static_cast<double>(w.seconds);
    return {};
}

// Due at once, but a pass visits each slot at most once, so a routine resumed by Advance waits for
// the following call.
Routine::promise_type::Awaiter Routine::promise_type::await_transform(NextFrame) {
    resumeAt = runner->now();
    return {};
}

void* Routine::promise_type::operator new(std::size_t size) {
    if (size <= kFrameBlock) return FramePool().Allocate();
    return ::operator new(size);
}

void Routine::promise_type::operator delete(void* p, std::size_t size) noexcept {
    // The size is the one operator new was given, so the same test tells which place the block
    // came from.
    if (size <= kFrameBlock) {
        FramePool().Free(p);
    } else {
        ::operator delete(p);
    }
}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (m_handle) m_handle.destroy();
        m_handle = o.m_handle;
        o.m_handle = {};
    }
    return *this;
}

Routine::~Routine() {
    if (m_handle) m_handle.destroy();
}

RoutineRunner::RoutineRunner() {
    m_slots.reserve(256);
    m_freeSlots.reserve(256);
}

RoutineRunner::~RoutineRunner() {
    for (auto& s : m_slots) {
        if (s.handle) s.handle.destroy();
    }
}

void RoutineRunner::Reset() {
    for (auto& s : m_slots) {
        if (s.handle) s.handle.destroy();
    }
    m_slots.clear();
    m_freeSlots.clear();
    // m_nextGeneration keeps counting, so an id from before the reset cannot match a routine that
    // later takes the same slot.
    m_running = 0;
    m_now = 0;
}

RoutineId RoutineRunner::Start(Component* owner, Routine routine) {
    // The handle leaves the Routine here, so its destructor no longer destroys the frame; an empty
    // Routine gives an invalid id.
    Routine::Handle h = routine.Release();
    if (!h) return {};
    uint32_t index;
    if (!m_freeSlots.empty()) {
        index = m_freeSlots.back();
        m_freeSlots.pop_back();
    } else {
        index = static_cast<uint32_t>(m_slots.size());
        m_slots.emplace_back();
    }
    Slot& s = m_slots[index];
    s.handle = h;
    s.owner = owner;
    s.generation = m_nextGeneration++;
    s.stopped = false;
    // Must be set before the first resume, since a co_await in the body reads the clock through
    // it.
    h.promise().runner = this;
    ++m_running;
    // Copied before the resume: the routine may end during it, which zeroes the slot's generation,
    // or start others, which may move the slots.
    RoutineId id{index, s.generation};
    Resume(index);
    return id;
}

void RoutineRunner::Resume(uint32_t index) {
    m_slots[index].busy = true;
    Routine::Handle h = m_slots[index].handle;
    h.resume();
    // The slot vector may have grown while the routine ran: index again.
    Slot& s = m_slots[index];
    s.busy = false;
    if (s.stopped || h.done()) Free(index);
}

void RoutineRunner::Free(uint32_t index) {
    Slot& s = m_slots[index];
    if (!s.handle) return;
    s.handle.destroy();
    s.handle = {};
    s.owner = nullptr;
    s.generation = 0;
    s.stopped = false;
    m_freeSlots.push_back(index);
    --m_running;
}

void RoutineRunner::Stop(RoutineId id) {
    if (!IsRunning(id)) return;
    Slot& s = m_slots[id.slot];
    // A frame cannot be destroyed while its body is running, as when a routine stops itself;
    // Resume frees it after it suspends.
    if (s.busy) {
        s.stopped = true;
    } else {
        Free(id.slot);
    }
}

void RoutineRunner::StopAll(const Component* owner) {
    if (m_running == 0) return;
    for (uint32_t i = 0; i < m_slots.size(); ++i) {
        Slot& s = m_slots[i];
        if (!s.handle || s.owner != owner) continue;
        if (s.busy) {
            s.stopped = true;
        } else {
            Free(i);
        }
    }
}

bool RoutineRunner::IsRunning(RoutineId id) const {
    if (!id.valid() || id.slot >= m_slots.size()) return false;
    const Slot& s = m_slots[id.slot];
    return s.handle && s.generation == id.generation && !s.stopped;
}

int RoutineRunner::CountFor(const Component* owner) const {
    int n = 0;
    for (const auto& s : m_slots) {
        if (s.handle && s.owner == owner && !s.stopped) ++n;
    }
    return n;
}

void RoutineRunner::Advance(double now) {
    m_now = now;
    // Only routines that existed when the pass began take part; routines started during the
    // pass have already run to their first wait.
    const uint32_t count = static_cast<uint32_t>(m_slots.size());
    // A slot freed and taken again during this pass lies below count, so only its generation shows
    // that its routine is new.
    const uint32_t firstNewGeneration = m_nextGeneration;
    for (uint32_t i = 0; i < count; ++i) {
        Slot& s = m_slots[i];
        if (!s.handle || s.busy || s.stopped || s.generation >= firstNewGeneration) continue;
        // The small margin lets a wait end on time despite rounding in the summed clock. A late
        // routine takes one step per pass, and its next wait counts from now: due at 3.5 but
        // resumed at 3.52, a wait of 1 ends at 4.52.
        if (s.handle.promise().resumeAt <= now + 1e-7) Resume(i);
    }
}

}  // namespace eng
