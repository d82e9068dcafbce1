#include "DocumentForm.h"

#include "DocumentFormKit.h"
#include "FiscalError.h"
#include "Report.h"

#include <QSet>
#include <cstring>
#include <sstream>

using namespace docform;

namespace {

// What tells the documents apart: the root with the protocol, the document, its signed
// group and protocol, the Id's prefix, the key's element in the events, and the
// emission types that are issued off-line and printed before they are authorised.
struct TTipo {
  const char *proc, *doc, *inf, *prot, *prefixo, *nome, *chaveTag;
  QStringList offline;
  const char *cancelado;
};

const TTipo nfe{"nfeProc", "NFe", "infNFe", "protNFe", "NFe", "NF-e", "chNFe", {"2", "4", "5", "9"}, "NF-e CANCELADA"};
const TTipo cte{"cteProc", "CTe", "infCte", "protCTe", "CTe", "CT-e", "chCTe", {"4", "5"}, "CT-e CANCELADO"};
const TTipo mdfe{"mdfeProc", "MDFe", "infMDFe", "protMDFe", "MDFe", "MDF-e", "chMDFe", {"2"}, "MDF-e CANCELADO"};

const TTipo &TipoDe(TDocumentFormKind k) { return k == dfDacte ? cte : k == dfDamdfe ? mdfe : nfe; }

QString Texto(const pugi::xml_node &n, const char *caminho) {
  return QString::fromUtf8(n.first_element_by_path(caminho).text().get()).trimmed();
}

// The element alone, with the namespace it inherits, as a document of its own.
QString Isolado(const pugi::xml_node &n) {
  pugi::xml_document copia;
  pugi::xml_node raiz = copia.append_copy(n);
  if (!raiz.attribute("xmlns"))
    for (pugi::xml_node p = n.parent(); p; p = p.parent())
      if (const pugi::xml_attribute ns = p.attribute("xmlns")) {
        raiz.prepend_attribute("xmlns").set_value(ns.value());
        break;
      }
  std::ostringstream out;
  copia.print(out, "", pugi::format_raw);
  return QString::fromStdString(out.str());
}

// Where the text occurs in the lot from that offset on, or -1: the C library's search,
// several times faster over the megabytes of a print run.
qsizetype Acha(const QByteArray &lote, const char *texto, qsizetype de = 0) {
  const void *achado = memmem(lote.constData() + de, size_t(lote.size() - de), texto, std::strlen(texto));
  return achado ? static_cast<const char *>(achado) - lote.constData() : -1;
}

const char *NomeLocal(const pugi::xml_node &n) {
  const char *nome = n.name();
  const char *doisPontos = std::strrchr(nome, ':');
  return doisPontos ? doisPontos + 1 : nome;
}

// The keys whose cancellation the text carries as a registered event, wherever in the
// document the event's answer lies. A walk of the tree: a print run's lot holds a
// thousand notes, and a path expression over all their nodes cost more than drawing them.
QSet<QString> Cancelamentos(const pugi::xml_node &raiz, const char *chaveTag) {
  QSet<QString> chaves;
  const pugi::xml_node topo = raiz.root();
  for (pugi::xml_node n = topo.first_child(); n;) {
    if (n.type() == pugi::node_element && std::strstr(n.name(), "retEvento")) {
      const char *nome = NomeLocal(n);
      if (std::strcmp(nome, "retEvento") && std::strcmp(nome, "retEventoCTe") && std::strcmp(nome, "retEventoMDFe")) nome = nullptr;
      for (pugi::xml_node inf = nome ? n.first_child() : pugi::xml_node(); inf; inf = inf.next_sibling()) {
        if (inf.type() != pugi::node_element || std::strcmp(NomeLocal(inf), "infEvento")) continue;
        const QString cStat = Texto(inf, "cStat");
        if (Texto(inf, "tpEvento") == "110111" && (cStat == "135" || cStat == "136" || cStat == "155"))
          chaves.insert(Texto(inf, chaveTag));
      }
    }
    if (n.first_child()) {
      n = n.first_child();
      continue;
    }
    while (n && n != topo && !n.next_sibling()) n = n.parent();
    n = n && n != topo ? n.next_sibling() : pugi::xml_node();
  }
  return chaves;
}

}  // namespace

struct TDocumentForm::TEstado {
  pugi::xml_document xml;
  std::vector<TFormEntrada> entradas;
  std::vector<std::pair<pugi::xml_node, pugi::xml_node>> elementos;  // each document's, and what its issuer signed
  TDocumentFormOptions opcoes;
  TDocumentFormKind tipo;
};

QString TDocumentForm::Xml(size_t documento) const { return Isolado(estado->elementos.at(documento).first); }
QString TDocumentForm::XmlAssinado(size_t documento) const { return Isolado(estado->elementos.at(documento).second); }

TDocumentForm::~TDocumentForm() = default;

TDocumentForm::TDocumentForm(TDocumentFormKind kind, const QString &xml, const TDocumentFormOptions &options) {
  estado = std::make_shared<TEstado>();
  estado->opcoes = options;
  estado->tipo = kind;
  const TTipo &t = TipoDe(kind);
  // A lot is one document after another, each perhaps with its declaration.
  QByteArray texto = "<kovraLote>" + xml.toUtf8() + "</kovraLote>";
  if (Acha(texto, "\xEF\xBB\xBF") >= 0) texto.replace("\xEF\xBB\xBF", "");  // byte-order marks
  for (qsizetype de = Acha(texto, "<?xml"); de >= 0; de = Acha(texto, "<?xml", de)) {
    const qsizetype ate = texto.indexOf("?>", de + 5);
    if (ate < 0) break;
    if (texto.indexOf('>', de) < ate) {  // "<?xml" ... ">" is no declaration
      de += 5;
      continue;
    }
    texto.remove(de, ate + 2 - de);
  }
  const pugi::xml_parse_result lido = estado->xml.load_buffer(texto.constData(), size_t(texto.size()), pugi::parse_default);
  if (!lido)
    throw EspdSchemaError(QString("Formulário do documento: o texto não é um XML válido (%1)").arg(lido.description()));
  pugi::xml_node lote = estado->xml.document_element();
  if (kind == dfCCe) lote = lote.child("cartaCorrecao");
  // Most print runs carry no event at all: then there is nothing to look for.
  const QSet<QString> cancelados = Acha(texto, "retEvento") >= 0 ? Cancelamentos(lote, t.chaveTag) : QSet<QString>();
  QImage logo;
  if (!options.LogotipoEmitente.isEmpty()) {
    logo = QImage(options.LogotipoEmitente);
    if (logo.isNull())
      avisos << "O logotipo do emitente \"" + options.LogotipoEmitente +
                    "\" não pôde ser lido; os documentos são impressos sem logotipo.";
  }
  QStringList achados;
  for (pugi::xml_node n = lote.first_child(); n; n = n.next_sibling()) {
    if (n.type() != pugi::node_element) continue;
    const QByteArray nome = n.name();
    achados << QString::fromUtf8(nome);
    pugi::xml_node doc = nome == t.proc ? n.child(t.doc) : nome == t.doc ? n : pugi::xml_node();
    if (!doc) continue;
    TFormEntrada e;
    e.doc = doc;
    e.inf = doc.child(t.inf);
    if (!e.inf) continue;
    e.prot = n.child(t.prot).child("infProt");
    e.chave = QString::fromUtf8(e.inf.attribute("Id").value()).mid(int(strlen(t.prefixo)));
    e.opcoes = &estado->opcoes;
    e.logo = logo;
    const QString cStat = Texto(e.prot, "cStat"), tpEmis = Texto(e.inf, "ide/tpEmis");
    const bool nfce = Texto(e.inf, "ide/mod") == "65";
    if (cancelados.contains(e.chave) || cStat == "101" || cStat == "151")
      e.situacao = dsCancelado;
    else if (cStat == "100" || cStat == "150")
      e.situacao = dsAutorizado;
    else if (t.offline.contains(tpEmis))
      e.situacao = dsContingencia;
    else
      e.situacao = dsSemAutorizacao;
    TFormDocument d{e.chave, nfce ? "NFC-e" : t.nome, e.situacao, QString::fromUtf8(t.doc)};
    std::pair<pugi::xml_node, pugi::xml_node> elemento{doc, doc};
    if (kind == dfCCe) {
      e.evento = lote.child("procEventoNFe");
      const QString registro = Texto(e.evento, "retEvento/infEvento/cStat");
      e.situacao = registro == "135" || registro == "136" ? dsAutorizado : dsSemAutorizacao;
      d = {e.chave, "CC-e", e.situacao, "procEventoNFe"};
      elemento = {e.evento, e.evento.child("evento")};
      // The note prints on the letter as the letter stands.
      documentos.push_back({e.chave, t.nome, e.situacao, QString::fromUtf8(t.doc)});
      estado->elementos.push_back({doc, doc});
    }
    // The marks: homologation and a preview carry "SEM VALOR FISCAL", contingency its
    // message (the EPEC DANFE and the receipt say it in boxes of their own).
    const QString semValor = options.MensagemHomologacao.isEmpty() ? "SEM VALOR FISCAL" : options.MensagemHomologacao;
    const bool recibo = kind == dfDanfce;
    if (Texto(e.inf, "ide/tpAmb") == "2" && !recibo) {
      e.marcas << semValor;
      e.tarja = semValor;
    }
    if (e.situacao == dsSemAutorizacao && !e.marcas.contains(semValor)) {
      e.marcas << semValor;
      e.tarja = semValor;
    }
    if (e.situacao == dsContingencia && !recibo && !(kind == dfDanfe && tpEmis == "4") &&
        !options.MensagemContingencia.isEmpty())
      e.marcas << options.MensagemContingencia;
    if (e.situacao == dsCancelado) {
      const QString cancelada = nfce ? "NFC-e CANCELADA" : QString::fromUtf8(t.cancelado);
      e.marcas.prepend(cancelada);
      e.tarja = cancelada;
    }
    documentos.push_back(d);
    estado->elementos.push_back(elemento);
    estado->entradas.push_back(e);
    if (kind == dfCCe) break;
  }
  if (estado->entradas.empty())
    throw EspdSchemaError(QString("Formulário do documento: o XML não traz %1 (traz %2)")
                              .arg(kind == dfCCe ? "a NF-e e a carta de correção" : t.nome,
                                   achados.isEmpty() ? "nada" : achados.join(", ")));

  report = std::make_unique<TCustomReport>();
  const TFormEntrada &primeira = estado->entradas.front();
  report->SetReportTitle(QString(kind == dfCCe ? "CCe" : t.doc) + " " + primeira.chave);
  const bool recibo = kind == dfDanfce && options.Modelo != fmA4;
  if (kind == dfDanfe && options.Modelo == fmPaisagem) report->SetOrientation(poLandscape);
  report->OnLayout = [estado = estado, recibo](TCustomReport *r, std::vector<TReportPage> &paginas) {
    TFormWriter w(paginas);
    double comprimento = 0;
    for (const TFormEntrada &e : estado->entradas) switch (estado->tipo) {
        case dfDanfe: DesenhaDanfe(w, e); break;
        case dfDanfce: comprimento = std::max(comprimento, DesenhaDanfce(w, e)); break;
        case dfDacte: DesenhaDacte(w, e); break;
        case dfDamdfe: DesenhaDamdfe(w, e); break;
        case dfCCe: DesenhaCCe(w, e); break;
      }
    if (recibo) r->SetPaperSize(estado->opcoes.Modelo == fmBobina58 ? 58 : 80, comprimento);
  };
}
