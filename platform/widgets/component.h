// component.h: the root of everything a handler can receive as its Sender.
#pragma once

#include <string>

namespace frost {

class TObject {
 public:
  virtual ~TObject() = default;
};

class TComponent : public TObject {
 public:
  explicit TComponent(std::string name) : name_(std::move(name)) {}
  TComponent(const TComponent&) = delete;
  TComponent& operator=(const TComponent&) = delete;
  const std::string& Name() const { return name_; }

 private:
  std::string name_;
};

}  // namespace frost
