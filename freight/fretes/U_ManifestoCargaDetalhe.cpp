#include "U_ManifestoCargaDetalhe.h"

#include "C_PesquisaGlobal2.h"
#include "U_KOVRA.h"
#include "U_ManifestoCarga.h"

#include <Dialogs.h>

TF_ManifestoCargaDetalhe *F_ManifestoCargaDetalhe = nullptr;

// The bill's note list as separate numbers, in a key list of the session.
static constexpr int ChaveNotas = 2;

TF_ManifestoCargaDetalhe::TF_ManifestoCargaDetalhe(TComponent *AOwner) : TF_DetailGrid2(AOwner) {
  SetName("F_ManifestoCargaDetalhe");
  SetCaption("Manifesto Carga Detalhe");
  SetClientWidth(620);
  SetClientHeight(440);
  F_ManifestoCargaDetalhe = this;
  TDataSource *fonte = F_ManifestoCarga->DS_ManifestoCarga;
  CriaRotulo(this, this, "Label1", "Número Manifesto", 10, 48, 110);
  DBEdit1 = CriaEditDados(this, this, "DBEdit1", fonte, "NUMERO_MANIFESTO", 10, 64, 100);
  CriaRotulo(this, this, "Label2", "Data Emissão", 130, 48, 100);
  DBDateEdit1 = CreateControl<TDBDateEdit>(this, this, "DBDateEdit1");
  DBDateEdit1->SetDataSource(fonte);
  DBDateEdit1->SetDataField("DATA_EMISSAO");
  DBDateEdit1->SetBounds(130, 64, 100, 21);
  CriaRotulo(this, this, "Label3", "Frete CTRC", 250, 48, 100);
  DBNumEdit2 = CreateControl<TDBNumEdit>(this, this, "DBNumEdit2");
  DBNumEdit2->SetDataSource(fonte);
  DBNumEdit2->SetDataField("NUMERO_CTRC");
  DBNumEdit2->SetDecimals(0);
  DBNumEdit2->SetBounds(250, 64, 100, 21);
  b_frete = CriaBotaoPesquisa(this, this, "b_frete", 351, 64);
  b_frete->OnClick = [this](TComponent *s) { b_freteClick(s); };
  DBNumEdit2->OnKeyDown = [this](TComponent *, int &key, TShiftState) {
    if (key == VK_F3) b_frete->Click();
  };
  DBNumEdit2->OnExit = [this](TComponent *s) { DBNumEdit2Exit(s); };
  b_anexa = CreateControl<TSpeedButton>(this, this, "b_anexa");
  b_anexa->SetCaption("Anexa Notas (F8)");
  b_anexa->SetBounds(390, 62, 130, 25);
  b_anexa->OnClick = [this](TComponent *s) { b_anexaClick(s); };
  CriaRotulo(this, this, "Label4", "Observação", 10, 92, 100);
  DBMemo1 = CreateControl<TDBMemo>(this, this, "DBMemo1");
  DBMemo1->SetDataSource(fonte);
  DBMemo1->SetDataField("OBSERVACAO");
  DBMemo1->SetBounds(10, 108, 600, 60);
  DBMemo1->OnKeyPress = [](TComponent *, QChar &Key) {
    if (Key >= 'a' && Key <= 'z') Key = Key.toUpper();
  };
  Q_ManifestoCargaItem = ConsultaNomeada(this, "Q_ManifestoCargaItem",
                                         "SELECT I.*, N.NOTA_SAIDA, C.RAZAO_SOCIAL FROM KOVRA_PEC.ITEM_MANIFESTO_CARGA I\n"
                                         "  LEFT JOIN KOVRA_MAT.NOTA_SAIDA N ON N.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA\n"
                                         "  LEFT JOIN KOVRA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = N.CODIGO_CLIENTE\n"
                                         " WHERE I.ID_MANIFESTO_CARGA = :ID_MANIFESTO_CARGA ORDER BY N.NOTA_SAIDA");
  Upd_ManifestoCargaItem = new TUpdateSQL(this);
  Upd_ManifestoCargaItem->SetName("Upd_ManifestoCargaItem");
  Upd_ManifestoCargaItem->DeleteSQL()->SetText(
      "DELETE FROM KOVRA_PEC.ITEM_MANIFESTO_CARGA WHERE ID_ITEM_MANIFESTO_CARGA = :OLD_ID_ITEM_MANIFESTO_CARGA");
  Q_ManifestoCargaItem->SetCachedUpdates(true);
  Q_ManifestoCargaItem->SetUpdateObject(Upd_ManifestoCargaItem);
  DS_ManifestoCargaItem = CriaFonteLeitura(this, "DS_ManifestoCargaItem", Q_ManifestoCargaItem);
  DBGrid1 = CriaGradeLeitura(this, this, "DBGrid1", DS_ManifestoCargaItem,
                             {{"NOTA_SAIDA", "Nota Fiscal", 100}, {"VALOR_NOTA", "Valor Total", 100}, {"RAZAO_SOCIAL", "Cliente", 340}});
  DBGrid1->SetBounds(10, 176, 600, 220);
  b_exclui = CreateControl<TSpeedButton>(this, this, "b_exclui");
  b_exclui->SetCaption("&Exclui");
  b_exclui->SetHint("Exclui Registro");
  b_exclui->SetBounds(10, 404, 90, 25);
  b_exclui->OnClick = [this](TComponent *s) { b_excluiClick(s); };
  Q_Numero = ConsultaNomeada(this, "Q_Numero",
                             "SELECT MAX(NVL(NUMERO_MANIFESTO, 0)) + 1 NUMERO FROM KOVRA_PEC.MANIFESTO_CARGA");
  // The bill of that number, the manifest's company's first.
  Q_PesquisaNotas = ConsultaNomeada(this, "Q_PesquisaNotas",
                                    "SELECT NOTAS_MANIFESTO, ID_FRETE_CTRC, CODIGO_EMPRESA FROM KOVRA_PEC.FRETE_CTRC\n"
                                    " WHERE NUMERO_CTRC = :NUMERO_CTRC\n"
                                    " ORDER BY DECODE(CODIGO_EMPRESA, :EMPRESA, 0, 1), ID_FRETE_CTRC");
  // The bill's notes of its company not yet on this manifest.
  Q_Pesquisa = ConsultaNomeada(this, "Q_Pesquisa",
                               "SELECT N.SEQUENCIAL_NOTA_SAIDA, N.NOTA_SAIDA, N.VALOR_TOTAL, C.RAZAO_SOCIAL\n"
                               "  FROM KOVRA_MAT.NOTA_SAIDA N LEFT JOIN KOVRA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = N.CODIGO_CLIENTE\n"
                               " WHERE N.NOTA_SAIDA IN (SELECT NUMERO FROM KOVRA.CLAUSULA_IN WHERE CHAVE = 2)\n"
                               "   AND N.CODIGO_EMPRESA = :EMPRESA\n"
                               "   AND NOT EXISTS (SELECT 1 FROM KOVRA_PEC.ITEM_MANIFESTO_CARGA I\n"
                               "                    WHERE I.ID_MANIFESTO_CARGA = :ID_MANIFESTO_CARGA\n"
                               "                      AND I.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA)\n"
                               " ORDER BY N.NOTA_SAIDA");
  OnKeyDown = [this](TComponent *, int &key, TShiftState) {
    if (key == VK_F8) b_anexa->Click();
  };
}

void TF_ManifestoCargaDetalhe::AbreItens() {
  Q_ManifestoCargaItem->Close();
  Q_ManifestoCargaItem->ParamByName("ID_MANIFESTO_CARGA")->SetAsFloat(MainTable->FieldByName("ID_MANIFESTO_CARGA")->AsFloat());
  Q_ManifestoCargaItem->Open();
  Q_ManifestoCargaItem->FieldByName("VALOR_NOTA")->SetDisplayFormat(",0.00");
}

void TF_ManifestoCargaDetalhe::FormShow(TComponent *Sender) {
  FirstTabField = DBEdit1;
  TF_DetailGrid2::FormShow(Sender);
  if (MainTable->State() == dsInsert) {
    Q_Numero->Close();
    Q_Numero->Open();
    NumeroProposto = Q_Numero->FieldByName("NUMERO")->IsNull() ? 1 : Q_Numero->FieldByName("NUMERO")->AsFloat();
    MainTable->FieldByName("NUMERO_MANIFESTO")->SetAsFloat(NumeroProposto);
  }
  AbreItens();
  if (MainTable->FieldByName("DATA_EMISSAO")->IsNull())
    MainTable->FieldByName("DATA_EMISSAO")->SetAsDateTime(QDateTime(CurrentDate(), QTime(0, 0)));
  GuardaEstadoAoAbrir();
}

void TF_ManifestoCargaDetalhe::DBNumEdit2Exit(TComponent *) {
  Q_PesquisaNotas->Close();
  Q_PesquisaNotas->ParamByName("NUMERO_CTRC")->SetAsFloat(MainTable->FieldByName("NUMERO_CTRC")->AsFloat());
  Q_PesquisaNotas->ParamByName("EMPRESA")->SetAsFloat(F_ManifestoCarga->DBLookupComboBox1->KeyValue().toDouble());
  Q_PesquisaNotas->Open();
  notas = Q_PesquisaNotas->FieldByName("NOTAS_MANIFESTO")->AsString();
  if (MainTable->State() == dsBrowse) MainTable->Edit();
  MainTable->FieldByName("ID_FRETE_CTRC")->SetAsFloat(Q_PesquisaNotas->FieldByName("ID_FRETE_CTRC")->AsFloat());
}

void TF_ManifestoCargaDetalhe::b_freteClick(TComponent *) {
  QVariant escolha;
  // The manifest's company's bills only: the bill-number field looks the number up there first,
  // so a number picked from another company's bills would bring that company's notes or none.
  const QString empresa = QString::number(F_ManifestoCarga->DBLookupComboBox1->KeyValue().toDouble(), 'f', 0);
  F_PesquisaGlobal2->Open(
      "SELECT F.ID_FRETE_CTRC \"Chave\", F.NUMERO_CTRC \"Número\", F.DATA_EMISSAO \"Data Emissão\",\n"
      "       R.RAZAO_SOCIAL \"Remetente\", D.RAZAO_SOCIAL \"Destinatário\", F.PESO_FRETE \"Peso Frete\",\n"
      "       F.VALOR_TOTAL \"Valor Total\", DECODE(F.QUEMPAGA, 0, 'Pago', 'A Pagar') \"Situção\"\n"
      "  FROM KOVRA_PEC.FRETE_CTRC F\n"
      "  LEFT JOIN KOVRA_VEN.ENTIDADE R ON R.ID_ENTIDADE = F.ID_ENTIDADE_REMETENTE\n"
      "  LEFT JOIN KOVRA_VEN.ENTIDADE D ON D.ID_ENTIDADE = F.ID_ENTIDADE_DESTINATARIO\n"
      " WHERE F.CODIGO_EMPRESA = " + empresa + "\n"
      " ORDER BY F.DATA_EMISSAO DESC, F.NUMERO_CTRC DESC",
      2, escolha, pgWordSearch, 3, 2);
  if (escolha.isNull()) return;
  if (MainTable->State() == dsBrowse) MainTable->Edit();
  MainTable->FieldByName("NUMERO_CTRC")->SetAsFloat(escolha.toDouble());
}

void TF_ManifestoCargaDetalhe::b_anexaClick(TComponent *) {
  Grava();
  MainTable->Edit();
  DBNumEdit2Exit(DBNumEdit2);
  if (notas.trimmed().isEmpty()) {
    MessageDlg("Nenhuma Nota Fiscal Encontrada para o Frete Informado!", mtInformation, {mbOK});
    return;
  }
  // The list is split into its numbers and bound, never put into the statement.
  LimpaClausulaIn(ChaveNotas);
  for (const QString &n : notas.split(',', Qt::SkipEmptyParts)) {
    bool ok = false;
    const double numero = n.trimmed().toDouble(&ok);
    if (ok) InsereClausulaIn(ChaveNotas, numero);
  }
  Q_Pesquisa->Close();
  Q_Pesquisa->ParamByName("EMPRESA")->SetAsFloat(Q_PesquisaNotas->FieldByName("CODIGO_EMPRESA")->AsFloat());
  Q_Pesquisa->ParamByName("ID_MANIFESTO_CARGA")->SetAsFloat(MainTable->FieldByName("ID_MANIFESTO_CARGA")->AsFloat());
  Q_Pesquisa->Open();
  if (MainTable->FieldByName("SITUACAO")->AsString() == "G")
    for (Q_Pesquisa->First(); !Q_Pesquisa->Eof(); Q_Pesquisa->Next())
      NovaConsulta("INSERT INTO KOVRA_PEC.ITEM_MANIFESTO_CARGA (ID_ITEM_MANIFESTO_CARGA, SEQUENCIAL_NOTA_SAIDA, VALOR_NOTA,\n"
                   "       ID_MANIFESTO_CARGA)\n"
                   "VALUES (:ID, :NOTA, :VALOR, :MANIFESTO)",
                   {{"ID", RetornaProximoSequencial("KOVRA_PEC.SQ_ITEM_MANIFESTO_CARGA")},
                    {"NOTA", Q_Pesquisa->FieldByName("SEQUENCIAL_NOTA_SAIDA")->AsFloat()},
                    {"VALOR", Q_Pesquisa->FieldByName("VALOR_TOTAL")->AsFloat()},
                    {"MANIFESTO", MainTable->FieldByName("ID_MANIFESTO_CARGA")->AsFloat()}})
          ->ExecSQL();
  AbreItens();
}

void TF_ManifestoCargaDetalhe::b_excluiClick(TComponent *) {
  if (Q_ManifestoCargaItem->IsEmpty()) return;
  if (MessageDlg("Deseja excluir registro?", mtConfirmation, {mbYes, mbNo}) != mrYes) return;
  TDatabase *db = Q_ManifestoCargaItem->Database();
  if (!db->InTransaction()) db->StartTransaction();
  try {
    Q_ManifestoCargaItem->Delete();
    Q_ManifestoCargaItem->ApplyUpdates();
    db->Commit();
  } catch (...) {
    if (db->InTransaction()) db->Rollback();
    throw;
  }
  Q_ManifestoCargaItem->CommitUpdates();
}
