#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

class Settings;

namespace marrowtide::pack {

// The free-battle opponents' archive: the list "data.inf", a line an opponent (its folder, its
// tier and its crew's name, tab-separated), and each opponent's "FOLDER/00.dat", one byte that the
// game skips, then the team as a player's net-battle upload record: the payload packed by the
// library's compressor, its checksum in front, everything scrambled with the battle record key.
//
// The sources are two tables of the set folder:
//
//   teams  key (the folder), tier (0 to 7), name:plain (the crew's Japanese name, without the
//          "pirates" word that the game adds; its English is a row of text/text.tsv), bonus:list
//          (the shared bonus to HP, SP, attack, defence, speed and wisdom), cannon (a row of the
//          cannon table, -1 for none), line:list (the free line-up's first line, "-" for none)
//   crew   key, team (a team's key), kind (person or monster), model (a row of char or enemy),
//          lv, exp, racial (the leader level less one), job (a row of job; "-" for a monster),
//          gender, param:rows (a person's six parameters as one row; a monster's six rows of
//          current value and limit), add:list (six added parameters), equip:rows (a person's
//          slots as "equipment level", "-1 -1" for an empty one), skills:list, learned:list,
//          mastered:list (rows of skill and job)
//
// Crew rows go into their team in the order written. References are "@table.key" into
// content/tables. A reference to no row, a tier out of range, a team with no person, a tier with
// fewer than two teams (the game leaves the last opponent out of its queue), a monster in a team
// with no beast tamer or a row of the wrong shape raise ContentError naming the file and line.
std::vector<std::pair<std::string, std::vector<uint8_t>>> PackOpponents(
    const std::filesystem::path& content, const std::filesystem::path& teams,
    const std::filesystem::path& crew, const Settings& settings);

// A payload sealed as an upload record: its checksum as eight big-endian bytes, then the packed
// payload, every byte XORed with key[i mod key size].
std::vector<uint8_t> SealUploadRecord(const std::vector<uint8_t>& payload,
                                      const std::vector<int8_t>& key);

}  // namespace marrowtide::pack
