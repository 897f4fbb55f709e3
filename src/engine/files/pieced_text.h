// A file's text as pieces, written one after another: a large text made of parts that seldom change is handed to the
// thread that writes it without being joined first. Each piece is kept alive by the text, and nobody changes a string
// once it has been shared with one.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine::files {

class PiecedText {
public:
    PiecedText() = default;
    explicit PiecedText(std::string whole) { add(std::make_shared<const std::string>(std::move(whole))); }

    /// A piece that lasts as long as the program, such as a literal.
    void add(std::string_view lasting) { pieces_.push_back(lasting); }
    /// The whole of a shared string.
    void add(std::shared_ptr<const std::string> holder) {
        const std::string_view whole = *holder;
        add(std::move(holder), whole);
    }
    /// A part of a shared string.
    void add(std::shared_ptr<const std::string> holder, std::string_view part) {
        pieces_.push_back(part);
        holders_.push_back(std::move(holder));
    }
    void reserve(std::size_t pieces) {
        pieces_.reserve(pieces);
        holders_.reserve(pieces);
    }

    std::span<const std::string_view> pieces() const { return pieces_; }
    std::size_t size() const {
        std::size_t size = 0;
        for (const std::string_view piece : pieces_) size += piece.size();
        return size;
    }
    std::string joined() const {
        std::string text;
        text.reserve(size());
        for (const std::string_view piece : pieces_) text += piece;
        return text;
    }

private:
    std::vector<std::string_view> pieces_;
    std::vector<std::shared_ptr<const std::string>> holders_;
};

}  // namespace engine::files
