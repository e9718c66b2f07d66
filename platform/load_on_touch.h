#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace platform {

// A form that is created, hidden, when it is first touched, and again after each Unload.
template <typename FormType>
class LoadOnTouch {
 public:
  // `owner` is what each new form is constructed from.
  template <typename Owner>
  explicit LoadOnTouch(Owner* owner)
      : create_{[owner] { return std::make_shared<FormType>(*owner); }} {}

  FormType& Load() {
    if (!form_) form_ = create_();
    return *form_;
  }

  FormType* operator->() { return &Load(); }

  void Unload() {
    if (form_) std::exchange(form_, nullptr)->Close();
  }

 private:
  std::function<std::shared_ptr<FormType>()> create_;
  std::shared_ptr<FormType> form_;
};

}  // namespace platform
