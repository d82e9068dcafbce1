// The document without fiscal validity: what a note of a category that makes no fiscal
// document carries on paper in place of its DANFE.
#include "U_Documento_Sem_Validade.h"

#include <DB.h>
#include <Graphics.h>
#include <ReportComponents.h>

#include "U_Datamodule_Library.h"
#include "U_KOVRA.h"
#include "U_Ordem_Carregamento.h"
#include "U_Utils.h"

namespace {

// The notes of key list 0 whose order's category makes the document.
#define NOTAS_DO_DOCUMENTO                                                                   \
  "SELECT N.SEQUENCIAL_NOTA_SAIDA FROM KOVRA_MAT.NOTA_SAIDA N\n"                              \
  "  JOIN KOVRA_VEN.PEDIDO PED ON PED.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO\n"              \
  "  JOIN KOVRA_VEN.CATEGORIA_PEDIDO CAT ON CAT.SEQUENCIAL_CATEGORIA_PEDIDO = PED.SEQUENCIAL_CATEGORIA_PEDIDO\n" \
  " WHERE N.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM KOVRA.CLAUSULA_IN WHERE CHAVE = 0)\n" \
  "   AND NVL(CAT.GERA_DOC_SEM_VALIDADE_FISCAL,0) = 1"

// One row for each note, which the report prints as one document. Customer, carrier and load are
// outer joins, so a note without them still prints with those boxes blank, whereas the company
// must exist. FM00000000 pads the number, 1234 becoming 00001234. TIPO_FRETE 'C' becomes 1 and 'F'
// becomes 2, matching the legend in the footer, and another value prints blank. The plate on the
// note wins over the load's. NUMERACAO_VOLUMES is a typed null, so its box stays empty.
const char *const SQL_Doc =
    "SELECT N.SEQUENCIAL_NOTA_SAIDA, TO_CHAR(N.NOTA_SAIDA,'FM00000000') NUMERO, N.SERIE, N.DATA_EMISSAO,\n"
    "  N.DATA_SAIDA, TO_CHAR(N.DATA_SAIDA,'HH24:MI') HORA_SAIDA,\n"
    "  EMP.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA,\n"
    "  TRIM(EMP.ENDERECO || ', ' || EMP.NUMERO || ' ' || EMP.COMPLEMENTO) || ' - ' || EMP.BAIRRO ENDERECO_EMPRESA_1,\n"
    "  EMP.CEP || ' - ' || EMP.CIDADE || ' - ' || EMP.UF ENDERECO_EMPRESA_2,\n"
    "  TRIM(DECODE(EMP.TELEFONE, NULL, NULL, 'Fone: ' || EMP.TELEFONE) || DECODE(EMP.FAX, NULL, NULL, '  Fax: ' || EMP.FAX))\n"
    "    FONE_EMPRESA,\n"
    "  C.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE, C.CGC CNPJ_CLIENTE, TRIM(C.ENDERECO || ' ' || C.NUMERO) ENDERECO_CLIENTE,\n"
    "  C.BAIRRO BAIRRO_CLIENTE, C.CEP CEP_CLIENTE, C.CIDADE CIDADE_CLIENTE, C.TELEFONE FONE_CLIENTE, C.UF UF_CLIENTE,\n"
    "  C.INSCRICAO_ESTADUAL INSCRICAO_CLIENTE,\n"
    "  T.RAZAO_SOCIAL RAZAO_SOCIAL_TRANSPORTADORA, T.CGC CNPJ_TRANSPORTADORA, T.ENDERECO ENDERECO_TRANSPORTADORA,\n"
    "  T.CIDADE CIDADE_TRANSPORTADORA, T.UF UF_TRANSPORTADORA, T.INSCRICAO_ESTADUAL INSCRICAO_TRANSPORTADORA,\n"
    "  DECODE(N.TIPO_FRETE,'C',1,'F',2) FRETE_POR_CONTA,\n"
    "  NVL(N.PLACA_VEICULO, R.PLACA_VEICULO) PLACA_VEICULO, N.UF_PLACA,\n"
    "  N.QUANTIDADE_VOLUMES, N.ESPECIE_VOLUMES, N.MARCA, CAST(NULL AS VARCHAR2(20)) NUMERACAO_VOLUMES,\n"
    "  N.PESO_BRUTO, N.PESO_LIQUIDO,\n"
    "  N.TOTAL_PRODUTOS, N.VALOR_TOTAL\n"
    "FROM KOVRA_MAT.NOTA_SAIDA N\n"
    "  JOIN KOVRA_FIS.EMPRESA EMP ON EMP.CODIGO_EMPRESA = N.CODIGO_EMPRESA\n"
    "  LEFT JOIN KOVRA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = N.CODIGO_CLIENTE\n"
    "  LEFT JOIN KOVRA_VEN.TRANSPORTADORA T ON T.SEQUENCIAL_TRANSPORTADORA = N.SEQUENCIAL_TRANSPORTADORA\n"
    "  LEFT JOIN KOVRA_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = N.SEQUENCIAL_ROMANEIO\n"
    "WHERE N.SEQUENCIAL_NOTA_SAIDA IN (" NOTAS_DO_DOCUMENTO ")\n"
    "ORDER BY N.NOTA_SAIDA, N.SEQUENCIAL_NOTA_SAIDA";

// The weight of a unit sold by area or volume is its quantity.
#define PESO_ITEM "CASE WHEN LOWER(P.CODIGO_UNIDADE_MEDIDA) IN ('m2','lt') THEN I.QUANTIDADE ELSE I.PESO END"

// The line total is weight times unit price, not quantity times price: 10 pieces weighing 25.5 at
// 4.20 make 107.10. For 'm2' and 'lt', in upper or lower case, the quantity stands in for the
// weight, so 12.5 m2 at 8.00 make 100.00 whatever I.PESO holds. The weight column prints the same
// value, so the total can be checked from the paper.
const char *const SQL_Item =
    "SELECT P.CODIGO_PRODUTO, P.DESCRICAO, I.QUANTIDADE, P.CODIGO_UNIDADE_MEDIDA, " PESO_ITEM " PESO,\n"
    "  I.VALOR_UNITARIO, I.CODIGO_SITUACAO_TRIBUTARIA, I.ALIQUOTA_ICMS_NFE,\n"
    "  ROUND(" PESO_ITEM " * I.VALOR_UNITARIO, 2) VALOR_TOTAL_ITEM\n"
    "FROM KOVRA_VEN.ITEM_SAIDA_PRODUTO I\n"
    "  JOIN KOVRA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
    "WHERE I.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA\n"
    "ORDER BY I.ID_ITEM_SAIDA_PRODUTO";

// The note's titles (those of its order not tied to another note), in the index's value of
// the note's emission day.
const char *const SQL_Tit =
    "SELECT TR.NUMERO_TITULO,\n"
    "  DECODE(EC.IMPRESSAO_VENCIMENTO_FAT,'O',NVL(TR.DATA_VENCIMENTO_ORIGINAL,TR.DATA_VENCIMENTO),TR.DATA_VENCIMENTO)\n"
    "    DATA_VENCIMENTO,\n"
    "  TR.VALOR * NVL((SELECT CI.VALOR FROM KOVRA_FIN.COTACAO_INDICE CI WHERE CI.CODIGO_INDICE = TR.CODIGO_INDICE\n"
    "    AND CI.DATA = TRUNC(N.DATA_EMISSAO)), 1) VALOR\n"
    "FROM KOVRA_MAT.NOTA_SAIDA N\n"
    "  JOIN KOVRA_FIN.TITULO_RECEBER TR ON TR.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO\n"
    "   AND NVL(TR.SEQUENCIAL_NOTA_SAIDA, N.SEQUENCIAL_NOTA_SAIDA) = N.SEQUENCIAL_NOTA_SAIDA\n"
    "  LEFT JOIN KOVRA_FIN.ESPECIE_COBRANCA EC ON EC.ID_ESPECIE_COBRANCA = TR.ID_ESPECIE_COBRANCA\n"
    "WHERE N.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA\n"
    "  AND NOT EXISTS (SELECT 1 FROM KOVRA_FIN.RELACIONAMENTO_TITULO_RECEBER RT\n"
    "    WHERE RT.SEQUENCIAL_TITULO_RECEBER = TR.SEQUENCIAL_TITULO_RECEBER\n"
    "      AND RT.SEQUENCIAL_NOTA_SAIDA <> N.SEQUENCIAL_NOTA_SAIDA)\n"
    "ORDER BY TR.NUMERO_TITULO";

// The data source and the pipeline belong to Owner and are freed with it; the caller just borrows
// the pointer.
TppDBPipeline *Pipeline(TComponent *Owner, TQuery *q, const QString &nome) {
  auto *ds = new TDataSource(Owner);
  ds->SetDataSet(q);
  auto *p = new TppDBPipeline(Owner);
  p->SetName(nome);
  p->SetDataSource(ds);
  return p;
}

// Automatic size is off so that the label keeps the given width, without which aligning it to the
// right, as the column headings do, would have no fixed edge. The label is returned for such
// changes.
TppLabel *Rotulo(TReportBand *b, const QString &texto, double left, double top, double largura, bool negrito = false,
                 int tamanho = 7) {
  auto *l = new TppLabel(b);
  l->SetCaption(texto);
  l->SetBounds(left, top, largura, 4);
  l->SetAutoSize(false);
  l->Font().Size = tamanho;
  l->Font().Bold = negrito;
  return l;
}

// Like Rotulo, keeps a fixed width, so right-aligned figures line up from row to row and long text
// does not widen into the next column. An empty format leaves the component's own display of the
// value.
TppDBText *Campo(TReportBand *b, TppDBPipeline *dados, const QString &nome, double left, double top, double largura,
                 const QString &formato = {}, int alinhamento = reportalign::Left) {
  auto *t = new TppDBText(b);
  t->SetDataPipeline(dados);
  t->SetDataField(nome);
  t->SetBounds(left, top, largura, 4.5);
  t->SetAutoSize(false);
  t->Font().Size = 8;
  t->SetAlignment(alinhamento);
  if (!formato.isEmpty()) t->SetDisplayFormat(formato);
  return t;
}

// A framed box with its caption above its field.
struct TCaixa {
  // rotulo is printed as it stands, while campo must name a column of the pipeline given to
  // Caixas. Positions count from the band's corner. The last two members have defaults, so plain
  // text boxes give five values.
  const char *rotulo, *campo;
  double left, top, largura;
  const char *formato = "";
  int alinhamento = reportalign::Left;
};

// Each frame is 9 high, which is why rows of boxes start 9 apart (25, 34, 43) and share their
// border. The caption sits at the top and the field from 4 to 8.5, inside the frame; both are
// inset by 0.8 on each side, hence the width less 1.6.
void Caixas(TReportBand *b, TppDBPipeline *dados, std::initializer_list<TCaixa> caixas) {
  for (const TCaixa &c : caixas) {
    auto *moldura = new TppShape(b);
    moldura->SetBounds(c.left, c.top, c.largura, 9);
    Rotulo(b, QString::fromUtf8(c.rotulo), c.left + 0.8, c.top + 0.3, c.largura - 1.6, false, 6);
    Campo(b, dados, c.campo, c.left + 0.8, c.top + 4, c.largura - 1.6, QString::fromUtf8(c.formato), c.alinhamento);
  }
}

// Follows the current row of notas, so it has to run each time that row changes. Closing first
// makes the query run again with the new key instead of keeping the previous note's rows.
void Reabre(TQuery *q, TQuery *notas) {
  q->Close();
  q->ParamByName("SEQUENCIAL_NOTA_SAIDA")->SetAsFloat(notas->FieldByName("SEQUENCIAL_NOTA_SAIDA")->AsFloat());
  q->Open();
}

// The notes shown leave the printing queue; committed at once, the preview being modal.
void MarcaImpressas() {
  TDatabase *db = DataModule_Library->Database1;
  TQuery q(nullptr);
  q.SetDatabaseName("Data_Base");
  // Picks the notes with the same subquery as SQL_Doc, so the ones marked match the ones printed
  // as long as key list 0 and the categories have not changed in between.
  q.SQL()->SetText("UPDATE KOVRA_MAT.NOTA_SAIDA SET SITUACAO = 'I' WHERE SEQUENCIAL_NOTA_SAIDA IN (" NOTAS_DO_DOCUMENTO
                   ")");
  db->StartTransaction();
  try {
    q.ExecSQL();
    db->Commit();
  } catch (...) {
    // InTransaction is asked because a failed Commit may already have ended the transaction. The
    // error is thrown on, so the caller learns that the notes were not marked.
    if (db->InTransaction()) db->Rollback();
    throw;
  }
}

}  // namespace

// Builds the whole report in code and returns pointers to the parts; Owner keeps the queries,
// pipelines and report alive, so the result must not be used after Owner is gone. The event
// handlers copy d at the moment they are created, which means each member they use has to be set
// before that point.
TDocumentoSemValidade CriaDocumentoSemValidade(TComponent *Owner) {
  TDocumentoSemValidade d;
  d.Q_Doc = ConsultaNomeada(Owner, "Q_Doc", SQL_Doc);
  d.Q_Item = ConsultaNomeada(Owner, "Q_Item", SQL_Item);
  d.Q_Tit = ConsultaNomeada(Owner, "Q_Tit", SQL_Tit);
  TppDBPipeline *doc = Pipeline(Owner, d.Q_Doc, "BD_Doc"), *itens = Pipeline(Owner, d.Q_Item, "BD_Item"),
                *titulos = Pipeline(Owner, d.Q_Tit, "BD_Tit");
  auto *r = d.ppReport_Doc = new TppReport(Owner);
  r->SetName("ppReport_Doc");
  r->SetReportTitle("Documento sem Validade Fiscal");
  r->SetDataPipeline(doc);
  r->SetDeviceType("Screen");
  // Each note is a group on a new page: the header holds the company, customer and titles, the
  // detail the products, the footer the total and the carrier.
  auto *grupo = new TppGroup(r);
  grupo->SetBreakName("SEQUENCIAL_NOTA_SAIDA");
  grupo->SetNewPage(true);
  TReportBand *topo = grupo->HeaderBand();
  topo->SetHeight(58.5);
  auto *imagem = new TppImage(topo);
  imagem->SetName("ppImage_Doc");
  imagem->SetBounds(0, 0, 30, 18);
  imagem->SetKeepAspectRatio(true);
  // Stored before the report's BeforePrint handler copies d, as that handler loads the logo into
  // it.
  d.ppImage_Doc = imagem;
  Campo(topo, doc, "RAZAO_SOCIAL_EMPRESA", 32, 1, 120)->Font().Bold = true;
  Campo(topo, doc, "ENDERECO_EMPRESA_1", 32, 6, 120);
  Campo(topo, doc, "ENDERECO_EMPRESA_2", 32, 10.5, 120);
  Campo(topo, doc, "FONE_EMPRESA", 32, 15, 120);
  Caixas(topo, doc, {{"No.", "NUMERO", 155, 0, 35}, {"Série", "SERIE", 155, 9, 35}});
  Rotulo(topo, "Destinatário", 0, 21, 60, true, 8);
  // The boxes of each row add up to the full width of 190, as in 115 + 45 + 30, so widening one
  // means narrowing another.
  Caixas(topo, doc,
         {{"Nome / Razão Social", "RAZAO_SOCIAL_CLIENTE", 0, 25, 115},
          {"C N P J / C P F", "CNPJ_CLIENTE", 115, 25, 45},
          {"Data da emissão", "DATA_EMISSAO", 160, 25, 30, "dd/mm/yyyy"},
          {"Endereço", "ENDERECO_CLIENTE", 0, 34, 100},
          {"Bairro / Distrito", "BAIRRO_CLIENTE", 100, 34, 40},
          {"CEP", "CEP_CLIENTE", 140, 34, 20},
          {"Data saída", "DATA_SAIDA", 160, 34, 30, "dd/mm/yyyy"},
          {"Município", "CIDADE_CLIENTE", 0, 43, 70},
          {"Fone / Fax", "FONE_CLIENTE", 70, 43, 35},
          {"U. F.", "UF_CLIENTE", 105, 43, 12},
          {"Inscrição Estadual", "INSCRICAO_CLIENTE", 117, 43, 43},
          {"Hora da saída", "HORA_SAIDA", 160, 43, 30}});
  Rotulo(topo, "Fatura", 0, 54, 60, true, 8);
  auto *faturas = new TppSubReport(topo);
  // Starts at 58.5, the height of the header, so the titles print under the fixed boxes and not
  // over them.
  faturas->SetBounds(0, 58.5, 190, 4);
  faturas->SetDataPipeline(titulos);
  faturas->TitleBand()->SetHeight(4.5);
  Rotulo(faturas->TitleBand(), "Número", 0, 0, 40, true);
  Rotulo(faturas->TitleBand(), "Vencimento", 45, 0, 30, true);
  // Same left edge, width and alignment as the VALOR field below, which keeps the heading over the
  // amounts.
  Rotulo(faturas->TitleBand(), "Valor", 80, 0, 30, true)->SetAlignment(reportalign::Right);
  faturas->DetailBand()->SetHeight(4.5);
  Campo(faturas->DetailBand(), titulos, "NUMERO_TITULO", 0, 0, 40);
  Campo(faturas->DetailBand(), titulos, "DATA_VENCIMENTO", 45, 0, 30, "dd/mm/yyyy");
  Campo(faturas->DetailBand(), titulos, "VALOR", 80, 0, 30, "#,##0.00", reportalign::Right);
  // The header is the first band of each note, so titles and items are reopened here for the note
  // about to print, before the two subreports read them.
  topo->BeforePrint = [d](TReportBand *, bool &) {
    Reabre(d.Q_Tit, d.Q_Doc);
    Reabre(d.Q_Item, d.Q_Doc);
  };

  // The products, headed, with the products' total after them.
  auto *detalhe = new TppDetailBand(r);
  // Q_Doc has one row for a note, so this band prints once for it; the product lines come from the
  // subreport that starts at its lower edge, 5.5.
  detalhe->SetHeight(5.5);
  Rotulo(detalhe, "Dados do Produto", 0, 1, 60, true, 8);
  struct TColuna {
    const char *titulo, *campo;
    double left, largura;
    const char *formato;
    int alinhamento;
  };
  // Heading and field of a column share one entry, so they cannot drift apart. The left edges and
  // widths must not overlap, and the last column ends at 166 + 24 = 190. The quantity shows up to
  // four decimals without filling zeros, while the price shows four in every row.
  static const TColuna colunas[] = {
      {"Cód. Prod.", "CODIGO_PRODUTO", 0, 18, "", reportalign::Left},
      {"Descrição dos Produtos", "DESCRICAO", 18, 52, "", reportalign::Left},
      {"Quantidade", "QUANTIDADE", 70, 18, "#,##0.####", reportalign::Right},
      {"Peso", "PESO", 88, 18, "#,##0.000", reportalign::Right},
      {"Unid.", "CODIGO_UNIDADE_MEDIDA", 108, 10, "", reportalign::Left},
      {"ST", "CODIGO_SITUACAO_TRIBUTARIA", 118, 8, "", reportalign::Left},
      {"% ICMS", "ALIQUOTA_ICMS_NFE", 126, 12, "#,##0.00", reportalign::Right},
      {"Valor Unitário", "VALOR_UNITARIO", 140, 26, "#,##0.0000", reportalign::Right},
      {"Valor Total", "VALOR_TOTAL_ITEM", 166, 24, "#,##0.00", reportalign::Right}};
  auto *produtos = new TppSubReport(detalhe);
  produtos->SetBounds(0, 5.5, 190, 4);
  produtos->TitleBand()->SetHeight(4.5);
  produtos->SetDataPipeline(itens);
  produtos->DetailBand()->SetHeight(4.5);
  for (const TColuna &c : colunas) {
    Rotulo(produtos->TitleBand(), QString::fromUtf8(c.titulo), c.left, 0, c.largura, true)->SetAlignment(c.alinhamento);
    Campo(produtos->DetailBand(), itens, c.campo, c.left, 0, c.largura, c.formato, c.alinhamento);
  }

  // In the group's footer rather than the page's, so the total and the carrier follow the last
  // product of the note.
  TReportBand *rodape = grupo->FooterBand();
  rodape->SetHeight(42);
  Caixas(rodape, doc, {{"Valor Total de Produtos", "TOTAL_PRODUTOS", 140, 1, 50, "#,##0.00", reportalign::Right}});
  Rotulo(rodape, "Transportador / Volumes Transportados", 0, 11, 100, true, 8);
  Caixas(rodape, doc,
         {{"Nome / Razão Social", "RAZAO_SOCIAL_TRANSPORTADORA", 0, 15, 80},
          {"Frete por conta", "FRETE_POR_CONTA", 80, 15, 34, "", reportalign::Right},
          {"Placa", "PLACA_VEICULO", 114, 15, 22},
          {"UF", "UF_PLACA", 136, 15, 10},
          {"C N P J / C P F", "CNPJ_TRANSPORTADORA", 146, 15, 44},
          {"Endereço", "ENDERECO_TRANSPORTADORA", 0, 24, 90},
          {"Município", "CIDADE_TRANSPORTADORA", 90, 24, 46},
          {"UF", "UF_TRANSPORTADORA", 136, 24, 10},
          {"Inscrição Estadual", "INSCRICAO_TRANSPORTADORA", 146, 24, 44},
          {"Quantidade", "QUANTIDADE_VOLUMES", 0, 33, 25, "", reportalign::Right},
          {"Espécie", "ESPECIE_VOLUMES", 25, 33, 35},
          {"Marca", "MARCA", 60, 33, 35},
          {"Número", "NUMERACAO_VOLUMES", 95, 33, 25},
          {"Peso Bruto", "PESO_BRUTO", 120, 33, 35, "#,##0.000", reportalign::Right},
          {"Peso Líquido", "PESO_LIQUIDO", 155, 33, 35, "#,##0.000", reportalign::Right}});
  // The legend lies inside the freight box, which runs from 80 to 114. It keeps to the left, while
  // the 1 or 2 from FRETE_POR_CONTA is aligned to the right of the same box.
  Rotulo(rodape, "1 - Emitente", 81, 19, 20, false, 6);
  Rotulo(rodape, "2 - Destinatário", 81, 21.5, 22, false, 6);

  // Closing and opening again makes each run read the key list as it is now; rows left from an
  // earlier run would print the old notes.
  r->BeforePrint = [d](TCustomReport *) {
    d.Q_Doc->Close();
    d.Q_Doc->Open();
    CarregaLogoOrdemCarregamento(d.ppImage_Doc);
  };
  // Captures nothing because MarcaImpressas selects the notes again in the database, so key list 0
  // must stay as it was from BeforePrint until this handler has run.
  r->AfterPrint = [](TCustomReport *) { MarcaImpressas(); };
  return d;
}
