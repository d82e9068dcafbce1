// The settlement screen's cheque list: the cheques a cheque settlement enters, with the
// defaults a new cheque takes.
#include "U_Recebimento_Titulo.h"

#include "U_KOVRA.h"
#include "U_Recebimento_Titulo_Banco.h"
#include "U_Recebimento_Titulo_Cheque.h"

#include <Dialogs.h>
#include <SysUtils.h>

// Builds the cheque query, the statements that write its rows and the events that fill them.
// Inserting a row runs BeforeInsert to count, then AfterInsert for the defaults; posting runs
// BeforePost to turn codes into sequence numbers. Rows are read from a view, so writing goes to
// the CHEQUE_PRE table through UpdateSQL3.
void TF_Recebimento_Titulo::CriaCheques() {
  Q_Cheque_Pre = ConsultaNomeada(this, "Q_Cheque_Pre",
                                 "SELECT * FROM KOVRA_FIN.V_CHEQUE_PRE\n"
                                 " WHERE TRUNC(DATA) = :DATA\n"
                                 "   AND SEQUENCIAL_CHEQUE_PRE > :ultima_sequence");
  UpdateSQL3 = new TUpdateSQL(this);
  UpdateSQL3->SetName("UpdateSQL3");
  // One list feeds both INSERT and UPDATE, so a column added here reaches both and must exist as a
  // field of the view for its parameter to be filled. The key, the companies and the account are
  // added to the INSERT alone, so a later modification does not move them.
  const QStringList colunas = {"SEQUENCIAL_COBRANCA", "CODIGO_CLIENTE", "CODIGO_EMPENHO", "CODIGO_TIPO_BAIXA",
                               "CODIGO_BANCO", "CODIGO_AGENCIA", "NUMERO_CONTA", "NUMERO_CHEQUE", "TIPO_PESSOA", "CPF",
                               "VALOR", "DATA", "VENCIMENTO_ORIGINAL", "VENCIMENTO", "DATA_DEVOLUCAO",
                               "NUMERO_COBRANCA", "ACRESCIMO", "DESCONTO", "SEQUENCIAL_AGENCIA", "PORTADOR",
                               "CODIGO_REPRESENTANTE", "SEQUENCIAL_ESPECIE_TITULO", "CODIGO_BARRA"};
  // (the database keeps the cheque's dates as days)
  auto valor = [](const QString &c) { return c == "NUMERO_COBRANCA" ? QString("NVL(:NUMERO_COBRANCA, 0)") : ":" + c; };
  // VALOR becomes ":VALOR" in the INSERT and "VALOR = :VALOR" in the UPDATE, while NUMERO_COBRANCA
  // is wrapped in NVL so that a null is stored as 0.
  QStringList valores, atribuicoes;
  for (const QString &c : colunas) {
    valores << valor(c);
    atribuicoes << c + " = " + valor(c);
  }
  // The OLD_ prefix makes TUpdateSQL bind the key as it was before the edit.
  const QString chave = "\n WHERE SEQUENCIAL_CHEQUE_PRE = :OLD_SEQUENCIAL_CHEQUE_PRE";
  UpdateSQL3->InsertSQL()->SetText("INSERT INTO KOVRA_FIN.CHEQUE_PRE (" + colunas.join(", ") +
                                   ", SEQUENCIAL_CHEQUE_PRE, CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL, "
                                   "SEQUENCIAL_CONTA_CORRENTE)\nVALUES (" +
                                   valores.join(", ") +
                                   ", :SEQUENCIAL_CHEQUE_PRE, :CODIGO_EMPRESA, :CODIGO_EMPRESA_LOCAL, "
                                   ":SEQUENCIAL_CONTA_CORRENTE)");
  UpdateSQL3->ModifySQL()->SetText("UPDATE KOVRA_FIN.CHEQUE_PRE SET " + atribuicoes.join(",\n  ") + chave);
  UpdateSQL3->DeleteSQL()->SetText("DELETE FROM KOVRA_FIN.CHEQUE_PRE" + chave);
  // Posted cheques stay in memory until the updates are applied, which lets the clerk add, change
  // and drop them before anything is written.
  Q_Cheque_Pre->SetCachedUpdates(true);
  Q_Cheque_Pre->SetUpdateObject(UpdateSQL3);
  DS_Cheque_Pre = CriaFonte(this, Q_Cheque_Pre, "DS_Cheque_Pre");
  Q_Cheque_Pre->AfterOpen = [](TDataSet *d) {
    for (const char *c : {"VALOR", "VALOR_BAIXADO", "ACRESCIMO", "DESCONTO"})
      if (TField *f = d->FindField(c)) f->SetDisplayFormat(FormatoValor);
  };
  Q_Cheque_Pre->BeforeInsert = [this](TDataSet *d) { Q_Cheque_PreBeforeInsert(d); };
  Q_Cheque_Pre->AfterInsert = [this](TDataSet *d) { Q_Cheque_PreAfterInsert(d); };
  Q_Cheque_Pre->BeforePost = [this](TDataSet *d) { Q_Cheque_PreBeforePost(d); };
}

void TF_Recebimento_Titulo::Q_Cheque_PreBeforeInsert(TDataSet *DataSet) {
  // Counted before the new row exists, so it holds the cheques already entered. The detail form
  // compares it with 0 to limit several titles to one cheque.
  v_total_cheques_inserido = DataSet->IsEmpty() ? 0 : DataSet->RecordCount();
}

// Fills what the clerk does not type; the detail form's show adds the client, the commitment and
// the proposed value. The key is drawn here, at insertion, not when the row is written.
void TF_Recebimento_Titulo::Q_Cheque_PreAfterInsert(TDataSet *DataSet) {
  auto campo = [DataSet](const char *c) { return DataSet->FieldByName(c); };
  const double local = EmpresaLocal();
  campo("TIPO_PESSOA")->SetAsString("F");
  campo("CODIGO_EMPRESA")->SetAsFloat(local);
  campo("CODIGO_EMPRESA_LOCAL")->SetAsFloat(local);
  campo("NUMERO_COBRANCA")->SetAsFloat(0);
  campo("DATA")->SetAsDateTime(DataBaseValor().startOfDay());
  campo("SEQUENCIAL_CHEQUE_PRE")->SetAsFloat(RetornaProximoSequencial("kovra_fin.sq_cheque_pre"));
  campo("CODIGO_TIPO_BAIXA")->SetAsFloat(TipoBaixa());
  campo("CODIGO_REPRESENTANTE")->SetValue(Q_Recebimento_Titulo->FieldByName("CODIGO_REPRESENTANTE")->Value());
  if (TF_Recebimento_Titulo_Cheque *dialogo = F_Recebimento_Titulo_Cheque) {
    // The account the dialog validated, among those the settlement may move: a number alone
    // may name accounts of several companies.
    auto conta = TF_Recebimento_Titulo_Banco::Conta(dialogo->Edit3->Text());
    if (conta->IsEmpty()) {
      MessageDlg("Número de Conta Corrente Inválido !", mtError, {mbOK});
      FocaControle(dialogo->Edit3);
      // The row is already in insert state when this event runs, so Abort alone would leave it
      // there half filled; Cancel removes it first.
      DataSet->Cancel();
      Abort();
    }
    campo("SEQUENCIAL_CONTA_CORRENTE")->SetAsFloat(conta->FieldByName("SEQUENCIAL_CONTA_CORRENTE")->AsFloat());
  }
  auto especie = NovaConsulta("SELECT E.CODIGO_ESPECIE, E.DESCRICAO FROM KOVRA_FIN.PARAMETROS P, KOVRA_FIN.ESPECIE_TITULO E\n"
                              " WHERE E.SEQUENCIAL_ESPECIE_TITULO = P.SEQUENCIAL_ESPECIE_CHEQUE\n"
                              "   AND P.CODIGO_EMPRESA = :codigo_empresa");
  especie->ParamByName("codigo_empresa")->SetAsFloat(local);
  especie->Open();
  // The default kind comes from the company's parameters; with none configured both fields are
  // null and the clerk chooses.
  campo("CODIGO_ESPECIE")->SetValue(especie->IsEmpty() ? QVariant() : especie->FieldByName("CODIGO_ESPECIE")->Value());
  campo("DESCRICAO_ESPECIE")->SetValue(especie->IsEmpty() ? QVariant() : especie->FieldByName("DESCRICAO")->Value());
}

void TF_Recebimento_Titulo::Q_Cheque_PreBeforePost(TDataSet *DataSet) {
  auto agencia = NovaConsulta("SELECT SEQUENCIAL_AGENCIA FROM KOVRA_FIN.AGENCIA\n"
                              " WHERE NUMERO_AGENCIA = :codigo_agencia AND CODIGO_BANCO = :codigo_banco");
  agencia->ParamByName("codigo_agencia")->SetAsString(DataSet->FieldByName("CODIGO_AGENCIA")->AsString());
  agencia->ParamByName("codigo_banco")->SetAsFloat(DataSet->FieldByName("CODIGO_BANCO")->AsFloat());
  agencia->Open();
  // The agency is matched by number and bank together. An unregistered one does not block the
  // post: its sequence is null and the typed CODIGO_AGENCIA is kept.
  DataSet->FieldByName("SEQUENCIAL_AGENCIA")->SetValue(agencia->IsEmpty() ? QVariant()
                                                                         : agencia->FieldByName("SEQUENCIAL_AGENCIA")->Value());
  const QVariant especie = RetornaCampo("KOVRA_FIN.ESPECIE_TITULO", "SEQUENCIAL_ESPECIE_TITULO", "CODIGO_ESPECIE", {},
                                        DataSet->FieldByName("CODIGO_ESPECIE")->AsString());
  DataSet->FieldByName("SEQUENCIAL_ESPECIE_TITULO")->SetValue(especie);
}

// Opens an empty cheque list and runs the cheque dialog over it. The query has to be open before
// the dialog is shown, since its cheques are inserted there.
void TF_Recebimento_Titulo::BaixaCheque() {
  TQuery *c = Q_Cheque_Pre;
  c->Close();
  // The text is set before the parameters, because changing a query's SQL rebuilds its parameter
  // list.
  c->SQL()->SetText(sql_anterior_cheque);
  // Taking the next number from the cheques' own sequence gives a floor above the keys already
  // drawn. If it returns 501, the query asks for keys above 501 and finds no earlier cheque, while
  // those entered from now on get 502 or more.
  auto sequencia = NovaConsulta("select kovra_fin.sq_cheque_pre.nextval sequence from dual");
  sequencia->Open();
  c->ParamByName("ultima_sequence")->SetAsFloat(sequencia->FieldByName("SEQUENCE")->AsFloat());
  c->ParamByName("data")->SetAsDate(DataBaseValor());
  c->Open();
  auto *dialogo = CreateForm<TF_Recebimento_Titulo_Cheque>(Application);
  // Frees the dialog on leaving the method, also when ShowModal ends in an exception.
  struct Libera {
    TF_Recebimento_Titulo_Cheque *d;
    ~Libera() { d->Free(); }
  } libera{dialogo};
  dialogo->operacao_cheque = "N";
  dialogo->ShowModal();
}
