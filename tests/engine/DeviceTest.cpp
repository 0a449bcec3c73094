#include "engine/Device.h"

#include <gtest/gtest.h>

namespace {

TEST(DesktopDevice, DataFolderFollowsXdgDataHome) {
  EXPECT_EQ(engine::DesktopDevice::DataPathFrom("/data", "/home/u"), "/data/orvanta");
  EXPECT_EQ(engine::DesktopDevice::DataPathFrom("", "/home/u"), "/home/u/.local/share/orvanta");
  // A relative XDG_DATA_HOME is invalid and ignored.
  EXPECT_EQ(engine::DesktopDevice::DataPathFrom("rel", "/home/u"), "/home/u/.local/share/orvanta");
  EXPECT_EQ(engine::DesktopDevice::DataPathFrom(nullptr, "/home/u"), "/home/u/.local/share/orvanta");
}

TEST(DesktopDevice, IdentifierIsStableHiddenAndLongEnough) {
  const std::string machine = "0123456789abcdef0123456789abcdef";
  const std::string id = engine::DesktopDevice::IdentifierFromMachineId(machine);
  EXPECT_EQ(id, engine::DesktopDevice::IdentifierFromMachineId(machine));
  EXPECT_EQ(id.size(), 36u);
  EXPECT_EQ(id.find(machine.substr(0, 8)), std::string::npos);
  std::string noHyphens;
  for (char c : id) {
    if (c != '-') noHyphens.push_back(c);
  }
  EXPECT_GE(noHyphens.size(), 16u);
  EXPECT_NE(id, engine::DesktopDevice::IdentifierFromMachineId("another machine"));
  EXPECT_EQ(engine::DesktopDevice::IdentifierFromMachineId(""), "");
}

TEST(DesktopDevice, LocaleTakesTheFirstSetVariable) {
  EXPECT_EQ(engine::DesktopDevice::LocaleFrom("ru_RU.UTF-8", "en_US", "de_DE"), "ru_RU.UTF-8");
  EXPECT_EQ(engine::DesktopDevice::LocaleFrom("", "en_US", "de_DE"), "en_US");
  EXPECT_EQ(engine::DesktopDevice::LocaleFrom(nullptr, nullptr, "ru_UA"), "ru_UA");
  EXPECT_EQ(engine::DesktopDevice::LocaleFrom(nullptr, nullptr, nullptr), "");
}

}  // namespace
