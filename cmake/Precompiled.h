// Outside headers that nearly every file needs. Our own headers stay out, so that editing one rebuilds little.
#pragma once

#include <algorithm>
#include <array>
#include <bitset>
#include <charconv>
#include <chrono>
#include <cmath>
#include <coroutine>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <numeric>
#include <optional>
#include <random>
#include <ranges>
#include <set>
#include <span>
#include <string>
#include <thread>
#include <unordered_map>
#include <variant>
#include <vector>

#include <fmt/format.h>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

/// Never called. What it uses is instantiated here once, instead of in every file.
inline void InstantiateCommonTemplates(const std::string& text, const nlohmann::json& json) {
    std::vector<std::string> texts{text, fmt::format("{} {} {}", text, 1, 1.0f)};
    texts.push_back(std::optional(text).value_or(text + text));
    std::map<std::string, std::string, std::less<>> table{{text, text}};
    table[text] =
        nlohmann::json{{text, json}, {"", nlohmann::json::parse(text)}}[text].dump() + json.get<std::string>();
    const std::function<void()> callback = [flag = std::make_shared<bool>(json == text)] {};
    const glm::quat turn = glm::normalize(glm::quat() * glm::angleAxis(1.0f, glm::normalize(glm::vec3(1))));
    std::vector<glm::vec4> points{glm::mat4_cast(turn) * glm::vec4(turn * glm::vec3(glm::vec2(1), 1), 1)};
    std::vector<int> numbers(std::ranges::find(texts, text) - texts.begin());
}
