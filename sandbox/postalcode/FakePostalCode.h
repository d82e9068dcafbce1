#pragma once
// A stand-in of the maker's postal-code SOAP service on a FakeServer: ConsultaCep
// answers the addresses of an eight-digit postal code, ConsultaEndereco those whose
// street, district, city and state contain what is asked (at most "limit"); both as
// a CepStructArray of CepStruct items in "urn:ActionWebService". A call whose
// pHashAut is not the configured one gets a fault. A test scripts the next reply: a
// fault, or a reply held for a while.
#include "FakeServer.h"

#include <QMap>

#include <mutex>
#include <vector>

struct FakeCep {
  QString CodigoMunicipio, Cep, Endereco, Uf, Municipio, Bairro;  // Cep: eight digits
};

class FakePostalCode {
public:
  explicit FakePostalCode(int port = 0, const QString &hashAut = "0123456789abcdef0123456789abcdef");
  int Port() const { return server.Port(); }
  QString URL() const { return server.BaseURL() + "/cep/api"; }

  void Add(const FakeCep &cep);
  void ScriptFault(const QString &faultString);
  void ScriptDelay(int ms);
  // Every call taken: operation and arguments by name.
  std::vector<QMap<QString, QString>> Calls() const;

private:
  FakeReply Serve(const FakeRequest &request);
  FakeServer server;
  QString hash;
  mutable std::mutex mutex;
  std::vector<FakeCep> ceps;
  std::vector<QMap<QString, QString>> calls;
  QString fault;
  int delay = 0;
};

// As kovra-sandbox runs it: the demo's postal codes.
std::shared_ptr<void> StartFakePostalCode(int &port, const QString &dataDir);
