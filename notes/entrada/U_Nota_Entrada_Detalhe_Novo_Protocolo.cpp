// "Protocolo": the payment protocol of the incoming invoice, one sheet part per payable title
// the note pays (its own titles and those it pays through due dates, advances left out),
// with the supplier, the note, the payee's bank and the signature boxes.
#include "U_ControleTipoDocumento.h"
#include "U_KOVRA.h"
#include "U_Nota_Entrada_Detalhe_Novo.h"
#include "U_Nota_Entrada_Novo.h"
#include "U_Preview.h"

#include <Dialogs.h>

namespace {

// Two decimals with thousands separators, and negative amounts in parentheses: 1234.5 prints as
// 1,234.50 and -1234.5 as (1,234.50), with the separators of the locale.
const char *const Dinheiro = "#,0.00;(#,0.00)";

}  // namespace

// Builds the report once, in code: the query, the page, and one detail band that prints for each
// title. The parts whose visibility or format depends on the data are kept in members, and the two
// BeforePrint handlers adjust them while printing.
void TF_Nota_Entrada_Detalhe_Novo::CriaProtocolo() {
  // The bank columns belong to the title's payee, or to the supplier when the title names none. A
  // bank code that is null or 0 gives a null BANCO_FAV, which later hides the bank box. NVL on
  // ORIGEM keeps titles without an origin, as comparing a null with 'A' would drop them.
  Q_Protocolo->SQL()->SetText(
      "SELECT T.SEQUENCIAL_TITULO_PAGAR CHAVE, ES.CODIGO_ESPECIE, T.NUMERO_TITULO TITULO, T.DATA_VENCIMENTO, T.DATA_EMISSAO,\n"
      "  T.CODIGO_EMPRESA, T.CODIGO_EMPRESA_LOCAL, T.CODIGO_BANCO, T.NUMERO_TITULO_BANCO,\n"
      "  KOVRA.FORMATA_CNPJ(F.CGC) CNPJ_FORNECEDOR, F.CODIGO_FORNECEDOR || ' - ' || F.RAZAO_SOCIAL RAZAO_SOCIAL_FORNECEDOR,\n"
      "  NVL(F.NOME_FANTASIA, EF.FANTASIA) FANTASIA_FORNECEDOR, EF.ENDERECO || ', ' || EF.NUMERO ENDERECO_FORNECEDOR1,\n"
      "  'CEP ' || EF.CEP || ' - ' || EF.BAIRRO || ' - ' || EF.CIDADE || ' - ' || EF.UF ENDERECO_FORNECEDOR2,\n"
      "  N.ESPECIE, N.NOTA_ENTRADA, N.DATA_ENTRADA DATA_ENTRADA_NOTA, C.CATEGORIA || ' - ' || C.DESCRICAO CATEGORIA_NOTA,\n"
      "  T.VALOR_TITULO, N.VALOR_TOTAL VALOR_NOTA, T.OBSERVACAO,\n"
      "  CAST(NULL AS VARCHAR(60)) NOME_VENDEDOR_FAV,\n"
      "  CASE WHEN NVL(FAV.CODIGO_BANCO, 0) = 0 THEN NULL ELSE FAV.CODIGO_BANCO || ' - ' || B.NOME END BANCO_FAV,\n"
      "  FAV.CODIGO_AGENCIA CODIGO_AGENCIA_FAV, FAV.DIGITO_AGENCIA DIGITO_AGENCIA_FAV,\n"
      "  FAV.CONTA_CORRENTE CONTA_CORRENTE_FORNECEDOR_FAV, FAV.DIGITO_CONTA DIGITO_CONTA_CORRENTE_FAV\n"
      "FROM KOVRA_FIN.V_TITULO_PAGAR T\n"
      "  JOIN KOVRA_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = T.SEQUENCIAL_NOTA_VINCULO\n"
      "  LEFT JOIN KOVRA_MAT.CATEGORIA_NOTA_ENTRADA C ON C.CATEGORIA = N.SEQUENCIAL_CATEGORIA_ENTRADA\n"
      "  LEFT JOIN KOVRA_FIN.ESPECIE_TITULO ES ON ES.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO\n"
      "  LEFT JOIN KOVRA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR\n"
      "  LEFT JOIN KOVRA_VEN.ENTIDADE EF ON EF.ID_ENTIDADE = F.ID_ENTIDADE\n"
      "  LEFT JOIN KOVRA_MAT.FORNECEDOR FAV ON FAV.CODIGO_FORNECEDOR = NVL(T.CODIGO_FAVORECIDO, T.CODIGO_FORNECEDOR)\n"
      "  LEFT JOIN KOVRA_FIN.BANCO B ON B.CODIGO_BANCO = FAV.CODIGO_BANCO\n"
      "WHERE T.SEQUENCIAL_NOTA_VINCULO = :SEQUENCIAL_NOTA_ENTRADA AND NVL(T.ORIGEM, 'M') <> 'A'\n"
      "ORDER BY T.DATA_VENCIMENTO, T.SEQUENCIAL_TITULO_PAGAR");
  ppProtocolo = new TppReport(this);
  ppProtocolo->SetName("ppProtocolo");
  ppProtocolo->SetReportTitle("Protocolo de Pagamento");
  // Measures are in millimetres: a page 210 wide with margins of 8 on each side leaves the 194
  // that the full-width parts below use.
  ppProtocolo->SetPaperSize(210, 297);
  ppProtocolo->SetOrientation(poPortrait);
  ppProtocolo->SetMargins(8, 8, 8, 8);
  TppDBPipeline *dados = PipelineRelatorio(this, Q_Protocolo, "ppDBProtocolo");
  ppProtocolo->SetDataPipeline(dados);
  ppProtocolo->BeforePrint = [this](TCustomReport *) { ppProtocoloBeforePrint(); };

  auto *d = new TppDetailBand(ppProtocolo);
  // The height makes two protocols fit on a sheet: 297 less the two margins leaves 281, and two
  // bands take 276. A taller band, beyond 140, would put one on each page and upset the separating
  // line.
  d->SetHeight(138);
  const auto rotulo = [d](const QString &texto, double x, double y, double w) {
    return RotuloRelatorio(d, texto, x, y, w, 8, true);
  };
  const auto campo = [d, dados](const QString &nome, double x, double y, double w, const QString &formato = {},
                                int alinhamento = reportalign::Left) {
    return CampoRelatorio(d, dados, nome, x, y, w, formato, alinhamento);
  };
  TppLabel *cabecalho = RotuloRelatorio(d, "Protocolo de Pagamento", 0, 2, 194, 12, true, reportalign::Center);
  cabecalho->SetHeight(6);
  // the title
  rotulo("Vencimento:", 0, 12, 24);
  campo("DATA_VENCIMENTO", 25, 12, 30)->SetDisplayFormat("dd/mm/yyyy");
  rotulo("Emissão:", 60, 12, 18);
  campo("DATA_EMISSAO", 79, 12, 30)->SetDisplayFormat("dd/mm/yyyy");
  rotulo("Chave:", 114, 12, 14);
  campo("CHAVE", 129, 12, 25);
  campo("CODIGO_ESPECIE", 156, 12, 12);
  // Kept in a member because its display format is chosen only at print time, in
  // ppProtocoloBeforePrint.
  ppTitulo = campo("TITULO", 168, 12, 26);
  rotulo("Empresa:", 0, 18, 24);
  campo("CODIGO_EMPRESA", 25, 18, 20);
  rotulo("Empresa Local", 60, 18, 24);
  campo("CODIGO_EMPRESA_LOCAL", 85, 18, 20);
  rotulo("Banco:", 114, 18, 14);
  campo("CODIGO_BANCO", 129, 18, 20);
  rotulo("Número Boleto:", 0, 24, 24);
  campo("NUMERO_TITULO_BANCO", 25, 24, 80);
  campo("VALOR_TITULO", 150, 24, 44, Dinheiro, reportalign::Right)->Font().Bold = true;
  // the supplier
  rotulo("CNPJ:", 0, 32, 24);
  campo("CNPJ_FORNECEDOR", 25, 32, 50);
  rotulo("Fornecedor:", 0, 38, 24);
  campo("RAZAO_SOCIAL_FORNECEDOR", 25, 38, 169);
  campo("FANTASIA_FORNECEDOR", 25, 43, 169);
  campo("ENDERECO_FORNECEDOR1", 25, 48, 169);
  campo("ENDERECO_FORNECEDOR2", 25, 53, 169);
  // Label and field are both kept, so that they can be hidden together when a title has no seller
  // name.
  ppRotuloVendedor = rotulo("Vendedor:", 0, 58, 24);
  ppVendedor = campo("NOME_VENDEDOR_FAV", 25, 58, 169);
  // the note
  rotulo("Nota Entrada:", 0, 66, 24);
  campo("ESPECIE", 25, 66, 12);
  ppNotaEntrada = campo("NOTA_ENTRADA", 38, 66, 40);
  rotulo("Data Entrada:", 84, 66, 24);
  campo("DATA_ENTRADA_NOTA", 109, 66, 30)->SetDisplayFormat("dd/mm/yyyy");
  rotulo("Categoria:", 0, 72, 24);
  campo("CATEGORIA_NOTA", 25, 72, 120);
  rotulo("Valor Nota:", 146, 72, 20);
  campo("VALOR_NOTA", 166, 72, 28, Dinheiro, reportalign::Right);
  // the payee's bank
  ppRegiaoBanco = new TppShape(d);
  ppRegiaoBanco->SetBounds(0, 79, 194, 12);
  // Labels and fields of the bank box are collected in two lists so that the band's handler can
  // switch the whole box at once. A part added to the box has to join one of them, or it would
  // still print when the box is hidden.
  ppRotulosBanco = {rotulo("Banco:", 2, 81, 14), rotulo("Agência:", 90, 81, 16), rotulo("Conta:", 130, 81, 14),
                    rotulo("Dígito:", 170, 81, 14)};
  ppCamposBanco = {campo("BANCO_FAV", 2, 86, 86), campo("CODIGO_AGENCIA_FAV", 90, 86, 28),
                   campo("DIGITO_AGENCIA_FAV", 119, 86, 8), campo("CONTA_CORRENTE_FORNECEDOR_FAV", 130, 86, 38),
                   campo("DIGITO_CONTA_CORRENTE_FAV", 170, 86, 14)};
  rotulo("Observações", 0, 94, 40);
  (new TppShape(d))->SetBounds(0, 99, 194, 14);
  campo("OBSERVACAO", 2, 100, 190);
  // the signatures
  int x = 0;
  // The boxes start at 0, 66 and 132, each 62 wide, so the last one ends at 194, the edge of the
  // printable width.
  for (const char *assinatura : {"Autorização", "Conferência", "Recepção"}) {
    (new TppShape(d))->SetBounds(x, 116, 62, 14);
    RotuloRelatorio(d, assinatura, x, 126, 62, 8, true, reportalign::Center);
    x += 66;
  }
  ppLinhaSeparadora = new TppLine(d);
  ppLinhaSeparadora->SetBounds(0, 135, 194, 0.3);
  d->BeforePrint = [this](TReportBand *, bool &) { ppDetailBand1BeforePrint(); };
  btnProtocolo->OnClick = [this](TComponent *s) { btnProtocoloClick(s); };
}

void TF_Nota_Entrada_Detalhe_Novo::ppProtocoloBeforePrint() {
  // Counting starts again with each print. Without this, a run of three titles would leave 3, and
  // the next run would begin at 4, with the line on the wrong protocols.
  bandasProtocolo = 0;
  if (!F_Nota_Entrada_Novo || !F_Nota_Entrada_Novo->Q_ConfigKovra->Active() || F_Nota_Entrada_Novo->Q_ConfigKovra->IsEmpty())
    return;
  // The country in the configuration chooses the masks of the title and note numbers. When the
  // configuration is not open or has no row, the return above leaves the formats as they are.
  if (F_Nota_Entrada_Novo->Q_ConfigKovra->FieldByName("CODIGO_PAIS_EMPRESA")->AsInteger() != 5860) {
    ppTitulo->SetDisplayFormat("#;0;");
  } else {
    ppNotaEntrada->SetDisplayFormat("000-###-#######;0;_");
    ppTitulo->SetDisplayFormat("000-###-#######-#;0;");
  }
}

void TF_Nota_Entrada_Detalhe_Novo::ppDetailBand1BeforePrint() {
  // two protocols share a sheet: the line only parts the first from the second
  ++bandasProtocolo;
  // Odd protocols show the line and even ones do not: with three titles it appears under the first
  // and the third. The counter goes up before this test, so the first band counts as 1.
  ppLinhaSeparadora->SetVisible(bandasProtocolo % 2 != 0);
  const bool vendedor = !Q_Protocolo->FieldByName("NOME_VENDEDOR_FAV")->AsString().isEmpty();
  ppRotuloVendedor->SetVisible(vendedor);
  ppVendedor->SetVisible(vendedor);
  // The bank's name decides for the whole box, so a payee without a bank gets no branch or account
  // either. A null reads as empty text here.
  const bool banco = !Q_Protocolo->FieldByName("BANCO_FAV")->AsString().isEmpty();
  ppRegiaoBanco->SetVisible(banco);
  for (TppLabel *r : ppRotulosBanco) r->SetVisible(banco);
  for (TppDBText *c : ppCamposBanco) c->SetVisible(banco);
}

void TF_Nota_Entrada_Detalhe_Novo::btnProtocoloClick(TComponent *) {
  AbreDaNota(Q_Protocolo);
  // Going to the last row makes the query fetch its whole result, and First puts the cursor back
  // where printing has to start.
  Q_Protocolo->Last();
  Q_Protocolo->First();
  // Closes the query on each way out, including the early return for an empty result and an
  // exception in the preview. The preview form is declared after it and so is destroyed first,
  // while the data is still open.
  struct Fecha {
    TQuery *q;
    ~Fecha() { q->Close(); }
  } fecha{Q_Protocolo};
  if (Q_Protocolo->IsEmpty()) {
    MessageDlg("Não existe Protocolo a ser impresso!", mtWarning, {mbOK});
    return;
  }
  ppProtocolo->SetDeviceType("Screen");
  auto preview = CreateScopedForm<TF_Preview>(this);
  preview->Execute(ppProtocolo);
}
