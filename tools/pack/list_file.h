#pragma once

#include <map>
#include <string>

namespace marrowtide::pack {

// A list file of a resource set ("img.inf", "seb.inf", "snd.txt"): the entry of each number,
// which is the index that the code and the sheets use. Every line is numbered, so holes stay
// holes, and there is no final line feed, which the reader would count as one more entry.
class ListFile {
 public:
  // Sets the entry `file[,option...]` of `number`. A negative or taken number, or an entry that
  // holds a tab or a line break, raises std::invalid_argument.
  void Set(int number, const std::string& entry);
  bool Has(int number) const { return entries_.count(number) > 0; }
  const std::map<int, std::string>& Entries() const { return entries_; }
  std::string Write() const;

 private:
  std::map<int, std::string> entries_;
};

}  // namespace marrowtide::pack
