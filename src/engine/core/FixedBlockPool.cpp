/*
 * Links the unused blocks through their own first bytes, so taking or returning one only moves the
 * head of the list, and the block freed last is handed out first.
 */
#include "engine/core/FixedBlockPool.h"

namespace eng {

// Rounds the size up to keep every block aligned: with an alignment of 16, 20 becomes (20 + 15) /
// 16 * 16 = 32.
FixedBlockPool::FixedBlockPool(std::size_t blockSize, std::size_t blocksPerChunk)
    : m_blockSize((blockSize + alignof(std::max_align_t) - 1) / alignof(std::max_align_t) *
                  alignof(std::max_align_t)),
      m_blocksPerChunk(blocksPerChunk) {
    m_chunks.reserve(64);
    Grow();
}

void FixedBlockPool::Grow() {
    auto chunk = std::make_unique<std::byte[]>(m_blockSize * m_blocksPerChunk);
    for (std::size_t i = 0; i < m_blocksPerChunk; ++i) {
        auto* block = reinterpret_cast<FreeBlock*>(chunk.get() + i * m_blockSize);
        block->next = m_free;
        m_free = block;
    }
    m_chunks.push_back(std::move(chunk));
}

void* FixedBlockPool::Allocate() {
    if (!m_free) Grow();
    FreeBlock* block = m_free;
    m_free = block->next;
    return block;
}

void FixedBlockPool::Free(void* block) noexcept {
    if (!block) return;
    auto* b = static_cast<FreeBlock*>(block);
    b->next = m_free;
    m_free = b;
}

}  // namespace eng
