/*
 * Lists the banks in a read-only grid and hands inserting, changing and deleting to an editor form
 * that works on the same query. Posted changes are held as cached updates, and Upd_Banco turns
 * them into SQL generated from a single column list. Two query events complete a row: one fills
 * the defaults of a new bank, the other corrects the first remittance number before posting. The
 * constructor publishes the form in F_Banco, through which the editor reads the current bank code.
 */
#include "U_Banco.h"

#include "Biblioteca.h"
#include "ModuleExport.h"
#include "U_Banco_Detalhe.h"
#include "U_KOVRA.h"

// Points to the form built last, and is null again once that form is destroyed.
TF_Banco *F_Banco = nullptr;

namespace {

// What the register writes of a bank; the columns it only shows are kept by other screens.
const QStringList ColunasGravadas = {
    "CODIGO_BANCO", "NOME", "HOME_PAGE", "BANCO_CORRESPONDENTE",
    "REMESSA_PAGAMENTO_ELETRONICO", "RETORNO_PAGAMENTO_ELETRONICO", "LEIAUTE_PAGFOR", "CODIGO_ISPB",
    "VERSAO_LEIAUTE_ARQUIVO_PAGFOR", "DENSIDADE_GRAVACAO_PAGFOR", "NUMERO_INICIAL_REMESSA_PAGFOR",
    "TIPO_NUMERACAO_BOLETO", "NUMERO_DOCUMENTO_BOLETO",
    "QUANTIDADE_LINHAS", "LARGURA", "IMPRESSAO_OITAVOS", "DIGITO_IMPRESSORA_CHEQUE", "QUANTIDADE_CHEQUES",
    "LINHA_VALOR", "COLUNA_VALOR", "LINHA_EXTENSO1", "COLUNA_EXTENSO1", "LINHA_EXTENSO2", "COLUNA_EXTENSO2",
    "LINHA_NOMINAL", "COLUNA_NOMINAL", "LINHA_DATA", "COLUNA_DATA", "LINHA_ANO", "COLUNA_ANO",
    "LINHA_VENCIMENTO", "COLUNA_VENCIMENTO", "DESCRICAO_VENCIMENTO", "ANO_QUANTIDADE_CASAS",
    "COLUNA_VALOR_CHEQUE2", "COLUNA_EXTENSO1_CHEQUE2", "COLUNA_EXTENSO2_CHEQUE2", "COLUNA_NOMINAL_CHEQUE2",
    "COLUNA_DATA_CHEQUE2", "COLUNA_ANO_CHEQUE2", "COLUNA_VALOR_CHEQUE3", "COLUNA_EXTENSO1_CHEQUE3",
    "COLUNA_EXTENSO2_CHEQUE3", "COLUNA_NOMINAL_CHEQUE3", "COLUNA_DATA_CHEQUE3", "COLUNA_ANO_CHEQUE3",
    "TAXA", "ENDERECO", "CIDADE", "CEP", "SEQUENCIAL_CONTA_GARANTIDA", "INCIDE_FLUXO", "SEQUENCIAL_CONTA_COBRANCA",
};

// Every cheque line, column and count a new bank starts from.
const QStringList PosicoesCheque = {
    "QUANTIDADE_LINHAS", "LARGURA", "IMPRESSAO_OITAVOS", "QUANTIDADE_CHEQUES",
    "LINHA_VALOR", "COLUNA_VALOR", "LINHA_EXTENSO1", "COLUNA_EXTENSO1", "LINHA_EXTENSO2", "COLUNA_EXTENSO2",
    "LINHA_NOMINAL", "COLUNA_NOMINAL", "LINHA_DATA", "COLUNA_DATA", "LINHA_ANO", "COLUNA_ANO",
    "COLUNA_VALOR_CHEQUE2", "COLUNA_EXTENSO1_CHEQUE2", "COLUNA_EXTENSO2_CHEQUE2", "COLUNA_NOMINAL_CHEQUE2",
    "COLUNA_DATA_CHEQUE2", "COLUNA_ANO_CHEQUE2", "COLUNA_VALOR_CHEQUE3", "COLUNA_EXTENSO1_CHEQUE3",
    "COLUNA_EXTENSO2_CHEQUE3", "COLUNA_NOMINAL_CHEQUE3", "COLUNA_DATA_CHEQUE3", "COLUNA_ANO_CHEQUE3",
};

}  // namespace

TF_Banco::TF_Banco(TComponent *AOwner) : TF_EntryGrid2(AOwner) {
  SetName("F_Banco");
  SetCaption("Banco");
  SetBounds(0, 0, 640, 460);
  F_Banco = this;
  B_Print->SetEnabled(true);  // the grid's listing
  // The LEFT JOIN keeps banks that have no current account. The account number and name it adds
  // are for reading: they are missing from ColunasGravadas, so no generated statement writes them.
  Q_Banco = ConsultaNomeada(this, "Q_Banco",
                            "SELECT B.*, CC.NUMERO_CONTA, CC.NOME NOME_CONTA_CORRENTE\n"
                            "  FROM KOVRA_FIN.BANCO B\n"
                            "  LEFT JOIN KOVRA_FIN.CONTA_CORRENTE CC ON CC.SEQUENCIAL_CONTA_CORRENTE = B.SEQUENCIAL_CONTA_CORRENTE\n"
                            "/* Clausula WHERE */\n"
                            "/* Clausula ORDER BY */\n"
                            "ORDER BY B.CODIGO_BANCO");
  Upd_Banco = new TUpdateSQL(this);
  Upd_Banco->SetName("Upd_Banco");
  // Both lists follow the order of ColunasGravadas, which keeps INSERT columns and values paired.
  // For NOME the loop yields "NOME = :NOME" for the UPDATE and ":NOME" for the VALUES list, so a
  // column added to ColunasGravadas reaches both statements.
  QStringList atribuicoes, parametros;
  for (const QString &c : ColunasGravadas) {
    atribuicoes << c + " = :" + c;
    parametros << ":" + c;
  }
  Upd_Banco->InsertSQL()->SetText("INSERT INTO KOVRA_FIN.BANCO (" + ColunasGravadas.join(", ") + ")\nVALUES (" +
                                  parametros.join(", ") + ")");
  // The OLD_ parameter carries the code as it was before the edit. CODIGO_BANCO is itself among
  // the assigned columns, so a changed code still finds its row.
  Upd_Banco->ModifySQL()->SetText("UPDATE KOVRA_FIN.BANCO SET " + atribuicoes.join(", ") +
                                  "\n WHERE CODIGO_BANCO = :OLD_CODIGO_BANCO");
  Upd_Banco->DeleteSQL()->SetText("DELETE FROM KOVRA_FIN.BANCO WHERE CODIGO_BANCO = :OLD_CODIGO_BANCO");
  // Post only records the change in memory; the three statements above run when the updates are
  // applied.
  Q_Banco->SetCachedUpdates(true);
  Q_Banco->SetUpdateObject(Upd_Banco);
  DS_Banco = new TDataSource(this);
  DS_Banco->SetName("DS_Banco");
  DS_Banco->SetDataSet(Q_Banco);

  DBGrid1 = CreateControl<TDBGrid>(this, this, "DBGrid1");
  DBGrid1->SetAlign(alClient);
  DBGrid1->SetDataSource(DS_Banco);
  DBGrid1->SetReadOnly(true);
  DBGrid1->SetOptions(DBGrid1->Options() | dgRowSelect);
  DBGrid1->TitleFont()->SetStyle(fsBold);
  DBGrid1->BeginUpdate();
  DBGrid1->AddColumn("CODIGO_BANCO", "Código", 60)->SetAlignment(taRightJustify);
  DBGrid1->AddColumn("NOME", "Nome", 300);
  DBGrid1->AddColumn("HOME_PAGE", "Home Page", 230);
  DBGrid1->EndUpdate();
  DBGrid1->OnTitleClick = [this](TColumn *c) { OnCliqueTitulo(c); };
  // Goes through the button, so a double click takes the same path as B_AlteraClick.
  DBGrid1->OnDblClick = [this](TComponent *) { B_Altera->Click(); };
  Q_Banco->AfterInsert = [this](TDataSet *d) { Q_BancoAfterInsert(d); };
  Q_Banco->BeforePost = [this](TDataSet *d) { Q_BancoBeforePost(d); };
}

TF_Banco::~TF_Banco() {
  // A form built later may have taken over the global; its pointer must survive this one.
  if (F_Banco == this) F_Banco = nullptr;
}

double TF_Banco::CodigoBancoAtual() const { return Q_Banco->FieldByName("CODIGO_BANCO")->AsFloat(); }

void TF_Banco::FormCreate(TComponent *Sender) {
  TF_EntryGrid2::FormCreate(Sender);
  MainTable = Q_Banco;
  // The owner has to be this form, because the editor casts its owner to TF_Banco to reach
  // DS_Banco.
  F_Banco_Detalhe = CreateForm<TF_Banco_Detalhe>(this);
}

void TF_Banco::FormShow(TComponent *Sender) {
  // Assigned ahead of the base call so that the base already finds the grid in place.
  Grid = DBGrid1;
  TF_EntryGrid2::FormShow(Sender);
  SetActiveControl(DBGrid1);
}

void TF_Banco::FormDestroy(TComponent *Sender) {
  TF_EntryGrid2::FormDestroy(Sender);
  if (F_Banco_Detalhe) F_Banco_Detalhe->Free();
  // Cleared after the Free so that the pointer cannot be used or freed again.
  F_Banco_Detalhe = nullptr;
}

void TF_Banco::B_NovoClick(TComponent *Sender) {
  TF_EntryGrid2::B_NovoClick(Sender);
  F_Banco_Detalhe->NovoRegistro(Q_Banco);
}

void TF_Banco::B_AlteraClick(TComponent *Sender) {
  TF_EntryGrid2::B_AlteraClick(Sender);
  // An empty list has no row to edit, so the editor stays closed.
  if (Q_Banco->IsEmpty()) return;
  F_Banco_Detalhe->AlteraRegistro(Q_Banco);
}

void TF_Banco::B_ExcluiClick(TComponent *Sender) {
  TF_EntryGrid2::B_ExcluiClick(Sender);
  if (Q_Banco->IsEmpty()) return;
  F_Banco_Detalhe->ExcluiRegistro(Q_Banco);
}

void TF_Banco::Q_BancoAfterInsert(TDataSet *) {
  auto campo = [this](const QString &nome) { return Q_Banco->FieldByName(nome); };
  campo("BANCO_CORRESPONDENTE")->SetAsInteger(0);
  // These letters and the layout text below must be values the editor offers: "B" is its "Por
  // Banco" choice, "T" its "Número do Título", and "CNAB 240" an item of its layout list.
  campo("TIPO_NUMERACAO_BOLETO")->SetAsString("B");
  campo("NUMERO_DOCUMENTO_BOLETO")->SetAsString("T");
  // The digits of the year and the due-date text are not in PosicoesCheque; they get their own
  // starting values below.
  for (const QString &c : PosicoesCheque) campo(c)->SetAsInteger(0);
  campo("ANO_QUANTIDADE_CASAS")->SetAsInteger(4);
  campo("DESCRICAO_VENCIMENTO")->SetAsString("BOM PARA ");
  campo("LEIAUTE_PAGFOR")->SetAsString("CNAB 240");
  campo("NUMERO_INICIAL_REMESSA_PAGFOR")->SetAsInteger(1);
}

void TF_Banco::Q_BancoBeforePost(TDataSet *) {
  TField *inicial = Q_Banco->FieldByName("NUMERO_INICIAL_REMESSA_PAGFOR");
  // Null, 0 and negative numbers all become 1, while 7 stays 7.
  if (inicial->IsNull() || inicial->AsFloat() < 1) inicial->SetAsInteger(1);
}

// The bank register as a screen of its own.
KOVRA_EXPORT void ex_banco(void *, unsigned char Modal) {
  // Owned by Application, not by a form of the caller. A Modal of 0 is passed on as false, other
  // values as true.
  auto *banco = CreateForm<TF_Banco>(Application);
  ExibeFormulario(banco, Modal != 0);
}
