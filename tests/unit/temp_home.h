// A fresh ZODIKON_HOME for one test: settings and data files go there, and the
// directory is removed afterwards.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

class TempHomeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        char pattern[] = "/tmp/zodikon-test-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        home_ = pattern;
        ::setenv("ZODIKON_HOME", home_.c_str(), 1);
    }
    void TearDown() override {
        ::unsetenv("ZODIKON_HOME");
        std::error_code error;
        std::filesystem::remove_all(home_, error);
    }

    std::string path(const std::string& name) const { return home_ + "/" + name; }

    std::string read(const std::string& file) const {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    void write(const std::string& file, const std::string& content) const {
        std::ofstream(file, std::ios::binary) << content;
    }
    // The names of the files in the home directory.
    std::vector<std::string> files() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(home_))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    std::string home_;
};
