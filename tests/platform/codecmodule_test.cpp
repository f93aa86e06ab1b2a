#include "platform/codecmodule.h"
#include "platform/imaging.h"
#include "platform/qt/qtimagecodec.h"
#include "tests/foundation/testsupport.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

const std::string kIconSheet = std::string(OVRANDO_INSTALL_DIR) + "/IMG/icons.bmp";

std::vector<uint8_t> bytesOf(const std::string& file)
{
    const std::string s = readBytes(file);
    return std::vector<uint8_t>(s.begin(), s.end());
}

// The module the program loads decodes and encodes as the codec linked in
// does: the icon sheet comes out pixel for pixel the same, and a PNG it
// writes reads back as the image written.
TEST(CodecModule, ModuleCodecWorksAsTheLinkedOne)
{
    std::string error;
    std::unique_ptr<imaging::ImageCodec> module = imaging::loadCodecModule(OVRANDO_IMAGE_MODULE_FILE, error);
    ASSERT_TRUE(module) << error;
    const QtImageCodec linked;

    const std::vector<uint8_t> sheet = bytesOf(kIconSheet);
    ASSERT_FALSE(sheet.empty());
    imaging::Bitmap fromModule;
    imaging::Bitmap fromLinked;
    ASSERT_TRUE(module->decode(sheet.data(), sheet.size(), "bmp", fromModule, error)) << error;
    ASSERT_TRUE(linked.decode(sheet.data(), sheet.size(), "bmp", fromLinked, error)) << error;
    EXPECT_GT(fromModule.width, 0);
    EXPECT_EQ(fromModule.width, fromLinked.width);
    EXPECT_EQ(fromModule.height, fromLinked.height);
    EXPECT_TRUE(fromModule.pixels == fromLinked.pixels);

    ASSERT_TRUE(module->canEncode("png"));
    EXPECT_FALSE(module->canEncode("gif"));
    std::vector<uint8_t> png;
    ASSERT_TRUE(module->encode(fromModule, "png", png, error)) << error;
    imaging::Bitmap back;
    ASSERT_TRUE(linked.decode(png.data(), png.size(), "png", back, error)) << error;
    EXPECT_TRUE(back.pixels == fromModule.pixels);
    // The module's own error text reaches the caller.
    EXPECT_FALSE(module->decode(sheet.data(), sheet.size(), "png", back, error));
    EXPECT_FALSE(error.empty());
}

TEST(CodecModule, MissingModuleOrEntryIsAnErrorNotACodec)
{
    std::string error;
    EXPECT_FALSE(imaging::loadCodecModule(std::string(OVRANDO_INSTALL_DIR) + "/none.so", error));
    EXPECT_NE(error.find("none.so"), std::string::npos) << error;
    // A library that loads but is no codec module.
    error.clear();
    EXPECT_FALSE(imaging::loadCodecModule("libz.so.1", error));
    EXPECT_NE(error.find(imaging::kCodecModuleEntry), std::string::npos) << error;
}

// The loader runs when a codec is first asked for, not when it is installed,
// and only once; what it made stays installed. Installing a codec drops a
// loader that has not run.
TEST(CodecModule, LoaderRunsOnFirstAskOnly)
{
    int loads = 0;
    imaging::installImageCodecLoader([&loads] {
        ++loads;
        return std::unique_ptr<imaging::ImageCodec>(std::make_unique<QtImageCodec>());
    });
    EXPECT_EQ(loads, 0);
    const imaging::ImageCodec* first = imaging::imageCodec();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(imaging::imageCodec(), first);
    EXPECT_EQ(loads, 1);

    imaging::installImageCodecLoader([&loads] {
        ++loads;
        return std::unique_ptr<imaging::ImageCodec>();
    });
    EXPECT_EQ(imaging::imageCodec(), nullptr);
    EXPECT_EQ(imaging::imageCodec(), nullptr);
    EXPECT_EQ(loads, 2);

    imaging::installImageCodecLoader([&loads] {
        ++loads;
        return std::unique_ptr<imaging::ImageCodec>(std::make_unique<QtImageCodec>());
    });
    imaging::installImageCodec(nullptr);
    EXPECT_EQ(imaging::imageCodec(), nullptr);
    EXPECT_EQ(loads, 2);
}

} // namespace
