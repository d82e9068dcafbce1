// The DANFE of an NF-e: A4 portrait, or landscape with the stub along the left edge and
// the same boxes drawn wider.
#include "AccessKey.h"
#include "DecimalText.h"
#include "DocumentFormKit.h"

#include <QMap>

namespace docform {

namespace {

// Taken off both sides: portrait leaves 210 - 10 = 200 mm of width and 287 mm of height, landscape
// 200 mm of height.
constexpr double kFolha = 5;     // mm of margin around the sheet
constexpr double kLargura = 200;  // mm of the portrait tables

// A row holds x, y, width, height, caption, field, format, point size and style flags. The field's
// prefix picks the source: '@' an XML path, '$' a value from Calcula, '=' a fixed text. A size of
// 0 falls back to 7 pt in DrawCells. The frame at x = 160 is a row of its own, and the three
// frameless rows write inside it.
const TFormCell canhoto[] = {
    {0, 0, 160, 8, "", "$recebemos", "", 5.5, fcQuebra},
    {0, 8, 40, 10, "DATA DE RECEBIMENTO", "", "", 0, 0},
    {40, 8, 120, 10, "IDENTIFICAÇÃO E ASSINATURA DO RECEBEDOR", "", "", 0, 0},
    {160, 0, 40, 18, "", "", "", 0, 0},
    {160, 1, 40, 5.5, "", "=NF-e", "", 11, fcNegrito | fcCentro | fcSemMoldura},
    {160, 7.5, 40, 4, "", "$numero", "*", 8, fcNegrito | fcCentro | fcSemMoldura},
    {160, 11.5, 40, 4, "", "$serie", "*", 8, fcNegrito | fcCentro | fcSemMoldura},
};
// The boxes end at 18 mm, the dashed cut line lies at 19.5 and the body starts at 21. Both
// orientations use this size, as height in portrait and as width in landscape.
constexpr double kCanhoto = 21;

// The slot at (112, 32), 88 by 8 mm, is left out on purpose: Cabecalho fills it from one of the
// three small tables below, protocolo, dadosNFe or epec.
const TFormCell cabecalho[] = {
    {80, 0, 32, 32, "", "", "", 0, 0},
    {80, 0.6, 32, 5, "", "=DANFE", "", 11, fcNegrito | fcCentro | fcSemMoldura},
    {81, 5.6, 30, 6, "", "=Documento Auxiliar da Nota Fiscal Eletrônica", "", 6, fcCentro | fcSemMoldura | fcQuebra},
    {81, 12.4, 21, 3, "", "=0 - ENTRADA", "", 6, fcSemMoldura},
    {81, 15.4, 21, 3, "", "=1 - SAÍDA", "", 6, fcSemMoldura},
    {103, 12.4, 7, 6, "", "@ide/tpNF", "", 10, fcNegrito | fcCentro},
    {80, 19.6, 32, 3.6, "", "$numero", "*", 7.5, fcNegrito | fcCentro | fcSemMoldura},
    {80, 23.2, 32, 3.6, "", "$serie", "*", 7.5, fcNegrito | fcCentro | fcSemMoldura},
    {112, 0, 88, 32, "", "", "", 0, 0},
    {112, 13, 88, 8, "CHAVE DE ACESSO", "$chave", "chave", 7.5, fcNegrito | fcCentro},
    {0, 32, 112, 8, "NATUREZA DA OPERAÇÃO", "@ide/natOp", "", 7, 0},
    {0, 40, 66, 8, "INSCRIÇÃO ESTADUAL", "@emit/IE", "", 7, 0},
    {66, 40, 67, 8, "INSCRIÇÃO ESTADUAL DO SUBST. TRIBUT.", "@emit/IEST", "", 7, 0},
    {133, 40, 67, 8, "CNPJ", "@emit/CNPJ|emit/CPF", "doc", 7, 0},
};
// Bottom of the last row, 40 + 8. Desenha also subtracts it when it works out how tall an item may
// be, so a new header row has to change this number too.
constexpr double kCabecalho = 48;
// Covers the area where the second bar code goes, so Cabecalho draws one or the other.
const TFormCell consulta[] = {
    {112, 21.2, 88, 10.6, "",
     "=Consulta de autenticidade no portal nacional da NF-e www.nfe.fazenda.gov.br/portal ou no site da Sefaz "
     "Autorizadora",
     "", 6.5, fcCentro | fcSemMoldura | fcQuebra}};
const TFormCell protocolo[] = {
    {112, 32, 88, 8, "PROTOCOLO DE AUTORIZAÇÃO DE USO", "$protocolo", "*", 7, fcCentro}};
const TFormCell dadosNFe[] = {{112, 32, 88, 8, "DADOS DA NF-e", "$dadosNFe", "chave", 7.5, fcNegrito | fcCentro}};
const TFormCell epec[] = {
    {112, 32, 88, 8, "",
     "=DANFE impresso em contingência - EPEC regularmente recebida pela Receita Federal do Brasil", "", 6,
     fcNegrito | fcCentro | fcQuebra}};

// Three rows of 7.5 mm, 22.5 mm in all, a height Desenha repeats as a number when it moves on to
// the next block.
const TFormCell destinatario[] = {
    {0, 0, 120, 7.5, "NOME / RAZÃO SOCIAL", "@dest/xNome", "", 7, 0},
    {120, 0, 45, 7.5, "CNPJ / CPF", "@dest/CNPJ|dest/CPF|dest/idEstrangeiro", "doc", 7, 0},
    {165, 0, 35, 7.5, "DATA DA EMISSÃO", "@ide/dhEmi", "d", 7, fcCentro},
    {0, 7.5, 95, 7.5, "ENDEREÇO", "$destEndereco", "", 7, 0},
    {95, 7.5, 45, 7.5, "BAIRRO / DISTRITO", "@dest/enderDest/xBairro", "", 7, 0},
    {140, 7.5, 25, 7.5, "CEP", "@dest/enderDest/CEP", "cep", 7, fcCentro},
    {165, 7.5, 35, 7.5, "DATA DA SAÍDA/ENTRADA", "@ide/dhSaiEnt", "d", 7, fcCentro},
    {0, 15, 75, 7.5, "MUNICÍPIO", "@dest/enderDest/xMun", "", 7, 0},
    {75, 15, 10, 7.5, "UF", "@dest/enderDest/UF", "", 7, fcCentro},
    {85, 15, 35, 7.5, "FONE / FAX", "@dest/enderDest/fone", "fone", 7, 0},
    {120, 15, 45, 7.5, "INSCRIÇÃO ESTADUAL", "@dest/IE", "", 7, 0},
    {165, 15, 35, 7.5, "HORA DA SAÍDA/ENTRADA", "@ide/dhSaiEnt", "h", 7, fcCentro},
};

// The closing "|=0" gives a missing total the text "0", printed as "0,00"; without it the box
// would stay blank.
const TFormCell imposto[] = {
    {0, 0, 25, 7.5, "BASE DE CÁLC. DO ICMS", "@total/ICMSTot/vBC|=0", "v", 7, 0},
    {25, 0, 25, 7.5, "VALOR DO ICMS", "@total/ICMSTot/vICMS|=0", "v", 7, 0},
    {50, 0, 25, 7.5, "BASE DE CÁLC. ICMS S.T.", "@total/ICMSTot/vBCST|=0", "v", 7, 0},
    {75, 0, 25, 7.5, "VALOR DO ICMS SUBST.", "@total/ICMSTot/vST|=0", "v", 7, 0},
    {100, 0, 25, 7.5, "V. IMP. IMPORTAÇÃO", "@total/ICMSTot/vII|=0", "v", 7, 0},
    {125, 0, 25, 7.5, "V. ICMS UF REMET.", "@total/ICMSTot/vICMSUFRemet|=0", "v", 7, 0},
    {150, 0, 25, 7.5, "V. FCP UF DEST.", "@total/ICMSTot/vFCPUFDest|=0", "v", 7, 0},
    {175, 0, 25, 7.5, "V. TOTAL PRODUTOS", "@total/ICMSTot/vProd|=0", "v", 7, 0},
    {0, 7.5, 25, 7.5, "VALOR DO FRETE", "@total/ICMSTot/vFrete|=0", "v", 7, 0},
    {25, 7.5, 25, 7.5, "VALOR DO SEGURO", "@total/ICMSTot/vSeg|=0", "v", 7, 0},
    {50, 7.5, 25, 7.5, "DESCONTO", "@total/ICMSTot/vDesc|=0", "v", 7, 0},
    {75, 7.5, 25, 7.5, "OUTRAS DESPESAS", "@total/ICMSTot/vOutro|=0", "v", 7, 0},
    {100, 7.5, 25, 7.5, "VALOR TOTAL IPI", "@total/ICMSTot/vIPI|=0", "v", 7, 0},
    {125, 7.5, 25, 7.5, "V. ICMS UF DEST.", "@total/ICMSTot/vICMSUFDest|=0", "v", 7, 0},
    {150, 7.5, 25, 7.5, "V. TOT. TRIB.", "@total/ICMSTot/vTotTrib|=0", "v", 7, 0},
    {175, 7.5, 25, 7.5, "VALOR TOTAL DA NOTA", "@total/ICMSTot/vNF|=0", "v", 7.5, fcNegrito},
};

const TFormCell transporte[] = {
    {0, 0, 62, 7.5, "NOME / RAZÃO SOCIAL", "@transp/transporta/xNome", "", 7, 0},
    {62, 0, 32, 7.5, "FRETE POR CONTA", "$frete", "", 6.5, 0},
    {94, 0, 24, 7.5, "CÓDIGO ANTT", "@transp/veicTransp/RNTC", "", 7, 0},
    {118, 0, 24, 7.5, "PLACA DO VEÍCULO", "@transp/veicTransp/placa", "", 7, 0},
    {142, 0, 10, 7.5, "UF", "@transp/veicTransp/UF", "", 7, fcCentro},
    {152, 0, 48, 7.5, "CNPJ / CPF", "@transp/transporta/CNPJ|transp/transporta/CPF", "doc", 7, 0},
    {0, 7.5, 94, 7.5, "ENDEREÇO", "@transp/transporta/xEnder", "", 7, 0},
    {94, 7.5, 48, 7.5, "MUNICÍPIO", "@transp/transporta/xMun", "", 7, 0},
    {142, 7.5, 10, 7.5, "UF", "@transp/transporta/UF", "", 7, fcCentro},
    {152, 7.5, 48, 7.5, "INSCRIÇÃO ESTADUAL", "@transp/transporta/IE", "", 7, 0},
    {0, 15, 24, 7.5, "QUANTIDADE", "$qVol", "i", 7, 0},
    {24, 15, 32, 7.5, "ESPÉCIE", "$esp", "", 7, 0},
    {56, 15, 38, 7.5, "MARCA", "$marca", "", 7, 0},
    {94, 15, 38, 7.5, "NUMERAÇÃO", "$nVol", "", 7, 0},
    {132, 15, 34, 7.5, "PESO BRUTO", "$pesoB", "p", 7, 0},
    {166, 15, 34, 7.5, "PESO LÍQUIDO", "$pesoL", "p", 7, 0},
};

const TFormCell issqn[] = {
    {0, 0, 50, 7.5, "INSCRIÇÃO MUNICIPAL", "@emit/IM", "", 7, 0},
    {50, 0, 50, 7.5, "VALOR TOTAL DOS SERVIÇOS", "@total/ISSQNtot/vServ|=0", "v", 7, 0},
    {100, 0, 50, 7.5, "BASE DE CÁLCULO DO ISSQN", "@total/ISSQNtot/vBC|=0", "v", 7, 0},
    {150, 0, 50, 7.5, "VALOR DO ISSQN", "@total/ISSQNtot/vISS|=0", "v", 7, 0},
};

const TFormCell adicionais[] = {
    {0, 0, 130, 26, "INFORMAÇÕES COMPLEMENTARES", "", "", 0, 0},
    {130, 0, 70, 26, "RESERVADO AO FISCO", "", "", 0, 0},
};
constexpr double kAdicionais = 26;

// The widths add up to 200, the value of kLargura. Keep that sum when changing one, or the last
// column leaves the frame drawn by FechaItens. Paths here start at the item's det node, and '*'
// matches whichever ICMS group the item carries.
const TFormColumn itens[] = {
    {"CÓDIGO PRODUTO", 15, "@prod/cProd", ""},
    {"DESCRIÇÃO DO PRODUTO / SERVIÇO", 51, "@prod/xProd", ""},
    {"NCM/SH", 11, "@prod/NCM", ""},
    {"O/CST", 7.5, "$ocst", ""},
    {"CFOP", 7.5, "@prod/CFOP", ""},
    {"UN", 6.5, "@prod/uCom", ""},
    {"QUANT", 14, "@prod/qCom", "q"},
    {"VALOR UNIT", 15, "@prod/vUnCom", "u"},
    {"VALOR TOTAL", 15, "@prod/vProd", "v"},
    {"B.CÁLC ICMS", 14, "@imposto/ICMS/*/vBC|=0", "v"},
    {"VALOR ICMS", 12.5, "@imposto/ICMS/*/vICMS|=0", "v"},
    {"VALOR IPI", 11, "@imposto/IPI/IPITrib/vIPI|=0", "v"},
    {"ALÍQ. ICMS", 10, "@imposto/ICMS/*/pICMS|=0", "%"},
    {"ALÍQ. IPI", 10, "@imposto/IPI/IPITrib/pIPI|=0", "%"},
};
// Index of the description in itens, the one column that wraps and sets the item's height; it has
// to follow that column if the order changes.
constexpr int kDescricao = 1;
constexpr double kItem = 6, kInfAdProd = 5.5, kLegendaItens = 4.6;

// The caller passes the code itself as the default, so a code outside this list is printed as it
// came.
const QMap<QString, QString> &Fretes() {
  static const QMap<QString, QString> m{{"0", "0-Remetente"},         {"1", "1-Destinatário"},
                                        {"2", "2-Terceiros"},         {"3", "3-Próprio Remetente"},
                                        {"4", "4-Próprio Destinatário"}, {"9", "9-Sem Transporte"}};
  return m;
}

// The FS-DA data of the second bar code: state, emission type, issuer, value in cents,
// own ICMS (1) or not (2), ICMS ST (1) or not (2), day of issue, check digit.
QString DadosContingencia(const pugi::xml_node &inf) {
  const QString doc = Campo(inf, "emit/CNPJ|emit/CPF").rightJustified(14, u'0');
  // Rounding to two decimals gives a fixed pair of cents, so joining the digits yields the value
  // in cents: 1234.56 becomes "123456", then "00000000123456".
  const TDecimalText valor = RoundDecimal(Campo(inf, "total/ICMSTot/vNF").toDouble(), 2);
  const QString centavos = (valor.IntDigits + valor.FracDigits).rightJustified(14, u'0');
  const QString proprio = Campo(inf, "total/ICMSTot/vICMS").toDouble() > 0 ? "1" : "2";
  const QString st = Campo(inf, "total/ICMSTot/vST").toDouble() > 0 ? "1" : "2";
  const QString dados = Campo(inf, "ide/cUF") + Campo(inf, "ide/tpEmis") + doc + centavos + proprio + st +
                        Campo(inf, "ide/dhEmi").mid(8, 2);
  // The check digit covers the fields in exactly this order. With a two-digit state the data has 2
  // + 1 + 14 + 14 + 1 + 1 + 2 = 35 digits, 36 with the check digit.
  return dados + QString::number(AccessKeyCheckDigit(dados));
}

// Blank parts vanish together with their separator, so an address without a complement does not
// end in a stray comma.
QString Junta(const QStringList &partes, const QString &entre) {
  QStringList cheias;
  for (const QString &p : partes)
    if (!p.trimmed().isEmpty()) cheias << p.trimmed();
  return cheias.join(entre);
}

// Draws one document: the constructor fixes the geometry and computes the texts, then Desenha runs
// once, since it uses up adicionaisTexto. The writer and the input are held by reference and must
// outlive it.
class TDanfe {
public:
  TDanfe(TFormWriter &w, const TFormEntrada &e) : w(w), e(e), paisagem(e.opcoes->Modelo == fmPaisagem) {
    x0 = paisagem ? kFolha + kCanhoto : kFolha;
    // Widths stretch, heights do not: portrait gives (210 - 5 - 5) / 200 = 1, landscape (297 - 5 -
    // 26) / 200 = 1.33.
    escala = ((paisagem ? 297 : 210) - kFolha - x0) / kLargura;
    base = (paisagem ? 210 : 297) - 2 * kFolha;
    Calcula();
  }
  void Desenha();

private:
  void Calcula();
  double Cabecalho(bool primeira);
  double CabecalhoItens(double y);
  void FechaItens(double topo, double fundo);
  void Rodape(double y);
  double Instalments(double y);
  // Sets the frame the tables are drawn in. It has to be called again after the landscape stub,
  // which uses a turned frame.
  void Corpo() { w.SetFrame({QPointF(x0, kFolha), escala}); }

  TFormWriter &w;
  const TFormEntrada &e;
  bool paisagem;
  double x0, escala, base;
  TFormDados dados;
  // Starts as the whole text; Rodape and the closing loop of Desenha replace it with whatever did
  // not fit yet.
  QString adicionaisTexto;
  std::vector<std::pair<int, int>> folhas;  // each sheet's "FOLHA" text
};

void TDanfe::Calcula() {
  const pugi::xml_node inf = e.inf;
  dados.no = inf;
  QHash<QString, QString> &c = dados.calculados;
  c["chave"] = e.chave;
  c["numero"] = "Nº " + Formata(Campo(inf, "ide/nNF"), "nro");
  c["serie"] = "SÉRIE " + Formata(Campo(inf, "ide/serie"), "serie");
  // Without a protocol the name stays out of the hash, its lookup gives an empty text and the box
  // is drawn with its caption alone.
  if (e.prot) c["protocolo"] = Junta({Campo(e.prot, "nProt"), Formata(Campo(e.prot, "dhRecbto"), "dh")}, " - ");
  c["dadosNFe"] = DadosContingencia(inf);
  const pugi::xml_node end = inf.child("dest").child("enderDest");
  c["destEndereco"] = Junta({Campo(end, "xLgr"), Campo(end, "nro"), Campo(end, "xCpl")}, ", ");
  c["frete"] = Fretes().value(Campo(inf, "transp/modFrete"), Campo(inf, "transp/modFrete"));
  double qVol = 0, pesoB = 0, pesoL = 0;
  QStringList esp, marca, nVol;
  // These tell an absent quantity or weight from a zero one: a box is filled when at least one
  // volume states the figure, even if the sum is 0.
  bool temVol = false, temPesoB = false, temPesoL = false;
  for (pugi::xml_node v = inf.child("transp").child("vol"); v; v = v.next_sibling("vol")) {
    temVol = temVol || !Campo(v, "qVol").isEmpty();
    temPesoB = temPesoB || !Campo(v, "pesoB").isEmpty();
    temPesoL = temPesoL || !Campo(v, "pesoL").isEmpty();
    qVol += Campo(v, "qVol").toDouble();
    pesoB += Campo(v, "pesoB").toDouble();
    pesoL += Campo(v, "pesoL").toDouble();
    // Repeated texts are listed once: volumes marked "CAIXA", "CAIXA" and "PALLET" print as
    // "CAIXA, PALLET".
    for (auto [lista, tag] : {std::pair{&esp, "esp"}, std::pair{&marca, "marca"}, std::pair{&nVol, "nVol"}})
      if (const QString t = Campo(v, tag); !t.isEmpty() && !lista->contains(t)) *lista << t;
  }
  if (temVol) c["qVol"] = QString::number(qVol, 'f', 0);
  if (temPesoB) c["pesoB"] = QString::number(pesoB, 'f', 3);
  if (temPesoL) c["pesoL"] = QString::number(pesoL, 'f', 3);
  c["esp"] = esp.join(", ");
  c["marca"] = marca.join(", ");
  c["nVol"] = nVol.join(", ");
  // Reads destEndereco back from the hash, so that entry has to be computed before this one.
  c["recebemos"] = "RECEBEMOS DE " + Campo(inf, "emit/xNome") +
                   " OS PRODUTOS E/OU SERVIÇOS CONSTANTES DA NOTA FISCAL ELETRÔNICA INDICADA " +
                   (paisagem ? "AO LADO" : "ABAIXO") + ". EMISSÃO: " + Formata(Campo(inf, "ide/dhEmi"), "d") +
                   " VALOR TOTAL: R$ " + Formata(Campo(inf, "total/ICMSTot/vNF"), "v") +
                   " DESTINATÁRIO: " + Junta({Campo(inf, "dest/xNome"), c["destEndereco"],
                                              Junta({Campo(end, "xMun"), Campo(end, "UF")}, "-")},
                                             " - ");
  QStringList partes;
  partes << Campo(inf, "infAdic/infCpl");
  for (pugi::xml_node o = inf.child("infAdic").child("obsCont"); o; o = o.next_sibling("obsCont"))
    partes << Campo(o, "@xCampo") + ": " + Campo(o, "xTexto");
  if (!Campo(inf, "infAdic/infAdFisco").isEmpty()) partes << "Inf. Fisco: " + Campo(inf, "infAdic/infAdFisco");
  if (!Campo(inf, "ide/dhCont").isEmpty())
    partes << "Entrada em contingência: " + Formata(Campo(inf, "ide/dhCont"), "dh") + " - Justificativa: " +
                  Campo(inf, "ide/xJust");
  adicionaisTexto = Junta(partes, "\n");
}

// Opens a sheet, draws what repeats on top of it and returns the y where the body may start. On
// the first sheet the stub comes too.
double TDanfe::Cabecalho(bool primeira) {
  w.NovaFolha();
  Corpo();
  double y = 0;
  if (primeira) {
    // The turned frame starts at the bottom left, (5, 205), and its x runs up the sheet, so the
    // stub's 200 mm fill the 200 mm of height.
    if (paisagem) w.SetFrame({QPointF(kFolha, kFolha + base), 1, true});
    DrawCells(w, 0, canhoto, dados);
    // The pattern for fixed drawing: Fixo replays an earlier recording, or the ops added from
    // desde onwards are recorded by Grava.
    if (!w.Fixo(canhoto, 1, QRectF())) {
      const size_t desde = w.Pagina().ops.size();
      w.Tracejado(QPointF(0, kCanhoto - 1.5), QPointF(kLargura, kCanhoto - 1.5));
      w.Grava(canhoto, 1, QRectF(), desde);
    }
    Corpo();
    // In landscape the stub takes width, already counted in x0, so the body still starts at 0.
    if (!paisagem) y = kCanhoto;
  }
  TarjaDoDocumento(w, QRectF(0, y + kCabecalho, kLargura, base - y - kCabecalho), e);
  Emitente(w, QRectF(0, y, 80, 32), e, e.inf.child("emit"), "enderEmit", false);
  DrawCells(w, y, cabecalho, dados);
  w.Codigo(QRectF(113, y + 1.5, 86, 11), bcCode128, e.chave, 0.25);
  const QString tpEmis = Campo(e.inf, "ide/tpEmis");
  // Types 5 and 2 show the second bar code and its digits while the document is not authorized;
  // once it is, the sheet shows the protocol like the others.
  const bool fsda = tpEmis == "5" || tpEmis == "2";
  if (fsda && e.situacao != dsAutorizado) {
    w.Codigo(QRectF(113, y + 21.6, 86, 9.8), bcCode128, dados.calculados["dadosNFe"], 0.25);
    DrawCells(w, y, dadosNFe, dados);
  } else {
    DrawCells(w, y, consulta, dados);
    DrawCells(w, y, tpEmis == "4" && e.situacao != dsAutorizado ? epec : protocolo, dados);
  }
  // Keeps the sheet and the op's index, because the total of sheets is unknown until the end. The
  // word must not be blank, or Texto would give -1 instead of an index.
  folhas.push_back({w.Folha(), w.Texto(QRectF(80, y + 27, 32, 3.6), "FOLHA", 7, false, reportalign::Center)});
  y += kCabecalho;
  return y + Marcas(w, 0, y + 0.5, kLargura, e);
}

// Returns the y below the block, or y unchanged when there is nothing to show. The instalments win
// over the invoice summary, which is drawn when there are none.
double TDanfe::Instalments(double y) {
  const pugi::xml_node cobr = e.inf.child("cobr");
  if (!cobr.child("dup") && !cobr.child("fat")) return y;
  Titulo(w, 0, y, kLargura, "FATURA / DUPLICATA");
  y += 3.4;
  if (!cobr.child("dup")) {
    const pugi::xml_node fat = cobr.child("fat");
    w.Caixa(QRectF(0, y, kLargura, 5));
    w.Texto(QRectF(0, y + 0.8, kLargura, 3.2),
            Junta({"FATURA: " + Campo(fat, "nFat"), "VALOR ORIGINAL: R$ " + Formata(Campo(fat, "vOrig|=0"), "v"),
                   "DESCONTO: R$ " + Formata(Campo(fat, "vDesc|=0"), "v"),
                   "VALOR LÍQUIDO: R$ " + Formata(Campo(fat, "vLiq|=0"), "v")},
                  "   "),
            6.5, false, reportalign::Left);
    return y + 5.6;
  }
  // Eight boxes of 25 mm fill a row. The tenth instalment, i = 9, falls in column 1 of row 1.
  const double largura = 25, alto = 8.4, linha = AlturaLinha(5.5);
  int i = 0;
  for (pugi::xml_node d = cobr.child("dup"); d; d = d.next_sibling("dup"), ++i) {
    const QRectF caixa((i % 8) * largura, y + (i / 8) * alto, largura, alto);
    w.Caixa(caixa);
    const struct {
      const char *rotulo;
      QString valor;
    } linhas[] = {{"Núm.", Campo(d, "nDup")},
                  {"Venc.", Formata(Campo(d, "dVenc"), "d")},
                  {"Valor", "R$ " + Formata(Campo(d, "vDup"), "v")}};
    for (int l = 0; l < 3; ++l) {
      const QRectF r(caixa.left(), caixa.top() + 0.5 + l * linha, caixa.width(), linha);
      w.Texto(r, linhas[l].rotulo, 5.5, false, reportalign::Left);
      w.Texto(QRectF(r.left() + 7, r.top(), r.width() - 7, r.height()), linhas[l].valor, 5.5, l == 2,
              reportalign::Right, true);
    }
  }
  // Rounds the rows up: 8 instalments take (8 + 7) / 8 = 1 row, 9 take 2.
  return y + ((i + 7) / 8) * alto + 0.6;
}

double TDanfe::CabecalhoItens(double y) {
  Titulo(w, 0, y, kLargura, "DADOS DOS PRODUTOS / SERVIÇOS");
  y += 3.4;
  const bool simples = Campo(e.inf, "emit/CRT") == "1";
  // The variant (0 or 1) keeps the two headings of the tax column apart; FechaItens records under
  // the same table with variant 2. The returned y has to be the same whether the heading is
  // replayed or drawn.
  if (w.Fixo(itens, simples, QRectF(0, y, 0, 0))) return y + 5;
  const size_t desde = w.Pagina().ops.size();
  double x = 0;
  w.Caixa(QRectF(0, y, kLargura, 5));
  for (const TFormColumn &c : itens) {
    const QString legenda = simples && QByteArray(c.campo) == "$ocst" ? "O/CSOSN" : QString::fromUtf8(c.legenda);
    // A caption too long for its column takes two lines.
    if (w.Linhas(legenda, kLegendaItens, true, c.w).size() == 1)
      w.Texto(QRectF(x, y + 1.4, c.w, 2.2), legenda, kLegendaItens, true, reportalign::Center, true);
    else
      w.Quebrado(QRectF(x, y + 0.5, c.w, 4.2), legenda, kLegendaItens, true, reportalign::Center);
    x += c.w;
  }
  w.Grava(itens, simples, QRectF(0, y, 0, 0), desde);
  return y + 5;
}

// Runs once the rows are placed, because the bottom of the frame is not known earlier on
// continuation sheets.
void TDanfe::FechaItens(double topo, double fundo) {
  const QRectF lugar(0, topo, kLargura, fundo - topo);
  if (w.Fixo(itens, 2, lugar)) return;
  const size_t desde = w.Pagina().ops.size();
  w.Caixa(lugar);
  double x = 0;
  // Stops before the last column, whose right edge is the frame itself: 14 columns, 13 lines.
  for (size_t i = 0; i + 1 < std::size(itens); ++i) {
    x += itens[i].w;
    w.Linha(QPointF(x, topo), QPointF(x, fundo), 0.15);
  }
  w.Grava(itens, 2, lugar, desde);
}

// The heights used here are added up again in rodape, in Desenha; change both together or the
// footer no longer ends at the sheet's bottom.
void TDanfe::Rodape(double y) {
  if (e.inf.child("total").child("ISSQNtot")) {
    Titulo(w, 0, y, kLargura, "CÁLCULO DO ISSQN");
    DrawCells(w, y + 3.4, issqn, dados);
    y += 3.4 + 7.5 + 0.6;
  }
  Titulo(w, 0, y, kLargura, "DADOS ADICIONAIS");
  y += 3.4;
  DrawCells(w, y, adicionais, dados);
  // The text area starts below the caption and ends 0.2 mm above the box's bottom: 2.6 + 23.2 =
  // 25.8 of 26.
  adicionaisTexto = w.Quebrado(QRectF(0, y + 2.6, 130, kAdicionais - 2.8), adicionaisTexto, 6, false, reportalign::Left);
}

// Places the blocks from top to bottom, lets the items flow over as many sheets as they need and
// numbers the sheets at the end.
void TDanfe::Desenha() {
  const double rodape = 3.4 + kAdicionais + (e.inf.child("total").child("ISSQNtot") ? 3.4 + 7.5 + 0.6 : 0);
  double y = Cabecalho(true);
  Titulo(w, 0, y, kLargura, "DESTINATÁRIO / REMETENTE");
  DrawCells(w, y + 3.4, destinatario, dados);
  y += 3.4 + 22.5 + 0.6;
  y = Instalments(y);
  Titulo(w, 0, y, kLargura, "CÁLCULO DO IMPOSTO");
  DrawCells(w, y + 3.4, imposto, dados);
  y += 3.4 + 15 + 0.6;
  Titulo(w, 0, y, kLargura, "TRANSPORTADOR / VOLUMES TRANSPORTADOS");
  DrawCells(w, y + 3.4, transporte, dados);
  y += 3.4 + 22.5 + 0.6;
  y = CabecalhoItens(y);
  // The first sheet reserves the footer: in portrait without ISSQN, 287 - 29.4 - 0.6 = 257, and
  // the footer then runs from 257.6 to 287.
  double topo = y, fundo = base - rodape - 0.6;
  bool primeira = true;
  const double linha = AlturaLinha(kItem), linhaAd = AlturaLinha(kInfAdProd);
  const double larguraDescricao = itens[kDescricao].w;
  for (pugi::xml_node det = e.inf.child("det"); det; det = det.next_sibling("det")) {
    const QStringList descricao = w.Linhas(Campo(det, "prod/xProd"), kItem, false, larguraDescricao);
    QStringList adicional = w.Linhas(Campo(det, "infAdProd"), kInfAdProd, false, larguraDescricao);
    // An item never takes more than a continuation sheet holds.
    const double maximo = base - kCabecalho - 12;
    // Portrait allows 287 - 48 - 12 = 227 mm. Lines are taken from the end of the additional text;
    // the description is left whole.
    while (!adicional.isEmpty() && descricao.size() * linha + adicional.size() * linhaAd + 0.6 > maximo)
      adicional.removeLast();
    const double alto = descricao.size() * linha + adicional.size() * linhaAd + 0.6;
    if (y + alto > fundo + 1e-6) {
      // The frame and the footer belong to the sheet being left, so they go before Cabecalho opens
      // the next one.
      FechaItens(topo, fundo);
      if (primeira) Rodape(fundo + 0.6);
      primeira = false;
      y = CabecalhoItens(Cabecalho(false));
      topo = y;
      // Continuation sheets have no footer, so their items may run to the bottom margin.
      fundo = base;
    }
    TFormDados item{det, {}};
    const QString orig = Campo(det, "imposto/ICMS/*/orig");
    // Origin and tax code are printed as one text: origin "0" with CSOSN "102" gives "0102".
    item.calculados["ocst"] = orig + Campo(det, "imposto/ICMS/*/CST|imposto/ICMS/*/CSOSN");
    double x = 0;
    for (int c = 0; c < int(std::size(itens)); ++c) {
      const TFormColumn &col = itens[c];
      const QRectF celula(x, y + 0.3, col.w, linha);
      if (c == kDescricao) {
        double yl = celula.top();
        for (const QString &l : descricao) {
          w.Texto(QRectF(x, yl, col.w, linha), l, kItem, false, reportalign::Left);
          yl += linha;
        }
        for (const QString &l : adicional) {
          w.Texto(QRectF(x, yl, col.w, linhaAd), l, kInfAdProd, false, reportalign::Left);
          yl += linhaAd;
        }
      } else {
        const TFormValue valor = ValorDaTabela(item, col.campo, col.formato);
        w.Texto(celula, valor.texto, kItem, false, valor.numero ? reportalign::Right : reportalign::Center, true);
      }
      x += col.w;
    }
    y += alto;
    if (det.next_sibling("det")) w.Linha(QPointF(0, y), QPointF(kLargura, y), 0.1);
  }
  if (primeira) {
    FechaItens(topo, fundo);
    Rodape(fundo + 0.6);
  } else {
    // On a continuation sheet the frame closes just below the last item, leaving the rest of the
    // sheet for the additional data.
    FechaItens(topo, y + 0.6);
    y += 1.2;
  }
  // Additional data the first sheet could not hold continue after the items.
  while (!adicionaisTexto.isEmpty()) {
    // A document still on its first sheet has the footer at the bottom, so the text needs a new
    // one. Later sheets are reused if at least 20 mm remain.
    if (primeira || base - y < 20) y = Cabecalho(false);
    primeira = false;
    Titulo(w, 0, y, kLargura, "DADOS ADICIONAIS (CONTINUAÇÃO)");
    y += 3.4;
    w.Caixa(QRectF(0, y, kLargura, base - y));
    adicionaisTexto = w.Quebrado(QRectF(0, y + 0.6, kLargura, base - y - 0.8), adicionaisTexto, 6, false, 0);
    // Marks the sheet as full, so that another turn of the loop opens a new one.
    y = base;
  }
  NumeraFolhas(w, folhas, "FOLHA %1/%2");
}

}  // namespace

void DesenhaDanfe(TFormWriter &w, const TFormEntrada &e) { TDanfe(w, e).Desenha(); }

}  // namespace docform
