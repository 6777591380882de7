// edit.cpp: TEdit editing keys and typed text; the key handler sees every key first.
#include "platform/widgets/edit.h"

namespace frost {
namespace {

bool is_continuation(unsigned char c) { return (c & 0xC0) == 0x80; }

std::size_t previous_boundary(const std::string& s, std::size_t pos) {
  if (pos == 0) return 0;
  --pos;
  while (pos > 0 && is_continuation(static_cast<unsigned char>(s[pos]))) --pos;
  return pos;
}

std::size_t next_boundary(const std::string& s, std::size_t pos) {
  if (pos >= s.size()) return s.size();
  ++pos;
  while (pos < s.size() && is_continuation(static_cast<unsigned char>(s[pos]))) ++pos;
  return pos;
}

}  // namespace

void TEdit::SetText(const std::string& text) {
  const std::string taken = TextFilter ? TextFilter(text) : text;
  if (taken == text_) return;
  text_ = taken;
  caret_ = text_.size();
  Invalidate();
}

void TEdit::KeyDown(TKey& key, TShiftState shift) {
  if (OnKeyDown) OnKeyDown(this, key, shift);
  const std::size_t before = caret_;
  const std::string old_text = text_;
  switch (key) {
    case VK_BACK:
      if (caret_ > 0) {
        const std::size_t from = previous_boundary(text_, caret_);
        text_.erase(from, caret_ - from);
        caret_ = from;
      }
      break;
    case VK_DELETE:
      if (caret_ < text_.size()) text_.erase(caret_, next_boundary(text_, caret_) - caret_);
      break;
    case VK_LEFT: caret_ = previous_boundary(text_, caret_); break;
    case VK_RIGHT: caret_ = next_boundary(text_, caret_); break;
    case VK_HOME: caret_ = 0; break;
    case VK_END: caret_ = text_.size(); break;
    default: break;
  }
  if (caret_ != before || text_ != old_text) Invalidate();
}

void TEdit::TextInput(const std::string& utf8) {
  // Control characters never become part of a name.
  std::string printable;
  for (char c : utf8)
    if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) printable += c;
  // One event can carry several characters (a paste, a finished composition): the filter
  // keeps those it may, and the rest are simply not typed.
  if (TextFilter) printable = TextFilter(printable);
  if (printable.empty()) return;
  text_.insert(caret_, printable);
  caret_ += printable.size();
  Invalidate();
}

}  // namespace frost
