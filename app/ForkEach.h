#pragma once
// Runs independent tasks in child processes, a few at a time, each child reporting its result
// as a string through a pipe. The game keeps process-wide state (its managers, the preference
// store's folder), so one battle a process is how battles run side by side. Fork before any
// scene exists: a child gets only the forking thread.
#include <functional>
#include <optional>
#include <string>
#include <vector>

// task(i) for every i below count, at most jobs at once; jobs 1 runs them in this process, in
// order. A child that dies or writes nothing leaves its result empty.
std::vector<std::optional<std::string>> ForkEach(int count, int jobs, const std::function<std::string(int)>& task);
