#pragma once
// A free list of equal-sized memory blocks, grown in chunks, never shrunk: lets hot paths reuse
// memory instead of asking the heap.

#include <cstddef>
#include <memory>
#include <vector>

namespace eng {

class FixedBlockPool {
public:
    FixedBlockPool(std::size_t blockSize, std::size_t blocksPerChunk);
    FixedBlockPool(const FixedBlockPool&) = delete;
    FixedBlockPool& operator=(const FixedBlockPool&) = delete;

    void* Allocate();
    void Free(void* block) noexcept;
    std::size_t capacity() const { return m_chunks.size() * m_blocksPerChunk; }

private:
    void Grow();
    struct FreeBlock {
        FreeBlock* next;
    };
    std::size_t m_blockSize;
    std::size_t m_blocksPerChunk;
    std::vector<std::unique_ptr<std::byte[]>> m_chunks;
    FreeBlock* m_free = nullptr;
};

}  // namespace eng
