#include "FakeServer.h"
#include "IdHTTP.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>

namespace {

struct VerbCase {
  const char *method;
  int auth;  // 0 none, 1 basic, 2 bearer
};

TEST(IdHTTP, EveryVerbAndAuthenticationKindRoundTrips) {
  FakeServer server;
  for (const char *method : {"GET", "POST", "PUT", "DELETE"})
    server.Handle(method, "/echo", [](const FakeRequest &r) {
      return FakeReply{200, (r.Method + ":" + r.Body).toUtf8()};
    });
  const VerbCase cases[] = {{"GET", 0}, {"POST", 1}, {"PUT", 2}, {"DELETE", 1}, {"GET", 2}, {"POST", 0}};
  for (const VerbCase &c : cases) {
    SCOPED_TRACE(QString("%1 auth %2").arg(c.method).arg(c.auth).toStdString());
    TIdHTTP http;
    if (c.auth == 1) {
      http.Request.BasicAuthentication = true;
      http.Request.Username = "usuario";
      http.Request.Password = "s3nh@";
    } else if (c.auth == 2) {
      http.Request.BearerToken = "tok-123";
    }
    const QString url = server.BaseURL() + "/echo";
    const QString method = c.method;
    const QString reply = method == "GET"    ? http.Get(url)
                          : method == "POST" ? http.Post(url, QByteArray("{\"a\":1}"))
                          : method == "PUT"  ? http.Put(url, QByteArray("{\"a\":1}"))
                                             : http.Delete(url, QByteArray("{\"a\":1}"));
    EXPECT_EQ(reply, method == "GET" ? "GET:" : method + ":{\"a\":1}");
    EXPECT_EQ(http.ResponseCode(), 200);
    const QString auth = server.LastRequest().Header("Authorization");
    const QString expected = c.auth == 1 ? "Basic " + QByteArray("usuario:s3nh@").toBase64()
                             : c.auth == 2 ? QString("Bearer tok-123")
                                           : QString();
    EXPECT_EQ(auth, expected);
  }
}

TEST(IdHTTP, SendsHeadersAndKeepsTheServersCookies) {
  FakeServer server;
  server.Reply("GET", "/login", {200, "ok", "text/plain", {{"Set-Cookie", "sessao=abc; Path=/"}}});
  server.Reply("GET", "/next", {200, "ok"});
  TIdHTTP http;
  http.Request.CustomHeaders = {"Cookie: ManagerAPIWeb=cnpj=1&senha=x;"};
  http.Request.ContentLanguage = "pt-br";
  http.Request.Accept = "*/*";
  http.Get(server.BaseURL() + "/login");
  http.Get(server.BaseURL() + "/next");
  const FakeRequest r = server.LastRequest();
  EXPECT_TRUE(r.Header("Cookie").contains("ManagerAPIWeb=cnpj=1&senha=x;"));
  EXPECT_TRUE(r.Header("Cookie").contains("sessao=abc"));
  EXPECT_EQ(r.Header("Content-Language"), "pt-br");
  EXPECT_EQ(r.Header("Accept"), "*/*");
  EXPECT_EQ(r.Header("User-Agent"), "Mozilla/3.0 (compatible; Indy Library)");
}

TEST(IdHTTP, FormBodies) {
  FakeServer server;
  server.Reply("POST", "/form", {200, "ok"});
  TIdHTTP http;
  http.ForceEncodeParams = false;  // the caller encodes what must be protected
  http.Post(server.BaseURL() + "/form", QStringList{"ChaveNota=1&Justificativa=x y", " arquivo=" + URLEncode("a=b&c\r\n") + " "});
  FakeRequest r = server.LastRequest();
  EXPECT_EQ(r.Body, "ChaveNota=1&Justificativa=x y& arquivo=a%3Db%26c%0D%0A");
  EXPECT_EQ(r.Header("Content-Type"), "application/x-www-form-urlencoded");

  http.ForceEncodeParams = true;
  http.Post(server.BaseURL() + "/form", QStringList{"nome=José da Silva", "obs=a&b"});
  EXPECT_EQ(server.LastRequest().Body, "nome=Jos%C3%A9+da+Silva&obs=a%26b");

  TIdMultiPartFormDataStream form;
  form.AddFormField("grupo", "g1");
  form.AddFile("arquivo", "nota.xml", "text/xml", "<nfe/>");
  http.Post(server.BaseURL() + "/form", form);
  r = server.LastRequest();
  ASSERT_EQ(r.Parts.size(), 2u);  // the fake lists parts by name
  EXPECT_EQ(r.Parts[0].Name, "arquivo");
  EXPECT_EQ(r.Parts[0].FileName, "nota.xml");
  EXPECT_EQ(r.Parts[0].ContentType, "text/xml");
  EXPECT_EQ(r.Parts[0].Content, "<nfe/>");
  EXPECT_EQ(r.Parts[1].Name, "grupo");
  EXPECT_EQ(r.Parts[1].Content, "g1");
}

TEST(IdHTTP, URLEncodeKeepsOnlyTheFormSafeCharacters) {
  EXPECT_EQ(URLEncode("aZ09!$'()*-.@_"), "aZ09!$'()*-.@_");
  EXPECT_EQ(URLEncode("a b"), "a+b");
  EXPECT_EQ(URLEncode("=&+%/\r\n"), "%3D%26%2B%25%2F%0D%0A");
  EXPECT_EQ(URLEncode("ção"), "%C3%A7%C3%A3o");
}

TEST(IdHTTP, FollowsRedirects) {
  FakeServer server;
  server.Reply("GET", "/old", {302, "", "text/plain", {{"Location", "/new"}}});
  server.Reply("GET", "/new", {200, "here"});
  TIdHTTP http;
  EXPECT_EQ(http.Get(server.BaseURL() + "/old"), "here");
  http.HandleRedirects = false;
  EXPECT_EQ(http.Get(server.BaseURL() + "/old"), "");
  EXPECT_EQ(http.ResponseCode(), 302);
}

TEST(IdHTTP, ARedirectToAnotherOriginCarriesNothingOfTheCaller) {
  FakeServer origin, other;
  origin.Reply("GET", "/login", {200, "ok", "text/plain", {{"Set-Cookie", "sessao=abc; Path=/"}}});
  origin.Reply("GET", "/old", {302, "", "text/plain", {{"Location", other.BaseURL() + "/new"}}});
  other.Reply("GET", "/new", {200, "there"});
  TIdHTTP http;
  http.Request.BasicAuthentication = true;
  http.Request.Username = "u";
  http.Request.Password = "segredo";
  http.Request.CustomHeaders = {"Token: segredo-token", "Cookie: senha=segredo-cookie"};
  http.Get(origin.BaseURL() + "/login");
  EXPECT_EQ(http.Get(origin.BaseURL() + "/old"), "there");
  EXPECT_TRUE(origin.LastRequest().Header("Cookie").contains("sessao=abc"));
  const FakeRequest r = other.LastRequest();
  for (const auto &[name, value] : r.Headers) EXPECT_FALSE(value.contains("segredo") || value.contains("sessao")) << name.toStdString();
  EXPECT_EQ(r.Header("Authorization"), "");
}

TEST(IdHTTP, RedirectsThatCannotBeFollowedSafelyRaiseSayingSo) {
  FakeServer plain, other;
  FakeServer secure(FakeServer::Https);
  secure.Reply("GET", "/down", {302, "", "text/plain", {{"Location", plain.BaseURL() + "/x"}}});
  plain.Reply("POST", "/away", {307, "", "text/plain", {{"Location", other.BaseURL() + "/api"}}});
  plain.Reply("POST", "/moved", {302, "", "text/plain", {{"Location", "/api"}}});
  plain.Reply("POST", "/here", {307, "", "text/plain", {{"Location", "/api"}}});
  plain.Reply("POST", "/seeother", {303, "", "text/plain", {{"Location", "/result"}}});
  plain.Handle("POST", "/api", [](const FakeRequest &r) { return FakeReply{200, "posted " + r.Body}; });
  plain.Reply("GET", "/result", {200, "result"});
  plain.Reply("GET", "/x", {200, "insecure"});
  TIdHTTP http;
  http.SSLOptions.RootCertFile = secure.CertFile();
  const struct { QString url; bool post; const char *error; } cases[] = {
      {secure.BaseURL() + "/down", false, "Redirecionamento de https para http://127.0.0.1"},
      {plain.BaseURL() + "/away", true, "foi redirecionado (HTTP 307) para " + other.BaseURL().toUtf8() + "/api"},
      {plain.BaseURL() + "/moved", true, "foi redirecionado (HTTP 302)"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.error);
    try {
      c.post ? http.Post(c.url, QByteArray("dados")) : http.Get(c.url);
      ADD_FAILURE() << "no exception";
    } catch (const EIdException &e) {
      EXPECT_TRUE(e.Message().contains(c.error)) << e.what();
    }
  }
  EXPECT_TRUE(other.Requests().empty());
  EXPECT_EQ(http.Post(plain.BaseURL() + "/here", QByteArray("dados")), "posted dados");
  EXPECT_EQ(http.Post(plain.BaseURL() + "/seeother", QByteArray("dados")), "result");
}

TEST(IdHTTP, AReplyAboveTheMaximumSizeIsRefused) {
  FakeServer server;
  server.Reply("GET", "/big", {200, QByteArray(5000, 'x')});
  TIdHTTP http;
  EXPECT_EQ(http.Get(server.BaseURL() + "/big").size(), 5000);
  http.MaxReplySize = 4096;
  try {
    http.Get(server.BaseURL() + "/big");
    FAIL() << "no exception";
  } catch (const EIdException &e) {
    EXPECT_TRUE(e.Message().startsWith("Resposta maior que 4096 bytes recusada: GET ")) << e.what();
  }
}

TEST(IdHTTP, ErrorStatusRaisesWithTheBodyButNoSecret) {
  FakeServer server;
  server.Reply("POST", "/api", {403, "{\"message\":\"negado\"}"});
  TIdHTTP http;
  http.Request.BasicAuthentication = true;
  http.Request.Username = "u";
  http.Request.Password = "segredo-basic";
  http.Request.CustomHeaders = {"Cookie: senha=segredo-cookie"};
  try {
    http.Post(server.BaseURL() + "/api?token=segredo-url", QByteArray("{}"));
    FAIL() << "no exception";
  } catch (const EIdHTTPProtocolException &e) {
    EXPECT_EQ(e.ErrorCode(), 403);
    EXPECT_EQ(e.ErrorMessage(), "{\"message\":\"negado\"}");
    EXPECT_FALSE(e.Message().contains("segredo"));
  }
}

TEST(IdHTTP, AServerThatNeverAnswersIsCutOffAtTheTimeOut) {
  FakeServer server;
  server.Reply("GET", "/slow", {200, "late", "text/plain", {}, 10000});
  TIdHTTP http;
  http.ReadTimeout = 300;
  QElapsedTimer clock;
  clock.start();
  try {
    http.Get(server.BaseURL() + "/slow?senha=segredo");
    FAIL() << "no exception";
  } catch (const EIdReadTimeout &e) {
    EXPECT_TRUE(e.Message().contains("300 ms")) << e.what();
    EXPECT_FALSE(e.Message().contains("segredo"));
  }
  EXPECT_LT(clock.elapsed(), 5000);
}

TEST(IdHTTP, ARefusedConnectionRaisesASocketError) {
  ClosedPort closed;
  const int port = closed.Port();
  TIdHTTP http;
  try {
    http.Get(QString("http://u:segredo@127.0.0.1:%1/x").arg(port));
    FAIL() << "no exception";
  } catch (const EIdSocketError &e) {
    EXPECT_EQ(e.Message(), QString("Socket Error # 10061 Connection refused: GET http://127.0.0.1:%1/x").arg(port));
  }
}

TEST(IdHTTP, ASelfSignedServerIsRefusedUnlessTrusted) {
  FakeServer server(FakeServer::Https);
  server.Reply("GET", "/x", {200, "secure"});
  ASSERT_TRUE(server.BaseURL().startsWith("https://"));
  TIdHTTP http;
  EXPECT_THROW(http.Get(server.BaseURL() + "/x"), EIdSSLError);
  http.SSLOptions.RootCertFile = server.CertFile();
  EXPECT_EQ(http.Get(server.BaseURL() + "/x"), "secure");
}

}  // namespace
