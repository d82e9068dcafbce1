// The order record of the browser as the order editor writes it: the statements, the
// defaults and number of a new order, the rules every save passes, the delivery-date
// limit, the observations, the customer's registry situation and the reserved note number.
#include "U_DigitacaoPedido.h"

#include "Recusa.h"
#include "U_DigitacaoPedidoDetalhe.h"
#include "U_KOVRA.h"
#include "U_SEFAZ.h"

#include <Dialogs.h>
#include <SysUtils.h>

namespace {

// The header columns the insert writes, each from the field of its name.
const char *const ColunasInsercao[] = {
    "SEQUENCIAL_PEDIDO", "NUMERO_PEDIDO", "CODIGO_EMPRESA", "DATA_EMISSAO", "SEQUENCIAL_CATEGORIA_PEDIDO",
    "CODIGO_CLIENTE", "SEQUENCIAL_TABELA_PRECO", "SEQUENCIAL_CONDICAO_PAGAMENTO", "CODIGO_CONDICAO_PAGAMENTO",
    "CODIGO_REPRESENTANTE", "DATA_CHEGADA", "DESCONTO_PROMOCIONAL", "DESCONTO_CONCEDIDO", "DESCONTO_DUPLICATA",
    "DESCONTO_ESPECIAL", "PEDIDO_CLIENTE", "USUARIO_DIGITACAO", "FORMA_PEDIDO", "ID_ESPECIE_COBRANCA", "SITUACAO",
    "MERCADO", "ORDEM_CARREGAMENTO", "SEQUENCIAL_REGIAO_VENDA", "DATA_CANCELAMENTO", "DATA_ENTREGA", "TIPO_FRETE",
    "SEQUENCIAL_LOCAL_ENTREGA", "ID_SECAO_COMERCIAL", "PEDIDO_PLATAFORMA", "ID_EQUIPE_VENDA", "VALOR_FRETE",
    "SITUACAO_SINTEGRA", "SEQUENCIAL_PORTO", "CODIGO_CLIENTE_REMESSA", "ORIGEM", "CONDICAO_DESCONTO_VALOR",
    "CONDICAO_DESCONTO_ACRESCER", "DATA_EMBARQUE", "NUMERO_RESERVADO_NOTA", "NOTA_DEVOLUCAO", "OBS_CONT",
    "SERIE_RESERVADO_NOTA", "QUANTIDADE_PREVISTA", "FECHADO", "DISTRIBUICAO_REDE", "CODIGO_MODALIDADE_FRETE",
    "COBRAR_FRETE_VENDA", "REENTREGA", "SITUACAO_SEFAZ_REMESSA", "DISTRIBUIR_PEDIDO_FILHO", "SEQUENCIAL_SETOR_VENDA",
    "USUARIO_CRIACAO", "DATA_CRIACAO"};
// An update never changes these; it writes these others besides.
const QStringList FixasNaAlteracao = {"SEQUENCIAL_PEDIDO", "NUMERO_PEDIDO", "CODIGO_EMPRESA", "SITUACAO",
                                      "ORIGEM",            "FECHADO",       "USUARIO_CRIACAO", "DATA_CRIACAO"};
const char *const SoNaAlteracao[] = {"COMISSAO",        "SEQUENCIAL_COTA",         "SEQUENCIAL_REDESPACHO",
                                     "PREFERENCIA_FATURAMENTO", "CODIGO_NATUREZA_OPERACAO", "CODIGO_NATUREZA_REMESSA"};

// Gives the SQL expression for a column's value. A null amount is stored as 0 and a null
// PEDIDO_CLIENTE as 'S/N'. Some columns differ by statement: PEDIDO_PLATAFORMA gives
// ":PEDIDO_PLATAFORMA" in the insert but "NVL(:PEDIDO_PLATAFORMA, 0)" in the update, and MERCADO
// falls back to 'I' in the update alone.
QString Valor(const QString &coluna, bool alteracao) {
  static const QStringList zeros = {"DESCONTO_PROMOCIONAL", "DESCONTO_CONCEDIDO", "DESCONTO_DUPLICATA",
                                    "DESCONTO_ESPECIAL",    "VALOR_FRETE",        "REENTREGA"};
  if (zeros.contains(coluna) || (alteracao && (coluna == "COMISSAO" || coluna == "PEDIDO_PLATAFORMA")))
    return "NVL(:" + coluna + ", 0)";
  if (coluna == "PEDIDO_CLIENTE") return "NVL(:PEDIDO_CLIENTE, 'S/N')";
  if (alteracao && coluna == "MERCADO") return "NVL(:MERCADO, 'I')";
  return ":" + coluna;
}

// In an insert each field counts as changed, whatever its value. In an edit the value is compared
// with the one fetched, so the answer depends on when it is asked: a field that a save rule has
// already overwritten is judged by its new content.
bool Mudou(TField *f) { return f->DataSet()->State() == dsInsert || f->OldValue() != f->Value(); }

// Called just before a save is aborted. An exception from SetFocus would take the place of that
// abort, so it ends here.
void Foca(TWinControl *c) {
  try {
    if (c && c->CanFocus()) c->SetFocus();
  } catch (const std::exception &) {
    // a control that cannot take the focus leaves it where it is
  }
}

}  // namespace

// Returns the text of the first address failure, or an empty string when both addresses pass. The
// entity's address is tested before the customer's own, so with both wrong the user sees the
// entity's message first.
QString FalhaEnderecoCliente(const QVariant &CodigoCliente) {
  struct TEndereco {
    const char *origem, *semCep, *semCidade;
  };
  // Each source names the address row X and the customer CL, which lets one statement serve both.
  // The second joins CLIENTE to itself just to supply the two aliases.
  const TEndereco enderecos[] = {
      {"KOVRA_VEN.ENTIDADE X JOIN KOVRA_FIN.CLIENTE CL ON CL.ID_ENTIDADE = X.ID_ENTIDADE",
       "Verifique o cadastro de entidade!\rCEP da entidade do cliente não informado!",
       "Verifique o cadastro de CEP!\rCidade não informada para o CEP da entidade do cliente!\rCEP: "},
      {"KOVRA_FIN.CLIENTE X JOIN KOVRA_FIN.CLIENTE CL ON CL.CODIGO_CLIENTE = X.CODIGO_CLIENTE",
       "Verifique o detalhe do cliente no cadastro de entidade!\rCEP do cliente não informado!",
       "Verifique o cadastro de CEP!\rCidade não informada para o CEP do cliente!\rCEP: "}};
  for (const TEndereco &e : enderecos) {
    auto q = AbreConsulta(QString("SELECT X.CEP, CI.ID_CIDADE, CI.DESCRICAO, CI.CODIGO_MUNICIPIO_IBGE FROM %1\n"
                          "  LEFT JOIN KOVRA_FIN.CEP CE ON CE.CEP = X.CEP LEFT JOIN KOVRA_FIN.CIDADE CI"
                          " ON CI.ID_CIDADE = CE.CODIGO_CIDADE WHERE CL.CODIGO_CLIENTE = :CLIENTE")
                      .arg(e.origem),
                          {{"CLIENTE", CodigoCliente}});
    // A source without a row is passed over and not reported, so a customer code that does not
    // exist yields no failure here.
    if (q->IsEmpty()) continue;
    q->Last();
    // The order of the three tests follows the left joins. A postal code absent from the CEP table
    // leaves the city columns null, so it is reported as a missing city, and the IBGE code is
    // tested only once a city is known to exist.
    if (q->FieldByName("CEP")->AsString().trimmed().isEmpty()) return e.semCep;
    if (q->FieldByName("ID_CIDADE")->IsNull()) return e.semCidade + q->FieldByName("CEP")->AsString();
    if (q->FieldByName("CODIGO_MUNICIPIO_IBGE")->IsNull())
      return "Verifique o cadastro de cidade!\rCódigo do município no IBGE não informado!\rCidade: " +
             q->FieldByName("ID_CIDADE")->AsString() + " - " + q->FieldByName("DESCRICAO")->AsString();
  }
  return {};
}

// Prepares the order dataset once: it builds the three statements, attaches the events that run
// the defaults and the save rules, and creates the queries of the observations and of the
// commercial agreement that those events use later.
void TF_DigitacaoPedido::ConfiguraRegistroPedido() {
  QStringList colunas, valores, pares;
  for (const char *c : ColunasInsercao) {
    colunas << c;
    valores << Valor(c, false);
    // A column added to ColunasInsercao goes into the update as well, unless it is also listed in
    // FixasNaAlteracao. That list is what keeps an edit from rewriting the order's number,
    // company, situation or creation data.
    if (!FixasNaAlteracao.contains(c)) pares << QString(c) + " = " + Valor(c, true);
  }
  for (const char *c : SoNaAlteracao) pares << QString(c) + " = " + Valor(c, true);
  UPD_MainTable->InsertSQL()->SetText("INSERT /*PRG# 0263*/ INTO KOVRA_VEN.PEDIDO (" + colunas.join(", ") +
                                      ")\nVALUES (" + valores.join(", ") + ")");
  // The OLD_ prefix makes TUpdateSQL bind the value as it was fetched, so the row is found by its
  // original key.
  UPD_MainTable->ModifySQL()->SetText("UPDATE /*PRG# 0263*/ KOVRA_VEN.PEDIDO SET " + pares.join(", ") +
                                      "\nWHERE SEQUENCIAL_PEDIDO = :OLD_SEQUENCIAL_PEDIDO");
  UPD_MainTable->DeleteSQL()->SetText(
      "DELETE /*PRG# 0263*/ FROM KOVRA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :OLD_SEQUENCIAL_PEDIDO");
  MainTable->OnNewRecord = [this](TDataSet *) {
    if (F_DigitacaoPedidoDetalhe) F_DigitacaoPedidoDetalhe->DBEdit1->SetEnabled(true);
  };
  MainTable->AfterInsert = [this](TDataSet *d) { MainTableAfterInsert(d); };
  // Entering edit mode drops the tick flag, so that an ordinary edit goes through the save rules.
  // Code that posts just a tick therefore has to set vSelecao after calling Edit, not before.
  MainTable->BeforeEdit = [this](TDataSet *) { vSelecao = false; };
  MainTable->BeforePost = [this](TDataSet *d) { MainTableBeforePost(d); };
  // AbreObservacoes leaves the observations in edit state beside the order, so cancelling the
  // order has to drop their pending text too.
  MainTable->AfterCancel = [this](TDataSet *) {
    if (Q_Observacoes->Active()) Q_Observacoes->Cancel();
  };
  // Removes the order's reserved note number before the order goes, since
  // geraRegistroNumeroReservado ties each reservation to its order and a leftover row would keep
  // the number taken.
  MainTable->BeforeDelete = [this](TDataSet *) {
    ExecutaComando("DELETE FROM KOVRA_MAT.INUTILIZACAO_NFE WHERE SEQUENCIAL_PEDIDO = :P",
                   {{"P", MainTable->FieldByName("SEQUENCIAL_PEDIDO")->Value()}});
  };

  // The second branch supplies one row of blanks when the order is not stored yet. The query thus
  // gives a row for a new order as well as for an existing one, and Edit has something to work on.
  Q_Observacoes = ConsultaNomeada(
      this, "Q_Observacoes",
      "SELECT /*PRG# 0263*/ OBSERVACAO, OBSERVACAO_NOTA, OBSERVACAO_CORPO_NOTA, OBSERVACAO_CERTIFICADO,"
      " OBSERVACAO_FRETE, OBSERVACAO_PEDIDO, OBSERVACAO_NOTA_REMESSA, SEQUENCIAL_PEDIDO\n"
      "  FROM KOVRA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO\n"
      "UNION ALL SELECT ' ', ' ', ' ', ' ', ' ', ' ', ' ', CAST(:SEQUENCIAL_PEDIDO AS NUMBER) FROM DUAL\n"
      " WHERE NOT EXISTS (SELECT 1 FROM KOVRA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO)");
  UPD_Observacoes = new TUpdateSQL(this);
  UPD_Observacoes->SetName("UPD_Observacoes");
  // The observations are columns of the order's own row. This update finds a row only after the
  // order itself has been inserted, so the order must be saved before the observations are posted.
  UPD_Observacoes->ModifySQL()->SetText(
      "UPDATE /*PRG# 0263*/ KOVRA_VEN.PEDIDO SET OBSERVACAO = :OBSERVACAO, OBSERVACAO_NOTA = :OBSERVACAO_NOTA,"
      " OBSERVACAO_CORPO_NOTA = :OBSERVACAO_CORPO_NOTA, OBSERVACAO_CERTIFICADO = :OBSERVACAO_CERTIFICADO,"
      " OBSERVACAO_FRETE = :OBSERVACAO_FRETE, OBSERVACAO_PEDIDO = :OBSERVACAO_PEDIDO,"
      " OBSERVACAO_NOTA_REMESSA = :OBSERVACAO_NOTA_REMESSA WHERE SEQUENCIAL_PEDIDO = :OLD_SEQUENCIAL_PEDIDO");
  // The statements for insert and delete are dummies: a record added or removed in this dataset
  // must not create or delete an order.
  UPD_Observacoes->InsertSQL()->SetText("SELECT 1 FROM DUAL");
  UPD_Observacoes->DeleteSQL()->SetText("SELECT 1 FROM DUAL");
  // TUpdateSQL takes effect only with cached updates. Each post is therefore applied at once in
  // AfterPost, and CommitUpdates then empties the cache so that the same change is not sent again.
  Q_Observacoes->SetCachedUpdates(true);
  Q_Observacoes->SetUpdateObject(UPD_Observacoes);
  Q_Observacoes->AfterPost = [this](TDataSet *) {
    Q_Observacoes->ApplyUpdates();
    Q_Observacoes->CommitUpdates();
  };
  // A null column in an agreement means that it holds for any company, agent, species or payment
  // condition. The section works from the parameter's side: 0 accepts the agreements of every
  // section, while 5 accepts those of section 5 and leaves out those without a section.
  const QString partes =
      " AND (D.CODIGO_EMPRESA IS NULL OR D.CODIGO_EMPRESA = :EMPRESA)"
      " AND (D.CODIGO_REPRESENTANTE IS NULL OR D.CODIGO_REPRESENTANTE = :AGENTE)\n"
      "   AND (D.SEQUENCIAL_ESPECIE_COBRANCA IS NULL OR D.SEQUENCIAL_ESPECIE_COBRANCA = :SEQ_ESPECIE_COBRANCA)"
      " AND (D.SEQUENCIAL_CONDICAO_PAGAMENTO IS NULL OR D.SEQUENCIAL_CONDICAO_PAGAMENTO = :SEQ_CONDICAO_PAGAMENTO)\n"
      "   AND (:SECAO = 0 OR NVL(D.ID_SECAO_COMERCIAL, 0) = :SECAO)";
  // The financial discount takes precedence over the instruction discount, and the surcharge
  // column follows the same choice. With a financial discount of 2 and an instruction discount of
  // 3 the result is 2; with 0 or null and 3 it is 3.
  const QString acordo =
      " D.CODIGO_EMPRESA, D.CODIGO_CLIENTE, D.CODIGO_REPRESENTANTE, D.SEQUENCIAL_ESPECIE_COBRANCA,"
      " D.SEQUENCIAL_CONDICAO_PAGAMENTO,\n"
      "  CASE WHEN NVL(D.DESCONTO_FINANCEIRO, 0) > 0 THEN NVL(D.DESCONTO_FINANCEIRO, 0) ELSE NVL(D.DESCONTO_INSTRUCAO, 0)"
      " END CONDICAO_DESCONTO_VALOR,\n"
      "  CASE WHEN NVL(D.DESCONTO_FINANCEIRO, 0) > 0 THEN D.DESCONTO_FINANCEIRO_ACRESCIDO"
      " ELSE D.DESCONTO_INSTRUCAO_ACRESCIDO END CONDICAO_DESCONTO_ACRESCER\n";
  // the customer's own agreements first, then those its head office extends to the network
  Q_AcordoComercial = ConsultaNomeada(
      this, "Q_AcordoComercial",
      "SELECT /*PRG# 0263*/ * FROM (\n"
      " SELECT 0 REDE," + acordo + "  FROM KOVRA_VEN.CONDICAO_DESCONTO D\n"
      "  WHERE (D.CODIGO_CLIENTE IS NULL OR D.CODIGO_CLIENTE = :CLIENTE)" + partes + "\n"
      " UNION ALL\n"
      " SELECT 1 REDE," + acordo + "  FROM KOVRA_VEN.CONDICAO_DESCONTO D JOIN KOVRA_FIN.CLIENTE C"
      " ON C.CODIGO_CLIENTE = D.CODIGO_CLIENTE\n"
      "  WHERE NVL(D.INCLUIR_REDE, 0) = 1 AND EXISTS (SELECT 1 FROM KOVRA_FIN.CLIENTE F WHERE F.CGC_MATRIZ = C.CGC"
      " AND F.CODIGO_CLIENTE = :CLIENTE)" + partes + ") ACORDO\n"
      "ORDER BY REDE, CODIGO_EMPRESA DESC, CODIGO_CLIENTE DESC, CODIGO_REPRESENTANTE DESC,"
      " SEQUENCIAL_ESPECIE_COBRANCA DESC, SEQUENCIAL_CONDICAO_PAGAMENTO DESC");
  DS_Observacoes = new TDataSource(this);
  DS_Observacoes->SetName("DS_Observacoes");
  DS_Observacoes->SetDataSet(Q_Observacoes);
}

// The query is closed before its parameter changes and reopened for the given order. It is put
// into edit state at once, which relies on the query returning a row even for an unsaved order.
void TF_DigitacaoPedido::AbreObservacoes(double Pedido) {
  Q_Observacoes->Close();
  Q_Observacoes->ParamByName("SEQUENCIAL_PEDIDO")->SetAsFloat(Pedido);
  Q_Observacoes->Open();
  Q_Observacoes->Edit();
}

void TF_DigitacaoPedido::visualizaPedido(bool ativa) { vVisualizaPedido = ativa; }

// Leaves ORIGEM alone for any other origin. It runs when the order is created and again in the
// save, where the team rule of a re-invoicing reads the field right after it.
void TF_DigitacaoPedido::aplicaOrigemPedido(TDataSet *DataSet) {
  if (origem == "BO") DataSet->FieldByName("ORIGEM")->SetAsString("R");
}

// ---- a new order -----------------------------------------------------------------------

void TF_DigitacaoPedido::MainTableAfterInsert(TDataSet *) {
  TQuery *m = MainTable;
  // The log and the two quantity flags belong to the form, not to the record, so they would
  // otherwise carry over from the order handled before.
  Log.clear();
  vExibirQtdeNegociadaMixProduto = vQtdeNegociadaPorItem = false;
  const int empresa = EmpresaSelecionada();
  // A company may have a sequence of its own, named in its parameters; a blank name falls back to
  // the common one. The number is drawn here, when the insert begins, and not at the save.
  QString sequencia =
      RetornaCampo("KOVRA_VEN.PARAMETROS", "SQ_PEDIDO", "CODIGO_EMPRESA", {}, QString::number(empresa)).toString().trimmed();
  if (sequencia.isEmpty()) sequencia = "Kovra_Ven.SQ_Pedido";
  const double numero = RetornaProximoSequencial(sequencia);
  // Key and visible number start out equal. Neither is in the update statement, so later edits
  // cannot change them in the table.
  m->FieldByName("SEQUENCIAL_PEDIDO")->SetAsFloat(numero);
  m->FieldByName("NUMERO_PEDIDO")->SetAsFloat(numero);
  m->FieldByName("CODIGO_EMPRESA")->SetAsFloat(empresa);
  m->FieldByName("USUARIO_DIGITACAO")->SetAsString(RetornaUsuario());
  m->FieldByName("USUARIO_CRIACAO")->SetAsString(RetornaUsuario());
  // The list's region is used only when its search is by region (index 6). Otherwise 0 is stored
  // as "not chosen", which rule 7 of the save replaces with the customer's region.
  const bool porRegiao = ComboCampo->ItemIndex() == 6;
  m->FieldByName("SEQUENCIAL_REGIAO_VENDA")->SetAsFloat(porRegiao ? RegVenda().toDouble() : 0);
  if (vFiltro_digitacao_pedido == "E") {
    const QString equipe = EqpVenda();
    // An empty team or "0" leaves the team fields unset, and rule 10 then refuses the save until
    // the clerk enters one. ID_EQUIPE_VENDA is what the table stores; the code and the description
    // serve the screen.
    if (!equipe.isEmpty() && equipe != "0") {
      m->FieldByName("CODIGO_EQUIPE_VENDA")->SetAsString(equipe);
      m->FieldByName("ID_EQUIPE_VENDA")->SetValue(
          RetornaCampo("KOVRA_VEN.EQUIPE_VENDA", "ID_EQUIPE_VENDA", "CODIGO_EQUIPE_VENDA", {}, equipe));
      m->FieldByName("DESCRICAO_EQUIPE_VENDA")->SetAsString(lblNomeEquipe->Caption());
    }
  }
  // Date and time come from the server, so a wrong clock on the workstation does not reach the
  // order.
  const QDateTime agora = DateTimeToQDateTime(RetornaDataHoraServidor());
  const QDate hoje = agora.date();
  m->FieldByName("MERCADO")->SetAsString("I");
  m->FieldByName("SITUACAO")->SetAsString("A");
  m->FieldByName("DATA_CHEGADA")->SetAsDateTime(QDateTime(hoje, QTime()));
  m->FieldByName("DATA_CRIACAO")->SetAsDateTime(agora);
  // The issue date is the later of the list's start date and today. With today 18 May, a start
  // date of 1 May gives 18 May and one of 20 May gives 20 May, so a new order is never dated in
  // the past.
  const QDate inicio = Data->Date();
  m->FieldByName("DATA_EMISSAO")->SetAsDateTime(QDateTime(inicio > hoje ? inicio : hoje, QTime()));
  m->FieldByName("ORDEM_CARREGAMENTO")->SetAsFloat(0);
  m->FieldByName("REGIAO_VENDA")->SetAsString(porRegiao ? lblNomeRegiao->Caption() : QString());
  m->FieldByName("TIPO_FRETE")->SetAsString("C");
  // These start at 0, not null, so that sums, comparisons and the old-value test of rule 44 have a
  // number to work with.
  for (const char *c : {"DESCONTO_PROMOCIONAL", "DESCONTO_ESPECIAL", "DESCONTO_DUPLICATA", "PEDIDO_PLATAFORMA",
                        "VALOR_FRETE", "DISTRIBUICAO_REDE", "FECHADO", "COBRAR_FRETE_VENDA", "REENTREGA"})
    m->FieldByName(c)->SetAsFloat(0);
  // SITUACAO_PED is a text for display: the insert and the update do not write it, and the stored
  // state is the "A" in SITUACAO above. DESCRICAO_CARTAO_SITUACAO below is of the same kind.
  m->FieldByName("SITUACAO_PED")->SetAsString("Incompleto");
  m->FieldByName("CODIGO_MODALIDADE_FRETE")->SetValue(Q_Empresa->FieldByName("CODIGO_MODALIDADE_FRETE")->Value());
  m->FieldByName("DESCRICAO_CARTAO_SITUACAO")->SetAsString("Aguardando geração do link.");
  aplicaOrigemPedido(m);
  // The two alerts come last, when the record is already filled. They only inform, and the insert
  // goes on whatever they find.
  verificaPedidoPedentes();
  verificaPedidoEntregaFutura();
}

// ---- the save rules --------------------------------------------------------------------

void TF_DigitacaoPedido::MainTableBeforePost(TDataSet *) {
  // the rules are the editor's save; the list itself posts only its ticks
  if (vSelecao || !validarGravacaoPedido || !F_DigitacaoPedidoDetalhe) return;
  // The rules run in a fixed order, and several fill fields that later ones read: the region, the
  // team, the price table and the payment condition. A refusal leaves through Abort or Recusa, and
  // the code below relies on neither returning. Fields already changed by then stay changed in the
  // record being edited.
  TQuery *m = MainTable;
  TF_DigitacaoPedidoDetalhe *ed = F_DigitacaoPedidoDetalhe;
  auto f = [m](const char *c) { return m->FieldByName(c); };
  const bool insercao = m->State() == dsInsert;
  const QVariant cliente = f("CODIGO_CLIENTE")->Value();
  const QVariant empresa = f("CODIGO_EMPRESA")->Value();
  // Taken once, before any rule writes to the record, and reused by the tax, shipping, credit and
  // registry rules below.
  const bool categoriaMudou = Mudou(f("SEQUENCIAL_CATEGORIA_PEDIDO"));
  // An order of species type "CT" skips both blocked-customer tests of rules 13 and 14.
  const bool cartao = f("TIPO_ESPECIE_COBRANCA")->AsString() == "CT";

  // 1 category active
  if (categoriaMudou && !VerificaCategoriaPedidoAtiva(f("SEQUENCIAL_CATEGORIA_PEDIDO")->AsFloat())) {
    if (ed) Foca(ed->DBEdit3);
    Abort();
  }
  // 2 freight type
  const int modalidade = f("CODIGO_MODALIDADE_FRETE")->AsInteger();
  // The freight type is derived, so a value set by hand does not survive the save. Modalities 1, 2
  // and 4 give "F"; 0, 3 and any other give "C", as does an empty modality, which reads as 0.
  f("TIPO_FRETE")->SetAsString(modalidade == 1 || modalidade == 2 || modalidade == 4 ? "F" : "C");
  // 3 every item can still be taxed under the ICMS rule of the new category or customer
  if (!insercao && (categoriaMudou || Mudou(f("CODIGO_CLIENTE"))) && !f("SEQUENCIAL_CATEGORIA_PEDIDO")->IsNull()) {
    // The database function receives the customer and category as they stand on screen, since the
    // stored order still has the old ones. It answers with the text of the refusal, and an empty
    // text means that the items pass. A new order is left out by the test above.
    auto itens = AbreConsulta("SELECT KOVRA_FIS.RECUSA_TRIBUTACAO_PEDIDO(:P, :C, :K) RECUSA FROM DUAL",
                              {{"P", f("SEQUENCIAL_PEDIDO")->Value()},
                               {"C", cliente},
                               {"K", f("SEQUENCIAL_CATEGORIA_PEDIDO")->Value()}});
    if (const QString recusa = itens->FieldByName("RECUSA")->AsString(); !recusa.isEmpty()) {
      Application->MessageBox("Operação cancelada! " + recusa, Caption(), MB_ICONEXCLAMATION);
      Abort();
    }
  }
  // 4, 5 the addresses of the customer's entity and of the customer
  if (!cliente.isNull())
    if (const QString falha = FalhaEnderecoCliente(cliente); !falha.isEmpty()) Recusa(falha, mtWarning);
  // 6 taxpayer status when the check is off
  if (RetornaCampo("KOVRA_VEN.PARAMETROS", "NVL(CONSULTAR_SEFAZ_PEDIDO, 0)", "CODIGO_EMPRESA", {}, empresa.toString())
              .toInt() == 0 &&
      f("SITUACAO_SINTEGRA")->IsNull())
    f("SITUACAO_SINTEGRA")->SetAsString("H");
  // 7 sales region
  if (f("SEQUENCIAL_REGIAO_VENDA")->AsFloat() == 0) {
    // A region of 0 means that none was chosen. The customer's own region fills it, and the save
    // stops only when the customer has none either.
    const QVariant regiao =
        RetornaCampo("KOVRA_FIN.CLIENTE", "SEQUENCIAL_REGIAO_VENDA", "CODIGO_CLIENTE", {}, cliente.toString());
    if (regiao.isNull())
      Recusa(" Este cliente não tem uma região de venda cadastrada.\r Cadastre uma região para o cliente ou informe "
             "uma região \r na tela de seleção de pedidos.",
             mtInformation);
    f("SEQUENCIAL_REGIAO_VENDA")->SetValue(regiao);
  }
  // 8 reserved note number
  if (ed && ed->pnlNumeroReservado->Visible()) {
    if (f("NUMERO_RESERVADO_NOTA")->AsFloat() > 0 && f("SERIE_RESERVADO_NOTA")->AsString().trimmed().isEmpty())
      Recusa("O Campo Número Nota  Fiscal Reservado foi preenchido e o campo série está vazio! Por Favor Verifique!",
             mtWarning);
    // The reservation is rewritten on each save that gets here with the panel visible, even if the
    // number is unchanged, and a number set back to 0 releases it.
    geraRegistroNumeroReservado();
  }
  // Refreshes Q_VerificaPermissao, which the next line and rule 24 read, so it has to come before
  // them.
  BuscaPermissaoUsuario();
  const bool todosPedidos = Q_VerificaPermissao->FieldByName("VISUALIZAR_PEDIDOS")->AsInteger() != 0;
  // Read after rule 7 so that it holds the region that rule may just have filled. Rules 9, 24 and
  // 43 use this copy.
  const QVariant regiao = f("SEQUENCIAL_REGIAO_VENDA")->Value();
  // 9 region allowed to the user
  if (vFiltro_digitacao_pedido == "R" &&
      !ExisteLinha(todosPedidos ? "SELECT 1 FROM KOVRA_FIN.REGIAO_VENDA WHERE SEQUENCIAL_REGIAO_VENDA = :R"
                           : "SELECT 1 FROM KOVRA_FIN.REGIAO_VENDA RV JOIN KOVRA_FIN.REGIAO_USUARIO RU"
                             " ON RU.SEQUENCIAL_REGIAO_VENDA = RV.SEQUENCIAL_REGIAO_VENDA AND RU.USUARIO = USER"
                             " WHERE RV.SEQUENCIAL_REGIAO_VENDA = :R",
                   {{"R", regiao}}))
    Recusa("Região de Venda não permitida para o usuário! ", mtError);
  // 10 sales team, its code always bound
  if (vFiltro_digitacao_pedido != "E") {
    // Outside the team mode the order must not carry a team, so one left from earlier is removed.
    f("ID_EQUIPE_VENDA")->Clear();
  } else {
    const QString equipe = f("CODIGO_EQUIPE_VENDA")->AsString().trimmed();
    if (equipe.isEmpty()) Recusa("Atenção! É Obrigatório informar a Equipe de Venda. Por favor verifique.", mtInformation);
    // Resolves the typed team code among the teams of the logged-in user. No row can mean an
    // unknown team or one that is not the user's, which is why the message names both.
    auto q = AbreConsulta("SELECT EV.ID_EQUIPE_VENDA, EV.DESCRICAO FROM KOVRA_VEN.EQUIPE_VENDA EV JOIN"
                          " KOVRA_VEN.EQUIPE_VENDA_USUARIO EU ON EU.ID_EQUIPE_VENDA = EV.ID_EQUIPE_VENDA"
                          " WHERE EV.CODIGO_EQUIPE_VENDA = :E AND EU.USERNAME = USER",
                          {{"E", equipe}});
    if (q->IsEmpty()) {
      MessageDlg("O usuário \"" + RetornaUsuario() + "\" não possui permissão de cadastro de pedidos\rna Equipe de "
                 "Venda informada ou a equipe de venda não existe.\r\rInforme uma Equipe de Venda válida!",
                 mtInformation, {mbOK});
      if (ed) Foca(ed->dbEquipeVenda);
      Abort();
    }
    // The id and the description are taken from the row found, so they agree with the typed code
    // whatever the record held before.
    f("ID_EQUIPE_VENDA")->SetValue(q->FieldByName("ID_EQUIPE_VENDA")->Value());
    f("DESCRICAO_EQUIPE_VENDA")->SetValue(q->FieldByName("DESCRICAO")->Value());
    // The agent must be a member of the team, and the team must be one of the user's. The agent is
    // identified by the entity code shown on screen, not by CODIGO_REPRESENTANTE.
    if (!ExisteLinha("SELECT 1 FROM KOVRA_FIN.REPRESENTANTE R JOIN KOVRA_VEN.ENTIDADE E ON E.ID_ENTIDADE = R.ID_ENTIDADE\n"
                     "  JOIN KOVRA_VEN.EQUIPE_VENDA_MEMBRO M ON M.CODIGO_REPRESENTANTE = R.CODIGO_REPRESENTANTE\n"
                     "  JOIN KOVRA_VEN.EQUIPE_VENDA EV ON EV.ID_EQUIPE_VENDA = M.ID_EQUIPE_VENDA\n"
                     "  JOIN KOVRA_VEN.EQUIPE_VENDA_USUARIO EU ON EU.ID_EQUIPE_VENDA = EV.ID_EQUIPE_VENDA AND EU.USERNAME = USER\n"
                     " WHERE E.CODIGO_ENTIDADE = :A AND EV.CODIGO_EQUIPE_VENDA = :E",
                     {{"A", f("CODIGO_ENTIDADE_REPRESENTANTE")->Value()}, {"E", equipe}})) {
      MessageDlg("Este representante não existe ou não está relacionado\rcom a Equipe de Venda informada !", mtWarning,
                 {mbOK});
      if (ed) Foca(ed->DBEdit1);
      Abort();
    }
  }
  // 11
  codigo_agente = f("CODIGO_REPRESENTANTE")->AsFloat();
  // 12 duplicate order: the customer's row (its head office first) is locked to the commit,
  // so that a second clerk saving an order of the customer waits and then finds this one
  TF_DigitacaoPedidoDetalhe::TravaCliente(cliente.toDouble());
  // The parameter switches off just the duplicate question. The lock above is taken in either
  // case, because the credit rules 28 and 29 rely on it too.
  if (RetornaCampo("KOVRA_VEN.PARAMETROS", "NVL(VALIDAR_DUPLICIDADE_PEDIDO, 0)", "CODIGO_EMPRESA", {},
                   QString::number(EmpresaSelecionada()))
          .toInt() == 1) {
    // A duplicate is another open order of the same customer and company for the same delivery
    // date that is not on a load list yet. Without a delivery date the comparison is with null,
    // which matches nothing, so the question does not come up.
    auto outro = AbreConsulta("SELECT DATA_ENTREGA, NVL(DATA_EMISSAO, DATA_CRIACAO) DIGITADO FROM KOVRA_VEN.PEDIDO\n"
                              " WHERE SEQUENCIAL_PEDIDO <> :P AND CODIGO_CLIENTE = :C AND CODIGO_EMPRESA = :E"
                              " AND SITUACAO IN ('E', 'A') AND SEQUENCIAL_ROMANEIO IS NULL AND DATA_ENTREGA = :D",
                              {{"P", f("SEQUENCIAL_PEDIDO")->Value()},
                       {"C", cliente},
                       {"E", EmpresaSelecionada()},
                       {"D", f("DATA_ENTREGA")->IsNull() ? QVariant() : QVariant(f("DATA_ENTREGA")->AsDateTime())}});
    if (!outro->IsEmpty()) {
      // The flag says that the clerk has already answered no for this order. A further attempt to
      // post is then stopped without asking again, and if the editor is in the middle of saving,
      // it is cancelled and closed. MainTableAfterPost clears the flag.
      if (vValidouDuplicidadePedido) {
        if (ed && ed->GravandoPedido) {
          ed->Cancela();
          ed->Close();
        }
        Abort();
      }
      if (MessageDlg("Esse cliente já possui pedido para a entrega no dia " +
                         outro->FieldByName("DATA_ENTREGA")->AsString() + ". Este pedido foi digitado em " +
                         outro->FieldByName("DIGITADO")->AsString() + "! Deseja continuar?",
                     mtConfirmation, {mbYes, mbNo}) != mrYes) {
        // Only a "no" is remembered. After a "yes" the save goes on, and the next save asks again
        // if the other order is still there.
        vValidouDuplicidadePedido = true;
        Abort();
      }
    }
  }
  // 13, 14 blocked customer and remittance customer (the latest block row)
  const QString ultimoBloqueio =
      "SELECT TIPO, TIPO_MOTIVO FROM KOVRA_FIN.HISTORICO_BLOQUEIO_CLIENTE WHERE CODIGO_CLIENTE = :C"
      " ORDER BY DATA DESC, ID_HISTORICO_BLOQUEIO DESC";
  if (!cartao) {
    // The newest row decides, with the id breaking ties on the date. A block followed by a later
    // row of another type no longer counts, and a customer without history is not blocked.
    auto b = AbreConsulta(ultimoBloqueio, {{"C", cliente}});
    if (!b->IsEmpty() && b->FieldByName("TIPO")->AsString() == "B")
      Recusa("Não é possível realizar esta operação com um Cliente Bloqueado!", mtError);
    if (!f("CODIGO_CLIENTE_REMESSA")->IsNull()) {
      auto r = AbreConsulta(ultimoBloqueio, {{"C", f("CODIGO_CLIENTE_REMESSA")->Value()}});
      // The remittance customer is stopped only by a block of reason 7, the one
      // ConsultaSituacaoSefazCliente records. Blocks for other reasons do not hold back the order
      // on its account.
      if (!r->IsEmpty() && r->FieldByName("TIPO")->AsString() == "B" && r->FieldByName("TIPO_MOTIVO")->AsInteger() == 7)
        Recusa("Não é possível gravar o Pedido porque o Cliente da Nota de Remessa está \"NEGATIVADO - INATIVO NA "
               "SEFAZ\"!",
               mtError);
    }
  }
  // 15 customer of the agent
  if (!ExisteLinha("SELECT 1 FROM KOVRA_FIN.CLIENTE_REPRESENTANTE WHERE CODIGO_CLIENTE = :C AND CODIGO_REPRESENTANTE = :R",
                   {{"C", cliente}, {"R", f("CODIGO_REPRESENTANTE")->Value()}}))
    Recusa("Esse Cliente não é deste Representante!", mtError);
  // 16, 17, 18 price table
  const bool descentralizada = RetornaCampo("KOVRA_VEN.PARAMETROS", "NVL(TABELA_PRECO_DESCENTRALIZADA, 0)",
                                            "CODIGO_EMPRESA", {}, QString::number(EmpresaSelecionada()))
                                       .toInt() == 1;
  // The clerk types a table number, and the order stores its key. Where price tables are kept per
  // company the number is looked up within the selected company; otherwise across all of them. If
  // a number has several rows, the lowest key is taken.
  auto tabela = descentralizada
                    ? AbreConsulta("SELECT SEQUENCIAL_TABELA_PRECO FROM KOVRA_VEN.TABELA_PRECO WHERE NUMERO_TABELA = :N"
                                   " AND CODIGO_EMPRESA = :E ORDER BY SEQUENCIAL_TABELA_PRECO",
                                   {{"N", f("NUMERO_TABELA")->Value()}, {"E", EmpresaSelecionada()}})
                    : AbreConsulta("SELECT SEQUENCIAL_TABELA_PRECO FROM KOVRA_VEN.TABELA_PRECO WHERE NUMERO_TABELA = :N"
                                   " ORDER BY SEQUENCIAL_TABELA_PRECO",
                                   {{"N", f("NUMERO_TABELA")->Value()}});
  // An unknown number stores 0 and does not stop here. The payment rule below looks the table up
  // by its number again, finds none and refuses the save.
  f("SEQUENCIAL_TABELA_PRECO")->SetAsFloat(tabela->IsEmpty() ? 0 : tabela->FieldByName("SEQUENCIAL_TABELA_PRECO")->AsFloat());
  const QVariant tabelaPreco = f("SEQUENCIAL_TABELA_PRECO")->Value();
  // The latest occurrence tells whether the table is blocked, and a table without occurrences is
  // not.
  auto ocorrencia = AbreConsulta("SELECT SITUACAO FROM KOVRA_VEN.OCORRENCIA_TABELA_PRECO WHERE SEQUENCIAL_TABELA_PRECO = :T"
                                 " ORDER BY DATA DESC",
                                 {{"T", tabelaPreco}});
  if (!ocorrencia->IsEmpty() && ocorrencia->FieldByName("SITUACAO")->AsString() == "B")
    Recusa("Não é possível realizar esta operação com uma Tabela Bloqueada!", mtError);
  // The table may belong to the agent or to the customer; either is enough. The test applies only
  // while the table button is enabled, and MainTableAfterPost disables it once the order has been
  // saved.
  if (ed && ed->B_TabelaPreco->Enabled() &&
      !ExisteLinha("SELECT 1 FROM KOVRA_VEN.TABELA_PRECO_REPRESENTANTE WHERE SEQUENCIAL_TABELA_PRECO = :T"
                   " AND CODIGO_REPRESENTANTE = :R UNION ALL SELECT 1 FROM KOVRA_FIN.CLIENTE_TABELA_PRECO"
                   " WHERE CODIGO_CLIENTE = :C AND SEQUENCIAL_TABELA_PRECO = :T",
                   {{"T", tabelaPreco}, {"R", f("CODIGO_REPRESENTANTE")->Value()}, {"C", cliente}}))
    Recusa("Essa Tabela de Preço não pertence a este Representante!", mtWarning);
  // 19 - 22 payment condition
  const QVariant condicao = RetornaCampo("KOVRA_VEN.CONDICAO_PAGAMENTO", "SEQUENCIAL_CONDICAO_PAGAMENTO",
                                         "CODIGO_CONDICAO_PAGAMENTO", {}, f("CODIGO_CONDICAO_PAGAMENTO")->AsString());
  // The key is derived anew from the typed code at each save. The later rules and the agreement
  // search of rule 41 work with this key.
  f("SEQUENCIAL_CONDICAO_PAGAMENTO")->SetValue(condicao);
  // Used both inside the next statement's EXISTS and on its own, so both statements must bind the
  // condition as :P.
  const QString parcelas = "SELECT 1 FROM KOVRA_VEN.PARCELA_CONDICAO PC JOIN KOVRA_VEN.CONDICAO_PAGAMENTO CP"
                           " ON CP.CODIGO_CONDICAO_PAGAMENTO = PC.CODIGO_CONDICAO_PAGAMENTO"
                           " WHERE CP.SEQUENCIAL_CONDICAO_PAGAMENTO = :P";
  // The condition is authorised for the customer's situation, not for the customer directly. A row
  // without a company holds for all companies.
  if (!ExisteLinha("SELECT 1 FROM KOVRA_FIN.CONDICAO_SITUACAO S JOIN KOVRA_FIN.CLIENTE C"
                   " ON C.SEQUENCIAL_SITUACAO_CLIENTE = S.SEQUENCIAL_SITUACAO_CLIENTE\n"
                   " WHERE S.SEQUENCIAL_CONDICAO_PAGAMENTO = :P AND C.CODIGO_CLIENTE = :C"
                   " AND (S.CODIGO_EMPRESA IS NULL OR S.CODIGO_EMPRESA = :E) AND EXISTS (" + parcelas + ")",
                   {{"P", condicao}, {"C", cliente}, {"E", empresa}}))
    Recusa("Esta Condição de Pagamento não é autorizada para este Cliente!", mtError);
  if (!ExisteLinha(parcelas, {{"P", condicao}}))
    Recusa("Esta Condição de Pagamento não possui parcelas cadastradas !", mtError);
  // What is needed depends on the table's price type: 'UN' accepts any condition, 'CA' needs the
  // condition linked to the table, and 'CO' needs at least one item price for that condition.
  if (!ExisteLinha("SELECT 1 FROM KOVRA_VEN.TABELA_PRECO T WHERE T.NUMERO_TABELA = :N AND (T.TIPO_PRECO = 'UN'\n"
                   "  OR (T.TIPO_PRECO = 'CA' AND EXISTS (SELECT 1 FROM KOVRA_VEN.TABELA_PRECO_CONDICAO TC"
                   " WHERE TC.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO AND TC.SEQUENCIAL_CONDICAO_PAGAMENTO = :P))\n"
                   "  OR (T.TIPO_PRECO = 'CO' AND EXISTS (SELECT 1 FROM KOVRA_VEN.ITEM_PRECO IP"
                   " WHERE IP.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO AND IP.SEQUENCIAL_CONDICAO_PAGAMENTO = :P)))",
                   {{"N", f("NUMERO_TABELA")->Value()}, {"P", condicao}}))
    Recusa("Esta Condição de Pagamento não está cadastrada para a tabela de preço informada !", mtWarning);
  // 23 payment species of the customer or the agent
  if (RetornaCampo("KOVRA_VEN.PARAMETROS", "NVL(BUSCA_ESPECIE_COBRANCA_VENDA, 0)", "CODIGO_EMPRESA", {},
                   empresa.toString())
          .toInt() == 0) {
    // The species is checked against one list only: the customer's when the editor's
    // especie_pagamento_cliente is not 0, otherwise the agent's. In both cases the database
    // function must also allow it with the payment condition.
    const QVariant especie = f("ID_ESPECIE_COBRANCA")->Value();
    const QString permitida =
        " AND KOVRA_FIN.PKG_ESPECIE_COBRANCA.ESPECIE_COBRANCA_PERMITIDA(ID_ESPECIE_COBRANCA, :P) = 1";
    if (ed && ed->especie_pagamento_cliente != 0) {
      if (!ExisteLinha("SELECT 1 FROM KOVRA_FIN.ESPECIE_COBRANCA_CLIENTE WHERE ID_ESPECIE_COBRANCA = :S"
                       " AND CODIGO_CLIENTE = :C" + permitida,
                       {{"S", especie}, {"C", cliente}, {"P", condicao}})) {
        MessageDlg("Essa Espécie Cobrança não é autorizada para este Cliente ou não permitida para a Condição de "
                   "Pagamento!",
                   mtError, {mbOK});
        TF_DigitacaoPedidoDetalhe::Trava(ed->DBEdit11, false);
        Foca(ed->DBEdit11);
        Abort();
      }
    } else if (!ExisteLinha("SELECT 1 FROM KOVRA_FIN.ESPECIE_COBRANCA_REPRES WHERE ID_ESPECIE_COBRANCA = :S"
                            " AND CODIGO_REPRESENTANTE = :R" + permitida,
                            {{"S", especie}, {"R", f("CODIGO_REPRESENTANTE")->Value()}, {"P", condicao}})) {
      Recusa("Essa Espécie Cobrança não é desse Representante ou não permitida para a Condição de Pagamento!", mtError);
    }
  }
  // 24 the region's species, the agent of the region and the user's regions
  if (vFiltro_digitacao_pedido == "R") {
    // A region without any species on record restricts nothing. Only when it has at least one must
    // the order's species be among them, hence the two queries.
    const QString especiesRegiao = "SELECT 1 FROM KOVRA_FIN.REGIAO_ESPECIE_COBRANCA WHERE SEQUENCIAL_REGIAO_VENDA = :R";
    if (ExisteLinha(especiesRegiao, {{"R", regiao}}) &&
        !ExisteLinha(especiesRegiao + " AND ID_ESPECIE_COBRANCA = :S", {{"R", regiao}, {"S", f("ID_ESPECIE_COBRANCA")->Value()}}))
      Recusa("Espécie de Cobrança não permitida para esta Região de Venda! ", mtError);
    // The alias RV has to stay in this text, because the branch for restricted users appends a
    // condition that refers to it.
    const QString agenteRegiao =
        "SELECT 1 FROM KOVRA_FIN.REPRESENTANTE R JOIN KOVRA_VEN.ENTIDADE E ON E.ID_ENTIDADE = R.ID_ENTIDADE\n"
        "  JOIN KOVRA_FIN.REGIAO_REPRESENTANTE RR ON RR.CODIGO_REPRESENTANTE = R.CODIGO_REPRESENTANTE\n"
        "  JOIN KOVRA_FIN.REGIAO_VENDA RV ON RV.SEQUENCIAL_REGIAO_VENDA = RR.SEQUENCIAL_REGIAO_VENDA\n"
        " WHERE E.CODIGO_ENTIDADE = :A AND RV.SEQUENCIAL_REGIAO_VENDA = :R";
    const QVariant entidadeAgente = f("CODIGO_ENTIDADE_REPRESENTANTE")->Value();
    // A user who may see all orders gets two separate tests with messages of their own: the agent
    // in the region, then the user's region unless all regions are open to him. For other users
    // one query tests both, so its message has to cover both causes.
    if (todosPedidos) {
      if (!ExisteLinha(agenteRegiao, {{"A", entidadeAgente}, {"R", regiao}}))
        Recusa("Este agente não é permitido para a região do cliente!", mtInformation);
      if (Q_VerificaPermissao->FieldByName("VISUALIZAR_REGIOES")->AsInteger() == 0 &&
          !ExisteLinha("SELECT 1 FROM KOVRA_FIN.REGIAO_USUARIO WHERE SEQUENCIAL_REGIAO_VENDA = :R AND USUARIO = TRIM(USER)",
                       {{"R", regiao}}))
        Recusa("Região de Venda não permitida para o usuário!\rUsuário sem permissão de visualizar todas as regiões de "
               "venda",
               mtInformation);
    } else if (!ExisteLinha(agenteRegiao + " AND EXISTS (SELECT 1 FROM KOVRA_FIN.REGIAO_USUARIO RU"
                                      " WHERE RU.SEQUENCIAL_REGIAO_VENDA = RV.SEQUENCIAL_REGIAO_VENDA AND RU.USUARIO = USER)",
                            {{"A", entidadeAgente}, {"R", regiao}})) {
      Recusa("Este não é um agente válido ou \rRegião de Venda não permitida para o usuário! ", mtInformation);
    }
  }
  // 25 order category permitted
  const int filtroCategoria = RetornaCampo("KOVRA_VEN.PARAMETROS", "NVL(FILTRO_CATEGORIA_PEDIDO, 0)",
                                           "CODIGO_EMPRESA", {}, QString::number(EmpresaSelecionada()))
                                  .toInt();
  // A category limited by company needs a row for the order's company. With PERMISSAO_EMPRESA at 0
  // or null, the category is open to all of them.
  const QString empresaPermitida =
      " AND ((NVL(CP.PERMISSAO_EMPRESA, 0) = 1 AND EXISTS (SELECT 1 FROM KOVRA_VEN.CATEGORIA_PEDIDO_EMPRESA CE"
      " WHERE CE.SEQUENCIAL_CATEGORIA_PEDIDO = CP.SEQUENCIAL_CATEGORIA_PEDIDO AND CE.CODIGO_EMPRESA = :E))"
      " OR NVL(CP.PERMISSAO_EMPRESA, 0) = 0)";
  // RETORNO is selected along with the category because rule 26 reads it from the same result.
  // Both statements must keep the same columns, as they may be joined by UNION ALL.
  const QString doAgente = "SELECT CP.SEQUENCIAL_CATEGORIA_PEDIDO, NVL(CP.RETORNO_BENEF_TERCEIRO, 0) RETORNO FROM KOVRA_VEN.CATEGORIA_PEDIDO CP JOIN"
                           " KOVRA_VEN.CATEGORIA_PEDIDO_REPRESENTANTE X ON X.SEQUENCIAL_CATEGORIA_PEDIDO ="
                           " CP.SEQUENCIAL_CATEGORIA_PEDIDO WHERE X.CODIGO_REPRESENTANTE = :R"
                           " AND CP.SEQUENCIAL_CATEGORIA_PEDIDO = :K" + empresaPermitida;
  const QString doCliente = "SELECT CP.SEQUENCIAL_CATEGORIA_PEDIDO, NVL(CP.RETORNO_BENEF_TERCEIRO, 0) RETORNO FROM KOVRA_VEN.CATEGORIA_PEDIDO CP JOIN"
                            " KOVRA_VEN.CATEGORIA_PEDIDO_CLIENTE X ON X.SEQUENCIAL_CATEGORIA_PEDIDO ="
                            " CP.SEQUENCIAL_CATEGORIA_PEDIDO WHERE X.CODIGO_CLIENTE = :C"
                            " AND CP.SEQUENCIAL_CATEGORIA_PEDIDO = :K" + empresaPermitida;
  QString categorias, recusa;
  switch (filtroCategoria) {
    case 0:
      categorias = doAgente;
      recusa = "Categoria de Pedido inválida para o Agente ou não permitida para a empresa do  Pedido!";
      break;
    case 1:
      categorias = doCliente;
      recusa = "Categoria de Pedido inválida para o Cliente ou não permitida para a empresa do  Pedido!";
      break;
    case 2:
    case 3:
      // With 2 or 3, a link to either the agent or the customer is enough. If both exist there are
      // two rows, but for the same category, so reading RETORNO from the first one gives the same
      // answer.
      categorias = doAgente + " UNION ALL " + doCliente;
      recusa = "Categoria de Pedido inválida para o Agente/Cliente! ou não permitida para a empresa do  Pedido!";
      break;
    default:
      // Any other value has no statement to run, so the save stops here and does not reach the
      // query with an empty text.
      Recusa("O parâmetro \"Filtro Categoria Pedido\" (FILTRO_CATEGORIA_PEDIDO) da empresa tem o valor " +
                 QString::number(filtroCategoria) + ", que não é um dos valores 0 a 3. Verifique os parâmetros comerciais!",
             mtError);
  }
  const QVariant agente = f("CODIGO_REPRESENTANTE")->Value(), categoria = f("SEQUENCIAL_CATEGORIA_PEDIDO")->Value();
  // Each variant binds exactly the parameters that its statement contains: the agent, the customer
  // or both.
  auto permitida =
      filtroCategoria == 0   ? AbreConsulta(categorias, {{"R", agente}, {"K", categoria}, {"E", empresa}})
      : filtroCategoria == 1 ? AbreConsulta(categorias, {{"C", cliente}, {"K", categoria}, {"E", empresa}})
                             : AbreConsulta(categorias, {{"R", agente}, {"C", cliente}, {"K", categoria}, {"E", empresa}});
  if (permitida->IsEmpty()) Recusa(recusa, mtInformation);
  // 26 the customer of the agent by its entity; a toll-processing return needs the
  // customer's stock place of goods of others
  auto clienteAgente = AbreConsulta("SELECT E.CODIGO_ENTIDADE, E.FANTASIA, E.RAZAO_SOCIAL NOME, E.CPF_CNPJ\n"
                                    "  FROM KOVRA_FIN.CLIENTE C JOIN KOVRA_FIN.CLIENTE_REPRESENTANTE CR"
                                    " ON CR.CODIGO_CLIENTE = C.CODIGO_CLIENTE\n"
                                    "  JOIN KOVRA_VEN.ENTIDADE E ON E.ID_ENTIDADE = C.ID_ENTIDADE\n"
                                    " WHERE CR.CODIGO_REPRESENTANTE = :R AND E.CODIGO_ENTIDADE = :C ORDER BY E.FANTASIA",
                                    {{"R", agente}, {"C", f("CODIGO_ENTIDADE_CLIENTE")->Value()}});
  // Rule 15 tested the link by the customer's code. This one goes by the entity code shown on
  // screen, so it also refuses when the two fields do not belong together. The row found supplies
  // the entity for the stock-place test.
  if (clienteAgente->IsEmpty()) Recusa("Este Cliente não pertence ao Agente informado! ", mtInformation);
  if (permitida->FieldByName("RETORNO")->AsInteger() == 1 &&
      !ExisteLinha("SELECT 1 FROM KOVRA_MAT.V_ALMOXARIFADO WHERE ID_ENTIDADE_RELACIONADA = :E",
                   {{"E", clienteAgente->FieldByName("CODIGO_ENTIDADE")->Value()}}))
    Recusa("Não existe almoxarifado cadastrado com o tipo 'Estoque de Terceiro' para o terceiro " +
               clienteAgente->FieldByName("CODIGO_ENTIDADE")->AsString() + " - " +
               clienteAgente->FieldByName("NOME")->AsString(),
           mtError);
  // 27 a shipped order keeps the category's entry-consistency setting
  const QString situacaoPed = f("SITUACAO_PED")->AsString();
  // Once an order is being shipped or has been shipped, its category may change only to one with
  // the same setting: from 1 to 1 passes, from 1 to 0 is refused. The state is recognised by its
  // display text, so these strings must match what the order query delivers.
  if (!insercao && categoriaMudou && (situacaoPed == "Expedido" || situacaoPed == "Em Expedição")) {
    const QVariant anterior = f("SEQUENCIAL_CATEGORIA_PEDIDO")->OldValue();
    const auto consistencia = [](const QVariant &k) {
      return RetornaCampo("KOVRA_VEN.CATEGORIA_PEDIDO", "NVL(GERA_CONSISTENCIA_ENTRADA, 0)",
                          "SEQUENCIAL_CATEGORIA_PEDIDO", {}, k.toString())
          .toInt();
    };
    if (consistencia(anterior) != consistencia(categoria))
      Recusa("Não é permitido alterar a Categoria Pedido " + anterior.toString() + " para categoria " +
                 categoria.toString() +
                 ", pois divergem no parâmetro Gera Consistência Entrada.\rInforme uma categoria com o parâmetro "
                 "Gera Consistência Entrada, parametrizado conforme a categoria anterior, ou caso \rseja necessário "
                 "gere um novo pedido com a categoria desejada, e transfira as caixas expedidas pelo programa de "
                 "\"Exportação Produtos Expedidos\".",
             mtInformation);
  }
  // 28, 29 credit and per-order limits, read under the customer's lock of rule 12
  if (ed) {
    const auto advertencia = [](const QString &texto) {
      Application->MessageBox(texto, ".:: Advertência ::.", MB_ICONEXCLAMATION);
      Abort();
    };
    // Brings the editor's credit figures up to date before the two limits are tested. It has to
    // stay after the lock of rule 12, or another order of the same customer could change them in
    // between.
    ed->AtualizaCreditoCliente();
    // The credit limit is tested only when something bearing on it changed: a new order with a
    // total other than 0, or an edit of the total, the customer or the category. An order over the
    // limit can thus still be edited in other respects. The per-order limit below is tested at
    // every save.
    if (((insercao && f("VALOR_TOTAL")->AsFloat() != 0) ||
         (!insercao && (Mudou(f("VALOR_TOTAL")) || Mudou(f("CODIGO_CLIENTE")) || categoriaMudou))) &&
        ed->UltrapassouLimiteCredito(false, 0))
      advertencia("Valor do Pedido Ultrapassou o limite de Crédito do Cliente !");
    if (ed->UltrapassouLimitePedido(0)) advertencia("Valor do Pedido Ultrapassou o limite por pedido do Cliente !");
  }
  // 30 discount ceilings (0: none)
  if (ed) {
    struct TTeto {
      const char *campo;
      double teto;
      const char *texto;
    };
    // The ceilings are those the editor holds at this moment. A discount equal to its ceiling
    // passes: with a ceiling of 5, a discount of 5 is accepted and 5.01 is refused.
    const TTeto tetos[] = {
        {"DESCONTO_PROMOCIONAL", ed->promocional_ate,
         "O desconto promocional informado é maior que o desconto promocional máximo permitido."},
        {"DESCONTO_ESPECIAL", ed->especial_ate,
         "O desconto especial informado é maior que o desconto especial máximo permitido."},
        {"DESCONTO_DUPLICATA", ed->financeiro_ate,
         "O desconto financeiro informado é maior que o desconto financeiro máximo permitido."}};
    for (const TTeto &t : tetos)
      if (t.teto != 0 && f(t.campo)->AsFloat() > t.teto) Recusa(t.texto, mtError);
  }
  // 31 the delivery place chosen in the editor
  if (ed) {
    // The editor's choice replaces whatever the field held. Without a chosen key, or with the list
    // closed or empty, the delivery place is cleared, so one belonging to a previous customer is
    // not kept.
    if (!ed->DBLookupComboBox2->KeyValue().isNull() && ed->Q_LocalEntrega->Active() && !ed->Q_LocalEntrega->IsEmpty())
      f("SEQUENCIAL_LOCAL_ENTREGA")->SetValue(ed->Q_LocalEntrega->FieldByName("SEQUENCIAL_LOCAL_ENTREGA")->Value());
    else
      f("SEQUENCIAL_LOCAL_ENTREGA")->Clear();
  }
  // 32 commercial section
  if (ExisteLinha("SELECT 1 FROM KOVRA_VEN.SECAO_COMERCIAL_CLIENTE WHERE CODIGO_CLIENTE = :C", {{"C", cliente}}) &&
      !f("ID_SECAO_COMERCIAL")->IsNull()) {
    // A section is tested only for a customer that has sections. For a customer without them a
    // filled section is not refused but cleared in the other branch.
    if (!ExisteLinha("SELECT 1 FROM KOVRA_VEN.SECAO_COMERCIAL_CLIENTE WHERE CODIGO_CLIENTE = :C AND ID_SECAO_COMERCIAL = :S",
                     {{"C", cliente}, {"S", f("ID_SECAO_COMERCIAL")->Value()}}))
      Recusa("Seção inválida para o cliente informado !", mtError);
  } else {
    f("ID_SECAO_COMERCIAL")->Clear();
  }
  // 33 SUFRAMA
  auto suframa = AbreConsulta("SELECT C.SUFRAMA, C.DATA_VALIDADE_SUFRAMA, CASE WHEN C.DATA_VALIDADE_SUFRAMA IS NULL"
                              " OR TRUNC(SYSDATE) > TRUNC(C.DATA_VALIDADE_SUFRAMA) THEN 1 ELSE 0 END VENCIDO\n"
                              "  FROM KOVRA_FIN.CLIENTE C JOIN KOVRA_VEN.CATEGORIA_PEDIDO CP ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = :K\n"
                              " WHERE C.CODIGO_CLIENTE = :C AND NVL(CP.VALIDA_SUFRAMA, 0) = 1 AND TRIM(C.SUFRAMA) IS NOT NULL",
                              {{"K", f("SEQUENCIAL_CATEGORIA_PEDIDO")->Value()}, {"C", cliente}});
  // The database decides on expiry by whole days: with a validity of 10 June the 10th still passes
  // and the 11th is refused. A registration without a validity date counts as expired. No row
  // means that the customer has no registration or that the category does not check it.
  if (!suframa->IsEmpty() && suframa->FieldByName("VENCIDO")->AsInteger() == 1) {
    // Set before the refusal, because nothing after Recusa would run.
    if (ed) ed->Categoria_OK = false;
    Recusa("A data de validade SUFRAMA deste cliente venceu dia " +
               suframa->FieldByName("DATA_VALIDADE_SUFRAMA")->AsString() +
               "!\r\nAtualize o cadastro do Cliente ou escolha outra Categoria de Pedido que não valide clientes suframa.",
           mtError);
  }
  // 34 a platform order already grouped
  if (!insercao && ed && !ed->modifica_item && f("PEDIDO_PLATAFORMA")->AsInteger() == 1 &&
      RetornaConfiguracao("UTILIZA_PEDIDO_PLATAFORMA").toString() == "1") {
    // The grouping is looked up last, after the cheaper conditions: an existing platform order,
    // modifica_item not set and the configuration switched on.
    if (TF_DigitacaoPedidoDetalhe::PedidoAgrupado(f("SEQUENCIAL_PEDIDO")->AsFloat()))
      Recusa("Alteração não permitida! O Pedido já foi agrupado pelo programa de Agrupamento de Pedidos!", mtError);
  }
  // 35 invoiced and its note transmitted
  if (!insercao && Mudou(f("SITUACAO"))) {
    auto nota = AbreConsulta("SELECT P.SITUACAO PEDIDO, NF.SITUACAO NOTA FROM KOVRA_MAT.NOTA_SAIDA N\n"
                             "  JOIN KOVRA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO\n"
                             "  LEFT JOIN KOVRA_NFE.NOTA_FISCAL NF ON NF.SEQUENCIAL_NOTA = N.SEQUENCIAL_NOTA_SAIDA"
                             " AND NF.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL\n"
                             " WHERE N.SEQUENCIAL_PEDIDO = :P ORDER BY N.SEQUENCIAL_NOTA_SAIDA",
                             {{"P", f("SEQUENCIAL_PEDIDO")->Value()}});
    // The order's state is read from the table, not from the record being changed. An invoiced
    // order is refused unless its note is in state "D"; a note without an electronic counterpart
    // gives an empty state and is refused too. If there are several notes, the first by number
    // decides.
    if (!nota->IsEmpty() && nota->FieldByName("PEDIDO")->AsString() == "F" &&
        nota->FieldByName("NOTA")->AsString() != "D")
      Recusa("Alteração não permitida! O Pedido já foi faturado e a Nota Fiscal transmitida!", mtError);
  }
  // 36 the export port of an indirect export
  if (ed && ed->Tab_Exp->TabVisible() && ed->Q_Item_Pedido->Active() && !ed->Q_Item_Pedido->IsEmpty() &&
      !f("SEQUENCIAL_PORTO")->IsNull() &&
      RetornaCampo("KOVRA_VEN.CATEGORIA_PEDIDO", "NVL(VENDA_EXPORTACAO_INDIRETA, 0)", "SEQUENCIAL_CATEGORIA_PEDIDO", {},
                   categoria.toString())
              .toInt() > 0 &&
      !ExisteLinha("SELECT 1 FROM KOVRA_VEN.PORTO WHERE SEQUENCIAL_PORTO = :S", {{"S", f("SEQUENCIAL_PORTO")->Value()}})) {
    MessageDlg("ATENÇÃO: O campo Porto de Origem na aba Exportação precisa ser preenchido com um valor válido! Por "
               "favor verifique.",
               mtWarning, {mbOK});
    // The page has to be shown before the focus moves, since a control on a hidden page cannot
    // take it.
    ed->PageControl1->SetActivePage(ed->Tab_Exp);
    Foca(ed->DBEdit14);
    Abort();
  }
  // 37, 38 the customers at the registry
  if (ed && (insercao || Mudou(f("CODIGO_CLIENTE")) || categoriaMudou) &&
      ed->ativaConsultaSEFAZ(f("SEQUENCIAL_CATEGORIA_PEDIDO")->AsFloat())) {
    // The check may record a block for the customer, but rule 13 has already run. The result
    // therefore goes into the order now, and the block itself counts from the next save on.
    f("SITUACAO_SINTEGRA")->SetAsString(ConsultaSituacaoSefazCliente(cliente.toDouble(), EmpresaSelecionada()));
    ed->AtualizaSituacaoSefaz();
  }
  // Asked only when the remittance customer or the category changed, so that saving other changes
  // does not query the registry again.
  if (insercao || Mudou(f("CODIGO_CLIENTE_REMESSA")) || categoriaMudou) ConsultaClienteNotaRemessaSituacaoSEFAZ();
  // 39, 40 origin and the team of a re-invoicing
  aplicaOrigemPedido(m);
  if (vFiltro_digitacao_pedido == "E" && f("ORIGEM")->AsString() == "R" && f("CODIGO_EQUIPE_VENDA")->IsNull())
    Recusa("Atenção! Informe a Equipe de Venda!", mtWarning);
  // 41 the commercial agreement of the order's parties and terms
  if (insercao || Mudou(f("CODIGO_EMPRESA")) || Mudou(f("CODIGO_CLIENTE")) || Mudou(f("CODIGO_REPRESENTANTE")) ||
      Mudou(f("ID_ESPECIE_COBRANCA")) || Mudou(f("SEQUENCIAL_CONDICAO_PAGAMENTO")) || Mudou(f("ID_SECAO_COMERCIAL"))) {
    // Closed before the parameters change, so that the search runs again with the new terms.
    Q_AcordoComercial->Close();
    const std::pair<const char *, QVariant> parametros[] = {
        {"EMPRESA", empresa},
        {"CLIENTE", cliente},
        {"AGENTE", agente},
        {"SEQ_ESPECIE_COBRANCA", f("ID_ESPECIE_COBRANCA")->Value()},
        {"SEQ_CONDICAO_PAGAMENTO", f("SEQUENCIAL_CONDICAO_PAGAMENTO")->Value()},
        {"SECAO", f("ID_SECAO_COMERCIAL")->IsNull() ? QVariant(0) : f("ID_SECAO_COMERCIAL")->Value()}};
    for (const auto &[nome, valor] : parametros) {
      TParam *p = Q_AcordoComercial->ParamByName(nome);
      // A null value carries no type of its own, so the type is set explicitly and the parameter
      // is marked as bound even when cleared. A term sent as null equals nothing in the query, so
      // only agreements that leave that term open can match.
      p->SetDataType(ftFloat);
      if (valor.isNull()) p->Clear(); else p->SetValue(valor);
      p->SetBound(true);
    }
    Q_AcordoComercial->Open();
    // The first row in the query's order supplies the discount. Without a matching agreement both
    // fields are cleared, so the values of an earlier customer or condition do not stay on the
    // order.
    if (Q_AcordoComercial->IsEmpty()) {
      f("CONDICAO_DESCONTO_VALOR")->Clear();
      f("CONDICAO_DESCONTO_ACRESCER")->Clear();
    } else {
      f("CONDICAO_DESCONTO_VALOR")->SetValue(Q_AcordoComercial->FieldByName("CONDICAO_DESCONTO_VALOR")->Value());
      f("CONDICAO_DESCONTO_ACRESCER")->SetValue(Q_AcordoComercial->FieldByName("CONDICAO_DESCONTO_ACRESCER")->Value());
    }
  }
  // 42 return note
  if (ed && ed->pnlNotaDevolucao->Visible() && f("NOTA_DEVOLUCAO")->IsNull()) {
    MessageDlg("Atenção! Categoria utilizada exige que a nota de devolução seja informada! Por Favor verifique!",
               mtError, {mbOK});
    Foca(ed->DBNotaDevolucao);
    Abort();
  }
  // 43 sales sector
  if (f("SEQUENCIAL_REGIAO_VENDA")->AsFloat() != 0)
    f("SEQUENCIAL_SETOR_VENDA")->SetValue(RetornaCampo("KOVRA_FIN.REGIAO_VENDA", "SEQUENCIAL_SETOR_VENDA",
                                                       "SEQUENCIAL_REGIAO_VENDA", {}, regiao.toString()));
  // 44 network distribution switched off
  if (f("DISTRIBUICAO_REDE")->AsInteger() == 0 && !insercao && f("DISTRIBUICAO_REDE")->OldValue().toInt() == 1)
    ExecutaComando("DELETE FROM KOVRA_VEN.PEDIDO_DISTRIBUICAO_REDE WHERE SEQUENCIAL_ITEM_PEDIDO IN"
                   " (SELECT SEQUENCIAL_ITEM_PEDIDO FROM KOVRA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = :P)",
                   {{"P", f("SEQUENCIAL_PEDIDO")->Value()}});
  // 45 delivery date required
  const int layout = RetornaCampo("KOVRA_VEN.PARAMETROS", "NVL(LAYOUT_EXPORTACAO_DADOS, 0)", "CODIGO_EMPRESA", {},
                                  QString::number(EmpresaSelecionada()))
                         .toInt();
  // Only export layouts 3 and 5 demand a delivery date; with any other value the order may go
  // without one.
  if ((layout == 3 || layout == 5) && f("DATA_ENTREGA")->IsNull()) {
    MessageDlg("É necessário informar a data de entrega!", mtInformation, {mbOK});
    if (ed) {
      // Ticked before the focus goes to the date. MainTableAfterPost looks at the same box to
      // decide whether the delivery limit applies.
      ed->CheckBox1->SetChecked(true);
      Foca(ed->ZoruzoDBDateTimeEdit1);
    }
    Abort();
  }
  // 46, 47 customer and agent active
  if (cliente.toDouble() != 0 &&
      RetornaEntidadeAtiva(RetornaCampo("KOVRA_FIN.CLIENTE", "ID_ENTIDADE", "CODIGO_CLIENTE", {}, cliente.toString())
                               .toDouble()) == 0)
    Recusa("Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ", mtError);
  // The lookup goes from the agent to its entity, and 0 means inactive. Unlike the customer's test
  // above, which is skipped for a code of 0, this one runs at each save.
  if (RetornaEntidadeAtiva(RetornaCampo("KOVRA_FIN.REPRESENTANTE", "ID_ENTIDADE", "CODIGO_REPRESENTANTE", {},
                                        f("CODIGO_REPRESENTANTE")->AsString())
                               .toDouble()) == 0)
    Recusa("Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ", mtError);
  // 48 freight charged to the customer
  if (modalidade != 0 && modalidade != 3 && f("COBRAR_FRETE_VENDA")->AsInteger() == 1)
    Recusa("Atenção! Só é permitido cobrar frete do cliente caso a modalidade for ZERO ou TRÊS! ", mtError);
  // the new order's occurrence goes with the order's first save
  if (insercao && v_controla_numeracao_pedido == 1)
    ExecutaComando("INSERT INTO KOVRA_VEN.OCORRENCIA_PEDIDO (ID_OCORRENCIA_PEDIDO, SEQUENCIAL_PEDIDO, CODIGO_EMPRESA,"
                   " DATA_ULT_ALTERACAO, STATUS_PEDIDO, USUARIO_ULT_ALT_PEDIDO, STATUS_FATURAMENTO, DATA_PEDIDO)\n"
                   "VALUES (KOVRA_VEN.SQ_OCORRENCIA_PEDIDO.NEXTVAL, :P, :E, SYSDATE, 0, USER, 0, SYSDATE)",
                   {{"P", f("SEQUENCIAL_PEDIDO")->Value()}, {"E", EmpresaSelecionada()}});
}

void TF_DigitacaoPedido::MainTableAfterPost(TDataSet *DataSet) {
  // The same condition as in MainTableBeforePost: a post that skipped the rules also skips what
  // follows a save. The flags are still cleared, so that the next post starts afresh.
  if (vSelecao || !validarGravacaoPedido || !F_DigitacaoPedidoDetalhe) {
    vSelecao = false;
    vValidouDuplicidadePedido = false;
    return;
  }
  TF_EntryGrid5::MainTableAfterPost(DataSet);
  TQuery *m = MainTable;
  TF_DigitacaoPedidoDetalhe *ed = F_DigitacaoPedidoDetalhe;
  if (ed) {
    // After the first successful save the price table is fixed, and the disabled button also
    // switches off the ownership test of the save rules.
    TF_DigitacaoPedidoDetalhe::Trava(ed->DBEdit5, true);
    ed->B_TabelaPreco->SetEnabled(false);
  }
  if (!m->FieldByName("DATA_ENTREGA")->IsNull() && ed && ed->CheckBox1->Checked()) {
    auto par = AbreConsulta("SELECT NVL(DIAS_MAXIMO_ENTREGA, 0) DIAS, NVL(TIPO_DIAS_MAXIMO_ENTREGA, 'C') TIPO"
                            " FROM KOVRA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :E",
                            {{"E", m->FieldByName("CODIGO_EMPRESA")->Value()}});
    // A company without a parameter row gets 0 days, so the only delivery date accepted is the
    // issue date itself.
    const int dias = par->IsEmpty() ? 0 : par->FieldByName("DIAS")->AsInteger();
    const bool uteis = !par->IsEmpty() && par->FieldByName("TIPO")->AsString() == "U";
    const QDate emissao = m->FieldByName("DATA_EMISSAO")->AsDateTime().date();
    const QDate entrega = m->FieldByName("DATA_ENTREGA")->AsDateTime().date();
    QDate limite = emissao;
    if (!uteis) {
      // Calendar days are simply added: an issue date of 1 March with 5 days gives 6 March as the
      // last date allowed.
      limite = emissao.addDays(dias);
    } else {
      // Each round moves one day ahead and takes the date that the database function returns, and
      // the next round continues from there. If the function moves a Saturday to Monday, 2 days
      // from a Friday give Tuesday. Adding all the days first and adjusting once would give
      // Monday.
      for (int i = 0; i < dias; ++i)
        limite = AbreConsulta("SELECT KOVRA_FIN.PKG_FINANCEIRO.VENCIMENTO_PRORROGADO(:E, :D) D FROM DUAL",
                              {{"E", m->FieldByName("CODIGO_EMPRESA")->Value()}, {"D", limite.addDays(1).toString("dd/MM/yyyy")}})
                     ->FieldByName("D")
                     ->AsDateTime()
                     .date();
    }
    // The same refusal covers a delivery after the limit and one before the issue date; both end
    // dates are allowed.
    if (entrega > limite || emissao > entrega)
      Recusa("Data de Entrega ultrapassou o limite permitido de " + QString::number(dias) + " dias" +
                 (uteis ? " úteis" : "") +
                 "! Verificar o Parametro \"Dias Máximo Entrega\" nos cadastro de Parametro Comercial!",
             mtError);
  }
  vSelecao = false;
  vValidouDuplicidadePedido = false;
}

// ---- the customers at the registry -------------------------------------------------------

QString TF_DigitacaoPedido::ConsultaSituacaoSefazCliente(double CodigoCliente, double CodigoEmpresa) {
  // Returns the situation to store in the order: "H" for enabled, "B" for blocked, "N" when no
  // check could be made. Customers whose person type is not "J" are not queried and count as
  // enabled.
  auto c = AbreConsulta("SELECT CGC, UF, TIPO_PESSOA FROM KOVRA_FIN.CLIENTE WHERE CODIGO_CLIENTE = :C", {{"C", CodigoCliente}});
  if (c->FieldByName("TIPO_PESSOA")->AsString() != "J") return "H";
  try {
    const int resposta = F_SEFAZ->ConsultaCNPJ(CodigoEmpresa, c->FieldByName("CGC")->AsString(),
                                               c->FieldByName("UF")->AsString());
    // an answer that is neither enabled nor blocked (a failed connection among them) is a
    // check not made, as the invoicing screen takes it
    if (resposta != 0 && resposta != 1) return "N";
    // Both valid answers are recorded, before the result is told apart. The XML comes from the
    // F_SEFAZ object shared by the application, so it has to be read before another query replaces
    // it. On 5 March 2024 the file name ends in "05032024.xml".
    ExecutaComando("INSERT INTO KOVRA_FIN.OCORRENCIA_CLIENTE (SEQUENCIAL_OCORRENCIA_CLIENTE, CODIGO_CLIENTE, DATA,"
                   " TIPO_CONSULTA, TIPO_OCORRENCIA, HISTORICO, DATA_CRIACAO, USUARIO, NOME_ARQUIVO, ARQUIVO)\n"
                   "VALUES (KOVRA_FIN.SQ_OCORRENCIA_CLIENTE.NEXTVAL, :C, SYSDATE, 'Z', 0, 'Consulta Automática Sefaz', SYSDATE,"
                   " USER, :NOME, :ARQUIVO)",
                   {{"C", CodigoCliente},
             {"NOME", c->FieldByName("CGC")->AsString() + CurrentDate().toString("ddMMyyyy") + ".xml"},
             {"ARQUIVO", F_SEFAZ->XMLCadastro.XML}});
    if (resposta == 0) return "H";
    // Answer 1 adds a block of reason 7. This is the row that rules 13 and 14 of the save read and
    // that makes the remittance panel visible.
    ExecutaComando("INSERT INTO KOVRA_FIN.HISTORICO_BLOQUEIO_CLIENTE (ID_HISTORICO_BLOQUEIO, DATA, MOTIVO, TIPO,"
                   " CODIGO_CLIENTE, USUARIO, TIPO_MOTIVO)\n"
                   "VALUES (KOVRA_FIN.SQ_HISTORICO_BLOQUEIO_CLIENTE.NEXTVAL, SYSDATE, 'NEGATIVADO - INATIVO NA SEFAZ', 'B', :C,"
                   " USER, 7)",
                   {{"C", CodigoCliente}});
    return "B";
  } catch (const std::exception &) {
    // Any failure, in the query or in recording it, becomes "not checked", so a registry that
    // cannot be reached does not keep the order from being saved.
    return "N";
  }
}

void TF_DigitacaoPedido::ConsultaClienteNotaRemessaSituacaoSEFAZ() {
  TQuery *m = MainTable;
  TF_DigitacaoPedidoDetalhe *ed = F_DigitacaoPedidoDetalhe;
  // A null field reads as 0, so the test below covers both an empty and a zero code.
  const double remessa = m->FieldByName("CODIGO_CLIENTE_REMESSA")->AsInteger();
  const double categoria = m->FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO")->AsInteger();
  if (remessa <= 0 || categoria <= 0) {
    // Without a remittance customer or a category there is nothing to check, and a result left
    // from an earlier choice has to go from the record as well as from the screen.
    m->FieldByName("SITUACAO_SEFAZ_REMESSA")->Clear();
    if (ed) ed->tabRemessaContaOrdemPanelSituacaoSEFAZ->SetVisible(false);
    return;
  }
  const bool gera = RetornaCampo("KOVRA_VEN.CATEGORIA_PEDIDO", "NVL(GERAR_NOTA_REMESSA, 0)",
                                 "SEQUENCIAL_CATEGORIA_PEDIDO", {}, QString::number(qint64(categoria)))
                        .toInt() == 1;
  // The registry is asked only if the category generates a remittance note and the editor has the
  // check active for it. Otherwise the field is cleared, so it does not show the situation of a
  // check that no longer applies.
  if (gera && ed && ed->ativaConsultaSEFAZ(categoria))
    m->FieldByName("SITUACAO_SEFAZ_REMESSA")->SetAsString(ConsultaSituacaoSefazCliente(remessa, EmpresaSelecionada()));
  else
    m->FieldByName("SITUACAO_SEFAZ_REMESSA")->Clear();
  // Comes after the query so that a block it has just recorded is already seen. Any row of reason
  // 7 in the history shows the panel, while rule 14 looks at the latest row alone.
  if (ed)
    ed->tabRemessaContaOrdemPanelSituacaoSEFAZ->SetVisible(
        ExisteLinha("SELECT 1 FROM KOVRA_FIN.HISTORICO_BLOQUEIO_CLIENTE WHERE CODIGO_CLIENTE = :C AND TIPO_MOTIVO = 7",
                    {{"C", remessa}}));
}

// ---- the reserved note number ------------------------------------------------------------

void TF_DigitacaoPedido::geraRegistroNumeroReservado() {
  // Replaces the order's reservation: the old row is deleted, the number is tested against other
  // orders, and a new row is inserted. Either refusal stops the save that called it.
  TQuery *m = MainTable;
  const QVariant pedido = m->FieldByName("SEQUENCIAL_PEDIDO")->Value();
  // Deleting first lets an order keep its number, as the unique index would otherwise refuse its
  // own earlier row. With the number at 0 the method ends after this, which releases the
  // reservation.
  ExecutaComando("DELETE FROM KOVRA_MAT.INUTILIZACAO_NFE WHERE SEQUENCIAL_PEDIDO = :P", {{"P", pedido}});
  const double numero = m->FieldByName("NUMERO_RESERVADO_NOTA")->AsFloat();
  if (numero == 0) return;
  const QString serie = m->FieldByName("SERIE_RESERVADO_NOTA")->AsString();
  // Looks for the number in the same series so that the refusal can quote the reason stored with
  // it, which for a reservation made here names the other order.
  auto outro = AbreConsulta("SELECT MOTIVO FROM KOVRA_MAT.INUTILIZACAO_NFE WHERE SERIE = :S AND NUMERO_INICIAL = :N"
                            " AND SEQUENCIAL_PEDIDO <> :P",
                            {{"S", serie}, {"N", numero}, {"P", pedido}});
  if (!outro->IsEmpty())
    Recusa("Numeração de Nota Fiscal Reservada não permitida! " + outro->FieldByName("MOTIVO")->AsString() +
               "! Verifique!",
           mtWarning);
  // the unique index on the orders' reservations refuses a number another clerk took meanwhile
  try {
    // A reservation covers a single number, so the start and the end of the range are bound to the
    // same value.
    ExecutaComando("INSERT INTO KOVRA_MAT.INUTILIZACAO_NFE (ID_INUTILIZACAO_NFE, SERIE, NUMERO_INICIAL, NUMERO_FINAL, MOTIVO,"
                   " USUARIO_CRIACAO, DATA_CRIACAO, CODIGO_EMPRESA, SEQUENCIAL_PEDIDO)\n"
                   "VALUES (:ID, :S, :N, :N, :MOTIVO, USER, SYSDATE, :E, :P)",
                   {{"ID", RetornaProximoSequencial("kovra_mat.sq_inutilizacao_nfe")},
             {"S", serie},
             {"N", numero},
             {"MOTIVO", "Numeração Reservada para o Pedido " + pedido.toString()},
             {"E", m->FieldByName("CODIGO_EMPRESA")->Value()},
             {"P", pedido}});
  } catch (const EDBEngineError &e) {
    // 23505 is the SQL state of a unique violation, meaning that the number was taken between the
    // query above and this insert. Other database errors are reported with their own message.
    if (e.SQLState() != "23505")
      Recusa("Não foi possível gravar a Numeração de Nota Fiscal Reservada do pedido: " + e.Message());
    Recusa("Numeração de Nota Fiscal Reservada não permitida! O número " + QString::number(qint64(numero)) +
               " da série " + serie + " já foi reservado para outro pedido! Verifique!",
           mtWarning);
  }
}

// ---- the alerts after a new order ----------------------------------------------------

namespace {
// The clerk's own orders: those of the agent whose entity is her employee row's, whoever typed them.
const QString PedidoDoProprioAgente =
    "EXISTS (SELECT 1 FROM KOVRA_FIN.REPRESENTANTE R JOIN KOVRA_RH.FUNCIONARIO F ON F.ID_ENTIDADE = R.ID_ENTIDADE"
    " WHERE R.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE AND F.USERNAME = USER)";
}  // namespace

// Warns about the clerk's own open orders from earlier days that are not on a load list. It runs
// only for companies that have the alert switched on, and it changes nothing in the orders.
void TF_DigitacaoPedido::verificaPedidoPedentes() {
  if (Q_Parametros->FieldByName("EMITIR_ALERTA_PEDIDO_PENDENTE")->AsInteger() != 1) return;
  // Counts the days left from the delivery date, or the issue date without one, plus the
  // cancellation period; the agent's exception goes before the company's value. With delivery on
  // the 10th and 5 days, the 12th gives 3, and the 20th gives 0 because GREATEST cuts off negative
  // results.
  auto q = AbreConsulta("SELECT GREATEST(TRUNC(NVL(P.DATA_ENTREGA, P.DATA_EMISSAO)) + NVL(NVL(X.DIAS_CANCELAMENTO,"
                        " PAR.DIAS_CANCELAMENTO_PEDIDO), 0) - TRUNC(SYSDATE), 0) DIAS\n"
                        "  FROM KOVRA_VEN.PEDIDO P JOIN KOVRA_VEN.PARAMETROS PAR ON PAR.CODIGO_EMPRESA = P.CODIGO_EMPRESA\n"
                        "  LEFT JOIN KOVRA_VEN.PARAMETROS_EXCECAO_AGENTE_CAN X ON X.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE"
                        " AND X.CODIGO_EMPRESA = P.CODIGO_EMPRESA\n"
                        " WHERE " + PedidoDoProprioAgente + " AND P.CODIGO_EMPRESA = :E AND P.SITUACAO IN ('E', 'A')"
                        " AND P.SEQUENCIAL_ROMANEIO IS NULL AND P.DATA_EMISSAO < TRUNC(SYSDATE)",
                        {{"E", EmpresaSelecionada()}});
  if (q->IsEmpty()) return;
  const QString texto = "Atenção! Existem pedidos pendentes digitados em dias anteriores, verifique para atualizar as "
                        "infromações.";
  // The number of days is mentioned only if the company cancels pending orders automatically;
  // otherwise the plain reminder is shown.
  MessageDlg(Q_Parametros->FieldByName("CANCELAR_AUT_PEDIDOS")->AsInteger() != 1
                 ? texto
                 : texto + " Não havendo atualizações o pedido será cancelado em " +
                       q->FieldByName("DIAS")->AsString() + " dias!",
             mtWarning, {mbOK});
}

// Its conditions differ from the alert above: the creation date is used before the issue date, and
// the delivery must lie after today. An order due today or without a delivery date does not set it
// off.
void TF_DigitacaoPedido::verificaPedidoEntregaFutura() {
  if (Q_Parametros->FieldByName("EMITIR_ALERT_PEDIDO_DT_FUTURA")->AsInteger() != 1) return;
  if (ExisteLinha("SELECT 1 FROM KOVRA_VEN.PEDIDO P WHERE " + PedidoDoProprioAgente + " AND P.CODIGO_EMPRESA = :E"
                  " AND P.SITUACAO IN ('E', 'A') AND P.SEQUENCIAL_ROMANEIO IS NULL"
                  " AND NVL(P.DATA_CRIACAO, P.DATA_EMISSAO) < TRUNC(SYSDATE) AND P.DATA_ENTREGA > TRUNC(SYSDATE)",
                  {{"E", EmpresaSelecionada()}}))
    MessageDlg("Atenção! Existem pedidos digitados em dias anteriores com data entrega futura, verifique os pedidos "
               "para evitar futuros problemas!",
               mtWarning, {mbOK});
}
