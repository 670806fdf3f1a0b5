/*
 * Sends pictures through encoding, disk and decoding, and checks that size, pixels and orientation
 * survive and that bad data gives an empty result instead of an image. Row 0 of an Image is the
 * bottom one, so the tests probe y = 30 for the top of a 32-pixel picture and y = 1 for its
 * bottom.
 */
#include <gmock/gmock.h>

#include "platform/render/ImageFile.h"
#include "platform/storage/Files.h"
#include "platform/storage/Folders.h"

namespace Platform {
namespace {

const std::filesystem::path jpeg = QUORVEL_FIXTURES_DIR "/art/probes/red-over-blue.jpg";

TEST(ImageFile, APngComesBackAsItWasWritten) {
    const TemporaryFolder folder;
    Image image({3, 2});
    // One pixel off the diagonal, with four different channel values, shows up swapped axes,
    // swapped channels or a lost alpha.
    image.At(2, 0) = {10, 20, 30, 40};
    Files::Write(folder.Path() / "a.png", ImageFile::EncodePng(image));

    EXPECT_EQ(ImageFile::ReadSize(folder.Path() / "a.png"), Vec2Int(3, 2));
    EXPECT_TRUE(std::ranges::equal(ImageFile::Read(folder.Path() / "a.png").value().Pixels(), image.Pixels()));
}

TEST(ImageFile, ReadsAJpegTheRightWayUp) {
    EXPECT_EQ(ImageFile::ReadSize(jpeg), Vec2Int(16, 32));
    const Image image = ImageFile::Read(jpeg).value();
    EXPECT_GT(image.At(8, 30).r, 240);
    EXPECT_GT(image.At(8, 1).b, 240);
}

TEST(ImageFile, AJpegIsWrittenTheRightWayUp) {
    const TemporaryFolder folder;
    Image image({16, 32}, {30, 60, 240, 255});
    for (int x = 0; x < 16; ++x) {
        for (int y = 16; y < 32; ++y) {
            image.At(x, y) = {240, 40, 30, 255};
        }
    }
    Files::Write(folder.Path() / "a.jpg", ImageFile::EncodeJpeg(image));
    const Image read = ImageFile::Read(folder.Path() / "a.jpg").value();
    ASSERT_EQ(read.Size(), Vec2Int(16, 32));
    // JPEG is lossy, so the limit sits 20 below the 240 that was written.
    EXPECT_GT(read.At(8, 30).r, 220);  // the top is red
    EXPECT_GT(read.At(8, 1).b, 220);
}

TEST(ImageFile, RefusesWhatIsMissingCutShortOrHuge) {
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "picture";
    EXPECT_FALSE(ImageFile::Read(file));

    const std::string png = ImageFile::EncodePng(Image({8, 8}));
    // In a PNG, bytes 16 to 19 hold the width, high byte first, so this header claims 2147483647
    // pixels across.
    const std::string huge = std::string(png).replace(16, 4, "\x7f\xff\xff\xff");
    // The cut at 20 falls inside the header chunk, which ends at byte 33, and the one at 45 falls
    // after it, where the size is readable but the pixels are incomplete.
    for (const std::string& bytes :
         {std::string(), png.substr(0, 20), png.substr(0, 45), huge, Files::Read(jpeg).substr(0, 40)}) {
        Files::Write(file, bytes);
        EXPECT_FALSE(ImageFile::Read(file)) << bytes.size();
    }
}

}  // namespace
}  // namespace Platform
