/*
 * Sends reports through the services and reads back the files they leave in a temporary folder, to
 * check their format, that the key stays out and that their size is bounded.
 */
#include <gmock/gmock.h>
#include <fstream>

#include "engine/scene/App.h"
#include "services/Attribution.h"
#include "services/Services.h"
#include "support/TempFolder.h"

namespace fairgrove {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

class Reports : public testing::Test {
protected:
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        std::ifstream file(folder.path / "reports.jsonl");
        for (std::string line; std::getline(file, line);) lines.push_back(line);
        return lines;
    }

    const TempFolder folder;
    // Declared after `folder`, whose path it uses, and so destroyed before the folder is removed.
    // The fixed clock gives the 1000 in the expected lines.
    App app{{.dataFolder = folder.path, .simulatedNow = 1000}};
};

TEST_F(Reports, AreOneJsonLineEachAndNeverHoldTheKey) {
    Services::Get().attribution->Connect("secret", IAttribution::AppStore{});
    SendDesignEvent("Say \"hi\"\ntwice", 4);
    // The line break in the name is escaped, so getline still finds one line per report.
    EXPECT_THAT(Lines(),
                ElementsAre(R"({"time":1000,"connect":{}})",
                            StartsWith(R"({"time":1000,"design":{"name":"Say \"hi\"\ntwice","value":4)")));
}

TEST_F(Reports, StayWithinACapAndKeepTheNewest) {
    for (int i = 0; i < 2000; ++i) SendDesignEvent(std::string(1000, 'x'));
    SendDesignEvent("newest");

    std::uintmax_t bytes = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path)) {
        if (entry.path().extension() == ".jsonl") bytes += entry.file_size();
    }
    // About 2 MB was sent. The sum takes in every .jsonl file, not just the current one.
    EXPECT_LT(bytes, 600'000u);
    EXPECT_THAT(Lines().back(), HasSubstr("newest"));
}

}  // namespace
}  // namespace fairgrove
