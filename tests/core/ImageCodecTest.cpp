/*
 * Checks that pictures survive decoding and encoding in PNG, JPEG and WebP, and that files which
 * are too large, cut short or too costly to decode are refused. Stored samples cover the ordinary
 * cases, while the helpers drive libjpeg directly to make files that need special settings: scan
 * scripts and four-colour storage. The main sample is red above blue, so one helper can tell from
 * two pixels whether a result is upright and has its channels in order.
 */
#include "core/image/ImageCodec.h"

#include <gtest/gtest.h>

#include <functional>

// clang-format off
#include <cstdio>
#include <jpeglib.h>
// clang-format on

#include "core/Files.h"
#include "core/image/JpegFile.h"
#include "support/PngBuilder.h"
#include "support/TestFiles.h"

namespace {

/// A JPEG of `width` by `height` pixels as libjpeg makes it, `configure` run after its defaults, and the samples of
/// each row, `components` a pixel in the colour space `space`, from `row`.
std::string EncodedJpeg(int width, int height, int components, J_COLOR_SPACE space,
                        const std::function<void(jpeg_compress_struct&)>& configure,
                        const std::function<std::vector<JSAMPLE>(int y)>& row) {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    // The compressor keeps a pointer to this handler, which therefore has to live as long as it
    // does. The standard handler ends the process on a fatal error.
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* file = nullptr;
    unsigned long size = 0;
    // libjpeg allocates the buffer and enlarges it as needed; pointer and size are final only
    // after jpeg_finish_compress.
    jpeg_mem_dest(&info, &file, &size);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = components;
    info.in_color_space = space;
    // The defaults depend on the input colour space, so that is set first. Changes by configure
    // come after them, or they would be overwritten, and before compression starts.
    jpeg_set_defaults(&info);
    configure(info);
    jpeg_start_compress(&info, TRUE);
    for (int y = 0; y < height; ++y) {
        std::vector<JSAMPLE> samples = row(y);
        JSAMPROW rows[] = {samples.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // Destroying the compressor does not release the output buffer, so the bytes are copied and
    // the buffer is freed here.
    std::string bytes(reinterpret_cast<const char*>(file), size);
    std::free(file);
    return bytes;
}

/// A grey 16 by 16 JPEG whose coefficients come in `scans` progressive scans of the script that libjpeg takes:
/// components, first and last coefficient, and the bits already sent and still to come.
std::string ProgressiveJpeg(const std::vector<jpeg_scan_info>& scans) {
    const auto configure = [&](jpeg_compress_struct& info) {
        // libjpeg stores only the pointer; the script stays alive because EncodedJpeg finishes
        // before scans goes out of scope.
        info.scan_info = scans.data();
        info.num_scans = static_cast<int>(scans.size());
    };
    // An even grey of 128 is the middle of the sample range, so the coefficients are all zero and
    // the scans differ in number, not in content.
    return EncodedJpeg(16, 16, 1, JCS_GRAYSCALE, configure, [](int) { return std::vector<JSAMPLE>(16, 128); });
}

/// Every coefficient in a scan of its own, each sent in `passes` passes of successive approximation.
std::vector<jpeg_scan_info> OneScanACoefficient(int passes) {
    std::vector<jpeg_scan_info> scans;
    for (int coefficient = 0; coefficient < 64; ++coefficient) {
        for (int pass = passes - 1; pass >= 0; --pass) {
            // The first pass has sent no bits yet, and each later one refines the bit position
            // left by the one before. With two passes a coefficient goes out as (0, 1) and then
            // (1, 0); with one, as (0, 0).
            const int sent = pass == passes - 1 ? 0 : pass + 1;
            scans.push_back({1, {0}, coefficient, coefficient, sent, pass});
        }
    }
    return scans;
}

/// Red over blue, 16 by 32, in four colours stored as `stored`, each ink inverted as such files keep them.
std::string FourColourJpeg(J_COLOR_SPACE stored) {
    const auto configure = [&](jpeg_compress_struct& info) {
        // The input is CMYK in both cases; this picks whether it is stored like that or converted
        // to YCCK.
        jpeg_set_colorspace(&info, stored);
        jpeg_set_quality(&info, 95, TRUE);
    };
    return EncodedJpeg(16, 32, 4, JCS_CMYK, configure, [](int y) {
        // Inverted, 255 means no ink and 0 full ink. The colours change at row 16, which is a
        // block border, so no block mixes them.
        const std::array<JSAMPLE, 4> ink = y < 16 ? std::array<JSAMPLE, 4>{255, 0, 0, 255}   // magenta and yellow
                                                  : std::array<JSAMPLE, 4>{0, 0, 255, 255};  // cyan and magenta
        std::vector<JSAMPLE> row;
        for (int x = 0; x < 16; ++x) row.insert(row.end(), ink.begin(), ink.end());
        return row;
    });
}

std::string ImageFile(const std::string& name) {
    return Files::Read(TestData("images/" + name)).value();
}

// A failed ASSERT leaves only this helper, but does so before the pixels of a missing or smaller
// picture are read.
void ExpectRedOverBlue(const std::optional<Bitmap>& picture) {
    ASSERT_TRUE(picture);
    ASSERT_EQ(picture->Width(), 16);
    ASSERT_EQ(picture->Height(), 32);
    // Rows 2 and 29 lie well away from the border, and the threshold of 240 leaves room for lossy
    // compression. An upside-down picture would fail both checks.
    EXPECT_GT(picture->At(8, 2).r, 240);
    EXPECT_GT(picture->At(8, 29).b, 240);
    EXPECT_EQ(picture->At(8, 2).a, 255);
}

TEST(ImageCodec, PicturesStayUprightThroughEveryFormat) {
    for (const std::string extension : {"png", "jpg", "webp"}) {
        SCOPED_TRACE(extension);
        ExpectRedOverBlue(ImageCodec::Decode(ImageFile("red-over-blue." + extension)));
    }
    const Bitmap picture = ImageCodec::Decode(ImageFile("red-over-blue.png")).value();
    ExpectRedOverBlue(ImageCodec::DecodeWebP(ImageCodec::EncodeWebP(picture)));
    // PNG is lossless, so the whole bitmap must match, unlike the WebP round trip above.
    EXPECT_EQ(ImageCodec::DecodePngOrJpeg(ImageCodec::EncodePng(picture)), picture);
    for (const J_COLOR_SPACE stored : {JCS_CMYK, JCS_YCCK}) {
        SCOPED_TRACE(stored);
        ExpectRedOverBlue(ImageCodec::Decode(FourColourJpeg(stored)));
    }
    EXPECT_THROW(ImageCodec::EncodeWebP({}), std::runtime_error);
}

TEST(ImageCodec, RefusesOversizedBrokenAndForeignFiles) {
    // A side of 4096 is the largest accepted by default, and the limit holds for width and height
    // separately.
    EXPECT_TRUE(ImageCodec::Decode(ImageCodec::EncodeWebP(Bitmap(4096, 1))));
    EXPECT_FALSE(ImageCodec::Decode(ImageCodec::EncodeWebP(Bitmap(4097, 1))));
    EXPECT_FALSE(ImageCodec::Decode(ImageCodec::EncodePng(Bitmap(1, 4097))));
    EXPECT_FALSE(ImageCodec::Decode(ImageFile("too-wide.jpg")));
    EXPECT_FALSE(ImageCodec::Decode(ImageFile("red-over-blue.bmp")));
    EXPECT_FALSE(ImageCodec::Decode(ImageFile("red-over-blue.webp").substr(0, 40)));
    EXPECT_FALSE(ImageCodec::Decode(ImageFile("red-over-blue.png").substr(0, 50)));
    const std::string jpeg = ImageFile("red-over-blue.jpg");
    // Twelve bytes reach past the two of the end mark into the picture data.
    EXPECT_FALSE(ImageCodec::Decode(jpeg.substr(0, jpeg.size() - 12))) << "its last rows would be grey";
    ExpectRedOverBlue(ImageCodec::Decode(jpeg.substr(0, jpeg.size() - 2)));  // without the end mark, as some cameras
    EXPECT_FALSE(ImageCodec::Decode({}));
}

TEST(ImageCodec, APictureIsDecodedOnlyWithinTheSizeAsked) {
    const std::string wide = ImageCodec::EncodeWebP(Bitmap(641, 360));
    EXPECT_EQ(ImageCodec::WebPSize(wide), (ImageCodec::Size{641, 360}));
    // The limit is inclusive for each side: 641 by 360 fails against 640 by 360 for one column,
    // and 640 by 361 below for one row.
    EXPECT_FALSE(ImageCodec::DecodeWebP(wide, {640, 360}));
    EXPECT_TRUE(ImageCodec::DecodeWebP(wide, {641, 360}));
    EXPECT_FALSE(ImageCodec::DecodeWebP(ImageCodec::EncodeWebP(Bitmap(640, 361)), {640, 360}));
    EXPECT_FALSE(ImageCodec::WebPSize(ImageFile("red-over-blue.png")));

    for (const std::string extension : {"png", "jpg", "webp"}) {
        const std::string file = ImageFile("red-over-blue." + extension);
        EXPECT_TRUE(ImageCodec::Decode(file, {16, 32})) << extension;
        EXPECT_FALSE(ImageCodec::Decode(file, {15, 32})) << extension;
        EXPECT_FALSE(ImageCodec::Decode(file, {16, 31})) << extension;
    }
}

TEST(ImageCodec, APngIsReadNoFurtherThanItsRows) {
    const ImageCodec::Size size{640, 360};
    const std::string rows = PngBuilder::FlushedStream(PngBuilder::BlackRows(size));
    // What follows the rows is no deflate data at all: a decoder that inflates past them fails there.
    const std::string beyond(64, '\xFF');
    // Success here shows that decoding stops once the rows are complete, since the bytes after
    // them cannot be inflated.
    const std::optional<Bitmap> picture = ImageCodec::Decode(PngBuilder::Png(size, {rows, beyond}), size);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->At(639, 359), Pixel());
    EXPECT_FALSE(ImageCodec::Decode(PngBuilder::Png(size, {rows.substr(0, rows.size() / 2)}), size))
        << "rows are missing";
    // The rows are the same as before, but the header's width is one above the limit.
    EXPECT_FALSE(ImageCodec::Decode(PngBuilder::Png({641, 360}, {rows, beyond}), size));

    // The stream would inflate to 2^30 bytes, far more than 640 by 360 pixels need, and still has
    // to decode, because the surplus is never inflated.
    const std::string inflatingToAGibibyte = PngBuilder::InflatingTo(size, size_t{1} << 30);
    ASSERT_GT(inflatingToAGibibyte.size(), 1 << 20);
    EXPECT_TRUE(ImageCodec::Decode(inflatingToAGibibyte, size)) << "a file of a megabyte is a picture like another";
}

TEST(ImageCodec, AProgressiveJpegOfMoreScansThanAnEncoderWritesIsRefused) {
    // 64 coefficients make 64 scans in one pass and 128 in two; the asserts make sure that the
    // limit lies between them.
    const std::vector<jpeg_scan_info> single = OneScanACoefficient(1);
    const std::vector<jpeg_scan_info> twice = OneScanACoefficient(2);
    ASSERT_LT(single.size(), JpegFile::MaxScans);
    ASSERT_GT(twice.size(), JpegFile::MaxScans);
    const std::optional<Bitmap> picture = ImageCodec::Decode(ProgressiveJpeg(single));
    ASSERT_TRUE(picture);
    // The tolerance of 2 allows for rounding in the decoder.
    EXPECT_NEAR(picture->At(8, 8).g, 128, 2);
    // Both files hold the same grey picture, so the number of scans is what decides the refusal.
    EXPECT_FALSE(ImageCodec::Decode(ProgressiveJpeg(twice)));
}

}  // namespace
