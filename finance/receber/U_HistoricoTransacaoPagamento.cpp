/*
 * Shows, read-only, the recorded card transactions of one sales order, with codes already turned
 * into words by the SQL. The constructor builds one query, one data source, a grid and a memo, and
 * both controls share that source, so the memo shows the reason of the row selected in the grid.
 * The owner calls SetSequencialPedido first, and FormShow then binds that key and opens the query.
 */
#include "U_HistoricoTransacaoPagamento.h"

#include "C_FormKit.h"

namespace {

// An unmapped operation shows its own code, while a status outside 1 to 7, null included, shows as
// Chargeback. The reason subquery may find at most one row per CODIGO_RESPOSTA, or Oracle rejects
// the whole query.
const char *const SQLHistorico =
    "SELECT DECODE(H.OPERACAO, 'A', 'Pré-Autorização Crédito', 'C', 'Cancelamento',\n"
    "              'P', 'Consulta Pré-Autorização', 'F', 'Consulta Faturamento', 'V', 'Captura de Valor',\n"
    "              H.OPERACAO) OPERACAO,\n"
    "       H.DATA, H.DATA_EVENTO, H.VIGENCIA_AUTORIZACAO, H.VALOR,\n"
    "       DECODE(H.STATUS, 1, 'Pendente', 2, 'Pago', 3, 'Negado', 4, 'Expirado', 5, 'Cancelado',\n"
    "              6, 'Não Finalizado', 7, 'Autorizado', 'Chargeback') STATUS,\n"
    "       NVL((SELECT M.SIGNIFICADO FROM KOVRA_VEN.MOTIVO_AUTORIZACAO_PAGAMENTO M\n"
    "             WHERE M.CODIGO_RESPOSTA = H.MOTIVO), '') MOTIVO\n"
    "FROM KOVRA_VEN.HISTORICO_TRANSACAO_CARTAO H\n"
    "WHERE H.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO\n"
    "ORDER BY H.DATA, H.DATA_EVENTO";

}  // namespace

TF_HistoricoTransacaoPagamento::TF_HistoricoTransacaoPagamento(TComponent *AOwner) : TF_Single_Form5(AOwner) {
  SetName("F_HistoricoTransacaoPagamento");
  SetCaption(QString::fromUtf8("Histórico Transação Pagamento"));
  SetClientWidth(900);
  SetClientHeight(420);
  SetPosition(poScreenCenter);
  Q_HistoricoTransacaoPagamento = new TQuery(this);
  Q_HistoricoTransacaoPagamento->SetName("Q_HistoricoTransacaoPagamento");
  Q_HistoricoTransacaoPagamento->SetDatabaseName("Data_Base");
  Q_HistoricoTransacaoPagamento->SQL()->SetText(QString::fromUtf8(SQLHistorico));
  // The fields come from the opened statement, so the money format is set again after each
  // opening.
  Q_HistoricoTransacaoPagamento->AfterOpen = [this](TDataSet *) {
    Q_HistoricoTransacaoPagamento->FieldByName("VALOR")->SetDisplayFormat(",0.00");
  };
  DS_HistoricoTransacaoPagamento = new TDataSource(this);
  DS_HistoricoTransacaoPagamento->SetDataSet(Q_HistoricoTransacaoPagamento);
  DBMemoMotivo = CreateControl<TDBMemo>(this, this, "DBMemoMotivo");
  DBMemoMotivo->SetAlign(alBottom);
  DBMemoMotivo->SetHeight(70);
  DBMemoMotivo->SetDataSource(DS_HistoricoTransacaoPagamento);
  DBMemoMotivo->SetDataField("MOTIVO");
  DBMemoMotivo->SetReadOnly(true);
  DBGrid1 = CreateControl<TDBGrid>(this, this, "DBGrid1");
  DBGrid1->SetAlign(alClient);
  DBGrid1->SetDataSource(DS_HistoricoTransacaoPagamento);
  DBGrid1->SetReadOnly(true);
  const std::pair<const char *, const char *> colunas[] = {
      {"OPERACAO", "Operação"}, {"DATA", "Data"},   {"DATA_EVENTO", "Data Evento"}, {"VIGENCIA_AUTORIZACAO", "Vigência"},
      {"VALOR", "Valor"},       {"STATUS", "Status"}, {"MOTIVO", "Motivo"}};
  for (const auto &[campo, titulo] : colunas)
    DBGrid1->AddColumn(campo, QString::fromUtf8(titulo), QString(campo) == "OPERACAO" ? 170 : 115);
}

void TF_HistoricoTransacaoPagamento::FormShow(TComponent *Sender) {
  TF_Single_Form5::FormShow(Sender);
  // Closing first makes a second showing run the statement again with the current key instead of
  // keeping the old rows.
  Q_HistoricoTransacaoPagamento->Close();
  Q_HistoricoTransacaoPagamento->ParamByName("SEQUENCIAL_PEDIDO")->SetAsFloat(FSequencialPedido);
  Q_HistoricoTransacaoPagamento->Open();
}
