/*
 * Lists in one read-only grid the attachments of an incoming note and of the titles tied to it,
 * and opens the clicked file. MostraAnexosNotaEntrada builds the form, Abre binds the note and
 * runs the query, and the window is shown only when rows came back. The constructor has to create
 * the query first, since Abre and AbreArquivo both work on it. Stored files are opened by
 * F_Titulo_Pagar_Detalhe, so without that form a click does nothing.
 */
#include "U_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada.h"

#include <Dialogs.h>

#include "C_FormKit.h"
#include "U_KOVRA.h"
#include "U_Titulo_Pagar_Detalhe.h"

namespace {

// Attachments of the titles that pay the note, each kind of link by its condition on T.
QString AnexosDosTitulos(const QString &De, const QString &Onde) {
  // De is glued right after the alias T, so it must be empty or begin with a comma; Onde follows
  // an AND and must not be empty. The columns match the note's own SELECT in number and order, as
  // the UNION ALL needs.
  return "SELECT 'T' TIPO, 'Título - ' || T.NUMERO_TITULO ORIGEM, A.ID_TITULO_PAGAR_ANEXOS ID_ANEXO, A.DESCRICAO,\n"
         "  A.NOME_ARQUIVO FROM KOVRA_FIN.TITULO_PAGAR_ANEXOS A, KOVRA_FIN.TITULO_PAGAR T" + De + "\n"
         " WHERE A.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR AND " + Onde + "\n";
}

}  // namespace

TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada::TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada(TComponent *AOwner)
    : TF_Single_Form(AOwner) {
  SetName("F_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada");
  SetCaption("Titulo Pagar Detalhe Anexos Nota Entrada");
  SetBounds(0, 0, 760, 300);
  // UNION ALL keeps duplicates, so the first title branch leaves out what the other two cover: it
  // yields nothing once the note has rows in VENCIMENTOS_NOTA, and skips titles found in
  // ACERTO_FORMA_PAGAMENTO.
  Q_NotaEntradaAnexos = ConsultaNomeada(
      this, "Q_NotaEntradaAnexos",
      "SELECT 'N' TIPO, 'Nota Entrada' ORIGEM, A.ID_NOTA_ENTRADA_ANEXOS ID_ANEXO, A.DESCRICAO, A.NOME_ARQUIVO\n"
      "  FROM KOVRA_MAT.NOTA_ENTRADA_ANEXOS A WHERE A.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
      "UNION ALL\n" +
          AnexosDosTitulos({}, "T.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
                               "   AND NOT EXISTS (SELECT 1 FROM KOVRA_MAT.VENCIMENTOS_NOTA V\n"
                               "                    WHERE V.SEQUENCIAL_NOTA_ENTRADA = T.SEQUENCIAL_NOTA_ENTRADA)\n"
                               "   AND NOT EXISTS (SELECT 1 FROM KOVRA_PEC.ACERTO_FORMA_PAGAMENTO F\n"
                               "                    WHERE F.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)") +
          "UNION ALL\n" +
          AnexosDosTitulos(", KOVRA_MAT.VENCIMENTOS_NOTA V",
                           "V.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR\n"
                           "   AND V.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA") +
          "UNION ALL\n" +
          AnexosDosTitulos(", KOVRA_PEC.ACERTO_FORMA_PAGAMENTO F",
                           "F.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR\n"
                           "   AND EXISTS (SELECT 1 FROM KOVRA_PEC.ACERTO_NOTA_FISCAL N WHERE N.ID_ACERTO = F.ID_ACERTO\n"
                           "                  AND N.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA)"));
  DS_NotaEntradaAnexos = new TDataSource(this);
  DS_NotaEntradaAnexos->SetName("DS_NotaEntradaAnexos");
  DS_NotaEntradaAnexos->SetDataSet(Q_NotaEntradaAnexos);
  DBGrid1 = CriaGradeLeitura(this, this, "DBGrid1", DS_NotaEntradaAnexos,
                             {{"ORIGEM", "Origem", 150}, {"DESCRICAO", "Descrição", 330}, {"NOME_ARQUIVO", "Arquivo", 250}});
  DBGrid1->SetAlign(alClient);
  if (TColumn *arquivo = DBGrid1->ColumnByFieldName("NOME_ARQUIVO")) {
    arquivo->Font()->SetColor(clBlue);
    arquivo->Font()->SetStyle(fsUnderline);
  }
  DBGrid1->OnCellClick = [this](TColumn *c) {
    if (c && c->FieldName().compare("NOME_ARQUIVO", Qt::CaseInsensitive) == 0) AbreArquivo();
  };
}

void TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada::Abre(double SequencialNotaEntrada) {
  Q_NotaEntradaAnexos->Close();
  Q_NotaEntradaAnexos->ParamByName("SEQUENCIAL_NOTA_ENTRADA")->SetAsFloat(SequencialNotaEntrada);
  Q_NotaEntradaAnexos->Open();
}

QString TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada::AbreArquivo() {
  // No rows or no detail form gives the empty path, before any field is read.
  if (Q_NotaEntradaAnexos->IsEmpty() || !F_Titulo_Pagar_Detalhe) return {};
  const double id = Q_NotaEntradaAnexos->FieldByName("ID_ANEXO")->AsFloat();
  // The ids come from two tables and may coincide, so TIPO, not ID_ANEXO, decides which table the
  // file is read from.
  if (Q_NotaEntradaAnexos->FieldByName("TIPO")->AsString() == "N")
    return F_Titulo_Pagar_Detalhe->AbreAnexoGuardado("KOVRA_MAT.NOTA_ENTRADA_ANEXOS", "ID_NOTA_ENTRADA_ANEXOS", id);
  return F_Titulo_Pagar_Detalhe->AbreAnexoGuardado("KOVRA_FIN.TITULO_PAGAR_ANEXOS", "ID_TITULO_PAGAR_ANEXOS", id);
}

void MostraAnexosNotaEntrada(TComponent *Dono, double SequencialNotaEntrada) {
  auto f = CreateScopedForm<TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada>(Dono);
  f->Abre(SequencialNotaEntrada);
  // The query must already be open here; a note without attachments gets the warning and no empty
  // window.
  if (f->Q_NotaEntradaAnexos->IsEmpty()) {
    MessageDlg("ATENÇÃO! A Nota Fiscal selecionada não possue anexos.", mtWarning, {mbOK});
    return;
  }
  f->ShowModal();
}
