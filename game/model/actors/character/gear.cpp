/*
 * Wraps the vector of set skill ids so that each change made here also moves the shared count in
 * gear, once the change is in place. Reads go straight to the vector and leave the count as it is,
 * since they cannot alter a person's pace.
 */
#include "game/model/actors/character/gear.h"

#include "library/core/java/util/vector.h"

namespace marrowtide::game {

SkillList::SkillList(Ref<java::util::Vector<int32_t>> ids) : ids_(std::move(ids)) {
  gear::Changed();
}

SkillList& SkillList::operator=(Ref<java::util::Vector<int32_t>> ids) {
  ids_ = std::move(ids);
  gear::Changed();
  return *this;
}

int32_t SkillList::Size() const { return ids_->Size(); }
int32_t SkillList::ElementAt(int32_t index) const { return ids_->ElementAt(index); }
bool SkillList::Contains(int32_t id) const { return ids_->Contains(id); }
int32_t SkillList::IndexOf(int32_t id) const { return ids_->IndexOf(id); }

void SkillList::AddElement(int32_t id) {
  ids_->AddElement(id);
  gear::Changed();
}

void SkillList::InsertElementAt(int32_t id, int32_t index) {
  ids_->InsertElementAt(id, index);
  gear::Changed();
}

void SkillList::RemoveElementAt(int32_t index) {
  ids_->RemoveElementAt(index);
  gear::Changed();
}

}  // namespace marrowtide::game
