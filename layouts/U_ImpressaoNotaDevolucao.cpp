// The run, queries and marking shared by the return-note layouts.
#include "U_ImpressaoNotaDevolucao.h"

#include "FloatFormat.h"
#include "U_Datamodule_Library.h"
#include "U_KOVRA.h"
#include "U_Utils.h"

#include <Dialogs.h>
#include <SysUtils.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>

namespace {

// Prints a batch of customer returns on a form described by data, then records what was printed. A
// header query yields one row per selected return; for each one the run settles the number, prints
// the header, items, observations, footer and the other bands, and queues a mark in memory. The
// row cursor, counters and running total are shared by these steps, so their order matters. Marks
// reach the database only after the print job has closed and reports that it printed, in a
// transaction the run ends only if it started it. A separate function finds the one form that a
// selection of returns shares.
const char *const Mascara = "###,###,##0.00";

// The customer's address, or the chosen property's (its values bound, "0" for a missing one).
const char *const EnderecoCliente =
    "  CLIENTE.ENDERECO || ' ' || CLIENTE.NUMERO ENDERECO_CLIENTE, CLIENTE.BAIRRO BAIRRO_CLIENTE,\n"
    "  DECODE(CLIENTE.UF, 'EX', '', CLIENTE.INSCRICAO_ESTADUAL) INSCRICAO_ESTADUAL_CLIENTE, CLIENTE.CIDADE CIDADE_CLIENTE,\n"
    "  DECODE(CLIENTE.UF, 'EX', '', CLIENTE.CEP) CEP_CLIENTE, DECODE(CLIENTE.UF, 'EX', '', CLIENTE.UF) UF_CLIENTE,\n";
// The column aliases must stay the same as in the customer variant, because the bands look fields
// up by name whichever block was put into the query.
const char *const EnderecoPropriedade =
    "  CAST(:P_ENDERECO AS VARCHAR) ENDERECO_CLIENTE, CAST(:P_BAIRRO AS VARCHAR) BAIRRO_CLIENTE,\n"
    "  CAST(:P_INSCRICAO AS VARCHAR) INSCRICAO_ESTADUAL_CLIENTE, CAST(:P_CIDADE AS VARCHAR) CIDADE_CLIENTE,\n"
    "  CAST(:P_CEP AS VARCHAR) CEP_CLIENTE, CAST(:P_UF AS VARCHAR) UF_CLIENTE,\n";

// The caller must have put the return ids in clausula_in under key 0 before the run. CONFIG_KOVRA
// is joined without a condition, so it has to hold exactly one row: two would print each return
// twice, none would print nothing. A missing carrier or operation nature does not drop the return,
// thanks to the outer joins.
const char *const SqlCabecalho =
    "SELECT DEVOLUCAO_CLIENTE.ID_DEVOLUCAO_CLIENTE, DEVOLUCAO_CLIENTE.SITUACAO SITUACAO_DEVOLUCAO,\n"
    "  DEVOLUCAO_CLIENTE.NUMERO_NOTA_ENTRADA, DEVOLUCAO_CLIENTE.TIPO_NOTA, NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA,\n"
    "  NOTA_ENTRADA.SITUACAO,\n"
    "  NOTA_ENTRADA.OBSERVACOES, NOTA_ENTRADA.NOTA_ENTRADA, NOTA_ENTRADA.CODIGO_EMPRESA, NOTA_ENTRADA.DATA_ENTRADA,\n"
    "  NOTA_ENTRADA.DATA_EMISSAO, NOTA_ENTRADA.TOTAL_PRODUTOS, NOTA_ENTRADA.VALOR_TOTAL, NOTA_ENTRADA.FRETE,\n"
    "  NOTA_ENTRADA.DESPESAS_ACESSORIAS, NOTA_ENTRADA.ESPECIE_VOLUMES, NOTA_ENTRADA.PESO_BRUTO, NOTA_ENTRADA.PESO_LIQUIDO,\n"
    "  NOTA_ENTRADA.PLACA_VEICULO, TO_CHAR(SYSDATE, 'HH24:MI:SS') HORA_ENTRADA,\n"
    "  (SELECT SUM(DCI.QUANTIDADE) FROM KOVRA_VEN.DEVOLUCAO_CLIENTE_NOTA DCN, KOVRA_VEN.DEVOLUCAO_CLIENTE_ITEM DCI\n"
    "    WHERE DCN.ID_DEVOLUCAO_CLIENTE = DEVOLUCAO_CLIENTE.ID_DEVOLUCAO_CLIENTE\n"
    "      AND DCI.ID_DEVOLUCAO_CLIENTE_NOTA = DCN.ID_DEVOLUCAO_CLIENTE_NOTA) QUANTIDADE_VOLUMES,\n"
    "  DECODE(NOTA_ENTRADA.TIPO_FRETE, 'C', '1', '2') TIPO_FRETE,\n"
    "  ENTIDADE.CODIGO_ENTIDADE || ' - ' || ENTIDADE.NOME RAZAO_SOCIAL_CLIENTE, CLIENTE.TIPO_PESSOA,\n"
    "  CLIENTE.TELEFONE FONE_CLIENTE,\n"
    "  DECODE(CONFIG_KOVRA.CALCULO_FATURAMENTO, 'METODO_C',\n"
    "         DECODE(ENTIDADE.UF, 'EX', '', TRANSLATE(ENTIDADE.CPF_CNPJ, '0123456789.-/', '0123456789')),\n"
    "         DECODE(CLIENTE.UF, 'EX', '', CLIENTE.CGC)) CGC_CLIENTE,\n"
    "%1"
    "  NVL(TRANSPORTADORA.RAZAO_SOCIAL, 'O PROPRIO') RAZAO_SOCIAL_TRANSPORTADORA,\n"
    "  TRANSPORTADORA.ENDERECO ENDERECO_TRANSPORTADORA,\n"
    "  TRANSPORTADORA.CIDADE CIDADE_TRANSPORTADORA, TRANSPORTADORA.UF UF_TRANSPORTADORA,\n"
    "  TRANSPORTADORA.CGC CGC_TRANSPORTADORA, TRANSPORTADORA.INSCRICAO_ESTADUAL INSCRICAO_ESTADUAL_TRANSP,\n"
    "  KOVRA_MAT.F_NATUREZA_OPERACAO(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) CODIGO_NATUREZA_OPERACAO,\n"
    "  NATUREZA_OPERACAO.NOME DESCRICAO_NATUREZA_OPERACAO,\n"
    "  KOVRA_MAT.F_BASE_ICMS(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) BASE_ICMS,\n"
    "  KOVRA_MAT.F_VALOR_ICMS(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) IMPOSTO_ICMS,\n"
    "  KOVRA_MAT.F_VALOR_IPI(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) VALOR_TOTAL_IPI,\n"
    "  KOVRA_FIS.BASE_ICMS_SUBSTITUICAO_ENTR(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) BASE_ICMS_SUBSTITUICAO,\n"
    "  KOVRA_FIS.VALOR_ICMS_SUBSTITUICAO_ENTR(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) IMPOSTO_ICMS_SUBSTITUICAO\n"
    "FROM KOVRA.CONFIG_KOVRA CONFIG_KOVRA, KOVRA_VEN.DEVOLUCAO_CLIENTE DEVOLUCAO_CLIENTE,\n"
    "  KOVRA_MAT.NOTA_ENTRADA NOTA_ENTRADA, KOVRA_FIN.CLIENTE CLIENTE, KOVRA_VEN.ENTIDADE ENTIDADE,\n"
    "  KOVRA_VEN.TRANSPORTADORA TRANSPORTADORA, KOVRA_MAT.NATUREZA_OPERACAO NATUREZA_OPERACAO\n"
    "WHERE NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA = DEVOLUCAO_CLIENTE.SEQUENCIAL_NOTA_ENTRADA\n"
    "  AND CLIENTE.CODIGO_CLIENTE = NOTA_ENTRADA.CODIGO_CLIENTE\n"
    "  AND ENTIDADE.ID_ENTIDADE = CLIENTE.ID_ENTIDADE\n"
    "  AND TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA(+) = NOTA_ENTRADA.SEQUENCIAL_TRANSPORTADORA\n"
    "  AND NATUREZA_OPERACAO.CODIGO_NATUREZA_OPERACAO(+) = KOVRA_MAT.NATUREZA_DEVOLUCAO(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA)\n"
    "  AND DEVOLUCAO_CLIENTE.ID_DEVOLUCAO_CLIENTE IN (select numero from kovra.clausula_in where chave = 0)\n"
    "ORDER BY DEVOLUCAO_CLIENTE.ID_DEVOLUCAO_CLIENTE";

// Returned items (%1: their outbound item's IPI), then one row per discount of the referenced
// outbound notes.
const char *const SqlItens =
    "SELECT DCI.ID_DEVOLUCAO_CLIENTE_ITEM, DCI.ID_DEVOLUCAO_CLIENTE_NOTA, PRODUTO.CODIGO_PRODUTO,\n"
    "  NVL(PRODUTO.DESCRICAO_FATURAMENTO, PRODUTO.DESCRICAO) DESCRICAO_PRODUTO, PRODUTO.CODIGO_UNIDADE_MEDIDA,\n"
    "  PRODUTO.ID_CLASSIFICACAO_FISCAL CLASSIFICACAO_FISCAL, DCI.QUANTIDADE, DCI.PESO, DCI.VALOR_UNITARIO,\n"
    "  DECODE(PRODUTO.CODIGO_UNIDADE_MEDIDA, 'KG', DCI.PESO * DCI.VALOR_UNITARIO,\n"
    "         DCI.QUANTIDADE * DCI.VALOR_UNITARIO) VALOR_TOTAL_PRODUTO,\n"
    "  IGI.CODIGO_SITUACAO_TRIBUTARIA, IGI.OBSERVACAO, IGI.ALIQUOTA_ICMS, 0 VALOR_DESCONTO,\n"
    "  DCI.CODIGO_ALMOXARIFADO, DCI.SEQUENCIAL_CONTA_CORRENTE, NS.NOTA_SAIDA,\n"
    "  %1 VALOR_IPI, PRODUTO.ALIQUOTA_IPI\n"
    "FROM KOVRA_VEN.DEVOLUCAO_CLIENTE_NOTA DCN, KOVRA_VEN.DEVOLUCAO_CLIENTE_ITEM DCI, KOVRA_VEN.PRODUTO PRODUTO,\n"
    "  KOVRA_MAT.NOTA_SAIDA NS, KOVRA_FIN.CLIENTE C, KOVRA_MAT.ESTADO E, KOVRA_VEN.ITEM_GRUPO_ICMS IGI\n"
    "WHERE DCN.ID_DEVOLUCAO_CLIENTE = :ID_DEVOLUCAO_CLIENTE\n"
    "  AND DCI.ID_DEVOLUCAO_CLIENTE_NOTA = DCN.ID_DEVOLUCAO_CLIENTE_NOTA\n"
    "  AND PRODUTO.SEQUENCIAL_PRODUTO = DCI.SEQUENCIAL_PRODUTO\n"
    "  AND NS.SEQUENCIAL_NOTA_SAIDA = DCN.SEQUENCIAL_NOTA_SAIDA\n"
    "  AND C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE\n"
    "  AND E.UF = C.UF\n"
    "  AND IGI.ID_GRUPO_ICMS = PRODUTO.ID_GRUPO_ICMS\n"
    "  AND IGI.DESTINO = E.CODIGO_REGIAO_UF\n"
    "  AND IGI.SEQUENCIAL_CATEGORIA_PEDIDO = NS.SEQUENCIAL_CATEGORIA_PEDIDO\n"
    "UNION ALL\n"
    "SELECT NULL, DCN.ID_DEVOLUCAO_CLIENTE_NOTA, NULL,\n"
    "  DECODE(NSD.TIPO, 'PR', 'DESCONTO PROMOCIONAL.....:  ', 'CO', 'DESCONTO CONCEDIDO.......:  ') ||\n"
    "    TRIM(TO_CHAR(NSD.PERCENTUAL, '990.00')) || '%', NULL,\n"
    "  NULL, 0, 0, 0, 0, NULL, NULL, 0, NSD.VALOR, NULL, NULL, NULL, 0, 0\n"
    "FROM KOVRA_VEN.DEVOLUCAO_CLIENTE_NOTA DCN, KOVRA_MAT.NOTA_SAIDA_DESCONTO NSD\n"
    "WHERE DCN.ID_DEVOLUCAO_CLIENTE = :ID_DEVOLUCAO_CLIENTE\n"
    "  AND NSD.SEQUENCIAL_NOTA_SAIDA = DCN.SEQUENCIAL_NOTA_SAIDA AND NSD.TIPO <> 'ES'\n";

// The outbound notes' body observations in up to three rows of 130 characters.
const char *const SqlObservacoesCorpo =
    "UNION ALL\n"
    "SELECT NULL, DCN.ID_DEVOLUCAO_CLIENTE_NOTA, NULL, NULL, NULL, NULL, 0, 0, 0, 0, NULL,\n"
    "  SUBSTR(N.OBSERVACOES_CORPO, P.INICIO, 130), 0, 0, NULL, NULL, NULL, 0, 0\n"
    "FROM KOVRA_VEN.DEVOLUCAO_CLIENTE_NOTA DCN, KOVRA_MAT.NOTA_SAIDA N,\n"
    "  (SELECT 1 INICIO FROM DUAL UNION ALL SELECT 131 FROM DUAL UNION ALL SELECT 261 FROM DUAL) P\n"
    "WHERE DCN.ID_DEVOLUCAO_CLIENTE = :ID_DEVOLUCAO_CLIENTE AND N.SEQUENCIAL_NOTA_SAIDA = DCN.SEQUENCIAL_NOTA_SAIDA\n"
    "  AND N.OBSERVACOES_CORPO IS NOT NULL AND LENGTH(N.OBSERVACOES_CORPO) >= P.INICIO\n";

// Fits only the first branch of the item query, whose aliases NS and DCI it uses. It adds up the
// IPI of that outbound note's lines for the same product.
const char *const IpiItem =
    "(SELECT SUM(ISP.VALOR_IPI) FROM KOVRA_VEN.ITEM_SAIDA_PRODUTO ISP WHERE ISP.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA\n"
    "    AND ISP.SEQUENCIAL_PRODUTO = DCI.SEQUENCIAL_PRODUTO)";

// Sorted by the link row's id, not by note number; when the form has too few lines, this order
// decides which notes are printed.
const char *const SqlNotasReferidas =
    "SELECT NS.NOTA_SAIDA, NS.DATA_EMISSAO FROM KOVRA_MAT.NOTA_SAIDA NS, KOVRA_VEN.DEVOLUCAO_CLIENTE_NOTA DCN\n"
    "WHERE NS.SEQUENCIAL_NOTA_SAIDA = DCN.SEQUENCIAL_NOTA_SAIDA AND DCN.ID_DEVOLUCAO_CLIENTE = :ID_DEVOLUCAO_CLIENTE\n"
    "ORDER BY DCN.ID_DEVOLUCAO_CLIENTE_NOTA";

// Hands back an unopened query that the caller owns; the callers here hold it in a unique_ptr,
// bind its parameters and then open or execute it.
TQuery *Consulta(TComponent *Dono, const QString &Sql) {
  auto *q = new TQuery(Dono);
  q->SetDatabaseName("Data_Base");
  q->SQL()->SetText(Sql);
  return q;
}

// The digits cut by position (a number stored with its separators prints as one stored
// without): a short number gives empty pieces, the separators stay.
QString Documento(const QString &Tipo, const QString &Numero) {
  QString Cgc;
  for (const QChar c : Numero)
    if (c.isDigit()) Cgc += c;
  // Only "J" takes the 2-3-3-4-2 cut, as in 12.345.678/0001-95; other types, an empty one
  // included, take 3-3-3-2. An empty number therefore still prints "..-".
  if (Tipo == "J")
    return Cgc.mid(0, 2) + "." + Cgc.mid(2, 3) + "." + Cgc.mid(5, 3) + "/" + Cgc.mid(8, 4) + "-" + Cgc.mid(12, 2);
  return Cgc.mid(0, 3) + "." + Cgc.mid(3, 3) + "." + Cgc.mid(6, 3) + "-" + Cgc.mid(9, 2);
}

// The dataset's field a band field prints; none for a fixed text or a value the frame computes.
TField *CampoDe(const TCampoNota &c, TDataSet &d) {
  // strcmp gives non-zero for different texts, so the chain reads as "not empty, not @NUMERO, not
  // @CNPJ". The name must be a valid pointer, since its first character is read.
  return *c.campo && strcmp(c.campo, "@NUMERO") && strcmp(c.campo, "@CNPJ") ? d.FieldByName(c.campo) : nullptr;
}

// One return waiting to be marked. The company is kept too, because the numbering sequence is per
// company.
struct TMarca {
  double devolucao, nota, empresa;
};

// State of one run over the selected returns. It keeps references to the printer and the form
// description, so both must outlive it.
class TImpressao {
public:
  TImpressao(TComponent *Tela, TRDprint &P, const TFormularioDevolucao &F) : Tela(Tela), P(P), F(F) {}
  void Executa();

private:
  TComponent *Tela;
  TRDprint &P;
  const TFormularioDevolucao &F;
  std::unique_ptr<TQuery> cabecalho, itens, notas;
  // The row last printed on, the places counted against the form's item limit, and the rows used
  // on the current sheet. Cabecalho resets the row and the sheet count but leaves the item
  // counter, which runs on across sheets.
  int linha = 0, contador = 0, corpo = 0;
  // The number printed on the current return, and the value of its items so far, which is the
  // figure carried from sheet to sheet.
  double numero = 0, total = 0;
  std::vector<TMarca> marcas;
  bool propria = false;  // the run started the transaction it ends
  // The fields of each band on each open dataset, found once per opening: a return of many
  // rows would otherwise look each one up by name on every row.
  struct TCampoAchado {
    TField *campo;
    QString formato;
    // a number right-aligned by a mask without blanks is written aligned at once, and printed
    // as the field stands with its text as it comes
    bool alinhado;
    TCampoNota impresso;
  };
  // Keyed by address, so it has to be emptied before a dataset is replaced: a new query could be
  // allocated where the old one was and would then be given dead field pointers.
  std::map<std::pair<const TBanda *, const TDataSet *>, std::vector<TCampoAchado>> campos;
  // Item columns bound once per opening in Itens; they die with that query and must not be used
  // before Itens has run.
  TField *codigo = nullptr, *valorTotal = nullptr, *observacao = nullptr, *descricao = nullptr, *desconto = nullptr;

  QString Valor(const TCampoNota &c, TDataSet &d, TField *f, const QString &formato) const;
  QString Valor(const TCampoNota &c, TDataSet &d) const { return Valor(c, d, CampoDe(c, d), c.formato); }
  const std::vector<TCampoAchado> &Campos(const TBanda &b, TDataSet &d);
  void Imprime(const TCampoNota &c, int linhaCampo, const QString &texto);
  void Banda(const TBanda &b, TDataSet &d, int linhaBanda = 0);
  // Forms fall into three kinds: run-on ones with a positive continuation limit, sheet forms with
  // a row count in folhas, and plain ones that must fit on one sheet.
  bool Continua() const { return F.continuacao.limite > 0; }
  void AbreCabecalho();
  void Cabecalho();
  void Transporte(bool Forca);
  void Devolucao();
  void Itens();
  void Folhas();
  void Linha(const std::function<void()> &Avanca);
  void Observacoes();
  void NotasReferidas();
  void SegundaLista();
  void Marca();
  void Transacao();
  double NumeroNovo(const QVariant &Empresa);
};

// f: the band field's own field of the dataset (none for a computed value or a fixed text);
// formato: its mask.
QString TImpressao::Valor(const TCampoNota &c, TDataSet &d, TField *f, const QString &formato) const {
  // Number 123 prints as "000123".
  if (!strcmp(c.campo, "@NUMERO")) return FormatFloat("000000", numero);
  if (!strcmp(c.campo, "@CNPJ"))
    return Documento(d.FieldByName("TIPO_PESSOA")->AsString(), d.FieldByName("CGC_CLIENTE")->AsString());
  // Reached with no field by a fixed-text entry, whose text comes from the band description and
  // not from the data.
  if (!f) return {};
  if (!formato.isEmpty()) return FormatFloat(formato, f->AsFloat());
  return f->AsString();
}

const std::vector<TImpressao::TCampoAchado> &TImpressao::Campos(const TBanda &b, TDataSet &d) {
  std::vector<TCampoAchado> &achados = campos[{&b, &d}];
  // Differing sizes mean the band was not looked up yet, or that a lookup threw halfway; either
  // way the list is rebuilt from the start. An empty band matches at once.
  if (achados.size() != b.size()) {
    achados.clear();
    for (const TCampoNota &c : b) {
      TCampoAchado a{CampoDe(c, d), c.formato, false, c};
      a.alinhado = a.campo && !a.formato.isEmpty() && c.ajuste == ajDireita && !*c.fixo && !a.formato.contains(u' ');
      // The text will already be padded to its width, so the copy used for printing must not be
      // aligned a second time.
      if (a.alinhado) a.impresso.ajuste = ajTexto;
      achados.push_back(a);
    }
  }
  return achados;
}

void TImpressao::Imprime(const TCampoNota &c, int linhaCampo, const QString &texto) {
  ImprimeCampoNota(P, c, linhaCampo, texto);
}

void TImpressao::Banda(const TBanda &b, TDataSet &d, int linhaBanda) {
  const std::vector<TCampoAchado> &f = Campos(b, d);
  for (size_t k = 0; k < b.size(); ++k) {
    // Row 0 keeps the row given by each field, as for header and footer; any other value puts the
    // whole band on that one row, as for an item.
    const int linhaCampo = linhaBanda ? linhaBanda : b[k].linha;
    if (f[k].alinhado)
      Imprime(f[k].impresso, linhaCampo, FormatFloatRight(f[k].formato, f[k].campo->AsFloat(), b[k].largura));
    else
      Imprime(b[k], linhaCampo, Valor(b[k], d, f[k].campo, f[k].formato));
  }
}

// Looks up the chosen property first, since its existence decides which address block the header
// query is built with. The choice holds for the whole run, so with a property chosen every return
// shows that property's address. The screen must be a TF_Devolucao_Nota_Saida, as the cast is not
// checked.
void TImpressao::AbreCabecalho() {
  auto *tela = static_cast<TF_Devolucao_Nota_Saida *>(Tela);
  std::unique_ptr<TQuery> propriedade(
      Consulta(Tela, "SELECT NVL(ENDERECO, '0') ENDERECO, NVL(BAIRRO, '0') BAIRRO, NVL(CIDADE, '0') CIDADE,\n"
                     "  NVL(CEP, '0') CEP, NVL(UF, '0') UF, NVL(INSCRICAO_PRODUTOR, '0') INSCRICAO_PRODUTOR\n"
                     "FROM KOVRA_COOP.PROPRIEDADE_RURAL WHERE ID_PROPRIEDADE_RURAL = :propriedade"));
  propriedade->ParamByName("propriedade")->SetValue(tela->id_propriedade);
  propriedade->Open();
  const bool temPropriedade = !propriedade->IsEmpty();
  campos.clear();
  cabecalho.reset(Consulta(Tela, QString(SqlCabecalho).arg(temPropriedade ? EnderecoPropriedade : EnderecoCliente)));
  // The parameters exist only in the property variant; the customer variant has none to bind.
  if (temPropriedade) {
    const std::pair<const char *, const char *> valores[] = {{"P_ENDERECO", "ENDERECO"}, {"P_BAIRRO", "BAIRRO"},
                                                             {"P_INSCRICAO", "INSCRICAO_PRODUTOR"}, {"P_CIDADE", "CIDADE"},
                                                             {"P_CEP", "CEP"}, {"P_UF", "UF"}};
    for (const auto &[parametro, campo] : valores)
      cabecalho->ParamByName(parametro)->SetValue(propriedade->FieldByName(campo)->AsString());
  }
  cabecalho->Open();
}

// Starts a sheet. It serves both the first sheet of a return and, as a callback, the later sheets
// of a run-on form, so the cursor is set here and not by the callers.
void TImpressao::Cabecalho() {
  Banda(F.cabecalho, *cabecalho);
  linha = F.continuacao.linhaCorpo;
  corpo = 0;
}

// Does nothing on forms that are not run-on, so callers need not test for that. The total so far
// is handed over to be carried across the break.
void TImpressao::Transporte(bool Forca) {
  if (Continua()) ImprimeTransporte(P, F.continuacao, linha, corpo, total, Forca, [this] { Cabecalho(); });
}

void TImpressao::Itens() {
  // run-on forms sort the discounts among the items by their description
  const QString sql = QString(SqlItens).arg(F.ipi ? IpiItem : "0");
  // The cached fields belong to the previous return's item query, which the next statement
  // destroys.
  campos.clear();
  // Run-on forms also get the row count in QTD_ITENS, needed to recognise the last item. The
  // others sort by product code, which is null on discount and observation rows, so the place of
  // those rows depends on how the database sorts nulls.
  itens.reset(Consulta(Tela, Continua() ? "SELECT T.*, COUNT(1) OVER () QTD_ITENS FROM (\n" + sql +
                                              ") T ORDER BY DESCRICAO_PRODUTO, ID_DEVOLUCAO_CLIENTE_NOTA, ID_DEVOLUCAO_CLIENTE_ITEM"
                                        : sql + (F.folhas.linhas ? SqlObservacoesCorpo : "") + "ORDER BY 3, 1, 2, 4, 12"));
  itens->ParamByName("ID_DEVOLUCAO_CLIENTE")->SetValue(cabecalho->FieldByName("ID_DEVOLUCAO_CLIENTE")->Value());
  itens->Open();
  codigo = itens->FieldByName("CODIGO_PRODUTO");
  valorTotal = itens->FieldByName("VALOR_TOTAL_PRODUTO");
  observacao = itens->FieldByName("OBSERVACAO");
  descricao = itens->FieldByName("DESCRICAO_PRODUTO");
  desconto = itens->FieldByName("VALOR_DESCONTO");
  // The loop steps the row before it prints, hence one less. A run-on form keeps the row left by
  // Cabecalho and prints its first item just below it.
  if (!Continua()) linha = F.linhaItens - 1;
  contador = corpo = 0;
  total = 0;
  if (F.folhas.linhas) return Folhas();
  const int larguraObservacoes = int(JuntaLinhas(cabecalho->FieldByName("OBSERVACOES")->AsString()).trimmed().size());
  // Rounds up to whole lines: 150 characters at 60 per line give (150 + 59) / 60 = 3, and an empty
  // text gives 0. The width must not be zero on forms that get here; sheet forms have already
  // returned.
  const int pecas = (larguraObservacoes + F.larguraPecas - 1) / F.larguraPecas;
  TQuery &i = *itens;
  for (; !i.Eof(); i.Next()) {
    ++linha;
    ++contador;
    ++corpo;
    // the last item goes with the observations when they would not fit below it
    Transporte(Continua() && i.FieldByName("QTD_ITENS")->AsInteger() == contador && corpo + pecas > F.continuacao.limite);
    // further pieces of an observation take lines, not places of the item limit; on a run-on
    // form each may start a sheet
    Linha([this] {
      ++linha;
      if (!Continua()) return;
      ++contador;
      ++corpo;
      Transporte(false);
    });
  }
}

// The current item row by its kind; discount and observation rows are worth nothing.
void TImpressao::Linha(const std::function<void()> &Avanca) {
  // The product code is tested first because an item row may carry an observation of its own,
  // which must not turn it into a text row. Only this branch adds to the total.
  if (!codigo->IsNull()) {
    Banda(F.itens, *itens, linha);
    total += valorTotal->AsFloat();
  } else if (observacao->IsNull()) {
    // A discount row shows its label, cut to 40 characters; the amount is added only when it is
    // above zero.
    P.Imp(linha, F.colunaDesconto, descricao->AsString().left(40));
    if (desconto->AsFloat() > 0)
      P.Imp(linha, F.colunaValorDesconto, CompletaEspacosEsquerda(FormatFloat("#,0.00;0", desconto->AsFloat()), 10));
  } else {
    ImprimeLinhasTexto(P, linha, F.colunaObservacao, observacao->AsString(), Avanca);
  }
}

// A sheet takes its rows, then breaks; a total still zero is brought forward before the first
// row that finds it positive.
void TImpressao::Folhas() {
  const TFolhasDevolucao &f = F.folhas;
  // The sheet count is needed for the first "Folha 01 / 03", before the rows are printed, so the
  // rows are walked once and then rewound.
  int quantas = 0;
  for (itens->First(); !itens->Eof(); itens->Next()) ++quantas;
  itens->First();
  // Rounded up at 13 rows a sheet: 27 rows give (27 + 12) / 13 = 3.
  const int folhas = (quantas + 12) / 13;
  int folha = 0;
  // The first flag is raised by each break until the carried total has been printed. The second
  // stays on once that has happened and takes one row off the capacity of the sheets that follow.
  bool pendente = false, trazido = false;
  linha = f.linhaCorpo;
  corpo = 0;
  // This local name hides the member counter, which stays at zero on sheet forms.
  const auto contador = [&](const TCampoNota &c, const QString &texto) { Imprime(c, c.linha, texto); };
  for (; !itens->Eof(); itens->Next()) {
    ++linha;
    if (pendente && total > 0) {
      P.Imp(linha, 10, "DE TRANSPORTE .....  " + FormatFloat("###,##0.00", total));
      pendente = false;
      trazido = true;
      ++linha;
    }
    ++corpo;
    Linha([this] { ++linha; });
    // With 13 rows per sheet the break comes after the 13th row, or after the 12th once a total
    // has been brought forward, as that line uses up one place.
    if (corpo <= (trazido ? f.linhas - 1 : f.linhas) - 1) continue;
    pendente = true;
    ++linha;
    // The form's notice row, if it has one, is stepped over, so the carried total is never printed
    // on it.
    if (f.linhaAviso && linha == f.linhaAviso) ++linha;
    P.Imp(linha, 28, "A TRANSPORTAR....    " + FormatFloat("##,###,##0.00", total));
    ++folha;
    for (const TCampoNota &c : f.continua)
      QString(c.campo) == "@FOLHA" ? contador(c, "Folha " + FormatFloat("00", folha) + " / " + FormatFloat("00", folhas) +
                                                     " - Continua...")
                                   : Imprime(c, c.linha, Valor(c, *cabecalho));
    P.Novapagina();
    // The band is printed directly and not through Cabecalho(), because continued sheets of this
    // kind start their body at a row of their own.
    Banda(F.cabecalho, *cabecalho);
    linha = f.linhaCorpoContinuada;
    corpo = 0;
  }
  if (folhas > 1) contador(f.ultimaFolha, "Folha " + FormatFloat("00", folhas) + " / " + FormatFloat("00", folhas));
}

void TImpressao::Observacoes() {
  // Sheet forms do not print the entry note's observations; their item query brings the outbound
  // notes' body texts as rows instead.
  if (F.folhas.linhas) return;
  if (Continua() && itens->IsEmpty()) return;
  // Leaves one blank row between the last item and the text on a plain form.
  if (!Continua()) ++linha;
  // Prepares the text just as Itens did when it measured the lines to reserve; a change to one
  // must be made to the other, or the reserved space no longer fits.
  for (QString resto = JuntaLinhas(cabecalho->FieldByName("OBSERVACOES")->AsString()).trimmed(); !resto.trimmed().isEmpty();
       resto.remove(0, F.larguraPecas)) {
    ++linha;
    // Observation lines use up places too: 18 items and 3 lines make 21 and exceed a limit of 20.
    ++contador;
    P.Imp(linha, F.colunaPecas, resto.left(F.larguraPecas));
  }
  if (!Continua() && contador > F.limite) {
    Application->MessageBox("A nota possui mais itens que o permitido!", "Informação", MB_OK | MB_ICONINFORMATION);
    // Abort raises EAbort, which leaves through Executa before the job is closed or a mark is
    // written, so one oversized return stops the whole batch.
    Abort();
  }
}

void TImpressao::NotasReferidas() {
  if (!F.linhaNotas) return;
  if (!notas) notas.reset(Consulta(Tela, SqlNotasReferidas));
  // The query is kept for the next return and must be closed before it is given another id.
  notas->Close();
  notas->ParamByName("ID_DEVOLUCAO_CLIENTE")->SetValue(cabecalho->FieldByName("ID_DEVOLUCAO_CLIENTE")->Value());
  notas->Open();
  if (notas->IsEmpty()) return;
  P.Imp(F.linhaNotas, F.colunaNotas, "ENTRADA DEVOLUCAO REFERENTE A:");
  for (int l = F.linhaNotas + 1; l <= F.ultimaLinhaNotas && !notas->Eof(); ++l, notas->Next())
    P.Imp(l, F.colunaNotas, "NOTA FISCAL Nro. " + notas->FieldByName("NOTA_SAIDA")->AsString() + " EMITIDA EM: " +
                                notas->FieldByName("DATA_EMISSAO")->AsString());
}

// One line per item row; discount and observation rows leave theirs blank.
void TImpressao::SegundaLista() {
  if (!F.linhaSegundaLista) return;
  int l = F.linhaSegundaLista - 1;
  // Rereads the item query from the top, so it depends on Itens having left it open.
  for (itens->First(); !itens->Eof(); itens->Next()) {
    ++l;
    if (!codigo->IsNull()) Banda(F.segundaLista, *itens, l);
  }
}

void TImpressao::Devolucao() {
  TQuery &c = *cabecalho;
  // The form decides whose status blocks the marking, the entry note's or the return's own. The
  // reuse of an old number below looks at the return's status in both cases.
  const QString situacao = c.FieldByName(F.marcaPelaNota ? "SITUACAO" : "SITUACAO_DEVOLUCAO")->AsString();
  // a printed return prints again under the number it was marked with
  const bool impressa = c.FieldByName("SITUACAO_DEVOLUCAO")->AsString() == "I";
  numero = impressa && !c.FieldByName("NUMERO_NOTA_ENTRADA")->IsNull() ? c.FieldByName("NUMERO_NOTA_ENTRADA")->AsFloat()
                                                                        : c.FieldByName("NOTA_ENTRADA")->AsFloat();
  // A new number is drawn only if the form asks for it, the return is not yet printed and the
  // setting exists with value 0. A missing setting keeps the entry note's number.
  if (const QVariant controla = F.numeroNovo && !impressa ? RetornaConfiguracao("controla_formulario") : QVariant();
      !controla.isNull() && controla.toInt() == 0)
    numero = NumeroNovo(c.FieldByName("CODIGO_EMPRESA")->Value());
  Cabecalho();
  Itens();
  Observacoes();
  Banda(F.rodape, c);
  NotasReferidas();
  Banda(F.canhoto, c);
  SegundaLista();
  // Queued last, so a return that fails while printing leaves no mark. The list also tells
  // NumeroNovo which numbers this run has already used.
  if (situacao != "I" && situacao != "C")
    marcas.push_back({c.FieldByName("ID_DEVOLUCAO_CLIENTE")->AsFloat(), numero, c.FieldByName("CODIGO_EMPRESA")->AsFloat()});
}

// Every sheet is composed before anything is written: the marks follow the printed job.
void TImpressao::Marca() {
  if (marcas.empty()) return;
  Transacao();
  {
    // the member's guard again, against a print of the same return since the sheets were composed
    std::unique_ptr<TQuery> q(Consulta(
        Tela, QString("UPDATE KOVRA_VEN.DEVOLUCAO_CLIENTE DC SET SITUACAO = 'I', NUMERO_NOTA_ENTRADA = :nota\n"
                      "WHERE ID_DEVOLUCAO_CLIENTE = :id_devolucao_cliente AND %1")
                  .arg(F.marcaPelaNota ? "NOT EXISTS (SELECT 1 FROM KOVRA_MAT.NOTA_ENTRADA NE WHERE NE.SEQUENCIAL_NOTA_ENTRADA = "
                                         "DC.SEQUENCIAL_NOTA_ENTRADA AND NE.SITUACAO IN ('I', 'C'))"
                                       : "NVL(SITUACAO, 'A') NOT IN ('I', 'C')")));
    // The sequence only moves up: with 105 stored, a mark of 103 changes nothing.
    std::unique_ptr<TQuery> s(Consulta(Tela, "UPDATE KOVRA_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = :nota\n"
                                             "WHERE CODIGO_EMPRESA = :empresa AND NVL(SEQUENCIA_NOTA, 0) < :nota"));
    for (const TMarca &m : marcas) {
      q->ParamByName("nota")->SetValue(m.nota);
      q->ParamByName("id_devolucao_cliente")->SetValue(m.devolucao);
      q->ExecSQL();
      s->ParamByName("nota")->SetValue(m.nota);
      s->ParamByName("empresa")->SetValue(m.empresa);
      s->ExecSQL();
    }
  }
}

// Inside the caller's transaction the run's writes and locks wait for the caller.
void TImpressao::Transacao() {
  TDatabase *db = DataModule_Library->Database1;
  // This also makes repeated calls harmless: if NumeroNovo has begun the transaction, Marca finds
  // it open and the ownership flag keeps its value.
  if (db->InTransaction()) return;
  db->StartTransaction();
  propria = true;
}

// Takes the highest of the company's sequence, its stored entry and outbound notes and the numbers
// queued in this run, plus one: 100, 104, 98 and 105 give 106. The transaction has to come first,
// because the FOR UPDATE lock lasts only as long as it does; until then another run that locks the
// same row waits and cannot draw the same number.
double TImpressao::NumeroNovo(const QVariant &Empresa) {
  Transacao();
  std::unique_ptr<TQuery> q(Consulta(Tela, "SELECT SEQUENCIA_NOTA FROM KOVRA_MAT.NOTA_SAIDA_SEQUENCIA\n"
                                           "WHERE CODIGO_EMPRESA = :empresa FOR UPDATE"));
  q->ParamByName("empresa")->SetValue(Empresa);
  q->Open();
  // Without a sequence row there is nothing to lock, so the run stops and does not number
  // unprotected.
  if (q->IsEmpty()) {
    MessageDlg(QString("A empresa %1 não tem sequência de notas (KOVRA_MAT.NOTA_SAIDA_SEQUENCIA): nada foi impresso.")
                   .arg(Empresa.toString()),
               mtError, {mbOK});
    Abort();
  }
  double maior = q->FieldByName("SEQUENCIA_NOTA")->AsFloat();
  q.reset(Consulta(Tela, "SELECT NVL(MAX(NOTA_ENTRADA), 0) NUMERO_NOTA FROM KOVRA_MAT.NOTA_ENTRADA\n"
                         "WHERE CODIGO_EMPRESA = :empresa AND SERIE = '6' AND ESPECIE = 'NF'\n"
                         "UNION ALL\n"
                         "SELECT NVL(MAX(NOTA_SAIDA), 0) FROM KOVRA_MAT.NOTA_SAIDA\n"
                         "WHERE CODIGO_EMPRESA = :empresa AND SERIE = '6' AND ESPECIE = 'NF'"));
  q->ParamByName("empresa")->SetValue(Empresa);
  q->Open();
  for (; !q->Eof(); q->Next()) maior = std::max(maior, q->FieldByName("NUMERO_NOTA")->AsFloat());
  // The sequence is not updated until Marca, so a second return of the same company would
  // otherwise get the same number again.
  for (const TMarca &m : marcas)
    if (m.empresa == Empresa.toDouble()) maior = std::max(maior, m.nota);
  return maior + 1;
}

void TImpressao::Executa() {
  // a cancelled dialog prints and writes nothing, silently
  if (F.dialogo && !static_cast<TF_Devolucao_Nota_Saida *>(Tela)->PrintDialog1->Execute()) return;
  P.SetFonteTamanhoPadrao(S20cpp);
  P.SetTamanhoQteLPP(F.lpp);
  P.SetTamanhoQteLinhas(F.linhas);
  P.SetTamanhoQteColunas(F.colunas);
  if (F.gerenciador) P.SetUsaGerenciadorImpr(true);
  P.Abrir();
  if (!F.dialogo) P.Setup();
  // numbers drawn for a preview are given back before it shows: it must not print them
  const bool preview = P.OpcoesPreview()->Preview();
  // With the button off, a preview of freshly numbered returns cannot turn into paper once its
  // numbers have been released.
  if (F.numeroNovo) P.OpcoesPreview()->SetBotaoImprimir(preview ? Inativo : Ativo);
  TDatabase *db = DataModule_Library->Database1;
  try {
    AbreCabecalho();
    for (TQuery &c = *cabecalho; !c.Eof();) {
      // EAbort is itself an Exception, so it has to be caught first; otherwise a deliberate stop,
      // already explained to the user, would come back as an error message. Other errors are
      // reworded with the id of the return on which the cursor still stands.
      try {
        Devolucao();
      } catch (const EAbort &) {
        throw;
      } catch (const Exception &e) {
        throw Exception(QString("Devolução %1: %2").arg(c.FieldByName("ID_DEVOLUCAO_CLIENTE")->AsString(), e.Message()));
      }
      c.Next();
      // Breaks the page only between returns, so the job does not end with a blank sheet.
      if (!c.Eof()) P.Novapagina();
    }
    // The rollback comes before Fechar so that the sequence rows are not kept locked while the
    // user looks at the preview. If the preview is then printed, Marca opens a new transaction.
    if (preview && propria) {
      db->Rollback();
      propria = false;
    }
    P.Fechar();
    // a preview shown without its print button pressed printed nothing
    if (P.Impresso()) Marca();
    // Also ends a transaction that only drew numbers; with nothing printed it has no marks to
    // write and just frees the lock.
    if (propria) db->Commit();
  } catch (...) {
    // A caller's transaction is left open for the caller to decide on; the error goes on in either
    // case.
    if (propria && db->InTransaction()) db->Rollback();
    throw;
  }
}

}  // namespace

void ImprimeNotasDevolucao(TComponent *Tela, TRDprint *RDprint, const TFormularioDevolucao &Formulario) {
  TImpressao(Tela, *RDprint, Formulario).Executa();
}

// Finds the form shared by the selected returns, taking each return's company from its first
// linked outbound note. A company not in the list counts as form 0, and so does an empty
// selection.
int FormularioDasDevolucoes(TComponent *Tela, const std::vector<std::pair<int, int>> &Formularios, const QString &Nomes,
                            bool AvisaFalha) {
  std::unique_ptr<TQuery> q(Consulta(
      Tela, "SELECT DC.ID_DEVOLUCAO_CLIENTE,\n"
            "  (SELECT NS.CODIGO_EMPRESA FROM KOVRA_VEN.DEVOLUCAO_CLIENTE_NOTA DCN, KOVRA_MAT.NOTA_SAIDA NS\n"
            "    WHERE DCN.ID_DEVOLUCAO_CLIENTE = DC.ID_DEVOLUCAO_CLIENTE AND NS.SEQUENCIAL_NOTA_SAIDA = DCN.SEQUENCIAL_NOTA_SAIDA\n"
            "    ORDER BY DCN.ID_DEVOLUCAO_CLIENTE_NOTA LIMIT 1) CODIGO_EMPRESA\n"
            "FROM KOVRA_VEN.DEVOLUCAO_CLIENTE DC\n"
            "WHERE DC.ID_DEVOLUCAO_CLIENTE IN (SELECT NUMERO FROM KOVRA.CLAUSULA_IN WHERE CHAVE = 0)"));
  try {
    q->Open();
  } catch (const Exception &) {
    if (!AvisaFalha) throw;
    // a failed lookup does not print on a guessed form
    Application->MessageBox("Nota Fiscal não encontrada para impressão.", ".:: Advertência ::.", MB_OK | MB_ICONWARNING);
    Abort();
  }
  // Minus one means that no return has been seen yet; zero cannot serve for that, being a valid
  // result.
  int formulario = -1;
  for (; !q->Eof(); q->Next()) {
    const int empresa = q->FieldByName("CODIGO_EMPRESA")->AsInteger();
    int deste = 0;
    for (const auto &[codigo, f] : Formularios)
      if (codigo == empresa) deste = f;
    // Forms 1, 1 and 2 stop at the third return with the warning, before any sheet is printed. An
    // unlisted company mixed with a listed one whose form is not 0 stops it too.
    if (formulario >= 0 && deste != formulario) {
      MessageDlg("As notas selecionadas usam formulários diferentes (" + Nomes + "). Imprima cada formulário separadamente.",
                 mtWarning, {mbOK});
      Abort();
    }
    formulario = deste;
  }
  return formulario < 0 ? 0 : formulario;
}
