#pragma once
// Small blocks of one size kept for reuse on the thread that frees them: the parsers and the
// entries of a parser table are made for every object and freed with it, and taking them
// from a list costs far less than a trip through the heap.

#include <cstddef>
#include <new>

// Under AddressSanitizer every block goes to and from the heap, so a use after free is still caught.
#if defined(__SANITIZE_ADDRESS__)
#define QV_BLOCK_POOLS 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QV_BLOCK_POOLS 0
#endif
#endif
#ifndef QV_BLOCK_POOLS
#define QV_BLOCK_POOLS 1
#endif

template <std::size_t Size>
class BlockPool {
public:
    static_assert(Size >= sizeof(void*), "a kept block holds the link to the next one");

    // Blocks kept at most per thread; more are returned to the heap.
    static constexpr std::size_t MAX_KEPT = 2048;

    static void* take() {
        if (QV_BLOCK_POOLS && !gone) {
            Pool& pool = local();
            if (Node* node = pool.head) {
                pool.head = node->next;
                --pool.count;
                return node;
            }
        }
        return ::operator new(Size);
    }

    static void give(void* block) noexcept {
        if (!block) return;
        if (QV_BLOCK_POOLS && !gone) {
            Pool& pool = local();
            if (pool.count < MAX_KEPT) {
                Node* node = static_cast<Node*>(block);
                node->next = pool.head;
                pool.head = node;
                ++pool.count;
                return;
            }
        }
        ::operator delete(block);
    }

private:
    struct Node {
        Node* next;
    };
    struct Pool {
        Node* head = nullptr;
        std::size_t count = 0;
        ~Pool() {
            // Blocks freed on this thread from now on go straight back to the heap.
            gone = true;
            while (Node* node = head) {
                head = node->next;
                ::operator delete(node);
            }
        }
    };
    static Pool& local() {
        static thread_local Pool pool;
        return pool;
    }
    static thread_local bool gone;
};

template <std::size_t Size>
thread_local bool BlockPool<Size>::gone = false;

// Blocks of a size class: sizes rounded up to 16 bytes, up to 128; larger ones from the heap.
inline void* takeBlock(std::size_t size) {
    switch ((size + 15) / 16) {
    case 0:
    case 1: return BlockPool<16>::take();
    case 2: return BlockPool<32>::take();
    case 3: return BlockPool<48>::take();
    case 4: return BlockPool<64>::take();
    case 5: return BlockPool<80>::take();
    case 6: return BlockPool<96>::take();
    case 7: return BlockPool<112>::take();
    case 8: return BlockPool<128>::take();
    default: return ::operator new(size);
    }
}

inline void giveBlock(void* block, std::size_t size) noexcept {
    switch ((size + 15) / 16) {
    case 0:
    case 1: BlockPool<16>::give(block); break;
    case 2: BlockPool<32>::give(block); break;
    case 3: BlockPool<48>::give(block); break;
    case 4: BlockPool<64>::give(block); break;
    case 5: BlockPool<80>::give(block); break;
    case 6: BlockPool<96>::give(block); break;
    case 7: BlockPool<112>::give(block); break;
    case 8: BlockPool<128>::give(block); break;
    default: ::operator delete(block); break;
    }
}

// Allocator of a node container: single nodes from the block pools, anything else from the
// heap. Every instance is interchangeable.
template <class T>
class PoolAllocator {
public:
    using value_type = T;

    PoolAllocator() noexcept = default;
    template <class U>
    PoolAllocator(const PoolAllocator<U>&) noexcept {}

    T* allocate(std::size_t n) {
        static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__, "pool blocks have the heap's alignment");
        if (n == 1) return static_cast<T*>(takeBlock(sizeof(T)));
        if (n > static_cast<std::size_t>(-1) / sizeof(T)) throw std::bad_array_new_length();
        return static_cast<T*>(::operator new(n * sizeof(T)));
    }
    void deallocate(T* p, std::size_t n) noexcept {
        if (n == 1) {
            giveBlock(p, sizeof(T));
        } else {
            ::operator delete(p);
        }
    }

    template <class U>
    bool operator==(const PoolAllocator<U>&) const noexcept {
        return true;
    }
    template <class U>
    bool operator!=(const PoolAllocator<U>&) const noexcept {
        return false;
    }
};
