#pragma once

// What must hold of the teacher's input however it is written: the properties
// that the fuzz targets check on every input they are given, and that the
// regression test checks on every input kept from a failed run and on every
// case of the shared tables. Each target reads its input as bytes:
//
//   preset_fragment   the bytes are an address's fragment
//   preset_arguments  the bytes are the program's arguments, "\n" between them
//   count_field       a paste into the count field: the selection's start and
//                     length (one byte each), the decimal separator (one byte),
//                     then the field's text, "\n", and what is pasted; each
//                     byte one character (Latin-1)

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace lumarek::fuzz {

inline constexpr std::array<std::string_view, 3> kTargets = {"preset_fragment", "preset_arguments", "count_field"};

// What is wrong with what the rules make of `input`, one line for each broken
// property; empty when every property holds. `target` is one of kTargets.
std::string Faults(std::string_view target, std::string_view input);

// The input of "preset_arguments" that stands for `arguments`.
std::string ArgumentsInput(const std::vector<std::string>& arguments);

// The input of "count_field" that stands for a paste of `pasted` over `length`
// characters from `start` on of the field's `text`, with `separator` the
// user's decimal separator (all Latin-1, one byte a character).
std::string CountFieldInput(std::string_view text, std::size_t start, std::size_t length, std::string_view pasted,
                            char separator);

} // namespace lumarek::fuzz
