// What the outbound and stand-alone note layouts of one group share: which plant form the
// selected notes go to, and the due-date line of the chemical-products company's notes.
#include "U_FormularioDasNotas.h"

#include <DBTables.h>
#include <Dialogs.h>
#include <SysUtils.h>

// The plant layouts are chosen by the companies of the notes to print (not by the row the
// browser's cursor is on): notes of company 4 go to Zalvento, of company 5 to Mirocca; a
// selection that mixes forms is refused.
int PlantaDasNotas(TComponent *Dono, const QString &Formulario) {
  return FormularioDasNotas(Dono, Formulario, {{4, "Zalvento"}, {5, "Mirocca"}});
}

int FormularioDasNotas(TComponent *Dono, const QString &Formulario, const std::vector<std::pair<int, QString>> &Plantas) {
  QString casos, nomes;
  for (size_t k = 0; k < Plantas.size(); ++k) {
    casos += QString("%1, %1, ").arg(Plantas[k].first);
    nomes += (k + 1 == Plantas.size() ? " ou " : ", ") + Plantas[k].second;
  }
  TQuery q(Dono);
  q.SetDatabaseName("Data_Base");
  q.SQL()->SetText(" SELECT DISTINCT DECODE(codigo_empresa, " + casos + "0) formulario\n   FROM kovra_mat.nota_saida\n"
                   "  WHERE sequencial_nota_saida IN (SELECT NUMERO FROM KOVRA.CLAUSULA_IN WHERE CHAVE = 0)");
  q.Open();
  const int formulario = q.FieldByName("formulario")->AsInteger();
  q.Next();
  if (!q.Eof()) {
    MessageDlg("As notas selecionadas usam formulários diferentes (" + Formulario + nomes +
                   "). Imprima cada formulário separadamente.",
               mtWarning, {mbOK});
    Abort();
  }
  return formulario;
}

QString VencimentosNotaCarvela(TComponent &Dono, TDataSet &Nota, const QString &Marca, const QString &Rotulo) {
  TQuery v(&Dono);
  v.SetDatabaseName("Data_Base");
  v.SQL()->SetText(QString("SELECT %1 tr.Data_Vencimento, max(ROWNUM) num\n"
                           "  FROM KOVRA_MAT.nota_saida ns, kovra_fin.titulo_receber tr, kovra_fin.relacionamento_titulo_receber rtr\n"
                           " WHERE ns.CODIGO_EMPRESA               = :codigo_empresa\n"
                           "   AND ns.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida\n"
                           "   AND rtr.SEQUENCIAL_NOTA_SAIDA = ns.SEQUENCIAL_NOTA_SAIDA\n"
                           "   AND tr.SEQUENCIAL_TITULO_RECEBER = rtr.SEQUENCIAL_TITULO_RECEBER\n"
                           "   GROUP BY tr.Data_Vencimento\n"
                           "   ORDER BY tr.Data_Vencimento")
                       .arg(Marca));
  v.ParamByName("codigo_empresa")->SetValue(Nota.FieldByName("CODIGO_EMPRESA")->Value());
  v.ParamByName("sequencial_nota_saida")->SetValue(Nota.FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value());
  v.Open();
  QString texto = Rotulo;
  if (!v.Eof() && v.FieldByName("num")->AsInteger() <= 1) texto += v.FieldByName("Data_Vencimento")->AsString();
  else
    for (; !v.Eof(); v.Next()) texto += " / " + v.FieldByName("Data_Vencimento")->AsString();
  return texto;
}
