/*
 * Turns one payable title into a series of new titles, asking first for the count, the way due
 * dates are spaced and whether the copies are forecasts. The choices on the form only change which
 * fields show and what they propose; the work is done on OK. That step saves pending edits of the
 * title, checks the input, works out each number and due date in memory, and then locks, checks
 * and inserts inside one transaction or savepoint. The title row is shared with the detail form
 * through its MainTable, and v_new_sequencial carries the result: the key of the last instalment,
 * or 0 when nothing was generated.
 */
#include "U_GerarParcelasContasPagar.h"

#include <Dialogs.h>
#include <SysUtils.h>

#include "C_PesquisaGlobal2.h"
#include "U_Datamodule_Library.h"
#include "U_KOVRA.h"
#include "U_Titulo_Pagar.h"
#include "U_Titulo_Pagar_Detalhe.h"

#include <QRegularExpression>

namespace {

// The columns an instalment copies from its title unchanged.
const char *const ColunasCopiadas =
    "CODIGO_EMPENHO, CODIGO_FORNECEDOR, MULTA, MORA_DIARIA, DESCONTO, TIPO_DESCONTO, DATA_DESCONTO, "
    "SEQUENCIAL_ESPECIE_TITULO, ABATIMENTO, DESPESAS, CODIGO_EMPRESA, CODIGO_INDICE, NUMERO_TITULO_BANCO, "
    "CODIGO_OBJETO_CUSTO, CODIGO_BANCO, DESCONTO_DIARIO, SEQUENCIAL_NOTA_ENTRADA, JUROS_MULTA, JUROS_MORA, ID_CONTRATO, "
    "VALOR_JUROS, OBSERVACAO, MODALIDADE_PAGAMENTO, CAMPO_LIVRE, CODIGO_AGENCIA_FORNECEDOR, DIGITO_AGENCIA_FORNECEDOR, "
    "CODIGO_BANCO_FORNECEDOR, CONTA_CORRENTE_FORNECEDOR, DIGITO_CONTA_FORNECEDOR, TIPO_DOCUMENTO, FINALIDADE_DOC, "
    "TIPO_CONTA, INSTRUCAO, CARTEIRA, FATOR_VENCIMENTO, DIGITO_CODIGO_BARRA, NOSSO_NUMERO";

// One name serves the savepoint, the rollback to it and its release in B_OKClick, so the three
// must stay in step.
const char *const SavepointParcelas = "PARCELAS_PAGAR";

}  // namespace

// The owner is cast to the detail form without a check, so this dialog has to be created with a
// TF_Titulo_Pagar_Detalhe as its owner. Nearly every handler reads the title through it.
TF_GerarParcelasContasPagar::TF_GerarParcelasContasPagar(TComponent *AOwner)
    : TForm(AOwner), Detalhe(static_cast<TF_Titulo_Pagar_Detalhe *>(AOwner)) {
  SetName("F_GerarParcelasContasPagar");
  SetCaption("Gerar Parcelas Contas Pagar");
  SetBounds(0, 0, 610, 300);
  SetPosition(poScreenCenter);
  const TToolBarPadrao bar = CriaToolBarPadrao(this, this, FamiliaAntiga);
  B_OK = CriaBotao(this, bar.ToolBar1, "B_OK", "&OK", "Grava e fecha a tela", FamiliaAntiga);
  B_Sair = CriaBotao(this, bar.ToolBar1, "B_Sair", "&Sair", "Fechar a tela", FamiliaAntiga);
  CriaRotulo(this, this, "Label1", "Parcelas", 8, 56, 80);
  Edit1 = CreateControl<TEdit>(this, this, "Edit1");
  Edit1->SetBounds(8, 72, 60, 22);
  Edit1->SetText("1");
  ZoruzoRadioGroup1 = CreateControl<TRadioGroup>(this, this, "ZoruzoRadioGroup1");
  ZoruzoRadioGroup1->SetBounds(80, 56, 400, 44);
  ZoruzoRadioGroup1->SetColumns(3);
  // The order matters: the item index is the mode tested by ZoruzoRadioGroup1Click and B_OKClick,
  // 0 for one fixed date, 1 for a fixed day of the month, 2 for a step in days.
  for (const char *item : {"Data Fixa", "Dia Fixo", "Projeção Dias"}) ZoruzoRadioGroup1->Items()->Add(item);
  cxDateEdit1 = CreateControl<TcxDateEdit>(this, this, "cxDateEdit1");
  cxDateEdit1->SetBounds(490, 72, 100, 22);
  // The date, day and days editors occupy the same spot on the form; ZoruzoRadioGroup1Click shows
  // the one that belongs to the chosen mode and hides the others.
  LabelDiaFixo = CriaRotulo(this, this, "LabelDiaFixo", "Dia", 490, 56, 60);
  edtDiaFixo = CreateControl<TEdit>(this, this, "edtDiaFixo");
  edtDiaFixo->SetBounds(490, 72, 40, 22);
  LabelDias = CriaRotulo(this, this, "Label2", "Dias", 490, 56, 60);
  Edit2 = CreateControl<TEdit>(this, this, "Edit2");
  Edit2->SetBounds(490, 72, 60, 22);
  Edit2->SetText("30");
  Label4 = CriaRotulo(this, this, "Label4", "Valor Parcela", 8, 108, 120);
  Label7 = CriaRotulo(this, this, "Label7", {}, 140, 108, 120);
  cxRadioGroup1 = CreateControl<TcxRadioGroup>(this, this, "cxRadioGroup1");
  cxRadioGroup1->SetCaption("Origem");
  cxRadioGroup1->SetBounds(8, 132, 300, 44);
  cxRadioGroup1->SetColumns(2);
  for (const char *item : {"Manter  Origem", "Previsão"}) cxRadioGroup1->Items()->Add(item);
  Panel2 = CreateControl<TPanel>(this, this, "Panel2");
  Panel2->SetBounds(8, 184, 540, 64);
  CriaRotulo(this, Panel2, "Label9", "Local", 4, 4, 60);
  EditEmpresaLocal = CreateControl<TEdit>(this, Panel2, "EditEmpresaLocal");
  EditEmpresaLocal->SetBounds(4, 20, 60, 22);
  B_Local = CriaBotaoPesquisa(this, Panel2, "B_Local", 66, 20);
  Label10 = CriaRotulo(this, Panel2, "Label10", {}, 92, 24, 220);
  CriaRotulo(this, Panel2, "Label11", "Emissão", 320, 4, 80);
  cxDateEdit2 = CreateControl<TcxDateEdit>(this, Panel2, "cxDateEdit2");
  cxDateEdit2->SetBounds(320, 20, 100, 22);
  OnShow = [this](TComponent *s) { FormShow(s); };
  ZoruzoRadioGroup1->OnClick = [this](TComponent *s) { ZoruzoRadioGroup1Click(s); };
  cxRadioGroup1->OnClick = [this](TComponent *s) { cxRadioGroup1Click(s); };
  Edit1->OnExit = [this](TComponent *s) { Edit1Exit(s); };
  EditEmpresaLocal->OnExit = [this](TComponent *s) { EditEmpresaLocalExit(s); };
  EditEmpresaLocal->OnKeyDown = [this](TComponent *, int &Key, TShiftState) {
    if (Key == VK_F3) B_Local->Click();
  };
  B_Local->OnClick = [this](TComponent *s) { B_LocalClick(s); };
  B_OK->OnClick = [this](TComponent *s) { B_OKClick(s); };
  B_Sair->OnClick = [this](TComponent *) { Close(); };
}

// Both separators are treated alike, and the counter continues from the title's own. "100/1/5"
// with Ordem 1 splits into "100", "1" and "5" and gives "100-2/5"; with Ordem 3 it gives
// "100-4/5". A middle part that is not a whole number starts the count at 1, so "100-A" gives
// "100-1" and then "100-2".
QString TF_GerarParcelasContasPagar::NumeroParcela(const QString &Numero, int Ordem) {
  QString numero = Numero;
  numero.replace('/', '-');
  const qsizetype s1 = numero.indexOf('-');
  QString prefixo, parte, sufixo;
  if (s1 < 0) parte = numero;
  else {
    prefixo = numero.left(s1);
    const qsizetype s2 = numero.indexOf('-', s1 + 1);
    parte = s2 < 0 ? numero.mid(s1 + 1) : numero.mid(s1 + 1, s2 - s1 - 1);
    // The suffix is whatever follows the second separator, further separators included, cut to 100
    // characters.
    if (s2 >= 0) sufixo = numero.mid(s2 + 1).left(100);
  }
  parte = parte.trimmed();
  if (Numero.isEmpty()) parte = "1";
  bool inteiro = false;
  const qlonglong primeira = parte.toLongLong(&inteiro);
  const qlonglong contador = (inteiro ? primeira + 1 : 1) + (Ordem - 1);
  return prefixo + "-" + QString::number(contador) + (sufixo.isEmpty() ? QString() : "/" + sufixo);
}

QDate TF_GerarParcelasContasPagar::VencimentoDiaFixo(const QDate &Base, int Meses, int Dia) {
  // Counting from the first of the month keeps the month arithmetic free of short months; the day
  // is applied afterwards. Base 31 January, Meses 1 and Dia 31 goes to 1 February and then to the
  // last day of February, while Meses 2 gives 31 March again.
  const QDate mes = QDate(Base.year(), Base.month(), 1).addMonths(Meses);
  return QDate(mes.year(), mes.month(), std::min(Dia, mes.daysInMonth()));
}

void TF_GerarParcelasContasPagar::FormShow(TComponent *) {
  bool ok = false;
  const double n = Edit1->Text().trimmed().toDouble(&ok);
  if (ok) Edit1->SetText(FormatFloat("####", n));
  // Cleared on each showing, so that a dialog closed without generating does not report the key of
  // an earlier series.
  v_new_sequencial = 0;
  cxRadioGroup1->SetItemIndex(0);
  Panel2->SetVisible(false);
  // Called directly so that the visible editor and the proposed date agree with the current mode
  // before the user clicks anything.
  ZoruzoRadioGroup1Click(ZoruzoRadioGroup1);
}

void TF_GerarParcelasContasPagar::ZoruzoRadioGroup1Click(TComponent *) {
  const int modo = ZoruzoRadioGroup1->ItemIndex();
  cxDateEdit1->SetVisible(modo == 0);
  // The title's original due date is proposed again each time this mode is chosen. The value stays
  // in the editor when it is hidden, and B_OKClick takes it as the base date in the other modes as
  // well.
  if (modo == 0)
    cxDateEdit1->SetDate(Detalhe->MainTable->FieldByName("DATA_VENCIMENTO_ORIGINAL")->AsDateTime().date());
  edtDiaFixo->SetVisible(modo == 1);
  LabelDiaFixo->SetVisible(modo == 1);
  Edit2->SetVisible(modo == 2);
  LabelDias->SetVisible(modo == 2);
}

void TF_GerarParcelasContasPagar::cxRadioGroup1Click(TComponent *) {
  const bool previsao = cxRadioGroup1->ItemIndex() == 1;
  Panel2->SetVisible(previsao);
  // Going back to the title's own origin just hides the panel. The company and date left in it are
  // harmless, because B_OKClick reads them only for a forecast.
  if (!previsao) return;
  TQuery *t = Detalhe->MainTable;
  EditEmpresaLocal->SetText(t->FieldByName("CODIGO_EMPRESA_LOCAL")->AsString());
  Label10->SetCaption(t->FieldByName("RAZAO_SOCIAL_LOCAL")->AsString());
  cxDateEdit2->SetDate(t->FieldByName("DATA_EMISSAO")->AsDateTime().date());
}

void TF_GerarParcelasContasPagar::EditEmpresaLocalExit(TComponent *) {
  const QString codigo = EditEmpresaLocal->Text().trimmed();
  // An empty code leaves the company name as it was; B_OKClick refuses the empty code if a
  // forecast is being made.
  if (codigo.isEmpty()) return;
  Label10->SetCaption(RetornaCampo("KOVRA_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", {}, codigo).toString());
}

void TF_GerarParcelasContasPagar::B_LocalClick(TComponent *) {
  QVariant r;
  F_PesquisaGlobal2->Open("SELECT E.CODIGO_EMPRESA \"Código Empresa\", E.RAZAO_SOCIAL \"Razão Social\" FROM KOVRA_FIS.EMPRESA E\n"
                          " WHERE E.CODIGO_EMPRESA IN (SELECT P.CODIGO_EMPRESA FROM KOVRA.EMPRESAS_PERMITIDAS P)",
                          1, r, pgWordSearch, 1, 2);
  // A null result means no company was picked, and the current one stays. Otherwise the exit
  // handler is called by hand, since setting the text does not move the focus and the name beside
  // the code would go stale.
  if (r.isNull()) return;
  EditEmpresaLocal->SetText(r.toString());
  EditEmpresaLocalExit(EditEmpresaLocal);
}

void TF_GerarParcelasContasPagar::Edit1Exit(TComponent *) {
  if (Edit1->Text().trimmed().isEmpty()) RecusaTituloPagar("Digite a quantidade de parcelas !", mtError, Edit1);
  Label4->SetVisible(true);
  bool ok = false;
  Edit1->Text().trimmed().toDouble(&ok);
  if (!ok) throw EConvertError("'" + Edit1->Text().trimmed() + "' não é um número válido");
}

// Every number is checked before the first instalment is written, and the series with its
// apportionment is one transaction: a duplicate or a failure leaves no partial series. The
// title's row is locked first, so a second clerk doing the same waits and then finds the
// numbers taken.
void TF_GerarParcelasContasPagar::B_OKClick(TComponent *) {
  if (MessageDlg("Confirma a criação das parcelas?", mtInformation, {mbYes, mbNo}) != mrYes) {
    if (Edit1->CanFocus()) Edit1->SetFocus();
    return;
  }
  TQuery *t = Detalhe->MainTable;
  // The instalments are copied by an INSERT ... SELECT from the stored row, so edits still pending
  // in the dataset have to be saved first or the copies would carry the old values.
  if (Detalhe->AtivaOuDesativa && t->FieldByName("DATA_BAIXA")->IsNull() &&
      (t->State() == dsEdit || t->State() == dsInsert))
    Detalhe->Grava();
  const QString texto = Edit1->Text().trimmed();
  if (texto.isEmpty()) RecusaTituloPagar("Digite a quantidade de parcelas !", mtError, Edit1);
  bool inteiro = false;
  // Only whole numbers pass here, since the count drives the loop below: "3" gives three new
  // titles, "2,5" is refused.
  const int quantidade = texto.toInt(&inteiro);
  if (!inteiro) throw EConvertError("'" + texto + "' não é um número inteiro válido");
  if (quantidade < 1) RecusaTituloPagar("A quantidade de parcelas deve ser maior que zero !", mtError, Edit1);
  const int modo = ZoruzoRadioGroup1->ItemIndex();
  bool ok = false;
  // The conversion result counts only in mode 2, where this field is visible. The same flag is
  // then reused for the fixed day, so each check has to stay right after its own conversion.
  const int dias = Edit2->Text().trimmed().toInt(&ok);
  if (modo == 2 && !ok) RecusaTituloPagar("Informe o número de dias entre as parcelas !", mtError, Edit2);
  const int dia = edtDiaFixo->Text().trimmed().toInt(&ok);
  if (modo == 1 && (!ok || dia < 1 || dia > 31))
    RecusaTituloPagar("Informe o dia fixo do vencimento (1 a 31) !", mtError, edtDiaFixo);
  const bool previsao = cxRadioGroup1->ItemIndex() == 1;
  // The apportionment is checked before any transaction is opened. If the check throws, the result
  // key is cleared and the error goes on to the caller.
  try {
    Detalhe->Verifica_Rateio();
  } catch (...) {
    v_new_sequencial = 0;
    throw;
  }
  if (previsao && EditEmpresaLocal->Text().trimmed().isEmpty())
    RecusaTituloPagar("É necessário informar a Empresa Local!  ", mtError, EditEmpresaLocal);
  if (previsao && cxDateEdit2->Date().isNull())
    RecusaTituloPagar("É necessário informar data de Emissão!  ", mtError, cxDateEdit2);

  const double chave = t->FieldByName("SEQUENCIAL_TITULO_PAGAR")->AsFloat();
  const double valor = t->FieldByName("VALOR")->AsFloat();
  const QString origem = previsao ? QStringLiteral("P") : t->FieldByName("ORIGEM")->AsString();
  // Only copies that keep a non-forecast origin and belong to an incoming note have their last
  // value adjusted to the note's total.
  const bool daNota = origem != "P" && !t->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->IsNull();
  const QDate base = cxDateEdit1->Date().isNull() ? t->FieldByName("DATA_VENCIMENTO_ORIGINAL")->AsDateTime().date()
                                                  : cxDateEdit1->Date();
  struct TParcela {
    QString numero;
    QDate vencimento;
  };
  // The whole series is worked out before the database is touched, so the duplicate check and the
  // inserts use the same numbers.
  std::vector<TParcela> parcelas;
  QDate corrente = base;
  for (int i = 1; i <= quantidade; ++i) {
    // The step accumulates and applies to the first instalment too: base 10 March with 30 days
    // gives 9 April, then 9 May. In mode 0 the date never moves and the whole series shares it; in
    // mode 1 the first due date falls in the month after the base.
    if (modo == 2) corrente = corrente.addDays(dias);
    parcelas.push_back({NumeroParcela(t->FieldByName("NUMERO_TITULO")->AsString(), i),
                        modo == 1 ? VencimentoDiaFixo(base, i, dia) : corrente});
  }

  TDatabase *db = DataModule_Library->Database1;
  // a goods return's title lives in the wizard's transaction, which is not ours to end
  const bool propria = !db->InTransaction();
  if (propria) db->StartTransaction();
  else db->Savepoint(SavepointParcelas);
  QString repetido;
  double ultima = 0;
  try {
    NovaConsulta("SELECT SEQUENCIAL_TITULO_PAGAR FROM KOVRA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :CHAVE FOR UPDATE",
                 {{"CHAVE", chave}})
        ->Open();
    // A number is taken when another title has it with the same company, kind and supplier. Those
    // three are read from the original title's row through the join, so just the key and the new
    // number are bound.
    auto existe = NovaConsulta(
        "SELECT COUNT(*) FROM KOVRA_FIN.TITULO_PAGAR T, KOVRA_FIN.TITULO_PAGAR O\n"
        " WHERE O.SEQUENCIAL_TITULO_PAGAR = :CHAVE AND T.NUMERO_TITULO = :NUMERO AND T.CODIGO_EMPRESA = O.CODIGO_EMPRESA\n"
        "   AND T.SEQUENCIAL_ESPECIE_TITULO = O.SEQUENCIAL_ESPECIE_TITULO AND T.CODIGO_FORNECEDOR = O.CODIGO_FORNECEDOR");
    for (const TParcela &p : parcelas) {
      existe->Close();
      existe->ParamByName("CHAVE")->SetAsFloat(chave);
      existe->ParamByName("NUMERO")->SetAsString(p.numero);
      existe->Open();
      if (existe->Fields(0)->AsInteger() > 0) {
        repetido = p.numero;
        break;
      }
    }
    if (repetido.isEmpty()) {
      // %1 fills both the column list and the select list, which keeps the two in the same order.
      // %2 and %3 are placeholders for a forecast and plain columns otherwise, which is why
      // EMISSAO and LOCAL are bound further down under the same condition. Both due dates start
      // out equal.
      auto insere = NovaConsulta(
          QString("INSERT INTO KOVRA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, NUMERO_TITULO, DATA_VENCIMENTO_ORIGINAL,\n"
                  "  DATA_VENCIMENTO, VALOR, ORIGEM, DATA_EMISSAO, CODIGO_EMPRESA_LOCAL, CODIGO_USUARIO, USUARIO_CRIACAO, %1)\n"
                  "SELECT :NOVO, :NUMERO, TO_DATE(:VENCIMENTO, 'DD/MM/YYYY'), TO_DATE(:VENCIMENTO, 'DD/MM/YYYY'), :VALOR,\n"
                  "  :ORIGEM, %2, %3, UID, USER, %1 FROM KOVRA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :CHAVE")
              .arg(ColunasCopiadas,
                   previsao ? "TO_DATE(:EMISSAO, 'DD/MM/YYYY')" : "DATA_EMISSAO",
                   previsao ? ":LOCAL" : "CODIGO_EMPRESA_LOCAL"));
      auto restante = NovaConsulta(
          "SELECT NVL(N.VALOR_TOTAL, 0) - (SELECT NVL(SUM(NVL(T.VALOR, 0)), 0) FROM KOVRA_FIN.TITULO_PAGAR T\n"
          "  WHERE T.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA) FROM KOVRA_MAT.NOTA_ENTRADA N\n"
          " WHERE N.SEQUENCIAL_NOTA_ENTRADA = :NOTA");
      for (size_t i = 0; i < parcelas.size(); ++i) {
        double valorParcela = valor;
        // The remainder is read only after the earlier instalments are inserted, as they carry the
        // note's key and count in its sum. With a note of 1000, a title of 300 and three
        // instalments, the first two take 300 each; the titles then add up to 900 and the last
        // takes 100. When nothing is left, the last keeps the title's value.
        if (i + 1 == parcelas.size() && daNota) {
          restante->Close();
          restante->ParamByName("NOTA")->SetAsFloat(t->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->AsFloat());
          restante->Open();
          const double r = restante->IsEmpty() ? 0 : restante->Fields(0)->AsFloat();
          if (r > 0) {
            valorParcela = r;
            Label7->SetCaption(FormatFloat("##,###,##0.00", r));
          }
        }
        const double nova = RetornaProximoSequencial("KOVRA_FIN.SQ_TITULO_PAGAR");
        v_numero_titulo = parcelas[i].numero;
        insere->Close();
        insere->ParamByName("NOVO")->SetAsFloat(nova);
        insere->ParamByName("NUMERO")->SetAsString(v_numero_titulo);
        // The date travels as text in the same day/month/year pattern the statement's TO_DATE
        // expects; the two must change together.
        insere->ParamByName("VENCIMENTO")->SetAsString(parcelas[i].vencimento.toString("dd/MM/yyyy"));
        insere->ParamByName("VALOR")->SetAsFloat(valorParcela);
        insere->ParamByName("ORIGEM")->SetAsString(origem);
        insere->ParamByName("CHAVE")->SetAsFloat(chave);
        if (previsao) {
          insere->ParamByName("EMISSAO")->SetAsString(cxDateEdit2->Date().toString("dd/MM/yyyy"));
          insere->ParamByName("LOCAL")->SetAsFloat(EditEmpresaLocal->Text().trimmed().toDouble());
        }
        insere->ExecSQL();
        // The apportionment follows its title's insert, and gets the instalment's own value
        // because the last one may differ from the original.
        Detalhe->CopiaRateioParcela(chave, nova, valorParcela);
        ultima = nova;
      }
    }
    if (propria) {
      if (repetido.isEmpty()) db->Commit();
      else db->Rollback();
    } else {
      // In a caller's transaction only this dialog's work is undone; the savepoint is released
      // either way and the transaction stays open for the caller to end.
      if (!repetido.isEmpty()) db->RollbackToSavepoint(SavepointParcelas);
      db->ReleaseSavepoint(SavepointParcelas);
    }
  } catch (...) {
    // The commit is inside the try as well, so the transaction may already be over when control
    // arrives here.
    if (propria && db->InTransaction()) db->Rollback();
    if (!propria) {
      db->RollbackToSavepoint(SavepointParcelas);
      db->ReleaseSavepoint(SavepointParcelas);
    }
    v_new_sequencial = 0;
    throw;
  }
  // The refusal is shown after the transaction has been dealt with, so a transaction opened here
  // does not hold the title's lock while the message waits for an answer.
  if (!repetido.isEmpty()) {
    v_new_sequencial = 0;
    RecusaTituloPagar("Operação não permitida! Já existe um título a pagar com este mesmo número, fornecedor, espécie e "
                      "empresa!\rNúmero: " + repetido,
                      mtWarning, Edit1);
  }
  v_new_sequencial = ultima;
  MessageDlg("Parcelas geradas com sucesso !", mtInformation, {mbOK});
  if (Edit1->CanFocus()) Edit1->SetFocus();
}
