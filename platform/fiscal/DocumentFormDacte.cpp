// The DACTE of a road CT-e, A4 portrait; its originating documents continue on further
// sheets when the first cannot hold them.
#include "DocumentFormKit.h"

#include <QMap>
#include <QRegularExpression>

namespace docform {

namespace {

// Turns the XML of a CT-e into printed sheets, written through a TFormWriter. In the cell tables,
// positions are millimetres within a block, and a source that starts with = is literal text, with
// $ a value worked out beforehand and with @ a path in the XML. TDacte first runs Calcula, which
// prepares those values and gathers documents, vouchers and observations; Desenha then draws
// downwards, handing a running y from block to block. Documents and observations that the first
// sheet leaves over drive a loop that adds sheets, and the sheets are numbered last.
constexpr double kFolha = 5, kLargura = 200, kBase = 287;

const TFormCell canhoto[] = {
    {0, 0, 200, 5, "",
     "=DECLARO QUE RECEBI OS VOLUMES DESTE CONHECIMENTO EM PERFEITO ESTADO PELO QUE DOU POR CUMPRIDO O PRESENTE "
     "CONTRATO DE TRANSPORTE",
     "", 5.5, fcCentro | fcQuebra},
    {0, 5, 55, 11, "NOME", "", "", 0, 0},
    {55, 5, 25, 11, "RG", "", "", 0, 0},
    {80, 5, 40, 11, "ASSINATURA / CARIMBO", "", "", 0, 0},
    {120, 5, 45, 5.5, "TÉRMINO DA PRESTAÇÃO - DATA/HORA", "", "", 0, 0},
    {120, 10.5, 45, 5.5, "INÍCIO DA PRESTAÇÃO - DATA/HORA", "", "", 0, 0},
    {165, 5, 35, 11, "", "", "", 0, 0},
    {165, 5.5, 35, 3.5, "", "=CT-e", "", 7, fcNegrito | fcCentro | fcSemMoldura},
    {165, 9, 35, 3.3, "", "$numero", "*", 6.5, fcCentro | fcSemMoldura},
    {165, 12.3, 35, 3.3, "", "$serie", "*", 6.5, fcCentro | fcSemMoldura},
};
// The slip's cells end at 5 + 11 = 16; the other 2.5 mm hold the dashed line, at 17.3, and the gap
// before the header.
constexpr double kCanhoto = 18.5;

const TFormCell cabecalho[] = {
    {64, 0, 36, 34, "", "", "", 0, 0},
    {64, 1, 36, 5, "", "=DACTE", "", 11, fcNegrito | fcCentro | fcSemMoldura},
    {65, 6.2, 34, 8, "", "=Documento Auxiliar do Conhecimento de Transporte Eletrônico", "", 6,
     fcCentro | fcSemMoldura | fcQuebra},
    {64, 22, 36, 12, "MODAL", "$modal", "", 8, fcNegrito | fcCentro},
    {100, 0, 72, 34, "", "", "", 0, 0},
    {100, 12.5, 72, 7.5, "CHAVE DE ACESSO", "$chave", "chave", 6.5, fcNegrito | fcCentro},
    {100, 20, 72, 6, "",
     "=Consulta de autenticidade no portal nacional do CT-e, no site da Sefaz Autorizadora, ou em "
     "http://www.cte.fazenda.gov.br/portal",
     "", 5.5, fcCentro | fcQuebra | fcSemMoldura},
    {100, 26, 72, 8, "PROTOCOLO DE AUTORIZAÇÃO DE USO", "$protocolo", "*", 7, fcCentro},
    {172, 0, 28, 34, "", "", "", 0, 0},
    {0, 34, 16, 7.5, "MODELO", "@ide/mod", "", 7, fcCentro},
    {16, 34, 14, 7.5, "SÉRIE", "@ide/serie", "serie", 7, fcCentro},
    {30, 34, 22, 7.5, "NÚMERO", "@ide/nCT", "nro", 7, fcCentro},
    {64, 34, 36, 7.5, "DATA E HORA DE EMISSÃO", "@ide/dhEmi", "dh", 7, fcCentro},
    {100, 34, 30, 7.5, "TIPO DO CTE", "$tipoCTe", "", 7, 0},
    {130, 34, 35, 7.5, "TIPO DO SERVIÇO", "$tipoServico", "", 7, 0},
    {165, 34, 35, 7.5, "TOMADOR DO SERVIÇO", "$tomadorPapel", "", 7, 0},
    {0, 41.5, 200, 7.5, "CFOP - NATUREZA DA PRESTAÇÃO", "$cfop", "", 7, 0},
    {0, 49, 100, 7.5, "INÍCIO DA PRESTAÇÃO", "$inicio", "", 7, 0},
    {100, 49, 100, 7.5, "TÉRMINO DA PRESTAÇÃO", "$termino", "", 7, 0},
};
constexpr double kCabecalho = 56.5;
constexpr double kFl[] = {52, 34, 12, 7.5};  // the "FL" box: x, y, width, height

const TFormCell carga[] = {
    {0, 0, 80, 7.5, "PRODUTO PREDOMINANTE", "@infCTeNorm/infCarga/proPred", "", 7, 0},
    {80, 0, 70, 7.5, "OUTRAS CARACTERÍSTICAS DA CARGA", "@infCTeNorm/infCarga/xOutCat", "", 7, 0},
    {150, 0, 50, 7.5, "VALOR TOTAL DA CARGA", "@infCTeNorm/infCarga/vCarga|=0", "v", 7, 0},
    {0, 7.5, 40, 7.5, "PESO BRUTO", "$pesoBruto", "", 7, fcDireita},
    {40, 7.5, 40, 7.5, "PESO BASE CÁLCULO", "$pesoBase", "", 7, fcDireita},
    {80, 7.5, 40, 7.5, "PESO AFERIDO", "$pesoAferido", "", 7, fcDireita},
    {120, 7.5, 40, 7.5, "CUBAGEM(M3)", "$cubagem", "", 7, fcDireita},
    {160, 7.5, 40, 7.5, "QTDE(VOL)", "$volumes", "", 7, fcDireita},
};

// The element below imp/ICMS changes its name with the tax situation, so the paths match it with
// *. Alternatives are parted by |: the group for another state's ICMS has field names with a
// suffix of their own, and the closing =0 stands for a missing value.
const TFormCell imposto[] = {
    {0, 0, 60, 7.5, "SITUAÇÃO TRIBUTÁRIA", "$situacaoTributaria", "", 6.5, 0},
    {60, 0, 28, 7.5, "BASE DE CÁLCULO", "@imp/ICMS/*/vBC|imp/ICMS/*/vBCOutraUF|=0", "v", 7, 0},
    {88, 0, 24, 7.5, "ALÍQ ICMS", "@imp/ICMS/*/pICMS|imp/ICMS/*/pICMSOutraUF|=0", "%", 7, 0},
    {112, 0, 28, 7.5, "VALOR ICMS", "@imp/ICMS/*/vICMS|imp/ICMS/*/vICMSOutraUF|=0", "v", 7, 0},
    {140, 0, 30, 7.5, "% RED. BC ICMS", "@imp/ICMS/*/pRedBC|imp/ICMS/*/pRedBCOutraUF|=0", "%", 7, 0},
    {170, 0, 30, 7.5, "ICMS ST", "@imp/ICMS/ICMS60/vICMSSTRet|=0", "v", 7, 0},
};

const TFormCell rodoviario[] = {
    {0, 0, 40, 7.5, "RNTRC DA EMPRESA", "@infCTeNorm/infModal/rodo/RNTRC", "", 7, 0},
    {40, 0, 40, 7.5, "CIOT", "$ciot", "", 7, 0},
    {80, 0, 40, 7.5, "DATA PREVISTA DE ENTREGA", "$entrega", "d", 7, fcCentro},
    {120, 0, 80, 7.5, "",
     "=ESTE CONHECIMENTO DE TRANSPORTE ATENDE À LEGISLAÇÃO DE TRANSPORTE RODOVIÁRIO EM VIGOR", "", 5.5,
     fcCentro | fcQuebra},
};

const TFormCell rodape[] = {
    {0, 0, 130, 14, "USO EXCLUSIVO DO EMISSOR DO CT-E", "", "", 0, 0},
    {130, 0, 70, 14, "RESERVADO AO FISCO", "", "", 0, 0},
};

// The tables and the empty map for an unknown name are static, so the returned reference outlives
// the call. Callers read it with value(), which gives an empty text or the caller's fallback for
// an unlisted code.
const QMap<QString, QString> &Textos(const char *qual) {
  static const QMap<QString, QMap<QString, QString>> t{
      {"modal", {{"01", "RODOVIÁRIO"}, {"02", "AÉREO"}, {"03", "AQUAVIÁRIO"}, {"04", "FERROVIÁRIO"},
                 {"05", "DUTOVIÁRIO"}, {"06", "MULTIMODAL"}}},
      {"tpCTe", {{"0", "NORMAL"}, {"1", "COMPLEMENTO DE VALORES"}, {"2", "ANULAÇÃO"}, {"3", "SUBSTITUTO"}}},
      {"tpServ", {{"0", "NORMAL"}, {"1", "SUBCONTRATAÇÃO"}, {"2", "REDESPACHO"}, {"3", "REDESPACHO INTERMEDIÁRIO"},
                  {"4", "SERVIÇO VINCULADO A MULTIMODAL"}}},
      {"toma", {{"0", "REMETENTE"}, {"1", "EXPEDIDOR"}, {"2", "RECEBEDOR"}, {"3", "DESTINATÁRIO"}, {"4", "OUTROS"}}},
      {"cst", {{"00", "00 - TRIBUTAÇÃO NORMAL ICMS"}, {"20", "20 - TRIBUTAÇÃO COM BC REDUZIDA DO ICMS"},
               {"40", "40 - ICMS ISENÇÃO"}, {"41", "41 - ICMS NÃO TRIBUTADA"}, {"51", "51 - ICMS DIFERIDO"},
               {"60", "60 - ICMS COBRADO POR SUBSTITUIÇÃO TRIBUTÁRIA"}, {"90", "90 - ICMS OUTROS"}}},
  };
  static const QMap<QString, QString> nada;
  const auto i = t.find(qual);
  return i == t.end() ? nada : *i;
}

// A text of the form's name: upper case, no blanks, hyphens or accents ("Vale-Pedágio" ->
// "VALEPEDAGIO").
QString Nome(const QString &t) {
  QString out;
  // Form D splits an accented letter into the letter and a combining mark, and the mark is dropped
  // for being neither letter nor number. "Peso Base" and "PESO-BASE" both give PESOBASE, so the
  // comparisons in Calcula do not depend on spelling.
  for (QChar c : t.normalized(QString::NormalizationForm_D))
    if (c.isLetterOrNumber() && c.category() != QChar::Mark_NonSpacing) out += c.toUpper();
  return out;
}

// Serves for one printing, because Desenha uses up the observations and the document list. It
// holds references to the writer and the input, so both must outlive it.
class TDacte {
public:
  TDacte(TFormWriter &w, const TFormEntrada &e) : w(w), e(e) { Calcula(); }
  void Desenha();

private:
  void Calcula();
  double Cabecalho(bool primeira);
  double Parte(double x, double y, double largura, double alto, const QString &titulo, const pugi::xml_node &no,
               const QString &enderecoTag);
  double Documentos(double y, double fundo, const QString &titulo) {
    // The column widths are shares of 100: 14 + 30 + 56. The call has to move proximoDocumento
    // past the rows it printed, since Desenha compares it with the list's size to decide on
    // another sheet.
    return ListaEmDuasColunas(w, y, fundo, kLargura, titulo,
                              {{"TIPO DOC", 14, false}, {"CNPJ/CPF EMITENTE", 30, true}, {"SÉRIE/NRO. DOCUMENTO", 56, true}},
                              documentos, proximoDocumento);
  }
  double Componentes(double y);

  TFormWriter &w;
  const TFormEntrada &e;
  TFormDados dados;
  std::vector<QStringList> documentos;  // type, issuer, series/number or key
  size_t proximoDocumento = 0;
  QStringList vales;        // the toll vouchers the CT-e names in its observations
  QString observacoes;
  std::vector<std::pair<int, int>> folhas;
};

// Fills calculados under the names the cell tables ask for with $, so a name changed here must
// change there too. It has to run before any drawing, as the layout depends on how many vouchers
// were found.
void TDacte::Calcula() {
  const pugi::xml_node inf = e.inf;
  dados.no = inf;
  QHash<QString, QString> &c = dados.calculados;
  c["chave"] = e.chave;
  c["numero"] = "Nº " + Formata(Campo(inf, "ide/nCT"), "nro");
  c["serie"] = "SÉRIE " + Formata(Campo(inf, "ide/serie"), "serie");
  if (e.prot)
    c["protocolo"] = Campo(e.prot, "nProt") + " - " + Formata(Campo(e.prot, "dhRecbto"), "dh");
  c["modal"] = Textos("modal").value(Campo(inf, "ide/modal"), Campo(inf, "ide/modal"));
  c["tipoCTe"] = Textos("tpCTe").value(Campo(inf, "ide/tpCTe"));
  c["tipoServico"] = Textos("tpServ").value(Campo(inf, "ide/tpServ"));
  const QString toma = Campo(inf, "ide/toma3/toma|ide/toma4/toma");
  c["tomadorPapel"] = Textos("toma").value(toma);
  c["cfop"] = Campo(inf, "ide/CFOP") + " - " + Campo(inf, "ide/natOp");
  c["inicio"] = Campo(inf, "ide/xMunIni") + " - " + Campo(inf, "ide/UFIni");
  c["termino"] = Campo(inf, "ide/xMunFim") + " - " + Campo(inf, "ide/UFFim");
  // The load's quantities by unit and kind of measure.
  static const QMap<QString, QString> unidades{{"00", "M3"}, {"01", "KG"}, {"02", "TON"},
                                               {"03", "UN"}, {"04", "LT"}, {"05", "MMBTU"}};
  for (pugi::xml_node q = inf.child("infCTeNorm").child("infCarga").child("infQ"); q; q = q.next_sibling("infQ")) {
    const QString unidade = Campo(q, "cUnid"), medida = Nome(Campo(q, "tpMed"));
    const QString valor = Formata(Campo(q, "qCarga"), unidade == "03" ? "i" : "p") + " " + unidades.value(unidade);
    // The unit decides before the name: 00 goes to cubage and 03 to volumes whatever tpMed says.
    // Otherwise the name is searched, so unit 01 with "Peso Base de Cálculo" becomes
    // PESOBASEDECALCULO and lands in pesoBase. A name with neither word counts as gross weight.
    const QString onde = unidade == "00"                                   ? "cubagem"
                         : unidade == "03"                                 ? "volumes"
                         : medida.contains("BASE")                         ? "pesoBase"
                         : medida.contains("AFERIDO")                      ? "pesoAferido"
                                                                           : "pesoBruto";
    // The first quantity of each kind keeps the cell; later ones of that kind are neither added
    // nor printed.
    if (c.value(onde).isEmpty()) c[onde] = valor;
  }
  const pugi::xml_node icms = inf.child("imp").child("ICMS").first_child();
  const QString cst = Campo(icms, "CST");
  // The Simples Nacional group is told by its element name, and its CST is then not consulted. In
  // the other groups an unlisted CST prints as the bare code.
  c["situacaoTributaria"] = QByteArray(icms.name()) == "ICMSSN" ? "SIMPLES NACIONAL" : Textos("cst").value(cst, cst);
  // The road data of a CT-e 4.00 travel in its observations (the layout has no element
  // for them): "CIOT" and the toll vouchers ("VALE-PEDÁGIO").
  QStringList obs{Campo(inf, "compl/xObs")};
  for (pugi::xml_node o = inf.child("compl").child("ObsCont"); o; o = o.next_sibling("ObsCont")) {
    const QString campo = Nome(Campo(o, "@xCampo"));
    // CIOT must match as a whole, and a later one replaces an earlier one. Vouchers match by their
    // beginning, so "Vale-Pedágio 2" is collected too. Both are kept out of the observations,
    // which take the remaining fields as name and text.
    if (campo == "CIOT")
      c["ciot"] = Campo(o, "xTexto");
    else if (campo.startsWith("VALEPEDAGIO"))
      vales << Campo(o, "xTexto");
    else
      obs << Campo(o, "@xCampo") + ": " + Campo(o, "xTexto");
  }
  for (pugi::xml_node o = inf.child("compl").child("ObsFisco"); o; o = o.next_sibling("ObsFisco"))
    obs << Campo(o, "@xCampo") + ": " + Campo(o, "xTexto");
  if (!Campo(inf, "imp/infAdFisco").isEmpty()) obs << "Inf. Fisco: " + Campo(inf, "imp/infAdFisco");
  // Only the first entry, xObs, can be empty, as the others carry a prefix. Removing it keeps the
  // joined text from starting with a blank line.
  obs.removeAll(QString());
  observacoes = obs.join("\n");
  c["entrega"] = Campo(inf, "compl/Entrega/comData/dProg|compl/Entrega/comPeriodo/dIni|infCTeNorm/infDoc/*/dPrev");
  // The originating documents: an NF-e by its key, a paper note by the sender's CNPJ and
  // its series and number, another document by its kind and number.
  const pugi::xml_node doc = inf.child("infCTeNorm").child("infDoc");
  const QString remetente = Formata(Campo(inf, "rem/CNPJ|rem/CPF"), "doc");
  for (pugi::xml_node d = doc.first_child(); d; d = d.next_sibling()) {
    const QByteArray tag = d.name();
    if (tag == "infNFe") {
      // An access key starts with two digits for the state and four for year and month, so the
      // issuer's CNPJ is the 14 characters from position 6. A key that is too short gives a
      // shorter or empty text, not an error.
      const QString k = Campo(d, "chave");
      documentos.push_back({"NF-E", Formata(k.mid(6, 14), "doc"), Formata(k, "chave")});
    } else if (tag == "infNF") {
      documentos.push_back({"NF", remetente, Campo(d, "serie") + "/" + Campo(d, "nDoc")});
    } else if (tag == "infOutros") {
      documentos.push_back({Campo(d, "descOutros|tpDoc"), remetente, Campo(d, "nDoc")});
    }
  }
  for (pugi::xml_node d = inf.child("infCTeNorm").child("docAnt").child("emiDocAnt"); d; d = d.next_sibling("emiDocAnt"))
    for (pugi::xml_node k = d.child("idDocAnt").child("idDocAntEle"); k; k = k.next_sibling("idDocAntEle"))
      documentos.push_back({"CT-E ANT.", Formata(Campo(d, "CNPJ|CPF"), "doc"), Formata(Campo(k, "chCTe"), "chave")});
}

// Starts a sheet and returns the y where its body may begin. The receipt slip is for the first
// sheet, whose header therefore runs from 18.5 to 75, against 0 to 56.5 on the others. The height
// that Marcas returns is added to that.
double TDacte::Cabecalho(bool primeira) {
  w.NovaFolha();
  // The origin lies 5 mm inside the sheet. A width of 200 and a base of 287 then leave 5 mm at the
  // right and at the bottom of an A4 sheet, 210 by 297.
  w.SetFrame({QPointF(kFolha, kFolha), 1});
  double y = 0;
  if (primeira) {
    DrawCells(w, 0, canhoto, dados);
    w.Tracejado(QPointF(0, kCanhoto - 1.2), QPointF(kLargura, kCanhoto - 1.2));
    y = kCanhoto;
  }
  TarjaDoDocumento(w, QRectF(0, y + kCabecalho, kLargura, kBase - y - kCabecalho), e);
  Emitente(w, QRectF(0, y, 64, 34), e, e.inf.child("emit"), "enderEmit", true);
  DrawCells(w, y, cabecalho, dados);
  w.Codigo(QRectF(101, y + 1, 70, 11), bcCode128, e.chave, 0.22);
  w.Codigo(QRectF(173, y + 3, 26, 28), bcQRCode, Campo(e.doc, "infCTeSupl/qrCodCTe"), 0);
  w.Caixa(QRectF(kFl[0], y + kFl[1], kFl[2], kFl[3]));
  w.Texto(QRectF(kFl[0], y + kFl[1] + 0.3, kFl[2], 2.2), "FL", 5, false, reportalign::Left);
  // The number of sheets is not known yet, so what Texto returns is kept with the sheet, for
  // NumeraFolhas to set the final text.
  folhas.push_back({w.Folha(), w.Texto(QRectF(kFl[0], y + kFl[1] + 3.6, kFl[2], 3.5), "1/1", 7, false, reportalign::Center)});
  y += kCabecalho;
  return y + Marcas(w, 0, y + 0.5, kLargura, e);
}

// Draws one party in a box of fixed height and returns the y below it. A party missing from the
// XML still gets its frame and title, without lines. The address tag is a parameter because it
// differs from party to party.
double TDacte::Parte(double x, double y, double largura, double alto, const QString &titulo, const pugi::xml_node &no,
                     const QString &enderecoTag) {
  w.Caixa(QRectF(x, y, largura, alto));
  w.Texto(QRectF(x, y + 0.3, largura, 2.4), titulo, 5.5, true, reportalign::Left);
  const pugi::xml_node end = no.child(enderecoTag.toUtf8().constData());
  const double linha = AlturaLinha(6);
  const QString documento = Campo(no, "CNPJ|CPF");
  // Blank parts of the address are filtered out before joining, so a missing complement gives "RUA
  // A, 10, CENTRO" and not two commas in a row.
  const QStringList linhas{
      Campo(no, "xNome"),
      "ENDEREÇO: " + QStringList{Campo(end, "xLgr"), Campo(end, "nro"), Campo(end, "xCpl"), Campo(end, "xBairro")}
                         .filter(QRegularExpression("\\S"))
                         .join(", "),
      "MUNICÍPIO: " + Campo(end, "xMun") + " - " + Campo(end, "UF") + "   CEP: " + Formata(Campo(end, "CEP"), "cep"),
      QString(documento.size() == 11 ? "CPF: " : "CNPJ: ") + Formata(documento, "doc") + "   IE: " + Campo(no, "IE"),
      "PAÍS: " + Campo(end, "xPais|=BRASIL") + "   FONE: " + Formata(Campo(no, "fone|" + enderecoTag + "/fone"), "fone"),
  };
  double yl = y + 2.8;
  if (no)
    for (const QString &l : linhas) {
      // Stops before a line that would cross the lower edge, so in a low box the order of linhas
      // decides what is left out.
      if (yl + linha > y + alto) break;
      w.Texto(QRectF(x, yl, largura, linha), l, 6, l == linhas.first(), reportalign::Left);
      yl += linha;
    }
  return y + alto;
}

double TDacte::Componentes(double y) {
  Titulo(w, 0, y, kLargura, "COMPONENTES DO VALOR DA PRESTAÇÃO DO SERVIÇO");
  y += 3.4;
  std::vector<std::pair<QString, QString>> itens;
  for (pugi::xml_node c = e.inf.child("vPrest").child("Comp"); c; c = c.next_sibling("Comp"))
    itens.push_back({Campo(c, "xNome"), Formata(Campo(c, "vComp"), "v")});
  const double linha = AlturaLinha(6);
  // The count divided by three and rounded up, with three rows as the least: 10 components give
  // (10 + 2) / 3 = 4 rows, and 2 components still give 3.
  const int linhas = std::max(3, int((itens.size() + 2) / 3));
  const double alto = 3 + linhas * linha + 0.6;
  for (int coluna = 0; coluna < 3; ++coluna) {
    const double x = coluna * 50;
    w.Caixa(QRectF(x, y, 50, alto));
    w.Texto(QRectF(x, y + 0.3, 30, 2.4), "NOME", 5, false, reportalign::Left);
    w.Texto(QRectF(x + 30, y + 0.3, 20, 2.4), "VALOR", 5, false, reportalign::Right);
    for (int l = 0; l < linhas; ++l) {
      // Components run down one column before the next begins: with 4 rows, row 1 of column 1
      // shows index 1 * 4 + 1 = 5.
      const size_t i = size_t(coluna * linhas + l);
      if (i >= itens.size()) break;
      w.Texto(QRectF(x, y + 3 + l * linha, 30, linha), itens[i].first, 6, false, reportalign::Left);
      w.Texto(QRectF(x + 30, y + 3 + l * linha, 20, linha), itens[i].second, 6, false, reportalign::Right, true);
    }
  }
  // These cells are built here because their height depends on the rows: each total takes half the
  // height of the columns beside it.
  const TFormCell totais[] = {
      {150, 0, 50, alto / 2, "VALOR TOTAL DO SERVIÇO", "@vPrest/vTPrest|=0", "v", 8, fcNegrito},
      {150, alto / 2, 50, alto / 2, "VALOR A RECEBER", "@vPrest/vRec|=0", "v", 8, fcNegrito},
  };
  DrawCells(w, y, totais, dados);
  return y + alto + 0.6;
}

void TDacte::Desenha() {
  const pugi::xml_node inf = e.inf;
  double y = Cabecalho(true);
  const QString toma = Campo(inf, "ide/toma3/toma|ide/toma4/toma");
  Parte(0, y, 100, 17, "REMETENTE", inf.child("rem"), "enderReme");
  Parte(100, y, 100, 17, "DESTINATÁRIO", inf.child("dest"), "enderDest");
  Parte(0, y + 17, 100, 17, "EXPEDIDOR", inf.child("exped"), "enderExped");
  Parte(100, y + 17, 100, 17, "RECEBEDOR", inf.child("receb"), "enderReceb");
  y += 34;
  const struct {
    const char *papel, *tag, *endereco;
  } papeis[] = {{"0", "rem", "enderReme"}, {"1", "exped", "enderExped"}, {"2", "receb", "enderReceb"},
                {"3", "dest", "enderDest"}, {"4", "ide/toma4", "enderToma"}};
  // The codes differ, so at most one entry matches. With a missing or unknown role no box is
  // drawn, y stays and the documents gain the room.
  for (const auto &p : papeis)
    if (toma == p.papel) y = Parte(0, y, kLargura, 17, "TOMADOR DO SERVIÇO", inf.first_element_by_path(p.tag), p.endereco);
  y += 0.6;
  DrawCells(w, y, carga, dados);
  y += 15.6;
  y = Componentes(y);
  Titulo(w, 0, y, kLargura, "INFORMAÇÕES RELATIVAS AO IMPOSTO");
  DrawCells(w, y + 3.4, imposto, dados);
  y += 3.4 + 7.5 + 0.6;
  // Observations, road data and the issuer's use sit at the bottom of the first sheet;
  // the documents fill what lies between.
  const double linha = AlturaLinha(6);
  const int linhasVales = int(vales.size());
  const double altoVales = linhasVales ? 2.8 + linhasVales * linha + 0.4 : 0;
  const double altoRodape = 14, altoRodo = 3.4 + 7.5 + altoVales, altoObs = 3.4 + 14;
  // The height of all that follows the list is taken off in advance. Without vouchers the limit is
  // 287 - 14 - 10.9 - 17.4 - 1.8 = 242.9; a list ending there puts the footer at 272.4 to 286.4,
  // within the base. A block added further down must be subtracted here as well.
  const double fundoDocs = kBase - altoRodape - altoRodo - altoObs - 1.8;
  y = Documentos(y, fundoDocs, "DOCUMENTOS ORIGINÁRIOS");
  Titulo(w, 0, y, kLargura, "OBSERVAÇÕES");
  w.Caixa(QRectF(0, y + 3.4, kLargura, 14));
  // Quebrado prints what fits in the box and returns the rest, which the loop at the end carries
  // on to further sheets.
  observacoes = w.Quebrado(QRectF(0, y + 3.8, kLargura, 13.4), observacoes, 6, false, reportalign::Left);
  y += altoObs + 0.6;
  Titulo(w, 0, y, kLargura, "INFORMAÇÕES ESPECÍFICAS DO MODAL RODOVIÁRIO");
  DrawCells(w, y + 3.4, rodoviario, dados);
  y += 3.4 + 7.5;
  if (linhasVales) {
    w.Caixa(QRectF(0, y, kLargura, altoVales));
    w.Texto(QRectF(0, y + 0.3, kLargura, 2.4), "VALE-PEDÁGIO", 5, false, reportalign::Left);
    for (int i = 0; i < linhasVales; ++i)
      w.Texto(QRectF(0, y + 2.8 + i * linha, kLargura, linha), vales[i], 6, false, reportalign::Left);
    y += altoVales;
  }
  DrawCells(w, y + 0.6, rodape, dados);
  // What the first sheet could not hold.
  while (proximoDocumento < documentos.size() || !observacoes.isEmpty()) {
    y = Cabecalho(false);
    if (proximoDocumento < documentos.size()) {
      // While observations are pending, 17.4 + 0.6 = 18 mm at the foot are withheld from the list,
      // which must then end by 269. The text thus gets room on the same sheet even when many
      // documents remain.
      const double fundo = observacoes.isEmpty() ? kBase : kBase - altoObs - 0.6;
      y = Documentos(y, fundo, "DOCUMENTOS ORIGINÁRIOS (CONTINUAÇÃO)");
    }
    if (!observacoes.isEmpty()) {
      Titulo(w, 0, y, kLargura, "OBSERVAÇÕES (CONTINUAÇÃO)");
      w.Caixa(QRectF(0, y + 3.4, kLargura, kBase - y - 3.4));
      observacoes = w.Quebrado(QRectF(0, y + 3.8, kLargura, kBase - y - 4.2), observacoes, 6, false, 0);
    }
  }
  // Must follow the last Cabecalho, since folhas is complete only then.
  NumeraFolhas(w, folhas, "%1/%2");
}

}  // namespace

void DesenhaDacte(TFormWriter &w, const TFormEntrada &e) { TDacte(w, e).Desenha(); }

}  // namespace docform
