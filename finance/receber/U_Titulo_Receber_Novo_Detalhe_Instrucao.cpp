#include "U_Titulo_Receber_Novo_Detalhe_Instrucao.h"

#include <Dialogs.h>

#include "C_PesquisaGlobal.h"
#include "U_KOVRA.h"
#include "U_Titulo_Receber_Novo.h"
#include "U_Titulo_Receber_Novo_Detalhe.h"

TF_Titulo_Receber_Novo_Detalhe_Instrucao::TF_Titulo_Receber_Novo_Detalhe_Instrucao(TComponent *AOwner)
    : TF_DetailGrid2(AOwner), Detalhe(static_cast<TF_Titulo_Receber_Novo_Detalhe *>(AOwner)) {
  SetName("F_Titulo_Receber_Novo_Detalhe_Instrucao");
  SetCaption("Detalhes Instrução");
  SetBounds(0, 0, 560, 330);
  TDataSource *ds = Detalhe->DSQ_Instrucao_Titulo;
  CriaRotulo(this, this, "Label1", "Data", 8, 48, 100);
  DBDateEdit1 = CreateControl<TDBDateEdit>(this, this, "DBDateEdit1");
  DBDateEdit1->SetDataSource(ds);
  DBDateEdit1->SetDataField("DATA");
  DBDateEdit1->SetBounds(8, 64, 100, 22);
  CriaRotulo(this, this, "Label2", "Instrução", 8, 92, 100);
  DBEdit1 = CreateControl<TDBEdit>(this, this, "DBEdit1");
  DBEdit1->SetDataSource(ds);
  DBEdit1->SetDataField("CODIGO_INSTRUCAO_COBRANCA");
  DBEdit1->SetBounds(8, 108, 70, 22);
  b_instrucao = CreateControl<TSpeedButton>(this, this, "b_instrucao");
  b_instrucao->SetCaption("...");
  b_instrucao->SetBounds(80, 108, 22, 22);
  DBText1 = CreateControl<TDBText>(this, this, "DBText1");
  DBText1->SetDataSource(ds);
  DBText1->SetDataField("DESCRICAO");
  DBText1->SetBounds(108, 111, 300, 18);
  CriaRotulo(this, this, "Label3", "Complemento", 8, 136, 100);
  DBEdit2 = CreateControl<TDBEdit>(this, this, "DBEdit2");
  DBEdit2->SetDataSource(ds);
  DBEdit2->SetDataField("COMPLEMENTO");
  DBEdit2->SetBounds(8, 152, 200, 22);
  CriaRotulo(this, this, "Label4", "Observação", 8, 180, 100);
  DBMemo1 = CreateControl<TDBMemo>(this, this, "DBMemo1");
  DBMemo1->SetDataSource(ds);
  DBMemo1->SetDataField("OBSERVACAO");
  DBMemo1->SetMaxLength(1024);
  DBMemo1->SetBounds(8, 196, 540, 100);
  DBEdit1->OnExit = [this](TComponent *s) { DBEdit1Exit(s); };
  DBEdit1->OnKeyDown = [this](TComponent *, int &Key, TShiftState) {
    if (Key == VK_F3 && b_instrucao->Enabled()) b_instrucao->Click();
  };
  b_instrucao->OnClick = [this](TComponent *s) { b_instrucaoClick(s); };
}

// A new instruction goes after the others.
void TF_Titulo_Receber_Novo_Detalhe_Instrucao::Novo() { MainTable->Append(); }

void TF_Titulo_Receber_Novo_Detalhe_Instrucao::FormShow(TComponent *Sender) {
  FirstTabField = DBDateEdit1;
  TF_DetailGrid2::FormShow(Sender);
  const bool nova = MainTable->State() == dsInsert;
  for (TControl *c : std::initializer_list<TControl *>{DBDateEdit1, DBEdit1, DBEdit2, DBText1, b_instrucao}) c->SetEnabled(nova);
  TQuery *titulo = Detalhe->Lista->Q_Titulo_Receber;
  if (titulo->State() == dsInsert) {
    MainTable->FieldByName("DATA")->SetAsDateTime(QDateTime(DateTimeToQDateTime(RetornaDataHoraServidor()).date(), QTime(0, 0)));
    DBDateEdit1->SetEnabled(false);
  } else if (titulo->State() == dsEdit) {
    DBDateEdit1->SetEnabled(false);
  }
  if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
}

void TF_Titulo_Receber_Novo_Detalhe_Instrucao::B_NovoClick(TComponent *Sender) {
  if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
  TF_DetailGrid2::B_NovoClick(Sender);
}

void TF_Titulo_Receber_Novo_Detalhe_Instrucao::DBEdit1Exit(TComponent *) {
  TQuery *q = MainTable;
  if (q->State() != dsInsert) return;
  DBEdit2->SetEditMask({});
  if (q->FieldByName("CODIGO_INSTRUCAO_COBRANCA")->IsNull()) {
    q->FieldByName("COMPLEMENTO")->Clear();
    return;
  }
  auto c = NovaConsulta(
      "SELECT TIPO_COMPLEMENTO, DESCRICAO, COMPLEMENTO TEM_COMPLEMENTO,\n"
      "  KOVRA_FIN.PKG_INSTRUCAO_COBRANCA.PERMISSAO_USUARIO(ID_INSTRUCAO_COBRANCA) PERMISSAO\n"
      "FROM KOVRA_FIN.INSTRUCAO_COBRANCA WHERE ID_INSTRUCAO_COBRANCA = :CODIGO AND VISIVEL_TITULO_RECEBER = 1");
  c->ParamByName("CODIGO")->SetAsFloat(q->FieldByName("CODIGO_INSTRUCAO_COBRANCA")->AsFloat());
  c->Open();
  if (c->IsEmpty()) {
    MessageDlg("A instrução de cobrança informada não é válida.", mtError, {mbOK});
    if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
    return;
  }
  if (c->FieldByName("PERMISSAO")->AsInteger() == 0) {
    MessageDlg("Operação não permitida! Usuário: \"" + RetornaUsuario().trimmed() +
                   "\", não tem permissão na instrução de cobrança: \"" + c->FieldByName("DESCRICAO")->AsString() +
                   "\".  Por favor, verifique",
               mtInformation, {mbOK});
    Abort();
  }
  if (c->FieldByName("TEM_COMPLEMENTO")->AsInteger() == 1) {
    DBEdit2->SetEnabled(true);
    DBEdit2->SetColor(clWindow);
    DBEdit2->SetReadOnly(false);
    const QString tipo = c->FieldByName("TIPO_COMPLEMENTO")->AsString();
    if (tipo == "D") DBEdit2->SetEditMask("99/99/0000");
    else if (tipo == "V") {
      q->FieldByName("COMPLEMENTO")->SetAsString(".");
      DBEdit2->SetReadOnly(true);
    }
  } else {
    q->FieldByName("COMPLEMENTO")->SetAsString(".");
    DBEdit2->SetEnabled(false);
    DBEdit2->SetColor(clBtnFace);
  }
  q->FieldByName("DESCRICAO")->SetValue(c->FieldByName("DESCRICAO")->Value());
}

void TF_Titulo_Receber_Novo_Detalhe_Instrucao::b_instrucaoClick(TComponent *) {
  F_PesquisaGlobal->Query->SQL()->SetText(
      "SELECT DESCRICAO \"Descrição\", ID_INSTRUCAO_COBRANCA \"Código\" FROM KOVRA_FIN.INSTRUCAO_COBRANCA\n"
      "WHERE VISIVEL_TITULO_RECEBER = 1 AND KOVRA_FIN.PKG_INSTRUCAO_COBRANCA.PERMISSAO_USUARIO(ID_INSTRUCAO_COBRANCA) = 1\n"
      "  AND UPPER(DESCRICAO) LIKE :WordSearch");
  F_PesquisaGlobal->ResultField = 2;
  F_PesquisaGlobal->WordSearch = true;
  QVariant escolhido;
  F_PesquisaGlobal->Open(escolhido);
  if (escolhido.isNull()) return;
  MainTable->FieldByName("CODIGO_INSTRUCAO_COBRANCA")->SetValue(escolhido);
  DBEdit1Exit(DBEdit1);
}
