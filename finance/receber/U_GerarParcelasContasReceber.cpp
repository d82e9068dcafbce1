/*
 * Generates further installments of a receivable title by copying its stored row under new numbers
 * and due dates. DefineModo chooses between two cases: in a contract the title already counts as
 * one of the installments, otherwise all requested ones are new. Leaving the quantity field checks
 * the total, and the OK button repeats that check, works out the whole series in memory and only
 * then inserts it. The new keys go to key list 33, and v_new_sequencial keeps the last one, or
 * zero when nothing was created. The owner must be the title's detail form, whose table and list
 * query supply the data.
 */
#include "U_GerarParcelasContasReceber.h"

#include <Dialogs.h>
#include <SysUtils.h>

#include "Recusa.h"
#include "U_Datamodule_Library.h"
#include "U_KOVRA.h"
#include "U_Titulo_Receber_Novo.h"
#include "U_Titulo_Receber_Novo_Detalhe.h"

namespace {

// The columns an installment copies from its title.
const char *const ColunasCopiadas =
    "SEQUENCIAL_COBRANCA, SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_TRANSPORTADORA, CODIGO_EMPENHO, CODIGO_CLIENTE, "
    "SEQUENCIAL_ESPECIE_TITULO, CODIGO_TIPO_BAIXA, CODIGO_REPRESENTANTE, CODIGO_EMPRESA, SEQUENCIAL_TITULO_ANTERIOR, "
    "SEQUENCIAL_BORDERO, DATA_EMISSAO, VALOR, MULTA, MORA_DIARIA, DESCONTO, DATA_DESCONTO, DATA_BAIXA, VALOR_RECEBIDO, "
    "ORIGEM, JUSTIFICATIVA, USUARIO_BAIXA, COMISSAO, TERMO_RESPONSABILIDADE, USUARIO_REABERTURA, DATA_REABERTURA, "
    "NUMERO_TITULO_BANCO, DATA_COMISSAO, ABATIMENTO, DESPESAS, NUMERO_COBRANCA, NUMERO_RECNO_DATAFLEX, "
    "CODIGO_REPRESENTANTE_BAIXA, SEQUENCIAL_AD, CODIGO_INDICE, CODIGO_BANCO, SEQUENCIAL_CONTA_CORRENTE, "
    "BANCO_CORRESPONDENTE, OBSERVACAO, DATA_LUCRO_PERDA, CODIGO_INDICE_LUCRO_PERDA, VALOR_LUCRO_PERDA, ID_CONTRATO, "
    "ID_ESPECIE_COBRANCA, CODIGO_EMPRESA_LOCAL, CODIGO_CLIENTE_EMITENTE, CODIGO_OBJETO_CUSTO, MANUAL, "
    "SITUACAO_APROVACAO, CODIGO_CEDENTE";

// Used when the caller already has a transaction open. The savepoint, release and rollback calls
// must all use this same name.
const char *const SavepointParcelas = "PARCELAS_RECEBER";

}  // namespace

// The owner is cast without a check, so any other kind of form passed here would lead to undefined
// behaviour on the first access through Detalhe.
TF_GerarParcelasContasReceber::TF_GerarParcelasContasReceber(TComponent *AOwner)
    : TForm(AOwner), Detalhe(static_cast<TF_Titulo_Receber_Novo_Detalhe *>(AOwner)) {
  SetName("F_GerarParcelasContasReceber");
  SetCaption("Gerar Parcelas Contas Receber");
  SetBounds(0, 0, 420, 260);
  SetPosition(poScreenCenter);
  const TToolBarPadrao bar = CriaToolBarPadrao(this, this, FamiliaAntiga);
  B_OK = CriaBotao(this, bar.ToolBar1, "B_OK", "&OK", "Gera as parcelas", FamiliaAntiga);
  B_Sair = CriaBotao(this, bar.ToolBar1, "B_Sair", "&Sair", "Fechar a tela", FamiliaAntiga);
  CriaRotulo(this, this, "Label1", "Parcelas", 8, 56, 80);
  Edit1 = CreateControl<TEdit>(this, this, "Edit1");
  Edit1->SetBounds(8, 72, 60, 22);
  Edit1->SetText("1");
  ZoruzoRadioGroup1 = CreateControl<TRadioGroup>(this, this, "ZoruzoRadioGroup1");
  ZoruzoRadioGroup1->SetBounds(80, 56, 180, 44);
  ZoruzoRadioGroup1->SetColumns(2);
  ZoruzoRadioGroup1->Items()->Add("Fixo");
  ZoruzoRadioGroup1->Items()->Add("Projeção Dias");
  Label2 = CriaRotulo(this, this, "Label2", "Dias", 270, 56, 60);
  Edit2 = CreateControl<TEdit>(this, this, "Edit2");
  Edit2->SetBounds(270, 72, 60, 22);
  Edit2->SetText("30");
  Label3 = CriaRotulo(this, this, "Label3", {}, 270, 76, 100);
  Label4 = CriaRotulo(this, this, "Label4", "Valor Parcela", 8, 112, 120);
  Label7 = CriaRotulo(this, this, "Label7", {}, 140, 112, 120);
  Label5 = CriaRotulo(this, this, "Label5", "Valor Total Parcela", 8, 136, 120);
  Label8 = CriaRotulo(this, this, "Label8", {}, 140, 136, 120);
  Label6 = CriaRotulo(this, this, "Label6", "Valor Contrato", 8, 160, 120);
  DBText1 = CriaRotulo(this, this, "DBText1", {}, 140, 160, 120);
  OnShow = [this](TComponent *s) { FormShow(s); };
  ZoruzoRadioGroup1->OnClick = [this](TComponent *s) { ZoruzoRadioGroup1Click(s); };
  Edit1->OnExit = [this](TComponent *s) { Edit1Exit(s); };
  B_OK->OnClick = [this](TComponent *s) { B_OKClick(s); };
  B_Sair->OnClick = [this](TComponent *) { Close(); };
}

// Read from the detail form's table at each call, so an amount changed there counts in the next
// check.
double TF_GerarParcelasContasReceber::ValorTitulo() const {
  return Detalhe->MainTable->FieldByName("Valor")->AsFloat();
}

// Contract mode shows the totals and starts on the fixed date; the other mode resets the quantity
// to 1 and starts on the projection by days. The click handler is called directly so that the
// visible fields match the chosen option however the index was set.
void TF_GerarParcelasContasReceber::DefineModo(bool Contrato, double ValorContrato) {
  contrato = Contrato;
  valorContrato = ValorContrato;
  for (TLabel *l : {Label5, Label8, Label6, DBText1}) l->SetVisible(Contrato);
  DBText1->SetCaption(FormatFloat("##,###,##0.00", ValorContrato));
  if (!Contrato) Edit1->SetText("1");
  ZoruzoRadioGroup1->SetItemIndex(Contrato ? 0 : 1);
  ZoruzoRadioGroup1Click(ZoruzoRadioGroup1);
}

// Clears the key of an earlier run, so a form closed without generating leaves zero.
void TF_GerarParcelasContasReceber::FormShow(TComponent *) { v_new_sequencial = 0; }

void TF_GerarParcelasContasReceber::ZoruzoRadioGroup1Click(TComponent *) {
  const bool fixo = ZoruzoRadioGroup1->ItemIndex() == 0;
  Label3->SetVisible(fixo);
  Edit2->SetVisible(!fixo);
  Label2->SetVisible(!fixo);
}

// Text that is not a number converts to 0 here; the strict integer check waits for the OK button.
// The 0.005 tolerance absorbs floating-point noise but not a cent: 3 installments of 333.33 give
// 999.99 and are refused against a contract of 1000.00.
void TF_GerarParcelasContasReceber::Edit1Exit(TComponent *) {
  if (Edit1->Text().trimmed().isEmpty()) Recusa("Digite a quantidade de parcelas !", mtError, Edit1);
  const double total = Edit1->Text().trimmed().toDouble() * ValorTitulo();
  Label4->SetVisible(true);
  if (Label8->Visible()) Label8->SetCaption(FormatFloat("##,###,##0.00", total));
  if (contrato && std::abs(total - valorContrato) > 0.005)
    Recusa("Valor total parcelas diferente do valor do contrato !", mtError, Edit1);
}

// Every number is checked before the first installment is written, and the series is
// written in one transaction: a duplicate or a failure leaves no partial series.
void TF_GerarParcelasContasReceber::B_OKClick(TComponent *) {
  bool inteiro = false;
  const int quantidade = Edit1->Text().trimmed().toInt(&inteiro);
  // Something like "2.5" or "abc" stops here, before the confirmation; an empty field passes and
  // gets its own message further down.
  if (!Edit1->Text().trimmed().isEmpty() && !inteiro)
    throw EConvertError("'" + Edit1->Text().trimmed() + "' não é um número inteiro válido");
  if (MessageDlg("Confirma a criação das parcelas?", mtConfirmation, {mbYes, mbNo}) != mrYes) return;
  TQuery *titulo = Detalhe->Lista->Q_Titulo_Receber;
  // The installments are copied from the row in the database, not from the screen, so pending
  // edits must be saved first or the copies would carry the old values.
  if (titulo->State() == dsEdit || titulo->State() == dsInsert) {
    Detalhe->Grava();
    Detalhe->Altera();
  }
  if (Edit1->Text().trimmed().isEmpty()) Recusa("Digite a quantidade de parcelas !", mtError, Edit1);
  if (quantidade < 1) Recusa("A quantidade de parcelas deve ser maior que zero !", mtError, Edit1);
  // Checked again because the title's value may have changed since the quantity field was left.
  if (contrato && std::abs(quantidade * ValorTitulo() - valorContrato) > 0.005)
    Recusa("Valor total parcelas diferente do valor do contrato !", mtError, Edit1);
  // With a quantity of 3, a contract gets 2 new rows beside the existing title, and any other
  // title gets 3. A contract of 1 creates none and leaves v_new_sequencial at zero.
  const int novas = contrato ? quantidade - 1 : quantidade;
  bool dias = false;
  const int intervalo = Edit2->Text().trimmed().toInt(&dias);
  if (!contrato && ZoruzoRadioGroup1->ItemIndex() == 1 && !dias)
    Recusa("Informe o número de dias entre as parcelas !", mtError, Edit2);

  const double chave = titulo->FieldByName("chave")->AsFloat(), empresa = titulo->FieldByName("codigo_empresa")->AsFloat();
  const QVariant parametros = RetornaCampo("KOVRA_FIN.PARAMETROS", "SEPARADOR_SUFIXO_PARCELA", "CODIGO_EMPRESA", {},
                                           QString::number(qint64(empresa)));
  // "/" reads as "-" and "-" as the company's separator: an empty one takes it out, and the
  // whole number is then the installment part.
  const QString separador = parametros.toString();
  // The installment part of the number: between the first and the second separator.
  QString numero = titulo->FieldByName("NUMERO_TITULO")->AsString();
  // The order matters: slashes become hyphens first, so that both signs end up as the separator.
  // With "." as separator, "1234/2" becomes "1234.2".
  numero.replace('/', '-').replace('-', separador);
  // An empty separator is tested apart because searching for an empty string finds it at position
  // 0, which would cut the number into an empty prefix and an empty part.
  const qsizetype s1 = separador.isEmpty() ? -1 : numero.indexOf(separador);
  QString prefixo, parte;
  if (s1 < 0) parte = numero;
  else {
    prefixo = numero.left(s1);
    // With "-" as separator, "1234-2-A" gives the prefix "1234" and the part "2"; what follows the
    // second separator is not carried over.
    const qsizetype s2 = numero.indexOf(separador, s1 + 1);
    parte = s2 < 0 ? numero.mid(s1 + 1) : numero.mid(s1 + 1, s2 - s1 - 1);
  }
  parte = parte.trimmed();
  // A number that ends in its separator, such as "1234-", counts as installment 1, so the first
  // new one is 2.
  if (parte.isEmpty()) parte = "1";
  bool numerica = false;
  const double primeira = parte.toDouble(&numerica);
  const QDate vencimento = Detalhe->MainTable->FieldByName("DATA_VENCIMENTO")->AsDateTime().date();

  struct TParcela {
    QString numero;
    QDate vencimento;
  };
  std::vector<TParcela> parcelas;
  // A part that is not numeric, such as "A", starts the count at 0, and the first new installment
  // gets 1.
  double n = numerica ? primeira : 0;
  QDate data = vencimento;
  auto existe = NovaConsulta(
      "SELECT COUNT(*) QTDE FROM KOVRA_FIN.TITULO_RECEBER WHERE CODIGO_EMPRESA = :EMPRESA\n"
      "  AND SEQUENCIAL_ESPECIE_TITULO = :ESPECIE AND TRUNC(DATA_EMISSAO) = TRUNC(:EMISSAO) AND CODIGO_CLIENTE = :CLIENTE\n"
      "  AND NUMERO_TITULO = :NUMERO");
  for (int i = 1; i <= novas; ++i) {
    // Days add up from the previous installment: a title due 10/01 with 30 days gives 09/02 and
    // then 11/03 in a common year. With the fixed option every copy keeps the title's date.
    if (ZoruzoRadioGroup1->ItemIndex() == 1) data = data.addDays(intervalo);
    n = n + 1;
    const QString formatado = FormataNumeroTituloReceber(prefixo, {}, {}, empresa, n);
    existe->Close();
    existe->ParamByName("EMPRESA")->SetAsFloat(empresa);
    existe->ParamByName("ESPECIE")->SetAsFloat(titulo->FieldByName("sequencial_especie_titulo")->AsFloat());
    existe->ParamByName("EMISSAO")->SetAsDateTime(titulo->FieldByName("data_emissao")->AsDateTime());
    existe->ParamByName("CLIENTE")->SetAsFloat(titulo->FieldByName("codigo_cliente")->AsFloat());
    existe->ParamByName("NUMERO")->SetAsString(formatado);
    existe->Open();
    // The table alone is not enough, since the installments of this run are not inserted yet: two
    // equal formatted numbers would only show up in the list in memory.
    const bool repetido = existe->FieldByName("QTDE")->AsInteger() > 0 ||
                          std::any_of(parcelas.begin(), parcelas.end(), [&](const TParcela &p) { return p.numero == formatado; });
    if (repetido)
      Recusa("Operação não permitida! Já existe um título a receber com este mesmo número, cliente, data emissão, espécie "
             "e empresa!",
             mtWarning, Edit1);
    parcelas.push_back({formatado, data});
  }

  TDatabase *db = DataModule_Library->Database1;
  // a goods return's title lives in the wizard's transaction, which is not ours to end
  const bool propria = !db->InTransaction();
  if (propria) db->StartTransaction();
  else db->Savepoint(SavepointParcelas);
  double ultima = 0;
  try {
    // The same column list fills both %1 places, which keeps target and source columns aligned.
    // The due date travels as text in the mask TO_DATE expects, so the session's date format plays
    // no part. Columns left out of the list get their default.
    auto insere = NovaConsulta(QString("INSERT INTO KOVRA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, %1, DATA_VENCIMENTO_ORIGINAL,\n"
                                   "  DATA_VENCIMENTO, NUMERO_TITULO)\n"
                                   "SELECT :NOVO, %1, TO_DATE(:VENCIMENTO, 'DD/MM/YYYY'), TO_DATE(:VENCIMENTO, 'DD/MM/YYYY'), :NUMERO\n"
                                   "FROM KOVRA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = :CHAVE")
                               .arg(ColunasCopiadas));
    for (const TParcela &p : parcelas) {
      const double nova = RetornaProximoSequencial("kovra_fin.sq_titulo_receber");
      insere->ParamByName("NOVO")->SetAsFloat(nova);
      insere->ParamByName("VENCIMENTO")->SetAsString(p.vencimento.toString("dd/MM/yyyy"));
      insere->ParamByName("NUMERO")->SetAsString(p.numero);
      insere->ParamByName("CHAVE")->SetAsFloat(chave);
      insere->ExecSQL();
      // Nothing here empties key list 33 first, so the new keys join whatever it already holds.
      InsereClausulaIn(33, nova);
      ultima = nova;
    }
    if (propria) db->Commit();
    else db->ReleaseSavepoint(SavepointParcelas);
  } catch (...) {
    // The state is tested again because a failed commit may already have ended the transaction.
    if (propria && db->InTransaction()) db->Rollback();
    if (!propria) {
      // Undoes just the installments and keeps the caller's earlier work; rolling back to a
      // savepoint leaves it defined, hence the release after it.
      db->RollbackToSavepoint(SavepointParcelas);
      db->ReleaseSavepoint(SavepointParcelas);
    }
    // An earlier success while the form was open may have left a key here, which must not pass for
    // the result of this failed run.
    v_new_sequencial = 0;
    throw;
  }
  v_new_sequencial = ultima;
  MessageDlg("Parcelas geradas com sucesso !", mtInformation, {mbOK});
  if (Edit1->CanFocus()) Edit1->SetFocus();
}
