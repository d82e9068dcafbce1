/*
 * Reads an authorised NF-e or CT-e from text or a docZip, and refuses it with an
 * ESupplierDocumentError unless its layout, schema, access key, protocol and signature hold. Load
 * parses the same bytes twice: into a TSupplierXML, which later answers Value, Record and Records,
 * and into a libxml2 tree, which serves the schema and signature checks and is freed when Load
 * ends. Field and group names are resolved through a per-layout table parsed from the text below,
 * so a caller uses one name whatever the layout. Certificates, authority bundles and chain
 * verdicts are shared by all documents in a cache behind a mutex.
 */
#include "SupplierDocument.h"

#include "AccessKey.h"
#include "XmlSchema.h"

#include <QCryptographicHash>
#include <QHash>
#include <QLocale>
#include <QMap>
#include <QTimeZone>
#include <algorithm>
#include <cstring>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <mutex>
#include <openssl/evp.h>
#include <openssl/x509.h>
#include <openssl/x509_vfy.h>
#include <string>

namespace {

// The paths of each layout. Lines:
//   = kind layouts group path        a group that occurs once (path from its parent group)
//   + kind layouts group path        a repeated group
//   . kind layouts group f1 f2 ...   fields whose path is their name ("prod.vProd": prod/vProd)
//   : kind layouts group field path  a field with a path of its own ("a|b": the first present)
// layouts: "*" for all of the kind, or a list ("2.00,1.04"); a later line overrides an
// earlier one for its layouts; a path "-" is a group the layout does not have.
const char *const Tabela = R"(
= NFe * ide NFe/infNFe/ide
. NFe * ide cUF cNF natOp indPag mod serie nNF dhEmi dhSaiEnt tpNF idDest cMunFG tpImp tpEmis cDV tpAmb finNFe indFinal indPres procEmi verProc
: NFe 2.00 ide dhEmi dEmi
: NFe 2.00 ide dhSaiEnt dSaiEnt
= NFe * emit NFe/infNFe/emit
. NFe * emit CNPJ CPF xNome xFant IE IEST IM CNAE CRT enderEmit.xLgr enderEmit.nro enderEmit.xBairro enderEmit.cMun enderEmit.xMun enderEmit.UF enderEmit.CEP enderEmit.fone
= NFe * dest NFe/infNFe/dest
. NFe * dest CNPJ CPF idEstrangeiro xNome IE indIEDest ISUF email enderDest.xLgr enderDest.nro enderDest.xBairro enderDest.cMun enderDest.xMun enderDest.UF enderDest.CEP enderDest.fone
+ NFe * autXML NFe/infNFe/autXML
. NFe * autXML CNPJ CPF
+ NFe * det NFe/infNFe/det
: NFe * det nItem @nItem
. NFe * det prod.cProd prod.cEAN prod.xProd prod.NCM prod.CEST prod.EXTIPI prod.CFOP prod.uCom prod.qCom prod.vUnCom prod.vProd prod.cEANTrib prod.uTrib prod.qTrib prod.vUnTrib prod.vFrete prod.vSeg prod.vDesc prod.vOutro prod.indTot prod.xPed prod.nItemPed infAdProd imposto.vTotTrib imposto.IPI.cEnq imposto.II.vBC imposto.II.vII
: NFe * det imposto.ICMS.orig imposto/ICMS/*/orig
: NFe * det imposto.ICMS.CST imposto/ICMS/*/CST
: NFe * det imposto.ICMS.CSOSN imposto/ICMS/*/CSOSN
: NFe * det imposto.ICMS.modBC imposto/ICMS/*/modBC
: NFe * det imposto.ICMS.pRedBC imposto/ICMS/*/pRedBC
: NFe * det imposto.ICMS.vBC imposto/ICMS/*/vBC
: NFe * det imposto.ICMS.pICMS imposto/ICMS/*/pICMS
: NFe * det imposto.ICMS.vICMS imposto/ICMS/*/vICMS
: NFe * det imposto.ICMS.pMVAST imposto/ICMS/*/pMVAST
: NFe * det imposto.ICMS.vBCST imposto/ICMS/*/vBCST
: NFe * det imposto.ICMS.pICMSST imposto/ICMS/*/pICMSST
: NFe * det imposto.ICMS.vICMSST imposto/ICMS/*/vICMSST
: NFe * det imposto.ICMS.vICMSDeson imposto/ICMS/*/vICMSDeson
: NFe * det imposto.ICMS.pCredSN imposto/ICMS/*/pCredSN
: NFe * det imposto.ICMS.vCredICMSSN imposto/ICMS/*/vCredICMSSN
: NFe * det imposto.IPI.CST imposto/IPI/*/CST
: NFe * det imposto.IPI.vBC imposto/IPI/*/vBC
: NFe * det imposto.IPI.pIPI imposto/IPI/*/pIPI
: NFe * det imposto.IPI.vIPI imposto/IPI/*/vIPI
: NFe * det imposto.PIS.CST imposto/PIS/*/CST
: NFe * det imposto.PIS.vBC imposto/PIS/*/vBC
: NFe * det imposto.PIS.pPIS imposto/PIS/*/pPIS
: NFe * det imposto.PIS.vPIS imposto/PIS/*/vPIS
: NFe * det imposto.COFINS.CST imposto/COFINS/*/CST
: NFe * det imposto.COFINS.vBC imposto/COFINS/*/vBC
: NFe * det imposto.COFINS.pCOFINS imposto/COFINS/*/pCOFINS
: NFe * det imposto.COFINS.vCOFINS imposto/COFINS/*/vCOFINS
+ NFe * det.DI prod/DI
. NFe * det.DI nDI dDI xLocDesemb UFDesemb dDesemb tpViaTransp tpIntermedio cExportador
= NFe * total NFe/infNFe/total/ICMSTot
. NFe * total vBC vICMS vICMSDeson vFCP vBCST vST vFCPST vProd vFrete vSeg vDesc vII vIPI vPIS vCOFINS vOutro vNF vTotTrib
= NFe * transp NFe/infNFe/transp
. NFe * transp modFrete transporta.CNPJ transporta.CPF transporta.xNome transporta.IE transporta.xMun transporta.UF veicTransp.placa veicTransp.UF vol.qVol vol.esp vol.pesoL vol.pesoB
= NFe * cobr NFe/infNFe/cobr
. NFe * cobr fat.nFat fat.vOrig fat.vDesc fat.vLiq
+ NFe * cobr.dup dup
. NFe * cobr.dup nDup dVenc vDup
+ NFe 4.00 pag NFe/infNFe/pag/detPag
+ NFe 3.10 pag NFe/infNFe/pag
+ NFe 2.00 pag -
. NFe * pag indPag tPag vPag
= NFe * infAdic NFe/infNFe/infAdic
. NFe * infAdic infAdFisco infCpl
= NFe * protNFe protNFe/infProt
. NFe * protNFe tpAmb verAplic chNFe dhRecbto nProt digVal cStat xMotivo

= CTe * ide CTe/infCte/ide
. CTe * ide cUF cCT CFOP natOp mod serie nCT dhEmi tpImp tpEmis cDV tpAmb tpCTe procEmi verProc cMunEnv xMunEnv UFEnv modal tpServ cMunIni xMunIni UFIni cMunFim xMunFim UFFim retira indIEToma
: CTe * ide toma toma3/toma|toma4/toma
: CTe 2.00,1.04 ide toma toma03/toma|toma4/toma
= CTe * toma4 CTe/infCte/ide/toma4
. CTe * toma4 toma CNPJ CPF IE xNome xFant fone email enderToma.xLgr enderToma.nro enderToma.cMun enderToma.xMun enderToma.UF enderToma.CEP
= CTe * emit CTe/infCte/emit
. CTe * emit CNPJ CPF IE xNome xFant enderEmit.xLgr enderEmit.nro enderEmit.cMun enderEmit.xMun enderEmit.UF enderEmit.CEP
= CTe * rem CTe/infCte/rem
. CTe * rem CNPJ CPF IE xNome xFant enderReme.cMun enderReme.xMun enderReme.UF
= CTe * exped CTe/infCte/exped
. CTe * exped CNPJ CPF IE xNome enderExped.cMun enderExped.xMun enderExped.UF
= CTe * receb CTe/infCte/receb
. CTe * receb CNPJ CPF IE xNome enderReceb.cMun enderReceb.xMun enderReceb.UF
= CTe * dest CTe/infCte/dest
. CTe * dest CNPJ CPF IE xNome enderDest.cMun enderDest.xMun enderDest.UF
= CTe * vPrest CTe/infCte/vPrest
. CTe * vPrest vTPrest vRec
+ CTe * vPrest.Comp Comp
. CTe * vPrest.Comp xNome vComp
= CTe * imp CTe/infCte/imp
. CTe * imp vTotTrib infAdFisco
: CTe * imp ICMS.CST ICMS/*/CST
: CTe * imp ICMS.pRedBC ICMS/*/pRedBC
: CTe * imp ICMS.vBC ICMS/*/vBC
: CTe * imp ICMS.pICMS ICMS/*/pICMS
: CTe * imp ICMS.vICMS ICMS/*/vICMS
: CTe * imp ICMS.vCred ICMS/*/vCred
= CTe * infCTeNorm CTe/infCte/infCTeNorm
. CTe * infCTeNorm infCarga.vCarga infCarga.proPred infCarga.xOutCat
+ CTe * infCTeNorm.infNFe infDoc/infNFe
. CTe * infCTeNorm.infNFe chave PIN dPrev
= CTe * protCTe protCTe/infProt
. CTe * protCTe tpAmb verAplic chCTe dhRecbto nProt digVal cStat xMotivo
)";

// The mark that opens a table line picks the value: "=" gives teGrupo, "+" gives teGrupos, and ":"
// or "." gives teCampo.
enum TTipoEntrada { teGrupo, teGrupos, teCampo };
struct TEntrada {
  TTipoEntrada tipo;
  // Relative to a different node in each case: a top-level group starts below the root element, a
  // nested group at its parent record's node, and a field at its own group's node.
  QString caminho;
};
using TTabela = QHash<QString, TEntrada>;

// What "*" expands to. These lists must hold each layout named in the esquemas of the TEspecie
// constants, because Load tests only esquemas before it dereferences the table it looks up.
const QMap<QString, QStringList> Leiautes{{"NFe", {"4.00", "3.10", "2.00"}}, {"CTe", {"4.00", "3.00", "2.00", "1.04"}}};

// "NFe 4.00" → its table, read once from the text above.
const QHash<QString, TTabela> &Tabelas() {
  // Built on the first call and constant afterwards, so references to entries and the table
  // pointers kept by documents and records stay valid until the process ends.
  static const QHash<QString, TTabela> tabelas = [] {
    QHash<QString, TTabela> t;
    for (const QString &linha : QString(Tabela).split('\n', Qt::SkipEmptyParts)) {
      const QStringList p = linha.split(' ', Qt::SkipEmptyParts);
      // A group line has exactly five parts and a field line at least five; blank or shorter lines
      // are passed over without an error.
      if (p.size() < 5) continue;
      const QStringList leiautes = p[2] == "*" ? Leiautes.value(p[1]) : p[2].split(',');
      for (const QString &leiaute : leiautes) {
        // One line feeds one table per layout. ": CTe 2.00,1.04 ide toma ..." writes "ide.toma" in
        // "CTe 2.00" and "CTe 1.04" only, replacing what the "*" line before it stored, so a
        // general line must stay above its exceptions.
        TTabela &tab = t[p[1] + " " + leiaute];
        // Groups are keyed by name alone and fields by group and name: the "." line of emit stores
        // "emit.enderEmit.UF" with the path enderEmit/UF. Only "." turns dots into slashes; ":"
        // takes its path as written.
        if (p[0] == "=" || p[0] == "+") tab[p[3]] = {p[0] == "=" ? teGrupo : teGrupos, p[4]};
        else if (p[0] == ":") tab[p[3] + "." + p[4]] = {teCampo, p[5]};
        else
          for (int i = 4; i < p.size(); ++i) tab[p[3] + "." + p[i]] = {teCampo, QString(p[i]).replace('.', '/')};
      }
    }
    return t;
  }();
  return tabelas;
}

// The table travels as const void * because TTabela is local to this namespace. The cast holds
// only for pointers that come from Tabelas(), as the one Load stores does.
const TTabela &TabelaDe(const void *t) { return *static_cast<const TTabela *>(t); }

// Raises EspdConfigError for a name the layout lacks, or for a field asked for as a group and the
// reverse, so a misspelt name does not pass for an empty value. It does not tell teGrupo from
// teGrupos: either is accepted where a group is wanted.
const TEntrada &EntradaDe(const void *t, const QString &nome, TTipoEntrada tipo) {
  const auto e = TabelaDe(t).constFind(nome);
  if (e == TabelaDe(t).constEnd() || (tipo == teCampo) != (e->tipo == teCampo))
    throw EspdConfigError("Documento de fornecedor: \"" + nome + "\" não é " +
                          (tipo == teCampo ? "um campo" : "um grupo") + " do leiaute");
  return *e;
}

// The "-" path is never searched for in the XML; it yields a default node instead.
TSupplierXMLNode NoDoGrupo(const TSupplierXMLNode &de, const TEntrada &e) {
  return e.caminho == "-" ? TSupplierXMLNode() : de.Node(e.caminho);
}

// Tries the "|" alternatives from left to right and stops at the first that matches an element,
// even one with empty text. For ide.toma in CTe 4.00 that is toma3/toma, then toma4/toma. When a
// path matches several elements, the first one's text is taken.
TSupplierValue ValorDe(const TSupplierXMLNode &no, const TEntrada &e) {
  for (const QString &caminho : e.caminho.split('|')) {
    const QStringList textos = no.Texts(caminho);
    if (!textos.isEmpty()) return TSupplierValue(textos.front(), true);
  }
  return {};
}

std::vector<TSupplierRecord> RegistrosDe(const TSupplierXMLNode &de, const QString &grupo, const void *t) {
  // Looked up before the early return, so that an unknown group name raises even when the parent
  // node is absent.
  const TEntrada &e = EntradaDe(t, grupo, teGrupos);
  std::vector<TSupplierRecord> registros;
  if (e.caminho == "-" || !de.Exists()) return registros;
  // Each record keeps its full group key, such as "det.DI", from which Value and Records build the
  // keys they look up.
  for (const TSupplierXMLNode &n : de.Nodes(e.caminho)) registros.emplace_back(n, grupo, t);
  return registros;
}

// What sets the two kinds apart: the processed root, the document, its signed element,
// the Id's prefix, the protocol and its key's element, and each layout's schema.
struct TEspecie {
  TSupplierDocumentKind kind;
  // The element names are joined into paths in Load; numero and codigo name the children of ide
  // that hold those two parts of the access key, and nome appears only in messages.
  const char *proc, *ns, *doc, *inf, *prefixo, *prot, *chave, *numero, *codigo, *nome;
  // Layout to schema path below SchemaDir. An empty path marks a layout that is accepted without a
  // schema check, while a layout with no entry is refused.
  QMap<QString, QString> esquemas;
};
const TEspecie NFe{sdNFe, "nfeProc", "http://www.portalfiscal.inf.br/nfe", "NFe", "infNFe", "NFe", "protNFe",
                   "chNFe", "nNF", "cNF", "NF-e",
                   {{"4.00", "nfe/procNFe_v4.00.xsd"}, {"3.10", "nfe/procNFe_v3.10.xsd"}, {"2.00", ""}}};
const TEspecie CTe{sdCTe, "cteProc", "http://www.portalfiscal.inf.br/cte", "CTe", "infCte", "CTe", "protCTe",
                   "chCTe", "nCT", "cCT", "CT-e",
                   {{"4.00", "cte/procCTe_v4.00.xsd"}, {"3.00", "cte300/procCTe_v3.00.xsd"}, {"2.00", ""}, {"1.04", ""}}};

// ---- the signature, over the libxml2 tree ------------------------------------------------

struct LibxmlDoc {
  // Owns the whole tree, so that each throw in Load frees it. The xmlNodePtr values used below are
  // borrowed from it, and a copy of this struct would free the tree twice.
  xmlDocPtr doc = nullptr;
  ~LibxmlDoc() {
    if (doc) xmlFreeDoc(doc);
  }
};

// Serves both as the namespace of the signature elements and, through its closing "#", as the stem
// of algorithm names: DSig + "sha1" is the full identifier.
const QByteArray DSig = "http://www.w3.org/2000/09/xmldsig#";

// Looks at direct children only and returns the first match. A null parent gives null, which lets
// calls be nested without testing each step; an empty ns accepts any namespace.
xmlNodePtr Filho(xmlNodePtr de, const char *nome, const QByteArray &ns = {}) {
  for (xmlNodePtr n = de ? de->children : nullptr; n; n = n->next)
    if (n->type == XML_ELEMENT_NODE && xmlStrEqual(n->name, BAD_CAST nome) &&
        (ns.isEmpty() || (n->ns && ns == reinterpret_cast<const char *>(n->ns->href))))
      return n;
  return nullptr;
}

QByteArray Conteudo(xmlNodePtr n) {
  if (!n) return {};
  xmlChar *t = xmlNodeGetContent(n);
  // QByteArray makes its own copy, so the buffer libxml2 allocated can be released straight away.
  QByteArray v(reinterpret_cast<const char *>(t));
  xmlFree(t);
  return v.trimmed();
}

bool QuebraDeLinha(char c) { return c == '\n' || c == '\r'; }

// A missing attribute and an empty one both come back as an empty array.
QByteArray Atributo(xmlNodePtr n, const char *nome) {
  if (!n) return {};
  xmlChar *t = xmlGetProp(n, BAD_CAST nome);
  QByteArray v(t ? reinterpret_cast<const char *>(t) : "");
  xmlFree(t);
  return v;
}

// Inclusive canonical XML 1.0 without comments of one element of the tree, written here
// over the element alone: the library's form walks the whole document for each element
// it is asked of, several times the cost of the schema check. The apex carries every
// namespace in scope; below it a declaration is written where it changes what is in
// scope; attributes by namespace and name; `excluido` (an enveloped Signature) is left out.
class TCanonico {
public:
  // A null excluido leaves nothing out. An instance is good for one form, since saida is never
  // cleared.
  TCanonico(xmlNodePtr excluido, size_t tamanho) : excluido(excluido) { saida.reserve(tamanho); }
  std::string Forma(xmlNodePtr apice) {
    std::vector<TNs> doApice;  // prefix ("" default) → URI, nearest declaration wins
    // Walks outward from the apex and ends at the document node, which is not an element. As the
    // nearest declarations come first, a prefix already in the list hides those further out.
    for (xmlNodePtr n = apice; n && n->type == XML_ELEMENT_NODE; n = n->parent)
      for (xmlNsPtr ns = n->nsDef; ns; ns = ns->next) {
        const char *prefixo = ns->prefix ? reinterpret_cast<const char *>(ns->prefix) : "";
        if (std::none_of(doApice.begin(), doApice.end(), [&](const TNs &x) { return !strcmp(x.prefixo, prefixo); }))
          doApice.push_back({prefixo, reinterpret_cast<const char *>(ns->href)});
      }
    // Canonical XML orders namespace declarations by prefix; the empty prefix of the default
    // namespace sorts first.
    std::sort(doApice.begin(), doApice.end(), [](const TNs &x, const TNs &y) { return strcmp(x.prefixo, y.prefixo) < 0; });
    Elemento(apice, &doApice);
    return saida;
  }

private:
  struct TNs {
    // Borrowed from the tree, not copied, so the tree must outlive the writer.
    const char *prefixo, *uri;
  };
  xmlNodePtr excluido;
  std::string saida;
  std::vector<TNs> escrito;  // what the written ancestors declared, innermost last

  // Copies whole runs between replaced characters instead of single ones: for "a&b" it appends
  // "a", then "&amp;", and the last append after the loop adds "b". A null text writes nothing.
  void Texto(const char *t, bool atributo) {
    const char *inicio = t;
    for (const char *c = t; c && *c; ++c) {
      const char *troca = nullptr;
      // The escapes differ by place, as the canonical form demands: ">" only in element text; the
      // quote, tab and line feed only in attributes; "&", "<" and the carriage return in both. One
      // byte of difference here changes the digest.
      switch (*c) {
        case '&': troca = "&amp;"; break;
        case '<': troca = "&lt;"; break;
        case '>': troca = atributo ? nullptr : "&gt;"; break;
        case '"': troca = atributo ? "&quot;" : nullptr; break;
        case '\t': troca = atributo ? "&#x9;" : nullptr; break;
        case '\n': troca = atributo ? "&#xA;" : nullptr; break;
        case '\r': troca = "&#xD;"; break;
        default: break;
      }
      if (!troca) continue;
      saida.append(inicio, size_t(c - inicio));
      saida.append(troca);
      inicio = c + 1;
    }
    if (t) saida.append(inicio);
  }
  void Nome(const xmlNs *ns, const xmlChar *local) {
    if (ns && ns->prefix && *ns->prefix) {
      saida.append(reinterpret_cast<const char *>(ns->prefix));
      saida += ':';
    }
    saida.append(reinterpret_cast<const char *>(local));
  }
  // Searches from the innermost declaration outward. Null means the prefix has not been written
  // yet, so the caller must declare it.
  const char *EmEscopo(const char *prefixo) const {
    for (auto i = escrito.rbegin(); i != escrito.rend(); ++i)
      if (!strcmp(i->prefixo, prefixo)) return i->uri;
    return *prefixo ? nullptr : "";  // no default namespace is an empty one
  }
  // doApice is given for the apex alone and carries the inherited declarations; children pass null
  // and use only those made on the element itself.
  void Elemento(xmlNodePtr e, const std::vector<TNs> *doApice) {
    saida += '<';
    Nome(e->ns, e->name);
    // Declarations pushed beyond this mark belong to this element. The resize at the end drops
    // them, so that the next sibling does not take them as already written.
    const size_t marca = escrito.size();
    std::vector<TNs> proprios;
    if (!doApice)
      for (xmlNsPtr ns = e->nsDef; ns; ns = ns->next)
        proprios.push_back({ns->prefix ? reinterpret_cast<const char *>(ns->prefix) : "", reinterpret_cast<const char *>(ns->href)});
    if (proprios.size() > 1)
      std::sort(proprios.begin(), proprios.end(), [](const TNs &x, const TNs &y) { return strcmp(x.prefixo, y.prefixo) < 0; });
    // Skips a declaration that repeats what is in scope. With infNFe as apex nothing has been
    // written yet, so the xmlns inherited from its ancestors appears on its tag; a child that
    // declares the same URI again adds nothing.
    for (const TNs &d : doApice ? *doApice : proprios) {
      const char *antes = EmEscopo(d.prefixo);
      if (antes && !strcmp(antes, d.uri)) continue;
      saida.append(*d.prefixo ? " xmlns:" : " xmlns");
      saida.append(d.prefixo);
      saida.append("=\"");
      Texto(d.uri, true);
      saida += '"';
      escrito.push_back(d);
    }
    // A single attribute needs no ordering, which spares building and sorting a vector for it.
    if (e->properties && !e->properties->next) {
      Atributo(e, e->properties);
    } else if (e->properties) {
      std::vector<xmlAttrPtr> atributos;
      for (xmlAttrPtr a = e->properties; a; a = a->next) atributos.push_back(a);
      // Orders by namespace URI first and local name second, never by prefix. Attributes without a
      // namespace compare as "" and so come first.
      std::sort(atributos.begin(), atributos.end(), [](xmlAttrPtr x, xmlAttrPtr y) {
        const int ns = strcmp(x->ns ? reinterpret_cast<const char *>(x->ns->href) : "",
                              y->ns ? reinterpret_cast<const char *>(y->ns->href) : "");
        return ns ? ns < 0 : strcmp(reinterpret_cast<const char *>(x->name), reinterpret_cast<const char *>(y->name)) < 0;
      });
      for (xmlAttrPtr a : atributos) Atributo(e, a);
    }
    // An element without content still gets a separate end tag, as the canonical form has no
    // "<a/>" shorthand.
    saida += '>';
    for (xmlNodePtr n = e->children; n; n = n->next) {
      // Compared by pointer, so just that one node is left out; the white space around it is still
      // written.
      if (n == excluido) continue;
      if (n->type == XML_ELEMENT_NODE) {
        Elemento(n, nullptr);
      } else if (n->type == XML_TEXT_NODE || n->type == XML_CDATA_SECTION_NODE) {
        Texto(reinterpret_cast<const char *>(n->content), false);
      } else if (n->type == XML_PI_NODE) {
        saida.append("<?");
        saida.append(reinterpret_cast<const char *>(n->name));
        if (n->content && *n->content) {
          saida += ' ';
          saida.append(reinterpret_cast<const char *>(n->content));
        }
        saida.append("?>");
      }
    }
    saida.append("</");
    Nome(e->ns, e->name);
    saida += '>';
    escrito.resize(marca);
  }
  void Atributo(xmlNodePtr e, xmlAttrPtr a) {
    saida += ' ';
    Nome(a->ns, a->name);
    saida.append("=\"");
    // The usual value is one text node and is read in place. Any other shape is joined by libxml2
    // into a buffer that must be freed; Texto accepts null if there is no value.
    if (a->children && !a->children->next && a->children->type == XML_TEXT_NODE) {
      Texto(reinterpret_cast<const char *>(a->children->content), true);
    } else {
      xmlChar *valor = xmlNodeListGetString(e->doc, a->children, 1);
      Texto(reinterpret_cast<const char *>(valor), true);
      xmlFree(valor);
    }
    saida += '"';
  }
};

// tamanho: room for the form, so that it is written without growing.
std::string Canonico(xmlNodePtr apice, xmlNodePtr excluido, size_t tamanho) { return TCanonico(excluido, tamanho).Forma(apice); }

// The certificates seen, read once: a supplier signs all its notes with the same one, and
// reading a certificate's key costs more than checking a signature with it.
struct TCertificado {
  X509 *x509 = nullptr;
  QHash<QString, QString> veredictos;  // per bundle: "" when it chains to it, else why not
};
struct TCadeias {
  // Guards both hashes below and is held for the whole of Certificado, including the chain check,
  // so threads take turns there.
  std::mutex trava;
  QHash<QString, X509_STORE *> lojas;       // per bundle
  QHash<QByteArray, TCertificado> vistos;  // per certificate (DER)
};
TCadeias &Cadeias() {
  static TCadeias *c = new TCadeias;  // never freed: what it holds lives as long as the process
  return *c;
}

// The certificate of the DER (owned by the cache; null when it is none) and whether it
// chains to the bundle's authorities ("" when it does).
std::pair<X509 *, QString> Certificado(const QByteArray &der, const QString &pacote) {
  TCadeias &c = Cadeias();
  std::lock_guard guarda(c.trava);
  // Adds an empty entry for a certificate not seen before. The reference stays usable because
  // nothing else is inserted into vistos while the lock is held.
  TCertificado &visto = c.vistos[der];
  if (!visto.x509) {
    // d2i_X509 advances the pointer it is given, hence a separate variable.
    const unsigned char *p = reinterpret_cast<const unsigned char *>(der.constData());
    visto.x509 = der.isEmpty() ? nullptr : d2i_X509(nullptr, &p, long(der.size()));
    // A certificate whose key cannot be read is rejected here, which lets Assinatura use the key
    // without testing it. The entry is removed, so the failure is not remembered and visto must
    // not be touched afterwards.
    if (!visto.x509 || !X509_get0_pubkey(visto.x509)) {
      if (visto.x509) X509_free(visto.x509);
      c.vistos.remove(der);
      return {nullptr, {}};
    }
  }
  // Verdicts are kept by bundle path for the life of the process, as the loaded stores are. A
  // bundle file changed under the same path is therefore not read again.
  const auto achado = visto.veredictos.constFind(pacote);
  if (achado != visto.veredictos.constEnd()) return {visto.x509, *achado};
  X509_STORE *loja = c.lojas.value(pacote);
  if (!loja) {
    loja = X509_STORE_new();
    if (X509_STORE_load_file(loja, pacote.toUtf8().constData()) != 1) {
      X509_STORE_free(loja);
      // Neither the store nor the verdict is kept on this path, so the next document tries to read
      // the bundle again.
      return {visto.x509, "as autoridades confiáveis (" + pacote + ") não puderam ser lidas"};
    }
    c.lojas.insert(pacote, loja);
  }
  X509_STORE_CTX *ctx = X509_STORE_CTX_new();
  // The null argument means no extra certificates are offered: intermediate authorities have to be
  // in the bundle for the chain to complete.
  X509_STORE_CTX_init(ctx, loja, visto.x509, nullptr);
  // Not against today: a supplier's certificate expires after the notes it signed, and the
  // authority that gave the protocol checked it then.
  X509_STORE_CTX_set_flags(ctx, X509_V_FLAG_NO_CHECK_TIME);
  const bool ok = X509_verify_cert(ctx) == 1;
  const QString veredicto =
      ok ? QString() : "o certificado da assinatura não é de uma autoridade confiável (" +
                           QString::fromUtf8(X509_verify_cert_error_string(X509_STORE_CTX_get_error(ctx))) + ")";
  X509_STORE_CTX_free(ctx);
  visto.veredictos.insert(pacote, veredicto);
  return {visto.x509, veredicto};
}

// "" when the signature of the signed element holds, else why not.
// tamanho: the document's, which its canonical form is about.
QString Assinatura(xmlNodePtr inf, const QString &pacote, size_t tamanho) {
  // The signature is looked for beside the signed element, under their common parent. From here
  // the checks run from the references and algorithms to the document's digest and then to the
  // signature value.
  xmlNodePtr sig = Filho(inf->parent, "Signature", DSig);
  if (!sig) return "o documento não está assinado";
  xmlNodePtr info = Filho(sig, "SignedInfo", DSig);
  xmlNodePtr ref = Filho(info, "Reference", DSig);
  if (!info || !ref) return "a assinatura não tem SignedInfo/Reference";
  // Ties the signature to this very element: with Id "NFe123" the URI has to be "#NFe123". Without
  // this test a signature over some other element could be taken for this one's.
  if (Atributo(ref, "URI") != "#" + Atributo(inf, "Id")) return "a assinatura não se refere ao documento";
  // TCanonico writes only this form, so a signature made over any other could not be recomputed.
  if (Atributo(Filho(info, "CanonicalizationMethod", DSig), "Algorithm") != "http://www.w3.org/TR/2001/REC-xml-c14n-20010315")
    return "a forma canônica da assinatura não é a do leiaute";
  // Starts at the first Transform and goes on through its siblings, skipping the white space
  // between them. The list is only checked; the work it describes is done by the Canonico call
  // below.
  for (xmlNodePtr t = Filho(Filho(ref, "Transforms", DSig), "Transform", DSig); t; t = t->next) {
    if (t->type != XML_ELEMENT_NODE) continue;
    const QByteArray alg = Atributo(t, "Algorithm");
    if (alg != DSig + "enveloped-signature" && alg != "http://www.w3.org/TR/2001/REC-xml-c14n-20010315")
      return "a assinatura usa uma transformação fora do leiaute (" + QString::fromUtf8(alg) + ")";
  }
  const QByteArray algResumo = Atributo(Filho(ref, "DigestMethod", DSig), "Algorithm");
  const QByteArray algAssinatura = Atributo(Filho(info, "SignatureMethod", DSig), "Algorithm");
  // An unknown algorithm falls to Sha256 for the moment, but the test that follows returns before
  // it is used.
  const QCryptographicHash::Algorithm resumo =
      algResumo == DSig + "sha1" ? QCryptographicHash::Sha1 : QCryptographicHash::Sha256;
  if (algResumo != DSig + "sha1" && algResumo != "http://www.w3.org/2001/04/xmlenc#sha256")
    return "o resumo da assinatura usa um algoritmo fora do leiaute";
  // Chosen apart from the digest's algorithm, so the two need not match.
  const EVP_MD *md = algAssinatura == DSig + "rsa-sha1"                                  ? EVP_sha1()
                     : algAssinatura == "http://www.w3.org/2001/04/xmldsig-more#rsa-sha256" ? EVP_sha256()
                                                                                           : nullptr;
  if (!md) return "a assinatura usa um algoritmo fora do leiaute";
  // This is a Signature inside the signed element, not the one found above, which stands beside
  // it. It is normally absent, and null then excludes nothing.
  xmlNodePtr envelopada = Filho(inf, "Signature", DSig);
  // Leaves an eighth more room for escapes and inherited declarations: 80000 bytes of document
  // reserve 90000.
  const std::string canonico = Canonico(inf, envelopada, tamanho + tamanho / 8);
  if (canonico.empty()) return "o documento não pôde ser posto na forma canônica";
  // Compared as base64 text, not as bytes, so line breaks within DigestValue have to go first.
  if (QCryptographicHash::hash(QByteArrayView(canonico.data(), qsizetype(canonico.size())), resumo).toBase64() != Conteudo(Filho(ref, "DigestValue", DSig)).removeIf(QuebraDeLinha))
    return "a assinatura não confere: o documento foi alterado depois de assinado";
  QByteArray certB64 = Conteudo(Filho(Filho(Filho(sig, "KeyInfo", DSig), "X509Data", DSig), "X509Certificate", DSig));
  certB64.removeIf([](char c) { return QuebraDeLinha(c) || c == ' '; });
  const auto [cert, cadeia] = Certificado(QByteArray::fromBase64(certB64), pacote);
  if (!cert) return "a assinatura não traz o certificado do emitente";
  // The chain verdict is already known but waits: a signature value that does not match is
  // reported ahead of an authority that is not accepted.
  QString problema;
  const QByteArray valor = QByteArray::fromBase64(Conteudo(Filho(sig, "SignatureValue", DSig)).removeIf(QuebraDeLinha));
  // The signature value covers SignedInfo, not the document; the document is bound to it through
  // the DigestValue verified above. 4096 is only the initial room, and the string grows if it
  // needs more.
  const std::string infoCanonico = Canonico(info, nullptr, 4096);
  EVP_MD_CTX *ctx = EVP_MD_CTX_new();
  // OpenSSL returns 0 for a mismatch and may return a negative value for an error, so anything but
  // 1 counts as failure.
  if (EVP_DigestVerifyInit(ctx, nullptr, md, nullptr, X509_get0_pubkey(cert)) != 1 ||
      EVP_DigestVerify(ctx, reinterpret_cast<const unsigned char *>(valor.constData()), size_t(valor.size()),
                       reinterpret_cast<const unsigned char *>(infoCanonico.data()), infoCanonico.size()) != 1)
    problema = "o valor da assinatura não confere com o certificado";
  EVP_MD_CTX_free(ctx);
  if (problema.isEmpty()) problema = cadeia;
  return problema;
}

QString Texto(const TSupplierXMLNode &n, const QString &caminho) { return n.Text(caminho).trimmed(); }

}  // namespace

ESupplierDocumentError::ESupplierDocumentError(const QString &file, const QString &cause)
    : EspdFiscalError("ESupplierDocumentError", "Arquivo \"" + file + "\": " + cause), file(file), cause(cause),
      text("Arquivo \"" + file + "\": " + cause) {}

// Uses the C locale, so that "12.50" reads as 12.5 whatever the user's settings. Empty or
// unreadable text gives 0, which the number alone cannot tell from a real zero.
double TSupplierValue::Number() const { return QLocale::c().toDouble(text.trimmed()); }

// Keeps the offset written in the text. A ten-character text that the first reading refuses is
// taken as a date at midnight UTC; text that neither reads gives an invalid QDateTime.
QDateTime TSupplierValue::DateTime() const {
  const QString t = text.trimmed();
  QDateTime d = QDateTime::fromString(t, Qt::ISODateWithMs);
  if (!d.isValid() && t.size() == 10) d = QDateTime(QDate::fromString(t, Qt::ISODate), QTime(0, 0), QTimeZone::utc());
  return d;
}

// On a "det" record, "prod.vProd" becomes the key "det.prod.vProd" and then the path prod/vProd.
// The name is checked before the node, so an unknown field raises even on an absent group; a
// record without a table returns an empty value.
TSupplierValue TSupplierRecord::Value(const QString &field) const {
  if (!table) return {};
  const TEntrada &e = EntradaDe(table, group + "." + field, teCampo);
  return node.Exists() ? ValorDe(node, e) : TSupplierValue();
}

// Extends the key with the subgroup, so "DI" on a "det" record reads "det.DI" and searches below
// that item only.
std::vector<TSupplierRecord> TSupplierRecord::Records(const QString &subgroup) const {
  if (!table) return {};
  return RegistrosDe(node, group + "." + subgroup, table);
}

TSupplierDocument TSupplierDocument::FromDocZip(const QByteArray &base64, const QString &file,
                                                const TSupplierDocumentSettings &settings) {
  QByteArray texto;
  try {
    texto = UnpackDocZip(base64, MaxSize);
  } catch (const EDOMParseError &e) {
    // The two causes are told apart by words in the exception's message, so this test depends on
    // the wording UnpackDocZip uses.
    throw ESupplierDocumentError(file, e.Message().contains("passa de")
                                           ? QString("o documento compactado passa do limite de 4 MiB")
                                           : QString("o documento compactado (docZip) está incompleto ou não é gzip em base64"));
  }
  return Load(texto, file, settings);
}

TSupplierDocument TSupplierDocument::Load(const QByteArray &text, const QString &file,
                                          const TSupplierDocumentSettings &settings) {
  if (text.size() > MaxSize)
    throw ESupplierDocumentError(file, QString("o arquivo tem %1 bytes, mais que o limite de 4 MiB").arg(text.size()));
  TSupplierDocument d;
  d.file = file;
  d.text = text;
  try {
    d.xml = TSupplierXML::Load(text, file);
  } catch (const EDOMParseError &e) {
    const QString m = e.Message();
    // Also chosen by message text: "(DTD)" and "nested deeper" must remain in the parser's
    // messages for these causes to be reported. Otherwise the part after the last ": " is quoted.
    throw ESupplierDocumentError(file, m.contains("(DTD)") ? QString("o documento traz uma declaração DOCTYPE (DTD), que não é permitida")
                                       : m.contains("nested deeper")
                                           ? QString("os elementos estão aninhados em mais de %1 níveis").arg(kMaxNestingDepth)
                                           : "não é um XML bem formado (" + m.section(": ", -1) + ")");
  }
  const TSupplierXMLNode raiz = d.xml.Root();
  const QString nome = raiz.Name();
  if (nome == "GTVeProc" || nome == "GTVe")
    throw ESupplierDocumentError(file, "é uma GTVe (Guia de Transporte de Valores), não um CT-e");
  // Only the processed roots are accepted; a bare NFe or CTe without its protocol wrapper stops
  // here.
  const TEspecie *e = nome == NFe.proc ? &NFe : nome == CTe.proc ? &CTe : nullptr;
  if (!e)
    throw ESupplierDocumentError(file, "o elemento raiz é <" + nome + ">, não uma NF-e (nfeProc) nem um CT-e (cteProc) autorizado");
  if (raiz.NamespaceURI() != e->ns)
    throw ESupplierDocumentError(file, "<" + nome + "> está no namespace \"" + raiz.NamespaceURI() + "\", não no do portal fiscal");
  d.kind = e->kind;
  const TSupplierXMLNode inf = raiz.Node(QString(e->doc) + "/" + e->inf);
  d.layout = inf.Text("@versao").trimmed();
  if (!inf.Exists() || !e->esquemas.contains(d.layout))
    throw ESupplierDocumentError(file, QString("leiaute \"%1\" de %2 desconhecido").arg(d.layout, e->nome));
  // The lookup is not tested, as the layout was just found in esquemas. The pointer refers to the
  // static table, so it outlives this call.
  d.table = &*Tabelas().constFind(QString(e->doc) + " " + d.layout);

  LibxmlDoc lx;
  {
    xmlParserCtxtPtr ctxt = xmlNewParserCtxt();
    lx.doc = xmlCtxtReadMemory(ctxt, text.constData(), int(text.size()), "documento.xml", nullptr,
                               XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_COMPACT);
    QString erro;
    if (!lx.doc) {
      // The error belongs to the parser context and has to be copied out before the context is
      // freed.
      const xmlError *x = xmlCtxtGetLastError(ctxt);
      erro = x && x->message ? QString("linha %1: %2").arg(x->line).arg(QString::fromUtf8(x->message).trimmed()) : QString();
    }
    xmlFreeParserCtxt(ctxt);
    // A tree with an internal DTD subset is refused even though it parsed; erro is empty in that
    // case.
    if (!lx.doc || lx.doc->intSubset) throw ESupplierDocumentError(file, "não é um XML bem formado (" + erro + ")");
  }
  const QString esquema = e->esquemas.value(d.layout);
  d.schemaChecked = !esquema.isEmpty();
  if (d.schemaChecked) {
    // Validates the tree already in memory, and only the first error goes into the message.
    const QStringList erros = ValidateParsedXml(lx.doc, settings.SchemaDir + "/" + esquema);
    if (!erros.isEmpty())
      throw ESupplierDocumentError(file, "não segue o esquema " + esquema.section('/', -1) + " (" + erros.front() + ")");
  }

  const QString id = inf.Text("@Id").trimmed();
  // An Id of "NFe" and 44 digits leaves the 44 digits. An Id without the prefix is kept whole and
  // has to pass the comparisons below as it stands.
  d.key = id.startsWith(e->prefixo) ? id.mid(int(strlen(e->prefixo))) : id;
  const TSupplierXMLNode prot = raiz.Node(QString(e->prot) + "/infProt");
  if (!prot.Exists()) throw ESupplierDocumentError(file, "o documento não traz o protocolo de autorização");
  const QString chaveProtocolo = Texto(prot, e->chave);
  if (chaveProtocolo != d.key)
    throw ESupplierDocumentError(file, "a chave do protocolo (" + chaveProtocolo + ") difere da chave do documento (" + d.key + ")");
  const TSupplierXMLNode ide = inf.Node("ide");
  // Read through the table because NFe 2.00 calls this element dEmi; the other parts of ide have
  // the same name in each layout and are read directly.
  const TSupplierValue emissao = d.Value("ide.dhEmi");
  QString cnpj = Texto(inf, "emit/CNPJ");
  // The key has 14 places for the issuer, so an 11-digit CPF is filled with zeros on the left:
  // 12345678901 becomes 00012345678901.
  if (cnpj.isEmpty() && !Texto(inf, "emit/CPF").isEmpty()) cnpj = Texto(inf, "emit/CPF").rightJustified(14, '0');
  // The date is taken in the document's own offset: 2024-01-31T23:30:00-03:00 gives "2401", where
  // a conversion to UTC would move it to February and give "2402".
  const QDate data = emissao.DateTime().date();
  TAccessKeyDisagreement desacordo;
  try {
    // The order of these nine values must match partes below, since the part that comes back is
    // used as an index into it. A date that cannot be read is passed as "-".
    desacordo = AccessKeyDisagreement(d.key, {Texto(ide, "cUF"), data.isValid() ? data.toString("yyMM") : QString("-"), cnpj,
                                              Texto(ide, "mod"), Texto(ide, "serie"), Texto(ide, e->numero),
                                              Texto(ide, "tpEmis"), Texto(ide, e->codigo), Texto(ide, "cDV")});
  } catch (const EspdSchemaError &) {
    throw ESupplierDocumentError(file, "a chave de acesso \"" + d.key + "\" não tem 44 dígitos");
  }
  static const char *const partes[] = {"a UF (cUF)", "o ano e mês da emissão", "o CNPJ/CPF do emitente", "o modelo",
                                       "a série", "o número", "o tipo de emissão", "o código numérico",
                                       "o dígito verificador (cDV)"};
  // Here inDocument holds the digit computed from the key's other digits, not something read from
  // the XML. A result of 0 or more names the part that differs, and other negative values pass
  // both tests.
  if (desacordo.part == -2)
    throw ESupplierDocumentError(file, QString("o dígito verificador da chave de acesso %1 é %2, e os seus dígitos dão %3")
                                           .arg(d.key, desacordo.inKey, desacordo.inDocument));
  if (desacordo.part >= 0)
    throw ESupplierDocumentError(file, QString("a chave de acesso %1 não confere com o documento: %2 é %3 na chave e %4 no documento")
                                           .arg(d.key, partes[desacordo.part], desacordo.inKey, desacordo.inDocument));
  const QString cStat = Texto(prot, "cStat");
  if (cStat != "100" && cStat != "150")
    throw ESupplierDocumentError(file, "o protocolo não autoriza o uso (" + cStat + " " + Texto(prot, "xMotivo") + ")");

  // An empty setting refuses the document instead of skipping the signature, so a document is
  // returned only after Assinatura has accepted it.
  if (settings.TrustedAuthorities.isEmpty())
    throw ESupplierDocumentError(file, "nenhuma autoridade confiável foi configurada para conferir a assinatura");
  xmlNodePtr raizLx = xmlDocGetRootElement(lx.doc);
  xmlNodePtr infLx = Filho(Filho(raizLx, e->doc), e->inf);
  const QString assinatura = infLx ? Assinatura(infLx, settings.TrustedAuthorities, size_t(text.size()))
                                   : QString("o documento não traz o elemento assinado");
  if (!assinatura.isEmpty()) throw ESupplierDocumentError(file, assinatura);
  return d;
}

// Splits at the first dot only: "emit.enderEmit.UF" asks the record emit for "enderEmit.UF".
TSupplierValue TSupplierDocument::Value(const QString &field) const {
  const QString grupo = field.section('.', 0, 0);
  return Record(grupo).Value(field.section('.', 1));
}

// A group the layout has but the XML lacks still gives a record, whose values are empty; a name
// the layout lacks raises.
TSupplierRecord TSupplierDocument::Record(const QString &group) const {
  if (!table) return {};
  return TSupplierRecord(NoDoGrupo(xml.Root(), EntradaDe(table, group, teGrupo)), group, table);
}

std::vector<TSupplierRecord> TSupplierDocument::Records(const QString &group) const {
  if (!table) return {};
  return RegistrosDe(xml.Root(), group, table);
}

TSupplierRecord TSupplierDocument::Taker() const {
  if (kind != sdCTe) return {};
  // The position is the code held in toma: "0" is rem and "3" is dest. "4" means a party described
  // in its own group, hence the separate case.
  static const char *const partes[] = {"rem", "exped", "receb", "dest"};
  const QString toma = Value("ide.toma").Text().trimmed();
  if (toma == "4") return Record("toma4");
  const int i = toma.toInt();
  // The length test stops an empty text, which toInt reads as 0, from selecting rem; it also
  // refuses longer numbers.
  return toma.size() == 1 && i >= 0 && i < 4 ? Record(partes[i]) : TSupplierRecord();
}

QStringList TSupplierDocument::Fields() const {
  QStringList campos;
  if (!table) return campos;
  for (auto i = TabelaDe(table).begin(); i != TabelaDe(table).end(); ++i)
    if (i->tipo == teCampo) campos << i.key();
  // QHash iterates in no fixed order, so sorting is what makes the list the same from run to run.
  campos.sort();
  return campos;
}
