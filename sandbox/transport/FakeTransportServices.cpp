#include "FakeTransportServices.h"

#include <QRegularExpression>

namespace {

const char *const NSPedido = "http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Pedido";
const char *const NSCarga = "http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga";

QString Local(pugi::xml_node n) { return SoapLocalName(n); }
QString NamespaceOf(pugi::xml_node n) { return SoapNamespaceOf(n); }
pugi::xml_node Filho(pugi::xml_node n, const QString &local) { return SoapChild(n, local); }

QString Texto(pugi::xml_node n, const QString &local) { return QString::fromUtf8(Filho(n, local).text().get()); }

QString Digitos(const QString &s) { return QString(s).remove(QRegularExpression("\\D")); }

// A contract of an element of another (its declared type), made through the registry.
std::unique_ptr<TRemotable> Nova(const TRemotable &pai, const char *elemento) {
  const TElementDef &e = pai.ClassDef().Elements[pai.IndexOf(elemento)];
  const TRemotableClassDef *c = RemClassRegistry().FindClass(e.TypeNamespace, e.TypeName);
  return std::unique_ptr<TRemotable>(c->Create());
}

void Enum(TRemotable &r, const char *elemento, const QString &valor) {
  const int i = r.IndexOf(elemento);
  const TElementDef &e = r.ClassDef().Elements[i];
  r.SetEnum(i, RemClassRegistry().FindEnum(e.TypeNamespace, e.TypeName)->Position(valor));
}

std::unique_ptr<TRemotable> Envelope(const TOperationDef &op, int codigo, const QString &mensagem) {
  std::unique_ptr<TRemotable> e(RemClassRegistry().FindClass(op.ResultNamespace, op.ResultType)->Create());
  e->SetInt(e->IndexOf("CodigoMensagem"), codigo);
  e->SetString(e->IndexOf("Mensagem"), mensagem);
  e->SetString(e->IndexOf("DataRetorno"), QDateTime::currentDateTime().toString("dd/MM/yyyy HH:mm:ss"));
  e->SetBoolean(e->IndexOf("Status"), codigo >= 200 && codigo < 300);
  return e;
}

// A one-page PDF naming the document: what the service's DACTE or DAMDFE stands in for.
QByteArray Pdf(const QString &titulo) {
  const QByteArray texto = titulo.toLatin1();
  const QByteArray conteudo = "BT /F1 14 Tf 60 760 Td (" + texto + ") Tj ET";
  QList<QByteArray> objetos{
      "<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
      "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Contents 4 0 R /Resources << /Font << /F1 5 0 R >> >> >>",
      "<< /Length " + QByteArray::number(conteudo.size()) + " >>\nstream\n" + conteudo + "\nendstream",
      "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>"};
  QByteArray pdf = "%PDF-1.4\n";
  QList<int> posicoes;
  for (int i = 0; i < objetos.size(); ++i) {
    posicoes << int(pdf.size());
    pdf += QByteArray::number(i + 1) + " 0 obj\n" + objetos[i] + "\nendobj\n";
  }
  const int xref = int(pdf.size());
  pdf += "xref\n0 " + QByteArray::number(objetos.size() + 1) + "\n0000000000 65535 f \n";
  for (int p : posicoes) pdf += QByteArray::number(p).rightJustified(10, '0') + " 00000 n \n";
  pdf += "trailer\n<< /Size " + QByteArray::number(objetos.size() + 1) + " /Root 1 0 R >>\nstartxref\n" +
         QByteArray::number(xref) + "\n%%EOF\n";
  return pdf;
}

// An access key of model 57 or 58 with its check digit.
QString Chave(const QString &modelo, int numero) {
  const QString base = "51" + QDate::currentDate().toString("yyMM") + "16016016000160" + modelo + "001" +
                       QString::number(numero).rightJustified(9, '0') + "1" + QString::number(numero % 100000000).rightJustified(8, '0');
  int soma = 0, peso = 2;
  for (int i = base.size() - 1; i >= 0; --i) {
    soma += base[i].digitValue() * peso;
    peso = peso == 9 ? 2 : peso + 1;
  }
  const int resto = soma % 11;
  return base + QString::number(resto < 2 ? 0 : 11 - resto);
}

}  // namespace

QString SoapLocalName(pugi::xml_node n) { return QString::fromUtf8(n.name()).section(':', -1); }

QString SoapNamespaceOf(pugi::xml_node node) {
  const QString name = QString::fromUtf8(node.name());
  const QByteArray attribute =
      name.contains(':') ? ("xmlns:" + name.section(':', 0, 0)).toUtf8() : QByteArray("xmlns");
  for (pugi::xml_node n = node; n; n = n.parent())
    if (pugi::xml_attribute a = n.attribute(attribute.constData())) return QString::fromUtf8(a.value());
  return {};
}

pugi::xml_node SoapChild(pugi::xml_node n, const QString &local) {
  for (pugi::xml_node c : n.children())
    if (c.type() == pugi::node_element && SoapLocalName(c) == local) return c;
  return {};
}

FakeTransportServices::FakeTransportServices(int port) : server(FakeServer::Http, port) {
  for (const char *service : {"Cargas", "NFe", "CTe", "MDFe"})
    server.Handle("POST", QString("/SGT.WebService/") + service + ".svc",
                  [this, service](const FakeRequest &r) { return Serve(QString("I") + service, r); });
}

void FakeTransportServices::SetToken(const QString &t) {
  std::lock_guard<std::recursive_mutex> lock(mutex);
  token = t;
}

void FakeTransportServices::Answer(const QString &operation, TEnvelopeFactory envelope) {
  std::lock_guard<std::recursive_mutex> lock(mutex);
  scripts[operation] = [envelope](const TInterfaceDef &iface, const TOperationDef &op, const FakeRequest &r, bool v12) {
    const std::unique_ptr<TRemotable> result = envelope(r);
    return FakeReply{200, WriteSOAPResponse(iface, op, result.get(), v12), "text/xml; charset=utf-8"};
  };
}

void FakeTransportServices::Fault(const QString &operation, const QString &faultCode, const QString &faultString) {
  std::lock_guard<std::recursive_mutex> lock(mutex);
  scripts[operation] = [=](const TInterfaceDef &, const TOperationDef &, const FakeRequest &, bool v12) {
    return FakeReply{500, WriteSOAPFault(faultCode, faultString, v12), "text/xml; charset=utf-8"};
  };
}

void FakeTransportServices::Raw(const QString &operation, const FakeReply &reply) {
  std::lock_guard<std::recursive_mutex> lock(mutex);
  scripts[operation] = [reply](const TInterfaceDef &, const TOperationDef &, const FakeRequest &, bool) { return reply; };
}

void FakeTransportServices::Code(const QString &operation, int codigo, const QString &mensagem, bool comObjeto) {
  std::lock_guard<std::recursive_mutex> lock(mutex);
  scripts[operation] = [=](const TInterfaceDef &iface, const TOperationDef &op, const FakeRequest &, bool v12) {
    auto e = Envelope(op, codigo, mensagem);
    if (comObjeto) {
      const int i = e->IndexOf("Objeto");
      const TElementDef &d = e->ClassDef().Elements[i];
      if (d.Kind == TXSKind::Contract) e->SetContract(i, Nova(*e, "Objeto"));
      else if (d.Kind == TXSKind::String) e->SetString(i, "TOKEN-" + QString::number(codigo));
      else if (d.Kind == TXSKind::Boolean) e->SetBoolean(i, true);
      else if (d.Kind == TXSKind::Enumeration) e->SetEnum(i, 0);
    }
    return FakeReply{200, WriteSOAPResponse(iface, op, e.get(), v12), "text/xml; charset=utf-8"};
  };
}

void FakeTransportServices::Clear(const QString &operation) {
  std::lock_guard<std::recursive_mutex> lock(mutex);
  scripts.erase(operation);
}

void FakeTransportServices::RejeitaCancelamento(const QString &motivo) {
  std::lock_guard<std::recursive_mutex> lock(mutex);
  rejeicao = motivo;
}

void FakeTransportServices::SetSituacaoCTe(const QString &situacao) {
  std::lock_guard<std::recursive_mutex> lock(mutex);
  situacaoCTe = situacao;
}

std::vector<FakeRequest> FakeTransportServices::Requests(const QString &operation) const {
  std::vector<FakeRequest> out;
  for (const FakeRequest &r : server.Requests()) {
    QString action = r.Header("SOAPAction");
    if (action.isEmpty()) action = QRegularExpression("action=\"([^\"]*)\"").match(r.Header("Content-Type")).captured(1);
    if (action.remove('"').section('/', -1) == operation) out.push_back(r);
  }
  return out;
}

std::vector<FakeTransportServices::TCarga> FakeTransportServices::Cargas() const {
  std::lock_guard<std::recursive_mutex> lock(mutex);
  return cargas;
}

FakeReply FakeTransportServices::Serve(const QString &interfaceName, const FakeRequest &request) {
  std::lock_guard<std::recursive_mutex> lock(mutex);
  const QString tipo = request.Header("Content-Type");
  const bool v12 = tipo.startsWith("application/soap+xml");
  QString action = v12 ? QRegularExpression("action=\"([^\"]*)\"").match(tipo).captured(1) : request.Header("SOAPAction");
  action = action.remove('"').section('/', -1);
  const TInterfaceDef *iface = InvRegistry().InterfaceByName(interfaceName);
  const TOperationDef *op = iface ? iface->Operation(action) : nullptr;
  if (!op) return {500, WriteSOAPFault("a:ActionNotSupported", "Unknown action " + action, v12), "text/xml"};
  if (const auto it = scripts.find(op->Name); it != scripts.end()) return it->second(*iface, *op, request, v12);
  const char *const contentType = v12 ? "application/soap+xml; charset=utf-8" : "text/xml; charset=utf-8";
  pugi::xml_document doc;
  if (!doc.load_buffer(request.Body.constData(), size_t(request.Body.size())))
    return {400, WriteSOAPFault("s:Sender", "Mensagem SOAP inválida", v12), contentType};
  const pugi::xml_node envelope = doc.document_element();
  const pugi::xml_node header = Filho(envelope, "Header"), body = Filho(envelope, "Body");
  const pugi::xml_node call = body.first_child();
  if (!token.isEmpty()) {
    const pugi::xml_node t = Filho(header, "Token");
    if (!t || NamespaceOf(t) != "Token" || QString::fromUtf8(t.text().get()) != token) {
      const auto e = Envelope(*op, 401, "Token de acesso inválido.");
      return {200, WriteSOAPResponse(*iface, *op, e.get(), v12), contentType};
    }
  }
  const auto resultado = Opera(*op, call, request);
  return {200, WriteSOAPResponse(*iface, *op, resultado.get(), v12), contentType};
}

std::unique_ptr<TRemotable> FakeTransportServices::Opera(const TOperationDef &op, pugi::xml_node call,
                                                          const FakeRequest &) {
  const QString nome = op.Name;
  const auto acha = [this](int protocolo) -> TCarga * {
    for (TCarga &c : cargas)
      if (c.Protocolo == protocolo) return &c;
    return nullptr;
  };
  if (nome == "AdicionarCarga") {
    const pugi::xml_node c = Filho(call, "cargaIntegracao");
    const QString filial = Texto(Filho(c, "Filial"), "CodigoIntegracao"), numero = Texto(c, "NumeroCarga");
    if (filial.isEmpty() || numero.isEmpty()) return Envelope(op, 400, "Filial e número da carga são obrigatórios.");
    int produtos = 0, motoristas = 0;
    for (pugi::xml_node p : Filho(c, "Produtos").children())
      if (Local(p) == "Produto" && NamespaceOf(p) == NSPedido) ++produtos;
    for (pugi::xml_node m : Filho(c, "Motoristas").children())
      if (Local(m) == "Motorista" && NamespaceOf(m) == NSCarga) ++motoristas;
    if (produtos == 0) return Envelope(op, 400, "Nenhum produto informado para o pedido.");
    TCarga *carga = nullptr;
    for (TCarga &k : cargas)
      if (k.Filial == filial && k.Numero == numero && k.Cancelamento != "Cancelada") carga = &k;
    if (!carga) {
      cargas.push_back(TCarga{});
      carga = &cargas.back();
      carga->Protocolo = proximo++;
      carga->Filial = filial;
      carga->Numero = numero;
    }
    if (carga->Situacao != "Nova" && carga->Situacao != "AgNFe")
      return Envelope(op, 400, "A carga não aceita mais pedidos na situação " + carga->Situacao + ".");
    TPedido pedido;
    pedido.Protocolo = proximo++;
    pedido.Numero = Texto(c, "NumeroPedidoEmbarcador");
    pedido.Destinatario = Digitos(Texto(Filho(c, "Destinatario"), "CPFCNPJ"));
    pedido.Produtos = produtos;
    pedido.Motoristas = motoristas;
    // an order sent again replaces the one of the same number
    std::erase_if(carga->Pedidos, [&](const TPedido &p) { return p.Numero == pedido.Numero; });
    carga->Pedidos.push_back(pedido);
    if (Texto(c, "FecharCargaAutomaticamente") == "true") carga->Situacao = "AgNFe";
    auto e = Envelope(op, 200, "Pedido adicionado à carga.");
    auto p = Nova(*e, "Objeto");
    p->SetInt(p->IndexOf("protocoloIntegracaoCarga"), carga->Protocolo);
    p->SetInt(p->IndexOf("protocoloIntegracaoPedido"), pedido.Protocolo);
    e->SetContract(e->IndexOf("Objeto"), std::move(p));
    return e;
  }
  if (nome == "BuscarSituacaoCarga") {
    TCarga *carga = acha(Texto(Filho(call, "protocolo"), "protocoloIntegracaoCarga").toInt());
    if (!carga) return Envelope(op, 404, "Carga não encontrada.");
    auto e = Envelope(op, 200, "");
    const int i = e->IndexOf("Objeto");
    const TElementDef &d = e->ClassDef().Elements[i];
    std::unique_ptr<TRemotable> s(RemClassRegistry().FindClass(d.TypeNamespace, d.TypeName)->Create());
    s->SetInt(s->IndexOf("ProtocoloCarga"), carga->Protocolo);
    s->SetString(s->IndexOf("NumeroCarga"), carga->Numero);
    Enum(*s, "SituacaoCarga", carga->Cancelamento == "Cancelada" ? "Cancelada" : carga->Situacao);
    std::vector<std::unique_ptr<TRemotable>> itens;
    itens.push_back(std::move(s));
    e->SetItems(i, std::move(itens));
    return e;
  }
  if (nome == "EnviarArquivoXMLNFe") {
    const QByteArray bytes = QByteArray::fromBase64(Texto(call, "arquivo").toLatin1());
    const QString texto = QString::fromUtf16(reinterpret_cast<const char16_t *>(bytes.constData()), bytes.size() / 2);
    pugi::xml_document nfe;
    const QByteArray utf8 = texto.toUtf8();
    if (bytes.isEmpty() || !nfe.load_buffer(utf8.constData(), size_t(utf8.size())) ||
        Local(nfe.document_element()) != "nfeProc")
      return Envelope(op, 400, "O arquivo enviado não é o XML de uma NF-e processada.");
    const pugi::xml_node proc = nfe.document_element();
    if (Texto(Filho(Filho(proc, "protNFe"), "infProt"), "cStat") != "100")
      return Envelope(op, 400, "A NF-e não está autorizada.");
    const pugi::xml_node inf = Filho(Filho(proc, "NFe"), "infNFe");
    const QString dest = Digitos(Texto(Filho(inf, "dest"), "CNPJ") + Texto(Filho(inf, "dest"), "CPF"));
    bool conhecido = false;
    for (const TCarga &c : cargas)
      for (const TPedido &p : c.Pedidos) conhecido = conhecido || p.Destinatario == dest;
    if (!conhecido) return Envelope(op, 400, "O destinatário da NF-e não é destinatário de nenhum pedido.");
    const QString t = "NF" + QString::number(proximo++);
    arquivos[t] = dest;
    auto e = Envelope(op, 200, "Arquivo recebido.");
    e->SetString(e->IndexOf("Objeto"), t);
    return e;
  }
  if (nome == "IntegrarNotasFiscais") {
    const pugi::xml_node p = Filho(call, "protocolo");
    TCarga *carga = acha(Texto(p, "protocoloIntegracaoCarga").toInt());
    const int protocoloPedido = Texto(p, "protocoloIntegracaoPedido").toInt();
    TPedido *pedido = nullptr;
    if (carga)
      for (TPedido &x : carga->Pedidos)
        if (x.Protocolo == protocoloPedido) pedido = &x;
    if (!pedido) return Envelope(op, 404, "Pedido não encontrado na carga.");
    const QString t = Texto(Filho(Filho(call, "TokensXMLNotasFiscais"), "TokenNF"), "Token");
    if (!arquivos.contains(t)) return Envelope(op, 400, "Token de NF-e desconhecido.");
    if (arquivos.value(t) != pedido->Destinatario)
      return Envelope(op, 400, "A NF-e não é do destinatário do pedido.");
    pedido->Token = t;
    pedido->Vinculado = true;
    Emite(*carga);
    auto e = Envelope(op, 200, "Notas integradas.");
    e->SetBoolean(e->IndexOf("Objeto"), true);
    return e;
  }
  if (nome == "BuscarCTesPorCarga" || nome == "BuscarMDFesPorCarga") {
    const bool ctes = nome == "BuscarCTesPorCarga";
    TCarga *carga = acha(Texto(call, "protocoloIntegracaoCarga").toInt());
    if (!carga) return Envelope(op, 404, "Carga não encontrada.");
    const int inicio = Texto(call, "inicio").toInt(), limite = Texto(call, "limite").toInt();
    const QString retorno = Texto(call, "tipoDocumentoRetorno");
    const auto &docs = ctes ? carga->CTes : carga->MDFes;
    auto e = Envelope(op, 200, "");
    auto pagina = Nova(*e, "Objeto");
    const int iItens = pagina->IndexOf("Itens");
    const TElementDef &d = pagina->ClassDef().Elements[iItens];
    std::vector<std::unique_ptr<TRemotable>> itens;
    for (int i = inicio; i < int(docs.size()) && i < inicio + limite; ++i) {
      const TCarga::TDocumento &doc = docs[size_t(i)];
      std::unique_ptr<TRemotable> x(RemClassRegistry().FindClass(d.TypeNamespace, d.TypeName)->Create());
      x->SetString(x->IndexOf("Chave"), doc.Chave);
      x->SetString(x->IndexOf("DataEmissao"), QDateTime::currentDateTime().toString("dd/MM/yyyy HH:mm:ss"));
      x->SetInt(x->IndexOf("Numero"), doc.Numero);
      x->SetInt(x->IndexOf("Serie"), 1);
      if (retorno == "PDF" || retorno == "Todos") x->SetString(x->IndexOf("PDF"), QString::fromLatin1(doc.Pdf.toBase64()));
      if (ctes) {
        if (retorno == "XML" || retorno == "Todos") x->SetString(x->IndexOf("XML"), doc.Xml);
        QVariantList pedidos;
        for (int pp : doc.Pedidos) pedidos << pp;
        x->SetScalarItems(x->IndexOf("ProtocolosDePedidos"), pedidos);
        Enum(*x, "SituacaoCTeSefaz", doc.Situacao);
      } else {
        Enum(*x, "StatusMDFe", doc.Situacao);
      }
      itens.push_back(std::move(x));
    }
    pagina->SetItems(iItens, std::move(itens));
    pagina->SetInt(pagina->IndexOf("NumeroTotalDeRegistro"), int(docs.size()));
    e->SetContract(e->IndexOf("Objeto"), std::move(pagina));
    return e;
  }
  if (nome == "SolicitarCancelamentoDaCarga") {
    TCarga *carga = acha(Texto(call, "protocoloIntegracaoCarga").toInt());
    if (!carga) return Envelope(op, 404, "Carga não encontrada.");
    if (carga->Cancelamento == "Cancelada") return Envelope(op, 400, "A carga já está cancelada.");
    carga->Cancelamento = "AguardandoAprovacao";
    carga->Motivo = Texto(call, "motivoDoCancelamento");
    carga->Usuario = Texto(call, "usuarioERPSolicitouCancelamento");
    carga->DataCancelamento = QDateTime::currentDateTime();
    carga->Rejeicao.clear();
    auto e = Envelope(op, 200, "Cancelamento solicitado.");
    Enum(*e, "Objeto", "AguardandoAprovacao");
    return e;
  }
  if (nome == "ConsultarDetalhesCancelamentoDaCarga") {
    TCarga *carga = acha(Texto(call, "protocoloIntegracaoCarga").toInt());
    if (!carga || carga->Cancelamento.isEmpty()) return Envelope(op, 404, "Nenhum cancelamento para a carga.");
    auto e = Envelope(op, 200, "");
    auto c = Nova(*e, "Objeto");
    c->SetString(c->IndexOf("DataCancelamento"), carga->DataCancelamento.toString("dd/MM/yyyy HH:mm:ss"));
    c->SetString(c->IndexOf("MotivoCancelamento"), carga->Motivo);
    c->SetString(c->IndexOf("UsuarioERP"), carga->Usuario);
    // the first query finds it awaiting approval; the next one decided
    QString estado = carga->Cancelamento;
    if (carga->Cancelamento == "AguardandoAprovacao") {
      carga->Cancelamento = rejeicao.isEmpty() ? "Cancelada" : "CancelamentoRejeitado";
      carga->Rejeicao = rejeicao;
      rejeicao.clear();
    } else if (carga->Cancelamento == "CancelamentoRejeitado") {
      c->SetString(c->IndexOf("MotivoRejeicaoCancelamento"), carga->Rejeicao);
    }
    Enum(*c, "SituacaoCancelamento", estado);
    e->SetContract(e->IndexOf("Objeto"), std::move(c));
    return e;
  }
  // the service's other operations answer their envelope
  return Envelope(op, 200, "OK");
}

// Once every order of a closed cargo has its NF-e, the carrier issues one CT-e per order and
// the cargo's MDF-e.
void FakeTransportServices::Emite(TCarga &carga) {
  if (carga.Situacao != "AgNFe" || !carga.CTes.empty()) return;
  for (const TPedido &p : carga.Pedidos)
    if (!p.Vinculado) return;
  for (const TPedido &p : carga.Pedidos) {
    TCarga::TDocumento cte;
    cte.Numero = proximo % 1000000;
    cte.Chave = Chave("57", proximo++);
    cte.Situacao = situacaoCTe;
    cte.Pedidos = {p.Protocolo};
    cte.Xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><cteProc xmlns=\"http://www.portalfiscal.inf.br/cte\" "
              "versao=\"4.00\"><CTe><infCte Id=\"CTe" + cte.Chave + "\" versao=\"4.00\"><ide><nCT>" +
              QString::number(cte.Numero) + "</nCT></ide><dest><CNPJ>" + p.Destinatario +
              "</CNPJ></dest></infCte></CTe><protCTe versao=\"4.00\"><infProt><chCTe>" + cte.Chave +
              "</chCTe><cStat>100</cStat></infProt></protCTe></cteProc>";
    cte.Pdf = Pdf("DACTE " + QString::number(cte.Numero) + " - pedido " + p.Numero);
    carga.CTes.push_back(cte);
  }
  TCarga::TDocumento mdfe;
  mdfe.Numero = proximo % 1000000;
  mdfe.Chave = Chave("58", proximo++);
  mdfe.Situacao = "Autorizado";
  mdfe.Pdf = Pdf("DAMDFE " + QString::number(mdfe.Numero) + " - carga " + carga.Numero);
  carga.MDFes.push_back(mdfe);
  carga.Situacao = "AgImpressaoDocumentos";
}
