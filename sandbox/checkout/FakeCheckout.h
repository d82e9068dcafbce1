#pragma once
// A stand-in of the card checkout API (payment links of the Cielo checkout kind) below
// "/checkout". A client takes a bearer token by basic authentication (POST oauth/token),
// and every other call must carry a token it handed out and that has not expired (401
// otherwise). Links: POST links (name and a price in cents required, 400 otherwise), GET,
// PUT and DELETE links/{id} (404 for an unknown link), GET links/{id}/payments (404 with an
// empty body once the link has expired; "orders" empty until a buyer pays). Transactions:
// GET orders/{orderNumber}, PUT orders/{orderNumber}/capture and /void, each with an
// optional amount in cents (400 above the authorised amount, 404 for an unknown order).
// The buyer's side: POST control/pay {"linkId", "status", "brand"} pays a link as a buyer
// would ("Authorized" or "Denied").
#include "FakeServer.h"

#include <QDateTime>
#include <QJsonObject>
#include <map>
#include <mutex>

class FakeCheckout {
public:
  explicit FakeCheckout(int port = 0, const QString &clientId = "demo", const QString &clientSecret = "demo");

  FakeServer &Server() { return server; }
  int Port() const { return server.Port(); }
  // The address registered for the API: "http://127.0.0.1:port/checkout".
  QString BaseURL() const { return server.BaseURL() + "/checkout"; }

  // A link that already exists, paid with status (empty: not paid yet) under orderNumber.
  void SeedLink(const QString &id, qlonglong price, const QString &status = {}, const QString &orderNumber = {},
                const QString &brand = "Visa", bool expired = false);
  void ExpireLink(const QString &id);
  // The lifetime of the tokens it hands out, in seconds.
  void SetTokenLifetime(int seconds) { tokenLifetime = seconds; }
  int TokensIssued() const;

private:
  struct Link {
    QString id, name, shortUrl;
    qlonglong price = 0;
    QDateTime created, expiration;
    bool expired = false;
  };
  struct Order {
    QString number, linkId, status, brand, authorization;
    qlonglong amount = 0, captured = 0;
    QDateTime created, finished;
  };
  FakeReply Serve(const FakeRequest &request);
  FakeReply Token(const FakeRequest &request);
  FakeReply Pay(const QString &linkId, const QString &status, const QString &brand);
  QJsonObject LinkJson(const Link &link) const;

  FakeServer server;
  QString clientId, clientSecret;
  int tokenLifetime = 1200;
  mutable std::mutex mutex;
  std::map<QString, QDateTime> tokens;  // token -> valid until
  std::map<QString, Link> links;
  std::map<QString, Order> orders;
  int sequence = 0;
};
