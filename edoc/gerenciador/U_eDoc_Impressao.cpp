// The user's printing preference: whether the document manager prints and on which
// of the company's printers.
#include "U_eDoc.h"

namespace {

// The caller owns q and gets it back open. An empty result means that no preference is stored for
// that entity, and both callers rely on it.
TQuery *ConsultaPreferencia(TQuery &q, double idEntidade) {
  q.SetDatabaseName("Data_Base");
  q.SQL()->Add("SELECT ID_USUARIO_PREFERENCIAS, UTILIZA_IMPRESSAO_EDOC, IMPRESSORA FROM KOVRA.USUARIO_PREFERENCIAS"
               " WHERE ID_ENTIDADE = :ID_ENTIDADE");
  q.ParamByName("ID_ENTIDADE")->SetAsFloat(idEntidade);
  q.Open();
  return &q;
}

}  // namespace

void TF_eDoc::carregarPreferenciasImpressao() {
  ComboBoxImpressoras->Items()->Clear();
  // The employee is looked up once per form and the id reused. Without an employee row the id
  // becomes 0.
  if (!FPreferencia.carregada) {
    TQuery q;
    q.SetDatabaseName("Data_Base");
    q.SQL()->Add("select id_entidade from kovra_rh.funcionario where upper(username) = trim(USER)");
    q.Open();
    FPreferencia.id_entidade = q.IsEmpty() ? 0 : q.FieldByName("id_entidade")->AsFloat();
    FPreferencia.carregada = true;
  }
  TQuery q;
  ConsultaPreferencia(q, FPreferencia.id_entidade);
  // Must be set before the click handler runs, because the handler selects this printer in the
  // list.
  FPreferencia.impressora = q.IsEmpty() ? QString() : q.FieldByName("IMPRESSORA")->AsString();
  const bool utiliza = !q.IsEmpty() && q.FieldByName("UTILIZA_IMPRESSAO_EDOC")->AsInteger() == 1;
  // When the tick already has the wanted value, setting it again would not fire the handler and
  // the list would stay empty as cleared above; so the handler is called directly.
  if (CheckUtilizaImpressaoEdoc->Checked() == utiliza)
    CheckUtilizaImpressaoEdocClick(CheckUtilizaImpressaoEdoc);
  else
    CheckUtilizaImpressaoEdoc->SetChecked(utiliza);  // runs the click handler
}

void TF_eDoc::CheckUtilizaImpressaoEdocClick(TComponent *) {
  const bool utiliza = CheckUtilizaImpressaoEdoc->Checked();
  ComboBoxImpressoras->SetVisible(utiliza);
  ComboBoxImpressoras->Items()->Clear();
  if (utiliza && Q_Parametros->Active() && !Q_Parametros->IsEmpty())
    carregarImpressoras(Q_Parametros->FieldByName("impressoras_edoc")->AsString(), FPreferencia.impressora);
}

void TF_eDoc::carregarImpressoras(const QString &lista, const QString &impressora) {
  // With the list "P1; P2;;P3" and "P3" stored, the blank piece is dropped, three items are added
  // and index 2 is selected. A stored printer missing from the list falls back to index 0.
  int escolhida = 0;
  for (const QString &peca : lista.split(';')) {
    if (peca.trimmed().isEmpty()) continue;
    ComboBoxImpressoras->Items()->Add(peca.trimmed());
    if (peca.trimmed() == impressora) escolhida = ComboBoxImpressoras->Items()->Count() - 1;
  }
  if (ComboBoxImpressoras->Items()->Count() > 0) ComboBoxImpressoras->SetItemIndex(escolhida);
}

void TF_eDoc::ComboBoxImpressorasCloseUp(TComponent *) { FPreferencia.impressora = ComboBoxImpressoras->Text(); }

void TF_eDoc::gravarPreferenciasImpressao() {
  // Without a loaded preference there is no entity id to save under.
  if (!FPreferencia.carregada) return;
  const bool utiliza = CheckUtilizaImpressaoEdoc->Checked();
  if (utiliza && !ComboBoxImpressoras->Text().isEmpty()) FPreferencia.impressora = ComboBoxImpressoras->Text();
  TQuery atual;
  ConsultaPreferencia(atual, FPreferencia.id_entidade);
  TQuery q;
  q.SetDatabaseName("Data_Base");
  if (atual.IsEmpty())
    q.SQL()->Add("INSERT INTO KOVRA.USUARIO_PREFERENCIAS (ID_USUARIO_PREFERENCIAS, UTILIZA_IMPRESSAO_EDOC, IMPRESSORA,"
                 " ID_ENTIDADE) VALUES (KOVRA.SQ_USUARIO_PREFERENCIAS.NEXTVAL, :UTILIZA, :IMPRESSORA, :ID_ENTIDADE)");
  else
    q.SQL()->Add("UPDATE KOVRA.USUARIO_PREFERENCIAS SET UTILIZA_IMPRESSAO_EDOC = :UTILIZA, IMPRESSORA = :IMPRESSORA"
                 " WHERE ID_ENTIDADE = :ID_ENTIDADE");
  q.ParamByName("UTILIZA")->SetAsInteger(utiliza ? 1 : 0);
  // Unticking the option stores an empty printer instead of the last choice.
  q.ParamByName("IMPRESSORA")->SetAsString(utiliza ? FPreferencia.impressora : QString());
  q.ParamByName("ID_ENTIDADE")->SetAsFloat(FPreferencia.id_entidade);
  q.ExecSQL();
}

// The close flag is left untouched, so saving does not veto the closing.
void TF_eDoc::FormCloseQuery(TComponent *, bool &) { gravarPreferenciasImpressao(); }

void TF_eDoc::FormClose(TComponent *, TCloseAction &) { RichProgresso->Lines()->Clear(); }
