#pragma once
// A stand-in of the maker's XML-database service: SOAP 1.1 rpc/encoded over
// "/XmlDbWS.dll/soap/ISDM", namespace "urn:U_DUD-ISDM", its records in "urn:U_DUD".
// ConsultaNotasDestinadas(grupo, cnpj, datainicial, datafinal, limit, customwhere) lists the
// documents addressed to the CNPJ that the document manager synchronised (FakeManagerEdoc's
// Destinadas), emitted between the two dates ("dd/mm/yyyy", both included), at most limit
// of them, as an NFeStructArray whose items come inline. customwhere is taken only empty or
// as "chave like '<44 digits>'": anything else, an unknown group, a date that is not one,
// and every other operation of the interface answer a SOAP fault.
#include "FakeServer.h"

class FakeManagerEdoc;

class FakeXmlDb {
public:
  explicit FakeXmlDb(const FakeManagerEdoc &manager, int port = 0);

  int Port() const { return server.Port(); }
  QString BaseURL() const { return server.BaseURL(); }
  std::vector<FakeRequest> Requests() const { return server.Requests(); }

private:
  FakeReply Atende(const FakeRequest &request);

  const FakeManagerEdoc &manager;
  FakeServer server;
};
