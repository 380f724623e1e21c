#include "app/frontend/SceneSignature.h"

namespace ff {

void SceneSignature::append(const void* bytes, std::size_t count) {
  if (count == 0) return;
  const std::size_t at = now_.size();
  now_.resize(at + (count + 3) / 4, 0u);  // the last word's spare bytes stay zero
  std::memcpy(now_.data() + at, bytes, count);
}

bool SceneSignature::sameAsLast() {
  const bool same = haveLast_ && now_ == last_;
  now_.swap(last_);
  haveLast_ = true;
  return same;
}

}  // namespace ff
