/*
 * Imitates a checkout API over HTTP with JSON, keeping tokens, payment links and orders in memory.
 * A client gets a token, creates a link, and after Pay has made an order for that link it lists
 * the payments and captures or voids the order. Serve routes every request: the token and control
 * calls go first, without a bearer, and the rest needs a token that has not run out. The maps are
 * shared under one mutex, which Token and Pay take themselves, so they must be called without it.
 */
#include "FakeCheckout.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QUrlQuery>
#include <QUuid>

namespace {

FakeReply Json(int status, const QJsonObject &o) {
  return {status, QJsonDocument(o).toJson(QJsonDocument::Compact), "application/json; charset=utf-8"};
}
FakeReply Erro(int status, const QString &message) { return Json(status, {{"message", message}}); }
// Converts to UTC first, so the text ends in Z, as in "2030-01-02T03:04:05.000Z".
QString Iso(const QDateTime &d) { return d.toUTC().toString(Qt::ISODateWithMs); }

}  // namespace

FakeCheckout::FakeCheckout(int port, const QString &clientId, const QString &clientSecret)
    : server(FakeServer::Http, port), clientId(clientId), clientSecret(clientSecret) {
  server.HandleOthers([this](const FakeRequest &r) { return Serve(r); });
}

// Counts expired tokens as well, because Serve refuses them without removing them.
int FakeCheckout::TokensIssued() const {
  std::lock_guard lock(mutex);
  return int(tokens.size());
}

// Sets up a link under a chosen id, and with a status also an order made through Pay, just as the
// control call makes it. An empty status leaves the link unpaid.
void FakeCheckout::SeedLink(const QString &id, qlonglong price, const QString &status, const QString &orderNumber,
                            const QString &brand, bool expired) {
  {
    std::lock_guard lock(mutex);
    Link &l = links[id];
    l.id = id;
    l.name = "Pedido";
    l.price = price;
    l.shortUrl = BaseURL() + "/pagar/" + id;
    l.created = QDateTime::currentDateTimeUtc();
    l.expiration = l.created.addDays(15);
    l.expired = expired;
  }
  if (!status.isEmpty()) {
    // Runs after the block above has released the mutex, since Pay locks it again.
    Pay(id, status, brand);
    std::lock_guard lock(mutex);
    if (!orderNumber.isEmpty())
      for (auto it = orders.begin(); it != orders.end(); ++it)
        if (it->second.linkId == id) {
          // The number is the map key, so renaming means storing the order again under the new
          // one. The copy must be made before erase destroys the original, and the loop must stop
          // because erase invalidates its iterator.
          Order o = it->second;
          o.number = orderNumber;
          orders.erase(it);
          orders[orderNumber] = o;
          break;
        }
  }
}

// In Serve the flag affects only the payments listing, which then answers 404; reading the link
// itself still works.
void FakeCheckout::ExpireLink(const QString &id) {
  std::lock_guard lock(mutex);
  links[id].expired = true;
}

// The price goes out as a string of cents, "1990" for 19.90, while the order reply gives unitPrice
// as a JSON number.
QJsonObject FakeCheckout::LinkJson(const Link &l) const {
  return {{"id", l.id},          {"shortUrl", l.shortUrl}, {"name", l.name}, {"type", "Asset"},
          {"price", QString::number(l.price)}, {"expirationDate", Iso(l.expiration)}};
}

FakeReply FakeCheckout::Token(const FakeRequest &r) {
  // HTTP Basic: the Base64 of "id:secret" is compared as a whole with the header, so the scheme's
  // spelling counts too.
  const QString esperado = "Basic " + QString(clientId + ":" + clientSecret).toUtf8().toBase64();
  if (r.Header("Authorization") != esperado) return Erro(401, "invalid_client");
  const QString token = QUuid::createUuid().toString(QUuid::WithoutBraces).remove('-');
  std::lock_guard lock(mutex);
  // The stored expiry and the expires_in in the reply come from the same tokenLifetime, so the
  // client and the check in Serve agree.
  tokens[token] = QDateTime::currentDateTimeUtc().addSecs(tokenLifetime);
  return Json(201, {{"access_token", token}, {"token_type", "bearer"}, {"expires_in", tokenLifetime}});
}

// Plays the customer's part: records an order for the link, authorised or denied. Each call adds a
// new order, so one link can gather several.
FakeReply FakeCheckout::Pay(const QString &linkId, const QString &status, const QString &brand) {
  std::lock_guard lock(mutex);
  const auto l = links.find(linkId);
  if (l == links.end()) return Erro(404, "Link not found");
  if (status.compare("Authorized", Qt::CaseInsensitive) != 0 && status.compare("Denied", Qt::CaseInsensitive) != 0)
    return Erro(400, "status must be Authorized or Denied");
  Order o;
  // Pads to a fixed 12 digits: sequence 1 gives 100001 and then "000000100001". The authorization
  // code below uses the same sum unpadded, "100001".
  o.number = QString("%1").arg(++sequence + 100000).rightJustified(32, '0').right(12);
  o.linkId = linkId;
  // Input in any case is stored in one exact spelling, because the capture code compares it
  // case-sensitively.
  o.status = status.compare("Authorized", Qt::CaseInsensitive) == 0 ? "Authorized" : "Denied";
  o.brand = brand.isEmpty() ? "Visa" : brand;
  o.authorization = o.status == "Authorized" ? QString::number(100000 + sequence) : QString();
  // Copied from the link, so a later change of the link's price does not alter orders already
  // made.
  o.amount = l->second.price;
  o.created = o.finished = QDateTime::currentDateTimeUtc();
  orders[o.number] = o;
  return Json(200, {{"orderNumber", o.number}, {"status", o.status}});
}

FakeReply FakeCheckout::Serve(const FakeRequest &r) {
  if (!r.Path.startsWith("/checkout/")) return Erro(404, "Not found");
  // The 10 is the length of "/checkout/": "/checkout/links/x/payments" gives links, x, payments.
  const QStringList partes = r.Path.mid(10).split('/', Qt::SkipEmptyParts);
  if (partes.isEmpty()) return Erro(404, "Not found");
  if (r.Method == "POST" && partes == QStringList{"oauth", "token"}) return Token(r);
  if (r.Method == "POST" && partes == QStringList{"control", "pay"}) {
    const QJsonObject b = QJsonDocument::fromJson(r.Body).object();
    return Pay(b.value("linkId").toString(), b.value("status").toString(), b.value("brand").toString());
  }
  {
    std::lock_guard lock(mutex);
    const QString bearer = r.Header("Authorization");
    // The 7 skips "Bearer ". A missing header or another scheme ends up as an unknown token and
    // gets the same 401.
    const auto t = bearer.startsWith("Bearer ") ? tokens.find(bearer.mid(7)) : tokens.end();
    if (t == tokens.end() || t->second < QDateTime::currentDateTimeUtc()) return Erro(401, "Unauthorized");
  }
  std::lock_guard lock(mutex);
  const QJsonObject corpo = QJsonDocument::fromJson(r.Body).object();
  if (partes[0] == "links") {
    if (partes.size() == 1 && r.Method == "POST") {
      bool ok = false;
      // The price must be a JSON string. A JSON number gives an empty toString, fails the
      // conversion and is answered with 400.
      const qlonglong price = corpo.value("price").toString().toLongLong(&ok);
      if (corpo.value("name").toString().isEmpty() || !ok || price <= 0)
        return Erro(400, "name and price (in cents) are required");
      Link l;
      l.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
      l.name = corpo.value("name").toString();
      l.price = price;
      l.shortUrl = BaseURL() + "/pagar/" + l.id;
      l.created = QDateTime::currentDateTimeUtc();
      l.expiration = l.created.addDays(15);
      links[l.id] = l;
      return Json(201, LinkJson(l));
    }
    if (partes.size() < 2) return Erro(404, "Not found");
    const auto l = links.find(partes[1]);
    if (l == links.end()) return {404, {}, "application/json"};
    if (partes.size() == 3 && partes[2] == "payments" && r.Method == "GET") {
      if (l->second.expired) return {404, {}, "application/json"};
      QJsonArray pedidos;
      // Orders point to their link and not the reverse, so all of them are scanned. A link nobody
      // has paid answers 200 with an empty list.
      for (const auto &[numero, o] : orders)
        if (o.linkId == l->first)
          pedidos.append(QJsonObject{{"orderNumber", numero}, {"createdDate", Iso(o.created)},
                                     {"payment", QJsonObject{{"price", QString::number(o.amount)},
                                                             {"numberOfPayments", "1"},
                                                             {"createdDate", Iso(o.created)},
                                                             {"status", o.status}}}});
      return Json(200, {{"productId", l->first}, {"createdDate", Iso(l->second.created)}, {"orders", pedidos}});
    }
    if (partes.size() != 2) return Erro(404, "Not found");
    if (r.Method == "GET") return Json(200, LinkJson(l->second));
    if (r.Method == "DELETE") {
      // Only the link goes; its orders stay and can still be read, captured or voided by number.
      links.erase(l);
      return {204, {}, "application/json"};
    }
    if (r.Method == "PUT") {
      bool ok = false;
      const qlonglong price = corpo.value("price").toString().toLongLong(&ok);
      // A change must always carry a price, while an absent or empty name keeps the old one.
      if (!ok || price <= 0) return Erro(400, "price (in cents) is required");
      l->second.price = price;
      if (!corpo.value("name").toString().isEmpty()) l->second.name = corpo.value("name").toString();
      return Json(200, LinkJson(l->second));
    }
    return Erro(405, "Method not allowed");
  }
  if (partes[0] == "orders" && partes.size() >= 2) {
    const auto o = orders.find(partes[1]);
    if (o == orders.end()) return Erro(404, "Order not found");
    Order &ordem = o->second;
    if (partes.size() == 2 && r.Method == "GET") {
      const QJsonObject item{{"name", "Pedido"}, {"unitPrice", ordem.amount}, {"quantity", 1}};
      const QJsonObject pagamento{{"status", ordem.status},
                                  {"createdDate", Iso(ordem.created)},
                                  {"finishedDate", Iso(ordem.finished)},
                                  {"brand", ordem.brand},
                                  {"authorizationCode", ordem.authorization}};
      QJsonObject carrinho;
      carrinho["items"] = QJsonArray{item};
      QJsonObject resposta;
      resposta["orderNumber"] = ordem.number;
      resposta["cart"] = carrinho;
      resposta["payment"] = pagamento;
      return Json(200, resposta);
    }
    if (partes.size() == 3 && r.Method == "PUT" && (partes[2] == "capture" || partes[2] == "void")) {
      const QUrlQuery q(r.Query);
      // Without an amount the call covers the whole order. For an order of 5000, amount=3000 is
      // accepted, and 0 or 5001 gets 400.
      qlonglong amount = ordem.amount;
      if (q.hasQueryItem("amount")) {
        bool ok = false;
        amount = q.queryItemValue("amount").toLongLong(&ok);
        if (!ok || amount <= 0) return Erro(400, "amount must be a positive number of cents");
      }
      if (amount > ordem.amount) return Erro(400, "amount above the authorised amount");
      if (partes[2] == "capture") {
        // A refused capture is still HTTP 200, so the client has to read "success". The numbers
        // follow the order's state: 2 for Paid, 3 for Denied, 5 for Voided.
        if (ordem.status == "Denied") return Json(200, {{"success", false}, {"status", 3}});
        if (ordem.status == "Voided") return Json(200, {{"success", false}, {"status", 5}});
        ordem.status = "Paid";
        ordem.captured = amount;
        return Json(200, {{"success", true}, {"status", 2}});
      }
      ordem.status = "Voided";
      return Json(200, {{"success", true}, {"status", 5}});
    }
  }
  // Reached by an unknown resource, an order path without a number, or an order call with another
  // method or action.
  return Erro(404, "Not found");
}
