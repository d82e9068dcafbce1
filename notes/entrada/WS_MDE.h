#pragma once
// The maker's XML-database service (interface ISDM, "urn:U_DUD-ISDM", rpc, utf-8): the list
// of the NF-e addressed to a company that the document manager synchronised. Only
// ConsultaNotasDestinadas is called.
#include "SOAPHTTPClient.h"

#include <memory>

// One document of the list ("urn:U_DUD", NFeStruct).
class NFeStruct : public TRemotable {
public:
  NFeStruct();
  QString chave() const { return GetString(0); }
  QString situacao() const { return GetString(1); }
  QString serie() const { return GetString(2); }
  QString dtautorizacao() const { return GetString(3); }
  QString dtemissao() const { return GetString(4); }
  QString dtcancelamento() const { return GetString(5); }
  QString docdestinatario() const { return GetString(6); }
  QString nomedestinatario() const { return GetString(7); }
  QString cnpj() const { return GetString(8); }
  int nnf() const { return GetInt(9); }
  int codnf() const { return GetInt(10); }
  QString xmldestinatario() const { return GetString(11); }
  int eventos() const { return GetInt(12); }
  QString email() const { return GetString(13); }
};
using NFeStructArray = std::vector<std::unique_ptr<NFeStruct>>;

class ISDM {
public:
  static constexpr const char *Guid = "{4A8C2E61-9B3D-4F7A-8E15-C2D9B6A04F38}";
  explicit ISDM(std::shared_ptr<THTTPRIO> rio) : rio(std::move(rio)) {}
  THTTPRIO &RIO() const { return *rio; }

  // The documents of the group's company cnpj emitted between the dates ("dd/mm/yyyy"), at
  // most limit; customwhere is a condition on the service's columns. Faults raise
  // ERemotableException, transport failures ESOAPHTTPException.
  NFeStructArray ConsultaNotasDestinadas(const QString &grupo, const QString &cnpj, const QString &datainicial,
                                         const QString &datafinal, int limit, const QString &customwhere);

private:
  std::shared_ptr<THTTPRIO> rio;
};

// The proxy. An empty address takes the service's host (the integration API "XmlDbISDM" and
// its URL, "http://localhost" when it is not set) with "/XmlDbWS.dll/soap/ISDM", or with UseWSDL
// "/XmlDbWS.dll/wsdl/ISDM" and the service "ISDMservice" on the port "ISDMPort". A proxy
// made here lives as long as the interface.
std::shared_ptr<ISDM> GetISDM(bool UseWSDL = false, const QString &Addr = {}, std::shared_ptr<THTTPRIO> HTTPRIO = nullptr);
