/*
 * Builds a report in code and sends it either to a preview window or to a PDF file. The
 * constructor creates the query, the page bands and the controls bound to the query's fields, and
 * leaves the title and user labels blank. Both output routes first run Prepara, which reopens the
 * query and fills those two labels, and they close the query through a small guard object when
 * they finish. The company logo is loaded later, from the report's BeforePrint event.
 */
#include "U_Rel_DivergenciaHomologacao.h"

#include "U_KOVRA.h"
#include "U_Preview.h"
#include "U_Relatorio_Default.h"

TF_Rel_DivergenciaHomologacao *F_Rel_DivergenciaHomologacao = nullptr;

TF_Rel_DivergenciaHomologacao::TF_Rel_DivergenciaHomologacao(TComponent *AOwner) : TFilter(AOwner) {
  SetName("F_Rel_DivergenciaHomologacao");
  // The joins are inner, so a divergence is listed only when its account, title, company,
  // collection species, agency and bank rows all exist. The company code is padded to two digits:
  // code 3 gives "(03)" followed by the company name.
  Q_DivergenciaHomologacaoBoleto = ConsultaNomeada(
      this, "Q_DivergenciaHomologacaoBoleto",
      "SELECT D.SEQUENCIAL_CONTA_CORRENTE, D.SEQUENCIAL_TITULO_RECEBER, D.CAMPO_ALTERADO, D.VALOR_ANTIGO, D.VALOR_NOVO,\n"
      "  '(' || LPAD(T.CODIGO_EMPRESA, 2, '0') || ')' || E.RAZAO_SOCIAL RAZAO_SOCIAL,\n"
      "  T.CODIGO_BANCO || ' - ' || B.NOME BANCO_DESCRICAO, A.NUMERO_AGENCIA || ' - ' || A.NOME AGENCIA_DESCRICAO,\n"
      "  CC.NUMERO_CONTA || '-' || CC.DIGITO || ' - ' || CC.NOME CONTA_DESCRICAO,\n"
      "  D.ID_ESPECIE_COBRANCA || ' - ' || EC.DESCRICAO ESPECIE_COBRANCA_DESCRICAO\n"
      "FROM KOVRA_FIN.DIVERGENCIA_HOMOLOGACAO_BOLETO D\n"
      "  JOIN KOVRA_FIN.CONTA_CORRENTE CC ON CC.SEQUENCIAL_CONTA_CORRENTE = D.SEQUENCIAL_CONTA_CORRENTE\n"
      "  JOIN KOVRA_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = D.SEQUENCIAL_TITULO_RECEBER\n"
      "  JOIN KOVRA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = T.CODIGO_EMPRESA\n"
      "  JOIN KOVRA_FIN.ESPECIE_COBRANCA EC ON EC.ID_ESPECIE_COBRANCA = D.ID_ESPECIE_COBRANCA\n"
      "  JOIN KOVRA_FIN.AGENCIA A ON A.SEQUENCIAL_AGENCIA = CC.SEQUENCIAL_AGENCIA\n"
      "  JOIN KOVRA_FIN.BANCO B ON B.CODIGO_BANCO = A.CODIGO_BANCO\n"
      "ORDER BY D.CAMPO_ALTERADO");

  auto *r = new TQuickRep(this);
  ppR_DivergenciaHomologacao = r;
  r->SetName("ppR_DivergenciaHomologacao");
  r->SetPaperSize(215.9, 279.4);
  r->SetMargins(6.35, 6.35, 6.35, 6.35);
  // With no divergences a report is still produced, so the clerk gets a page with empty fields and
  // not silence.
  r->SetPrintIfEmpty(true);
  r->SetDataSet(Q_DivergenciaHomologacaoBoleto);
  const double largura = r->ContentWidth();
  // Positions and widths come in as unscaled numbers and pass through Px here, so callers must not
  // scale them first. The label is returned because two of them get their caption only in Prepara;
  // with AutoSize off, their blank caption does not shrink the space reserved.
  auto rotulo = [](TReportBand *b, const QString &texto, double x, double y, double w, bool negrito = false) {
    auto *l = new TQRLabel(b);
    l->SetAutoSize(false);
    l->SetCaption(texto);
    l->SetBounds(Px(x), Px(y), Px(w), Px(16));
    l->Font().Size = 9;
    l->Font().Bold = negrito;
    return l;
  };
  auto campo = [](TReportBand *b, const QString &c, double x, double y, double w) {
    auto *d = new TQRDBText(b);
    d->SetAutoSize(false);
    d->SetDataField(c);
    d->SetBounds(Px(x), Px(y), Px(w), Px(16));
    d->Font().Size = 9;
    return d;
  };
  auto *cabecalho = new TQRBand(r, rbPageHeader);
  cabecalho->SetHeight(Px(170));
  ppLogoEmpresa = new TQRImage(cabecalho);
  ppLogoEmpresa->SetName("ppLogoEmpresa");
  ppLogoEmpresa->SetBounds(0, 0, Px(140), Px(46));
  ppLbl_TituRelatorio = rotulo(cabecalho, {}, 160, 10, EmPixels(largura) - 160, true);
  ppLbl_TituRelatorio->Font().Size = 14;
  // The first row starts below the logo, which is 46 high. Five rows in steps of 18 fall at 56,
  // 74, 92, 110 and 128, and the last ends at 144, just above the column headings at 150. A sixth
  // row would run into the headings unless they and the band height of 170 move too.
  int y = 56;
  for (auto [titulo, c] : {std::pair{"Empresa:", "RAZAO_SOCIAL"}, std::pair{"Banco:", "BANCO_DESCRICAO"},
                           std::pair{"Agência:", "AGENCIA_DESCRICAO"}, std::pair{"Conta Corrente:", "CONTA_DESCRICAO"},
                           std::pair{"Espécie Cobrança:", "ESPECIE_COBRANCA_DESCRICAO"}}) {
    rotulo(cabecalho, titulo, 0, y, 120, true);
    campo(cabecalho, c, 125, y, 500);
    y += 18;
  }
  rotulo(cabecalho, "Campo Alterado", 0, 150, 200, true);
  rotulo(cabecalho, "Valor Antigo", 210, 150, 250, true);
  rotulo(cabecalho, "Valor Novo", 470, 150, 250, true);
  auto *detalhe = new TQRBand(r, rbDetail);
  detalhe->SetHeight(Px(18));
  campo(detalhe, "CAMPO_ALTERADO", 0, 1, 200);
  // The x positions 210 and 470 repeat those of the headings above. Old and new values may be
  // long, so they wrap and stretch downwards and do not run into the next column.
  for (auto [c, x] : {std::pair{"VALOR_ANTIGO", 210}, std::pair{"VALOR_NOVO", 470}}) {
    TQRDBText *m = campo(detalhe, c, x, 1, 250);
    m->SetWordWrap(true);
    m->SetStretch(true);
  }
  auto *rodape = new TQRBand(r, rbPageFooter);
  rodape->SetHeight(Px(24));
  rotulo(rodape, "ALBIRON Software", 0, 4, 160);
  rotulo(rodape, "Usuário:", 200, 4, 60);
  ppabl_USUARIO = rotulo(rodape, {}, 262, 4, 120);
  rotulo(rodape, "Emissão:", 400, 4, 60);
  auto *emissao = new TQRSysData(rodape);
  emissao->SetData(qrsDateTime);
  emissao->SetDisplayFormat("dd/mm/yyyy h:nn");
  emissao->SetBounds(Px(462), Px(4), Px(120), Px(16));
  auto *pagina = new TQRSysData(rodape);
  pagina->SetData(qrsPageNumber);
  // Placed 40 units from the right edge and 40 wide, so the page number ends at the content width.
  pagina->SetBounds(Px(EmPixels(largura) - 40), Px(4), Px(40), Px(16));
  r->BeforePrint = [this](TCustomReport *s) { ppR_DivergenciaHomologacaoBeforePrint(s); };
}

void TF_Rel_DivergenciaHomologacao::ppR_DivergenciaHomologacaoBeforePrint(TCustomReport *) { CarregaLogotipoEm(ppLogoEmpresa); }

// Must run before either output: it closes and reopens the query so that the report shows the rows
// as they are now, and it fills the labels the constructor left blank.
void TF_Rel_DivergenciaHomologacao::Prepara() {
  Q_DivergenciaHomologacaoBoleto->Close();
  Q_DivergenciaHomologacaoBoleto->Open();
  ppabl_USUARIO->SetCaption(RetornaUsuario());
  ppLbl_TituRelatorio->SetCaption("Divergências Homologação Boleto");
}

void TF_Rel_DivergenciaHomologacao::Pr_ImprimeDivergenciaHomologacao() {
  Prepara();
  // The destructor closes the query when the method is left, also when the preview throws.
  struct Fecha {
    TQuery *q;
    ~Fecha() { q->Close(); }
  } fecha{Q_DivergenciaHomologacaoBoleto};
  VisualizaRelatorio(ppR_DivergenciaHomologacao);
}

void TF_Rel_DivergenciaHomologacao::ExportaPDF(const QString &Caminho) {
  Prepara();
  struct Fecha {
    TQuery *q;
    ~Fecha() { q->Close(); }
  } fecha{Q_DivergenciaHomologacaoBoleto};
  ppR_DivergenciaHomologacao->ExportToPdf(Caminho);
}
