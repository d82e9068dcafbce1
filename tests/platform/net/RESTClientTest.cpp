#include "FakeServer.h"
#include "JSON.h"
#include "RESTClient.h"

#include <gtest/gtest.h>

namespace {

TEST(RESTClient, JoinsBaseAndResourceAndAuthenticates) {
  FakeServer server;
  server.Handle("POST", "/api/v1/pagamentos/7", [](const FakeRequest &r) {
    return FakeReply{201, "{\"status\":\"OK\",\"echo\":" + r.Body + "}", "application/json"};
  });
  TRESTClient client;
  client.BaseURL = server.BaseURL() + "/api/v1/";
  TOAuth2Authenticator bearer;
  bearer.AccessToken = "abc";
  client.Authenticator = &bearer;
  TRESTResponse response;
  TRESTRequest request(&client, &response);
  request.Method = TRESTRequestMethod::rmPOST;
  request.Resource = "pagamentos/7";
  request.AddBody("{\"valor\":10.5}");
  request.AddParameter("X-App", "kovra", TRESTRequestParameterKind::pkHTTPHEADER);
  request.Execute();

  EXPECT_EQ(response.StatusCode(), 201);
  EXPECT_EQ(response.JSONValue()["echo"]["valor"].toDouble(), 10.5);
  const FakeRequest r = server.LastRequest();
  EXPECT_EQ(r.Header("Authorization"), "Bearer abc");
  EXPECT_EQ(r.Header("Content-Type"), "application/json");
  EXPECT_EQ(r.Header("X-App"), "kovra");

  THTTPBasicAuthenticator basic;
  basic.Username = "user";
  basic.Password = "pw";
  client.Authenticator = &basic;
  request.Execute();
  EXPECT_EQ(server.LastRequest().Header("Authorization"), "Basic " + QByteArray("user:pw").toBase64());
}

TEST(RESTClient, ErrorStatusesAnswerWithoutRaisingAndMalformedJSONIsClear) {
  FakeServer server;
  server.Reply("GET", "/x", {404, "{not json", "application/json"});
  TRESTClient client;
  client.BaseURL = server.BaseURL();
  TRESTResponse response;
  TRESTRequest request(&client, &response);
  request.Resource = "x";
  request.AddParameter("q", "a b");
  request.Execute();
  EXPECT_EQ(response.StatusCode(), 404);
  EXPECT_EQ(server.LastRequest().Query, "q=a+b");
  try {
    response.JSONValue();
    FAIL() << "no exception";
  } catch (const EJSONParseError &e) {
    EXPECT_TRUE(e.Message().startsWith("Malformed JSON in REST response at offset")) << e.what();
  }
}

TEST(RESTClient, FormParametersOfAPost) {
  FakeServer server;
  server.Reply("POST", "/token", {200, "{\"access_token\":\"t\"}"});
  TRESTClient client;
  client.BaseURL = server.BaseURL();
  TRESTResponse response;
  TRESTRequest request(&client, &response);
  request.Method = TRESTRequestMethod::rmPOST;
  request.Resource = "/token";
  request.AddParameter("grant_type", "password");
  request.AddParameter("password", "p&w");
  request.Execute();
  EXPECT_EQ(server.LastRequest().Body, "grant_type=password&password=p%26w");
  EXPECT_EQ(response.JSONValue()["access_token"].toString(), "t");
}

}  // namespace
