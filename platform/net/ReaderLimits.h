#pragma once
// Bounds shared by the readers of outside documents (XML, JSON, SOAP replies):
// far above anything a real peer sends, low enough that a crafted document
// cannot exhaust the stack of the code that walks what was read.
inline constexpr int kMaxNestingDepth = 256;
