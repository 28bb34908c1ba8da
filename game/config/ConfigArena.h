#pragma once

// Memory of the configuration as it is read. A table's rows never change once read, so what they hold (their
// texts and the elements of their lists) lives in the table's one arena instead of one heap block each:
// loading a table costs a few allocations however many texts and lists its rows have, and dropping it
// frees them at once. The arena keeps a copy of the table's file, and the texts are views of their bytes
// in it. Its blocks come from the framework's block allocator, like the rest of what the game reads in bursts.
//
// - ConfigString: a text, a view of its bytes in an arena (or of a string literal, there for the whole run).
// - ConfigList<T>: a list field, a std::vector whose storage a table's arena provides; a list made any other
//   way, and every copy of a list, uses the heap.
// Both stay valid as long as their table, copies of a row included.

#include "game/framework/BlockAllocator.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace config {

class ConfigArena;

class ConfigString {
public:
    constexpr ConfigString() = default;
    template <std::size_t N>
    constexpr ConfigString(const char (&literal)[N]) : text_(literal, N - 1) {} // NOLINT: a literal is a text

    [[nodiscard]] constexpr std::string_view View() const { return text_; }
    constexpr operator std::string_view() const { return text_; } // NOLINT: reads as the text it is
    [[nodiscard]] std::string Str() const { return std::string(text_); }

    [[nodiscard]] constexpr const char* data() const { return text_.data(); }
    [[nodiscard]] constexpr std::size_t size() const { return text_.size(); }
    [[nodiscard]] constexpr bool empty() const { return text_.empty(); }
    [[nodiscard]] constexpr auto begin() const { return text_.begin(); }
    [[nodiscard]] constexpr auto end() const { return text_.end(); }

    // One form for every other side (literals, strings, views, other texts), so no comparison is ambiguous.
    friend constexpr bool operator==(const ConfigString& a, std::string_view b) { return a.text_ == b; }
    friend constexpr auto operator<=>(const ConfigString& a, std::string_view b) { return a.text_ <=> b; }
    friend std::string operator+(std::string a, const ConfigString& b) { return a.append(b.text_); }
    friend std::string operator+(const ConfigString& a, std::string_view b) { return std::string(a.text_).append(b); }
    friend std::ostream& operator<<(std::ostream& out, const ConfigString& text) { return out << text.text_; }

private:
    friend class ConfigArena;
    friend class ConfigByteReader;
    constexpr explicit ConfigString(std::string_view kept) : text_(kept) {}

    std::string_view text_{""};
};

/// The memory of one table. What it hands out never moves, also when the arena itself is moved.
class ConfigArena {
public:
    ConfigArena() = default;
    ConfigArena(ConfigArena&& other) noexcept
        : last_(std::exchange(other.last_, nullptr)), next_(other.next_), left_(std::exchange(other.left_, 0)),
          lastSize_(other.lastSize_), expected_(other.expected_) {}
    ConfigArena& operator=(ConfigArena&& other) noexcept {
        if (this != &other) {
            Release();
            last_ = std::exchange(other.last_, nullptr);
            next_ = other.next_;
            left_ = std::exchange(other.left_, 0);
            lastSize_ = other.lastSize_;
            expected_ = other.expected_;
        }
        return *this;
    }
    ConfigArena(const ConfigArena&) = delete;
    ConfigArena& operator=(const ConfigArena&) = delete;
    ~ConfigArena() { Release(); }

    /// The size of the first block, taken when the first request comes: about what the table will hold.
    void Expect(std::size_t bytes) { expected_ = bytes; }

    [[nodiscard]] void* Allocate(std::size_t bytes, std::size_t alignment) {
        const std::size_t padding = (alignment - reinterpret_cast<std::uintptr_t>(next_) % alignment) % alignment;
        if (bytes + padding > left_) return AllocateInNewBlock(bytes, alignment);
        std::byte* given = next_ + padding;
        next_ = given + bytes;
        left_ -= bytes + padding;
        return given;
    }

    /// A copy of `text` that lives as long as the arena.
    [[nodiscard]] ConfigString Keep(std::string_view text) {
        if (text.empty()) return {};
        return ConfigString(
            std::string_view(static_cast<const char*>(KeepCopy(text.data(), text.size())), text.size()));
    }

    /// A copy of a table's file, whose texts then need no copies of their own.
    [[nodiscard]] std::span<const std::uint8_t> KeepFile(std::span<const std::uint8_t> bytes) {
        if (bytes.empty()) return {};
        return {static_cast<const std::uint8_t*>(KeepCopy(bytes.data(), bytes.size())), bytes.size()};
    }

private:
    const void* KeepCopy(const void* bytes, std::size_t size) {
        void* kept = Allocate(size, 1);
        std::memcpy(kept, bytes, size);
        return kept;
    }

    // Each block begins with the address of the one taken before it, and its size.
    struct Block {
        Block* previous;
        std::size_t bytes;
    };
    static constexpr std::size_t kMinBlock = 4096;
    static constexpr std::size_t kHeader = alignof(std::max_align_t);

    void* AllocateInNewBlock(std::size_t bytes, std::size_t alignment) {
        // Past the expected size, each block doubles the last, so a table that holds more than expected
        // still takes few.
        const std::size_t wanted = std::max({bytes + alignment, last_ ? 2 * lastSize_ : expected_, kMinBlock});
        auto* block = static_cast<Block*>(framework::detail::TakeBlock(kHeader + wanted));
        block->previous = last_;
        block->bytes = kHeader + wanted;
        last_ = block;
        next_ = reinterpret_cast<std::byte*>(block) + kHeader;
        left_ = wanted;
        lastSize_ = wanted;
        return Allocate(bytes, alignment);
    }

    void Release() {
        while (last_) {
            Block* previous = last_->previous;
            framework::detail::GiveBlock(last_, last_->bytes);
            last_ = previous;
        }
    }

    Block* last_ = nullptr;
    std::byte* next_ = nullptr;
    std::size_t left_ = 0;
    std::size_t lastSize_ = 0;
    std::size_t expected_ = 0;
};

/// Storage from an arena, or from the heap when made without one. A container copied from another takes the
/// heap, so a copy never depends on the table it was copied from.
template <class T> class ConfigAllocator {
public:
    using value_type = T;
    using propagate_on_container_move_assignment = std::true_type;
    using propagate_on_container_swap = std::true_type;

    ConfigAllocator() = default;
    explicit ConfigAllocator(ConfigArena* arena) : arena_(arena) {}
    template <class U> explicit(false) ConfigAllocator(const ConfigAllocator<U>& other) : arena_(other.arena_) {}

    [[nodiscard]] T* allocate(std::size_t count) {
        if (!arena_) return std::allocator<T>{}.allocate(count);
        return static_cast<T*>(arena_->Allocate(count * sizeof(T), alignof(T)));
    }
    void deallocate(T* storage, std::size_t count) noexcept {
        // The arena frees its storage all at once.
        if (!arena_) std::allocator<T>{}.deallocate(storage, count);
    }
    [[nodiscard]] ConfigAllocator select_on_container_copy_construction() const { return {}; }

    template <class U> friend bool operator==(const ConfigAllocator& a, const ConfigAllocator<U>& b) {
        return a.arena_ == b.arena_;
    }

private:
    template <class U> friend class ConfigAllocator;
    ConfigArena* arena_ = nullptr;
};

template <class T> using ConfigList = std::vector<T, ConfigAllocator<T>>;

} // namespace config
