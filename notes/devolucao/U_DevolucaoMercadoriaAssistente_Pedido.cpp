// The wizard's order record: one sales order with the descriptions its entry shows, the
// defaults of a new re-invoicing order and the rules every save of it passes.
#include "U_DevolucaoMercadoriaAssistente.h"

#include "U_DevolucaoDigitacaoPedido.h"
#include "U_DevolucaoMercadoria.h"
#include "U_KOVRA.h"

#include <Dialogs.h>
#include <SysUtils.h>

namespace {

// Reads one order in three layers: the inner select sums its items, the middle one derives its
// situation and condition, and the outer one adds window totals, which with one key equal the
// row's own. An item in 'U' is priced by weight: 10 units of 2.5 kg at 4.00 give 100.00, while any
// other unit gives 10 * 4.00 = 40.00. No items means 'E' even with a minimum of 0. A missing row
// in any inner-joined table hides the order; load list, section and team are outer-joined because
// an order may lack them.
const QString SQL_Pedido = QStringLiteral(
    "SELECT /* PRG #5123 */ X.*, SUM(X.VALOR_TOTAL) OVER () VALOR_TOTAL_GERAL, SUM(X.PESO) OVER () TOTAL_PESO,\n"
    "       COUNT(*) OVER () TOTAL_PEDIDO FROM(\n"
    " SELECT Y.*, CASE WHEN Y.QUANTIA_ITENS > 0 AND Y.VALOR_TOTAL >= Y.PEDIDO_MINIMO THEN 'C' ELSE 'E' END SITUACAO_PEDIDO,\n"
    "        CASE WHEN Y.NOTA_SAIDA > 0 THEN 'FATURADO' WHEN Y.SEQUENCIAL_ROMANEIO IS NULL THEN 'ABERTO'"
    " ELSE 'EXPEDIDO' END CONDICAO_PEDIDO FROM (\n"
    " SELECT P.*, TRUNC(P.DATA_EMISSAO) EMISSAO, RV.NOME REGIAO_VENDA,\n"
    "  EC.CODIGO_ENTIDADE CODIGO_ENTIDADE_CLIENTE, EC.CPF_CNPJ CGC_CLIENTE, EC.FANTASIA NOME_FANTASIA_CLIENTE,\n"
    "  EC.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE, C.SEQUENCIAL_SITUACAO_CLIENTE, SC.DESCRICAO DESCRICAO_SITUACAO_CLIENTE,\n"
    "  C.SEQUENCIAL_TABELA_PRECO TABELA_CLIENTE, TP.NUMERO_TABELA, TP.DESCRICAO DESCRICAO_TABELA_PRECO,\n"
    "  CP.DESCRICAO DESCRICAO_CONDICAO_PAGAMENTO, ER.CODIGO_ENTIDADE CODIGO_ENTIDADE_REPRESENTANTE,\n"
    "  ER.RAZAO_SOCIAL RAZAO_SOCIAL_REPRESENTANTE, ER.FANTASIA NOME_FANTASIA_REPRESENTANTE,\n"
    "  ES.DESCRICAO DESCRICAO_ESPECIE_COBRANCA, CA.DESCRICAO DESCRICAO_CATEGORIA,\n"
    "  NVL((SELECT SUM(CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'U' THEN I.QUANTIDADE * PR.PESO_LIQUIDO * I.VALOR_UNITARIO\n"
    "                       ELSE I.QUANTIDADE * I.VALOR_UNITARIO END)\n"
    "         FROM KOVRA_VEN.ITEM_PEDIDO I JOIN KOVRA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
    "        WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO), 0) VALOR_TOTAL,\n"
    "  NVL((SELECT MAX(X.PEDIDO_MINIMO) FROM KOVRA_FIN.ESPECIE_COBRANCA_REPRES X\n"
    "        WHERE X.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE AND X.ID_ESPECIE_COBRANCA = P.ID_ESPECIE_COBRANCA), 0)"
    " PEDIDO_MINIMO,\n"
    "  (SELECT COUNT(*) FROM KOVRA_VEN.ITEM_PEDIDO I WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO) QUANTIA_ITENS,\n"
    "  (SELECT COUNT(*) FROM KOVRA_MAT.NOTA_SAIDA N WHERE N.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO) NOTA_SAIDA,\n"
    "  NVL((SELECT SUM(CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'P' THEN I.QUANTIDADE ELSE PR.PESO_LIQUIDO * I.QUANTIDADE END)\n"
    "         FROM KOVRA_VEN.ITEM_PEDIDO I JOIN KOVRA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
    "        WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO), 0) PESO,\n"
    "  RO.NUMERO_LACRE, EM.RAZAO_SOCIAL, SE.DESCRICAO DESCRICAO_SECAO_COMERCIAL, R.PERCENTUAL_LIMITE_PEDIDO,\n"
    "  EV.CODIGO_EQUIPE_VENDA, EV.DESCRICAO DESCRICAO_EQUIPE_VENDA\n"
    "  FROM KOVRA_VEN.PEDIDO P\n"
    "  JOIN KOVRA_FIN.REPRESENTANTE R ON R.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE\n"
    "  JOIN KOVRA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE\n"
    "  JOIN KOVRA_VEN.TABELA_PRECO TP ON TP.SEQUENCIAL_TABELA_PRECO = P.SEQUENCIAL_TABELA_PRECO\n"
    "  JOIN KOVRA_VEN.CONDICAO_PAGAMENTO CP ON CP.SEQUENCIAL_CONDICAO_PAGAMENTO = P.SEQUENCIAL_CONDICAO_PAGAMENTO\n"
    "  JOIN KOVRA_VEN.CATEGORIA_PEDIDO CA ON CA.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO\n"
    "  JOIN KOVRA_FIN.ESPECIE_COBRANCA ES ON ES.ID_ESPECIE_COBRANCA = P.ID_ESPECIE_COBRANCA\n"
    "  JOIN KOVRA_FIN.REGIAO_VENDA RV ON RV.SEQUENCIAL_REGIAO_VENDA = P.SEQUENCIAL_REGIAO_VENDA\n"
    "  JOIN KOVRA_FIS.EMPRESA EM ON EM.CODIGO_EMPRESA = P.CODIGO_EMPRESA\n"
    "  JOIN KOVRA_FIN.SITUACAO_CLIENTE SC ON SC.ID_SITUACAO_CLIENTE = C.ID_SITUACAO_CLIENTE\n"
    "  JOIN KOVRA_VEN.ENTIDADE ER ON ER.ID_ENTIDADE = R.ID_ENTIDADE\n"
    "  JOIN KOVRA_VEN.ENTIDADE EC ON EC.ID_ENTIDADE = C.ID_ENTIDADE\n"
    "  LEFT JOIN KOVRA_VEN.ROMANEIO RO ON RO.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO\n"
    "  LEFT JOIN KOVRA_VEN.SECAO_COMERCIAL SE ON SE.ID_SECAO_COMERCIAL = P.ID_SECAO_COMERCIAL\n"
    "  LEFT JOIN KOVRA_VEN.EQUIPE_VENDA EV ON EV.ID_EQUIPE_VENDA = P.ID_EQUIPE_VENDA\n"
    " WHERE P.SEQUENCIAL_PEDIDO > 0 AND P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO) Y) X\n"
    " WHERE X.SITUACAO <> 'C'");

// The stored columns; the condition's code besides the key keeps the row readable by the order screens.
const char *const ColunasInsercao[] = {
    "SEQUENCIAL_PEDIDO", "NUMERO_PEDIDO", "CODIGO_EMPRESA", "DATA_EMISSAO", "SEQUENCIAL_CATEGORIA_PEDIDO",
    "CODIGO_CLIENTE", "SEQUENCIAL_TABELA_PRECO", "SEQUENCIAL_CONDICAO_PAGAMENTO", "CODIGO_CONDICAO_PAGAMENTO",
    "CODIGO_REPRESENTANTE", "DATA_CHEGADA", "DESCONTO_PROMOCIONAL", "DESCONTO_CONCEDIDO", "DESCONTO_DUPLICATA",
    "DESCONTO_ESPECIAL", "PEDIDO_CLIENTE", "OBSERVACAO", "OBSERVACAO_NOTA", "USUARIO_DIGITACAO", "FORMA_PEDIDO",
    "ID_ESPECIE_COBRANCA", "SITUACAO", "MERCADO", "ORDEM_CARREGAMENTO", "SEQUENCIAL_REGIAO_VENDA", "DATA_CANCELAMENTO",
    "DATA_ENTREGA", "ID_SECAO_COMERCIAL", "ID_EQUIPE_VENDA"};
// Columns an edit may change. Key, number, company, SITUACAO and ORDEM_CARREGAMENTO are absent, so
// changing those fields in the record never reaches the table through this update. COMISSAO,
// quota, redispatch, billing preference, freight and the two operation codes are written here
// only, not by the insert.
const char *const ColunasAlteracao[] = {
    "DATA_EMISSAO", "SEQUENCIAL_CATEGORIA_PEDIDO", "CODIGO_CLIENTE", "SEQUENCIAL_TABELA_PRECO",
    "SEQUENCIAL_CONDICAO_PAGAMENTO", "CODIGO_CONDICAO_PAGAMENTO", "CODIGO_REPRESENTANTE", "COMISSAO", "DATA_CHEGADA",
    "SEQUENCIAL_COTA", "SEQUENCIAL_REDESPACHO", "DESCONTO_PROMOCIONAL", "DESCONTO_CONCEDIDO", "DESCONTO_DUPLICATA",
    "DESCONTO_ESPECIAL", "PEDIDO_CLIENTE", "PREFERENCIA_FATURAMENTO", "MERCADO", "OBSERVACAO", "OBSERVACAO_NOTA",
    "VALOR_FRETE", "CODIGO_NATUREZA_OPERACAO", "CODIGO_NATUREZA_REMESSA", "USUARIO_DIGITACAO", "FORMA_PEDIDO",
    "ID_ESPECIE_COBRANCA", "SEQUENCIAL_REGIAO_VENDA", "DATA_CANCELAMENTO", "DATA_ENTREGA", "ID_SECAO_COMERCIAL",
    "ID_EQUIPE_VENDA"};

// Gives the SQL expression that stores a column, a bind parameter named after the field, wrapped
// where a null must not be stored: "DESCONTO_ESPECIAL" becomes "NVL(:DESCONTO_ESPECIAL, 0)" and
// "OBSERVACAO" becomes ":OBSERVACAO". A new discount column is covered by its prefix alone.
QString Valor(const QString &coluna, bool alteracao) {
  if (coluna.startsWith("DESCONTO_") || (alteracao && coluna == "COMISSAO")) return "NVL(:" + coluna + ", 0)";
  if (coluna == "PEDIDO_CLIENTE") return "NVL(:PEDIDO_CLIENTE, 'S/N')";
  // Only the update needs this default, since Q_PedidoAfterInsert already puts "I" in a new
  // record.
  if (alteracao && coluna == "MERCADO") return "NVL(:MERCADO, 'I')";
  return ":" + coluna;
}

// Writes a key held in a double as plain digits. QString::number on the double itself keeps six
// significant digits, so 1234567 would come out as "1.23457e+06"; through qint64 it stays
// "1234567". Any fraction is dropped.
QString Numero(double valor) { return QString::number(qint64(valor)); }

}  // namespace

// Gives Q_Pedido its select, the statements that write it back and its event handlers. Q_Pedido
// must already exist. The statements are built from the two column lists, so a column added to a
// list must also be a field of SQL_Pedido, because the update object fills each parameter from the
// field of the same name.
void TF_DevolucaoMercadoriaAssistente::ConfiguraPedido() {
  Q_Pedido->SQL()->SetText(SQL_Pedido);
  QStringList colunas, valores, pares;
  // Column and value are appended in the same pass, which keeps the two insert lists in the same
  // order and of the same length.
  for (const char *c : ColunasInsercao) {
    colunas << c;
    valores << Valor(c, false);
  }
  for (const char *c : ColunasAlteracao) pares << QString(c) + " = " + Valor(c, true);
  UPD_Pedido = new TUpdateSQL(this);
  UPD_Pedido->SetName("UPD_Pedido");
  UPD_Pedido->InsertSQL()->SetText("INSERT /* PRG #5123 */ INTO KOVRA_VEN.PEDIDO (" + colunas.join(", ") + ")\nVALUES (" +
                                   valores.join(", ") + ")");
  // The OLD_ prefix binds the value the field had when the row was read, so the statement finds
  // the stored row whatever the record now holds.
  UPD_Pedido->ModifySQL()->SetText("UPDATE /* PRG #5123 */ KOVRA_VEN.PEDIDO SET " + pares.join(", ") +
                                   "\nWHERE SEQUENCIAL_PEDIDO = :OLD_SEQUENCIAL_PEDIDO");
  UPD_Pedido->DeleteSQL()->SetText(
      "DELETE /* PRG #5123 */ FROM KOVRA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :OLD_SEQUENCIAL_PEDIDO");
  // With cached updates a Post only keeps the change in memory, and the statements above run when
  // the updates are applied. The select joins many tables and computes columns, so it cannot be
  // written back without the update object.
  Q_Pedido->SetCachedUpdates(true);
  Q_Pedido->SetUpdateObject(UPD_Pedido);
  // Display formats are set after each open, when the fields are there to receive them. The cast
  // skips a field that is not a float field instead of failing.
  Q_Pedido->AfterOpen = [this](TDataSet *) {
    for (const char *c : {"VALOR_TOTAL", "VALOR_TOTAL_GERAL"})
      if (auto *n = dynamic_cast<TFloatField *>(Q_Pedido->FieldByName(c))) n->SetDisplayFormat(",0.00");
    if (auto *n = dynamic_cast<TFloatField *>(Q_Pedido->FieldByName("TOTAL_PESO"))) n->SetDisplayFormat(",0.0");
  };
  Q_Pedido->AfterInsert = [this](TDataSet *) { Q_PedidoAfterInsert(); };
  // Runs before the record is accepted, so an exception raised in it stops the Post and leaves the
  // user's entries in edit.
  Q_Pedido->BeforePost = [this](TDataSet *) { Q_PedidoBeforePost(); };
  // Prepared once here; Q_PedidoBeforePost fills the four parameters and executes it. Both dates
  // come from the database clock through SYSDATE.
  I_OcorrenciaPedido = ConsultaNomeada(
      this, "I_OcorrenciaPedido",
      "BEGIN /* PRG #5123 */\n"
      "  INSERT INTO KOVRA_VEN.OCORRENCIA_PEDIDO (ID_OCORRENCIA_PEDIDO, SEQUENCIAL_PEDIDO, CODIGO_EMPRESA,"
      " DATA_ULT_ALTERACAO, STATUS_PEDIDO, USUARIO_ULT_ALT_PEDIDO, STATUS_FATURAMENTO, DATA_PEDIDO)\n"
      "  VALUES (:ID_OCORRENCIA_PEDIDO, :SEQUENCIAL_PEDIDO, :CODIGO_EMPRESA, SYSDATE, 0, :USUARIO, 0, SYSDATE);\nEND;");
}

// Fills a new order with what the user does not type: key, number, company, user and dates. The
// company is the one chosen on the return's own screen, so that screen must be there with its
// company selected. The key is also kept in the member pedido, which the occurrence uses at save.
void TF_DevolucaoMercadoriaAssistente::Q_PedidoAfterInsert() {
  const double empresa = Tela()->DBLookupComboBox1->KeyValue().toDouble();
  // Each company can name its own key sequence; without a parameter row, or with a null name, the
  // general sequence is used.
  auto sq = NovaConsulta(" select /* PRG #5123 */ sq_pedido from kovra_ven.parametros \n"
                         "  where codigo_empresa = :codigo_empresa ",
                         {{"codigo_empresa", empresa}});
  sq->Open();
  const QString sequencia =
      sq->IsEmpty() || sq->Fields(0)->IsNull() ? QString("Kovra_Ven.SQ_Pedido") : sq->Fields(0)->AsString().trimmed();
  // An unknown or malformed name stops here with the sequence's name, before anything is written.
  pedido = RetornaProximoSequencial(sequencia);
  auto f = [this](const char *c) { return Q_Pedido->FieldByName(c); };
  f("SEQUENCIAL_PEDIDO")->SetAsFloat(pedido);
  // The order number starts equal to the key: key 1234567 gives number "1234567".
  f("NUMERO_PEDIDO")->SetAsString(Numero(pedido));
  f("CODIGO_EMPRESA")->SetAsFloat(empresa);
  f("USUARIO_DIGITACAO")->SetAsString(RetornaUsuario());
  f("MERCADO")->SetAsString("I");
  f("SITUACAO")->SetAsString("A");
  // A null QTime beside a valid date gives midnight, so both dates are stored without a time of
  // day.
  f("DATA_CHEGADA")->SetAsDateTime(QDateTime(CurrentDate(), QTime()));
  f("DATA_EMISSAO")->SetAsDateTime(QDateTime(CurrentDate(), QTime()));
  f("ORDEM_CARREGAMENTO")->SetAsFloat(0);
  // The company name normally comes from the join in SQL_Pedido, which has not run for a row just
  // inserted, so it is looked up for display. It is not among the stored columns.
  f("RAZAO_SOCIAL")->SetValue(RetornaCampo("KOVRA_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", {}, Numero(empresa)));
  v_controla_numeracao_pedido = RetornaConfiguracao("controla_numeracao_pedido").toInt();
  // Set anew for each inserted order. A setting that is missing or not a number converts to 0, and
  // then no occurrence is written.
  ocorrencia_pendente = v_controla_numeracao_pedido == 1;
}

// Checks and completes the order at each Post, new or edited. The steps run in order and the first
// refusal ends the save; the code after each RecusaPedido counts on it not returning. Order
// matters: the region filled in step 5 is tested in step 11, and the price table key found in step
// 8 is tested right after. Fields completed by earlier steps stay changed in the record when a
// later one refuses.
void TF_DevolucaoMercadoriaAssistente::Q_PedidoBeforePost() {
  TF_DevolucaoDigitacaoPedido *entrada = F_DevolucaoDigitacaoPedido;
  auto f = [this](const char *c) { return Q_Pedido->FieldByName(c); };
  // These three can be read once up front because no step below changes customer, agent or
  // company.
  const QVariant cliente = f("CODIGO_CLIENTE")->Value(), agente = f("CODIGO_REPRESENTANTE")->Value(),
                 empresa = f("CODIGO_EMPRESA")->Value();
  // Without the entry screen the filter is empty, so the team is cleared in step 6 and the agent's
  // region is not tested in step 11.
  const QString filtro = entrada ? entrada->vFiltro_digitacao_pedido : QString();
  // 1 the agent's sale form
  f("FORMA_PEDIDO")->SetValue(
      RetornaCampo("KOVRA_FIN.REPRESENTANTE", "VENDA_PADRAO", "CODIGO_REPRESENTANTE", {}, f("CODIGO_REPRESENTANTE")->AsString()));
  // 2 another order of the customer today
  if (Q_Pedido->State() == dsInsert &&
      ExisteLinha("SELECT 1 FROM KOVRA_VEN.PEDIDO WHERE CODIGO_CLIENTE = :C AND TRUNC(DATA_EMISSAO) = :D AND SEQUENCIAL_PEDIDO <> :P",
             {{"C", cliente}, {"D", DateTimeToQDateTime(RetornaDataHoraServidor()).date()}, {"P", f("SEQUENCIAL_PEDIDO")->Value()}}) &&
      MessageDlg("Já existe pedido para este Cliente nesta mesma data! Deseja continuar?", mtConfirmation,
                 {mbYes, mbNo}) != mrYes)
    Abort();
  // 3 blocked customer: the latest block row
  {
    // Only the newest row counts, the highest id deciding between equal dates. A customer with a
    // 'B' followed by a later row of another type passes, and so does one with no rows.
    auto b = NovaConsulta("SELECT TIPO FROM KOVRA_FIN.HISTORICO_BLOQUEIO_CLIENTE WHERE CODIGO_CLIENTE = :C"
                          " ORDER BY DATA DESC, ID_HISTORICO_BLOQUEIO DESC",
                          {{"C", cliente}});
    b->Open();
    if (!b->IsEmpty() && b->FieldByName("TIPO")->AsString() == "B")
      RecusaPedido("Não é possível realizar esta operação com um Cliente Bloqueado!", mtError);
  }
  // 4 customer of the agent
  if (!ExisteLinha("SELECT 1 FROM KOVRA_FIN.CLIENTE_REPRESENTANTE WHERE CODIGO_CLIENTE = :C AND CODIGO_REPRESENTANTE = :R",
              {{"C", cliente}, {"R", agente}}))
    RecusaPedido("Esse Cliente não é desse Representante!", mtError);
  // 5 sales region, else the customer's
  TField *regiao = f("SEQUENCIAL_REGIAO_VENDA");
  // Zero is treated like null, both here and for the customer's own region, so neither can end up
  // as the order's region.
  if (regiao->IsNull() || regiao->AsFloat() == 0) {
    const QVariant doCliente =
        RetornaCampo("KOVRA_FIN.CLIENTE", "SEQUENCIAL_REGIAO_VENDA", "CODIGO_CLIENTE", {}, f("CODIGO_CLIENTE")->AsString());
    if (doCliente.isNull() || doCliente.toDouble() == 0)
      RecusaPedido(" Este cliente não tem uma região de venda cadastrada.\r Cadastre uma região para o cliente ou informe uma "
             "região \r na tela de seleção de pedidos.",
             mtInformation);
    // The customer's region is written into the record, so it is stored with the order and is the
    // one step 11 looks up.
    regiao->SetValue(doCliente);
  }
  // 6 sales team
  if (filtro != "E") {
    // Any filter other than "E" removes the team from the order, including one stored earlier.
    f("ID_EQUIPE_VENDA")->Clear();
  } else {
    const QString usuario = "O usuário \"" + RetornaUsuario() + "\" ";
    // Teams are limited to those of the database session's user (USER). Both branches below share
    // this select, so a typed code and an automatic choice obey the same permission.
    const QString sqlEquipes = "SELECT E.ID_EQUIPE_VENDA, E.CODIGO_EQUIPE_VENDA, E.DESCRICAO FROM KOVRA_VEN.EQUIPE_VENDA E"
                               " JOIN KOVRA_VEN.EQUIPE_VENDA_USUARIO U ON U.ID_EQUIPE_VENDA = E.ID_EQUIPE_VENDA\n"
                               " WHERE U.USERNAME = USER";
    // Moving the focus is only a help to the user; its exceptions are swallowed so that the Abort
    // after it is still reached.
    auto foca = [entrada] {
      try {
        if (entrada) FocaControle(entrada->dbEquipeVenda);
      } catch (const std::exception &) {
        // a team edit that cannot take the focus leaves it where it is
      }
    };
    TField *codigo = f("CODIGO_EQUIPE_VENDA");
    if (!codigo->IsNull() && codigo->AsFloat() != 0) {
      // A typed code is searched only among the user's teams, so a team that does not exist and
      // one the user may not use give the same empty result and the same message.
      auto q = NovaConsulta(sqlEquipes + " AND E.CODIGO_EQUIPE_VENDA = :C", {{"C", codigo->Value()}});
      q->Open();
      if (q->IsEmpty()) {
        MessageDlg(usuario + "não possui permissão de cadastro de pedidos\rna Equipe de Venda informada ou a equipe de "
                             "venda não existe.\r\rInforme uma Equipe de Venda válida!",
                   mtInformation, {mbOK});
        foca();
        Abort();
      }
      // The typed code is only a way in: the id is what the order stores, and the description is
      // refreshed to match it.
      f("ID_EQUIPE_VENDA")->SetValue(q->FieldByName("ID_EQUIPE_VENDA")->Value());
      f("DESCRICAO_EQUIPE_VENDA")->SetValue(q->FieldByName("DESCRICAO")->Value());
    } else {
      auto q = NovaConsulta(sqlEquipes, {});
      q->Open();
      if (q->IsEmpty())
        RecusaPedido(usuario + "não possui permissão de cadastro de pedidos\rem nenhuma Equipe de Venda. Complemente o "
                         "cadastro de Equipe de Vendas por usuários.",
               mtInformation);
      // Without a code the choice is automatic only when it is unambiguous: no team refuses, one
      // team is filled in, two or more ask the user to name one.
      if (q->RecordCount() > 1) {
        MessageDlg(usuario + "possui permissão de cadastro de pedidos \rem várias Equipes de Vendas. Informe a Equipe de "
                             "Vendas para continuar.",
                   mtInformation, {mbOK});
        foca();
        Abort();
      }
      f("ID_EQUIPE_VENDA")->SetValue(q->FieldByName("ID_EQUIPE_VENDA")->Value());
      f("CODIGO_EQUIPE_VENDA")->SetValue(q->FieldByName("CODIGO_EQUIPE_VENDA")->Value());
      f("DESCRICAO_EQUIPE_VENDA")->SetValue(q->FieldByName("DESCRICAO")->Value());
    }
  }
  // 7 category
  const int filtroCategoria =
      RetornaCampo("KOVRA_VEN.PARAMETROS", "NVL(FILTRO_CATEGORIA_PEDIDO, 0)", "CODIGO_EMPRESA", {}, f("CODIGO_EMPRESA")->AsString())
          .toInt();
  {
    // Company part of the test, common to all cases: PERMISSAO_EMPRESA null or 0 admits every
    // company, 1 admits only those listed for the category, and any other value admits none.
    const QString categoria = "SELECT 1 FROM KOVRA_VEN.CATEGORIA_PEDIDO CP WHERE CP.SEQUENCIAL_CATEGORIA_PEDIDO = :K\n"
                              "   AND (NVL(CP.PERMISSAO_EMPRESA, 0) = 0 OR (CP.PERMISSAO_EMPRESA = 1 AND EXISTS (SELECT 1"
                              " FROM KOVRA_VEN.CATEGORIA_PEDIDO_EMPRESA CE WHERE CE.SEQUENCIAL_CATEGORIA_PEDIDO ="
                              " CP.SEQUENCIAL_CATEGORIA_PEDIDO AND CE.CODIGO_EMPRESA = :E)))\n";
    const QString doAgente = "EXISTS (SELECT 1 FROM KOVRA_VEN.CATEGORIA_PEDIDO_REPRESENTANTE X WHERE"
                             " X.SEQUENCIAL_CATEGORIA_PEDIDO = CP.SEQUENCIAL_CATEGORIA_PEDIDO AND X.CODIGO_REPRESENTANTE = :R)";
    const QString doCliente = "EXISTS (SELECT 1 FROM KOVRA_VEN.CATEGORIA_PEDIDO_CLIENTE X WHERE"
                              " X.SEQUENCIAL_CATEGORIA_PEDIDO = CP.SEQUENCIAL_CATEGORIA_PEDIDO AND X.CODIGO_CLIENTE = :C)";
    QString vinculo, recusa;
    // The company's parameter picks whose link to the category is required: 0 the agent's, 1 the
    // customer's, 2 or 3 either one. A null parameter is read as 0. Any other value leaves vinculo
    // empty, and the category is not tested.
    switch (filtroCategoria) {
      case 0:
        vinculo = doAgente;
        recusa = "Esta não é uma Categoria válida para o Agente, ou não permitida para a Empresa do Pedido!";
        break;
      case 1:
        vinculo = doCliente;
        recusa = "Esta não é uma Categoria válida para o Cliente, ou não permitida para a Empresa do Pedido!!";
        break;
      case 2:
      case 3:
        vinculo = "(" + doAgente + " OR " + doCliente + ")";
        recusa = "Esta não é uma Categoria válida para o Agente/Cliente, ou não permitida para a Empresa do Pedido!!";
        break;
    }
    if (!vinculo.isEmpty()) {
      auto q = NovaConsulta(categoria + "   AND " + vinculo,
                            {{"K", f("SEQUENCIAL_CATEGORIA_PEDIDO")->Value()}, {"E", empresa}});
      // Binds only the parameters the chosen text contains: 0 has just :R, 1 has just :C, 2 and 3
      // have both.
      if (filtroCategoria != 1) DefineParametro(q.get(), "R", agente);
      if (filtroCategoria != 0) DefineParametro(q.get(), "C", cliente);
      q->Open();
      if (q->IsEmpty()) RecusaPedido(recusa, mtInformation);
    }
  }
  // 8 price table
  const bool descentralizada = RetornaCampo("KOVRA_VEN.PARAMETROS", "NVL(TABELA_PRECO_DESCENTRALIZADA, 0)",
                                            "CODIGO_EMPRESA", {}, f("CODIGO_EMPRESA")->AsString())
                                   .toInt() == 1;
  {
    // The user types a table number and the order stores its key. When tables are kept per
    // company, number 5 may exist under companies 1 and 2, and the order's company decides;
    // otherwise the lowest key with that number is taken.
    auto t = NovaConsulta(QString("SELECT SEQUENCIAL_TABELA_PRECO FROM KOVRA_VEN.TABELA_PRECO WHERE NUMERO_TABELA = :N") +
                              (descentralizada ? " AND CODIGO_EMPRESA = :E" : "") + " ORDER BY SEQUENCIAL_TABELA_PRECO",
                          {{"N", f("NUMERO_TABELA")->Value()}});
    if (descentralizada) DefineParametro(t.get(), "E", empresa);
    t->Open();
    f("SEQUENCIAL_TABELA_PRECO")->SetValue(t->IsEmpty() ? QVariant() : t->Fields(0)->Value());
    // The agent's right to the table is tested only while the entry screen has its price table
    // button enabled. A number that was not found leaves a null key, which matches no row here and
    // is refused.
    if (entrada && entrada->B_TabelaPreco->Enabled()) {
      auto r = NovaConsulta(QString("SELECT 1 FROM KOVRA_VEN.TABELA_PRECO_REPRESENTANTE R JOIN KOVRA_VEN.TABELA_PRECO T"
                                    " ON T.SEQUENCIAL_TABELA_PRECO = R.SEQUENCIAL_TABELA_PRECO\n"
                                    " WHERE R.SEQUENCIAL_TABELA_PRECO = :T AND R.CODIGO_REPRESENTANTE = :R") +
                                (descentralizada ? " AND T.CODIGO_EMPRESA = :E" : ""),
                            {{"T", f("SEQUENCIAL_TABELA_PRECO")->Value()}, {"R", agente}});
      if (descentralizada) DefineParametro(r.get(), "E", empresa);
      r->Open();
      if (r->IsEmpty()) RecusaPedido("Essa Tabela de Preço não pertence a este Representante!", mtError);
    }
  }
  // 9 payment condition
  const QVariant condicao = RetornaCampo("KOVRA_VEN.CONDICAO_PAGAMENTO", "SEQUENCIAL_CONDICAO_PAGAMENTO",
                                         "CODIGO_CONDICAO_PAGAMENTO", {}, f("CODIGO_CONDICAO_PAGAMENTO")->AsString());
  // The key is derived again from the code at each save, so the two columns stored with the order
  // agree. A null key matches no row in the next test and is refused there.
  f("SEQUENCIAL_CONDICAO_PAGAMENTO")->SetValue(condicao);
  // Conditions are authorised for a customer situation, not for single customers, so changing the
  // customer's situation changes which conditions the order accepts.
  if (!ExisteLinha("SELECT 1 FROM KOVRA_FIN.CONDICAO_SITUACAO S JOIN KOVRA_FIN.CLIENTE C"
              " ON C.SEQUENCIAL_SITUACAO_CLIENTE = S.SEQUENCIAL_SITUACAO_CLIENTE\n"
              " WHERE S.SEQUENCIAL_CONDICAO_PAGAMENTO = :P AND C.CODIGO_CLIENTE = :C",
              {{"P", condicao}, {"C", cliente}}))
    RecusaPedido("Esta Condição de Pagamento não é autorizada para este Cliente!", mtError);
  // 10 collection species
  if (entrada && entrada->especie_pagamento_cliente) {
    // The entry screen's flag chooses which list rules: the customer's species or, without the
    // flag or the screen, the agent's. Only one of the two is consulted.
    if (!ExisteLinha("SELECT 1 FROM KOVRA_FIN.ESPECIE_COBRANCA_CLIENTE WHERE ID_ESPECIE_COBRANCA = :S AND CODIGO_CLIENTE = :C",
                {{"S", f("ID_ESPECIE_COBRANCA")->Value()}, {"C", cliente}}))
      RecusaPedido("Essa Espécie de Pagamento não é autorizada para este Cliente!", mtError);
  } else if (!ExisteLinha("SELECT 1 FROM KOVRA_FIN.ESPECIE_COBRANCA_REPRES WHERE ID_ESPECIE_COBRANCA = :S"
                     " AND CODIGO_REPRESENTANTE = :R",
                     {{"S", f("ID_ESPECIE_COBRANCA")->Value()}, {"R", agente}})) {
    RecusaPedido("Essa Espécie de Pagamento não é desse Representante!", mtError);
  }
  // 11 the agent of the region
  if (filtro == "R") {
    // A non-zero VISUALIZAR_PEDIDOS lifts the limit to the user's own regions; with no permission
    // row the limit stays. The agent must be linked to the order's region in either case.
    const bool todos = entrada && !entrada->Q_VerificaPermissao->IsEmpty() &&
                       entrada->Q_VerificaPermissao->FieldByName("VISUALIZAR_PEDIDOS")->AsInteger() != 0;
    if (!ExisteLinha(QString("SELECT 1 FROM KOVRA_FIN.REPRESENTANTE R JOIN KOVRA_VEN.ENTIDADE E ON E.ID_ENTIDADE = R.ID_ENTIDADE\n"
                        "  JOIN KOVRA_FIN.REGIAO_REPRESENTANTE RR ON RR.CODIGO_REPRESENTANTE = R.CODIGO_REPRESENTANTE\n"
                        "  JOIN KOVRA_FIN.REGIAO_VENDA RV ON RV.SEQUENCIAL_REGIAO_VENDA = RR.SEQUENCIAL_REGIAO_VENDA\n"
                        "  JOIN KOVRA_FIN.REGIAO_USUARIO RU ON RU.SEQUENCIAL_REGIAO_VENDA = RV.SEQUENCIAL_REGIAO_VENDA\n"
                        " WHERE E.CODIGO_ENTIDADE = :A AND RV.SEQUENCIAL_REGIAO_VENDA = :G") +
                    (todos ? "" : " AND RU.USUARIO = USER"),
                {{"A", f("CODIGO_ENTIDADE_REPRESENTANTE")->Value()}, {"G", regiao->Value()}}))
      RecusaPedido("Este não é um agente válido! ", mtInformation);
  }
  // 12 the customer's entity belongs to a customer of the agent
  if (!ExisteLinha("SELECT 1 FROM KOVRA_FIN.CLIENTE C JOIN KOVRA_FIN.CLIENTE_REPRESENTANTE CR ON CR.CODIGO_CLIENTE = C.CODIGO_CLIENTE\n"
              "  JOIN KOVRA_VEN.ENTIDADE E ON E.ID_ENTIDADE = C.ID_ENTIDADE\n"
              " WHERE E.CODIGO_ENTIDADE = :E AND CR.CODIGO_REPRESENTANTE = :R",
              {{"E", f("CODIGO_ENTIDADE_CLIENTE")->Value()}, {"R", agente}}))
    RecusaPedido("Este Cliente não pertence ao Agente informado! ", mtInformation);
  // 14 commercial section
  TField *secao = f("ID_SECAO_COMERCIAL");
  // A section is kept only for a customer that has sections, and it must be one of them. For a
  // customer with none it is cleared, so a section left over from a previously chosen customer is
  // not stored. An empty section is accepted.
  const bool secoes = ExisteLinha("SELECT 1 FROM KOVRA_VEN.SECAO_COMERCIAL_CLIENTE WHERE CODIGO_CLIENTE = :C", {{"C", cliente}});
  if (secoes && !secao->IsNull()) {
    if (!ExisteLinha("SELECT 1 FROM KOVRA_VEN.SECAO_COMERCIAL_CLIENTE WHERE CODIGO_CLIENTE = :C AND ID_SECAO_COMERCIAL = :S",
                {{"C", cliente}, {"S", secao->Value()}}))
      RecusaPedido("Seção inválida para o cliente informado !", mtError);
  } else {
    secao->Clear();
  }
  // 13 the return's orders, for the load list and the manual export; the occurrence of a
  // numbered order goes with the order's first save, so an abandoned order leaves none.
  InsereClausulaIn(ChaveDevolucao, f("SEQUENCIAL_PEDIDO")->AsFloat());
  // True only from the insert of a numbered order until its first save that passes all the steps,
  // so later edits of the same order write no second occurrence.
  if (ocorrencia_pendente) {
    I_OcorrenciaPedido->ParamByName("ID_OCORRENCIA_PEDIDO")->SetAsFloat(RetornaProximoSequencial("KOVRA_VEN.SQ_OCORRENCIA_PEDIDO"));
    // pedido still holds the key given in Q_PedidoAfterInsert, which ties the occurrence to this
    // order.
    I_OcorrenciaPedido->ParamByName("SEQUENCIAL_PEDIDO")->SetAsFloat(pedido);
    I_OcorrenciaPedido->ParamByName("CODIGO_EMPRESA")->SetValue(empresa);
    I_OcorrenciaPedido->ParamByName("USUARIO")->SetAsString(RetornaUsuario());
    I_OcorrenciaPedido->ExecSQL();
    // Cleared only after the insert has succeeded: if ExecSQL raises, the flag stays set and the
    // next save tries again.
    ocorrencia_pendente = false;
  }
}
