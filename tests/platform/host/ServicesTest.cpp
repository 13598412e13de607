/*
 * Exercises timers, picture loading and links, whose effects show in callbacks or in the journal
 * and not in a returned value. Under the virtual clock run.step moves the run on by frames, and a
 * picture is reported at the next one. Under the real clock decoding goes on in workers, and the
 * tests dispatch onPoll themselves to collect the results on their own thread. Links are judged by
 * the entries that open leaves in the journal.
 */
#include <chrono>
#include <thread>

#include <gmock/gmock.h>

#include "platform/base/RunScoped.h"
#include "platform/codec/Picture.h"
#include "platform/host/Application.h"
#include "platform/host/Files.h"
#include "platform/host/Journal.h"
#include "platform/host/Links.h"
#include "platform/host/PictureLoader.h"
#include "platform/host/Timer.h"
#include "support/Paths.h"
#include "support/TestRun.h"

namespace platform {
namespace {

using testing::ElementsAre;

TEST(Timer, FiresOnceWhenDueUnlessStoppedRestartedOrGone) {
    test::TestRun run;
    std::string fired;
    Timer plain;
    Timer stopped;
    Timer restarted;
    auto gone = std::make_unique<Timer>();
    plain.start(3, [&] { fired += "plain "; });
    for (Timer* timer : {&stopped, &restarted, gone.get()}) {
        timer->start(3, [&] { fired += "wrong "; });
    }
    // A delay of 3 takes 180 default steps, so after 179 nothing is due yet.
    run.step(179);
    stopped.stop();
    // Counted from step 179, this is due at step 359, well within the 400 that follow, and the
    // earlier callback is dropped. The 400 steps would also hold two more periods of plain, which
    // shows that a timer does not repeat.
    restarted.start(3, [&] { fired += "restarted"; });
    gone.reset();
    EXPECT_EQ(fired, "");
    run.step();
    EXPECT_EQ(fired, "plain ");
    run.step(400);
    EXPECT_EQ(fired, "plain restarted");
}

// Decoded on a worker, and told in the log on the thread of the game, with the picture.
TEST(PictureLoader, LogsWhatTheDecoderPassedOverWhenItReports) {
    const test::TestRun run(test::TestRun::Time::realClock);
    const test::LogCapture log;
    // Whatever a decoder prints on its own would be caught here; its notes belong in the log
    // alone.
    testing::internal::CaptureStderr();
    PictureLoader loader;
    bool complete = false;
    // This becomes true only if the log already has its line when the listener runs, so the notes
    // have to be logged first.
    loader.onComplete.add([&] { complete = !log.lines.empty(); });
    loader.load(Files::read(test::sourcePath("tests/support/pictures/damaged_notes.png")));
    for (int wait = 0; wait < 6000 && loader.loading(); ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        Application::i().onPoll.dispatch();
    }
    EXPECT_TRUE(complete);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    // One line stands for three notes: the first in full and the other two as a count.
    EXPECT_THAT(log.lines, ElementsAre(testing::HasSubstr("tEXt: CRC error (and 2 more")));
}

TEST(PictureLoader, ReportsTheLatestLoadAtTheNextPoll) {
    test::TestRun run;
    std::vector<int> widths;
    auto loader = std::make_unique<PictureLoader>();
    loader->onComplete.add([&](const BitmapDataPtr& picture) {
        widths.push_back(picture->width());
        // These three bytes are no picture, and they are loaded from inside the loader's own
        // callback. The refusal comes at the second step, where the error listener destroys the
        // loader that is calling it.
        loader->load({1, 2, 3});
    });
    loader->onError.add([&] { loader.reset(); });
    loader->load(Picture::encodePng(BitmapData(1, 1)));
    // Takes the place of the load before it, whose width of 1 must not be reported.
    loader->load(Picture::encodePng(BitmapData(900, 900)));
    EXPECT_TRUE(widths.empty());
    run.step();
    EXPECT_THAT(widths, ElementsAre(900));
    ASSERT_TRUE(loader);
    run.step();
    EXPECT_FALSE(loader);
}

// What a server might send to break a decoder, each decoded on a worker of its own, all at once:
// the two GIFs that once broke the decoding, a small PNG that declares 8192 by 8192 pixels of
// nothing and a PNG cut short.
std::vector<Bytes> hostilePictures() {
    // The order matters: the test below compares outcomes by position and picks files[0] and
    // files[2] by index.
    std::vector<Bytes> files;
    for (const char* name :
         {"tests/fuzz/cases/picture/gif_bad_free", "tests/fuzz/cases/picture/gif_vast_second_frame",
          "tests/support/pictures/vast.png"}) {
        files.push_back(Files::read(test::sourcePath(name)));
    }
    BitmapData noise(300, 200);
    for (int y = 0; y < noise.height(); ++y) {
        // The pattern keeps the PNG from shrinking to very little. The largest product, 299 * 199
        // * 7919 = 471188419, still fits an int; its bits above the lower 24 fall into the alpha
        // byte, which is already FF, so every pixel stays opaque.
        for (int x = 0; x < noise.width(); ++x) noise.setPixel32(x, y, 0xFF000000 | (x * y * 7919));
    }
    Bytes png = Picture::encodePng(noise);
    // The header at the start survives, so the size is still declared while the picture data
    // breaks off.
    png.resize(png.size() / 2);
    files.push_back(std::move(png));
    return files;
}

// Under a real clock every decode runs on a thread of its own, where the sanitizers see it.
TEST(PictureLoader, OnItsWorkersRefusesHostilePicturesAndEndsInTheMidstOfADecode) {
    const std::vector<Bytes> files = hostilePictures();
    std::vector<std::unique_ptr<PictureLoader>> loaders;
    // Sized at once, so each callback has a slot of its own to write to.
    std::vector<std::string> outcomes(files.size());
    for (size_t i = 0; i < files.size(); ++i) {
        // The reference is to the loader and not to its pointer, so it holds when the vector
        // grows. The callbacks take i by value because they run after this loop has moved on.
        auto& loader = *loaders.emplace_back(std::make_unique<PictureLoader>());
        loader.onComplete.add([&outcomes, i](const BitmapDataPtr& picture) {
            outcomes[i] = concat(picture->width(), 'x', picture->height());
        });
        loader.onError.add([&outcomes, i] { outcomes[i] = "refused"; });
        loader.load(files[i]);
    }
    // An outcome that is still empty belongs to a pending load; 6000 waits of 10 ms allow a minute
    // in all.
    for (int wait = 0; wait < 6000 && std::ranges::count(outcomes, "") > 0; ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        Application::i().onPoll.dispatch();
    }
    // The vast picture is the one that is delivered: its size is large but accepted, and its data
    // is whole.
    EXPECT_THAT(outcomes, testing::ElementsAre("refused", "refused", "8192x8192", "refused"));

    // Given up by a new load, by the loader's end, and by the end of the run.
    std::vector<std::string> late;
    for (auto& loader : loaders) {
        loader->onComplete.add([&] { late.push_back("complete"); });
        loader->onError.add([&] { late.push_back("error"); });
        // The vast picture has the most pixels to decode, so it is likely to be still at work when
        // it is given up.
        loader->load(files[2]);
    }
    loaders[0]->load(files[0]);
    loaders[1].reset();
    endRun();
    // Loaders may outlive the run that they were loading in, so destroying them after endRun has
    // to work too.
    loaders.clear();
    EXPECT_THAT(late, testing::IsEmpty());
}

TEST(Links, AreRecordedOnlyWhenTheyAreOfTheKindThatTheCallerMeans) {
    const test::TestRun run;
    const test::LogCapture log;
    std::vector<std::string> journal;
    Journal::i().onEntry.add([&](const Journal::Entry& entry) {
        journal.push_back(entry.kind + ' ' + entry.fields.at("url").asText());
    });
    // The first four are refused; the last is recorded with $(b) exactly as it stands.
    for (const char* url : {"FILE:///bin/sh", "/bin/sh", "--help", "", "market://a?id=$(b)"}) {
        Links::i().open(url, WEB_AND_STORE_SCHEMES);
    }
    // Without a list of schemes open takes no store address, and with the store's list alone it
    // takes no web address, so neither is recorded.
    Links::i().open("market://details?id=a");
    Links::i().open("https://example.com/", STORE_SCHEMES);
    EXPECT_THAT(journal, ElementsAre("url market://a?id=$(b)"));

    EXPECT_TRUE(Links::i().canOpen("https://example.com/"));
    // Whether a store link can be opened is for the probe to say: the answer is no until one is
    // set that knows the address.
    EXPECT_FALSE(Links::i().canOpen("market://"));
    Links::i().probe = [](std::string_view url) { return url == "market://"; };
    EXPECT_TRUE(Links::i().canOpen("market://"));
}

TEST(Links, FromAServerOnlySitesAndTheStoreOpen) {
    const test::TestRun run;
    const test::LogCapture log;
    std::vector<std::string> opened;
    Journal::i().onEntry.add(
        [&](const Journal::Entry& entry) { opened.push_back(entry.fields.at("url").asText()); });
    // Besides other schemes the list holds near misses: a space, control byte or tab in or before
    // the scheme, a line break, a known scheme without a host, a user part, and U+202E, which
    // reverses the text shown after it. The length 21 counts a leading zero byte and 20
    // characters, since a plain literal would end at the zero.
    const std::vector<std::string> refused = {"javascript:alert(1)",
                                              "JaVaScRiPt:alert(1)",
                                              "data:text/html,<script>alert(1)</script>",
                                              "vbscript:msgbox(1)",
                                              "intent://scan/#Intent;scheme=zxing;end",
                                              "smb://192.0.2.1/share",
                                              "ftp://example.com/a",
                                              "file:///etc/passwd",
                                              "fb://profile/1",
                                              " javascript:alert(1)",
                                              "\x01javascript:alert(1)",
                                              std::string("\0https://example.com/", 21),
                                              "java\tscript:alert(1)",
                                              "//example.com/",
                                              "market:javascript:alert(1)",
                                              "https:javascript:alert(1)",
                                              "https:///etc/passwd",
                                              "http://",
                                              "https://apps.example.com/\nquendra",
                                              "market://details?id=x\u202E",
                                              "https://user:pw@evil.example:99999/x",
                                              ""};
    const std::vector<std::string> allowed = {"https://example.com/a", "HTTP://example.com/",
                                              "market://details?id=a.b"};
    for (const std::string& url : refused) Links::i().open(url, WEB_AND_STORE_SCHEMES);
    // Checked before the good addresses are opened, so an entry here can come only from a refused
    // one.
    EXPECT_THAT(opened, testing::IsEmpty());
    for (const std::string& url : allowed) Links::i().open(url, WEB_AND_STORE_SCHEMES);
    // Addresses are recorded as they were given: HTTP keeps its capitals.
    EXPECT_EQ(opened, allowed);
}

}  // namespace
}  // namespace platform
