// Requests against a server the test runs on 127.0.0.1.
#include <gtest/gtest.h>

#include <atomic>

#include "engine/net/http.h"
#include "engine/net/transfer.h"
#include "local_server.h"

namespace eng::net {
namespace {

using testing::awaitDone;
using testing::Gate;
using testing::LocalServer;

// Gives 256 * copies bytes, so 4 copies make 1024. Zero bytes, line breaks and values above 127
// are all included, which would expose a body cut short or converted as text.
std::string allByteValues(int copies) {
  std::string bytes;
  for (int copy = 0; copy < copies; ++copy) {
    for (int value = 0; value < 256; ++value) bytes += char(value);
  }
  return bytes;
}

// Handlers run on the server's threads and record what arrived, while the test body reads it on
// its own. The form, content type and file records are therefore guarded by mutex_, and hits_ is
// atomic so that a test can poll it without the lock. Tests that need an answer held back leave
// gate_ closed.
class HttpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& server = local_.server();
    server.Post("/form", [this](const httplib::Request& request, httplib::Response& response) {
      std::lock_guard lock(mutex_);
      formSeen_ = request.params;
      contentTypeSeen_ = request.get_header_value("Content-Type");
      response.set_content("thanks " + request.get_param_value("name"), "text/plain; charset=utf-8");
    });
    server.Post("/upload", [this](const httplib::Request& request, httplib::Response& response) {
      std::lock_guard lock(mutex_);
      filesSeen_ = request.files;
      response.set_content("stored", "text/plain");
    });
    server.Get("/bytes", [this](const httplib::Request&, httplib::Response& response) {
      ++hits_;
      response.set_content(allByteValues(4), "application/octet-stream");
    });
    server.Get("/missing", [](const httplib::Request&, httplib::Response& response) {
      response.status = 404;
      response.set_content("no such page", "text/plain");
    });
    server.Get("/slow", [this](const httplib::Request&, httplib::Response& response) {
      // Counted before waiting at the gate, so a test can tell that the request has arrived while
      // its answer is still withheld.
      ++hits_;
      gate_.waitOpen();
      response.set_content("late", "text/plain");
    });
    // Sends the first half of a known length, then waits for the gate before the rest.
    server.Get("/halves", [this](const httplib::Request&, httplib::Response& response) {
      response.set_content_provider(2 * halfSize, "application/octet-stream",
                                    [this](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                      // The first call has offset 0 and sends 262144 bytes of 'a'
                                      // at once. The next has offset 262144 and blocks here until
                                      // the gate opens, leaving the client at exactly half of the
                                      // announced length.
                                      if (offset >= halfSize) gate_.waitOpen();
                                      const std::string half(halfSize, offset < halfSize ? 'a' : 'b');
                                      return sink.write(half.data(), half.size());
                                    });
    });
    server.Get("/moved", [](const httplib::Request&, httplib::Response& response) { response.set_redirect("/bytes"); });
    server.Post("/moved", [](const httplib::Request&, httplib::Response& response) { response.set_redirect("/form"); });
    // Claims more than any game answer may be, and keeps sending until the client hangs up.
    server.Get("/huge", [](const httplib::Request&, httplib::Response& response) {
      // One byte over the limit is the smallest length that has to be refused. The provider is
      // called again after a successful write, and a failed write ends the transfer.
      response.set_content_provider(maxAnswerBytes + 1, "application/octet-stream",
                                    [](std::size_t, std::size_t, httplib::DataSink& sink) {
                                      const std::string chunk(4096, 'x');
                                      return sink.write(chunk.data(), chunk.size());
                                    });
    });
    local_.start();
  }

  void TearDown() override {
    // A handler may still be waiting at the gate, as after SilentServerTimesOut, which never opens
    // it. Opening it first lets that handler return, so stopping the server is not held up by it.
    gate_.open();
    shutdown();
    // The timeouts are not tied to one request or to this fixture, so a shortened value would
    // carry over into later tests.
    setTimeouts(defaultConnectSeconds, defaultReadSeconds);
  }

  static constexpr std::size_t halfSize = 256 * 1024;
  std::mutex mutex_;
  httplib::Params formSeen_;
  std::string contentTypeSeen_;
  httplib::MultipartFormDataMap filesSeen_;
  std::atomic<int> hits_ = 0;
  Gate gate_;
  LocalServer local_;  // last, so it stops before the state its handlers use goes away
};

TEST_F(HttpTest, FormFieldsArriveDecodedAndTheAnswerComesBackAsText) {
  // The values hold the characters that form encoding has to escape (&, +, =, %), spaces and UTF-8
  // text. The empty value checks that such a field is still sent rather than left out.
  const FormFields fields = {
      {"name", "Ann & Bob"}, {"note", "1+1=2 100% sure?"}, {"city", "Hà Nội 東京 Zürich"}, {"empty", ""}};
  auto request = postForm(local_.url("/form"), fields);
  awaitDone(request);

  ASSERT_EQ(request->state(), RequestState::finished) << request->error();
  EXPECT_EQ(request->status(), 200);
  EXPECT_EQ(request->error(), "");
  EXPECT_EQ(request->text(), "thanks Ann & Bob");
  EXPECT_EQ(request->url(), local_.url("/form"));
  std::lock_guard lock(mutex_);
  EXPECT_EQ(contentTypeSeen_, "application/x-www-form-urlencoded");
  // Params is a multimap ordered by name, so the comparison does not depend on the order in which
  // the fields were sent.
  const httplib::Params expected(fields.begin(), fields.end());
  EXPECT_EQ(formSeen_, expected);
}

TEST_F(HttpTest, StateChangesOnlyWhenDelivered) {
  auto request = get(local_.url("/bytes"));
  // Polls for up to about two seconds without calling deliver(), because delivery is the very
  // thing that must not happen yet.
  for (int i = 0; i < 1000 && hits_ == 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(2));
  ASSERT_EQ(hits_, 1);
  // Long enough for the worker to have the whole answer; still nothing may show.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_EQ(request->state(), RequestState::pending);
  EXPECT_FALSE(request->isDone());
  EXPECT_EQ(request->progress(), 0.0f);
  EXPECT_TRUE(request->bytes().empty());

  awaitDone(request);
  EXPECT_EQ(request->state(), RequestState::finished);
}

TEST_F(HttpTest, BinaryAnswerArrivesByteForByte) {
  auto request = get(local_.url("/bytes"));
  awaitDone(request);

  ASSERT_EQ(request->state(), RequestState::finished) << request->error();
  const auto expected = allByteValues(4);
  EXPECT_EQ(request->bytes(), std::vector<std::uint8_t>(expected.begin(), expected.end()));
  EXPECT_EQ(request->text(), expected);
  EXPECT_EQ(request->progress(), 1.0f);
}

TEST_F(HttpTest, DownloadsFollowRedirectsButPostsDoNot) {
  auto download = get(local_.url("/moved"));
  // The path /moved is registered for both GET and POST. The GET leads to /bytes with its 4 * 256
  // = 1024 bytes, while the POST must stop at the 302 answer itself.
  auto post = postForm(local_.url("/moved"), {{"name", "Ann"}});
  awaitDone(download);
  awaitDone(post);

  ASSERT_EQ(download->state(), RequestState::finished) << download->error();
  EXPECT_EQ(download->bytes().size(), 1024u);
  EXPECT_EQ(post->state(), RequestState::failed);
  EXPECT_EQ(post->status(), 302);
  EXPECT_EQ(post->error(), "HTTP 302 Found");
  std::lock_guard lock(mutex_);
  // Had the POST been repeated at /form, that handler would have recorded its fields here.
  EXPECT_TRUE(formSeen_.empty());
}

TEST_F(HttpTest, OversizedAnswerIsRefused) {
  auto request = get(local_.url("/huge"));
  awaitDone(request);

  EXPECT_EQ(request->state(), RequestState::failed);
  EXPECT_NE(request->error().find("larger than 64 MiB"), std::string::npos) << request->error();
  // What was received before the refusal is not handed out as a partial body.
  EXPECT_TRUE(request->bytes().empty());
}

TEST_F(HttpTest, ErrorStatusFailsButKeepsStatusAndBody) {
  auto request = get(local_.url("/missing"));
  awaitDone(request);

  EXPECT_EQ(request->state(), RequestState::failed);
  EXPECT_EQ(request->status(), 404);
  EXPECT_EQ(request->error(), "HTTP 404 Not Found");
  EXPECT_EQ(request->text(), "no such page");
}

TEST_F(HttpTest, RefusedConnectionFailsWithoutStatus) {
  auto request = get("http://127.0.0.1:" + std::to_string(testing::closedPort()) + "/avatar.png");
  awaitDone(request);

  EXPECT_EQ(request->state(), RequestState::failed);
  // Status 0 means that no HTTP answer came at all, unlike the 404 case, where the status and body
  // are kept.
  EXPECT_EQ(request->status(), 0);
  EXPECT_NE(request->error().find("connection refused"), std::string::npos) << request->error();
  EXPECT_TRUE(request->text().empty());
}

TEST_F(HttpTest, SilentServerTimesOut) {
  // Only the read timeout is shortened. The server accepts the request and then stays silent
  // behind the closed gate, so the error has to name waiting and not connecting.
  setTimeouts(defaultConnectSeconds, 0.2);
  auto request = get(local_.url("/slow"));
  awaitDone(request);

  EXPECT_EQ(request->state(), RequestState::failed);
  EXPECT_NE(request->error().find("timed out waiting"), std::string::npos) << request->error();
}

TEST_F(HttpTest, UnreachableServerTimesOutConnecting) {
  testing::StalledListener stalled;
  // The reverse of the silent server: here the connect timeout is the short one, and the error
  // text must tell the two apart.
  setTimeouts(0.2, defaultReadSeconds);
  auto request = get(stalled.url());
  awaitDone(request);

  EXPECT_EQ(request->state(), RequestState::failed);
  EXPECT_NE(request->error().find("timed out connecting"), std::string::npos) << request->error();
}

TEST_F(HttpTest, UnusableAddressFailsAtDeliveryWithItsReason) {
  const struct {
    std::string url;
    std::string reason;
  } cases[] = {
      {"ftp://127.0.0.1/file", "scheme \"ftp\" is not supported"},
      {"127.0.0.1/GetScore.php", "no http:// or https://"},
      {"http://127.0.0.1:99999/", "port \"99999\""},
      {"", "empty"},
  };
  for (const auto& c : cases) {
    auto request = postForm(c.url, {{"idUser", "secret"}});
    // Even an address that can be rejected at once is not reported from the call itself. The
    // request stays pending until deliver() runs, so callers see one order of events for every
    // failure; a single deliver() is enough here.
    EXPECT_FALSE(request->isDone()) << c.url;
    deliver();
    EXPECT_EQ(request->state(), RequestState::failed) << c.url;
    EXPECT_NE(request->error().find(c.reason), std::string::npos) << c.url << ": " << request->error();
  }
}

TEST_F(HttpTest, MultipartUploadCarriesFieldsAndFileBytes) {
  const auto picture = allByteValues(8);
  auto request =
      postMultipart(local_.url("/upload"), {{"title", "my best run"}},
                    {{"picture", "run.png", "image/png", std::vector<std::uint8_t>(picture.begin(), picture.end())},
                     {"note", "say \"hi\"\r\n.txt", "", {'o', 'k'}}});
  awaitDone(request);

  ASSERT_EQ(request->state(), RequestState::finished) << request->error();
  EXPECT_EQ(request->text(), "stored");
  std::lock_guard lock(mutex_);
  // Asserted before the lookup, since find() on an absent name would give end(), which must not be
  // dereferenced.
  ASSERT_EQ(filesSeen_.count("title"), 1u);
  EXPECT_EQ(filesSeen_.find("title")->second.content, "my best run");
  ASSERT_EQ(filesSeen_.count("picture"), 1u);
  const auto& file = filesSeen_.find("picture")->second;
  EXPECT_EQ(file.filename, "run.png");
  EXPECT_EQ(file.content_type, "image/png");
  EXPECT_EQ(file.content, picture);
  // A quote or line break in a file name must not break the part apart.
  ASSERT_EQ(filesSeen_.count("note"), 1u);
  const auto& note = filesSeen_.find("note")->second;
  EXPECT_EQ(note.filename, "say %22hi%22%0D%0A.txt");
  // The file was given an empty type, and this is the default sent in its place.
  EXPECT_EQ(note.content_type, "application/octet-stream");
  EXPECT_EQ(note.content, "ok");
}

TEST_F(HttpTest, FileTypeWithLineBreakIsNotSent) {
  // Written out unchanged, the CR LF in the type would end its header line and start a new one, so
  // the whole upload must be refused. The empty record below confirms that nothing reached the
  // handler.
  auto request = postMultipart(local_.url("/upload"), {}, {{"picture", "a.png", "image/png\r\nX-Evil: 1", {1, 2}}});
  deliver();

  EXPECT_EQ(request->state(), RequestState::failed);
  EXPECT_NE(request->error().find("line break"), std::string::npos) << request->error();
  std::lock_guard lock(mutex_);
  EXPECT_TRUE(filesSeen_.empty());
}

TEST_F(HttpTest, ProgressIsDeliveredPartwayAndReachesOne) {
  auto request = get(local_.url("/halves"));
  // Progress moves only through deliver(), so the loop has to call it. With the gate closed it
  // cannot pass 262144 / 524288 = 0.5, which makes the exact check below possible.
  for (int i = 0; i < 1000 && request->progress() < 0.5f; ++i) {
    deliver();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  EXPECT_FLOAT_EQ(request->progress(), 0.5f);
  EXPECT_EQ(request->state(), RequestState::pending);

  gate_.open();
  awaitDone(request);
  ASSERT_EQ(request->state(), RequestState::finished) << request->error();
  EXPECT_EQ(request->progress(), 1.0f);
  EXPECT_EQ(request->bytes().size(), 2 * halfSize);
}

TEST_F(HttpTest, DroppedRequestStillReachesTheServer) {
  // The returned handles are discarded at once, so nothing on the caller's side keeps these two
  // requests alive.
  postForm(local_.url("/form"), {{"name", "gone"}});
  get(local_.url("/slow"));
  for (int i = 0; i < 1000 && hits_ == 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(2));
  gate_.open();

  // Results for the dropped handles come and go without anyone to read them.
  for (int i = 0; i < 1000; ++i) {
    deliver();
    {
      // The lock ends with this inner block, before the sleep, because the /form handler needs the
      // same mutex to record the fields.
      std::lock_guard lock(mutex_);
      if (!formSeen_.empty()) break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  // A fresh request shows that delivering results without an owner has not upset the client.
  auto later = get(local_.url("/bytes"));
  awaitDone(later);
  EXPECT_EQ(later->state(), RequestState::finished);
  std::lock_guard lock(mutex_);
  EXPECT_EQ(formSeen_.count("name"), 1u);
}

}  // namespace
}  // namespace eng::net
