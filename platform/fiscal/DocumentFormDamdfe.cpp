// The DAMDFE of a road MDF-e, A4 portrait; the keys of its documents continue on further
// sheets when the first cannot hold them.
#include "DocumentFormKit.h"

namespace docform {

namespace {

// Prints an MDF-e from its XML through a TFormWriter, with the same kind of cell tables and
// millimetre positions as the DACTE. The constructor of TDamdfe runs Calcula, which prepares the
// header's values, the observation and the list of documents. Desenha then stacks the tables for
// vehicles, drivers, toll vouchers, CIOT and route below the header, each returning the y for the
// next. The rest of a long observation comes before the documents, and both may call for new
// sheets, each with the full header. The sheet numbers are settled once all sheets exist.
constexpr double kFolha = 5, kLargura = 200, kBase = 287;

const TFormCell cabecalho[] = {
    {100, 0, 70, 32, "", "", "", 0, 0},
    {101, 4, 68, 24, "", "=DAMDFE - Documento Auxiliar de Manifesto Eletrônico de Documentos Fiscais", "", 9,
     fcNegrito | fcCentro | fcQuebra | fcSemMoldura},
    {170, 0, 30, 32, "", "", "", 0, 0},
    {0, 32, 120, 17, "CHAVE DE ACESSO", "", "", 0, 0},
    {0, 42.6, 120, 3.4, "", "$chave", "chave", 7, fcNegrito | fcCentro | fcSemMoldura},
    {0, 45.8, 120, 3, "", "=Consulta em https://dfe-portal.svrs.rs.gov.br/MDFe", "", 5.5, fcCentro | fcSemMoldura},
    {120, 32, 80, 17, "PROTOCOLO DE AUTORIZAÇÃO", "$protocolo", "*", 7.5, fcCentro},
    {0, 49, 30, 7.5, "MODAL", "$modal", "", 7, fcCentro},
    {30, 49, 16, 7.5, "MODELO", "@ide/mod", "", 7, fcCentro},
    {46, 49, 14, 7.5, "SÉRIE", "@ide/serie", "serie", 7, fcCentro},
    {60, 49, 24, 7.5, "NÚMERO", "@ide/nMDF", "nro", 7, fcCentro},
    {96, 49, 40, 7.5, "DATA E HORA DE EMISSÃO", "@ide/dhEmi", "dh", 7, fcCentro},
    {136, 49, 32, 7.5, "UF CARREG", "@ide/UFIni", "", 7, fcCentro},
    {168, 49, 32, 7.5, "UF DESCARREG", "@ide/UFFim", "", 7, fcCentro},
    {0, 56.5, 40, 7.5, "QTD. CT-e", "@tot/qCTe|=0", "i", 7, 0},
    {40, 56.5, 40, 7.5, "QTD. NF-e", "@tot/qNFe|=0", "i", 7, 0},
    {80, 56.5, 60, 7.5, "$peso", "@tot/qCarga|=0", "p", 7, 0},
    {140, 56.5, 60, 7.5, "VALOR TOTAL DA CARGA", "@tot/vCarga|=0", "v", 7, 0},
};
constexpr double kCabecalho = 64;
constexpr double kFl[] = {84, 49, 12, 7.5};

class TDamdfe {
public:
  TDamdfe(TFormWriter &w, const TFormEntrada &e) : w(w), e(e) { Calcula(); }
  void Desenha();

private:
  void Calcula();
  double Cabecalho();
  // A table of captions and rows within the width at x; returns the y below it.
  double Tabela(double x, double y, double largura, const QString &titulo, const QStringList &legendas,
                const std::vector<double> &partes, const std::vector<QStringList> &linhas);
  double Documentos(double y, const QString &titulo) {
    // The list may run down to the base on any sheet, as nothing is printed below it. The loop in
    // Desenha relies on this call moving proximoDocumento forward.
    return ListaEmDuasColunas(w, y, kBase, kLargura, titulo,
                              {{"TIPO", 10, false}, {"CHAVE DE ACESSO", 62, true}, {"MUNICÍPIO DE DESCARREGAMENTO", 28, false}},
                              documentos, proximoDocumento);
  }

  TFormWriter &w;
  const TFormEntrada &e;
  TFormDados dados;
  std::vector<QStringList> documentos;
  size_t proximoDocumento = 0;
  QString observacao;
  std::vector<std::pair<int, int>> folhas;
};

void TDamdfe::Calcula() {
  const pugi::xml_node inf = e.inf;
  dados.no = inf;
  QHash<QString, QString> &c = dados.calculados;
  c["chave"] = e.chave;
  if (e.prot) c["protocolo"] = Campo(e.prot, "nProt") + " - " + Formata(Campo(e.prot, "dhRecbto"), "dh");
  static const QHash<QString, QString> modais{{"1", "RODOVIÁRIO"}, {"2", "AÉREO"}, {"3", "AQUAVIÁRIO"}, {"4", "FERROVIÁRIO"}};
  c["modal"] = modais.value(Campo(inf, "ide/modal"), Campo(inf, "ide/modal"));
  QStringList obs{Campo(inf, "infAdic/infCpl")};
  if (!Campo(inf, "infAdic/infAdFisco").isEmpty()) obs << "Inf. Fisco: " + Campo(inf, "infAdic/infAdFisco");
  obs.removeAll(QString());
  observacao = obs.join("\n");
  // With the option off documentos stays empty, so the list with its title is left out and cannot
  // cause a further sheet.
  if (e.opcoes->ListarDocumentos)
    for (pugi::xml_node m = inf.child("infDoc").child("infMunDescarga"); m; m = m.next_sibling("infMunDescarga"))
      for (pugi::xml_node d = m.first_child(); d; d = d.next_sibling()) {
        const QByteArray tag = d.name();
        // The children of infMunDescarga include the municipality's own code and name besides the
        // documents. An element that is none of the three kinds gets an empty type and is skipped
        // by the next test.
        const QString tipo = tag == "infCTe" ? "CT-e" : tag == "infNFe" ? "NF-e" : tag == "infMDFeTransp" ? "MDF-e" : "";
        if (!tipo.isEmpty())
          documentos.push_back({tipo, Formata(Campo(d, "chCTe|chNFe|chMDFe"), "chave"), Campo(m, "xMunDescarga")});
      }
}

double TDamdfe::Cabecalho() {
  w.NovaFolha();
  w.SetFrame({QPointF(kFolha, kFolha), 1});
  TarjaDoDocumento(w, QRectF(0, kCabecalho, kLargura, kBase - kCabecalho), e);
  Emitente(w, QRectF(0, 0, 100, 32), e, e.inf.child("emit"), "enderEmit", true);
  // The unit of the load's weight, as cUnid says.
  static const char *const pesos[] = {"PESO TOTAL (Kg)", "PESO TOTAL (Ton)"};
  // The table is constant, so it is copied for the caption "$peso" to be replaced in the copy.
  // Wrapping the caption in QByteArray compares its characters and not the pointers. Unit 02
  // selects tonnes; another or a missing unit selects kilograms.
  TFormCell celulas[std::size(cabecalho)];
  std::copy(std::begin(cabecalho), std::end(cabecalho), celulas);
  for (TFormCell &c : celulas)
    if (QByteArray(c.legenda) == "$peso") c.legenda = pesos[Campo(e.inf, "tot/cUnid") == "02" ? 1 : 0];
  DrawCells(w, 0, celulas, dados);
  w.Codigo(QRectF(1, 34.6, 118, 7.8), bcCode128, e.chave, 0.3);
  w.Codigo(QRectF(171, 2, 28, 28), bcQRCode, Campo(e.doc, "infMDFeSupl/qrCodMDFe"), 0);
  w.Caixa(QRectF(kFl[0], kFl[1], kFl[2], kFl[3]));
  w.Texto(QRectF(kFl[0], kFl[1] + 0.3, kFl[2], 2.2), "FL", 5, false, reportalign::Left);
  folhas.push_back({w.Folha(), w.Texto(QRectF(kFl[0], kFl[1] + 3.6, kFl[2], 3.5), "1/1", 7, false, reportalign::Center)});
  return kCabecalho + Marcas(w, 0, kCabecalho + 0.5, kLargura, e);
}

// partes holds each column's fraction of the width and needs an entry for each caption, as it is
// indexed unchecked. A row may be shorter than the captions, for value() gives an empty text
// there. Without rows the box keeps the height of one line.
double TDamdfe::Tabela(double x, double y, double largura, const QString &titulo, const QStringList &legendas,
                       const std::vector<double> &partes, const std::vector<QStringList> &linhas) {
  const double linha = AlturaLinha(6.5);
  Titulo(w, x, y, largura, titulo);
  y += 3.4;
  const double alto = 2.8 + std::max<size_t>(1, linhas.size()) * linha + 0.4;
  w.Caixa(QRectF(x, y, largura, alto));
  double xc = x;
  for (int c = 0; c < legendas.size(); ++c) {
    w.Texto(QRectF(xc, y + 0.3, largura * partes[size_t(c)], 2.4), legendas[c], 5, false, reportalign::Left);
    xc += largura * partes[size_t(c)];
  }
  for (size_t l = 0; l < linhas.size(); ++l) {
    xc = x;
    for (int c = 0; c < legendas.size(); ++c) {
      w.Texto(QRectF(xc, y + 2.8 + l * linha, largura * partes[size_t(c)], linha), linhas[l].value(c), 6.5, false,
              reportalign::Left, c < legendas.size() && legendas[c] != "NOME");
      xc += largura * partes[size_t(c)];
    }
  }
  return y + alto + 0.6;
}

void TDamdfe::Desenha() {
  const pugi::xml_node inf = e.inf, rodo = inf.child("infModal").child("rodo");
  double y = Cabecalho();
  const QString rntrc = Campo(rodo, "infANTT/RNTRC");
  // The text after |= is the fallback for a missing path, so a vehicle without an owner's RNTRC
  // shows the one from infANTT. With 12345678 there, the path ends in "|=12345678".
  std::vector<QStringList> veiculos{{Campo(rodo, "veicTracao/placa"), Campo(rodo, "veicTracao/prop/RNTRC|=" + rntrc)}};
  for (pugi::xml_node r = rodo.child("veicReboque"); r; r = r.next_sibling("veicReboque"))
    veiculos.push_back({Campo(r, "placa"), Campo(r, "prop/RNTRC|=" + rntrc)});
  std::vector<QStringList> condutores;
  for (pugi::xml_node c = rodo.child("veicTracao").child("condutor"); c; c = c.next_sibling("condutor"))
    condutores.push_back({Formata(Campo(c, "CPF"), "doc"), Campo(c, "xNome")});
  const double yVeiculos = Tabela(0, y, 99, "VEÍCULO", {"PLACA", "RNTRC"}, {0.5, 0.5}, veiculos);
  const double yCondutores = Tabela(101, y, 99, "CONDUTOR", {"CPF", "NOME"}, {0.35, 0.65}, condutores);
  // The two tables start at the same y, 99 wide each with 2 mm between them, and the next block
  // must clear the taller one.
  y = std::max(yVeiculos, yCondutores);
  std::vector<QStringList> vales;
  for (pugi::xml_node d = rodo.child("infANTT").child("valePed").child("disp"); d; d = d.next_sibling("disp"))
    vales.push_back({Formata(Campo(d, "CNPJPg|CPFPg"), "doc"), Formata(Campo(d, "CNPJForn"), "doc"), Campo(d, "nCompra"),
                     Formata(Campo(d, "vValePed"), "v")});
  std::vector<QStringList> ciots;
  for (pugi::xml_node c = rodo.child("infANTT").child("infCIOT"); c; c = c.next_sibling("infCIOT"))
    ciots.push_back({Campo(c, "CIOT"), Formata(Campo(c, "CNPJ|CPF"), "doc")});
  y = Tabela(0, y, kLargura, "VALE PEDÁGIO", {"RESPONSÁVEL CNPJ", "FORNECEDORA CNPJ", "Nº COMPROVANTE", "VALOR"},
             {0.28, 0.28, 0.28, 0.16}, vales);
  // Unlike the voucher table above, which prints an empty row when there is nothing to show, this
  // one is omitted without data.
  if (!ciots.empty()) y = Tabela(0, y, kLargura, "CIOT", {"CIOT", "CNPJ / CPF"}, {0.5, 0.5}, ciots);
  // Joins the state of loading, those crossed and the state of unloading in document order: SP, MG
  // and BA give "SP > MG > BA".
  QStringList percurso{Campo(inf, "ide/UFIni")};
  for (pugi::xml_node p = inf.child("ide").child("infPercurso"); p; p = p.next_sibling("infPercurso"))
    percurso << Campo(p, "UFPer");
  percurso << Campo(inf, "ide/UFFim");
  y = Tabela(0, y, kLargura, "PERCURSO", {"UF"}, {1}, {{percurso.join(" > ")}});
  Titulo(w, 0, y, kLargura, "OBSERVAÇÃO");
  // The box follows the text between 12 and 40 mm: lines that need 20 mm give 21.2, while 60 mm of
  // text is held to 40 and its remainder goes to the loop below.
  const double altoObs = std::min(40.0, std::max(12.0, w.Linhas(observacao, 6.5, false, kLargura).size() *
                                                           AlturaLinha(6.5) + 1.2));
  w.Caixa(QRectF(0, y + 3.4, kLargura, altoObs));
  observacao = w.Quebrado(QRectF(0, y + 3.8, kLargura, altoObs - 0.6), observacao, 6.5, false, 0);
  y += 3.4 + altoObs + 0.6;
  while (proximoDocumento < documentos.size() || !observacao.isEmpty()) {
    // With less than 12 mm left, neither a title nor a useful part of its block would fit, so a
    // new sheet is begun.
    if (kBase - y < 12) y = Cabecalho();
    if (!observacao.isEmpty()) {
      Titulo(w, 0, y, kLargura, "OBSERVAÇÃO (CONTINUAÇÃO)");
      w.Caixa(QRectF(0, y + 3.4, kLargura, kBase - y - 3.4));
      observacao = w.Quebrado(QRectF(0, y + 3.8, kLargura, kBase - y - 4.2), observacao, 6.5, false, 0);
      // The box has taken the rest of the sheet. Setting y to the base makes the next pass open a
      // new one, but the loop's test comes first, so this happens only if something is left.
      y = kBase;
      continue;
    }
    // Cabecalho adds one entry to folhas per sheet, so a size of 1 means the first sheet.
    y = Documentos(y, folhas.size() == 1 ? "RELAÇÃO DOS DOCUMENTOS" : "RELAÇÃO DOS DOCUMENTOS (CONTINUAÇÃO)");
  }
  NumeraFolhas(w, folhas, "%1/%2");
}

}  // namespace

void DesenhaDamdfe(TFormWriter &w, const TFormEntrada &e) { TDamdfe(w, e).Desenha(); }

}  // namespace docform
