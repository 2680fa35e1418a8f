#pragma once
// Key codes of Input::KeyDown and friends: printable keys are their lower-case ASCII code
// ('a', '1', ' '); the others are named here. The backend passes the window's codes through
// unchanged, which agree with these.
namespace engine::KeyCode {

inline constexpr int Backspace = 8;
inline constexpr int Tab = 9;
inline constexpr int Return = 13;
inline constexpr int Escape = 27;  // also the phone's back button
inline constexpr int Space = 32;
inline constexpr int Delete = 127;
inline constexpr int F1 = 0x4000003A;
inline constexpr int F11 = 0x40000044;
inline constexpr int F12 = 0x40000045;
inline constexpr int Right = 0x4000004F;
inline constexpr int Left = 0x40000050;
inline constexpr int Down = 0x40000051;
inline constexpr int Up = 0x40000052;
inline constexpr int LeftShift = 0x400000E1;

}  // namespace engine::KeyCode
