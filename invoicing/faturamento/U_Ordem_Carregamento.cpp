// Delivery orders of the agricultural line: for the notes of key list 0, one page
// per load list listing the notes' items, with the receipt the customer signs. The
// invoicing screen prints them for a range of load lists, the invoiced-notes browser
// for the focused one.
#include "U_Ordem_Carregamento.h"

#include <DB.h>
#include <Graphics.h>
#include <ReportComponents.h>

#include "U_Faturamento.h"
#include "U_KOVRA.h"
#include "U_Utils.h"

namespace {

// The delivery address is the rural property's when the note has one, otherwise the customer's.
// The left joins keep items that lack a unit, packaging, property, carrier or driver record.
// QUANTIDADE_CONVERTIDA divides for method E, so 100 with a box of 20 gives 5, and multiplies
// otherwise, giving 2000; NULLIF turns a box of 0 into null instead of a division error. Month
// names are spelled out, so the date does not depend on the session's language.
const char *const SQL_Ordem_Carregamento =
    "SELECT /*PRG# 4405*/ V.* FROM (\n"
    "SELECT EMP.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA, EMP.CNPJ CNPJ_EMPRESA, EMP.INSCRICAO_ESTADUAL INSCRICAO_EMPRESA,\n"
    "       EMP.TELEFONE FONE_EMPRESA, EMP.FAX FAX_EMPRESA, EMP.ENDERECO || ' ' || EMP.NUMERO ENDERECO_EMPRESA,\n"
    "       EMP.CEP CEP_EMPRESA, EMP.CIDADE CIDADE_EMPRESA, EMP.UF UF_EMPRESA,\n"
    "       R.SEQUENCIAL_ROMANEIO, R.DATA_SAIDA DATA_SAIDA_ROMANEIO, R.PLACA_VEICULO,\n"
    "       C.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE, C.TELEFONE FONE_CLIENTE, C.CGC CNPJ_CLIENTE,\n"
    "       C.INSCRICAO_ESTADUAL INSCRICAO_CLIENTE,\n"
    "       CASE WHEN PR.ID_PROPRIEDADE_RURAL IS NOT NULL THEN PR.ENDERECO ELSE C.ENDERECO || ' ' || C.NUMERO END\n"
    "         ENDERECO_PROPRIEDADE,\n"
    "       CASE WHEN PR.ID_PROPRIEDADE_RURAL IS NOT NULL THEN PR.CEP ELSE C.CEP END CEP_PROPRIEDADE,\n"
    "       CASE WHEN PR.ID_PROPRIEDADE_RURAL IS NOT NULL THEN PR.CIDADE ELSE C.CIDADE END CIDADE_PROPRIEDADE,\n"
    "       CASE WHEN PR.ID_PROPRIEDADE_RURAL IS NOT NULL THEN PR.UF ELSE C.UF END UF_PROPRIEDADE,\n"
    "       PR.COMPLEMENTO ITINERARIO,\n"
    "       T.SEQUENCIAL_TRANSPORTADORA, T.RAZAO_SOCIAL RAZAO_SOCIAL_TRANSPORTADORA,\n"
    "       T.ENDERECO ENDERECO_TRANSPORTADORA, T.CIDADE CIDADE_TRANSPORTADORA, T.UF UF_TRANSPORTADORA,\n"
    "       R.CODIGO_MOTORISTA, NVL(F.NOME, R.NOME_MOTORISTA) NOME_MOTORISTA, EF.CPF_CNPJ CPF_MOTORISTA,\n"
    "       NS.NOTA_SAIDA, P.DESCRICAO DESCRICAO_PRODUTO, U.DESCRICAO DESCRICAO_UNIDADE, ISP.QUANTIDADE,\n"
    "       CASE WHEN P.METODO_CONVERSAO = 'E' THEN ISP.QUANTIDADE / NULLIF(P.QUANTIDADE_CAIXA, 0)\n"
    "            ELSE ISP.QUANTIDADE * P.QUANTIDADE_CAIXA END QUANTIDADE_CONVERTIDA,\n"
    "       E.DESCRICAO EMBALAGEM,\n"
    "       TRIM(EMP.CIDADE) || ', ' || TO_CHAR(SYSDATE, 'DD') || ' de ' ||\n"
    "       DECODE(TO_CHAR(SYSDATE, 'MM'), '01', 'Janeiro', '02', 'Fevereiro', '03', 'Março', '04', 'Abril',\n"
    "              '05', 'Maio', '06', 'Junho', '07', 'Julho', '08', 'Agosto', '09', 'Setembro', '10', 'Outubro',\n"
    "              '11', 'Novembro', 'Dezembro') || ' de ' || TO_CHAR(SYSDATE, 'YYYY') DATA_EXTENSO,\n"
    "       SUBSTR(KOVRA_VEN.PKG_ITEM_PEDIDO_LOTE.VOLUMES(IP.SEQUENCIAL_ITEM_PEDIDO, P.CODIGO_MATERIAL), 1, 50) VOLUMES\n"
    "  FROM KOVRA_MAT.NOTA_SAIDA NS\n"
    "  JOIN KOVRA_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = NS.SEQUENCIAL_ROMANEIO\n"
    "  JOIN KOVRA_FIS.EMPRESA EMP ON EMP.CODIGO_EMPRESA = NS.CODIGO_EMPRESA\n"
    "  JOIN KOVRA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE\n"
    "  JOIN KOVRA_VEN.ITEM_SAIDA_PRODUTO ISP ON ISP.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA\n"
    "  JOIN KOVRA_VEN.ITEM_PEDIDO IP ON IP.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO\n"
    "                              AND IP.SEQUENCIAL_PRODUTO = ISP.SEQUENCIAL_PRODUTO\n"
    "  JOIN KOVRA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = ISP.SEQUENCIAL_PRODUTO\n"
    "  LEFT JOIN KOVRA_VEN.UNIDADE_MEDIDA U ON U.CODIGO_UNIDADE_MEDIDA = P.CODIGO_UNIDADE_MEDIDA\n"
    "  LEFT JOIN KOVRA_VEN.EMBALAGEM E ON E.SEQUENCIAL_EMBALAGEM = P.SEQUENCIAL_EMBALAGEM\n"
    "  LEFT JOIN KOVRA_VEN.PROPRIEDADE_RURAL PR ON PR.ID_PROPRIEDADE_RURAL = NS.ID_PROPRIEDADE\n"
    "  LEFT JOIN KOVRA_VEN.TRANSPORTADORA T ON T.SEQUENCIAL_TRANSPORTADORA = R.SEQUENCIAL_TRANSPORTADORA\n"
    "  LEFT JOIN KOVRA_RH.FUNCIONARIO F ON F.CODIGO_FUNCIONARIO = R.CODIGO_MOTORISTA\n"
    "  LEFT JOIN KOVRA_VEN.ENTIDADE EF ON EF.ID_ENTIDADE = F.ID_ENTIDADE\n"
    " WHERE NS.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM KOVRA.CLAUSULA_IN WHERE CHAVE = 0)) V\n"
    "ORDER BY V.SEQUENCIAL_ROMANEIO, V.NOTA_SAIDA, V.DESCRICAO_PRODUTO";

// A caption and, after it, the field it names.
struct TRotulado {
  const char *rotulo, *campo;
  // Millimetres; largura covers the caption and the field together.
  double left, top, largura;
};

}  // namespace

// Builds query, pipeline and report under Owner and returns pointers to the parts the callers
// need. Nothing is opened here: list 0 has to be filled before the report runs, and the logo is
// loaded separately by CarregaLogoOrdemCarregamento.
TOrdemCarregamento CriaOrdemCarregamento(TComponent *Owner) {
  TOrdemCarregamento o;
  o.Q_Ordem_Carregamento = ConsultaNomeada(Owner, "Q_Ordem_Carregamento", SQL_Ordem_Carregamento);
  o.DS_Ordem_Carregamento = new TDataSource(Owner);
  o.DS_Ordem_Carregamento->SetDataSet(o.Q_Ordem_Carregamento);
  TppDBPipeline *dados = o.BD_Ordem_Carregamento = new TppDBPipeline(Owner);
  dados->SetName("BD_Ordem_Carregamento");
  dados->SetDataSource(o.DS_Ordem_Carregamento);
  auto *r = o.RP_Ordem_Carregamento = new TppReport(Owner);
  r->SetName("RP_Ordem_Carregamento");
  r->SetReportTitle("Ordem de Entrega");
  r->SetDataPipeline(dados);
  r->SetDeviceType("PDFFile");

  // Returns the label so that a caller can change what differs, as the title does with its font
  // size and height.
  auto rotulo = [](TReportBand *b, const QString &texto, double left, double top, double largura, bool negrito = false,
                   int alinhamento = reportalign::Left) {
    auto *l = new TppLabel(b);
    l->SetCaption(texto);
    l->SetBounds(left, top, largura, 4.5);
    l->SetAutoSize(false);
    l->Font().Size = 8;
    l->Font().Bold = negrito;
    l->SetAlignment(alinhamento);
    return l;
  };
  // Captures the pipeline pointer, so every field made here reads the same query.
  auto campo = [dados](TReportBand *b, const QString &nome, double left, double top, double largura,
                      int alinhamento = reportalign::Left) {
    auto *t = new TppDBText(b);
    t->SetDataPipeline(dados);
    t->SetDataField(nome);
    t->SetBounds(left, top, largura, 4.5);
    t->SetAutoSize(false);
    t->Font().Size = 8;
    t->SetAlignment(alinhamento);
    return t;
  };
  // Places each caption and starts its field right behind it, so no separate position has to be
  // kept for the field.
  auto rotulados = [&](TReportBand *b, std::initializer_list<TRotulado> itens) {
    for (const TRotulado &i : itens) {
      // The captions include accented letters, such as those in "Endereço:", which must be decoded
      // as UTF-8 before they are measured and printed.
      const QString texto = QString::fromUtf8(i.rotulo);
      // Measured in the font rotulo uses, 8 points bold; a change there must be repeated here or
      // fields will overlap captions or drift away. The 1.5 is the gap between the two.
      const double largura = TextWidthMm(texto, TReportFont{.Size = 8, .Bold = true}) + 1.5;
      rotulo(b, texto, i.left, i.top, largura, true);
      // A caption measuring 10 mm in a 55 mm space takes 11.5 with the gap, so the field starts
      // 11.5 further right and keeps 43.5.
      campo(b, i.campo, i.left + largura, i.top, i.largura - largura);
    }
  };
  auto linha = [](TReportBand *b, double left, double top, double largura) {
    auto *l = new TppLine(b);
    l->SetBounds(left, top, largura, 0.5);
  };

  // The company data stands in the page header, so it is repeated when a load list runs over to
  // another page.
  auto *cabecalho = new TppHeaderBand(r);
  cabecalho->SetHeight(40);
  TppImage *logo = o.ppImage1 = new TppImage(cabecalho);
  logo->SetName("ppImage1");
  logo->SetBounds(0, 0, 35, 18);
  logo->SetKeepAspectRatio(true);
  auto *titulo = rotulo(cabecalho, "Ordem de Entrega", 40, 0, 110, true, reportalign::Center);
  titulo->Font().Size = 14;
  titulo->SetHeight(7);
  rotulados(cabecalho, {{"Nº", "SEQUENCIAL_ROMANEIO", 155, 0, 35}, {"Data", "DATA_SAIDA_ROMANEIO", 155, 5, 35}});
  campo(cabecalho, "RAZAO_SOCIAL_EMPRESA", 40, 9, 150)->Font().Bold = true;
  rotulados(cabecalho, {{"CNPJ:", "CNPJ_EMPRESA", 40, 14, 55},
                        {"Insc.Est.:", "INSCRICAO_EMPRESA", 95, 14, 45},
                        {"Fone:", "FONE_EMPRESA", 140, 14, 50},
                        {"End.:", "ENDERECO_EMPRESA", 40, 19, 100},
                        {"Fax:", "FAX_EMPRESA", 140, 19, 50},
                        {"Cep:", "CEP_EMPRESA", 40, 24, 40},
                        {"Cidade:", "CIDADE_EMPRESA", 80, 24, 70},
                        {"UF:", "UF_EMPRESA", 150, 24, 20}});
  linha(cabecalho, 0, 31, 190);

  auto *grupo = new TppGroup(r);
  // A group ends when the value changes from one row to the next, which is why the SQL sorts by
  // load list first. Rows 7, 7, 8 make two groups; unsorted, 7, 8, 7 would make three.
  grupo->SetBreakName("SEQUENCIAL_ROMANEIO");
  grupo->SetNewPage(true);
  TReportBand *topo = grupo->HeaderBand();
  // Leaves room for the column headings at 35 and the rule at 40, just above the first item.
  topo->SetHeight(42);
  rotulados(topo, {{"Cliente:", "RAZAO_SOCIAL_CLIENTE", 0, 0, 130},
                   {"Fone:", "FONE_CLIENTE", 135, 0, 55},
                   {"Endereço:", "ENDERECO_PROPRIEDADE", 0, 5, 110},
                   {"Cep:", "CEP_PROPRIEDADE", 110, 5, 30},
                   {"", "CIDADE_PROPRIEDADE", 140, 5, 40},
                   {"", "UF_PROPRIEDADE", 180, 5, 10},
                   {"CNPJ:", "CNPJ_CLIENTE", 0, 10, 70},
                   {"Insc.Est.:", "INSCRICAO_CLIENTE", 70, 10, 60},
                   {"Transportador:", "RAZAO_SOCIAL_TRANSPORTADORA", 0, 15, 90},
                   {"", "ENDERECO_TRANSPORTADORA", 90, 15, 55},
                   {"", "CIDADE_TRANSPORTADORA", 145, 15, 35},
                   {"", "UF_TRANSPORTADORA", 180, 15, 10},
                   {"Motorista:", "NOME_MOTORISTA", 0, 20, 90},
                   {"CPF:", "CPF_MOTORISTA", 90, 20, 50},
                   {"Placa:", "PLACA_VEICULO", 140, 20, 50}});
  rotulo(topo, "Itinerário:", 0, 25, 18, true);
  auto *itinerario = campo(topo, "ITINERARIO", 18, 25, 172);
  // The route is free text: it wraps and may grow. Two lines of 4.5 mm from 25 end at 34, above
  // the column headings.
  itinerario->SetWordWrap(true);
  itinerario->SetStretch(true);
  struct TColuna {
    const char *titulo, *campo;
    double left, largura;
    int alinhamento;
  };
  // One table feeds both headings and item fields, so they cannot get out of line. The columns end
  // at 20, 107, 129, 149 and 190, the last matching the width of the rules.
  static const TColuna colunas[] = {{"Nota", "NOTA_SAIDA", 0, 20, reportalign::Left},
                                    {"Produto", "DESCRICAO_PRODUTO", 22, 85, reportalign::Left},
                                    {"Unidade", "DESCRICAO_UNIDADE", 109, 20, reportalign::Left},
                                    {"Quantidade", "QUANTIDADE", 129, 20, reportalign::Right},
                                    {"Volumes", "VOLUMES", 151, 39, reportalign::Left}};
  auto *detalhe = new TppDetailBand(r);
  detalhe->SetHeight(5);
  // The heading goes into the group header and the field into the detail band, at the same left
  // edge, width and alignment.
  for (const TColuna &c : colunas) {
    rotulo(topo, c.titulo, c.left, 35, c.largura, true, c.alinhamento);
    auto *t = campo(detalhe, c.campo, c.left, 0.3, c.largura, c.alinhamento);
    // Compared as a QString, since == on two char pointers would compare addresses and not text.
    if (QString(c.campo) == "QUANTIDADE") t->SetDisplayFormat("#,##0.00");
  }
  linha(topo, 0, 40, 190);

  // The receipt belongs to the group's footer, so it is printed once per load list, after its last
  // item.
  TReportBand *rodape = grupo->FooterBand();
  rodape->SetHeight(62);
  linha(rodape, 0, 1, 190);
  auto *declaracao = rotulo(rodape,
                            "Declaro para os devidos fins, que retirei os produtos acima discriminados em perfeito "
                            "estado e condições de uso.",
                            0, 5, 190);
  declaracao->SetWordWrap(true);
  linha(rodape, 0, 23, 80);
  rotulo(rodape, "Responsável pela Entrega", 0, 24, 80, false, reportalign::Center);
  // Place and date come from the query: the company's city and the database server's current day,
  // not the day of the note.
  campo(rodape, "DATA_EXTENSO", 100, 18, 90, reportalign::Right);
  // Two signature rules of 90 mm with 10 mm between them: the company signs on the left, the
  // customer on the right, each above its name and CNPJ.
  linha(rodape, 0, 45, 90);
  linha(rodape, 100, 45, 90);
  campo(rodape, "RAZAO_SOCIAL_EMPRESA", 0, 46, 90, reportalign::Center);
  campo(rodape, "CNPJ_EMPRESA", 0, 51, 90, reportalign::Center);
  campo(rodape, "RAZAO_SOCIAL_CLIENTE", 100, 46, 90, reportalign::Center);
  campo(rodape, "CNPJ_CLIENTE", 100, 51, 90, reportalign::Center);

  return o;
}

// Meant to be called before each print; Tag marks the image as done, so the logo is fetched at
// most once per report. A hidden image returns without being marked and can still be loaded once
// it is visible.
void CarregaLogoOrdemCarregamento(TppImage *ppImage1) {
  if (!ppImage1->Visible() || ppImage1->Tag() != 0) return;
  // Marked before the attempt, so a failed load is not repeated at every later print.
  ppImage1->SetTag(1);
  // The logo is optional: a null result leaves the image as it is, and a standard exception is
  // swallowed so that the order still prints.
  try {
    if (auto logo = RetornaLogotipoEmpresa()) ppImage1->SetPicture(logo->Image());
  } catch (const std::exception &) {
  }
}

