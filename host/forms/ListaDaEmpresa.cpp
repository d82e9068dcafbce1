/*
 * Gives list screens their common frame: a company filter, a grid and one action button. The
 * constructor builds controls and queries, FormShow opens the companies and picks the current one,
 * and Localiza reloads the rows for the company in the combo. A derived screen supplies Executa
 * and can ask Selecionados for the keys to act on.
 */
#include "ListaDaEmpresa.h"

#include "FiltroTela.h"
#include "U_KOVRA.h"

#include <DBCtrls.h>
#include <DBGrids.h>
#include <DBTables.h>
#include <ExtCtrls.h>

TF_ListaDaEmpresa::TF_ListaDaEmpresa(TComponent *AOwner, const QString &Nome, const QString &Titulo, const QString &Sql,
                                     std::initializer_list<TColunaLista> Colunas, const QString &NomeAcao,
                                     const QString &Acao, const QString &DicaAcao)
    : TF_Single_Form(AOwner) {
  SetName(Nome);
  SetCaption(Titulo);
  SetBorderStyle(bsSizeable);
  SetBorderIcons(biSystemMenu | biMaximize);
  SetBounds(0, 0, 900, 480);

  Q_Empresa = ConsultaNomeada(this, "Q_Empresa", SqlEmpresasPermitidas);
  DS_Empresa = CriaFonteLeitura(this, "DS_Empresa", Q_Empresa);
  Q_Lista = ConsultaNomeada(this, "Q_Lista", Sql);
  // The statement passed in must contain a parameter named EMPRESA, which Localiza fills before
  // each opening.
  Q_Lista->ParamByName("EMPRESA")->SetDataType(ftFloat);
  DS_Lista = CriaFonteLeitura(this, "DS_Lista", Q_Lista);

  B_Localiza = CriaBotao(this, ToolBar1, "B_Localiza", "&Localiza", "Lista as linhas da empresa", FamiliaAntiga);
  b_Acao = CriaBotao(this, ToolBar1, NomeAcao, Acao, DicaAcao, FamiliaAntiga);
  Panel_Filtro = CriaPainelFiltro(this);
  combo_empresas = CriaListaFiltro(this, Panel_Filtro, "combo_empresas", "lblEmpresa", "Empresa", 8, 300, DS_Empresa,
                                   "CODIGO_EMPRESA", "RAZAO_SOCIAL");

  DBGrid1 = CreateControl<TDBGrid>(this, this, "DBGrid1");
  DBGrid1->SetAlign(alClient);
  DBGrid1->SetDataSource(DS_Lista);
  DBGrid1->SetReadOnly(true);
  DBGrid1->SetOptions(DBGrid1->Options() | dgRowSelect | dgMultiSelect);
  DBGrid1->BeginUpdate();
  for (const TColunaLista &c : Colunas) DBGrid1->AddColumn(c.campo, c.titulo, c.largura);
  DBGrid1->EndUpdate();

  B_Localiza->OnClick = [this](TComponent *) { Localiza(); };
  b_Acao->OnClick = [this](TComponent *) {
    // The state is tested again in the handler, so Executa does not run while Localiza has left
    // the button disabled for an empty list.
    if (b_Acao->Enabled()) Executa();
  };
  combo_empresas->OnCloseUp = [this](TComponent *) { Localiza(); };
}

void TF_ListaDaEmpresa::FormShow(TComponent *Sender) {
  TF_Single_Form::FormShow(Sender);
  // The order matters: the companies are opened before one is chosen, and Localiza then takes its
  // parameter from that choice.
  Q_Empresa->Open();
  combo_empresas->SetKeyValue(RetornaEmpresa());
  Localiza();
}

void TF_ListaDaEmpresa::Localiza() {
  // The query is closed first so that reopening it runs the statement with the new company.
  Q_Lista->Close();
  Q_Lista->ParamByName("EMPRESA")->SetValue(combo_empresas->KeyValue());
  Q_Lista->Open();
  b_Acao->SetEnabled(!Q_Lista->IsEmpty());
}

QList<QVariant> TF_ListaDaEmpresa::Selecionados(const QString &Campo) {
  if (Q_Lista->IsEmpty()) return {};
  // nothing ticked: the row the clerk stands on, where he is left standing
  const int atual = Q_Lista->RecNo();
  // This is read before the loop moves the cursor; afterwards the row the clerk stood on would no
  // longer be current.
  const QVariant chaveAtual = Q_Lista->FieldByName(Campo)->Value();
  QList<QVariant> chaves;
  // CurrentRowSelected answers for the row the dataset stands on, so every row is visited. The
  // keys come out in list order, not in the order of selection, and repeated values are kept.
  for (Q_Lista->First(); !Q_Lista->Eof(); Q_Lista->Next())
    if (DBGrid1->SelectedRows()->CurrentRowSelected()) chaves << Q_Lista->FieldByName(Campo)->Value();
  Q_Lista->SetRecNo(atual);
  if (chaves.isEmpty()) chaves << chaveAtual;
  return chaves;
}
