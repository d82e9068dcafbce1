/*
 * Small dialogs that set where each item of a cheque is printed, as a line and a column kept in
 * the bank row. One base form builds the two spin edits from a TPosicaoCheque entry, and each
 * derived form picks its entry. The year and due date forms add one more control for a further
 * field of the same row. All of them edit through the data source of F_Banco, which must exist
 * before any is created.
 */
#include "U_Detalhe_Banco_Cheque.h"

#include "U_Banco.h"
#include "U_KOVRA.h"

namespace {

// Each entry holds the form name, the caption, the line field and the column field, in that order.
// Swapping the last two would make the Linha edit write the column.
const TPosicaoCheque Valores{"F_Detalhe_Banco_Cheque_Valores", "Detalhes do Valor...", "LINHA_VALOR", "COLUNA_VALOR"};
const TPosicaoCheque Extenso{"F_Detalhe_Banco_Cheque_Extenso", "Detalhes do Extenso 1...", "LINHA_EXTENSO1",
                             "COLUNA_EXTENSO1"};
const TPosicaoCheque Extenso2{"F_Detalhe_Banco_Cheque_Extenso2", "Detalhes do Extenso 2...", "LINHA_EXTENSO2",
                              "COLUNA_EXTENSO2"};
const TPosicaoCheque Nominal{"F_Detalhe_Banco_Cheque_Nominal", "Detalhes do Nominal...", "LINHA_NOMINAL",
                             "COLUNA_NOMINAL"};
const TPosicaoCheque Data{"F_Detalhe_Banco_Cheque_Data", "Detalhes da Cidade e Data...", "LINHA_DATA", "COLUNA_DATA"};
const TPosicaoCheque Ano{"F_Detalhe_Banco_Cheque_Ano", "Detalhes do Ano...", "LINHA_ANO", "COLUNA_ANO"};
const TPosicaoCheque Vencimento{"F_Detalhe_Banco_Cheque_Vencimento", "Detalhes Vencimento", "LINHA_VENCIMENTO",
                                "COLUNA_VENCIMENTO"};

}  // namespace

// The data source comes from F_Banco, not from AOwner, and is set before the body runs, so the
// derived constructors can bind their extra controls to it.
TF_Detalhe_Banco_Cheque::TF_Detalhe_Banco_Cheque(TComponent *AOwner, const TPosicaoCheque &posicao)
    : TF_Single_Form(AOwner), DS_Banco(F_Banco->DS_Banco) {
  SetName(posicao.Nome);
  SetCaption(posicao.Titulo);
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetBounds(0, 0, 300, 150);
  auto spin = [this](const QString &nome, const QString &rotulo, const char *campo, int x) {
    CriaRotulo(this, this, "Label_" + nome, rotulo, x, 52, 100);
    auto *s = CreateControl<TcxDBSpinEdit>(this, this, nome);
    s->SetDataSource(DS_Banco);
    s->SetDataField(campo);
    s->SetBounds(x, 70, 100, 22);
    return s;
  };
  SpinEdit1 = spin("SpinEdit1", "Linha", posicao.CampoLinha, 16);
  SpinEdit2 = spin("SpinEdit2", "Coluna", posicao.CampoColuna, 140);
}

void TF_Detalhe_Banco_Cheque::FormShow(TComponent *Sender) {
  TF_Single_Form::FormShow(Sender);
  // Focusing a control that is hidden or disabled raises an error, hence the test.
  if (SpinEdit1->CanFocus()) SpinEdit1->SetFocus();
}

// A value still being typed reaches the bank row before the dialog closes.
void TF_Detalhe_Banco_Cheque::B_SairClick(TComponent *Sender) {
  // Dropping the focus makes the edit run its exit, when a data-aware control hands its text to
  // the field. It has to come before the inherited close.
  SetActiveControl(nullptr);
  TF_Single_Form::B_SairClick(Sender);
}

TF_Detalhe_Banco_Cheque_Valores::TF_Detalhe_Banco_Cheque_Valores(TComponent *AOwner)
    : TF_Detalhe_Banco_Cheque(AOwner, Valores) {}
TF_Detalhe_Banco_Cheque_Extenso::TF_Detalhe_Banco_Cheque_Extenso(TComponent *AOwner)
    : TF_Detalhe_Banco_Cheque(AOwner, Extenso) {}
TF_Detalhe_Banco_Cheque_Extenso2::TF_Detalhe_Banco_Cheque_Extenso2(TComponent *AOwner)
    : TF_Detalhe_Banco_Cheque(AOwner, Extenso2) {}
TF_Detalhe_Banco_Cheque_Nominal::TF_Detalhe_Banco_Cheque_Nominal(TComponent *AOwner)
    : TF_Detalhe_Banco_Cheque(AOwner, Nominal) {}
TF_Detalhe_Banco_Cheque_Data::TF_Detalhe_Banco_Cheque_Data(TComponent *AOwner)
    : TF_Detalhe_Banco_Cheque(AOwner, Data) {}

TF_Detalhe_Banco_Cheque_Ano::TF_Detalhe_Banco_Cheque_Ano(TComponent *AOwner) : TF_Detalhe_Banco_Cheque(AOwner, Ano) {
  // The extra control ends at 118 + 22 = 140, too low for the base height of 150 once the window
  // frame is counted.
  SetHeight(200);
  // A fixed two-row list that needs no table. The first SELECT names the columns for both rows,
  // and the lookup below relies on those names.
  Q_QuantidadeCasas = ConsultaNomeada(this, "Q_QuantidadeCasas",
                                      "SELECT 4 CODIGO, '4 - AAAA' DESCRICAO FROM DUAL\n"
                                      "UNION ALL SELECT 2, '2 - AA' FROM DUAL");
  DS_QuantidadeCasas = new TDataSource(this);
  DS_QuantidadeCasas->SetDataSet(Q_QuantidadeCasas);
  CriaRotulo(this, this, "Label_QtdCaracteres", "Qtd. Caracteres", 16, 100, 120);
  DBLookupComboBox1 = CreateControl<TDBLookupComboBox>(this, this, "DBLookupComboBox1");
  // The bank row receives the choice and the list source only offers it: picking "2 - AA" stores 2
  // in ANO_QUANTIDADE_CASAS.
  DBLookupComboBox1->SetDataSource(DS_Banco);
  DBLookupComboBox1->SetDataField("ANO_QUANTIDADE_CASAS");
  DBLookupComboBox1->SetListSource(DS_QuantidadeCasas);
  DBLookupComboBox1->SetKeyField("CODIGO");
  DBLookupComboBox1->SetListField("DESCRICAO");
  DBLookupComboBox1->SetBounds(16, 118, 140, 22);
}

void TF_Detalhe_Banco_Cheque_Ano::FormShow(TComponent *Sender) {
  // The list is opened before the inherited show, so the lookup can already display the
  // description of the stored code.
  Q_QuantidadeCasas->Close();
  Q_QuantidadeCasas->Open();
  TF_Detalhe_Banco_Cheque::FormShow(Sender);
}

TF_Detalhe_Banco_Cheque_Vencimento::TF_Detalhe_Banco_Cheque_Vencimento(TComponent *AOwner)
    : TF_Detalhe_Banco_Cheque(AOwner, Vencimento) {
  SetHeight(200);
  CriaRotulo(this, this, "Label_Descricao", "Descrição", 16, 100, 120);
  DBEdit1 = CreateControl<TDBEdit>(this, this, "DBEdit1");
  DBEdit1->SetDataSource(DS_Banco);
  DBEdit1->SetDataField("DESCRICAO_VENCIMENTO");
  DBEdit1->SetBounds(16, 118, 224, 22);
}

// Calls the grandparent's show directly, which skips the step that puts the focus on the Linha
// edit.
void TF_Detalhe_Banco_Cheque_Vencimento::FormShow(TComponent *Sender) { TF_Single_Form::FormShow(Sender); }
