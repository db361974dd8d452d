/*
 * Feeds canned HTTP replies to CapiRequest and checks whether its calls give data, nothing or a
 * failure, and which failure. No server takes part: answeredWith() installs a responder in the
 * shared client and builds a request for the data under "it", which a test then sends with get(),
 * post() or one of the list calls.
 */
#include "puzzlehall/data/network/capi_request.h"

#include "tests/puzzlehall/support/module_test.h"

namespace puzzlehall {
namespace {

class CapiRequestTest : public ModuleTest {
protected:
    std::shared_ptr<CapiRequest> answeredWith(const QByteArray& body,
                                              const QByteArray& contentType = "application/json",
                                              int status = 200) {
        // Captures by value because the responder runs after this method has returned. A later
        // call replaces it, so a request has to be awaited before the next one is prepared.
        http->responder = [=](const toolkit::HttpRequest&) {
            return resolved(toolkit::HttpResponse{status, contentType, body});
        };
        return make<CapiRequest>(
            http, CapiRequest::Details{.host = QUrl("https://api.example"), .dataKey = "it"});
    }

    template <typename Failure>
    void expectFailure(const QByteArray& body, const QString& message) {
        // StrEq compares the whole message, so additions to it fail as well.
        EXPECT_THAT([&] { await(answeredWith(body)->getList()); },
                    testing::ThrowsMessage<Failure>(testing::StrEq(message.toStdString())));
    }
};

TEST_F(CapiRequestTest, GivesTheDataUnlessAnErrorHasAMessage) {
    const ValueMap expected{{"clue", "a\nb"}};
    // The first body has a real line break inside its string, which strict JSON forbids, and the
    // second an escaped one; both must give the same clue. Errors without a textual message, such
    // as 1 or {"message": 2}, do not hide the data.
    for (const char* body :
         {" \n{\"data\": {\"it\": {\"clue\": \"a\nb\"}}}\n",
          R"({"errors": [], "data": {"it": {"clue": "a\nb"}}})",
          R"({"errors": [1, {"message": 2}], "data": {"it": {"clue": "a\nb"}}})"}) {
        EXPECT_EQ(await(answeredWith(body)->post()), expected) << body;
    }
    for (const char* body : {"{}", R"({"data": null})", R"({"data": {"it": null}})"}) {
        EXPECT_EQ(await(answeredWith(body)->get()), std::nullopt) << body;
    }
}

TEST_F(CapiRequestTest, ReadsLatin1UnlessTheReplyNamesACharset) {
    const QByteArray body = R"({"data": {"it": {"by": "Zoë"}}})";
    EXPECT_EQ(await(answeredWith(body, "text/plain; charset=utf-8")->get()),
              (ValueMap{{"by", "Zoë"}}));
    // In UTF-8 "ë" is the two bytes C3 AB, which Latin-1 reads as "Ã" and "«".
    EXPECT_EQ(await(answeredWith(body)->get()), (ValueMap{{"by", "ZoÃ«"}}));
}

TEST_F(CapiRequestTest, FailsWithWhatTheServerSaid) {
    // Each message is followed by a line break and the entry without one is skipped, hence
    // "a\nb\n".
    expectFailure<CapiException>(R"({"errors": [{"message": "a"}, {}, {"message": "b"}]})",
                                 "a\nb\n");
    // The heading is taken only from a reply that begins as an HTML page; without a heading, or
    // with text before the doctype, the whole body becomes the message.
    expectFailure<NonCapiResponseException>("<!DOCTYPE html><h1>Error 502</h1>", "Error 502");
    expectFailure<NonCapiResponseException>("<!DOCTYPE html>Error", "<!DOCTYPE html>Error");
    expectFailure<NonCapiResponseException>("Error <!DOCTYPE html>", "Error <!DOCTYPE html>");
    expectFailure<FormatError>(R"({"data": {}})", "null list response");
}

TEST_F(CapiRequestTest, AReplyWithAStatusOutside2xxFailsWhateverItHolds) {
    const auto answer = [&](const QByteArray& body, int status) {
        return answeredWith(body, "application/json", status);
    };
    // The body would be a valid empty list under a 2xx status, so the status alone causes the
    // failure.
    for (const int status : {199, 302, 404, 429, 500, 502, 503}) {
        EXPECT_THROW(await(answer(R"({"data": {"it": []}})", status)->getListOrNone()),
                     NonCapiResponseException)
            << status;
    }
    EXPECT_THROW(await(answer(R"({"data": {"it": {"a": 1}}})", 503)->post()),
                 NonCapiResponseException);
    // A message from the server outranks the bare status, so the caller still learns the reason.
    EXPECT_THAT([&] { await(answer(R"({"errors": [{"message": "busy"}]})", 503)->get()); },
                testing::ThrowsMessage<CapiException>(testing::StrEq("busy\n")));
    EXPECT_EQ(await(answer(R"({"data": {"it": null}})", 204)->getListOrNone()), std::nullopt);
}

TEST_F(CapiRequestTest, RefusesMalformedReplies) {
    // A line break right after the opening brace is refused, although line breaks around the whole
    // object are accepted.
    for (const char* body : {"", "[]", "{\n\"data\": {\"it\": []}}", R"({"data": {"it": [1]}})",
                             R"({"errors": "no", "data": {"it": []}})"}) {
        EXPECT_THROW(await(answeredWith(body)->getList()), Error) << body;
    }
}

}  // namespace
}  // namespace puzzlehall
